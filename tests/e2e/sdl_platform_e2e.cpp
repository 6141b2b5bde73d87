// The SDL platform against a real X server and window manager; run under
// scripts/run-on-xvfb. The window is driven through the form, the window
// manager and xdotool, and looked at through X.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/program_classes.h"
#include "gui/controls/control.h"
#include "gui/controls/styled_control.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/sdl/sdl_platform.h"
#include "tests/e2e/x_window_props.h"

using namespace vostrel;

namespace {

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

struct TPointerEvent {
    char kind;  // 'd'own, 'u'p, 'm'ove, 'l'eave
    TMouseButton button;
    TShiftState shift;
    float x, y;
};

// A control that notes the pointer events it gets.
class TRecorder : public TControl {
public:
    using TControl::TControl;
    void MouseDown(TMouseButton b, TShiftState s, float x, float y) override { events.push_back({'d', b, s, x, y}); }
    void MouseUp(TMouseButton b, TShiftState s, float x, float y) override { events.push_back({'u', b, s, x, y}); }
    void MouseMove(TShiftState s, float x, float y) override { events.push_back({'m', {}, s, x, y}); }
    void MouseLeave() override { events.push_back({'l', {}, {}, 0, 0}); }
    bool Has(char kind) const {
        for (auto& e : events)
            if (e.kind == kind) return true;
        return false;
    }
    const TPointerEvent* First(char kind) const {
        for (auto& e : events)
            if (e.kind == kind) return &e;
        return nullptr;
    }
    std::vector<TPointerEvent> events;
};

// A focusable control that notes the keys and characters it gets.
class TKeyRecorder : public TStyledControl {
public:
    using TStyledControl::TStyledControl;
    struct Key {
        TKeyCode key;
        char32_t keyChar;
        TShiftState shift;
    };
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override { keys.push_back({key, keyChar, shift}); }
    bool Saw(TKeyCode key, char32_t keyChar) const {
        for (const Key& k : keys)
            if (k.key == key && k.keyChar == keyChar) return true;
        return false;
    }
    std::vector<Key> keys;
};

class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProgramClasses();
        app.SetResources(ProgramResources());
        form = new TForm(&app);
        form->SetBorderStyle(TFmxFormBorderStyle::None);
        form->SetClientSize(400, 300);
        form->SetCaption("sdl-e2e-" + std::to_string(getpid()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        form->Show();
        ASSERT_TRUE(PumpUntil([&] {
            xid = Shell("xdotool search --onlyvisible --name '^" + form->Caption() + "$' 2>/dev/null | head -n 1");
            return !xid.empty();
        })) << "the window was not shown";
    }

    // Runs the loop, as the application does, until done() or the time is up.
    bool PumpUntil(const std::function<bool()>& done, int ms = 4000) {
        const int64_t end = platform.Clock().NowMicros() + int64_t(ms) * 1000;
        for (;;) {
            platform.PaintDamaged();
            if (done()) return true;
            const int64_t now = platform.Clock().NowMicros();
            if (now >= end) return false;
            platform.WaitAndDispatch(std::min(end, now + 20'000));
        }
    }
    void Pump(int ms) { PumpUntil([] { return false; }, ms); }
    void Xdotool(const std::string& args) { ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; }
    std::string XGeometry() {
        return Shell("xdotool getwindowgeometry --shell " + xid +
                   " | awk -F= '{v[$1]=$2} END {print v[\"X\"] \",\" v[\"Y\"] \" \" v[\"WIDTH\"] \"x\" v[\"HEIGHT\"]}'");
    }
    std::string XSize() { return XGeometry().substr(XGeometry().find(' ') + 1); }

    TSdlPlatform platform;
    TApplication app{platform};
    TForm* form = nullptr;
    std::string xid;
};

TEST_F(SdlWindow, LeftThenTopEachTakeEffect) {
    form->SetLeft(120);
    form->SetTop(80);
    EXPECT_EQ(form->Left(), 120);
    EXPECT_EQ(form->Top(), 80);
    EXPECT_TRUE(PumpUntil([&] { return XGeometry() == "120,80 400x300"; })) << XGeometry();
    EXPECT_EQ(form->Left(), 120);
    EXPECT_EQ(form->Top(), 80);
}

TEST_F(SdlWindow, ClientSizeFollowsTheFormAndTheWindowSystem) {
    form->SetClientSize(500, 320);
    EXPECT_TRUE(PumpUntil([&] { return XSize() == "500x320"; })) << XSize();
    EXPECT_EQ(form->ClientWidth(), 500);
    // Resized from outside, the form learns the new size.
    Xdotool("windowsize " + xid + " 640 410");
    EXPECT_TRUE(PumpUntil([&] { return form->ClientWidth() == 640 && form->ClientHeight() == 410; }))
        << form->ClientWidth() << "x" << form->ClientHeight();
}

TEST_F(SdlWindow, MaximiseMinimiseAndRestore) {
    form->SetWindowState(TWindowState::wsMaximized);
    EXPECT_TRUE(PumpUntil([&] { return form->WindowState() == TWindowState::wsMaximized && form->ClientWidth() == 1920; }))
        << int(form->WindowState()) << " " << form->ClientWidth() << "x" << form->ClientHeight();
    EXPECT_EQ(XSize(), "1920x1080");
    form->SetWindowState(TWindowState::wsNormal);
    EXPECT_TRUE(PumpUntil([&] { return form->WindowState() == TWindowState::wsNormal && form->ClientWidth() == 400; }))
        << int(form->WindowState()) << " " << form->ClientWidth() << "x" << form->ClientHeight();
    EXPECT_EQ(XSize(), "400x300");
    form->SetWindowState(TWindowState::wsMinimized);
    EXPECT_TRUE(PumpUntil([&] { return form->WindowState() == TWindowState::wsMinimized; }));
    EXPECT_TRUE(PumpUntil([&] { return Shell("xdotool search --onlyvisible --name '^" + form->Caption() + "$'").empty(); }))
        << "still shown";
    form->SetWindowState(TWindowState::wsNormal);
    EXPECT_TRUE(PumpUntil([&] { return form->WindowState() == TWindowState::wsNormal; }));
}

TEST_F(SdlWindow, PointerReachesControlsInClientCoordinates) {
    auto* target = new TRecorder(form);
    target->SetParent(form);
    target->SetBounds(50, 40, 100, 80);
    Pump(100);
    Xdotool("mousemove --window " + xid + " 60 55");
    Xdotool("click 3");
    ASSERT_TRUE(PumpUntil([&] { return target->Has('u'); }));
    const TPointerEvent* down = target->First('d');
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->button, TMouseButton::mbRight);
    EXPECT_TRUE(Has(down->shift, TShiftState::ssRight));
    EXPECT_EQ(down->x, 10);
    EXPECT_EQ(down->y, 15);
    EXPECT_EQ(target->First('u')->button, TMouseButton::mbRight);

    // A move with the left button held carries it in the shift state.
    target->events.clear();
    Xdotool("mousedown 1 mousemove_relative 5 5");
    ASSERT_TRUE(PumpUntil([&] { return target->Has('m'); }));
    Xdotool("mouseup 1");
    ASSERT_TRUE(PumpUntil([&] { return target->Has('u'); }));
    const TPointerEvent* move = target->First('m');
    EXPECT_TRUE(Has(move->shift, TShiftState::ssLeft));
    EXPECT_EQ(move->x, 15);
    EXPECT_EQ(move->y, 20);
    EXPECT_EQ(target->First('d')->button, TMouseButton::mbLeft);

    // Leaving the window leaves the control.
    target->events.clear();
    Xdotool("mousemove 1 1");
    EXPECT_TRUE(PumpUntil([&] { return target->Has('l'); }));
}

TEST_F(SdlWindow, KeysReachTheFocusedControlWaitWhileInputIsBlockedAndFocusFollowsTheWindow) {
    auto* field = new TKeyRecorder(form);
    field->SetParent(form);
    field->SetBounds(10, 10, 100, 30);
    ASSERT_TRUE(field->SetFocus());
    Xdotool("windowfocus --sync " + xid);
    ASSERT_TRUE(PumpUntil([&] { return form->Active(); })) << "the window never got the keyboard";

    // A letter is a key and then the text it types; Ctrl+C types nothing.
    Xdotool("key a ctrl+c Left");
    ASSERT_TRUE(PumpUntil([&] { return field->Saw(vkLeft, 0); }));
    EXPECT_TRUE(field->Saw(vkA, 0));
    EXPECT_TRUE(field->Saw(vkNone, U'a'));
    EXPECT_FALSE(field->Saw(vkNone, U'c'));
    bool ctrlC = false;
    for (const auto& k : field->keys) ctrlC = ctrlC || (k.key == vkC && Has(k.shift, TShiftState::ssCtrl));
    EXPECT_TRUE(ctrlC);

    // While a modal chooser runs, keys are not delivered at all.
    field->keys.clear();
    platform.SetInputBlocked(true);
    Xdotool("key b Down");
    Pump(300);
    platform.SetInputBlocked(false);
    Pump(100);
    EXPECT_TRUE(field->keys.empty());

    // Another window taking the keyboard deactivates this one.
    auto* other = new TForm(&app);
    other->SetCaption(form->Caption() + "-other");
    other->SetClientSize(200, 100);
    other->Show();
    std::string otherId;
    ASSERT_TRUE(PumpUntil([&] {
        otherId = Shell("xdotool search --onlyvisible --name '^" + other->Caption() + "$' 2>/dev/null | head -n 1");
        return !otherId.empty();
    }));
    Xdotool("windowfocus --sync " + otherId);
    EXPECT_TRUE(PumpUntil([&] { return !form->Active(); })) << "the window kept the keyboard";
}

// The same window at VOSTREL_SCALE=2: the X window has the device pixels,
// the form keeps logical ones both ways.
struct ScaleTwo {
    ScaleTwo() { setenv("VOSTREL_SCALE", "2", 1); }
    ~ScaleTwo() { unsetenv("VOSTREL_SCALE"); }
};
class SdlWindowAtScale2 : private ScaleTwo, public SdlWindow {};

TEST_F(SdlWindowAtScale2, SizesPlacesAndPointerStayLogical) {
    EXPECT_EQ(TFormDriver::Handle(*form)->Scale(), 2);
    EXPECT_EQ(XSize(), "800x600");
    form->SetLeft(121);
    form->SetTop(80);
    EXPECT_TRUE(PumpUntil([&] { return XGeometry() == "242,160 800x600"; })) << XGeometry();
    EXPECT_EQ(form->Left(), 121);
    EXPECT_EQ(form->Top(), 80);
    form->SetClientSize(450, 320);
    EXPECT_TRUE(PumpUntil([&] { return XSize() == "900x640"; })) << XSize();
    // Resized from outside to an odd size: the smallest logical size that covers it.
    Xdotool("windowsize " + xid + " 1001 701");
    EXPECT_TRUE(PumpUntil([&] { return form->ClientWidth() == 501 && form->ClientHeight() == 351; }))
        << form->ClientWidth() << "x" << form->ClientHeight();

    auto* target = new TRecorder(form);
    target->SetParent(form);
    target->SetBounds(50, 40, 100, 80);
    Pump(100);
    Xdotool("mousemove --window " + xid + " 121 111");
    Xdotool("click 1");
    ASSERT_TRUE(PumpUntil([&] { return target->Has('u'); }));
    const TPointerEvent* down = target->First('d');
    ASSERT_NE(down, nullptr);
    EXPECT_FLOAT_EQ(down->x, 10.5f);
    EXPECT_FLOAT_EQ(down->y, 15.5f);
}

TEST_F(SdlWindow, WindowCarriesEveryIconSize) {
    EXPECT_EQ(XIconSizes(std::stoul(xid)),
              (std::vector<std::string>{"256x256", "128x128", "64x64", "48x48", "32x32", "16x16"}));
}

TEST(SdlPlatform, IdleWaitEndsAtTheDeadline) {
    TSdlPlatform platform;
    const int64_t start = platform.Clock().NowMicros();
    platform.WaitAndDispatch(start + 80'000);
    const int64_t waited = platform.Clock().NowMicros() - start;
    EXPECT_GE(waited, 80'000);
    EXPECT_LT(waited, 1'000'000);
}

// The desktop's clipboard: empty on a fresh display, then what was set,
// CJK included, as SDL hands it back.
TEST(SdlPlatform, ClipboardTextRoundTrip) {
    TSdlPlatform platform;
    EXPECT_EQ(platform.Clipboard().Text(), "");
    platform.Clipboard().SetText("copied 日本語");
    EXPECT_EQ(platform.Clipboard().Text(), "copied 日本語");
}

// The double-click time comes from the desktop's settings manager when one
// runs (read with the first window), and is 500 ms otherwise.
TEST(SdlPlatform, DoubleClickTimeFollowsTheDesktop) {
    for (int ms : {321, 0}) {
        std::unique_ptr<TFakeXSettingsManager> settings;
        if (ms) {
            settings = std::make_unique<TFakeXSettingsManager>(ms);
            ASSERT_TRUE(settings->Ok());
        }
        TSdlPlatform platform;
        TApplication app{platform};
        auto* form = new TForm(&app);
        form->Show();
        EXPECT_EQ(platform.DoubleClickTimeMicros(), ms ? ms * 1000 : 500'000) << "settings with " << ms << " ms";
    }
}

// A change the settings manager announces later is followed too.
TEST(SdlPlatform, DoubleClickTimeFollowsAChangeOfTheDesktopSettings) {
    TFakeXSettingsManager settings(321);
    ASSERT_TRUE(settings.Ok());
    TSdlPlatform platform;
    TApplication app{platform};
    auto* form = new TForm(&app);
    form->Show();
    ASSERT_EQ(platform.DoubleClickTimeMicros(), 321'000);
    settings.SetDoubleClickMs(777);
    const int64_t end = platform.Clock().NowMicros() + 4'000'000;
    while (platform.DoubleClickTimeMicros() != 777'000 && platform.Clock().NowMicros() < end)
        platform.WaitAndDispatch(platform.Clock().NowMicros() + 20'000);
    EXPECT_EQ(platform.DoubleClickTimeMicros(), 777'000);
}

}  // namespace

namespace {
// A pipe as an event source: what the platform's one wait must watch
// beside the display.
struct PipeSource : IEventSource {
    int fds[2] = {-1, -1};
    int readable = 0;
    PipeSource() { EXPECT_EQ(::pipe(fds), 0); }
    ~PipeSource() override {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void Prepare(std::vector<TPollFd>& list, int&) override { list.push_back({fds[0], POLLIN, 0}); }
    void Dispatch(std::span<const TPollFd> list) override {
        if (list.size() == 1 && (list[0].revents & POLLIN)) {
            char c;
            if (::read(fds[0], &c, 1) == 1) ++readable;
        }
    }
};
}  // namespace

// With a source registered the wait is one poll over it and the display:
// a write from elsewhere ends a long wait at once, and the pointer still
// reaches the controls.
TEST_F(SdlWindow, RegisteredSourceWakesTheWaitBesideTheDisplay) {
    PipeSource source;
    platform.AddEventSource(source);
    auto* target = new TRecorder(form);
    target->SetParent(form);
    target->SetBounds(50, 40, 100, 80);
    Pump(100);

    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(::write(source.fds[1], "x", 1), 1);
    });
    const int64_t start = platform.Clock().NowMicros();
    while (source.readable == 0 && platform.Clock().NowMicros() - start < 5'000'000)
        platform.WaitAndDispatch(start + 5'000'000);
    writer.join();
    EXPECT_EQ(source.readable, 1);
    EXPECT_LT(platform.Clock().NowMicros() - start, 2'000'000) << "the wait did not watch the source";

    Xdotool("mousemove --window " + xid + " 60 55");
    Xdotool("click 1");
    EXPECT_TRUE(PumpUntil([&] { return target->Has('u'); }));
    platform.RemoveEventSource(source);
}
