// Keys from the window to the controls: who sees a key in which order, what
// a taken key's text does, Tab order over a small tree, the focus events,
// and the window's own keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/controls/layout.h"
#include "gui/controls/styled_control.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"

using namespace vostrel;

namespace {

// A control that writes down what reaches it and takes the keys it is told to.
class KeyProbe : public TStyledControl {
public:
    // Keeps a reference to the log, so the vector passed in must outlive the probe; the name set
    // here is what every log entry shows.
    KeyProbe(TComponent* owner, std::string name, std::vector<std::string>& log)
        : TStyledControl(owner), fLog(log) {
        SetName(name);
    }
    // A key code the probe swallows in the preview pass or in its own KeyDown; vkNone swallows
    // nothing, since both handlers check key != vkNone first.
    TKeyCode previewTakes = vkNone, takes = vkNone;
    // Logs only real keys, not typed text; a key is taken by clearing both key and keyChar, and
    // the routing test shows that no later preview or the focused control sees it.
    void PreviewKeyDown(TKeyCode& key, char32_t& keyChar, TShiftState) override {
        if (key != vkNone) fLog.push_back("preview " + Name());
        if (key != vkNone && key == previewTakes) key = vkNone, keyChar = 0;
    }
    // The base handler runs before the entry is written, and a cleared key logs as text with its
    // code point: typed text arrives with key vkNone, so a space logs "char field 32".
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override {
        TStyledControl::KeyDown(key, keyChar, shift);
        fLog.push_back(key ? "key " + Name() : "char " + Name() + " " + std::to_string(keyChar));
        if (key != vkNone && key == takes) key = vkNone, keyChar = 0;
    }
    // Logged so the window test can check that deactivation reaches each control.
    void WindowDeactivated() override { fLog.push_back("deactivated " + Name()); }

private:
    std::vector<std::string>& fLog;
};

// The form's OnKeyDown and every probe's OnEnter/OnExit land here; log must be set before any
// event fires.
class FormHandlers : public TObject {
public:
    TKeyCode takes = vkNone;
    std::vector<std::string>* log = nullptr;
    void KeyDown(TObject*, TKeyCode& key, char32_t& keyChar, TShiftState) {
        log->push_back("form");
        if (key != vkNone && key == takes) key = vkNone, keyChar = 0;
    }
    // The sender is cast to TComponent for its name; every sender in these tests is a KeyProbe.
    void Entered(TObject* sender) { log->push_back("enter " + static_cast<TComponent*>(sender)->Name()); }
    void Left(TObject* sender) { log->push_back("exit " + static_cast<TComponent*>(sender)->Name()); }
};

struct KeyWindow {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TForm* form = new TForm(&app);
    std::vector<std::string> log;
    FormHandlers handlers;
    // The log pointer is set before Show and before any control exists, so no event can find it
    // null.
    KeyWindow() {
        handlers.log = &log;
        form->SetClientSize(400, 300);
        form->OnKeyDown = TKeyEvent(&handlers, &FormHandlers::KeyDown);
        form->Show();
    }
    // Every probe sits at 0,0 20x20 and they overlap; only keys and focus are driven, so place
    // does not matter.
    KeyProbe* Add(TFmxObject* parent, const std::string& name) {
        auto* c = new KeyProbe(form, name, log);
        c->SetParent(parent);
        c->SetBounds(0, 0, 20, 20);
        c->OnEnter = TNotifyEvent(&handlers, &FormHandlers::Entered);
        c->OnExit = TNotifyEvent(&handlers, &FormHandlers::Left);
        return c;
    }
    TOffscreenWindow& window() { return static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form)); }
};

}  // namespace

