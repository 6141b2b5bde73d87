// Every property a class registers, set from layout data, changes what the
// object reports; every path a class refuses fails to load with a message
// naming the class and the property. A guard checks that the table below
// covers each registration, so a property added without a row fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <sstream>
#include <string>

#include "gui/controls/buttons.h"
#include "gui/controls/edit.h"
#include "gui/controls/effects.h"
#include "gui/controls/image.h"
#include "gui/controls/label.h"
#include "gui/controls/layout.h"
#include "gui/controls/list_box.h"
#include "gui/controls/panels.h"
#include "gui/controls/range_controls.h"
#include "gui/controls/selection.h"
#include "gui/controls/shapes.h"
#include "gui/core/timer.h"
#include "gui/form/form.h"
#include "gui/form/open_dialog.h"
#include "gui/loader/class_def.h"
#include "gui/loader/class_props.h"
#include "gui/loader/layout_loader.h"
#include "gui/styles/style_book.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// A root that publishes one handler of each shape, for the events.
class TPropForm : public TForm {
public:
    using TForm::TForm;
    // Event rows put one of these four names ("N", "M", "MM", "K") as the layout value, chosen to
    // match the event's handler signature. The bodies stay empty because the rows only check
    // whether the event became assigned, never that a handler ran.
    void N(TObject*) {}
    void M(TObject*, TMouseButton, TShiftState, float, float) {}
    void MM(TObject*, TShiftState, float, float) {}
    void K(TObject*, TKeyCode&, char32_t&, TShiftState) {}
};

// Called at the start of every Load. The Find guard makes every call after the first a no-op, so
// the class is registered only once however many rows run.
void RegisterPropForm() {
    TClassRegistry& r = ClassRegistry();
    if (!r.Find("TPropForm"))
        ClassDef<TPropForm>(r, "TPropForm", "TForm", false)
            .Publish("N", &TPropForm::N)
            .Publish("M", &TPropForm::M)
            .Publish("MM", &TPropForm::MM)
            .Publish("K", &TPropForm::K);
}

using Report = std::function<std::string(TComponent&)>;

// One row of the table: a class, a dotted property path and a value in layout syntax. Either a
// report that the value must change, or no report, meaning the load must fail.
struct TPropCase {
    std::string cls;    // the class made (TForm: the root itself)
    // Dotted as written in a layout line, e.g. "TextSettings.Font.Size", and also used as the key
    // the registry resolves in the coverage test.
    std::string path;
    std::string value;  // as layout text
    Report report;      // empty: the class refuses the path or this value
};

// gtest calls this to print the parameter in failure messages. Without it a failing row would be
// shown as raw bytes instead of as "TLabel.AutoSize".
void PrintTo(const TPropCase& c, std::ostream* os) { *os << c.cls << "." << c.path; }

// Turns any accessor into a Report that downcasts the component to T and streams the accessor's
// result to text. Rows can then compare values of any streamable type, such as bool, int, float or
// string, as strings.
template <typename T, typename F>
Report As(F f) {
    return [f](TComponent& c) {
        std::ostringstream out;
        // A reference dynamic_cast throws std::bad_cast if the row's class does not derive from T.
        // A mismatched row therefore fails loudly instead of reading the wrong object.
        out << f(dynamic_cast<T&>(c));
        return out.str();
    };
}
// Reports whether the event is assigned; loading a handler name turns the streamed "0" into "1".
template <typename T>
Report Event(TNotifyEvent T::*e) { return As<T>([e](T& t) { return (t.*e).Assigned(); }); }
// All four sides joined in one string, so a row that sets any single side, or all four at once,
// changes the same report.
std::string Bounds(const TBounds& b) {
    return std::to_string(b.Left()) + "," + std::to_string(b.Top()) + "," + std::to_string(b.Right()) + "," +
           std::to_string(b.Bottom());
}
// Family, size, style (as an int) and colour in one string. The four font rows can then share one
// report, each changing only its own part.
std::string Font(const TTextSettings& s) {
    return s.Font().Family + "/" + std::to_string(s.Font().Size) + "/" + std::to_string(int(s.Font().Style)) + "/" +
           std::to_string(s.FontColor());
}
// Concatenates the two alignments as ints and the wrap flag with no separator. It serves the three
// placement rows the way Font serves the font rows.
std::string Placement(const TTextSettings& s) {
    return std::to_string(int(s.HorzAlign())) + std::to_string(int(s.VertAlign())) + std::to_string(s.WordWrap());
}

