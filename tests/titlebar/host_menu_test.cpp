// A host's own menu, built with TMenuBuilder or read from layout data:
// it replaces the shipped one and behaves as it does, by pointer, by
// keyboard and for assistive technologies.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gui/access/accessible_tree.h"
#include "gui/core/keys.h"
#include "gui/core/strings.h"
#include "gui/core/weak.h"
#include "gui/loader/class_registry.h"
#include "tests/support/app_fixture.h"
#include "tests/support/keyboard.h"
#include "titlebar/menu_builder.h"

using namespace vostrel;

namespace {

// File: Open…, a separator, Recent ▸ (Last, More ▸ (Older ▸ (Oldest))),
// Quit; Help: About.
TMenuBuilder HostMenu() {
    TMenuBuilder m;
    m.Menu("mnuFile", "File", vkF)
        .Item("Open", "Open…", "acquamarine-document-open.png")
        .Separator()
        .Cascade("Recent", "Recent")
            .Item("Last", "notes.txt")
            .Cascade("More", "More")
                .Cascade("Older", "Older")
                    .Item("Oldest", "old.txt")
                .End()
            .End()
        .End()
        .Item("Quit", "Quit", "visualization.png")
        .Menu("mnuHelp", "Help", vkH)
        .Item("About", "About");
    return m;
}

class TChoiceLog : public TObject {
public:
    std::vector<std::string> chosen;
    void Chosen(TTitleBar&, const std::string& item) { chosen.push_back(item); }
};

struct WithHostMenu : MainWindow {
    TfraTitleBar& b = bar();
    Pointer p = pointer();
    TChoiceLog log;
    WithHostMenu() {
        window().SetActive(true);
        b.OnItemChosen = TItemChosenEvent(&log, &TChoiceLog::Chosen);
        b.SetMenu(HostMenu());
    }
    TControl* Find(const std::string& name) { return dynamic_cast<TControl*>(b.FindComponent(name)); }
    bool Shown(const std::string& name) { return Find(name) && Find(name)->Shown(); }
    std::vector<std::string> ShownPanels() {
        std::vector<std::string> shown;
        for (const char* panel : {"mnuFileMenu", "RecentMenu", "MoreMenu", "OlderMenu", "mnuHelpMenu"})
            if (Shown(panel)) shown.push_back(panel);
        return shown;
    }
    void Hover(const std::string& name) {
        p.MoveTo(Find(name));
        p.Wait(150);
    }
    void Keys(std::initializer_list<TKeyCode> keys) { PressKeys(window(), keys); }
    void AltKey(TKeyCode key) { PressWithAlt(window(), key); }
};

const std::vector<std::string> kThreeDeep{"mnuFileMenu", "RecentMenu", "MoreMenu", "OlderMenu"};

TEST(HostMenu, OpensThreeDeepAndChoosesByEveryPath) {
    struct Path {
        const char* name;
        std::function<void(WithHostMenu&)> open;  // leaves Older's panel open
        std::function<void(WithHostMenu&)> choose;
        std::string chosen;
    };
    auto byHover = [](WithHostMenu& t) {
        t.p.PressOn(t.Find("mnuFile"));
        for (const char* opener : {"Recent", "More", "Older"}) t.Hover(opener);
    };
    auto byKeys = [](WithHostMenu& t) {
        t.AltKey(vkF);
        // Down passes the separator; Right opens a cascade on its first item.
        t.Keys({vkDown, vkRight, vkDown, vkRight, vkRight});
    };
    const Path paths[] = {
        {"hover, click before the tick", byHover,
         [](WithHostMenu& t) { t.p.MoveTo(t.Find("Oldest")); t.p.Click(); }, "Oldest"},
        {"hover, click through the interception", byHover,
         [](WithHostMenu& t) { t.Hover("Oldest"); t.p.Click(); }, "Oldest"},
        {"keyboard", byKeys, [](WithHostMenu& t) { t.Keys({vkReturn}); }, "Oldest"},
        {"keyboard after the pointer", byHover, [](WithHostMenu& t) { t.Keys({vkRight, vkReturn}); }, "Oldest"},
        {"pointer after the keyboard", byKeys,
         [](WithHostMenu& t) { t.p.MoveTo(t.Find("Oldest")); t.p.Click(); }, "Oldest"},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        WithHostMenu t;
        path.open(t);
        EXPECT_EQ(t.ShownPanels(), kThreeDeep);
        path.choose(t);
        EXPECT_EQ(t.log.chosen, std::vector<std::string>{path.chosen});
        EXPECT_FALSE(TitleBarAccess(t.b).MenuOpen());
        EXPECT_TRUE(t.ShownPanels().empty());
    }
}

TEST(HostMenu, AltKeysOpenTheirMenusAndEscapeClosesOneLevelAtATime) {
    WithHostMenu t;
    t.AltKey(vkH);
    EXPECT_EQ(t.ShownPanels(), std::vector<std::string>{"mnuHelpMenu"});
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("About"));
    t.Keys({vkReturn});
    EXPECT_EQ(t.log.chosen, std::vector<std::string>{"About"});

