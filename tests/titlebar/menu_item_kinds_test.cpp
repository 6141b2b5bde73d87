// The kinds of item a host's menu may have: check and radio items,
// disabled items, shortcuts and access keys, by pointer, keyboard and for
// assistive technologies; from the builder and from layout data alike.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gui/access/accessible_tree.h"
#include "gui/core/keys.h"
#include "gui/core/shortcut.h"
#include "gui/core/strings.h"
#include "gui/paint/canvas.h"
#include "tests/support/app_fixture.h"
#include "tests/support/keyboard.h"
#include "titlebar/menu_builder.h"

using namespace vostrel;

namespace {

// File: Open… Ctrl+O, Save Ctrl+Shift+S (disabled), a separator, Wrap
// lines ✓ Alt+F5, Size ▸ (Small, Large •, Deep F2), Quit; 视图: Reload F5.
TMenuBuilder KindsMenu() {
    TMenuBuilder m;
    m.Menu("mnuFile", "File", vkF)
        .Item("Open", "&Open…", "acquamarine-document-open.png").Shortcut("Ctrl+O")
        .Item("Save", "&Save").Shortcut("ctrl+shift+s").Disabled()
        .Separator()
        .CheckItem("Wrap", "&Wrap lines", true).Shortcut("Alt+F5")
        .Cascade("Size", "Si&ze")
            .RadioItem("Small", "&Small", "size")
            .RadioItem("Large", "&Large", "size", true)
            .Item("Deep", "Deep").Shortcut("F2")
        .End()
        .Item("Quit", "&Quit")
        .Menu("mnuView", "视图", TKeyCode('V'))
        .Item("Reload", "Reload").Shortcut("F5");
    return m;
}

// What was chosen, and whether it was checked when the report came.
class TChoiceLog : public TObject {
public:
    TfraTitleBar* bar = nullptr;
    std::vector<std::string> chosen;
    void Chosen(TTitleBar&, const std::string& item) {
        chosen.push_back(item + (bar->IsItemChecked(item) ? "+" : ""));
    }
    void OwnClick(TObject*) { chosen.push_back("own click"); }
};

struct WithKinds : MainWindow {
    TfraTitleBar& b = bar();
    Pointer p = pointer();
    TChoiceLog log;
    explicit WithKinds(const TMenuBuilder& menu = KindsMenu()) {
        window().SetActive(true);
        log.bar = &b;
        b.OnItemChosen = TItemChosenEvent(&log, &TChoiceLog::Chosen);
        b.SetMenu(menu);
    }
    TControl* Find(const std::string& name) { return dynamic_cast<TControl*>(b.FindComponent(name)); }
    TLabel* Label(const std::string& name) { return dynamic_cast<TLabel*>(b.FindComponent(name)); }
    bool Shown(const std::string& name) { return Find(name) && Find(name)->Shown(); }
    void Keys(std::initializer_list<TKeyCode> keys) { PressKeys(window(), keys); }
    void AltKey(TKeyCode key) { PressWithAlt(window(), key); }
    std::vector<std::string> Chosen() {
        std::vector<std::string> c;
        c.swap(log.chosen);
        return c;
    }
};

using Names = std::vector<std::string>;

std::vector<unsigned char> Pixels(cairo_surface_t* frame) {
    cairo_surface_flush(frame);
    const unsigned char* data = cairo_image_surface_get_data(frame);
    return {data, data + ptrdiff_t(cairo_image_surface_get_stride(frame)) * cairo_image_surface_get_height(frame)};
}

TEST(ShortcutText, ReadsWritesAndRefuses) {
    struct Case {
        const char* text;
        const char* written;      // empty: refused
        const char* accelerator;
    };
    const Case cases[] = {
        {"Ctrl+O", "Ctrl+O", "<Control>o"},
        {"shift+CTRL+s", "Ctrl+Shift+S", "<Control><Shift>s"},
        {"Alt+F5", "Alt+F5", "<Alt>F5"},
        {"F2", "F2", "F2"},
        {"f12", "F12", "F12"},
        {"Ctrl+1", "Ctrl+1", "<Control>1"},
        {"Ctrl+Alt+Delete", "Ctrl+Alt+Delete", "<Control><Alt>Delete"},
        {"Shift+F10", "Shift+F10", "<Shift>F10"},
        {"Ctrl+PgDn", "Ctrl+PgDn", "<Control>Page_Down"},
        {"Esc", "Esc", "Escape"},
        // Typing, not a shortcut.
        {"O", "", ""}, {"Shift+O", "", ""}, {"Space", "", ""},
        // Not a key with modifiers.
        {"", "", ""}, {"Ctrl+", "", ""}, {"+O", "", ""}, {"Ctrl++O", "", ""}, {"Ctrl+Ctrl+O", "", ""},
        {"Ctrl+OO", "", ""}, {"Meta+O", "", ""}, {"F0", "", ""}, {"F13", "", ""}, {"F01", "", ""},
        {"Ctrl+ O", "", ""}, {"Ctrl+Shift", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<TShortcut> s = ParseShortcut(c.text);
        ASSERT_EQ(s.has_value(), *c.written != 0);
        if (!s) continue;
        EXPECT_EQ(ShortcutText(*s), c.written);
        EXPECT_EQ(ShortcutAccelerator(*s), c.accelerator);
        EXPECT_EQ(ParseShortcut(ShortcutText(*s)), s);
    }
    const TShortcut ctrlO = *ParseShortcut("Ctrl+O");
    EXPECT_TRUE(ShortcutMatches(ctrlO, 'O', TShiftState::ssCtrl | TShiftState::ssLeft));
    EXPECT_FALSE(ShortcutMatches(ctrlO, 'O', TShiftState::ssCtrl | TShiftState::ssShift));
    EXPECT_FALSE(ShortcutMatches(ctrlO, 'O', TShiftState::None));
    EXPECT_FALSE(ShortcutMatches(ctrlO, 'P', TShiftState::ssCtrl));
}

TEST(MenuItemKinds, CheckAndRadioItemsToggleBeforeTheReportAndFromCode) {
    WithKinds t;
    EXPECT_TRUE(t.b.IsItemChecked("Wrap"));
    EXPECT_TRUE(t.b.IsItemChecked("Large"));
    EXPECT_FALSE(t.b.IsItemChecked("Small"));
    // Chosen by a click, by the keys, by the pointer again: each flips it,
    // and the report sees the new state; the menu closes as for any item.
    t.p.PressOn(t.Find("mnuFile"));
    t.p.ClickOn(t.Find("Wrap"));
    EXPECT_EQ(t.Chosen(), Names{"Wrap"});
    EXPECT_FALSE(t.Shown("mnuFileMenu"));
    t.AltKey(vkF);
    t.Keys({vkDown, vkReturn});  // Open, then Wrap: Save is disabled
    EXPECT_EQ(t.Chosen(), Names{"Wrap+"});
    // A radio item checks itself and clears its group; chosen again it stays.
    for (const char* name : {"Small", "Small", "Large"}) {
        t.p.PressOn(t.Find("mnuFile"));
        t.p.MoveTo(t.Find("Size"));
        t.p.Wait(150);
        t.p.ClickOn(t.Find(name));
    }
    EXPECT_EQ(t.Chosen(), (Names{"Small+", "Small+", "Large+"}));
    EXPECT_FALSE(t.b.IsItemChecked("Small"));
    // From code: no report; a radio clears its group, a plain item has no state.
    t.b.SetItemChecked("Small", true);
    EXPECT_TRUE(t.b.IsItemChecked("Small"));
    EXPECT_FALSE(t.b.IsItemChecked("Large"));
    t.b.SetItemChecked("Wrap", true);
    t.b.SetItemChecked("Open", true);
    t.b.SetItemChecked("NoSuchItem", true);
    EXPECT_TRUE(t.b.IsItemChecked("Wrap"));
    EXPECT_FALSE(t.b.IsItemChecked("Open"));
    EXPECT_TRUE(t.Chosen().empty());
    // The mark is drawn in the picture's place, shown while checked; the
    // item's text stays where a plain item's is.
    EXPECT_EQ(t.Find("WrapMark")->Parent(), t.Find("WrapPicture"));
    EXPECT_TRUE(t.Find("WrapMark")->Visible());
    EXPECT_FALSE(t.Find("LargeMark")->Visible());
    EXPECT_FLOAT_EQ(t.Find("WrapText")->Position().X(), t.Find("OpenText")->Position().X());
}

TEST(MenuItemKinds, ADisabledItemIsPassedOverAndAClickOnItLeavesTheMenuOpen) {
    WithKinds t;
    t.p.PressOn(t.Find("mnuFile"));
    // The pointer on it lights nothing, before and after the hover tick.
    t.p.MoveTo(t.Find("Open"));
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("Open"));
    t.p.MoveTo(t.Find("Save"));
    EXPECT_EQ(t.b.HighlightedMenuItem(), nullptr);
    t.p.Click();
    t.p.Wait(150);
    EXPECT_EQ(t.b.HighlightedMenuItem(), nullptr);
    t.p.Click();
    EXPECT_TRUE(t.Chosen().empty());
    EXPECT_TRUE(t.Shown("mnuFileMenu"));
    EXPECT_TRUE(TitleBarAccess(t.b).MenuOpen());
    // Still open: the next item is chosen as ever.
    t.p.ClickOn(t.Find("Quit"));
    EXPECT_EQ(t.Chosen(), Names{"Quit"});
    // The keys pass over it both ways, and its shortcut does nothing.
    t.AltKey(vkF);
    t.Keys({vkDown});
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("Wrap"));
    t.Keys({vkUp});
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("Open"));
    t.Keys({TKeyCode('S')});  // its letter
    EXPECT_TRUE(t.Shown("mnuFileMenu"));
    t.Keys({vkEscape, vkEscape});
    t.window().KeyPress('S', TShiftState::ssCtrl | TShiftState::ssShift);
    EXPECT_TRUE(t.Chosen().empty());
    // An accessible click chooses nothing either.
    t.Find("Save")->AccessibleClick();
    EXPECT_TRUE(t.Chosen().empty());
    // Drawn dimmed; enabled again, it is an item like the others.
    EXPECT_LT(t.Find("Save")->Opacity(), 1.0f);
    t.b.SetItemEnabled("Save", true);
    EXPECT_FLOAT_EQ(t.Find("Save")->Opacity(), 1.0f);
    t.window().KeyPress('S', TShiftState::ssCtrl | TShiftState::ssShift);
    EXPECT_EQ(t.Chosen(), Names{"Save"});
    // Disabled while the keyboard is on it: it goes dark and is left.
    t.AltKey(vkF);
    t.Keys({vkDown});
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("Save"));
    t.b.SetItemEnabled("Save", false);
    EXPECT_EQ(t.b.HighlightedMenuItem(), nullptr);
    t.Keys({vkDown});
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("Open"));
}

