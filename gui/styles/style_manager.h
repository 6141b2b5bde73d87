#pragma once
#include <functional>
#include <string>
#include <string_view>
#include "gui/core/layout_parser.h"
#include "gui/styles/theme.h"

namespace vostrel {

class IResourceHost;

/// The application's active style: what every form without a StyleBook is
/// drawn with. It starts as the light default. A new style becomes active
/// only after its text has been read and checked completely; then the owner
/// hears of it (the application styles every control of every form anew and
/// redraws the forms).
class TStyleManager {
public:
    /// resources: where named themes are found. changed: called once a new
    /// style is active.
    TStyleManager(const IResourceHost& resources, std::function<void()> changed)
        : fResources(resources), fChanged(std::move(changed)) {}
    TStyleManager(const TStyleManager&) = delete;
    TStyleManager& operator=(const TStyleManager&) = delete;

    /// The active theme. The object stays the same across changes, so a
    /// reference to it never dangles.
    const TTheme& Active() const { return fActive; }

    /// Reads a *.style file. False, with nothing changed, when the file is
    /// missing, unreadable, a folder or anything else not a plain file (a
    /// FIFO, socket or device is refused without waiting on it), empty, over
    /// 1 MiB, not UTF-8 text, or not a valid theme; LastError then says why.
    bool SetStyleFromFile(const std::string& path);
    /// The same from theme text; `name` is used in error messages.
    bool SetStyleFromText(std::string_view text, std::string_view name);
    /// The same from one of the application's resources ("themes/dark.style").
    bool SetStyleFromResource(const std::string& name);
    /// Makes an already checked theme active.
    void SetStyle(const TTheme& theme);

    /// Why the last SetStyleFrom* call failed.
    const ParseError& LastError() const { return fLastError; }

private:
    bool Refuse(std::string_view name, std::string message);

    const IResourceHost& fResources;
    std::function<void()> fChanged;
    TTheme fActive;
    ParseError fLastError;
};

}  // namespace vostrel