TPropCase P(std::string cls, std::string path, std::string value, Report r) {
    return {std::move(cls), std::move(path), std::move(value), std::move(r)};
}
// The empty Report is what marks the row as refused in the test body.
TPropCase Refused(std::string cls, std::string path, std::string value) {
    return {std::move(cls), std::move(path), std::move(value), {}};
}

// Rows for the caption properties of a class with Text and TextSettings.
template <typename T>
std::vector<TPropCase> CaptionRows(const std::string& cls) {
    // One shared report for the four TextSettings.Font rows; the Text row reads Text() directly.
    auto font = As<T>([](T& t) { return Font(t.TextSettings()); });
    return {P(cls, "Text", "\"x\"", As<T>([](T& t) { return t.Text(); })),
            P(cls, "TextSettings.Font.Family", "\"Serif\"", font),
            P(cls, "TextSettings.Font.Size", "20", font),
            P(cls, "TextSettings.Font.Style", "[fsBold]", font),
            P(cls, "TextSettings.FontColor", "claRed", font)};
}
template <typename T>
std::vector<TPropCase> PlacementRows(const std::string& cls) {
    auto placed = As<T>([](T& t) { return Placement(t.TextSettings()); });
    return {P(cls, "TextSettings.HorzAlign", "Trailing", placed), P(cls, "TextSettings.VertAlign", "Leading", placed),
            P(cls, "TextSettings.WordWrap", "True", placed)};
}

