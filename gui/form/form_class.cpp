// TForm, TFrame and TOpenDialog as layout data names them.
#include "gui/form/form.h"
#include "gui/form/frame.h"
#include "gui/form/open_dialog.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"
#include "gui/styles/style_book.h"

namespace vostrel {

namespace {

// A whole window measure: converting a number beyond int would be undefined.
int WindowInt(const LayoutValue& v, int lo, int hi) {
    // The range is checked before the cast, because converting an out-of-range double to int is
    // undefined. Fractions are truncated toward zero: 640.7 becomes 640.
    const double d = ValueNumber(v);
    if (d < lo || d > hi)
        throw ELayoutValue("expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(d);
}

// The largest window a screen has room for, and X11's 16-bit coordinates.
constexpr int kMaxClientSide = 16384;
// These bounds are the signed 16-bit range that X11 coordinates use.
constexpr int kMinWindowPos = -32768, kMaxWindowPos = 32767;

}  // namespace

// Each class is registered under the name layout data uses, with the properties and events it may
// set.
void RegisterFormClasses(TClassRegistry& r) {
    ClassDef<TFrame>(r, "TFrame", "TControl");

    ClassDef<TOpenDialog>(r, "TOpenDialog", "")
        .Prop("Filter", [](TOpenDialog& d, const LayoutValue& v) { d.Filter = ValueString(v); })
        .Prop("InitialDir", [](TOpenDialog& d, const LayoutValue& v) { d.InitialDir = ValueString(v); });

    ClassDef<TForm>(r, "TForm", "TFmxObject", false)
        .Prop("Caption", [](TForm& f, const LayoutValue& v) { f.SetCaption(ValueString(v)); })
        .Prop("ClientWidth", [](TForm& f, const LayoutValue& v) { f.SetClientWidth(WindowInt(v, 0, kMaxClientSide)); })
        .Prop("ClientHeight", [](TForm& f, const LayoutValue& v) { f.SetClientHeight(WindowInt(v, 0, kMaxClientSide)); })
        .Prop("Left", [](TForm& f, const LayoutValue& v) { f.SetLeft(WindowInt(v, kMinWindowPos, kMaxWindowPos)); })
        .Prop("Top", [](TForm& f, const LayoutValue& v) { f.SetTop(WindowInt(v, kMinWindowPos, kMaxWindowPos)); })
        .Prop("BorderStyle", [](TForm& f, const LayoutValue& v) {
            f.SetBorderStyle(ValueEnum<TFmxFormBorderStyle>(v, {{"None", TFmxFormBorderStyle::None},
                                                                {"Single", TFmxFormBorderStyle::Single},
                                                                {"Sizeable", TFmxFormBorderStyle::Sizeable}}));
        })
        .Prop("FormFactor.Width", [](TForm& f, const LayoutValue& v) {
            // The two FormFactor sides arrive as separate properties, so each keeps the other's
            // stored value.
            f.SetFormFactor(WindowInt(v, 0, kMaxClientSide), f.FormFactor().Y);
        })
        .Prop("FormFactor.Height", [](TForm& f, const LayoutValue& v) {
            f.SetFormFactor(f.FormFactor().X, WindowInt(v, 0, kMaxClientSide));
        })
        // Forms run on the desktop: the set must say so, and may say no more.
        .Prop("FormFactor.Devices", [](TForm&, const LayoutValue& v) {
            // Only a set whose value is exactly the Desktop member (1) is accepted. An empty set
            // gives 0 and is rejected.
            if (!ValueSet<uint8_t>(v, {{"Desktop", 1}}))
                throw ELayoutValue("class TForm runs on the desktop; expected [Desktop]");
        })
        .Prop("StyleBook", [](TForm& f, const LayoutValue& v, TLoadContext& ctx) {
            TForm* form = &f;
            // The book is named by identifier and may be loaded after the form, so it is resolved
            // later. A component that is not a TStyleBook fails the load.
            ctx.resolveLater(ValueIdent(v), [form](TComponent* c) {
                auto* book = dynamic_cast<TStyleBook*>(c);
                if (!book) throw ELayoutValue("not a style book");
                form->SetStyleBook(book);
            });
        })
        .Event("OnCreate", &TForm::OnCreate)
        .Event("OnKeyDown", &TForm::OnKeyDown)
        .Event("OnKeyUp", &TForm::OnKeyUp)
        .Event("OnActivate", &TForm::OnActivate)
        .Event("OnDeactivate", &TForm::OnDeactivate);
}

}  // namespace vostrel
