// The host-driven platform against a real X server (run under
// scripts/run-on-xvfb): a host's window with the title bar, fed SDL events
// as a host's loop would, its image and the upload helpers read back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/platform/sdl/sdl_host.h"
#include "gui/platform/sdl/sdl_host_upload.h"
#include "titlebar/menu_builder.h"
#include "titlebar/title_bar.h"
#include "titlebar/use_title_bar.h"

using namespace vostrel;

namespace {

// The host window's size, which the host's image must match.
constexpr int kWidth = 640, kHeight = 400;
// Client points of the bar's layout at scale 1: the menu's label, a point
// of the caption's row, the panel's first item; and the host's content.
constexpr SDL_Point kLabel{80, 48}, kCaptionRow{300, 16}, kFirstItem{120, 82}, kContent{400, 300};

// Each test gets a fresh borderless window wrapped in a TSdlHost, an application on that host, and
// a shown form whose title bar holds a Scene menu; every chosen item's name is appended to chosen.
class SdlHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("host", 0, 0, kWidth, kHeight, SDL_WINDOW_BORDERLESS);
        ASSERT_NE(window, nullptr);
        // The application is built on the host, so TearDown resets the application before the host
        // and destroys the window last.
        host = std::make_unique<TSdlHost>(window);
        application = std::make_unique<TApplication>(*host);
        UseTitleBar(*application);
        form = new TForm(application.get());
        application->SetMainForm(form);
        bar = TTitleBar::Create(form);
        TMenuBuilder menu;
        // In item captions the & marks the letter that picks the item, as the key test shows with
        // S choosing itmSlower.
        menu.Menu("mnuScene", "Scene", 'S').Item("itmFaster", "&Faster").Item("itmSlower", "&Slower");
        bar->SetMenu(menu);
        bar->OnItemChosen = [this](TTitleBar&, const std::string& item) { chosen.push_back(item); };
        form->Show();
        // Drawing once here fills the image, so tests can read pixels before sending any event.
        host->Draw();
    }
    void TearDown() override {
        application.reset();
        host.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Sends a left-button event addressed to this window; true means the library took the event,
    // false leaves it to the host.
    bool Button(Uint32 type, SDL_Point p) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = p.x;
        e.button.y = p.y;
        return host->HandleEvent(e);
    }
    bool Move(SDL_Point p) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = p.x;
        e.motion.y = p.y;
        return host->HandleEvent(e);
    }
    // A click: whether the press and the release were taken.
    std::pair<bool, bool> Click(SDL_Point p) {
        // Moving first puts the pointer at p, so the press and release land where hover says it
        // is.
        Move(p);
        const bool press = Button(SDL_MOUSEBUTTONDOWN, p);
        return {press, Button(SDL_MOUSEBUTTONUP, p)};
    }
    // The key is pressed and released, but only the press's answer is returned.
    bool Key(SDL_Keycode key, Uint16 mods = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.keysym.sym = key;
        e.key.keysym.mod = mods;
        const bool taken = host->HandleEvent(e);
        e.type = SDL_KEYUP;
        host->HandleEvent(e);
        return taken;
    }
    // Offsets Pixels by p.y rows of Stride, then reads the p.x-th 32-bit pixel; its top byte is
    // alpha.
    uint32_t PixelAt(SDL_Point p) const {
        const THostImage& image = host->Image();
        return reinterpret_cast<const uint32_t*>(image.Pixels + p.y * image.Stride)[p.x];
    }
    // The panel counts as shown when its first item's point is fully opaque, alpha 255.
    bool PanelShown() const { return PixelAt(kFirstItem) >> 24 == 255; }

    SDL_Window* window = nullptr;
    std::unique_ptr<TSdlHost> host;
    std::unique_ptr<TApplication> application;
    TForm* form = nullptr;
    TTitleBar* bar = nullptr;
    std::vector<std::string> chosen;
};

TEST_F(SdlHostTest, ImageIsTheBarOverNothing) {
    const THostImage& image = host->Image();
    ASSERT_NE(image.Pixels, nullptr);
    EXPECT_EQ(image.Width, kWidth);
    EXPECT_EQ(image.Height, kHeight);
    EXPECT_GT(PixelAt(kCaptionRow) >> 24, 0u) << "the band is drawn";
    EXPECT_EQ(PixelAt(kContent), 0u) << "the host's part is transparent";
    // Only the band needs drawing over the host's frame.
    EXPECT_EQ(image.Covered, (THostRect{0, 0, kWidth, image.Covered.H}));
    EXPECT_GT(image.Covered.H, kCaptionRow.y);
    EXPECT_LT(image.Covered.H, kContent.y);
}

// With no menu open, moving over the content leaves nothing to redraw, and a wait of -1 means no
// timer is armed.
TEST_F(SdlHostTest, IdleBarDrawsNothingAndArmsNoTimer) {
    Move(kContent);
    Move({kContent.x + 30, kContent.y + 10});
    EXPECT_TRUE(host->Draw().empty());
    EXPECT_EQ(host->WaitTimeoutMs(), -1);
}

TEST_F(SdlHostTest, PressesOnTheBarAreTakenAndOnTheContentNot) {
    // A click on the content is refused at both press and release, while the menu label takes both
    // and opens the panel.
    EXPECT_EQ(Click(kContent), std::make_pair(false, false));
    EXPECT_EQ(Click(kLabel), std::make_pair(true, true));
    const std::vector<THostRect> drawn = host->Draw();
    ASSERT_FALSE(drawn.empty()) << "the panel opening is drawn";
    EXPECT_TRUE(PanelShown());
    const THostRect covered = host->Image().Covered;
    // The covered area now reaches below the first item at y 82, because the open panel overlays
    // the host's frame.
    EXPECT_GT(covered.Y + covered.H, kFirstItem.y) << "the open panel is drawn over the frame too";
    EXPECT_EQ(Click(kFirstItem), std::make_pair(true, true));
    EXPECT_EQ(chosen, std::vector<std::string>{"itmFaster"});
    host->Draw();
    EXPECT_FALSE(PanelShown());
}

