#pragma once
#include <string>

namespace vostrel {

/// The system clipboard's text, as the window system holds it. Controls
/// reach it through IRoot; the platform decides where it really lives.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    /// UTF-8; empty when the clipboard holds no text.
    virtual std::string Text() const = 0;
    /// Puts UTF-8 text on the clipboard.
    virtual void SetText(const std::string& utf8) = 0;
};

/// A clipboard that only this process sees: for platforms without a system
/// one (the tests' offscreen windows), and for a form in no application.
class TMemoryClipboard : public IClipboard {
public:
    std::string Text() const override { return fText; }
    /// Keeps the text for this process only.
    void SetText(const std::string& utf8) override { fText = utf8; }

private:
    std::string fText;
};

}  // namespace vostrel
