// Where menu panels go and what a panel too tall for its room does: the
// placements checked against the drawn pixels at several scales, scrolling
// by strips, wheel and keys, the bar's "…" overflow and hover intent.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gui/access/accessible_tree.h"
#include "tests/support/app_fixture.h"
#include "tests/support/keyboard.h"
#include "titlebar/menu_builder.h"
#include "titlebar/internal/menu_placement.h"

using namespace vostrel;

namespace {

class TChoiceLog : public TObject {
public:
    std::vector<std::string> chosen;
    void Chosen(TTitleBar&, const std::string& item) { chosen.push_back(item); }
};

// A borderless form of the given size holding a title bar made in code,
// `barTop` from its top (the bottom of the window, for a bar there).
struct HostWindow : TestApp {
    TForm* form = nullptr;
    TfraTitleBar* bar = nullptr;
    TChoiceLog log;
    HostWindow(double scale, int w, int h, const TMenuBuilder& menu, float barTop = 0, float barLeft = 0)
        : TestApp(scale) {
        app->CreateForm(form);
        form->SetBorderStyle(TFmxFormBorderStyle::None);
        form->SetClientWidth(w);
        form->SetClientHeight(h);
        bar = new TfraTitleBar(form);
        bar->SetParent(form);
        bar->SetBounds(barLeft, barTop, float(w) - barLeft, 64);
        bar->SetMenu(menu);
        bar->OnItemChosen = TItemChosenEvent(&log, &TChoiceLog::Chosen);
        form->Show();
        TFormDriver::ApplyPendingStyles(*form);
        window().SetActive(true);
    }
    TOffscreenWindow& window() { return static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form)); }
    Pointer pointer() { return Pointer(*form, Clock()); }
    TControl* Find(const std::string& name) { return dynamic_cast<TControl*>(bar->FindComponent(name)); }
    void Keys(std::initializer_list<TKeyCode> keys) { PressKeys(window(), keys); }
    void AltKey(TKeyCode key) { PressWithAlt(window(), key); }
    TControl* Lit() { return bar->HighlightedMenuItem(); }
};

std::vector<unsigned char> Pixels(cairo_surface_t* s) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    return {data, data + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
}

// Where a control's pixels are, in logical pixels: the box around every
// device pixel that changes when it is hidden.
TRectF DrawnRect(HostWindow& t, TControl* c, double scale) {
    TOffscreenWindow& w = t.window();
    w.Paint(t.Clock().NowMicros());
    const std::vector<unsigned char> shown = Pixels(w.Frame());
    c->SetVisible(false);
    w.Paint(t.Clock().NowMicros());
    const std::vector<unsigned char> hidden = Pixels(w.Frame());
    c->SetVisible(true);
    const int width = cairo_image_surface_get_width(w.Frame()), height = cairo_image_surface_get_height(w.Frame());
    const int stride = cairo_image_surface_get_stride(w.Frame());
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!std::equal(&shown[size_t(y * stride + 4 * x)], &shown[size_t(y * stride + 4 * x + 3)],
                            &hidden[size_t(y * stride + 4 * x)])) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    const auto s = float(scale);
    return {float(left) / s, float(top) / s, float(right + 1) / s, float(bottom + 1) / s};
}

void ExpectDrawnAt(const TRectF& drawn, const TRectF& want, double scale) {
    // The border is stroked on the edge: half a unit either way, rounded
    // out to whole device pixels.
    const float slack = 0.5f + 1.0f / float(scale);
    EXPECT_NEAR(drawn.Left, want.Left, slack);
    EXPECT_NEAR(drawn.Top, want.Top, slack);
    EXPECT_NEAR(drawn.Right, want.Right, slack);
    EXPECT_NEAR(drawn.Bottom, want.Bottom, slack);
}

TMenuBuilder Menus(int items, int menus = 1) {
    TMenuBuilder m;
    for (int k = 0; k < menus; ++k) {
        const std::string menu = "mnu" + std::to_string(k);
        m.Menu(menu, "Menu" + std::to_string(k), TKeyCode('A' + k));
        m.Cascade(menu + "Sub", "More");
        for (int i = 0; i < 3; ++i) m.Item(menu + "Sub" + std::to_string(i), "Inner " + std::to_string(i));
        m.End();
        for (int i = 1; i < items; ++i) m.Item(menu + "i" + std::to_string(i), "Item " + std::to_string(i));
    }
    return m;
}