    t.AltKey(vkF);
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("Open"));
    t.Keys({vkUp});  // wraps to the last item, past the separator
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("Quit"));
    t.Keys({vkUp, vkRight, vkDown, vkRight, vkRight});
    EXPECT_EQ(t.ShownPanels(), kThreeDeep);
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("Oldest"));
    std::vector<std::string> open = kThreeDeep;
    for (const char* back : {"Older", "More", "Recent"}) {
        t.Keys({vkEscape});
        open.pop_back();
        EXPECT_EQ(t.ShownPanels(), open);
        EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find(back));
    }
    t.Keys({vkEscape});
    EXPECT_TRUE(t.ShownPanels().empty());
    EXPECT_TRUE(t.log.chosen.size() == 1);
}

TEST(HostMenu, PanelsAreSizedAsTheShippedOnesWithTheSeparatorCounted) {
    WithHostMenu t;
    t.p.PressOn(t.Find("mnuFile"));
    // Padding 2 above and below; three items of 32; the separator 1 high
    // with 4 above and below.
    EXPECT_FLOAT_EQ(t.Find("mnuFileMenu")->Height(), 4 + 3 * 32 + 9);
    EXPECT_FLOAT_EQ(t.Find("mnuFileMenu")->Width(), 150);
    EXPECT_FLOAT_EQ(t.Find("RecentMenu")->Height(), 4 + 2 * 32);
    // Items stack in order, the separator between Open and Recent.
    EXPECT_FLOAT_EQ(t.Find("Recent")->Position().Y() - t.Find("Open")->Position().Y(), 32 + 9);
    // An item: padding 3, its picture 26 × 26 at the left, then its label.
    EXPECT_FLOAT_EQ(t.Find("Open")->Padding().Left(), 3);
    EXPECT_FLOAT_EQ(t.Find("OpenPicture")->Width(), 26);
    EXPECT_FLOAT_EQ(t.Find("OpenPicture")->Height(), 26);
    EXPECT_FLOAT_EQ(t.Find("OpenPicture")->Position().X(), 3);
    EXPECT_GE(t.Find("OpenText")->Position().X(), 3 + 26 + 9);
    // The cascade openers carry the arrow, the others none.
    EXPECT_TRUE(HasChildOfClass<TText>(t.Find("Recent")));
    EXPECT_FALSE(HasChildOfClass<TText>(t.Find("Quit")));
    // An item is drawn at rest until the pointer comes onto it.
    t.p.MoveTo(t.Find("Quit"));
    EXPECT_EQ(t.b.HighlightedMenuItem(), t.Find("Quit"));
}

// Roles and names as assistive technologies read them, from the menu bar
// down, with every cascade as a menu.
std::string DumpMenuBar(const TForm& form, const TControl* bar) {
    const TAccessibleTree tree = TAccessibleTree::Build(form);
    std::ostringstream out;
    std::function<void(int, int)> dump = [&](int i, int depth) {
        const TAccessibleNode& n = tree.Nodes()[size_t(i)];
        const char* role = n.role == TAccessibleRole::MenuBar    ? "menu bar"
                           : n.role == TAccessibleRole::Menu     ? "menu"
                           : n.role == TAccessibleRole::MenuItem ? "menu item"
                           : n.role == TAccessibleRole::Separator ? "separator"
                                                                  : "other";
        out << std::string(size_t(depth) * 2, ' ') << role << " \"" << n.name << "\"\n";
        for (int c : n.children) dump(c, depth + 1);
    };
    const int at = tree.Find(bar);
    if (at >= 0) dump(at, 0);
    return out.str();
}