TEST_F(SdlHostTest, ClickOnTheContentClosesAnOpenMenuAndIsTheHosts) {
    Click(kLabel);
    host->Draw();
    ASSERT_TRUE(PanelShown());
    // The open menu's timer watches where the pointer rests: the host's
    // wait ends when it is due, and Draw runs it.
    Move(kContent);
    // Sleeping one millisecond past the reported wait makes the timer due, so the next Draw runs
    // it.
    const int wait = host->WaitTimeoutMs();
    ASSERT_GE(wait, 0) << "an open menu has a timer armed";
    SDL_Delay(Uint32(wait) + 1);
    host->Draw();
    // The host still owns this click, yet it closes the open menu without choosing anything.
    EXPECT_EQ(Click(kContent), std::make_pair(false, false));
    host->Draw();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(SdlHostTest, KeysTheMenuUsesAreTakenOthersNot) {
    // An unused key is refused; Alt+S opens the Scene menu, and a plain S then picks Slower.
    EXPECT_FALSE(Key(SDLK_x));
    EXPECT_TRUE(Key(SDLK_s, KMOD_LALT));
    host->Draw();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Key(SDLK_s));
    EXPECT_EQ(chosen, std::vector<std::string>{"itmSlower"});
}

// Alt+F4 and the window's close event each call OnCloseRequested, so asked reaches 2, while the
// form stays visible and no SDL_QUIT is queued.
TEST_F(SdlHostTest, CloseAsksTheHostAndKeepsTheForm) {
    int asked = 0;
    host->OnCloseRequested = [&] { ++asked; };
    Key(SDLK_F4, KMOD_LALT);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_TRUE(host->HandleEvent(e));
    EXPECT_EQ(asked, 2);
    host->Draw();
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(SDL_HasEvent(SDL_QUIT)) << "the library quits nothing";
}

// A host's own hit test still answers where the bar leaves a press to the
// host: here its content drags the window, through the window manager.
TEST_F(SdlHostTest, HostsOwnHitTestIsAskedBelowTheBar) {
    int asked = 0;
    // The hook counts each call through data and marks points below y 100 draggable, which covers
    // kContent.
    host->SetHostHitTest(
        [](SDL_Window*, const SDL_Point* p, void* data) {
            ++*static_cast<int*>(data);
            return p->y > 100 ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
        },
        &asked);
    // Showing the window and pumping events lets the window manager map and place it before
    // xdotool acts.
    SDL_ShowWindow(window);
    const auto pump = [](int ms) {
        for (Uint64 end = SDL_GetTicks64() + Uint64(ms); SDL_GetTicks64() < end; SDL_Delay(10)) SDL_PumpEvents();
    };
    pump(500);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    // The press goes to the content point in screen coordinates: window position plus client
    // offset.
    const std::string press = "xdotool mousemove " + std::to_string(x + kContent.x) + " " +
                              std::to_string(y + kContent.y) + " mousedown 1";
    ASSERT_EQ(std::system(press.c_str()), 0);
    pump(300);
    // Dragging by 40, 30 and releasing should move the window by exactly that amount.
    ASSERT_EQ(std::system("xdotool mousemove_relative -- 40 30 && sleep 0.2 && xdotool mouseup 1"), 0);
    pump(500);
    int x2 = 0, y2 = 0;
    SDL_GetWindowPosition(window, &x2, &y2);
    EXPECT_GT(asked, 0);
    EXPECT_EQ(x2 - x, 40);
    EXPECT_EQ(y2 - y, 30);
}

// The texture over a scene gives what blending the premultiplied image
// over it should, on SDL's software renderer (straight alpha on the way up)
// and on its OpenGL one (premultiplied blending), within rounding.
TEST_F(SdlHostTest, TextureBlendsTheImageOverTheScene) {
    for (const char* driver : {"software", "opengl"}) {
        SCOPED_TRACE(driver);
        // The hint is set before the renderer is created, so each pass uses the named driver.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        {
            // The inner scope frees the texture before its renderer is destroyed.
            THostTexture overlay(renderer);
            ASSERT_TRUE(overlay.Upload(host->Image(), {}));
            SDL_SetRenderDrawColor(renderer, 200, 100, 50, 255);
            SDL_RenderClear(renderer);
            overlay.Draw();
            for (SDL_Point p : {kCaptionRow, kContent, kLabel}) {
                uint32_t got = 0;
                const SDL_Rect r{p.x, p.y, 1, 1};
                ASSERT_EQ(SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &got, 4), 0);
                // Expected channel = image channel, already premultiplied, plus scene × (255 −
                // alpha) / 255; at kContent the image is 0, so want is the scene's 200, 100, 50.
                const uint32_t img = PixelAt(p), a = img >> 24;
                const uint32_t scene[3] = {200, 100, 50};
                for (int c = 0; c < 3; ++c) {
                    // Index 0 picks bits 16–23 (red), 1 green and 2 blue of an ARGB8888 value.
                    const auto channel = [](uint32_t v, int i) { return int(v >> (16 - 8 * i) & 255); };
                    const int want = channel(img, c) + int(scene[c] * (255 - a) / 255);
                    EXPECT_NEAR(channel(got, c), want, 3) << "channel " << c << " at " << p.x << "," << p.y;
                }
            }
        }
        SDL_DestroyRenderer(renderer);
    }
    // The hint is cleared so later tests get the default driver.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
