/*
 * Walks a form's control tree to find the controls it shows in popups past its edges, and widens
 * areas onto a grid shared by logical and device pixels.
 */
#include "gui/form/popup_areas.h"

#include <cmath>

#include "gui/controls/control.h"
#include "gui/form/form.h"

namespace vostrel {

namespace {

TRectF WholePixels(const TRectF& r) {
    return {std::floor(r.Left), std::floor(r.Top), std::ceil(r.Right), std::ceil(r.Bottom)};
}

bool Inside(const TRectF& r, const TRectF& client) {
    return r.Left >= client.Left && r.Top >= client.Top && r.Right <= client.Right && r.Bottom <= client.Bottom;
}

// `parent` is the index of the popup the walk is inside, -1 for the window.
void Collect(const TFmxObject& object, const TRectF& client, int parent, std::vector<TPopupArea>& areas) {
    for (int i = 0; i < object.ChildrenCount(); ++i) {
        const TControl* c = object.Children(i)->AsControl();
        if (!c || !c->Visible() || c->Collapsed()) continue;
        int inside = parent;
        if (c->BeyondWindow()) {
            const TRectF r = WholePixels(c->AbsoluteRect());
            // A control wholly inside the client stays in the window unless an enclosing popup
            // already holds it; its children are walked either way.
            if (!r.IsEmpty() && (parent >= 0 || !Inside(r, client))) {
                areas.push_back({r, c, parent});
                // Children found below take this popup as their parent, which also puts parents
                // before children in the list.
                inside = int(areas.size()) - 1;
            }
        }
        Collect(*c, client, inside, areas);
    }
}

}  // namespace

std::vector<TPopupArea> PopupAreas(const TForm& form) {
    std::vector<TPopupArea> areas;
    Collect(form, {0, 0, float(form.ClientWidth()), float(form.ClientHeight())}, -1, areas);
    return areas;
}

TRectF OnDevicePixels(const TRectF& area, double scale) {
    // The smallest step of logical pixels that is whole device pixels too.
    int step = 1;
    while (step < 120 && std::abs(step * scale - std::round(step * scale)) > 1e-6) ++step;
    auto down = [step](float v) { return float(std::floor(v / float(step)) * float(step)); };
    auto up = [step](float v) { return float(std::ceil(v / float(step)) * float(step)); };
    // At scale 1.5, Left 3 becomes 2 and Right 7 becomes 8.
    return {down(area.Left), down(area.Top), up(area.Right), up(area.Bottom)};
}

}  // namespace vostrel