TEST(HostMenu, ReadsAsAMenuBarOfMenusWithCascadesAsMenus) {
    WithHostMenu t;
    EXPECT_EQ(DumpMenuBar(*t.form, t.b.layMenuBar),
              "menu bar \"\"\n"
              "  menu \"File\"\n"
              "    menu item \"Open…\"\n"
              "    separator \"\"\n"
              "    menu \"Recent\"\n"
              "      menu item \"notes.txt\"\n"
              "      menu \"More\"\n"
              "        menu \"Older\"\n"
              "          menu item \"old.txt\"\n"
              "    menu item \"Quit\"\n"
              "  menu \"Help\"\n"
              "    menu item \"About\"\n");
}

TEST(HostMenu, ReplacingTheMenuFreesTheOldOneAndLeavesNothingDangling) {
    WithHostMenu t;
    // The shipped menu is gone, its fields with it.
    EXPECT_EQ(t.b.FindComponent("rect_SMBG_File"), nullptr);
    EXPECT_EQ(t.b.FindComponent("lblEdit"), nullptr);
    for (const void* field : {(const void*)t.b.lblFile, (const void*)t.b.lblHelp, (const void*)t.b.rect_SMBG_File,
                              (const void*)t.b.rect_SMBG_DelAbout, (const void*)t.b.rect_ITEM_FileOpen,
                              (const void*)t.b.rect_ITEM_DelAbout, (const void*)t.b.lblFileOpen,
                              (const void*)t.b.lblDelAbout, (const void*)t.b.imgFileOpen, (const void*)t.b.imgDelAbout})
        EXPECT_EQ(field, nullptr);

    // Replaced again while open three deep, from the keyboard: panels
    // hang in labels and panels, the highlight bar in a label, an item lit.
    t.AltKey(vkF);
    t.Keys({vkDown, vkRight, vkDown, vkRight, vkRight});
    t.p.MoveTo(t.Find("Oldest"));
    t.p.Wait(150);  // the timer has taken the item over
    std::list<TWeak<TComponent>> old;
    for (const char* name : {"mnuFile", "mnuFileMenu", "Recent", "OlderMenu", "Oldest", "OldestText", "About"})
        old.emplace_back() = t.b.FindComponent(name);
    TMenuBuilder second;
    second.Menu("mnuFile", "Again", vkA).Item("Oldest", "Back");  // names reused
    t.b.SetMenu(second);
    for (TWeak<TComponent>& c : old) EXPECT_EQ(c.Get(), nullptr);
    EXPECT_EQ(TitleBarAccess(t.b).HighlightBar()->Parent(), nullptr);
    EXPECT_FALSE(TitleBarAccess(t.b).MenuOpen());
    EXPECT_EQ(t.b.HighlightedMenuItem(), nullptr);
    EXPECT_TRUE(t.b.FindComponent("mnuHelp") == nullptr);

    // The new menu works by pointer and by its own Alt key only.
    t.AltKey(vkF);
    EXPECT_FALSE(t.Shown("mnuFileMenu"));
    t.Keys({vkEscape});
    t.p.PressOn(t.Find("mnuFile"));
    EXPECT_TRUE(t.Shown("mnuFileMenu"));
    t.p.MoveTo(t.Find("Oldest"));
    t.p.Click();
    t.AltKey(vkA);
    t.Keys({vkReturn});
    EXPECT_EQ(t.log.chosen, (std::vector<std::string>{"Oldest", "Oldest"}));
}

