// The desktop's settings: XSETTINGS' blob read into the settings a window
// follows, the settings portal's word merged over it, and what the
// application and its forms hear when the platform delivers a change.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/platform/desktop_settings.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "gui/platform/xsettings.h"
#include "tests/support/pointer.h"

using namespace vostrel;

namespace {

// An XSETTINGS blob as a settings manager writes it, least significant byte first.
std::string Blob(const std::vector<std::pair<std::string, std::variant<int32_t, std::string>>>& settings) {
    std::string b;
    auto u8 = [&](uint32_t v) { b += char(v & 0xFF); };
    auto u16 = [&](uint32_t v) { u8(v); u8(v >> 8); };
    auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
    auto pad = [&] { while (b.size() % 4) b += '\0'; };
    u8(0); u8(0); u16(0);
    u32(7);  // serial
    u32(uint32_t(settings.size()));
    for (const auto& [name, value] : settings) {
        u8(value.index() == 0 ? 0 : 1); u8(0); u16(uint32_t(name.size()));
        b += name;
        pad();
        u32(1);  // last change
        if (value.index() == 0) {
            u32(uint32_t(std::get<0>(value)));
        } else {
            u32(uint32_t(std::get<1>(value).size()));
            b += std::get<1>(value);
            pad();
        }
    }
    return b;
}

TEST(DesktopSettings, XSettingsBlobToWhatAWindowFollows) {
    struct Case {
        std::string blob;
        TDesktopSettings want;
    };
    TDesktopSettings all;
    all.doubleClickMs = 321;
    all.titlebarDoubleClick = TTitlebarAction::Minimize;
    all.buttonLayout = "close,minimize:maximize";
    all.themeName = "Adwaita-dark";
    all.tooltipDelayMs = 800;
    TDesktopSettings lowered;
    lowered.titlebarDoubleClick = TTitlebarAction::Lower;
    TDesktopSettings menu;
    menu.titlebarDoubleClick = TTitlebarAction::WindowMenu;
    menu.doubleClickMs = 400;
    const Case cases[] = {
        {Blob({{"Net/DoubleClickTime", 321},
               {"Gtk/TitlebarDoubleClick", std::string("minimize")},
               {"Xft/DPI", 98304},
               {"Gtk/DecorationLayout", std::string("close,minimize:maximize")},
               {"Net/ThemeName", std::string("Adwaita-dark")},
               {"Gtk/TooltipTimeout", 800}}),
         all},
        {Blob({{"Gtk/TitlebarDoubleClick", std::string("lower")}}), lowered},
        // A time out of bounds and an action of no known name say nothing.
        {Blob({{"Net/DoubleClickTime", 0}, {"Gtk/TitlebarDoubleClick", std::string("shade")}}), {}},
        {Blob({{"Gtk/TitlebarDoubleClick", std::string("menu")}, {"Net/DoubleClickTime", 400}}), menu},
        // Cut short inside the second entry (the first ends at byte 52): the first is kept.
        {Blob({{"Gtk/TitlebarDoubleClick", std::string("menu")}, {"Net/DoubleClickTime", 400}}).substr(0, 60),
         [] { TDesktopSettings s; s.titlebarDoubleClick = TTitlebarAction::WindowMenu; return s; }()},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeDesktopSettings(DesktopSettingsFromXSettings(ParseXSettings(c.blob))),
                  DescribeDesktopSettings(c.want));
}

// A manager may publish megabytes of settings the program never reads:
// only the ones it follows are kept, whatever surrounds them.
TEST(DesktopSettings, OnlyTheSettingsTheProgramReadsAreKept) {
    std::vector<std::pair<std::string, std::variant<int32_t, std::string>>> entries;
    for (int i = 0; i < 1000; ++i) entries.push_back({"Other/Key" + std::to_string(i), std::string(100, 'x')});
    entries.push_back({"Net/ThemeName", std::string("Adwaita")});
    entries.push_back({"Net/ThemeNameX", std::string("no")});
    entries.push_back({"Xft/DPI", 196608});
    entries.push_back({"Gtk/CursorThemeSize", 24});
    const TXSettings got = ParseXSettings(Blob(entries));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got.at("Net/ThemeName").text, "Adwaita");
    EXPECT_EQ(got.at("Xft/DPI").integer, 196608);
}

TEST(DesktopSettings, PortalWinsAndDarkThemeNamesCount) {
    TDesktopSettings x;
    x.doubleClickMs = 300;
    x.buttonLayout = "close:";
    x.themeName = "Adwaita-dark";
    TDesktopSettings portal;
    portal.buttonLayout = ":close";
    portal.titlebarDoubleClick = TTitlebarAction::None;
    TDesktopSettings merged = MergeDesktopSettings(x, portal);
    EXPECT_EQ(merged.doubleClickMs, 300);
    EXPECT_EQ(merged.buttonLayout, ":close");
    EXPECT_EQ(merged.titlebarDoubleClick, TTitlebarAction::None);
    EXPECT_EQ(merged.colourScheme, TColourScheme::PreferDark);
    portal.colourScheme = ColourSchemeFromPortal(2);
    EXPECT_EQ(MergeDesktopSettings(x, portal).colourScheme, TColourScheme::PreferLight);
    x.themeName = "Adwaita";
    EXPECT_EQ(MergeDesktopSettings(x, {}).colourScheme, TColourScheme::NoPreference);
}

// Counts what one control hears.
class TListener : public TControl {
public:
    using TControl::TControl;
    int heard = 0;
    void DesktopSettingsChanged() override { ++heard; }
};

TEST(DesktopSettings, PlatformChangesReachTheApplicationAndEveryControl) {
    TOffscreenPlatform platform;
    TApplication app(platform);
    TForm* form = nullptr;
    app.CreateForm(form);
    auto* listener = new TListener(form);
    listener->SetParent(form);
    listener->SetBounds(0, 0, 100, 100);
    listener->SetHitTest(true);
    int appHeard = 0;
    struct Counter : TObject {
        int* n = nullptr;
        void Heard(TObject*) { ++*n; }
    } counter;
    counter.n = &appHeard;
    app.OnDesktopSettingsChanged = TNotifyEvent(&counter, &Counter::Heard);
    form->Show();
    Pointer pointer(*form, platform.VirtualClock());
    pointer.MoveTo({50, 50});
    // Two presses 450 ms apart: a double-click by the 500 ms default, not by a 400 ms desktop.
    auto doubleClicks = [&] {
        int dbl = 0;
        struct D : TObject {
            int* n = nullptr;
            void Dbl(TObject*) { ++*n; }
        } d;
        d.n = &dbl;
        listener->OnDblClick = TNotifyEvent(&d, &D::Dbl);
        pointer.Wait(2000);
        pointer.Click();
        pointer.Wait(450);
        pointer.Click();
        listener->OnDblClick = {};
        return dbl;
    };
    EXPECT_EQ(doubleClicks(), 1);

    TDesktopSettings s;
    s.doubleClickMs = 400;
    s.colourScheme = TColourScheme::PreferDark;
    platform.SetDesktopSettings(s);
    EXPECT_EQ(app.DesktopSettings(), s);
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(appHeard, 1);
    EXPECT_EQ(doubleClicks(), 0);

    // The same settings again are no change.
    platform.SetDesktopSettings(s);
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(appHeard, 1);

    // The desktop going quiet brings the defaults back.
    platform.SetDesktopSettings({});
    EXPECT_EQ(listener->heard, 2);
    EXPECT_EQ(doubleClicks(), 1);
}

}  // namespace
