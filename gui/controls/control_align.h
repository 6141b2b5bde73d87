#pragma once
#include "gui/core/geometry.h"

namespace vostrel {

class TFmxObject;

/// Lays out the aligned control children of `parent` (width × height, with
/// the given padding). Shared by controls and forms.
void AlignChildren(TFmxObject& parent, const TBounds& padding, float width, float height);

}  // namespace vostrel
