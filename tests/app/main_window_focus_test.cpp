// The keyboard focus over the main window's sample controls: the order Tab
// and Shift+Tab walk, wrapping, hidden and disabled controls skipped, and
// the theme's focus glow drawn on the control that holds the focus.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <functional>
#include <string>
#include <vector>

#include "gui/controls/styled_control.h"
#include "gui/styles/theme.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

constexpr TShiftState None = TShiftState::None, Shift = TShiftState::ssShift;

TControl& Named(MainWindow& w, const std::string& name) {
    auto* c = dynamic_cast<TControl*>(w.form->FindComponentDeep(name));
    if (!c) throw std::runtime_error("no control " + name);
    return *c;
}

std::string FocusedName(const MainWindow& w) { return w.form->Focused() ? w.form->Focused()->Name() : "-"; }

// The layout's order: every focusable sample control of lay1, as listed.
const std::vector<std::string> kOrder = {"btn2", "btn3", "btn1", "chk1", "chk2", "Expander1", "lb1", "RadioButton1",
                                         "RadioButton2", "ScrollBar1", "swtch1", "swtch2", "trckbr1", "btn4", "btn5"};

TEST(MainWindowFocus, TabWalksTheSampleControlsInLayoutOrderAndWraps) {
    for (TShiftState shift : {None, Shift}) {
        MainWindow w;
        std::vector<std::string> walked;
        for (size_t i = 0; i <= kOrder.size(); ++i) {
            EXPECT_TRUE(w.window().KeyDown(vkTab, shift));
            w.window().KeyUp(vkTab, shift);
            walked.push_back(FocusedName(w));
        }
        std::vector<std::string> expected = kOrder;
        if (shift == Shift) std::reverse(expected.begin(), expected.end());
        expected.push_back(expected.front());  // round again
        EXPECT_EQ(walked, expected);
    }
}

struct FocusRow {
    const char* name;
    const char* from;  // focused before the keys ("-": nothing)
    std::function<void(MainWindow&)> setup;
    std::vector<TShiftState> tabs;  // Tab presses, each with its shift
    const char* expected;
};

auto Hide(const char* name) {
    return [name](MainWindow& w) { Named(w, name).SetVisible(false); };
}
auto Disable(const char* name) {
    return [name](MainWindow& w) { Named(w, name).SetEnabled(false); };
}

const std::vector<FocusRow> kFocusRows = {
    {"first Tab", "-", nullptr, {None}, "btn2"},
    {"first Shift+Tab", "-", nullptr, {Shift}, "btn5"},
    {"wraps forward", "btn5", nullptr, {None}, "btn2"},
    {"wraps backward", "btn2", nullptr, {Shift}, "btn5"},
    {"there and back", "chk2", nullptr, {None, None, Shift}, "Expander1"},
    {"hidden skipped", "chk2", Hide("Expander1"), {None}, "lb1"},
    {"disabled skipped", "Expander1", Disable("lb1"), {None}, "RadioButton1"},
    {"disabled skipped backward", "RadioButton1", Disable("lb1"), {Shift}, "Expander1"},
    {"hidden first skipped on wrap", "btn5", Hide("btn2"), {None}, "btn3"},
    {"a disabled parent leaves nothing to move to", "btn5", Disable("lay1"), {None}, "btn5"},
};

class MainWindowFocusMoves : public ::testing::TestWithParam<FocusRow> {};

TEST_P(MainWindowFocusMoves, LandOn) {
    const FocusRow& row = GetParam();
    MainWindow w;
    if (std::string(row.from) != "-") {
        ASSERT_TRUE(dynamic_cast<TStyledControl&>(Named(w, row.from)).SetFocus());
    }
    if (row.setup) row.setup(w);
    for (TShiftState shift : row.tabs) w.window().KeyPress(vkTab, shift);
    EXPECT_EQ(FocusedName(w), row.expected);
}

std::string FocusRowName(const ::testing::TestParamInfo<FocusRow>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, MainWindowFocusMoves, ::testing::ValuesIn(kFocusRows), FocusRowName);

// The painted frame, read around a control.
struct PaintedWindow : MainWindow {
    PaintedWindow() {
        // Big enough that every sample control lies inside the client area.
        form->SetClientSize(1600, 900);
    }
    // Pixels of the control's rectangle, grown by 2 for the outer half of
    // the glow's line, that are drawn in (nearly) the given colour.
    int PixelsNear(const TControl& c, uint32_t colour) {
        window().Paint(Clock().NowMicros());
        cairo_surface_t* s = window().Frame();
        cairo_surface_flush(s);
        const TRectF r = c.AbsoluteRect();
        const unsigned char* d = cairo_image_surface_get_data(s);
        int count = 0;
        for (int y = int(r.Top) - 2; y < int(r.Bottom) + 2; ++y)
            for (int x = int(r.Left) - 2; x < int(r.Right) + 2; ++x) {
                const uint32_t p = *reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(s) + 4 * x);
                if (Distance(p & 0xFFFFFF, colour) < 60) ++count;
            }
        return count;
    }
    static int Distance(uint32_t a, uint32_t b) {
        int sum = 0;
        for (int shift : {0, 8, 16}) sum += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
        return sum;
    }
};

// Every sample control that shows the focus (swtch1 lies under rect1, so
// swtch2 stands for the switches); the list box is laid out with
// DisableFocusEffect.
TEST(MainWindowFocus, TheFocusedControlIsDrawnWithTheThemesGlow) {
    const std::vector<std::pair<const char*, bool>> rows = {
        {"btn1", true},   {"btn4", true},    {"chk1", true},      {"RadioButton1", true}, {"swtch2", true},
        {"trckbr1", true}, {"Expander1", true}, {"ScrollBar1", true}, {"lb1", false},
    };
    for (const auto& [name, glows] : rows) {
        SCOPED_TRACE(name);
        PaintedWindow w;
        const uint32_t focus = w.form->Theme().Accent.Focus & 0xFFFFFF;
        TControl& c = Named(w, name);
        const int before = w.PixelsNear(c, focus);
        // Tab until the control has the focus, as a user would.
        for (size_t i = 0; i < kOrder.size() && w.form->Focused() != &c; ++i) w.window().KeyPress(vkTab);
        ASSERT_EQ(w.form->Focused(), &c);
        const int after = w.PixelsNear(c, focus);
        if (glows)
            EXPECT_GT(after, before + 20) << before << " -> " << after;
        else
            EXPECT_EQ(after, before);
    }
}

}  // namespace
