// The real main window at a desktop scale: drawn at the device's
// resolution, the same picture as at scale 1, reached by the pointer at
// device pixels, and dragged without drift.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// The main window at a scale, painted into its offscreen window's frame.
struct Scaled : MainWindow {
    explicit Scaled(double scale) : MainWindow(true, scale) {}
    cairo_surface_t* Paint() {
        window().Paint(Clock().NowMicros());
        return window().Frame();
    }
};

// The frame's pixels as 0xRRGGBB.
struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    explicit Image(cairo_surface_t* s) : w(cairo_image_surface_get_width(s)), h(cairo_image_surface_get_height(s)) {
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px.push_back(reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * stride)[x] & 0xFFFFFF);
    }
    Image(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height)) {}
    size_t Index(int x, int y) const { return size_t(y) * size_t(w) + size_t(x); }
    uint32_t At(int x, int y) const { return px[Index(x, y)]; }
    static int Channel(uint32_t c, int i) { return int(c >> (8 * i) & 0xFF); }
    // Each k x k block averaged into one pixel.
    Image Shrunk(int k) const {
        Image out(w / k, h / k);
        for (int y = 0; y < out.h; ++y)
            for (int x = 0; x < out.w; ++x) {
                uint32_t c = 0;
                for (int i = 0; i < 3; ++i) {
                    int sum = 0;
                    for (int dy = 0; dy < k; ++dy)
                        for (int dx = 0; dx < k; ++dx) sum += Channel(At(x * k + dx, y * k + dy), i);
                    c |= uint32_t((sum + k * k / 2) / (k * k)) << (8 * i);
                }
                out.px[out.Index(x, y)] = c;
            }
        return out;
    }
};

// How far two pictures of one size are apart, over every channel of every
// pixel: the mean and the 99th percentile of the differences.
struct Difference {
    double mean = 0;
    int p99 = 0;
};
Difference Compare(const Image& a, const Image& b) {
    std::array<size_t, 256> count{};
    for (size_t i = 0; i < a.px.size(); ++i)
        for (int c = 0; c < 3; ++c) ++count[size_t(std::abs(Image::Channel(a.px[i], c) - Image::Channel(b.px[i], c)))];
    const size_t n = a.px.size() * 3;
    Difference out;
    size_t seen = 0;
    for (int v = 0; v < 256; ++v) {
        out.mean += double(v) * double(count[size_t(v)]) / double(n);
        if (seen < n * 99 / 100) out.p99 = v;
        seen += count[size_t(v)];
    }
    return out;
}

// Drives both windows the same way, in logical pixels.
using Steps = void (*)(MainWindow&);

