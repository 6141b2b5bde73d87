// Painting reads the tree and changes nothing; culling uses the visual
// extent, so what a control draws outside its bounds survives a repaint.
#include <cairo.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gui/controls/label.h"
#include "gui/controls/selection.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// Damage that touches only a grip (outside the selection's bounds) draws
// the grip again instead of leaving the background over it.
TEST(PaintCulling, DamageOnAGripAloneRedrawsTheGrip) {
    PaintFixture f(80, 80);
    auto* s = new TSelection(f.form);
    s->SetParent(f.form);
    s->SetBounds(20, 20, 40, 30);
    f.Paint();
    const uint32_t grip = f.Pixel(18, 18);  // the top-left grip, outside the bounds
    ASSERT_NE(grip, f.background);

    f.Paint({16, 16, 19, 19});
    EXPECT_EQ(f.Pixel(18, 18), grip);

    // Freed, it damages its grips too, so none is left on the screen.
    TFormDriver::TakeDamage(*f.form);
    delete s;
    f.Paint(TFormDriver::TakeDamage(*f.form));
    EXPECT_EQ(f.Pixel(18, 18), f.background);
    EXPECT_EQ(f.Pixel(61, 51), f.background);
}

// Everything a setter could change, control by control in tree order.
void Describe(const TFmxObject& o, std::ostringstream& out) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        const TFmxObject* child = o.Children(i);
        if (const TControl* c = child->AsControl()) {
            out << c->Name() << ' ' << c->Position().X() << ',' << c->Position().Y() << ' ' << c->Width() << 'x'
                << c->Height() << ' ' << c->Scale().X() << ',' << c->Scale().Y() << ' ' << c->Visible()
                << c->Enabled() << c->ClipChildren() << c->StyleApplied() << ' ' << c->Opacity();
            if (auto* l = dynamic_cast<const TLabel*>(c)) out << " '" << l->Text() << "' " << l->TextSettings().Font().Size;
            out << '\n';
        }
        Describe(*child, out);
    }
}

std::string Snapshot(const TForm& form) {
    std::ostringstream out;
    out << form.ClientWidth() << 'x' << form.ClientHeight() << '\n';
    Describe(form, out);
    return out.str();
}

// The real window with its styles still pending (as construction leaves
// it): painting it twice, whole, changes no control and damages nothing;
// the pre-paint pass is what applies the styles.
TEST(PaintReads, PaintingTwiceChangesNothingInTheTree) {
    MainWindow w(/*applyStyles=*/false);
    TFormDriver::TakeDamage(*w.form);
    const std::string before = Snapshot(*w.form);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w.form->ClientWidth(),
                                                          w.form->ClientHeight());
    const TRectF all{0, 0, float(w.form->ClientWidth()), float(w.form->ClientHeight())};
    for (int i = 0; i < 2; ++i) {
        cairo_t* cr = cairo_create(surface);
        PaintForm(*w.form, cr, all, w.Clock().NowMicros());
        cairo_destroy(cr);
        EXPECT_EQ(Snapshot(*w.form), before) << "paint " << i + 1 << " changed the tree";
        EXPECT_FALSE(TFormDriver::HasDamage(*w.form)) << "paint " << i + 1 << " damaged the window";
    }
    cairo_surface_destroy(surface);

    TFormDriver::PrepareToPaint(*w.form);
    EXPECT_NE(Snapshot(*w.form), before) << "the pre-paint pass applies the pending styles";
    const std::string prepared = Snapshot(*w.form);
    TFormDriver::TakeDamage(*w.form);
    // The platform's paint: pre-paint pass, then the paint; a second one
    // finds nothing left to do.
    w.window().Paint(w.Clock().NowMicros());
    w.form->Background()->Repaint();
    w.window().Paint(w.Clock().NowMicros());
    EXPECT_EQ(Snapshot(*w.form), prepared);
    EXPECT_FALSE(TFormDriver::HasDamage(*w.form));
}

}  // namespace
