// The desktop's scale from what the desktop says: which input wins, and
// what becomes of values no desktop should send.
#include "gui/platform/desktop_scale.h"

#include <gtest/gtest.h>

using namespace vostrel;

namespace {

using S = TScaleSource;

// One row of the priority table: a label for failures, the desktop's inputs, and the scale and
// source expected from them. Members a row leaves out take the defaults TScaleInputs declares.
struct Case {
    const char* what;
    TScaleInputs in;
    double scale;
    TScaleSource source;
};

// Inputs with only VOSTREL_SCALE set, so a row tests that variable alone.
TScaleInputs Vostrel(const char* v) { return {.vostrelScale = v}; }
// Inputs with only the X resource text set, for the Xft.dpi rows.
TScaleInputs Resources(const char* text) { return {.xresources = text}; }

// The rows fix the order in which inputs are tried: VOSTREL_SCALE, GDK_SCALE, the Wayland output
// scale, XSETTINGS dpi, Xft.dpi, then the default of 1. Dpi becomes a scale as dpi/96 rounded to a
// quarter, e.g. 120/96 = 1.25 stays, 168.5/96 ≈ 1.755 gives 1.75, and 100/96 ≈ 1.04 gives 1.
TEST(DesktopScale, FirstUsableInputWinsClampedToTheRange) {
    // An input that is empty, unparsable, zero, negative, NaN, infinite or out of double's range
    // is skipped in favour of the next one. A usable value outside kMinScale..kMaxScale is clamped
    // but keeps its source.
    const Case cases[] = {
        {"nothing said", {}, 1, S::Default},
        // VOSTREL_SCALE overrides everything, and is taken as given.
        {"own variable over all others",
         {.vostrelScale = "1.5", .gdkScale = "3", .gdkDpiScale = "2", .outputScale = 2, .xsettingsDpi = 288 * 1024,
          .xresources = "Xft.dpi:\t192\n"},
         1.5, S::VostrelScale},
        {"own variable, no rounding", Vostrel("1.1"), 1.1, S::VostrelScale},
        {"own variable with blanks", Vostrel(" 2 "), 2, S::VostrelScale},
        {"garbage falls through", {.vostrelScale = "big", .gdkScale = "2"}, 2, S::GdkScale},
        {"a number with more after it", {.vostrelScale = "2x", .gdkScale = "3"}, 3, S::GdkScale},
        {"a decimal comma is garbage", {.vostrelScale = "1,5"}, 1, S::Default},
        {"empty", {.vostrelScale = ""}, 1, S::Default},
        {"zero", {.vostrelScale = "0", .gdkScale = "2"}, 2, S::GdkScale},
        {"negative", {.vostrelScale = "-2", .gdkScale = "2"}, 2, S::GdkScale},
        {"not a number", {.vostrelScale = "nan", .gdkScale = "2"}, 2, S::GdkScale},
        {"infinite", {.vostrelScale = "inf", .gdkScale = "2"}, 2, S::GdkScale},
        {"beyond double", {.vostrelScale = "1e999", .gdkScale = "2"}, 2, S::GdkScale},
        {"huge clamps to the top", Vostrel("1e9"), kMaxScale, S::VostrelScale},
        {"tiny clamps to the bottom", Vostrel("0.01"), kMinScale, S::VostrelScale},
        // GDK_SCALE is the whole scale; GDK_DPI_SCALE adjusts dpi only.
        {"GDK_SCALE", {.gdkScale = "2", .gdkDpiScale = "0.5", .xresources = "Xft.dpi: 96"}, 2, S::GdkScale},
        {"GDK_SCALE huge", {.gdkScale = "64"}, kMaxScale, S::GdkScale},
        // The Wayland output, before X's settings (XWayland's, for X clients).
        {"output scale", {.outputScale = 2, .xsettingsDpi = 96 * 1024}, 2, S::OutputScale},
        {"output scale of zero", {.outputScale = 0, .xresources = "Xft.dpi: 144"}, 1.5, S::XResourcesDpi},
        // Dots per inch: XSETTINGS (1024ths) before the resource.
        {"XSETTINGS", {.xsettingsDpi = 192 * 1024, .xresources = "Xft.dpi: 96"}, 2, S::XSettingsDpi},
        {"XSETTINGS says default", {.xsettingsDpi = -1, .xresources = "Xft.dpi: 144"}, 1.5, S::XResourcesDpi},
        {"XSETTINGS zero", {.xsettingsDpi = 0}, 1, S::Default},
        {"XSETTINGS huge", {.xsettingsDpi = INT32_MAX}, kMaxScale, S::XSettingsDpi},
        {"Xft.dpi among others", Resources("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"), 2, S::XResourcesDpi},
        {"Xft.dpi 120", Resources("Xft.dpi: 120"), 1.25, S::XResourcesDpi},
        {"Xft.dpi rounds to a quarter", Resources("Xft.dpi:\t100\n"), 1, S::XResourcesDpi},
        {"Xft.dpi as a decimal", Resources("Xft.dpi:\t168.5\n"), 1.75, S::XResourcesDpi},
        {"the last Xft.dpi counts", Resources("Xft.dpi: 96\nXft.dpi: 192\n"), 2, S::XResourcesDpi},
        {"another resource's name", Resources("Xft.dpiX: 192\nXTerm*dpi: 192\n"), 1, S::Default},
        {"Xft.dpi zero", Resources("Xft.dpi: 0\n"), 1, S::Default},
        {"Xft.dpi negative", Resources("Xft.dpi: -192\n"), 1, S::Default},
        {"Xft.dpi garbage", Resources("Xft.dpi: lots\n"), 1, S::Default},
        {"Xft.dpi empty", Resources("Xft.dpi:\n"), 1, S::Default},
        {"Xft.dpi huge", Resources("Xft.dpi: 96000\n"), kMaxScale, S::XResourcesDpi},
        {"Xft.dpi tiny", Resources("Xft.dpi: 10\n"), kMinScale, S::XResourcesDpi},
        {"no colon", Resources("Xft.dpi 192\n"), 1, S::Default},
        // GDK_DPI_SCALE multiplies a dpi, the default one included.
        {"GDK_DPI_SCALE alone", {.gdkDpiScale = "1.5"}, 1.5, S::Default},
        {"GDK_DPI_SCALE with Xft.dpi", {.gdkDpiScale = "1.5", .xresources = "Xft.dpi: 192"}, 3, S::XResourcesDpi},
        {"GDK_DPI_SCALE garbage", {.gdkDpiScale = "x", .xresources = "Xft.dpi: 144"}, 1.5, S::XResourcesDpi},
        {"GDK_DPI_SCALE huge", {.gdkDpiScale = "1e300"}, kMaxScale, S::Default},
    };
    // SCOPED_TRACE adds the row's label to any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row is independent: DesktopScale gets only that row's inputs.
        const TDesktopScale got = DesktopScale(c.in);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so 1.1 from the variable must
        // come back unrounded.
        EXPECT_DOUBLE_EQ(got.scale, c.scale);
        // The casts make a mismatched source print as plain numbers.
        EXPECT_EQ(int(got.source), int(c.source));
    }
}

}  // namespace

