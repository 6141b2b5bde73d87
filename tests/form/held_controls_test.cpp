// Controls the form (hovered, captured, pressed, focused) and the title bar
// (the intercepted control) hold without owning them, freed at any moment:
// every holder reads null at once, and input and timer ticks go on without
// touching the freed object (ASan in `make test` sees any use after free).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gui/controls/styled_control.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// Focusable and capturing, and nothing of it is touched after its handlers
// run, so a handler may free it.
class TProbe : public TStyledControl {
public:
    explicit TProbe(TComponent* owner) : TStyledControl(owner) { SetAutoCapture(true); }
};

// Frees the victim from inside one of its handlers.
class TFreer : public TComponent {
public:
    TFreer() : TComponent(nullptr) {}
    TProbe** victim = nullptr;
    void Free(TObject*) { Drop(); }
    void FreeOnPress(TObject*, TMouseButton, TShiftState, float, float) { Drop(); }

private:
    void Drop() {
        delete *victim;
        *victim = nullptr;
    }
};

// A form with the victim (v, 10,10 50x50) and another focusable control
// (o, 100,10 50x50); the pointer is driven as a user's would be.
struct Fixture {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TForm* form = new TForm(&app);
    TProbe* v = Make(10);
    TProbe* o = Make(100);
    TFreer freer;
    Pointer p{*form, platform.VirtualClock()};
    Fixture() {
        form->SetClientSize(300, 200);
        form->Show();
        freer.victim = &v;
    }
    TProbe* Make(float x) {
        auto* c = new TProbe(form);
        c->SetParent(form);
        c->SetBounds(x, 10, 50, 50);
        return c;
    }
    TOffscreenWindow& Window() { return static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form)); }
    void FreeVictim() {
        delete v;
        v = nullptr;
    }
    // Whatever a user does next, with timers falling due between steps.
    void DriveOn() {
        for (TPointF at : {TPointF{35, 35}, TPointF{125, 35}, TPointF{35, 35}}) {
            p.MoveTo(at);
            p.Press();
            p.Wait(20);
            p.MoveTo({at.X + 2, at.Y + 2});
            p.Release();
            p.Wait(600);  // no double-click carries over
        }
        TFormDriver::MouseLeaveWindow(*form);
        p.Wait(100);
    }
};

TEST(HeldControls, FreedAtAnyMomentEveryFormHolderReadsNull) {
    struct Case {
        const char* moment;
        // Brings the victim into the state; frees it there or lets a handler do it.
        std::function<void(Fixture&)> reachAndFree;
    };
    const Case cases[] = {
        {"hovered", [](Fixture& f) { f.p.MoveTo(f.v); f.FreeVictim(); }},
        {"pressed and captured, before the release",
         [](Fixture& f) { f.p.MoveTo(f.v); f.p.Press(); f.FreeVictim(); }},
        {"inside its own press handler",
         [](Fixture& f) {
             f.v->OnMouseDown = TMouseEvent(&f.freer, &TFreer::FreeOnPress);
             f.p.MoveTo(f.v);
             f.p.Press();
         }},
        {"inside its own click handler",
         [](Fixture& f) {
             f.v->OnClick = TNotifyEvent(&f.freer, &TFreer::Free);
             f.p.MoveTo(f.v);
             f.p.Click();
         }},
        {"focused, the pointer elsewhere",
         [](Fixture& f) { f.p.ClickOn(f.v); f.p.MoveTo({200, 150}); f.FreeVictim(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        Fixture f;
        c.reachAndFree(f);
        ASSERT_EQ(f.v, nullptr) << "the case must free the victim";
        EXPECT_EQ(f.form->Hovered(), nullptr);
        EXPECT_EQ(f.form->Captured(), nullptr);
        EXPECT_EQ(f.form->Pressed(), nullptr);
        EXPECT_EQ(f.form->Focused(), nullptr);
        EXPECT_FALSE(f.Window().Capturing()) << "the window still holds the pointer for a freed control";
        f.DriveOn();
        // The form still works: the other control took the focus.
        EXPECT_EQ(f.form->Focused(), f.o);
        EXPECT_EQ(f.form->Captured(), nullptr);
    }
}

TEST(HeldControls, TitleBarForgetsAnInterceptedControlThatIsFreed) {
    MainWindow w;
    TfraTitleBar& b = w.bar();
    TitleBarAccess a = w.access();
    Pointer p = w.pointer();
    p.PressOn(b.lblFile);  // the File menu opens, hover tracking runs
    TRectangle* item = b.rect_ITEM_FileSave;
    TPointF where = Pointer::Centre(item);
    p.MoveTo(item);
    p.Wait(100);
    ASSERT_EQ(a.HoveredControl(), item) << "the item is intercepted within one tick";
    delete item;
    b.rect_ITEM_FileSave = nullptr;
    EXPECT_EQ(a.HoveredControl(), nullptr);
    EXPECT_EQ(w.form->Hovered(), nullptr);
    // Ticks, moves over the place it was and onto another item, clicks.
    for (int i = 0; i < 3; ++i) p.Wait(100);
    p.MoveTo(where);
    p.Click();
    p.MoveTo(b.rect_ITEM_FileNew);
    p.Wait(100);
    p.MoveTo(where);
    p.Wait(100);
    p.PressOn(b.lblFile);
    p.Wait(100);
    EXPECT_EQ(a.HoveredControl(), nullptr);
}

}  // namespace