// Builds the whole table. It is called twice, once to instantiate the parameterized suite and once
// by the coverage test, so both see the same rows.
std::vector<TPropCase> Cases() {
    std::vector<TPropCase> c = {
        P("TLayout", "StyleName", "\"s\"", As<TFmxObject>([](TFmxObject& o) { return o.StyleName(); })),
        P("TLayout", "TagString", "\"t\"", As<TFmxObject>([](TFmxObject& o) { return o.TagString(); })),
        P("TTimer", "Enabled", "False", As<TTimer>([](TTimer& t) { return t.Enabled(); })),
        P("TTimer", "Interval", "250", As<TTimer>([](TTimer& t) { return t.Interval(); })),
        P("TTimer", "OnTimer", "N", Event(&TTimer::OnTimer)),
        // TControl, on a layout.
        P("TLayout", "Position.X", "7", As<TControl>([](TControl& ctl) { return ctl.Position().X(); })),
        P("TLayout", "Position.Y", "7", As<TControl>([](TControl& ctl) { return ctl.Position().Y(); })),
        P("TLayout", "Size.Width", "7", As<TControl>([](TControl& ctl) { return ctl.Width(); })),
        P("TLayout", "Size.Height", "7", As<TControl>([](TControl& ctl) { return ctl.Height(); })),
        P("TLayout", "Scale.X", "2", As<TControl>([](TControl& ctl) { return ctl.Scale().X(); })),
        P("TLayout", "Scale.Y", "2", As<TControl>([](TControl& ctl) { return ctl.Scale().Y(); })),
        P("TLayout", "Align", "Client", As<TControl>([](TControl& ctl) { return int(ctl.Align()); })),
        P("TLayout", "Visible", "False", As<TControl>([](TControl& ctl) { return ctl.Visible(); })),
        P("TLayout", "HitTest", "True", As<TControl>([](TControl& ctl) { return ctl.HitTest(); })),
        P("TLayout", "Locked", "True", As<TControl>([](TControl& ctl) { return ctl.Locked(); })),
        P("TLayout", "ClipChildren", "True", As<TControl>([](TControl& ctl) { return ctl.ClipChildren(); })),
        P("TLayout", "Opacity", "0.5", As<TControl>([](TControl& ctl) { return ctl.Opacity(); })),
        P("TLayout", "Cursor", "crHandPoint", As<TControl>([](TControl& ctl) { return int(ctl.Cursor()); })),
        P("TLayout", "AutoCapture", "True", As<TControl>([](TControl& ctl) { return ctl.AutoCapture(); })),
        P("TLayout", "Enabled", "False", As<TControl>([](TControl& ctl) { return ctl.Enabled(); })),
        P("TLayout", "Hint", "\"x\"", As<TControl>([](TControl& ctl) { return ctl.Hint(); })),
        P("TLayout", "OnClick", "N", Event(&TControl::OnClick)),
        P("TLayout", "OnDblClick", "N", Event(&TControl::OnDblClick)),
        P("TLayout", "OnMouseEnter", "N", Event(&TControl::OnMouseEnter)),
        P("TLayout", "OnMouseLeave", "N", Event(&TControl::OnMouseLeave)),
        P("TLayout", "OnResize", "N", Event(&TControl::OnResize)),
        P("TLayout", "OnApplyStyleLookup", "N", Event(&TControl::OnApplyStyleLookup)),
        P("TLayout", "OnMouseDown", "M", As<TControl>([](TControl& ctl) { return ctl.OnMouseDown.Assigned(); })),
        P("TLayout", "OnMouseUp", "M", As<TControl>([](TControl& ctl) { return ctl.OnMouseUp.Assigned(); })),
        P("TLayout", "OnMouseMove", "MM", As<TControl>([](TControl& ctl) { return ctl.OnMouseMove.Assigned(); })),
        P("TLayout", "OnKeyDown", "K", As<TControl>([](TControl& ctl) { return ctl.OnKeyDown.Assigned(); })),
        P("TLayout", "OnKeyUp", "K", As<TControl>([](TControl& ctl) { return ctl.OnKeyUp.Assigned(); })),
        // Shapes.
        P("TRectangle", "Fill.Kind", "None", As<TShape>([](TShape& s) { return int(s.Fill().Kind()); })),
        P("TRectangle", "Fill.Color", "claRed", As<TShape>([](TShape& s) { return s.Fill().Color(); })),
        P("TRectangle", "Fill.Bitmap.Bitmap", "picture(\"visualization.png\")",
          As<TShape>([](TShape& s) { return s.Fill().Bitmap().Bitmap.Width(); })),
        P("TRectangle", "Fill.Bitmap.WrapMode", "TileStretch",
          As<TShape>([](TShape& s) { return int(s.Fill().Bitmap().WrapMode); })),
        P("TRectangle", "Stroke.Kind", "None", As<TShape>([](TShape& s) { return int(s.Stroke().Kind()); })),
        P("TRectangle", "Stroke.Color", "claRed", As<TShape>([](TShape& s) { return s.Stroke().Color(); })),
        P("TRectangle", "Stroke.Thickness", "3", As<TShape>([](TShape& s) { return s.Stroke().Thickness(); })),
        P("TRectangle", "XRadius", "3", As<TRectangle>([](TRectangle& r) { return r.XRadius(); })),
        P("TRectangle", "YRadius", "3", As<TRectangle>([](TRectangle& r) { return r.YRadius(); })),
        P("TRectangle", "Sides", "[Top]", As<TRectangle>([](TRectangle& r) { return int(r.Sides()); })),
        // Labels.
        P("TLabel", "StyledSettings", "[Size]", As<TLabel>([](TLabel& l) { return int(l.StyledSettings()); })),
        P("TLabel", "AutoSize", "True", As<TLabel>([](TLabel& l) { return l.AutoSize(); })),
        // The one object in the form is the label: it names itself.
        P("TLabel", "FocusControl", "o", As<TLabel>([](TLabel& l) { return l.FocusControl() == &l; })),
        // Pictures.
        P("TImage", "Bitmap", "picture(\"visualization.png\")", As<TImage>([](TImage& i) { return i.Bitmap().Width(); })),
        P("TImage", "WrapMode", "Tile", As<TImage>([](TImage& i) { return int(i.WrapMode()); })),
        // Styled controls.
        P("TButton", "CanFocus", "False", As<TStyledControl>([](TStyledControl& s) { return s.CanFocus(); })),
        P("TButton", "TabStop", "False", As<TStyledControl>([](TStyledControl& s) { return s.TabStop(); })),
        P("TButton", "TabOrder", "3", As<TStyledControl>([](TStyledControl& s) { return s.TabOrder(); })),
        P("TButton", "OnEnter", "N", Event(&TStyledControl::OnEnter)),
        P("TButton", "OnExit", "N", Event(&TStyledControl::OnExit)),
        P("TButton", "DisableFocusEffect", "True",
          As<TStyledControl>([](TStyledControl& s) { return s.DisableFocusEffect(); })),
        P("TButton", "StyledSettings", "[Size]", As<TTextControl>([](TTextControl& t) { return int(t.StyledSettings()); })),
        P("TCheckBox", "IsChecked", "True", As<TPressableControl>([](TPressableControl& p) { return p.IsChecked(); })),
        P("TButton", "FontColorForState.Normal", "claRed", As<TButton>([](TButton& b) { return b.FontColorForState().Normal; })),
        P("TButton", "FontColorForState.Hot", "claRed", As<TButton>([](TButton& b) { return b.FontColorForState().Hot; })),
        P("TButton", "FontColorForState.Pressed", "claRed",
          As<TButton>([](TButton& b) { return b.FontColorForState().Pressed; })),
        P("TButton", "FontColorForState.Focused", "claRed",
          As<TButton>([](TButton& b) { return b.FontColorForState().Focused; })),
        Refused("TButton", "IsChecked", "True"),
        Refused("TPanel", "DisableFocusEffect", "True"),
        P("TCalloutPanel", "CalloutWidth", "5", As<TCalloutPanel>([](TCalloutPanel& p) { return p.CalloutWidth(); })),
        P("TCalloutPanel", "CalloutLength", "5", As<TCalloutPanel>([](TCalloutPanel& p) { return p.CalloutLength(); })),
        P("TExpander", "ShowCheck", "True", As<TExpander>([](TExpander& e) { return e.ShowCheck(); })),
        P("TExpander", "IsChecked", "True", As<TExpander>([](TExpander& e) { return e.IsChecked(); })),
        P("TExpander", "IsExpanded", "False", As<TExpander>([](TExpander& e) { return e.IsExpanded(); })),
        P("TExpander", "ContentSize", "40", As<TExpander>([](TExpander& e) { return e.Height(); })),
        P("TExpander", "DisableFocusEffect", "True", As<TStyledControl>([](TStyledControl& e) { return e.DisableFocusEffect(); })),
        Refused("TExpander", "TextSettings.HorzAlign", "Center"),
        // Range controls.
        P("TProgressBar", "Min", "-5", As<TRangeControl>([](TRangeControl& r) { return r.Min(); })),
        P("TProgressBar", "Max", "50", As<TRangeControl>([](TRangeControl& r) { return r.Max(); })),
        P("TProgressBar", "Value", "30", As<TRangeControl>([](TRangeControl& r) { return r.Value(); })),
        P("TProgressBar", "ViewportSize", "5", As<TRangeControl>([](TRangeControl& r) { return r.ViewportSize(); })),
        P("TProgressBar", "Orientation", "Vertical", As<TRangeControl>([](TRangeControl& r) { return int(r.Orientation()); })),
        P("TScrollBar", "SmallChange", "4", As<TThumbRangeControl>([](TThumbRangeControl& t) { return t.SmallChange(); })),
        P("TTrackBar", "CanParentFocus", "True", As<TTrackBar>([](TTrackBar& t) { return t.CanParentFocus(); })),
        Refused("TProgressBar", "SmallChange", "4"),
        Refused("TProgressBar", "DisableFocusEffect", "True"),
        P("TScrollBar", "DisableFocusEffect", "True", As<TStyledControl>([](TStyledControl& e) { return e.DisableFocusEffect(); })),
        // The rest.
        P("TListBox", "ItemHeight", "30", As<TListBox>([](TListBox& l) { return l.ItemHeight(); })),
        Refused("TListBox", "DefaultItemStyles.ItemStyle", "\"listboxitembottomdetail\""),
        Refused("TListBox", "DefaultItemStyles.GroupHeaderStyle", "\"header\""),
        Refused("TListBox", "DefaultItemStyles.GroupFooterStyle", "\"footer\""),
        P("TSelection", "Color", "claRed", As<TSelection>([](TSelection& s) { return s.Color(); })),
        P("TSelection", "GripSize", "6", As<TSelection>([](TSelection& s) { return s.GripSize(); })),
        P("TSelection", "HideSelection", "True", As<TSelection>([](TSelection& s) { return s.HideSelection(); })),
        P("TSelection", "MinSize", "40", As<TSelection>([](TSelection& s) { return s.MinSize(); })),
        P("TSelection", "Proportional", "True", As<TSelection>([](TSelection& s) { return s.Proportional(); })),
        P("TSelection", "ShowHandles", "False", As<TSelection>([](TSelection& s) { return s.ShowHandles(); })),
        P("TEdit", "Text", "\"x\"", As<TEdit>([](TEdit& e) { return e.Text(); })),
        P("TEdit", "OnChange", "N", Event(&TEdit::OnChange)),
        P("TRadioButton", "GroupName", "\"g\"", As<TRadioButton>([](TRadioButton& b) { return b.GroupName(); })),
        P("TGlowEffect", "Enabled", "False", As<TGlowEffectBase>([](TGlowEffectBase& g) { return g.Enabled(); })),
        P("TGlowEffect", "GlowColor", "claRed", As<TGlowEffectBase>([](TGlowEffectBase& g) { return g.GlowColor(); })),
        P("TGlowEffect", "Softness", "1", As<TGlowEffectBase>([](TGlowEffectBase& g) { return g.Softness(); })),
        P("TGlowEffect", "Opacity", "0.5", As<TGlowEffectBase>([](TGlowEffectBase& g) { return g.Opacity(); })),
        P("TStyleBook", "Resource", "\"themes/dark.style\"", As<TStyleBook>([](TStyleBook& b) { return b.Resource(); })),
        P("TOpenDialog", "Filter", "\"a|*.a\"", As<TOpenDialog>([](TOpenDialog& d) { return d.Filter; })),
        P("TOpenDialog", "InitialDir", "\"/tmp\"", As<TOpenDialog>([](TOpenDialog& d) { return d.InitialDir; })),
        // The form itself.
        P("TForm", "Caption", "\"c\"", As<TForm>([](TForm& f) { return f.Caption(); })),
        P("TForm", "ClientWidth", "300", As<TForm>([](TForm& f) { return f.ClientWidth(); })),
        P("TForm", "ClientHeight", "300", As<TForm>([](TForm& f) { return f.ClientHeight(); })),
        P("TForm", "Left", "30", As<TForm>([](TForm& f) { return f.Left(); })),
        P("TForm", "Top", "30", As<TForm>([](TForm& f) { return f.Top(); })),
        P("TForm", "BorderStyle", "None", As<TForm>([](TForm& f) { return int(f.BorderStyle()); })),
        P("TForm", "FormFactor.Width", "320", As<TForm>([](TForm& f) { return f.FormFactor().X; })),
        P("TForm", "FormFactor.Height", "480", As<TForm>([](TForm& f) { return f.FormFactor().Y; })),
        Refused("TForm", "FormFactor.Devices", "[]"),
        P("TForm", "OnCreate", "N", Event(&TForm::OnCreate)),
        P("TForm", "OnActivate", "N", Event(&TForm::OnActivate)),
        P("TForm", "OnDeactivate", "N", Event(&TForm::OnDeactivate)),
        P("TForm", "OnKeyDown", "K", As<TForm>([](TForm& f) { return f.OnKeyDown.Assigned(); })),
        P("TForm", "OnKeyUp", "K", As<TForm>([](TForm& f) { return f.OnKeyUp.Assigned(); })),
        P("TForm", "StyleBook", "book", As<TForm>([](TForm& f) { return f.StyleBook() != nullptr; })),
    };
    // Each helper returns a fresh vector; its rows are appended, giving the caption and placement
    // rows for TText, TLabel and TButton.
    for (auto rows : {CaptionRows<TText>("TText"), PlacementRows<TText>("TText"), CaptionRows<TLabel>("TLabel"),
                      PlacementRows<TLabel>("TLabel"), CaptionRows<TButton>("TButton"), PlacementRows<TButton>("TButton")})
        c.insert(c.end(), rows.begin(), rows.end());
    // Refused before the value is read, whatever it is.
    for (const char* path : kCaptionPaths) {
        // TSwitch refuses only the caption paths. TSearchEditButton, here and in the two loops
        // below, refuses the caption and placement paths as well as the state font colours and
        // DisableFocusEffect.
        c.push_back(Refused("TSwitch", path, "\"x\""));
        c.push_back(Refused("TSearchEditButton", path, "\"x\""));
    }
    for (const char* path : kTextPlacementPaths) c.push_back(Refused("TSearchEditButton", path, "\"x\""));
    for (const char* path : {"FontColorForState.Normal", "FontColorForState.Hot", "FontColorForState.Pressed",
                             "FontColorForState.Focused", "DisableFocusEffect"})
        c.push_back(Refused("TSearchEditButton", path, "\"x\""));
    // The empty side names the whole property, which takes all four numbers. A named side takes
    // one. For example, side "" gives "Margins = 1, 2, 3, 4", while ".Top" gives "Margins.Top =
    // 3".
    for (const char* side : {"", ".Left", ".Top", ".Right", ".Bottom"}) {
        const std::string value = *side ? "3" : "1, 2, 3, 4";
        // All five Margins rows share the Bounds report, and the same holds for Padding and
        // BitmapMargins below.
        c.push_back(P("TLayout", std::string("Margins") + side, value,
                      As<TControl>([](TControl& x) { return Bounds(x.Margins()); })));
        c.push_back(P("TLayout", std::string("Padding") + side, value,
                      As<TControl>([](TControl& x) { return Bounds(x.Padding()); })));
        c.push_back(P("TImage", std::string("BitmapMargins") + side, value,
                      As<TImage>([](TImage& x) { return Bounds(x.BitmapMargins()); })));
    }
    // After the character replacement in the instantiation below, each row's class and path must
    // give a distinct name, since gtest requires unique parameter names. A second row for the same
    // path needs a different class.
    return c;
}

