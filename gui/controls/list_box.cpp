#include "gui/controls/list_box.h"

void TListBox::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    const int row = fItemHeight > 0 ? static_cast<int>(y / fItemHeight) : -1;
    if (row >= 0 && row < static_cast<int>(fItems.size())) SetItemIndex(row);
}
