#pragma once
// What SDL does not expose of X11; internal to the SDL platform. Every
// function does nothing (false, nullopt) off X11 or when built without Xlib.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/platform/backend.h"

struct SDL_Window;
struct SDL_SysWMmsg;

namespace vostrel {

/// One icon size: rows of 0xAARRGGBB, alpha not premultiplied.
struct TIconImage {
    /// The size, in pixels.
    /// @{
    int width = 0, height = 0;
    /// @}
    /// The pixels, width × height of them, row by row.
    std::vector<uint32_t> argb;
};

/// Sets every size as the window's _NET_WM_ICON, so that each place the
/// desktop shows the icon picks the nearest one.
bool X11SetIconSet(SDL_Window* window, const std::vector<TIconImage>& icons);

/// Sets the window's title (UTF-8; bytes that are not are replaced) as its
/// readers take it: _NET_WM_NAME, UTF8_STRING, whatever its length, and for
/// readers that predate it WM_NAME, STRING where Latin-1 holds the title and
/// COMPOUND_TEXT otherwise. SDL 2 writes both through the C library's locale
/// (which stays "C" here): WM_NAME got raw UTF-8 typed STRING, and a
/// character outside the locale's charsets (a dash) cost the title its
/// _NET_WM_NAME, leaking SDL's conversion besides. So SDL is told only the
/// title's ASCII, which it carries in any locale, and the properties it
/// wrote are replaced. False off X11: the caller sets the title through SDL.
bool X11SetTitle(SDL_Window* window, const std::string& title);

/// The X11 window id of an SDL window, for other programs to refer to it.
std::optional<uint64_t> X11WindowId(SDL_Window* window);

/// Where the pointer is, relative to the window's client area (device
/// pixels), asked of the server: SDL's own idea of it can be stale.
std::optional<std::pair<int, int>> X11PointerInWindow(SDL_Window* window);

/// What the settings manager says of the settings a window follows
/// (xsettings.h); nothing set when none runs.
TDesktopSettings X11DesktopSettings(SDL_Window* window);

/// Asks to hear when the settings manager's settings change, and when a
/// manager takes the settings selection (one that starts after the program,
/// or starts again): XFixes' notice of the selection's new owner, and the
/// MANAGER message on the root window where XFixes is missing. Raw X events
/// come through SDL as SDL_SYSWMEVENT from then on. Called again for each
/// new manager. False off X11.
bool X11WatchSettings(SDL_Window* window);
/// What a raw X event says of the settings: nothing, that they changed, or
/// that a new manager holds them (watch it, then read them).
enum class TSettingsNews { NoNews, Changed, NewManager };
/// See TSettingsNews.
TSettingsNews X11SettingsNews(const SDL_SysWMmsg* msg);

/// The key a raw X event presses or releases (keysym as the modifiers make
/// it, hardware code, modifier mask, typed text), for key listeners; nullopt
/// for any other event. Raw events come only while SDL_SYSWMEVENT is enabled.
std::optional<TRawKey> X11RawKey(const SDL_SysWMmsg* msg);

/// A pointer button as the X server reported it: the window it happened in
/// and where in it (device pixels). SDL 2 does not pass that place on: its
/// button and wheel events carry the last place a motion gave it, which is
/// stale after motions it dropped (an enter's) or never saw (the pointer
/// back from a window manager's grab). `button` is SDL's number for it, 0
/// for a wheel step. Raw events come only while SDL_SYSWMEVENT is enabled
/// (X11ReportButtons); SDL queues each just before its own event made of it.
struct TX11Button {
    /// The X window it happened in.
    uint64_t window = 0;
    /// SDL's number of the button, 0 for a wheel step.
    int button = 0;
    /// Where, in device pixels of that window.
    /// @{
    int x = 0, y = 0;
    /// @}
};
/// The button of a raw X event; nullopt for any other event.
std::optional<TX11Button> X11Button(const SDL_SysWMmsg* msg);
/// Asks SDL for raw X events, for X11Button. False off X11.
bool X11ReportButtons(SDL_Window* window);

/// An integer XSETTINGS setting (such as Xft/DPI), when a settings manager runs.
std::optional<int32_t> X11IntSetting(SDL_Window* window, const char* name);

/// The X resources loaded on the server (the RESOURCE_MANAGER property of
/// the root window, as xrdb leaves it), when there are any.
std::optional<std::string> X11Resources(SDL_Window* window);

/// SDL wakes its own event wait by sending an event to a window over a second
/// connection; one still in flight when the window is destroyed comes back as
/// BadWindow, which Xlib's default handler turns into exit(1). The filter
/// drops exactly those errors and passes every other one on. It is installed
/// before SDL opens the display, because SDL puts back the handler it found
/// when it closes it.
void X11InstallErrorFilter();
/// Puts back the handler found by X11InstallErrorFilter.
void X11RemoveErrorFilter();

}  // namespace vostrel
