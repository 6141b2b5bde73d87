#pragma once
// What the tests read straight from the X server (kept apart: Xlib's macros
// clash with the GUI layer's names).
#include <string>
#include <vector>

// The sizes in a window's _NET_WM_ICON, in order, as "WxH".
std::vector<std::string> XIconSizes(unsigned long window);

// A text property of a window as a reader sees it: the name of its type
// and its text decoded to UTF-8 by Xlib (Xutf8TextPropertyToTextList, which
// reads STRING as Latin-1). Type "none" when the window has no such property.
struct TXText {
    std::string type;
    std::string text;
};
TXText XWindowText(unsigned long window, const char* property);

// Publishes desktop settings (XSETTINGS), as a desktop's settings manager
// does, for as long as it lives: a string first, then the double-click time.
class TFakeXSettingsManager {
public:
    explicit TFakeXSettingsManager(int doubleClickMs);
    ~TFakeXSettingsManager();
    TFakeXSettingsManager(const TFakeXSettingsManager&) = delete;
    TFakeXSettingsManager& operator=(const TFakeXSettingsManager&) = delete;
    bool Ok() const { return fDisplay != nullptr; }
    // Publishes a new double-click time, as when the user changes it.
    void SetDoubleClickMs(int doubleClickMs);

private:
    void* fDisplay = nullptr;
    unsigned long fWindow = 0;
    unsigned fSerial = 0;
};
