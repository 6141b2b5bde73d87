// The accessibility bridge's ATK objects over the real main window, in
// process and without a bus: what atk-bridge would read and forward.
#ifdef VOSTREL_HAVE_ATK
#include <atk/atk.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "gui/controls/edit.h"
#include "gui/controls/range_controls.h"
#include "gui/core/keys.h"
#include "gui/platform/atk/internal/atk_bridge.h"
#include "tests/support/app_fixture.h"
#include "titlebar/menu_builder.h"

namespace vostrel {
namespace {

// What ATK's global listeners hear: the signal (with its detail) and the
// object it was emitted on, as atk-bridge hooks them when a reader listens.
struct Heard {
    std::string signal;
    AtkObject* object;
};
std::vector<Heard> gHeard;
gboolean Hear(GSignalInvocationHint* hint, guint, const GValue* params, gpointer) {
    GSignalQuery q;
    g_signal_query(hint->signal_id, &q);
    std::string s = q.signal_name;
    if (hint->detail) s += std::string("::") + g_quark_to_string(hint->detail);
    gHeard.push_back({s, ATK_OBJECT(g_value_get_object(&params[0]))});
    return TRUE;
}

struct BridgeWindow : MainWindow {
    std::unique_ptr<TAtkBridge> bridge;
    std::vector<guint> listeners;
    explicit BridgeWindow(double scale = 1) : MainWindow(true, scale) {
        app->SetTitle("Vostrel");
        bridge = std::make_unique<TAtkBridge>(*app);
        for (const char* e : {"ATK:AtkObject:state-change", "ATK:AtkObject:children-changed",
                              "ATK:AtkObject:property-change", "ATK:AtkComponent:bounds-changed",
                              "ATK:AtkSelection:selection-changed", "ATK:AtkWindow:activate"})
            listeners.push_back(atk_add_global_event_listener(Hear, e));
        gHeard.clear();
    }
    ~BridgeWindow() {
        for (guint id : listeners) atk_remove_global_event_listener(id);
    }
    AtkObject* Of(const TFmxObject* c) { return bridge->Object(c); }
    bool Heard(const std::string& signal, const TFmxObject* c) {
        for (const auto& h : gHeard)
            if (h.signal == signal && h.object == Of(c)) return true;
        return false;
    }
    static bool HasState(AtkObject* o, AtkStateType t) {
        AtkStateSet* s = atk_object_ref_state_set(o);
        const bool has = atk_state_set_contains_state(s, t);
        g_object_unref(s);
        return has;
    }
};

TEST(AtkBridge, RootFrameAndInterfacesFollowTheNodes) {
    BridgeWindow w;
    AtkObject* root = atk_get_root();
    ASSERT_EQ(root, w.bridge->Root());
    EXPECT_STREQ(atk_object_get_name(root), "Vostrel");
    EXPECT_EQ(atk_object_get_role(root), ATK_ROLE_APPLICATION);
    ASSERT_EQ(atk_object_get_n_accessible_children(root), 1);
    AtkObject* frame = atk_object_ref_accessible_child(root, 0);
    EXPECT_EQ(frame, w.Of(w.form));
    EXPECT_EQ(atk_object_get_role(frame), ATK_ROLE_FRAME);
    EXPECT_EQ(atk_object_get_parent(frame), root);
    g_object_unref(frame);

    struct Case {
        const TFmxObject* control;
        AtkRole role;
        bool action, value, selection;
    };
    const TfraTitleBar& b = w.bar();
    for (const Case& c : {Case{w.form, ATK_ROLE_FRAME, false, false, false},
                          Case{b.lblFile, ATK_ROLE_MENU, true, false, false},
                          Case{w.form->trckbr1, ATK_ROLE_SLIDER, false, true, false},
                          Case{w.form->btn4, ATK_ROLE_PUSH_BUTTON, true, false, false},
                          Case{b.lblFile->Parent(), ATK_ROLE_MENU_BAR, false, false, true}}) {
        AtkObject* o = w.Of(c.control);
        ASSERT_NE(o, nullptr) << c.control->Name();
        EXPECT_EQ(atk_object_get_role(o), c.role) << c.control->Name();
        EXPECT_TRUE(ATK_IS_COMPONENT(o));
        EXPECT_EQ(bool(ATK_IS_ACTION(o)), c.action) << c.control->Name();
        EXPECT_EQ(bool(ATK_IS_VALUE(o)), c.value) << c.control->Name();
        EXPECT_EQ(bool(ATK_IS_SELECTION(o)), c.selection) << c.control->Name();
        // Every child names its parent back.
        for (int i = 0; i < atk_object_get_n_accessible_children(o); ++i) {
            AtkObject* k = atk_object_ref_accessible_child(o, i);
            EXPECT_EQ(atk_object_get_parent(k), o);
            EXPECT_EQ(atk_object_get_index_in_parent(k), i);
            g_object_unref(k);
        }
    }
}

// Device pixels: the logical bounds times the scale, and on the screen
// plus where the window's client area is, at each scale.
// btn1 lies inside the window: a point beyond its edge finds nothing.
TEST(AtkBridge, ExtentsAreDevicePixelsAtEveryScale) {
    for (double scale : {1.0, 1.5, 2.0}) {
        BridgeWindow w(scale);
        w.window().PlaceAt({300, 200});
        w.bridge->Update();
        const TRectF r = w.form->btn1->AbsoluteRect();
        gint x, y, wd, ht;
        atk_component_get_extents(ATK_COMPONENT(w.Of(w.form->btn1)), &x, &y, &wd, &ht, ATK_XY_WINDOW);
        EXPECT_NEAR(x, r.Left * scale, 1) << scale;
        EXPECT_NEAR(y, r.Top * scale, 1) << scale;
        EXPECT_NEAR(wd, r.Width() * scale, 1) << scale;
        EXPECT_NEAR(ht, r.Height() * scale, 1) << scale;
        gint sx, sy;
        atk_component_get_extents(ATK_COMPONENT(w.Of(w.form->btn1)), &sx, &sy, nullptr, nullptr, ATK_XY_SCREEN);
        EXPECT_EQ(sx, x + 300) << scale;
        EXPECT_EQ(sy, y + 200) << scale;
        // A hit test at that screen point finds the button.
        AtkObject* hit = atk_component_ref_accessible_at_point(ATK_COMPONENT(w.Of(w.form)), sx + 2, sy + 2,
                                                               ATK_XY_SCREEN);
        EXPECT_EQ(hit, w.Of(w.form->btn1)) << scale;
        if (hit) g_object_unref(hit);
    }
}

TEST(AtkBridge, ClickOpensTheMenuThroughThePassAndAnnouncesIt) {
    BridgeWindow w;
    AtkObject* file = w.Of(w.bar().lblFile);
    ASSERT_TRUE(ATK_IS_ACTION(file));
    EXPECT_STREQ(atk_action_get_name(ATK_ACTION(file), 0), "click");
    EXPECT_TRUE(atk_action_do_action(ATK_ACTION(file), 0));
    // Queued: nothing happens inside the D-Bus call.
    EXPECT_FALSE(BridgeWindow::HasState(file, ATK_STATE_EXPANDED));
    w.bridge->Update();
    EXPECT_TRUE(BridgeWindow::HasState(file, ATK_STATE_EXPANDED));
    EXPECT_TRUE(w.Heard("state-change::expanded", w.bar().lblFile));
    AtkObject* firstItem = atk_object_ref_accessible_child(file, 0);
    EXPECT_TRUE(BridgeWindow::HasState(firstItem, ATK_STATE_SHOWING));
    g_object_unref(firstItem);
    // The menu bar's selection is the open menu.
    AtkObject* bar = atk_object_get_parent(file);
    ASSERT_TRUE(ATK_IS_SELECTION(bar));
    EXPECT_EQ(atk_selection_get_selection_count(ATK_SELECTION(bar)), 1);
}

// A host's check item, a disabled one, shortcuts and access keys: the
// roles, states and key bindings a screen reader reads, and a toggle told.
TEST(AtkBridge, MenuItemKindsReadAsCheckItemsWithTheirKeys) {
    BridgeWindow w;
    TMenuBuilder menu;
    menu.Menu("mnuFile", "File", vkF)
        .Item("Open", "&Open", {}).Shortcut("Ctrl+O")
        .CheckItem("Wrap", "&Wrap lines", true)
        .RadioItem("Small", "Small", "size").Disabled();
    w.bar().SetMenu(menu);
    w.bridge->Update();
    auto of = [&w](const char* name) { return w.Of(dynamic_cast<TFmxObject*>(w.bar().FindComponent(name))); };
    ASSERT_TRUE(of("Open") && of("Wrap") && of("Small"));
    EXPECT_EQ(atk_object_get_role(of("Wrap")), ATK_ROLE_CHECK_MENU_ITEM);
    EXPECT_EQ(atk_object_get_role(of("Small")), ATK_ROLE_RADIO_MENU_ITEM);
    EXPECT_TRUE(BridgeWindow::HasState(of("Wrap"), ATK_STATE_CHECKED));
    EXPECT_TRUE(BridgeWindow::HasState(of("Small"), ATK_STATE_CHECKABLE));
    EXPECT_FALSE(BridgeWindow::HasState(of("Small"), ATK_STATE_SENSITIVE));
    EXPECT_FALSE(BridgeWindow::HasState(of("Small"), ATK_STATE_ENABLED));
    EXPECT_TRUE(BridgeWindow::HasState(of("Open"), ATK_STATE_ENABLED));
    ASSERT_TRUE(ATK_IS_ACTION(of("Open")));
    EXPECT_STREQ(atk_action_get_keybinding(ATK_ACTION(of("Open")), 0), "o;<Alt>f:o;<Control>o");
    EXPECT_STREQ(atk_action_get_keybinding(ATK_ACTION(of("Wrap")), 0), "w;<Alt>f:w;");
    EXPECT_EQ(atk_action_get_keybinding(ATK_ACTION(of("Small")), 0), nullptr);
    gHeard.clear();
    w.bar().SetItemChecked("Wrap", false);
    w.bridge->Update();
    EXPECT_FALSE(BridgeWindow::HasState(of("Wrap"), ATK_STATE_CHECKED));
    EXPECT_TRUE(w.Heard("state-change::checked", dynamic_cast<TFmxObject*>(w.bar().FindComponent("Wrap"))));
}

TEST(AtkBridge, ValueNameAndBoundsChangesAreSignalled) {
    BridgeWindow w;
    AtkValue* track = ATK_VALUE(w.Of(w.form->trckbr1));
    AtkRange* range = atk_value_get_range(track);
    ASSERT_NE(range, nullptr);
    const double target = (atk_range_get_lower_limit(range) + atk_range_get_upper_limit(range)) / 2 + 1;
    atk_range_free(range);
    atk_value_set_value(track, target);
    TAccessibleValue v;
    ASSERT_TRUE(w.form->trckbr1->AccessibleValue(v));
    EXPECT_DOUBLE_EQ(v.current, target);
    w.bridge->Update();
    EXPECT_TRUE(w.Heard("property-change::accessible-value", w.form->trckbr1));
    gdouble read = 0;
    atk_value_get_value_and_text(track, &read, nullptr);
    EXPECT_DOUBLE_EQ(read, target);

    w.form->lbl1->SetText("新的名字");
    w.bridge->Update();
    EXPECT_TRUE(w.Heard("property-change::accessible-name", w.form->lbl1));
    EXPECT_STREQ(atk_object_get_name(w.Of(w.form->lbl1)), "新的名字");

    gHeard.clear();
    w.window().PlaceAt({40, 50});
    w.bridge->Update();
    EXPECT_TRUE(w.Heard("bounds-changed", w.form)) << "the window moved on the screen";
}

// What a client sets through Value: a number beyond the range, infinite or
// not, is clamped to the range; not a number is refused and the value stays.
TEST(AtkBridge, ValuesOutsideTheRangeAreClampedAndNotANumberIsRefused) {
    BridgeWindow w;
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::initializer_list<TRangeControl*> controls = {w.form->trckbr1, w.form->ScrollBar1, w.form->pb1};
    for (TRangeControl* control : controls) {
        SCOPED_TRACE(control->Name());
        AtkValue* value = ATK_VALUE(w.Of(control));
        AtkRange* range = atk_value_get_range(value);
        ASSERT_NE(range, nullptr);
        const double low = atk_range_get_lower_limit(range), high = atk_range_get_upper_limit(range);
        atk_range_free(range);
        const double middle = (low + high) / 2;
        struct Case {
            double set, reads;
        };
        for (const Case c : {Case{inf, high}, Case{nan, high}, Case{middle, middle}, Case{-nan, middle},
                             Case{-inf, low}, Case{1e308, high}, Case{-1e308, low}}) {
            atk_value_set_value(value, c.set);
            w.bridge->Update();
            gdouble read = -1;
            atk_value_get_value_and_text(value, &read, nullptr);
            EXPECT_EQ(read, c.reads) << "set " << c.set;
            EXPECT_EQ(control->Value(), c.reads) << "set " << c.set;
        }
    }
}

TEST(AtkBridge, FocusMovesAreSignalledAndReadAsStates) {
    BridgeWindow w;
    w.form->SetFocused(w.form->btn4);
    w.bridge->Update();
    EXPECT_TRUE(w.Heard("state-change::focused", w.form->btn4));
    EXPECT_TRUE(BridgeWindow::HasState(w.Of(w.form->btn4), ATK_STATE_FOCUSED));
    gHeard.clear();
    w.form->SetFocused(w.form->btn5);
    w.bridge->Update();
    EXPECT_TRUE(w.Heard("state-change::focused", w.form->btn4)) << "the focus left btn4";
    EXPECT_TRUE(w.Heard("state-change::focused", w.form->btn5));
    EXPECT_FALSE(BridgeWindow::HasState(w.Of(w.form->btn4), ATK_STATE_FOCUSED));
}

TEST(AtkBridge, RemovedNodesAreAnnouncedAndLeftDefunct) {
    BridgeWindow w;
    AtkObject* button = w.Of(w.form->btn5);
    g_object_ref(button);  // as an assistive technology holding it would
    AtkObject* parent = atk_object_get_parent(button);
    w.form->btn5->SetVisible(false);
    w.bridge->Update();
    bool removed = false;
    for (const auto& h : gHeard) removed |= h.signal == "children-changed::remove" && h.object == parent;
    EXPECT_TRUE(removed);
    EXPECT_EQ(w.Of(w.form->btn5), nullptr);
    EXPECT_TRUE(BridgeWindow::HasState(button, ATK_STATE_DEFUNCT));
    g_object_unref(button);
}

// The edit: character offsets over UTF-8, and edits through EditableText.
TEST(AtkBridge, EditTextIsReadAndEditedInCharacters) {
    BridgeWindow w;
    TEdit* edit = w.bar().edtTest;
    edit->SetVisible(true);
    edit->SetText("管理器abc");
    w.bridge->Update();
    AtkObject* o = w.Of(edit);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(ATK_IS_TEXT(o) && ATK_IS_EDITABLE_TEXT(o));
    EXPECT_EQ(atk_text_get_character_count(ATK_TEXT(o)), 6);
    gchar* part = atk_text_get_text(ATK_TEXT(o), 1, 4);
    EXPECT_STREQ(part, "理器a");
    g_free(part);
    gint at = 3;
    atk_editable_text_insert_text(ATK_EDITABLE_TEXT(o), "的", -1, &at);
    EXPECT_EQ(at, 4);
    atk_editable_text_delete_text(ATK_EDITABLE_TEXT(o), 0, 1);
    EXPECT_EQ(edit->Text(), "理器的abc");

    // What a reader asks for as the caret moves: the character, the word, the line.
    edit->SetText("理器 的 abc");
    struct Piece { gint offset; AtkTextGranularity granularity; const char* text; gint start, end; };
    for (const Piece& p : {Piece{1, ATK_TEXT_GRANULARITY_CHAR, "器", 1, 2}, Piece{8, ATK_TEXT_GRANULARITY_CHAR, "", 8, 8},
                           Piece{1, ATK_TEXT_GRANULARITY_WORD, "理器 ", 0, 3}, Piece{2, ATK_TEXT_GRANULARITY_WORD, "理器 ", 0, 3},
                           Piece{6, ATK_TEXT_GRANULARITY_WORD, "abc", 5, 8}, Piece{3, ATK_TEXT_GRANULARITY_LINE, "理器 的 abc", 0, 8}}) {
        gint from = -1, to = -1;
        gchar* got = atk_text_get_string_at_offset(ATK_TEXT(o), p.offset, p.granularity, &from, &to);
        EXPECT_STREQ(got, p.text) << p.offset << " " << p.granularity;
        EXPECT_EQ(from, p.start) << p.offset;
        EXPECT_EQ(to, p.end) << p.offset;
        g_free(got);
    }
    edit->SetText("理器的abc");

    EXPECT_TRUE(atk_text_set_caret_offset(ATK_TEXT(o), 2));
    EXPECT_EQ(atk_text_get_caret_offset(ATK_TEXT(o)), 2);
    EXPECT_TRUE(atk_text_set_selection(ATK_TEXT(o), 0, 1, 4));
    gint from = -1, to = -1;
    gchar* selected = atk_text_get_selection(ATK_TEXT(o), 0, &from, &to);
    EXPECT_STREQ(selected, "器的a");
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 4);
    g_free(selected);
}

// What an entry's text signals carried: the signal, offset, length, text.
std::vector<std::string> gTextHeard;
gboolean HearText(GSignalInvocationHint* hint, guint count, const GValue* params, gpointer) {
    GSignalQuery q;
    g_signal_query(hint->signal_id, &q);
    std::string s = std::string(q.signal_name) + " " + std::to_string(g_value_get_int(&params[1]));
    if (count > 3) s += " " + std::to_string(g_value_get_int(&params[2])) + " " + g_value_get_string(&params[3]);
    gTextHeard.push_back(s);
    return TRUE;
}

// Typing is echoed and the caret read: each change of the entry goes out
// as the signals that carry their own text, offsets in characters.
TEST(AtkBridge, EntryChangesAndCaretMovesAreSignalled) {
    BridgeWindow w;
    TEdit* edit = w.bar().edtTest;
    edit->SetVisible(true);
    edit->SetText("管理abc");
    w.bridge->Update();
    std::vector<guint> ids;
    for (const char* e : {"ATK:AtkText:text-insert", "ATK:AtkText:text-remove", "ATK:AtkText:text-caret-moved"})
        ids.push_back(atk_add_global_event_listener(HearText, e));
    gTextHeard.clear();
    edit->SetSelection(6, 6);  // after 理
    w.bridge->Update();
    TKeyCode key = vkNone;
    char32_t ch = U'器';
    edit->KeyDown(key, ch, {});
    w.bridge->Update();
    for (int i = 0; i < 2; ++i) {  // the edit takes each key (sets it to none)
        key = vkBack;
        ch = 0;
        edit->KeyDown(key, ch, {});
    }
    w.bridge->Update();
    for (guint id : ids) atk_remove_global_event_listener(id);
    EXPECT_EQ(gTextHeard, (std::vector<std::string>{"text-caret-moved 2", "text-insert 2 1 器", "text-caret-moved 3",
                                                    "text-remove 1 2 理器", "text-caret-moved 1"}));
}

// What a key listener (a screen reader's, through atk-bridge) was shown,
// and what the window had done with the key by then.
struct KeyHeard {
    bool press;
    guint keyval;
    std::string string;
    bool menuEnteredBefore;
};
struct KeyListener {
    std::vector<KeyHeard> heard;
    bool take = false;
    TfraTitleBar* bar = nullptr;
    static gint Hear(AtkKeyEventStruct* e, gpointer data) {
        auto* self = static_cast<KeyListener*>(data);
        self->heard.push_back({e->type == ATK_KEY_EVENT_PRESS, e->keyval, e->string ? e->string : "",
                               TitleBarAccess(*self->bar).HighlightBar()->Visible()});
        return self->take;
    }
};

// Every press and release goes to the listeners before the window sees it,
// and one they take goes no further, nor does the text it types.
TEST(AtkBridge, KeyListenersHearEveryKeyFirstAndMayTakeIt) {
    for (bool take : {false, true}) {
        BridgeWindow w;
        w.window().SetActive(true);
        KeyListener listener;
        listener.take = take;
        listener.bar = &w.bar();
        const guint id = atk_add_key_event_listener(KeyListener::Hear, &listener);
        ASSERT_NE(id, 0u);
        w.window().KeyPress(vkF10);
        ASSERT_EQ(listener.heard.size(), 2u) << take;
        EXPECT_TRUE(listener.heard[0].press);
        EXPECT_FALSE(listener.heard[1].press);
        EXPECT_EQ(listener.heard[0].keyval, 0xffc7u) << "XK_F10";
        EXPECT_EQ(listener.heard[0].string, "F10");
        EXPECT_FALSE(listener.heard[0].menuEnteredBefore) << "heard before the window handled it";
        EXPECT_EQ(TitleBarAccess(w.bar()).HighlightBar()->Visible(), !take) << take;

        TEdit* edit = w.bar().edtTest;
        edit->SetVisible(true);
        w.form->SetFocused(edit);
        if (!take) w.window().KeyPress(vkF10);  // out of the menu bar again
        w.window().KeyPress('A', TShiftState::None, "a");
        EXPECT_EQ(listener.heard.back().keyval, guint('a'));
        EXPECT_EQ(edit->Text(), take ? "" : "a") << take;

        atk_remove_key_event_listener(id);
        listener.heard.clear();
        w.window().KeyPress(vkF10);
        EXPECT_TRUE(listener.heard.empty()) << "removed listeners hear nothing";
    }
}

G_GNUC_BEGIN_IGNORE_DEPRECATIONS
std::vector<AtkObject*> gFocusTracked;
void TrackFocus(AtkObject* o) { gFocusTracked.push_back(o); }

// The menu from the keyboard moves the accessible focus as a toolkit's
// menus do: to the bar's label, to each item, into a cascade and out, and
// back to the focused control when the menu is left; the menu bar tells
// of its selection changing. One focused node at a time.
TEST(AtkBridge, MenuKeysMoveTheAccessibleFocus) {
    BridgeWindow w;
    w.window().SetActive(true);
    w.form->SetFocused(w.form->btn4);
    w.bridge->Update();
    const guint tracker = atk_add_focus_tracker(TrackFocus);
    struct Step {
        TKeyCode key;
        const char* focus;  // the component's name
        AtkRole role;
        bool selectionChanged;
    };
    const Step steps[] = {
        {vkF10, "lblFile", ATK_ROLE_MENU, true},
        {vkRight, "lblEdit", ATK_ROLE_MENU, true},
        {vkLeft, "lblFile", ATK_ROLE_MENU, true},
        {vkDown, "rect_ITEM_FileOpen", ATK_ROLE_MENU, false},  // 打开 opens a cascade
        {vkDown, "rect_ITEM_FileNew", ATK_ROLE_MENU, false},
        {vkRight, "rect_ITEM_NewCopy", ATK_ROLE_MENU_ITEM, false},
        {vkDown, "rect_ITEM_NewCut", ATK_ROLE_MENU_ITEM, false},
        {vkLeft, "rect_ITEM_FileNew", ATK_ROLE_MENU, false},
        {vkEscape, "lblFile", ATK_ROLE_MENU, false},
        {vkEscape, "btn4", ATK_ROLE_PUSH_BUTTON, true},
    };
    for (const Step& s : steps) {
        gHeard.clear();
        gFocusTracked.clear();
        w.window().KeyPress(s.key);
        w.bridge->Update();
        const TFmxObject* expected = dynamic_cast<TFmxObject*>(w.form->FindComponent(s.focus));
        if (!expected) expected = dynamic_cast<TFmxObject*>(w.bar().FindComponent(s.focus));
        ASSERT_NE(expected, nullptr) << s.focus;
        AtkObject* o = w.Of(expected);
        ASSERT_NE(o, nullptr) << s.focus;
        EXPECT_EQ(atk_object_get_role(o), s.role) << s.focus;
        EXPECT_TRUE(BridgeWindow::HasState(o, ATK_STATE_FOCUSED)) << s.focus;
        EXPECT_TRUE(w.Heard("state-change::focused", expected)) << s.focus;
        ASSERT_EQ(gFocusTracked.size(), 1u) << s.focus;
        EXPECT_EQ(gFocusTracked[0], o) << s.focus;
        int focused = 0;
        for (const TAccessibleNode& n : w.bridge->Tree().Nodes()) focused += Has(n.states, TAccessibleState::Focused);
        EXPECT_EQ(focused, 1) << s.focus;
        EXPECT_EQ(w.Heard("selection-changed", w.bar().lblFile->Parent()), s.selectionChanged) << s.focus;
    }
    atk_remove_focus_tracker(tracker);
}
G_GNUC_END_IGNORE_DEPRECATIONS

// A bridge that comes up while the window has the keyboard announces it as
// activated (window:activate and the active state) with its focus, so a
// screen reader that starts the bridge hears the frame at once.
TEST(AtkBridge, StartAnnouncesTheActiveFrameAndItsFocus) {
    for (bool active : {true, false}) {
        MainWindow m;
        m.window().SetActive(active);
        m.form->SetFocused(m.form->btn4);
        m.app->SetTitle("Vostrel");
        TAtkBridge bridge(*m.app);
        std::vector<guint> ids;
        for (const char* e : {"ATK:AtkObject:state-change", "ATK:AtkWindow:activate"})
            ids.push_back(atk_add_global_event_listener(Hear, e));
        gHeard.clear();
        EXPECT_TRUE(ATK_IS_WINDOW(bridge.Object(m.form)));
        bridge.AnnounceStart();
        auto heard = [&](const std::string& signal, const TFmxObject* c) {
            for (const auto& h : gHeard)
                if (h.signal == signal && h.object == bridge.Object(c)) return true;
            return false;
        };
        EXPECT_EQ(heard("activate", m.form), active);
        EXPECT_EQ(heard("state-change::active", m.form), active);
        EXPECT_EQ(heard("state-change::focused", m.form->btn4), active);
        for (guint id : ids) atk_remove_global_event_listener(id);
    }
}

// A registered source is served by the offscreen loop: its descriptor
// polled, without sleeping, and the result handed back.
TEST(EventSource, OffscreenLoopServesRegisteredSources) {
    struct PipeSource : IEventSource {
        int fds[2];
        int dispatched = 0;
        short seen = 0;
        PipeSource() { EXPECT_EQ(::pipe(fds), 0); }
        ~PipeSource() override { ::close(fds[0]); ::close(fds[1]); }
        void Prepare(std::vector<TPollFd>& list, int& timeoutMs) override {
            list.push_back({fds[0], POLLIN, 0});
            timeoutMs = -1;
        }
        void Dispatch(std::span<const TPollFd> list) override {
            ++dispatched;
            seen = list.size() == 1 ? list[0].revents : short(-1);
        }
    } source;
    MainWindow w;
    w.platform.AddEventSource(source);
    w.app->HandleMessage();
    EXPECT_EQ(source.dispatched, 1);
    EXPECT_EQ(source.seen, 0);
    ASSERT_EQ(::write(source.fds[1], "x", 1), 1);
    w.app->HandleMessage();
    EXPECT_EQ(source.dispatched, 2);
    EXPECT_TRUE(source.seen & POLLIN);
    w.platform.RemoveEventSource(source);
    w.app->HandleMessage();
    EXPECT_EQ(source.dispatched, 2);
}

}  // namespace
}  // namespace vostrel
#endif
