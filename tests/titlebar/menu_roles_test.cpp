// Role tags and their setup, on the real frame plus fixture controls.
#include <gtest/gtest.h>

#include "gui/loader/layout_loader.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// The frame with extra controls added after its construction, as a program
// adding controls of its own would, then the role setup run over them. (As
// the frame's layout data these tags are refused at construction:
// menu_roles_check_test.cpp.)
struct FixtureFrame : TestApp {
    // Each test deletes it itself before the fixture ends.
    TfraTitleBar* bar = nullptr;
    explicit FixtureFrame(const std::string& extra) {
        bar = new TfraTitleBar(app.get());
        // Wraps the extra controls in a document whose one top object is the frame, so front()
        // below is that object.
        const std::string text = "vostrel layout 1\nobject TfraTitleBar extra {\n" + extra + "}\n";
        ParseResult parsed = ParseLayoutText(text, "fixture");
        // Loads that object's controls into the already built bar under the source name fixture;
        // the role setup that follows then sees them alongside the shipped controls.
        LoadLayoutPart(*bar, "TfraTitleBar", bar, parsed.document->objects.front(), "fixture", resources);
        TitleBarAccess(*bar).ApplyRoleSetup();
    }
    template <typename T>
    T* Get(const char* name) { return dynamic_cast<T*>(bar->FindComponent(name)); }
};

// One control per case: a padded upper-case tag, a tag one letter off, known tags on the wrong
// class, three panels for height, and an untagged image.
const char* kFixture = R"(
  object TLabel lblCaps {
    StyleName = "  MAINMENUITEMSTYLE \t"
  }
  object TRectangle rectOneOff {
    StyleName = "submenusitemtylf"
    HitTest = False
    Padding = 1
    Fill.Color = #FF112233
  }
  object TRectangle rectMenuBarTag {
    StyleName = "mainmenuitemstyle"
    HitTest = False
  }
  object TLabel lblPanelTag {
    StyleName = "submenubackgroundstyle"
    Size.Width = 77
  }
  object TLabel lblItemTag {
    StyleName = "submenusitemtyle"
  }
  object TRectangle rectEmptyPanel {
    StyleName = "submenubackgroundstyle"
  }
  object TRectangle rectMarginPanel {
    StyleName = "submenubackgroundstyle"
    object TRectangle rectTall {
      Align = Top
      Size.Height = 32
      Margins.Top = 5
      Margins.Bottom = 5
    }
    object TLayout layHidden {
      Visible = False
      Size.Height = 10
    }
  }
  object TRectangle rectOrphanPanel {
    StyleName = "submenubackgroundstyle"
    TagString = "noSuchControl"
  }
  object TImage imgLoose {
    HitTest = True
  }
)";

TEST(MenuRoles, TagsAreTrimmedAndLowerCasedBeforeComparing) {
    FixtureFrame f(kFixture);
    TitleBarAccess a(*f.bar);
    auto* caps = f.Get<TLabel>("lblCaps");
    // The trimmed, lower-cased tag matches mainmenuitemstyle, so the label becomes hittable and
    // gets the menu-bar item's three handlers.
    EXPECT_TRUE(caps->HitTest());
    EXPECT_EQ(caps->OnMouseEnter, a.MenuItemMouseEnter());
    EXPECT_EQ(caps->OnMouseLeave, a.MenuItemMouseLeave());
    EXPECT_EQ(caps->OnMouseDown, a.MainMenuItemMouseDown());
    delete f.bar;
}

// A tag one letter off, or on the wrong class, sets nothing up.
TEST(MenuRoles, NearMissesAndWrongClassesGetNoSetup) {
    FixtureFrame f(kFixture);
    auto* oneOff = f.Get<TRectangle>("rectOneOff");
    // A near miss keeps every value from the data: hit test off, padding 1, its solid colour, and
    // no handlers.
    EXPECT_FALSE(oneOff->HitTest());
    EXPECT_EQ(oneOff->Padding().Left(), 1);
    EXPECT_EQ(oneOff->Fill().Color(), 0xFF112233u);
    EXPECT_EQ(oneOff->Fill().Kind(), TBrushKind::Solid);
    EXPECT_FALSE(oneOff->OnClick.Assigned());
    EXPECT_FALSE(oneOff->OnMouseEnter.Assigned());

    // With the menu-bar tag on the wrong class, even the hit test stays as loaded.
    auto* rectBar = f.Get<TRectangle>("rectMenuBarTag");
    EXPECT_FALSE(rectBar->HitTest());
    EXPECT_FALSE(rectBar->OnMouseDown.Assigned());

    for (const char* name : {"lblPanelTag", "lblItemTag"}) {
        SCOPED_TRACE(name);
        auto* l = f.Get<TLabel>(name);
        EXPECT_FALSE(l->HitTest());
        EXPECT_TRUE(l->Visible());
        EXPECT_FALSE(l->OnClick.Assigned());
        EXPECT_FALSE(l->OnMouseEnter.Assigned());
    }
    // A panel would be widened to 150; the label keeps its own 77.
    EXPECT_EQ(f.Get<TLabel>("lblPanelTag")->Width(), 77);
    delete f.bar;
}

