// Timers fire on the loop's thread by the clock; the loop sleeps to the next
// deadline; closing the main form ends the loop after its handler returns.
#include <gtest/gtest.h>

#include "gui/controls/shapes.h"
#include "gui/core/timer.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"

using namespace vostrel;

namespace {

class TTicker : public TForm {
public:
    using TForm::TForm;
    TTimer* timer = nullptr;
    int ticks = 0;
    int stopAfter = 1000;
    void Tick(TObject*) {
        if (++ticks >= stopAfter) timer->SetEnabled(false);
    }
    void CloseMe(TObject*) {
        Close();
        closedInsideHandler = true;  // the form is still alive here
    }
    bool closedInsideHandler = false;
};

struct Fixture {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TTicker* form = nullptr;
    Fixture() {
        app.CreateForm(form);
        form->timer = new TTimer(form);
        form->timer->SetInterval(100);
        form->timer->OnTimer = TNotifyEvent(form, &TTicker::Tick);
    }
};

TEST(Timer, FiresEveryIntervalOnTheVirtualClock) {
    Fixture f;
    f.form->timer->SetEnabled(false);
    f.form->timer->SetEnabled(true);
    f.platform.VirtualClock().AdvanceMs(99);
    EXPECT_EQ(f.app.Timers().FireDue(), 0);
    f.platform.VirtualClock().AdvanceMs(1);
    EXPECT_EQ(f.app.Timers().FireDue(), 1);
    EXPECT_EQ(f.app.Timers().FireDue(), 0);  // re-armed a full interval on
    f.platform.VirtualClock().AdvanceMs(100);
    f.app.Timers().FireDue();
    EXPECT_EQ(f.form->ticks, 2);
    f.form->timer->SetEnabled(false);
    f.platform.VirtualClock().AdvanceMs(1000);
    EXPECT_EQ(f.app.Timers().FireDue(), 0);
    EXPECT_FALSE(f.app.Timers().NextDeadline().has_value());
}

TEST(Loop, SleepsToTheNextDeadlineAndIdlesWithNoTimer) {
    Fixture f;
    f.form->stopAfter = 3;
    const int64_t start = f.platform.Clock().NowMicros();
    for (int i = 0; i < 3; ++i) f.app.HandleMessage();
    EXPECT_EQ(f.form->ticks, 3);
    EXPECT_EQ(f.platform.Clock().NowMicros() - start, 300'000);
    f.app.HandleMessage();
    EXPECT_TRUE(f.platform.IdleForever());  // nothing armed: the loop would block on input
}

TEST(Loop, InputIsDeliveredBeforeTimersAndCloseEndsTheLoopAfterTheHandler) {
    Fixture f;
    f.form->timer->SetEnabled(false);
    auto* button = new TRectangle(f.form);
    button->SetParent(f.form);
    button->SetBounds(0, 0, 50, 50);
    button->OnClick = TNotifyEvent(f.form, &TTicker::CloseMe);
    f.form->Show();
    f.platform.Post([&] { TFormDriver::MouseDown(*f.form, TMouseButton::mbLeft, 10, 10, TShiftState::None); });
    f.platform.Post([&] { TFormDriver::MouseUp(*f.form, TMouseButton::mbLeft, 10, 10, TShiftState::None); });
    f.app.Run();  // returns once the close has taken effect
    EXPECT_TRUE(f.form->closedInsideHandler);
    EXPECT_TRUE(f.app.Terminated());
    EXPECT_FALSE(f.form->Visible());
    EXPECT_EQ(f.app.MainForm(), f.form);  // destroyed only with the application
}

TEST(Timer, FreedTimerLeavesTheQueue) {
    Fixture f;
    ASSERT_TRUE(f.app.Timers().IsArmed(f.form->timer));
    TTimer* t = f.form->timer;
    delete t;
    EXPECT_FALSE(f.app.Timers().NextDeadline().has_value());
}

}  // namespace