// A focused control behind the menu, writing down what reaches it.
class KeyLog : public TObject {
public:
    std::vector<std::string> seen;
    void KeyDown(TObject*, TKeyCode& key, char32_t&, TShiftState) { seen.push_back(std::to_string(key)); }
};

TEST(MenuItemKinds, ShortcutsChooseWhileTheMenuIsClosed) {
    struct Case {
        const char* what;
        TKeyCode key;
        TShiftState shift;
        std::function<void(WithKinds&)> before;
        Names chosen;
    };
    const TShiftState ctrl = TShiftState::ssCtrl, none = TShiftState::None;
    const Case cases[] = {
        {"Ctrl+O", 'O', ctrl, nullptr, {"Open", "own click"}},
        {"a check item toggles", vkF1 + 4, TShiftState::ssAlt, nullptr, {"Wrap"}},
        {"in a cascade", vkF1 + 1, none, nullptr, {"Deep"}},
        {"another menu", vkF1 + 4, none, nullptr, {"Reload"}},
        {"a modifier more is another key", 'O', ctrl | TShiftState::ssShift, nullptr, {}},
        {"not while a menu is open", 'O', ctrl, [](WithKinds& t) { t.p.PressOn(t.Find("mnuView")); }, {}},
        {"not when hidden", 'O', ctrl, [](WithKinds& t) { t.Find("Open")->SetVisible(false); }, {}},
        {"not when its cascade's opener is disabled", vkF1 + 1, none,
         [](WithKinds& t) { t.b.SetItemEnabled("Size", false); }, {}},
        {"disabled", 'S', ctrl | TShiftState::ssShift, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WithKinds t;
        KeyLog keys;
        t.form->btn1->OnKeyDown = TKeyEvent(&keys, &KeyLog::KeyDown);
        ASSERT_TRUE(t.form->btn1->SetFocus());
        t.Find("Open")->OnClick = TNotifyEvent(&t.log, &TChoiceLog::OwnClick);
        if (c.before) c.before(t);
        t.window().KeyPress(c.key, c.shift);
        EXPECT_EQ(t.Chosen(), c.chosen);
        // A shortcut that chose is the menu's: the focused field never sees it.
        EXPECT_EQ(keys.seen.empty(), !c.chosen.empty());
        if (!c.chosen.empty()) {
            EXPECT_FALSE(TitleBarAccess(t.b).MenuOpen());
        }
    }
    // Drawn at the item's right, as written once; the panel widens to hold it.
    WithKinds t;
    EXPECT_EQ(t.Label("SaveShortcut")->Text(), "Ctrl+Shift+S");
    t.p.PressOn(t.Find("mnuFile"));
    const TRectF item = t.Find("Save")->AbsoluteRect(), keys = t.Find("SaveShortcut")->AbsoluteRect();
    const TRectF text = t.Find("SaveText")->AbsoluteRect();
    const float textWidth = TCanvas::MeasureTextAlone("Save", t.Label("SaveText")->EffectiveFont(t.form->Theme())).X;
    EXPECT_LE(keys.Right, item.Right);
    EXPECT_GT(keys.Left, text.Left + textWidth);
    EXPECT_GE(keys.Width(), TCanvas::MeasureTextAlone("Ctrl+Shift+S", t.Label("SaveShortcut")->EffectiveFont(t.form->Theme())).X);
    EXPECT_GT(t.Find("mnuFileMenu")->Width(), 150);
    EXPECT_FLOAT_EQ(t.Find("mnuViewMenu")->Width(), 150);
}

TEST(MenuItemKinds, AccessKeysAreUnderlinedWhileAltIsHeldAndTheirLettersChoose) {
    WithKinds t;
    TLabel* file = t.Label("mnuFile");
    TLabel* view = t.Label("mnuView");
    const float viewWidth = view->Width();
    // At rest: no underline, the item's '&' gone from its text.
    EXPECT_EQ(t.Label("OpenText")->Text(), "Open…");
    EXPECT_EQ(t.Find("Open")->AccessibleName(), "Open…");
    EXPECT_EQ(file->TextSettings().UnderlineAt(), -1);
    t.window().Paint(t.Clock().NowMicros());
    const std::vector<unsigned char> atRest = Pixels(t.window().Frame());
    // Alt held: File's F underlined; 视图 lacks its V and shows "(V)",
    // still read as 视图.
    t.window().KeyDown(vkMenu, TShiftState::ssAlt);
    EXPECT_EQ(file->TextSettings().UnderlineAt(), 0);
    EXPECT_EQ(view->Text(), "视图(V)");
    EXPECT_EQ(view->TextSettings().UnderlineAt(), int(std::string("视图(").size()));
    EXPECT_EQ(view->AccessibleName(), "视图");
    EXPECT_GE(view->Width(), viewWidth);
    t.window().Paint(t.Clock().NowMicros());
    const std::vector<unsigned char> altHeld = Pixels(t.window().Frame());
    EXPECT_FALSE(altHeld == atRest);
    // Released (Alt alone puts the keyboard on the bar; Escape takes it
    // off): as before, to the pixel.
    t.window().KeyUp(vkMenu);
    EXPECT_EQ(view->Text(), "视图");
    EXPECT_FLOAT_EQ(view->Width(), viewWidth);
    EXPECT_EQ(file->TextSettings().UnderlineAt(), -1);
    t.Keys({vkEscape});
    t.window().Paint(t.Clock().NowMicros());
    EXPECT_TRUE(Pixels(t.window().Frame()) == atRest);

    // Items: underlined while the menu came from the keyboard, not from the pointer.
    t.p.PressOn(file);
    EXPECT_EQ(t.Label("OpenText")->TextSettings().UnderlineAt(), -1);
    t.p.PressOn(file);
    t.AltKey(vkF);
    EXPECT_EQ(t.Label("OpenText")->TextSettings().UnderlineAt(), 0);
    EXPECT_EQ(t.Label("SizeText")->TextSettings().UnderlineAt(), 2);
    // The letter alone opens a cascade or chooses, in the panel open.
    t.Keys({TKeyCode('Z')});
    EXPECT_TRUE(t.Shown("SizeMenu"));
    t.Keys({TKeyCode('S')});
    EXPECT_EQ(t.Chosen(), Names{"Small+"});
    EXPECT_EQ(t.Label("OpenText")->TextSettings().UnderlineAt(), -1);
    // On the bar from F10, a menu's letter opens it.
    t.Keys({vkF10, TKeyCode('V')});
    EXPECT_TRUE(t.Shown("mnuViewMenu"));
    t.Keys({vkEscape, vkEscape});
    // The window losing the keyboard with Alt held puts the bar back.
    t.window().KeyDown(vkMenu, TShiftState::ssAlt);
    t.window().SetActive(false);
    EXPECT_EQ(view->Text(), "视图");
}

// The tree as a screen reader reads the items: role, states, key binding.
TEST(MenuItemKinds, AssistiveTechnologiesReadKindsStatesAndKeys) {
    WithKinds t;
    auto node = [&t](const char* name) {
        const TAccessibleTree tree = TAccessibleTree::Build(*t.form);
        const int at = tree.Find(t.Find(name));
        EXPECT_GE(at, 0) << name;
        return at < 0 ? TAccessibleNode{} : tree.Nodes()[size_t(at)];
    };
    struct Case {
        const char* item;
        TAccessibleRole role;
        bool checkable, checked, enabled;
        const char* keys;
    };
    const Case cases[] = {
        {"Open", TAccessibleRole::MenuItem, false, false, true, "o;<Alt>f:o;<Control>o"},
        {"Save", TAccessibleRole::MenuItem, false, false, false, "s;<Alt>f:s;<Control><Shift>s"},
        {"Wrap", TAccessibleRole::CheckMenuItem, true, true, true, "w;<Alt>f:w;<Alt>F5"},
        {"Small", TAccessibleRole::RadioMenuItem, true, false, true, "s;<Alt>f:z:s;"},
        {"Large", TAccessibleRole::RadioMenuItem, true, true, true, "l;<Alt>f:z:l;"},
        {"Deep", TAccessibleRole::MenuItem, false, false, true, ";;F2"},
        {"Reload", TAccessibleRole::MenuItem, false, false, true, ";;F5"},
        {"Size", TAccessibleRole::Menu, false, false, true, "z;<Alt>f:z;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const TAccessibleNode n = node(c.item);
        EXPECT_EQ(n.role, c.role);
        EXPECT_EQ(Has(n.states, TAccessibleState::Checkable), c.checkable);
        EXPECT_EQ(Has(n.states, TAccessibleState::Checked), c.checked);
        EXPECT_EQ(Has(n.states, TAccessibleState::Enabled), c.enabled);
        EXPECT_EQ(Has(n.states, TAccessibleState::Sensitive), c.enabled);
        EXPECT_EQ(n.keyBinding, c.keys);
        // The mark and the shortcut are its drawing; a cascade's items are its own.
        if (c.role != TAccessibleRole::Menu) {
            EXPECT_TRUE(n.children.empty());
        }
    }
    // Choosing tells of the change.
    const TAccessibleTree before = TAccessibleTree::Build(*t.form);
    t.window().KeyPress(vkF1 + 4, TShiftState::ssAlt);
    bool told = false;
    for (const TAccessibleEvent& e : DiffAccessibleTrees(before, TAccessibleTree::Build(*t.form)))
        told |= e.kind == TAccessibleEvent::Kind::StateChanged && e.id == t.Find("Wrap") &&
                e.state == TAccessibleState::Checked && !e.on;
    EXPECT_TRUE(told);
}

// The same items from layout data written by hand and from the builder.
TEST(MenuItemKinds, LayoutDataAndTheBuilderGiveTheSameItems) {
    const char* data = R"(vostrel layout 1
object TfraTitleBar menu {
  object TLabel mnuFile {
    StyleName = "mainmenuitemstyle"
    TagString = "Alt+F"
    Text = "File"
    Align = Left
    AutoSize = True
    Size.Width = 50
    Size.Height = 32
    TextSettings.FontColor = claWhite
    TextSettings.HorzAlign = Center
  }
  object TRectangle mnuFileMenu {
    StyleName = "submenubackgroundstyle"
    TagString = "mnuFile"
    Fill.Color = claBlack
    Stroke.Color = claLightsteelblue
    object TRectangle Wrap {
      StyleName = "submenusitemtyle"
      Align = Top
      Size.Width = 140
      Size.Height = 32
      object TLabel WrapShortcut {
        StyleName = " MenuShortcutStyle"
        Text = "alt+f5"
        Align = Right
        Locked = True
        Margins.Right = 6
        StyledSettings = [Family, Size, Style]
        TextSettings.FontColor = #99FFFFFF
        TextSettings.HorzAlign = Trailing
      }
      object TLabel WrapText {
        Align = Client
        Locked = True
        StyledSettings = [Family, Size, Style]
        TextSettings.FontColor = claWhite
        Text = "&Wrap && fold"
      }
      object TImage WrapPicture {
        Align = MostLeft
        Size.Width = 26
        Size.Height = 26
        Margins.Right = 9
      }
      object TLabel WrapMark {
        StyleName = "menucheckmarkstyle"
      }
    }
    object TRectangle Small {
      StyleName = "submenusitemtyle"
      Align = Top
      Size.Width = 140
      Size.Height = 32
      Enabled = False
      object TLabel SmallText {
        Align = Client
        Locked = True
        StyledSettings = [Family, Size, Style]
        TextSettings.FontColor = claWhite
        Text = "Small"
      }
      object TImage SmallPicture {
        Align = MostLeft
        Size.Width = 26
        Size.Height = 26
        Margins.Right = 9
      }
      object TLabel SmallMark {
        StyleName = "menuradiomarkstyle"
        TagString = "size"
        Visible = False
      }
    }
  }
}
)";
    TMenuBuilder built;
    built.Menu("mnuFile", "File", vkF)
        .CheckItem("Wrap", "&Wrap && fold", true).Shortcut("alt+f5")
        .RadioItem("Small", "Small", "size").Disabled();
    auto dump = [](WithKinds& t) {
        const TAccessibleTree tree = TAccessibleTree::Build(*t.form);
        std::ostringstream out;
        for (const char* name : {"Wrap", "Small"}) {
            const TAccessibleNode& n = tree.Nodes()[size_t(tree.Find(t.Find(name)))];
            out << name << " role=" << int(n.role) << " \"" << n.name << "\" states=" << uint32_t(n.states)
                << " keys=" << n.keyBinding << " checked=" << t.b.IsItemChecked(name)
                << " opacity=" << t.Find(name)->Opacity() << "\n";
        }
        for (const char* label : {"WrapText", "WrapShortcut", "WrapMark", "SmallMark"}) {
            TLabel* l = t.Label(label);
            out << label << " \"" << l->Text() << "\" in " << l->Parent()->Name() << " align="
                << int(l->Align()) << " w=" << l->Width() << "\n";
        }
        out << "panel w=" << t.Find("mnuFileMenu")->Width() << "\n";
        return out.str();
    };
    WithKinds fromData(TMenuBuilder{}), fromBuilder(built);
    fromData.resources.Add("layouts/Kinds.layout", data);
    fromData.b.LoadMenu("layouts/Kinds.layout");
    const std::string expected = dump(fromBuilder);
    EXPECT_NE(expected.find("WrapText \"Wrap & fold\""), std::string::npos) << expected;
    EXPECT_NE(expected.find("WrapShortcut \"Alt+F5\""), std::string::npos) << expected;
    EXPECT_EQ(dump(fromData), expected);
}

// What a person sees, VOSTREL_MENU_PNG=file.png keeping the picture: an
// open menu with a check, a radio, a disabled item, shortcuts, and the
// letters underlined (opened from the keyboard, Alt held again).
TEST(MenuItemKinds, AnOpenMenuOfEveryKindIsDrawn) {
    WithKinds t;
    t.AltKey(vkF);
    t.Keys({TKeyCode('Z')});
    t.window().KeyDown(vkMenu, TShiftState::ssAlt);
    t.window().Paint(t.Clock().NowMicros());
    if (const char* file = std::getenv("VOSTREL_MENU_PNG")) cairo_surface_write_to_png(t.window().Frame(), file);
    // The mark is drawn: the checked item's mark area differs from the
    // unchecked one's.
    cairo_surface_t* frame = t.window().Frame();
    cairo_surface_flush(frame);
    auto bright = [frame](const TControl* c) {
        const TRectF r = c->AbsoluteRect();
        const unsigned char* d = cairo_image_surface_get_data(frame);
        const int stride = cairo_image_surface_get_stride(frame);
        int count = 0;
        for (int y = int(r.Top); y < int(r.Bottom); ++y)
            for (int x = int(r.Left); x < int(r.Right); ++x)
                if (d[y * stride + 4 * x + 1] > 200) ++count;
        return count;
    };
    EXPECT_GT(bright(t.Find("LargePicture")), 10);
    EXPECT_EQ(bright(t.Find("SmallPicture")), 0);
}

}  // namespace