// Names, roles, links and accessible roles of every menu control, parents
// before children: what two ways of describing a menu must agree on.
std::string DumpMenuControls(TfraTitleBar& b) {
    std::ostringstream out;
    std::function<void(TFmxObject*, int)> dump = [&](TFmxObject* o, int depth) {
        auto* c = dynamic_cast<TControl*>(o);
        if (!c) return;
        const char* kind = dynamic_cast<TLabel*>(o) ? "label" : dynamic_cast<TRectangle*>(o) ? "rectangle"
                           : dynamic_cast<TImage*>(o) ? "image" : dynamic_cast<TText*>(o) ? "arrow" : "other";
        out << std::string(size_t(depth) * 2, ' ') << kind << " " << o->Name() << " [" << o->StyleName()
            << "] link=" << o->TagString() << " role=" << int(c->AccessibleRole()) << " \"" << c->AccessibleName()
            << "\" h=" << c->Height() << "\n";
        for (int i = 0; i < o->ChildrenCount(); ++i) dump(o->Children(i), depth + 1);
    };
    for (int i = 0; i < b.layMenuBar->ChildrenCount(); ++i) dump(b.layMenuBar->Children(i), 0);
    // Panels by name: the data may list them in any order.
    std::map<std::string, TControl*> panels;
    for (int i = 0; i < b.ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TControl*>(b.Components(i)); c && RoleKey(c->StyleName()) == RoleTag::Panel)
            panels[c->Name()] = c;
    for (const auto& [name, panel] : panels) dump(panel, 0);
    return out.str();
}

TEST(HostMenu, LayoutDataAndTheBuilderGiveTheSameMenu) {
    // Written by hand: tags in other cases and with blanks, properties in
    // another order, the cascade's panel before the panel of its opener.
    const char* data = R"(vostrel layout 1
object TfraTitleBar hostMenu {
  object TRectangle RecentMenu {
    TagString = " Recent "
    StyleName = "SubMenuBackgroundStyle"
    Fill.Color = claBlack
    Stroke.Color = claLightsteelblue
    object TRectangle Last {
      StyleName = "submenusitemtyle"
      Size.Height = 32
      Size.Width = 140
      Align = Top
      object TLabel LastText {
        Text = "notes.txt"
        TextSettings.FontColor = claWhite
        StyledSettings = [Family, Size, Style]
        Locked = True
        Align = Client
      }
      object TImage LastPicture {
        Align = MostLeft
        Size.Width = 26
        Size.Height = 26
        Margins.Right = 9
      }
    }
  }
  object TLabel mnuFile {
    StyleName = "  MainMenuItemStyle "
    Text = "File"
    TagString = "alt+f"
    Align = Left
    AutoSize = True
    Position.X = 0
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
    object TRectangle menuSeparator1 {
      StyleName = "menuseparatorstyle"
      Align = Top
      Size.Height = 1
      Margins = 4, 4, 4, 4
      Fill.Color = #60B0C4DE
      Stroke.Kind = None
      HitTest = False
    }
    object TRectangle Recent {
      StyleName = "submenusitemtyle"
      Align = Top
      Size.Width = 140
      Size.Height = 32
      object TLabel RecentText {
        Align = Client
        Locked = True
        StyledSettings = [Family, Size, Style]
        TextSettings.FontColor = claWhite
        Text = "Recent"
      }
      object TImage RecentPicture {
        Align = MostLeft
        Size.Width = 26
        Size.Height = 26
        Margins.Right = 9
      }
    }
  }
}
)";
    TMenuBuilder built;
    built.Menu("mnuFile", "File", vkF).Separator().Cascade("Recent", "Recent").Item("Last", "notes.txt").End();

    WithHostMenu fromData, fromBuilder;
    fromData.resources.Add("layouts/HostMenu.layout", data);
    fromData.b.LoadMenu("layouts/HostMenu.layout");
    fromBuilder.b.SetMenu(built);
    for (WithHostMenu* t : {&fromData, &fromBuilder}) t->p.PressOn(t->Find("mnuFile"));
    const std::string dump = DumpMenuControls(fromBuilder.b);
    EXPECT_NE(dump.find("RecentMenu"), std::string::npos);
    EXPECT_EQ(DumpMenuControls(fromData.b), dump);
    EXPECT_EQ(DumpMenuBar(*fromData.form, fromData.b.layMenuBar), DumpMenuBar(*fromBuilder.form, fromBuilder.b.layMenuBar));
    // The Alt key came with the data.
    fromData.p.PressOn(fromData.Find("mnuFile"));
    EXPECT_FALSE(fromData.Shown("mnuFileMenu"));
    fromData.AltKey(vkF);
    EXPECT_TRUE(fromData.Shown("mnuFileMenu"));
}