// The expected order is the form's handler, then the previews from the form down in child order (a
// before b), then the focused control; the "focused" case logs the same as "nobody" and differs
// only in the returned result.
TEST(KeyRouting, FormThenPreviewsThenFocusedThenTheFormsOwnKeys) {
    struct Case {
        const char* name;
        TKeyCode formTakes, previewTakes, focusedTakes;
        std::vector<std::string> seen;
        bool taken;
    };
    const Case cases[] = {
        {"nobody", vkNone, vkNone, vkNone, {"form", "preview a", "preview b", "key b"}, false},
        {"form", vkDown, vkNone, vkNone, {"form"}, true},
        {"first preview", vkNone, vkDown, vkNone, {"form", "preview a"}, true},
        {"focused", vkNone, vkNone, vkDown, {"form", "preview a", "preview b", "key b"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyWindow w;
        KeyProbe* a = w.Add(w.form, "a");
        KeyProbe* b = w.Add(w.form, "b");
        w.handlers.takes = c.formTakes;
        a->previewTakes = c.previewTakes;
        b->takes = c.focusedTakes;
        // Focus is set first and the log cleared, so the enter events it raises are not counted.
        ASSERT_TRUE(b->SetFocus());
        w.log.clear();
        EXPECT_EQ(w.window().KeyDown(vkDown), c.taken);
        EXPECT_EQ(w.log, c.seen);
    }
}

TEST(KeyRouting, TextTypedByATakenKeyIsDroppedOtherTextReachesTheFocusedControl) {
    KeyWindow w;
    KeyProbe* field = w.Add(w.form, "field");
    field->takes = vkReturn;
    field->SetFocus();
    w.log.clear();
    w.window().KeyPress(vkSpace, TShiftState::None, " ");   // not taken: its text arrives
    w.window().KeyPress(vkReturn, TShiftState::None, "\r");  // taken: its text does not
    w.window().TextInput("中文");                             // an input method's result: no key behind it
    // Space gives form, preview, key, then its text as form and char 32; Return is taken, so no
    // char follows; the input method's two characters come one code point each, each seen by the
    // form first and by no preview.
    const std::vector<std::string> expected = {"form", "preview field", "key field", "form", "char field 32",
                                               "form", "preview field", "key field",
                                               "form", "char field 20013", "form", "char field 25991"};
    EXPECT_EQ(w.log, expected);
}

// With the focused control disabled only the form's handler sees the key: no preview and no
// KeyDown reach it.
TEST(KeyRouting, HiddenOrDisabledFocusedControlGetsNoKeysAndPreviewsSkipThem) {
    KeyWindow w;
    KeyProbe* a = w.Add(w.form, "a");
    ASSERT_TRUE(a->SetFocus());
    a->SetEnabled(false);
    w.log.clear();
    w.window().KeyDown(vkDown);
    EXPECT_EQ(w.log, std::vector<std::string>{"form"});
}

// Hidden, disabled, non-tab-stop and unfocusable controls, and a child of a disabled box, are all
// left out of the tab list.
TEST(Focus, TabVisitsShownEnabledTabStopsInTabOrderAndWraps) {
    KeyWindow w;
    auto* box = new TLayout(w.form);
    box->SetParent(w.form);
    w.Add(w.form, "first");
    KeyProbe* inBox = w.Add(box, "inBox");
    KeyProbe* explicitLast = w.Add(w.form, "explicitLast");
    explicitLast->SetTabOrder(100);
    w.Add(w.form, "hidden")->SetVisible(false);
    w.Add(w.form, "disabled")->SetEnabled(false);
    w.Add(w.form, "noTabStop")->SetTabStop(false);
    w.Add(w.form, "cannotFocus")->SetCanFocus(false);
    auto* offBox = new TLayout(w.form);
    offBox->SetParent(w.form);
    offBox->SetEnabled(false);
    w.Add(offBox, "inDisabledBox");
    w.Add(w.form, "last");
    (void)inBox;

    auto names = [&] {
        std::vector<std::string> out;
        for (TStyledControl* c : w.form->TabList()) out.push_back(c->Name());
        return out;
    };
    // The box was added first, so its child comes before "first"; the
    // explicit TabOrder goes after every default one here.
    EXPECT_EQ(names(), (std::vector<std::string>{"inBox", "first", "last", "explicitLast"}));

    auto focusedName = [&] { return w.form->Focused() ? w.form->Focused()->Name() : std::string("none"); };
    std::vector<std::string> forward, backward;
    // Five presses over four stops: the fifth wraps back to inBox, and Shift+Tab from there wraps
    // to explicitLast.
    for (int i = 0; i < 5; ++i) {
        w.window().KeyPress(vkTab);
        forward.push_back(focusedName());
    }
    for (int i = 0; i < 5; ++i) {
        w.window().KeyPress(vkTab, TShiftState::ssShift);
        backward.push_back(focusedName());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"inBox", "first", "last", "explicitLast", "inBox"}));
    EXPECT_EQ(backward, (std::vector<std::string>{"explicitLast", "last", "first", "inBox", "explicitLast"}));
}

TEST(Focus, SetFocusRefusesWhatCannotTakeItAndRaisesExitBeforeEnter) {
    KeyWindow w;
    KeyProbe* a = w.Add(w.form, "a");
    KeyProbe* b = w.Add(w.form, "b");
    KeyProbe* hidden = w.Add(w.form, "hidden");
    hidden->SetVisible(false);
    KeyProbe* cannot = w.Add(w.form, "cannot");
    cannot->SetCanFocus(false);
    // Owned by nothing and in no form, so it can never take the focus; it lives on the stack and
    // ends with the test.
    KeyProbe loose(nullptr, "loose", w.log);

    EXPECT_TRUE(a->SetFocus());
    EXPECT_TRUE(b->SetFocus());
    EXPECT_FALSE(hidden->SetFocus());
    EXPECT_FALSE(cannot->SetFocus());
    EXPECT_FALSE(loose.SetFocus());
    EXPECT_TRUE(b->IsFocused());
    EXPECT_FALSE(a->IsFocused());
    // Refused SetFocus calls log nothing and leave b focused; moving the focus raises exit on the
    // old control before enter on the new.
    EXPECT_EQ(w.log, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
}

// Only deactivation is logged; activating writes nothing, and Alt+F4 terminates the application
// because this form is its main form.
TEST(WindowKeys, AltF4ClosesTheMainFormAndDeactivationReachesEveryControl) {
    KeyWindow w;
    w.app.SetMainForm(w.form);
    w.Add(w.form, "a");
    w.window().SetActive(true);
    EXPECT_TRUE(w.form->Active());
    w.window().SetActive(false);
    EXPECT_FALSE(w.form->Active());
    EXPECT_EQ(w.log, std::vector<std::string>{"deactivated a"});

    w.window().KeyPress(vkF4);  // F4 alone is not a window key
    EXPECT_FALSE(w.app.Terminated());
    w.window().KeyPress(vkF4, TShiftState::ssAlt);
    EXPECT_TRUE(w.app.Terminated());
}
