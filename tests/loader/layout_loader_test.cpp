// Building control trees from layout data, and every way bad data fails.
#include <gtest/gtest.h>

#include "gui/controls/label.h"
#include "gui/controls/layout.h"
#include "gui/controls/shapes.h"
#include "gui/form/form.h"
#include "gui/loader/class_def.h"
#include "gui/loader/layout_loader.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// A form class that publishes one handler, for binding tests.
class TTestForm : public TForm {
public:
    using TForm::TForm;
    int clicks = 0;
    void Clicked(TObject*) { ++clicks; }
};

// TTestForm is added to the registry only when the registry does not already hold that name,
// because a new Fixture is built for every case in the loops below; publishing Clicked under that
// name is what lets a layout write OnClick = Clicked.
void RegisterTestForm() {
    TClassRegistry& r = ClassRegistry();
    if (!r.Find("TTestForm")) ClassDef<TTestForm>(r, "TTestForm", "TForm", false).Publish("Clicked", &TTestForm::Clicked);
}

struct Fixture : TestApp {
    TTestForm* form = nullptr;
    Fixture() {
        RegisterTestForm();
        form = new TTestForm(app.get());
    }
    void Load(const std::string& body) {
        resources.Add("t.layout", "vostrel layout 1\nobject TTestForm f {\n" + body + "}\n");
        // The class name passed here must match the class of the layout's root object, as
        // RootAndHeaderMustMatch shows.
        LoadLayout(*form, "TTestForm", "t.layout", resources);
    }
    // The error message of a failing load, with its position.
    std::string LoadError(const std::string& body) {
        try {
            Load(body);
        } catch (const ELayoutError& e) {
            return e.what();
        }
        // A body that loads without error yields "loaded", which fails the prefix check below and
        // is printed as what was got.
        return "loaded";
    }
};

TEST(LayoutLoader, BuildsTreeWithSettingsHandlersAndPictures) {
    Fixture f;
    f.Load(R"(  ClientWidth = 300
  object TLayout lay {
    Align = Contents
    object TRectangle r {
      Position.X = 5
      Size.Width = 40
      Margins = 1, 2, 3, 4
      Fill.Color = claGold
      Sides = [Top, Bottom]
      OnClick = Clicked
    }
    object TLabel l {
      Text = "文件"
      StyledSettings = [Family, Style]
    }
  }
  object TRectangle pic {
    Fill.Kind = Bitmap
    Fill.Bitmap.Bitmap = picture("bell.png")
  }
)");
    // dynamic_cast gives null both for a missing name and for a component of another class, and
    // the ASSERT stops the test before any of them is dereferenced.
    auto* r = dynamic_cast<TRectangle*>(f.form->FindComponent("r"));
    auto* l = dynamic_cast<TLabel*>(f.form->FindComponent("l"));
    auto* lay = dynamic_cast<TLayout*>(f.form->FindComponent("lay"));
    ASSERT_TRUE(r && l && lay);
    EXPECT_EQ(f.form->Name(), "f");
    EXPECT_EQ(r->Parent(), lay);
    // lay is aligned to Contents, so it takes the form's ClientWidth of 300.
    EXPECT_EQ(lay->Width(), 300);  // laid out once loading finished
    EXPECT_EQ(r->Position().X(), 5);
    // Margins = 1, 2, 3, 4 gives Top 2 and Bottom 4, so the list is read as left, top, right,
    // bottom.
    EXPECT_EQ(r->Margins().Top(), 2);
    EXPECT_EQ(r->Margins().Bottom(), 4);
    EXPECT_EQ(r->Fill().Color(), TAlphaColors::Gold);
    EXPECT_EQ(r->Sides(), TSide::Top | TSide::Bottom);
    EXPECT_EQ(l->Text(), "文件");
    EXPECT_EQ(l->StyledSettings(), TStyledSetting::Family | TStyledSetting::Style);
    // Calling the event with r as sender must raise the form's count, and Data() shows the handler
    // was bound to the root instance, not merely to the method.
    r->OnClick(r);
    EXPECT_EQ(f.form->clicks, 1);
    EXPECT_EQ(r->OnClick.Data(), f.form);
    auto* pic = dynamic_cast<TRectangle*>(f.form->FindComponent("pic"));
    EXPECT_EQ(pic->Fill().Bitmap().Bitmap.Width(), 28);
    // Components are owned by the root in creation order, parents first.
    EXPECT_EQ(f.form->Components(0), lay);
    // lay is created before r, its child, so lay is owned first.
    EXPECT_EQ(f.form->Components(1), r);
}