// What a person sees: the menu three deep drawn over the window, each
// panel where it hangs. VOSTREL_MENU_PNG=file.png keeps the picture.
TEST(HostMenu, ThreeDeepIsDrawnWhereItHangs) {
    WithHostMenu t;
    auto pixel = [&t](TPointF at) {
        cairo_surface_t* frame = t.window().Frame();
        cairo_surface_flush(frame);
        const unsigned char* d = cairo_image_surface_get_data(frame);
        return *reinterpret_cast<const uint32_t*>(d + int(at.Y) * cairo_image_surface_get_stride(frame) +
                                                   4 * int(at.X)) & 0xFFFFFFu;
    };
    t.window().Paint(t.Clock().NowMicros());
    // Where the items will be drawn, as the closed menu leaves it.
    t.p.PressOn(t.Find("mnuFile"));
    for (const char* opener : {"Recent", "More", "Older"}) t.Hover(opener);
    std::vector<TPointF> spots;
    for (const char* item : {"Open", "Last", "Older", "Oldest"}) spots.push_back(Pointer::Centre(t.Find(item)));
    t.p.PressOn(t.Find("mnuFile"));  // closed again
    t.window().Paint(t.Clock().NowMicros());
    std::vector<uint32_t> closed;
    for (TPointF at : spots) closed.push_back(pixel(at));

    t.p.PressOn(t.Find("mnuFile"));
    for (const char* opener : {"Recent", "More", "Older"}) t.Hover(opener);
    t.p.MoveTo(t.Find("Oldest"));
    t.window().Paint(t.Clock().NowMicros());
    if (const char* file = std::getenv("VOSTREL_MENU_PNG")) cairo_surface_write_to_png(t.window().Frame(), file);
    for (size_t i = 0; i < spots.size(); ++i) EXPECT_NE(pixel(spots[i]), closed[i]) << i;
}

