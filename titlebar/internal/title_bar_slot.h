#pragma once
#include "gui/controls/layout.h"

namespace vostrel {

class TfraTitleBar;

// A place in the bar for a host's own controls (TTitleBar::StartSlot,
// EndSlot): as wide as what it holds, and the bar is arranged again
// whenever that changes (title_bar_slots.cpp).
class TTitleBarSlot : public TLayout {
public:
    TTitleBarSlot(TfraTitleBar& bar, const char* name);
    // The aligned, visible children side by side, margins included.
    float ContentWidth() const;

protected:
    void ChildrenChanged() override;
    void ChildLayoutChanged() override;

private:
    TfraTitleBar& fBar;
};

}  // namespace vostrel