TEST(MenuRoles, PanelHeightCountsEveryChildWithItsMargins) {
    FixtureFrame f(kFixture);
    struct Case {
        const char* panel;
        float height;
    };
    // Empty: twice the top padding. With children: 2 × 2 + (5 + 32 + 5) + 10 (hidden still counts).
    for (Case c : {Case{"rectEmptyPanel", 4}, Case{"rectMarginPanel", 56}, Case{"rectOrphanPanel", 4}}) {
        SCOPED_TRACE(c.panel);
        auto* p = f.Get<TRectangle>(c.panel);
        // Setup widens every panel to 150 and hides it.
        EXPECT_EQ(p->Width(), 150);
        // The orphan panel, linked to no control, is still sized and hidden like the others.
        EXPECT_EQ(p->Height(), c.height);
        EXPECT_FALSE(p->Visible());
    }
    delete f.bar;
}

TEST(MenuRoles, EveryImageGetsSetUpWhateverItsTag) {
    FixtureFrame f(kFixture);
    auto* img = f.Get<TImage>("imgLoose");
    // The data asks for hit test, but setup turns it off, locks the image and sets its top bitmap
    // margin to 2, with no tag involved.
    EXPECT_FALSE(img->HitTest());
    EXPECT_TRUE(img->Locked());
    EXPECT_EQ(img->BitmapMargins().Top(), 2);
    delete f.bar;
}

TEST(ColorWithAlpha, KeepsTheColourAndRoundsTheAlpha) {
    struct Case {
        TAlphaColor color;
        float alpha;
        TAlphaColor expected;
    };
    const Case cases[] = {
        {0xFF708090, 0.2f, 0x33708090}, {0xFF708090, 0.6f, 0x99708090}, {0xFFB0C4DE, 0.6f, 0x99B0C4DE},
        {0x00708090, 0.2f, 0x33708090}, {0x12345678, 1.0f, 0xFF345678}, {0xFFFFFFFF, 0.0f, 0x00FFFFFF},
        // 0.5 × 255 = 127.5 rounds half to even.
        {0xFF000000, 0.5f, 0x80000000},
    };
    // The colour's own alpha byte is dropped and replaced by alpha × 255, rounded: 0.2 gives 51
    // (0x33) and 0.6 gives 153 (0x99), whatever the input's top byte was.
    for (const Case& c : cases)
        EXPECT_EQ(TfraTitleBar::ColorWithAlpha(c.color, c.alpha), c.expected) << std::hex << c.color << " " << c.alpha;
}

// Counts how often a watched component goes away.
class TDeathWatch : public TComponent {
public:
    TDeathWatch() : TComponent(nullptr) {}
    int deaths = 0;

protected:
    // Counts every notification whatever its operation, so the test also fails if the watch hears
    // of the component more than once.
    void Notification(TComponent*) override { ++deaths; }
};

TEST(TitleBarLifetime, DestroyingFreesTheHighlightBarOnceEvenWhenItHasAParent) {
    for (bool parented : {false, true}) {
        SCOPED_TRACE(parented);
        TestApp t;
        auto* bar = new TfraTitleBar(t.app.get());
        TitleBarAccess a(*bar);
        TDeathWatch watch;
        a.HighlightBar()->FreeNotification(&watch);
        // The parented pass puts the highlight bar under lblFile and shows it, the case the test
        // name singles out; in both passes the watch must hear of its going exactly once.
        if (parented) {
            a.HighlightBar()->SetParent(bar->lblFile);
            a.HighlightBar()->SetVisible(true);
        }
        delete bar;  // ASan reports a double free or use after free; LSan a leak
        EXPECT_EQ(watch.deaths, 1);
    }
}

}  // namespace