// A menu that cannot be built: a name taken leaves the bar's menu as it was
// (found before anything changes); a fault only the loader sees half-way
// leaves the bar without a menu, and nothing of the new one behind.
TEST(HostMenu, AMenuThatCannotBeBuiltLeavesNothingHalfMade) {
    struct Case {
        const char* what;
        TMenuBuilder menu;
        std::string error;
        bool oldMenuKept;
    };
    Case cases[] = {
        {"a name of the frame's own", {}, "TMenuBuilder:4:3: the name 'lblTitleText' is taken by the title bar's own", true},
        {"a name twice", {}, "the name 'Twice' is taken", true},
        {"a picture that is not there", {}, "picture", false},
    };
    cases[0].menu.Menu("lblTitleText", "File");
    cases[1].menu.Menu("mnuFile", "File").Item("Twice", "One").Item("Twice", "Two");
    cases[2].menu.Menu("mnuFile", "File").Item("Open", "Open").Item("Gone", "Gone", "no-such-picture.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WithHostMenu t;
        try {
            t.b.SetMenu(c.menu);
            ADD_FAILURE() << "built";
        } catch (const ELayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        EXPECT_EQ(t.Find("mnuHelp") != nullptr, c.oldMenuKept);
        EXPECT_EQ(t.Find("Open") != nullptr, c.oldMenuKept);  // the old one's, not the new one's
        EXPECT_EQ(t.Find("Gone"), nullptr);
        EXPECT_NE(t.Find("lblTitleText"), nullptr);
        t.AltKey(vkF);
        EXPECT_EQ(t.Shown("mnuFileMenu"), c.oldMenuKept);
    }
}

// A program that rebuilds its menu when an item is chosen (a list of
// recent files, say) frees the item being chosen, on every path.
class TRebuilder : public TObject {
public:
    TfraTitleBar* bar = nullptr;
    std::vector<std::string> chosen;
    void Chosen(TTitleBar&, const std::string& item) {
        chosen.push_back(item);
        bar->SetMenu(HostMenu());
    }
};

TEST(HostMenu, ChoosingMayReplaceTheMenu) {
    struct Path {
        const char* name;
        std::function<void(WithHostMenu&)> choose;
    };
    const Path paths[] = {
        {"click", [](WithHostMenu& t) { t.p.PressOn(t.Find("mnuFile")); t.p.MoveTo(t.Find("Quit")); t.p.Click(); }},
        {"click through the interception",
         [](WithHostMenu& t) { t.p.PressOn(t.Find("mnuFile")); t.Hover("Quit"); t.p.Click(); }},
        {"keyboard", [](WithHostMenu& t) { t.AltKey(vkF); t.Keys({vkEnd, vkReturn}); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        WithHostMenu t;
        TRebuilder rebuilder;
        rebuilder.bar = &t.b;
        t.b.OnItemChosen = TItemChosenEvent(&rebuilder, &TRebuilder::Chosen);
        TWeak<TComponent> quit;
        quit = t.Find("Quit");
        path.choose(t);
        EXPECT_EQ(rebuilder.chosen, std::vector<std::string>{"Quit"});
        EXPECT_EQ(quit.Get(), nullptr);  // the one chosen, freed
        // The new menu answers as the old one did.
        t.p.Wait(300);
        t.AltKey(vkF);
        t.Keys({vkEnd, vkReturn});
        EXPECT_EQ(rebuilder.chosen, (std::vector<std::string>{"Quit", "Quit"}));
        EXPECT_TRUE(t.ShownPanels().empty());
    }
}

// The smallest window no longer grows with the menus: those that do not
// fit go into the bar's "…" menu, which has room at the smallest width.
TEST(HostMenu, TheSmallestWindowKeepsRoomForTheMoreMenuOnly) {
    WithHostMenu t;
    const int before = t.form->MinimumClientSize().X;
    TMenuBuilder wide;
    for (int i = 0; i < 12; ++i) wide.Menu("mnuWide" + std::to_string(i), "A rather long menu title").Item("x" + std::to_string(i), "x");
    t.b.SetMenu(wide);
    const int widened = t.form->MinimumClientSize().X;
    EXPECT_EQ(widened, before);
    t.form->SetClientSize(widened, 400);
    TLabel* more = t.b.MoreMenusLabel();
    ASSERT_TRUE(more && more->Shown());
    EXPECT_LE(more->AbsoluteRect().Right, float(widened));
    EXPECT_FALSE(t.Find("mnuWide11")->Visible());
    t.b.SetMenu(HostMenu());
    EXPECT_EQ(t.form->MinimumClientSize().X, before);
}

// A menu of three made either way stands on the bar in the order it was
// described, before and after its labels fit their text at the first paint,
// and again when the window narrows and widens past the "…" menu.
TEST(HostMenu, ThreeMenusStandInTheirOrderMadeEitherWay) {
    TMenuBuilder menu;
    menu.Menu("mnuFile", "File", vkF).Item("itmQuit", "Quit")
        .Menu("mnuEdit", "Edit", vkE).Item("itmCopy", "Copy")
        .Menu("mnuHelp", "Help", vkH).Item("itmAbout", "About");
    const std::string data = menu.LayoutText();
    // The bar's labels shown, by their texts from the left, each clear of the one before.
    auto order = [](WithHostMenu& t) {
        std::vector<TLabel*> labels;
        for (const char* name : {"mnuFile", "mnuEdit", "mnuHelp"})
            if (auto* label = dynamic_cast<TLabel*>(t.Find(name)); label && label->Shown()) labels.push_back(label);
        std::sort(labels.begin(), labels.end(),
                  [](TLabel* a, TLabel* b) { return a->AbsoluteRect().Left < b->AbsoluteRect().Left; });
        std::string texts;
        for (size_t i = 0; i < labels.size(); ++i) {
            if (i > 0 && labels[i]->AbsoluteRect().Left < labels[i - 1]->AbsoluteRect().Right) texts += " (overlapping)";
            texts += (i ? " " : "") + labels[i]->Text();
        }
        return texts;
    };
    const std::function<void(WithHostMenu&)> ways[] = {
        [&](WithHostMenu& t) { t.b.SetMenu(menu); },
        [&](WithHostMenu& t) {
            t.resources.Add("layouts/Three.layout", data);
            t.b.LoadMenu("layouts/Three.layout");
        },
    };
    for (const auto& way : ways) {
        WithHostMenu t;
        way(t);
        EXPECT_EQ(order(t), "File Edit Help");
        TFormDriver::ApplyPendingStyles(*t.form);
        EXPECT_EQ(order(t), "File Edit Help");
        t.form->SetClientSize(t.form->MinimumClientSize().X, 400);
        t.form->SetClientSize(800, 400);
        TFormDriver::ApplyPendingStyles(*t.form);
        EXPECT_EQ(order(t), "File Edit Help");
    }
}

}  // namespace