// One load of one layout. A test makes a fresh Loaded for each load it compares, so the two loads
// share no form or resources.
struct Loaded : TestApp {
    // The root built for this load; the layout is loaded into it.
    TPropForm* form = nullptr;
    // The component the report reads. It stays null if the load threw.
    TComponent* object = nullptr;
    // Loads a form holding one object of the class (the form itself for
    // TForm) with the given property lines; "" when it loaded, else the error.
    std::string Load(const std::string& cls, const std::string& lines) {
        // Must run before LoadLayout, which has to find TPropForm and its published handler names.
        RegisterPropForm();
        form = new TPropForm(app.get());
        std::string body;
        if (cls == "TForm") {
            // For TForm the property lines belong to the root itself. The style book named book
            // gives the "StyleBook = book" row a component to refer to.
            body = lines + "object TStyleBook book {\n}\n";
        } else {
            // An effect draws on a control: it sits in one.
            const bool effect = cls == "TGlowEffect";
            // For example, cls "TLabel" with "AutoSize = True\n" becomes "object TLabel o
            // {\nAutoSize = True\n}\n". For TGlowEffect the same block is wrapped inside "object
            // TRectangle host {" ... "}".
            body = (effect ? "object TRectangle host {\n" : "") + std::string("object ") + cls + " o {\n" + lines + "}\n" +
                   (effect ? "}\n" : "");
        }
        // Header line, then the root object f of class TPropForm enclosing the body, stored as
        // "p.layout" in this fixture's resources.
        resources.Add("p.layout", "vostrel layout 1\nobject TPropForm f {\n" + body + "}\n");
        try {
            // Only ELayoutError becomes a returned message. Any other exception escapes and fails
            // the test as an error.
            LoadLayout(*form, "TPropForm", "p.layout", resources);
        } catch (const ELayoutError& e) {
            return e.what();
        }
        // A deep search is needed because an effect's "o" sits inside host rather than directly in
        // the form.
        object = cls == "TForm" ? form : form->FindComponentDeep("o");
        // The empty string means the load succeeded, which is what the assertions compare against.
        return "";
    }
};