TEST(LayoutLoader, BadDataGivesAnErrorNamingResourceLineAndColumn) {
    struct Case {
        const char* body;
        const char* expected;
    };
    // Each expected text is the start of the message: resource, line and column, then the text. In
    // "    OnClick = Nope" the column is 15, where Nope begins, while for Colour it is 5, at the
    // property name. The unterminated string checks only its position, 4:12, the opening quote.
    const Case cases[] = {
        {"  object TNoSuch x {\n  }\n", "t.layout:3:3: unknown class 'TNoSuch'"},
        {"  object TLabel x {\n    Colour = claRed\n  }\n", "t.layout:4:5: class TLabel has no property 'Colour'"},
        {"  object TLabel x {\n    OnClick = Nope\n  }\n", "t.layout:4:15: OnClick: class TTestForm publishes no handler 'Nope'"},
        {"  object TLabel x {\n    OnMouseDown = Clicked\n  }\n", "t.layout:4:19: OnMouseDown: handler 'Clicked' does not fit this event"},
        {"  object TLabel x {\n    Visible = Maybe\n  }\n", "t.layout:4:15: Visible: expected True or False"},
        {"  object TLabel x {\n    Align = Sideways\n  }\n", "t.layout:4:13: Align: unknown value 'Sideways'"},
        {"  object TImage x {\n    Bitmap = picture(\"none.png\")\n  }\n", "t.layout:4:14: Bitmap: picture 'none.png' not found"},
        {"  object TLabel x {\n  }\n  object TLabel x {\n  }\n", "t.layout:5:3: duplicate component name 'x'"},
        {"  object TLabel x {\n    Text = \"open\n  }\n", "t.layout:4:12: "},
        {"  inherited TLabel x {\n  }\n", "t.layout:3:3: 'inherited' is only allowed inside an inline frame"},
        {"  StyleBook = nothing\n", "t.layout:3:15: no component named 'nothing'"},
    };
    for (const Case& c : cases) {
        // A fresh Fixture for each case keeps one case's registered names and resources out of the
        // next.
        Fixture f;
        const std::string error = f.LoadError(c.body);
        // rfind with position 0 matches only at the start, so this is a starts-with test.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

TEST(LayoutLoader, RootAndHeaderMustMatch) {
    Fixture f;
    // a.layout has a style header instead of a layout header; b.layout has the right header but a
    // root of class TForm where TTestForm is asked for. Both must fail, and the error names the
    // resource.
    f.resources.Add("a.layout", "vostrel style 1\n");
    f.resources.Add("b.layout", "vostrel layout 1\nobject TForm g {\n}\n");
    for (const char* name : {"a.layout", "b.layout"}) {
        try {
            LoadLayout(*f.form, "TTestForm", name, f.resources);
            ADD_FAILURE() << name << " loaded";
        } catch (const ELayoutError& e) {
            EXPECT_EQ(e.Error().resource, name);
        }
    }
}

TEST(LayoutLoader, MissingFrameLayoutFailsWithTheClassName) {
    TestApp t;
    TMapResourceStore empty;
    t.app->SetResources(empty);
    try {
        TfrmMain* form = nullptr;
        t.app->CreateForm(form);
        ADD_FAILURE() << "the window was created without its layout";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Error().message, "Resource TfrmMain not found");
    }
    // The frame alone, with the window's layout present but not its own.
    struct WithoutFrame : TResourceStore {
        std::optional<std::string_view> Find(std::string_view name) const override {
            if (name == "layouts/TfraTitleBar.layout") return std::nullopt;
            return ProgramResources().Find(name);
        }
    } withoutFrame;
    t.app->SetResources(withoutFrame);
    try {
        TfrmMain* form = nullptr;
        t.app->CreateForm(form);
        ADD_FAILURE() << "the frame was created without its layout";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Error().message, "Resource TfraTitleBar not found");
    }
}

}  // namespace
