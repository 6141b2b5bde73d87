#pragma once
#include <functional>
#include <memory>
#include "gui/platform/desktop_settings.h"
#include "gui/platform/event_source.h"

namespace vostrel {

/// The desktop's settings portal (org.freedesktop.portal.Settings on the
/// session bus): the colour scheme, the button layout and the title bar's
/// double-click action, read once with ReadAll and followed through
/// SettingChanged. GIO runs on a main context of its own, which Source()
/// hands the platform's loop, so nothing runs on another thread. Without a
/// session bus it does nothing; without a portal it never reports.
class TSettingsPortal {
public:
    /// Called with what the portal says, each time it changes.
    using TChanged = std::function<void(const TDesktopSettings&)>;
    /// Starts reading the portal; changed hears what it says.
    explicit TSettingsPortal(TChanged changed);
    ~TSettingsPortal();
    TSettingsPortal(const TSettingsPortal&) = delete;
    TSettingsPortal& operator=(const TSettingsPortal&) = delete;
    /// What the platform's wait serves; null when there is no bus to talk to.
    IEventSource* Source();

    struct TState;

private:
    std::unique_ptr<TState> fState;
};

}  // namespace vostrel
