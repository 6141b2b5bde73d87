// The real main window on a screen too small for the desktop's scale: it
// starts inside the screen with its whole title bar, close button included.
#include <gtest/gtest.h>

#include "gui/form/internal/form_internal.h"
#include "gui/platform/desktop_scale.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

struct Case {
    const char* what;
    int screenW, screenH;
    double scale;
};

TEST(WindowStart, AtAScaleTooLargeForTheScreenTheWindowAndItsTitleBarFit) {
    const Case cases[] = {
        {"the largest scale on a 1920 x 1080 screen", 1920, 1080, kMaxScale},
        {"a screen too narrow for the title bar at that scale", 1280, 1024, kMaxScale},
        {"a screen too low for the window", 3840, 600, 2},
    };
    RegisterProgramClasses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TOffscreenPlatform platform(c.screenW, c.screenH, c.scale);
        TOverlayResourceStore resources{ProgramResources()};
        TApplication app(platform);
        app.SetResources(resources);
        TfrmMain* form = nullptr;
        app.CreateForm(form);
        form->Show();
        auto& window = static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form));
        const double k = window.Scale();
        const TWindowPos at = window.DevicePosition();
        EXPECT_GE(at.X, 0);
        EXPECT_GE(at.Y, 0);
        EXPECT_LE(at.X + form->ClientWidth() * k, c.screenW);
        EXPECT_LE(at.Y + form->ClientHeight() * k, c.screenH);
        EXPECT_GE(form->ClientWidth(), form->MinimumClientSize().X);
        EXPECT_GE(form->ClientHeight(), form->MinimumClientSize().Y);
        // The caption buttons are laid out in what the window kept.
        const TRectF close = form->fraTitleBar->lblCloseBtn->AbsoluteRect();
        EXPECT_GT(close.Width(), 0);
        EXPECT_LE(close.Right, float(form->ClientWidth()));
        EXPECT_LE(close.Bottom, float(form->ClientHeight()));
    }
}

}  // namespace