// Value-parameterized: one test instance per row of Cases().
class ClassProperties : public ::testing::TestWithParam<TPropCase> {};

TEST_P(ClassProperties, ChangeWhatTheObjectReportsOrAreRefusedByName) {
    const TPropCase& c = GetParam();
    // A single property line, e.g. "Opacity = 0.5\n".
    const std::string line = c.path + " = " + c.value + "\n";
    // A refused row needs only one load. If that load wrongly succeeds, the error is "", neither
    // find matches, and both expectations fail.
    if (!c.report) {
        Loaded refused;
        const std::string error = refused.Load(c.cls, line);
        // The message must name the class as "class <cls>" as well as the path, so it points at
        // both.
        EXPECT_NE(error.find("class " + c.cls), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        return;
    }
    // plain loads with no lines and keeps the class's defaults, while set loads the row's one
    // line. Each row's value must therefore differ from the default, or the row fails.
    Loaded plain, set;
    ASSERT_EQ(plain.Load(c.cls, ""), "");
    ASSERT_EQ(set.Load(c.cls, line), "");
    // Checked before dereferencing, since a successful load whose search found no "o" would leave
    // object null.
    ASSERT_TRUE(plain.object && set.object);
    // The reports are compared as the strings As produced, so a value the setter ignores shows as
    // two equal strings.
    EXPECT_NE(c.report(*plain.object), c.report(*set.object)) << "setting it changed nothing";
}

// Names each instance after its row, e.g. "TButton.FontColorForState.Normal" becomes
// "TButton_FontColorForState_Normal".
INSTANTIATE_TEST_SUITE_P(Table, ClassProperties, ::testing::ValuesIn(Cases()), [](const auto& param) {
    std::string name = param.param.cls + "_" + param.param.path;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Each registration and each refusal of the GUI layer has a row above that
// reaches it: through the row's class, the path resolves to it.
TEST(ClassProperties, TheTableCoversEveryRegisteredAndRefusedPath) {
    // Reads the registry as it stands when this test runs. Any registration made later is not
    // checked.
    const TClassRegistry& r = ClassRegistry();
    const std::vector<TPropCase> cases = Cases();
    // A path counts as covered when some row has that exact path and resolving it through the
    // row's class lands on this very registration. A property registered on a base class is
    // therefore covered by a row on any class that inherits it.
    auto covered = [&](const std::string& path, auto matches) {
        for (const TPropCase& c : cases)
            if (c.path == path && matches(r.LookupProperty(c.cls, path))) return true;
        return false;
    };
    // Registrations are identified by address, so two classes registering the same path each need
    // a row that resolves to their own entry.
    for (const auto& [name, info] : r.Classes()) {
        for (const auto& [path, setter] : info.properties)
            EXPECT_TRUE(covered(path, [&](auto l) { return l.setter == &setter; })) << name << "." << path;
        // Refusals get the same treatment: the row's lookup must resolve to this class's refusal
        // entry by address.
        for (const auto& [path, why] : info.refused)
            EXPECT_TRUE(covered(path, [&](auto l) { return l.refusal == &why; })) << name << " refuses " << path;
    }
}

}  // namespace