TEST(ScaledWindow, AtScale2ItIsTheScale1PictureEnlarged) {
    struct Case {
        const char* what;
        Steps steps;
    };
    const Case cases[] = {
        {"at start", [](MainWindow&) {}},
        // The panel's pictures come from their larger drawings at scale 2.
        {"the File menu open", [](MainWindow& w) {
             Pointer p = w.pointer();
             p.PressOn(w.bar().lblFile);
             p.MoveTo(w.bar().rect_ITEM_FileSave);
         }},
        {"maximised, every sample control",
         [](MainWindow& w) { w.form->SetWindowState(TWindowState::wsMaximized); }},
        {"the close button glowing", [](MainWindow& w) { w.pointer().MoveTo(w.bar().lblCloseBtn); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scaled one(1), two(2);
        c.steps(one);
        c.steps(two);
        const Image small(one.Paint()), large(two.Paint());
        ASSERT_EQ(large.w, 2 * small.w);
        ASSERT_EQ(large.h, 2 * small.h);
        // Text and anti-aliased edges fall differently on a finer grid; the
        // picture as a whole must not.
        const Difference d = Compare(large.Shrunk(2), small);
        EXPECT_LT(d.mean, 1.0);
        EXPECT_LE(d.p99, 8);
    }
}

// Drawn at the device's resolution, a glyph's soft edge stays about one
// device pixel wide while its body doubles: an enlarged bitmap would
// double both.
TEST(ScaledWindow, TextIsDrawnAtTheDeviceResolution) {
    auto edgeShare = [](double scale) {
        Scaled w(scale);
        const Image im(w.Paint());
        // The caption, 0xE0E0E0 on the band's 0x383838, in the upper half
        // of the bar.
        int solid = 0, edge = 0;
        for (int y = 0; y < int(32 * scale); ++y)
            for (int x = int(330 * scale); x < int(530 * scale); ++x) {
                const int g = Image::Channel(im.At(x, y), 1);
                if (g >= 0xD8)
                    ++solid;
                else if (g > 0x40)
                    ++edge;
            }
        EXPECT_GT(solid, 0);
        return double(edge) / std::max(1, solid);
    };
    const double one = edgeShare(1), two = edgeShare(2);
    EXPECT_LT(two, one * 0.6) << "edge pixels per solid pixel: " << one << " at scale 1, " << two << " at 2";
}

TEST(ScaledWindow, PointerAtDevicePixelsReachesTheSameControls) {
    for (double scale : {1.5, 2.0}) {
        SCOPED_TRACE(scale);
        Scaled w(scale);
        w.form->SetWindowState(TWindowState::wsMaximized);
        TfraTitleBar& b = w.bar();
        const TControl* targets[] = {b.lblFile, b.lblMinBtn, b.lblMaxBtn, b.lblCloseBtn, w.form->btn1, w.form->lb1};
        for (const TControl* c : targets) {
            const TPointF centre = Pointer::Centre(c);
            w.window().PointerMove({float(centre.X * scale), float(centre.Y * scale)}, TShiftState::None);
            ASSERT_NE(w.form->Hovered(), nullptr);
            EXPECT_EQ(w.form->Hovered(), w.form->ObjectAtPoint(centre)) << c->Name();
        }
        // A click on 文件 at device pixels opens its menu.
        const TPointF file = Pointer::Centre(b.lblFile);
        const TPointF device{float(file.X * scale), float(file.Y * scale)};
        w.window().PointerMove(device, TShiftState::None);
        w.window().PointerDown(TMouseButton::mbLeft, device, TShiftState::ssLeft);
        w.window().PointerUp(TMouseButton::mbLeft, device, TShiftState::None);
        EXPECT_TRUE(w.access().MenuOpen());
    }
}

// The pointer on the screen and the window on it are in device pixels; the
// title bar sees logical ones and moves the window by whole logical pixels.
// The pointer must keep its place on the bar through the drag: off by at
// most the odd device pixel a logical one cannot express, never more, and
// a window the window manager put at an odd pixel lands exactly.
TEST(ScaledWindow, DragAtScale2KeepsThePointerWhereItPressed) {
    for (TWindowPos placed : {TWindowPos{200, 200}, TWindowPos{1061, 695}}) {
        SCOPED_TRACE(testing::Message() << "placed at " << placed.X << "," << placed.Y);
        Scaled w(2);
        TOffscreenWindow& window = w.window();
        window.PlaceAt(placed);
        TPointF screen{float(placed.X + 801), float(placed.Y + 41)};  // half a logical pixel in
        auto client = [&] {
            const TWindowPos at = window.DevicePosition();
            return TPointF{screen.X - float(at.X), screen.Y - float(at.Y)};
        };
        const TPointF pressed = client();
        window.PointerMove(pressed, TShiftState::None);
        window.PointerDown(TMouseButton::mbLeft, pressed, TShiftState::ssLeft);
        // Odd and even steps, both ways, 1000 of them.
        const TPointF steps[] = {{1, 0}, {0, 1}, {3, -1}, {-2, 5}, {7, 7}, {-1, -1}, {2, 0}, {0, -3}, {5, 2}, {-4, 1}};
        TPointF travel{0, 0};
        for (int i = 0; i < 1000; ++i) {
            const TPointF s = steps[i % 10];
            screen = {screen.X + s.X, screen.Y + s.Y};
            travel = {travel.X + s.X, travel.Y + s.Y};
            window.PointerMove(client(), TShiftState::ssLeft);
            const TPointF now = client();
            ASSERT_LE(std::abs(now.X - pressed.X), 1) << "step " << i;
            ASSERT_LE(std::abs(now.Y - pressed.Y), 1) << "step " << i;
            // Left and Top stay logical: half the device place, rounded down.
            ASSERT_EQ(w.form->Left(), window.DevicePosition().X / 2);
            ASSERT_EQ(w.form->Top(), window.DevicePosition().Y / 2);
        }
        window.PointerUp(TMouseButton::mbLeft, client(), TShiftState::None);
        // An even travel in all: the window moved by exactly as much.
        ASSERT_EQ(int(travel.X) % 2, 0);
        ASSERT_EQ(int(travel.Y) % 2, 0);
        EXPECT_EQ(window.DevicePosition().X - placed.X, int(travel.X));
        EXPECT_EQ(window.DevicePosition().Y - placed.Y, int(travel.Y));
    }
}

// A partial redraw at a fractional scale covers every device pixel it
// touches: the frame after it is the one a full redraw gives.
TEST(ScaledWindow, PartialRedrawsLeaveNoSeamsAtFractionalScales) {
    for (double scale : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(scale);
        Scaled w(scale);
        w.Paint();
        Pointer p = w.pointer();
        // Hover and leave controls: each redraws its own area only.
        const TControl* controls[] = {w.form->btn1, w.bar().lblCloseBtn, w.bar().lblMinBtn};
        for (const TControl* c : controls) {
            p.MoveTo(c);
            w.Paint();
            p.MoveTo({700.3f, 300.6f});
            w.Paint();
        }
        p.MoveTo(w.form->btn1);
        w.Paint();
        const Image partial(w.window().Frame());
        w.form->Background()->Repaint();
        const Image full(w.Paint());
        const Difference d = Compare(partial, full);
        EXPECT_EQ(d.mean, 0);
    }
}

TEST(ScaledWindow, LogicalSizesStayAsAskedAndTheFrameHasTheDevicePixels) {
    struct Case {
        double scale;
        int w, h;            // asked for, logical
        int frameW, frameH;  // device pixels
    };
    const Case cases[] = {{2, 860, 385, 1720, 770}, {1.5, 861, 385, 1291, 577}, {1.25, 860, 385, 1075, 481},
                          {0.5, 861, 385, 430, 192}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Scaled w(c.scale);
        w.form->SetClientSize(c.w, c.h);
        const Image frame(w.Paint());
        EXPECT_EQ(w.form->ClientWidth(), c.w);
        EXPECT_EQ(w.form->ClientHeight(), c.h);
        EXPECT_EQ(frame.w, c.frameW);
        EXPECT_EQ(frame.h, c.frameH);
        // The title bar: 64 logical pixels of band.
        EXPECT_EQ(w.bar().layTitleBar->Height(), 64);
        w.form->SetLeft(101);
        w.form->SetTop(57);
        EXPECT_EQ(w.form->Left(), 101);
        EXPECT_EQ(w.form->Top(), 57);
        w.form->SetWindowState(TWindowState::wsMaximized);
        EXPECT_EQ(w.form->ClientWidth(), 1920);
        EXPECT_EQ(w.form->ClientHeight(), 1080);
        w.form->SetWindowState(TWindowState::wsNormal);
        EXPECT_EQ(w.form->ClientWidth(), c.w);
        EXPECT_EQ(w.form->Left(), 101);
    }
}

}  // namespace
