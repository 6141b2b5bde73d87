#pragma once
#include <cstdint>
#include "gui/core/geometry.h"

typedef struct _cairo cairo_t;
class TForm;

// Draws the damaged part of a form's client area onto cr, whose origin is
// the client area's top-left corner. Applies styles to controls that need
// it (raising OnApplyStyleLookup) before they are first drawn.
void PaintForm(TForm& form, cairo_t* cr, const TRectF& damage, int64_t nowMicros);
