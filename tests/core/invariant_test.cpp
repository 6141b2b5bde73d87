// The tree's invariants are checked where they would break, with a message,
// in every build (VOSTREL_ASSERT).
#include <gtest/gtest.h>

#include <memory>

#include "gui/controls/shapes.h"
#include "gui/core/timer.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"

using namespace vostrel;

namespace {

// Frees the form from inside a handler of one of its controls.
class TFormKiller : public TComponent {
public:
    TFormKiller() : TComponent(nullptr) {}
    TForm* form = nullptr;
    void Kill(TObject*) { delete form; }
};

// Owns timers and lends them a queue that lives apart from it.
class TLender : public TComponent, public ITimerHost {
public:
    explicit TLender(TTimerQueue& queue) : TComponent(nullptr), fQueue(queue) {}
    TTimerQueue& Timers() override { return fQueue; }

private:
    TTimerQueue& fQueue;
};

struct Fixture {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TForm* form = new TForm(&app);
    TRectangle* r = new TRectangle(form);
    Fixture() {
        form->SetClientSize(200, 100);
        r->SetParent(form);
        r->SetBounds(10, 10, 50, 50);
        form->Show();
    }
};

TEST(InvariantsDeathTest, ABrokenInvariantAbortsWithItsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Fixture f;
            TFormKiller killer;
            killer.form = f.form;
            f.r->OnClick = TNotifyEvent(&killer, &TFormKiller::Kill);
            TFormDriver::MouseDown(*f.form, TMouseButton::mbLeft, 20, 20, TShiftState::None);
            TFormDriver::MouseUp(*f.form, TMouseButton::mbLeft, 20, 20, TShiftState::None);
        },
        "a form is not freed inside its own handler");
    EXPECT_DEATH(
        {
            Fixture f;
            f.form->Background()->BringToFront();
        },
        "the style background is a form's first child");
    EXPECT_DEATH(
        {
            TVirtualClock clock;
            auto queue = std::make_unique<TTimerQueue>(clock);
            TLender lender(*queue);
            auto* timer = new TTimer(&lender);
            timer->SetInterval(10);
            timer->SetEnabled(true);
            queue.reset();  // the timer is still armed in it
        },
        "a timer is armed only while its queue exists");
}

TEST(Invariants, TheSameStepsKeepingTheRulesRunClean) {
    Fixture f;
    TFormDriver::MouseDown(*f.form, TMouseButton::mbLeft, 20, 20, TShiftState::None);
    TFormDriver::MouseUp(*f.form, TMouseButton::mbLeft, 20, 20, TShiftState::None);
    f.r->BringToFront();  // any child but the background may move
    EXPECT_EQ(f.form->Children(0), f.form->Background());
    TVirtualClock clock;
    auto queue = std::make_unique<TTimerQueue>(clock);
    {
        TLender lender(*queue);
        auto* timer = new TTimer(&lender);
        timer->SetInterval(10);
        EXPECT_TRUE(queue->IsArmed(timer));
    }
    EXPECT_EQ(queue->NextDeadline(), std::nullopt);
}

}  // namespace