namespace {

// One start-up case: the requested scale and sizes, and the scale and logical size expected once
// the window fits the work area.
struct FitCase {
    const char* what;
    double scale;
    TWindowPos size, minimum, room;  // logical, logical, device pixels
    double fitScale;
    TWindowPos fitSize;
};

// Sizes are compared in device pixels, logical size times scale. At scale 4, 860x385 needs
// 3440x1540, more than 1920x1080, so it is cut to 1920/4 by 1080/4 = 480x270.
TEST(DesktopScale, AWindowStartsWithinTheWorkAreaWithItsMinimumSizeFitting) {
    // When even the minimum cannot fit, the scale drops to a lower quarter. At 4, a 500 minimum
    // needs 2000 > 1920, but at 3.75 it needs 1875, so the size becomes 1920/3.75 by 1080/3.75 =
    // 512x288. A work area of 0x0 leaves both unchanged.
    const FitCase cases[] = {
        {"fits as it is", 2, {860, 385}, {400, 100}, {1920, 1080}, 2, {860, 385}},
        {"too large: cut to the work area", 4, {860, 385}, {400, 100}, {1920, 1080}, 4, {480, 270}},
        {"cut, never below the minimum", 4, {860, 385}, {400, 100}, {1600, 1000}, 4, {400, 250}},
        {"the minimum does not fit: a lower quarter", 4, {860, 385}, {500, 100}, {1920, 1080}, 3.75, {512, 288}},
        {"a scale that fits keeps its fraction", 1.1, {860, 385}, {400, 100}, {1920, 1080}, 1.1, {860, 385}},
        {"never below the lowest scale", 2, {860, 385}, {400, 100}, {100, 100}, kMinScale, {400, 200}},
        {"no minimum: the size alone is cut", 4, {860, 385}, {0, 0}, {1920, 1080}, 4, {480, 270}},
        {"work area unknown: as it was", 4, {860, 385}, {400, 100}, {0, 0}, 4, {860, 385}},
    };
    // Rows with room to spare keep both the scale and the size as requested, fraction included.
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The minimum bounds the cut: with 1600x1000 at 4 the width stops at 400, not 1600/4 below
        // it.
        const TWindowStart got = FitWindowToScreen(c.scale, c.size, c.minimum, c.room);
        EXPECT_DOUBLE_EQ(got.scale, c.fitScale);
        EXPECT_EQ(got.size.X, c.fitSize.X);
        // Both axes are checked, since the width and the height are cut separately.
        EXPECT_EQ(got.size.Y, c.fitSize.Y);
    }
}

}  // namespace