// The pure rule, in whole-window coordinates: a 150 x 100 panel.
TEST(MenuPlacement, FlipsSlidesAndShortensOnlyWhereItMust) {
    const TRectF room{0, 0, 400, 300};
    struct Case {
        const char* what;
        TMenuOpening opening;
        TRectF natural, anchor, want;
    };
    const Case cases[] = {
        {"fits below", TMenuOpening::Below, {10, 64, 160, 164}, {10, 32, 60, 64}, {10, 64, 160, 164}},
        {"no room below: above", TMenuOpening::Below, {10, 264, 160, 364}, {10, 232, 60, 264}, {10, 132, 160, 232}},
        {"too tall: the larger side", TMenuOpening::Below, {10, 64, 160, 464}, {10, 32, 60, 64}, {10, 64, 160, 300}},
        {"too tall, more room above", TMenuOpening::Below, {10, 264, 160, 664}, {10, 232, 60, 264}, {10, 0, 160, 232}},
        {"slides left off the right edge", TMenuOpening::Below, {300, 64, 450, 164}, {300, 32, 340, 64}, {250, 64, 400, 164}},
        {"fits right", TMenuOpening::Beside, {149, 40, 299, 140}, {0, 40, 150, 72}, {149, 40, 299, 140}},
        {"no room right: left", TMenuOpening::Beside, {349, 40, 499, 140}, {200, 40, 350, 72}, {51, 40, 201, 140}},
        {"neither side, more room right", TMenuOpening::Beside, {269, 40, 419, 140}, {120, 40, 270, 72}, {250, 40, 400, 140}},
        {"neither side, more room left", TMenuOpening::Beside, {289, 40, 439, 140}, {140, 40, 290, 72}, {0, 40, 150, 140}},
        {"low item: slid up", TMenuOpening::Beside, {149, 250, 299, 350}, {0, 250, 150, 282}, {149, 200, 299, 300}},
        {"taller than the room", TMenuOpening::Beside, {149, 250, 299, 650}, {0, 250, 150, 282}, {149, 0, 299, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceMenuPanel(c.opening, c.natural, c.anchor, room), c.want);
    }
}

// The real bar in windows where each rule applies, at three scales; what
// is checked is where the panel's pixels are.
TEST(MenuPlacement, PanelsAreDrawnWhereThePlacementPutsThem) {
    enum class Open { Menu, Cascade };
    struct Case {
        const char* what;
        int w, h;
        float barTop, barLeft;
        int items;
        Open open;
        // The expected rectangle, from the opener's rectangle (and the window).
        TRectF (*want)(const TRectF& opener, int w, int h);
    };
    const Case cases[] = {
        {"fits: under the label", 640, 400, 0, 0, 3, Open::Menu,
         [](const TRectF& o, int, int) { return TRectF::FromSize(o.Left, o.Bottom, 150, 4 + 3 * 32); }},
        {"no room below: above the label", 640, 400, 336, 0, 3, Open::Menu,
         [](const TRectF& o, int, int) { return TRectF::FromSize(o.Left, o.Top - 100, 150, 100); }},
        {"too tall: the room below, scrolling", 640, 300, 0, 0, 20, Open::Menu,
         [](const TRectF& o, int, int h) { return TRectF{o.Left, o.Bottom, o.Left + 150, float(h)}; }},
        {"fits: the cascade to the right", 640, 400, 0, 0, 3, Open::Cascade,
         [](const TRectF& o, int, int) { return TRectF::FromSize(o.Right - 1, o.Top, 150, 100); }},
        {"no room on the right: the cascade to the left", 500, 400, 0, 250, 3, Open::Cascade,
         [](const TRectF& o, int, int) { return TRectF::FromSize(o.Left + 1 - 150, o.Top, 150, 100); }},
    };
    for (double scale : {1.0, 1.5, 2.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(scale));
            HostWindow t(scale, c.w, c.h, Menus(c.items), c.barTop, c.barLeft);
            Pointer p = t.pointer();
            const std::string menu = "mnu0";
            TControl* label = t.Find(menu);
            ASSERT_TRUE(label && label->Shown());
            p.PressOn(label);
            TControl* opener = label;
            auto* panel = dynamic_cast<TRectangle*>(t.Find(menu + "Menu"));
            if (c.open == Open::Cascade) {
                opener = t.Find(menu + "Sub");
                p.MoveTo(opener);
                panel = dynamic_cast<TRectangle*>(t.Find(menu + "SubMenu"));
            }
            ASSERT_TRUE(panel && panel->Shown());
            const TRectF want = c.want(opener->AbsoluteRect(), c.w, c.h);
            EXPECT_EQ(panel->AbsoluteRect(), want);
            ExpectDrawnAt(DrawnRect(t, panel, scale), want, scale);
        }
}

// A panel that fits stays exactly where the opening has always put it:
// under its label, and a cascade one unit into its item.
TEST(MenuPlacement, AFittingMenuKeepsItsPositions) {
    MainWindow m;
    Pointer p = m.pointer();
    TfraTitleBar& b = m.bar();
    p.PressOn(b.lblFile);
    EXPECT_EQ(b.rect_SMBG_File->Position().Point(), (TPointF{0, b.lblFile->Height() + b.lblFile->Position().Y()}));
    p.MoveTo(b.rect_ITEM_FileNew);
    EXPECT_EQ(b.rect_SMBG_FileNew->Position().Point(),
              (TPointF{b.rect_ITEM_FileNew->Width() + b.rect_ITEM_FileNew->Position().X() - 1,
                       b.rect_ITEM_FileNew->Position().Y()}));
    EXPECT_EQ(b.rect_SMBG_File->Height(), 4 + 4 * 32);
    EXPECT_FALSE(b.rect_SMBG_File->ClipChildren());
}

// Twenty items in a window 300 high: the panel gets the room under its
// label and scrolls.
struct LongMenu : HostWindow {
    Pointer p = pointer();
    TRectangle* panel = nullptr;
    LongMenu() : HostWindow(1, 640, 300, Long()) {
        p.PressOn(Find("mnuLong"));
        panel = dynamic_cast<TRectangle*>(Find("mnuLongMenu"));
    }
    static TMenuBuilder Long() {
        TMenuBuilder m;
        m.Menu("mnuLong", "Long", TKeyCode('L'));
        for (int i = 0; i < 20; ++i) m.Item("i" + std::to_string(i), "Item " + std::to_string(i));
        return m;
    }
    TControl* Item(int i) { return Find("i" + std::to_string(i)); }
    TControl* Arrow(bool up) { return dynamic_cast<TControl*>(panel->FindComponent(up ? "menuScrollUp" : "menuScrollDown")); }
    // Wholly between the strips.
    bool InView(int i) {
        const TRectF r = Item(i)->AbsoluteRect(), v = panel->AbsoluteRect();
        return r.Top >= v.Top + 16 - 0.01f && r.Bottom <= v.Bottom - 16 + 0.01f;
    }
    float FirstTop() { return Item(0)->AbsoluteRect().Top; }
    // A timer fires at most once a pass: time goes by in the loop's steps.
    void Wait(int ms) {
        for (int i = 0; i < ms; i += 10) p.Wait(10);
    }
    bool ShowingToReaders(int i) {
        const TAccessibleTree tree = TAccessibleTree::Build(*form);
        const int at = tree.Find(Item(i));
        return at >= 0 && Has(tree.Nodes()[size_t(at)].states, TAccessibleState::Showing);
    }
};

TEST(MenuScroll, StripsScrollWhilePressedOrRestedOn) {
    LongMenu t;
    ASSERT_TRUE(t.Arrow(false) && t.Arrow(false)->Shown());
    EXPECT_EQ(t.panel->Height(), 300 - 64);
    const float top = t.FirstTop();
    // Resting on the strip scrolls, step after step, and stops on leaving.
    t.p.MoveTo(t.Arrow(false));
    t.Wait(500);
    const float rested = t.FirstTop();
    EXPECT_LT(rested, top - 40);
    t.p.MoveTo(t.Item(10));
    t.Wait(500);
    EXPECT_EQ(t.FirstTop(), rested);
    // A press scrolls at once; the menu stays open (the strip is not a
    // control the hover timer takes over).
    t.p.MoveTo(t.Arrow(true));
    t.p.Click();
    EXPECT_GT(t.FirstTop(), rested);
    EXPECT_TRUE(t.panel->Shown());
    t.Wait(2000);
    EXPECT_EQ(t.FirstTop(), top);
    EXPECT_TRUE(t.panel->Shown());
    EXPECT_TRUE(t.log.chosen.empty());
}

// The wheel reaches the last item; what scrolled away is neither hit nor
// seen by a screen reader, and a click chooses the item under it now.
TEST(MenuScroll, TheWheelReachesTheLastItemAndAClickChoosesWhatIsThere) {
    LongMenu t;
    EXPECT_FALSE(t.InView(19));
    EXPECT_FALSE(t.ShowingToReaders(19));
    t.p.MoveTo(t.Item(3));
    const TPointF over = Pointer::Centre(t.Item(3));
    for (int i = 0; i < 30 && !t.InView(19); ++i) TFormDriver::MouseWheel(*t.form, over.X, over.Y, -1, TShiftState::None);
    EXPECT_TRUE(t.InView(19));
    EXPECT_TRUE(t.ShowingToReaders(19));
    EXPECT_FALSE(t.ShowingToReaders(0));
    // Item 0 lies above the panel now; the strip covers what is under it.
    EXPECT_NE(t.form->ObjectAtPoint({Pointer::Centre(t.Item(0)).X, t.panel->AbsoluteRect().Top + 8}), t.Item(0));
    EXPECT_EQ(t.form->ObjectAtPoint({Pointer::Centre(t.Item(0)).X, t.panel->AbsoluteRect().Top + 8}), t.Arrow(true));
    t.p.MoveTo(t.Item(18));
    t.p.Click();
    EXPECT_EQ(t.log.chosen, std::vector<std::string>{"i18"});
}

// The keyboard's item is always in view: Down past the last one shown,
// End, Home, Page Down and Page Up.
TEST(MenuScroll, TheKeyboardKeepsItsItemInView) {
    LongMenu t;
    t.p.MoveTo({600, 250});  // out of the way
    t.Keys({vkEscape});
    t.AltKey(TKeyCode('L'));
    ASSERT_EQ(t.Lit(), t.Item(0));
    int lastShown = 0;
    while (t.InView(lastShown + 1)) ++lastShown;
    ASSERT_LT(lastShown, 19);
    for (int i = 0; i <= lastShown; ++i) t.Keys({vkDown});
    EXPECT_EQ(t.Lit(), t.Item(lastShown + 1));
    EXPECT_TRUE(t.InView(lastShown + 1));
    EXPECT_FALSE(t.InView(0));
    t.Keys({vkEnd});
    EXPECT_EQ(t.Lit(), t.Item(19));
    EXPECT_TRUE(t.InView(19));
    t.Keys({vkHome});
    EXPECT_EQ(t.Lit(), t.Item(0));
    EXPECT_TRUE(t.InView(0));
    // A page: as far as the view reaches, then on from there.
    t.Keys({vkNext});
    EXPECT_EQ(t.Lit(), t.Item(lastShown));
    t.Keys({vkNext});
    EXPECT_EQ(t.Lit(), t.Item(2 * lastShown));
    EXPECT_TRUE(t.InView(2 * lastShown));
    t.Keys({vkPrior});
    EXPECT_EQ(t.Lit(), t.Item(lastShown));
    EXPECT_TRUE(t.InView(lastShown));
    t.Keys({vkReturn});
    EXPECT_EQ(t.log.chosen, std::vector<std::string>{"i" + std::to_string(lastShown)});
}

// A cascade of a scrolled item opens beside where the item is now.
TEST(MenuScroll, ACascadeOpensBesideItsScrolledItem) {
    TMenuBuilder m;
    m.Menu("mnuLong", "Long", TKeyCode('L'));
    for (int i = 0; i < 12; ++i) m.Item("i" + std::to_string(i), "Item");
    m.Cascade("deep", "Deep").Item("inner", "Inner").End();
    HostWindow t(1, 640, 300, m);
    Pointer p = t.pointer();
    p.PressOn(t.Find("mnuLong"));
    p.MoveTo(t.Find("i3"));
    const TPointF over = Pointer::Centre(t.Find("i3"));
    for (int i = 0; i < 10; ++i) TFormDriver::MouseWheel(*t.form, over.X, over.Y, -1, TShiftState::None);
    TControl* deep = t.Find("deep");
    p.MoveTo(deep);
    TControl* cascade = t.Find("deepMenu");
    ASSERT_TRUE(cascade->Shown());
    EXPECT_EQ(cascade->AbsoluteRect().Top, deep->AbsoluteRect().Top);
    // Not clipped by the scrolling panel: it is drawn and hit.
    EXPECT_EQ(t.form->ObjectAtPoint(Pointer::Centre(t.Find("inner"))), t.Find("inner"));
    ExpectDrawnAt(DrawnRect(t, cascade, 1), cascade->AbsoluteRect(), 1);
}

// Menus that do not fit go into "…": the shipped menu in a narrow window
// and a host's many menus; choosing there reports the item; the window's
// minimum no longer grows with the menus.
TEST(MenuBarOverflow, MenusThatDoNotFitOpenFromTheMoreMenu) {
    MainWindow m;
    TfraTitleBar& b = m.bar();
    Pointer p = m.pointer();
    TChoiceLog log;
    b.OnItemChosen = TItemChosenEvent(&log, &TChoiceLog::Chosen);
    m.window().SetActive(true);
    EXPECT_FALSE(b.MoreMenusLabel()->Visible());
    m.form->SetClientSize(64 + 110, 385);
    TLabel* more = b.MoreMenusLabel();
    ASSERT_TRUE(more->Shown());
    EXPECT_FALSE(b.lblHelp->Visible());
    EXPECT_LE(more->AbsoluteRect().Right, 64 + 110.0f);
    EXPECT_EQ(TAccessibleTree::Build(*m.form).Nodes()[size_t(TAccessibleTree::Build(*m.form).Find(more))].name, "更多菜单");
    p.PressOn(more);
    auto* moved = dynamic_cast<TControl*>(b.FindComponent("moreMenus_lblHelp"));
    ASSERT_TRUE(moved && moved->Shown());
    p.MoveTo(moved);
    EXPECT_TRUE(b.rect_SMBG_Help->Shown());
    p.ClickOn(b.rect_ITEM_About);
    EXPECT_EQ(log.chosen, std::vector<std::string>{"rect_ITEM_About"});
    // Wide again: every menu back on the bar, "…" gone, Help opens under its label.
    m.form->SetClientSize(860, 385);
    EXPECT_TRUE(b.lblHelp->Shown());
    EXPECT_FALSE(more->Visible());
    p.PressOn(b.lblHelp);
    EXPECT_EQ(b.rect_SMBG_Help->Parent(), b.lblHelp);
    EXPECT_EQ(b.rect_SMBG_Help->AbsoluteRect().Top, 64);
}

TEST(MenuBarOverflow, KeysReachTheMovedMenus) {
    HostWindow t(1, 640, 400, Menus(3, 12));
    TLabel* more = t.bar->MoreMenusLabel();
    ASSERT_TRUE(more->Shown());
    EXPECT_FALSE(t.Find("mnu11")->Visible());
    EXPECT_LE(more->AbsoluteRect().Right, 640.0f);
    // Left from the first menu wraps round to "…".
    t.Keys({vkF10, vkLeft, vkDown});
    EXPECT_TRUE(t.Find(more->Name() + "Menu")->Shown());
    t.Keys({vkEscape, vkEscape});
    // Alt and a moved menu's key: "…" opens, and that menu's panel beside it.
    // Its items keep the bar's order.
    int firstMoved = 0;
    while (t.Find("mnu" + std::to_string(firstMoved))->Visible()) ++firstMoved;
    ASSERT_LT(firstMoved, 11);
    const TControl* first = t.Find("moreMenus_mnu" + std::to_string(firstMoved));
    ASSERT_TRUE(first);
    EXPECT_LT(first->AbsoluteRect().Top, t.Find("moreMenus_mnu11")->AbsoluteRect().Top);
    t.AltKey(TKeyCode('A' + 11));
    EXPECT_TRUE(t.Find("mnu11Menu")->Shown());
    EXPECT_EQ(t.Lit(), t.Find("mnu11Sub"));
    t.Keys({vkDown, vkReturn});
    EXPECT_EQ(t.log.chosen, std::vector<std::string>{"mnu11i1"});
}

// Hover intent: moving from an item towards its cascade across another
// item keeps the cascade; off, the other item takes over at once.
TEST(MenuHoverIntent, TheWayToACascadeDoesNotSwitchIt) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        HostWindow t(1, 640, 400, Menus(4));
        EXPECT_FALSE(t.bar->HoverIntent());
        t.bar->SetHoverIntent(on);
        Pointer p = t.pointer();
        p.PressOn(t.Find("mnu0"));
        TControl* opener = t.Find("mnu0Sub");
        TControl* cascade = t.Find("mnu0SubMenu");
        p.MoveTo(opener);
        ASSERT_TRUE(cascade->Shown());
        // Down and right, towards the cascade, over the next item.
        const TRectF o = opener->AbsoluteRect();
        p.MoveTo({o.Right - 12, o.Bottom + 4});
        ASSERT_EQ(t.form->ObjectAtPoint(p.At()), t.Find("mnu0i1"));
        EXPECT_EQ(cascade->Shown(), on);
        p.MoveTo({o.Right - 6, o.Bottom + 6});
        EXPECT_EQ(cascade->Shown(), on);
        // Resting there, the item under the pointer takes over.
        p.Wait(TfraTitleBar::kHoverIntentMs + 10);
        EXPECT_FALSE(cascade->Shown());
        EXPECT_EQ(t.Lit(), t.Find("mnu0i1"));
        // Turning away from the cascade switches at once.
        p.MoveTo(opener);
        ASSERT_TRUE(cascade->Shown());
        p.MoveTo({o.Left + 10, o.Bottom + 20});
        EXPECT_FALSE(cascade->Shown());
    }
}

}  // namespace
