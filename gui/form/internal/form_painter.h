#pragma once
#include <cstdint>
#include "gui/core/geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace vostrel {

class TForm;

// Draws the damaged part of a form's client area onto cr, whose origin is
// the client area's top-left corner. Painting only reads the tree: the
// caller runs the pre-paint pass (TForm::PrepareToPaint: pending styles and
// their OnApplyStyleLookup handlers) first, and takes the damage after it.
void PaintForm(TForm& form, cairo_t* cr, const TRectF& damage, int64_t nowMicros);

// Whole device pixels, [Left, Right) x [Top, Bottom).
struct TPixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TPixelRect&) const = default;
};

// The device pixels a logical rectangle touches at a scale, inside a
// width x height image: rounded outward, so that a pixel an edge covers
// only in part is drawn again whole.
TPixelRect DevicePixels(const TRectF& logical, double scale, int width, int height);

// Draws a form's damage (logical) into an image of device pixels at a scale:
// every device pixel it touches is drawn again, through a cairo context
// scaled by `scale`, so that text and shapes come out at the device's
// resolution. Returns the pixels drawn.
TPixelRect PaintFormAtScale(TForm& form, cairo_surface_t* image, double scale, const TRectF& damage,
                            int64_t nowMicros);

// The same for an image that shows `shown` (logical, in the form's client
// coordinates, perhaps past the client's edges: a popup): the image's
// top-left is shown's, and only what lies in it is drawn.
TPixelRect PaintFormAreaAtScale(TForm& form, cairo_surface_t* image, double scale, const TRectF& shown,
                                const TRectF& damage, int64_t nowMicros);

}  // namespace vostrel
