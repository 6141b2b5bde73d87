#pragma once
#include <string>
#include <vector>
#include "gui/controls/styled_control.h"

namespace vostrel {

/// A framed list of text items, one row per ItemHeight.
class TListBox : public TStyledControl {
public:
    /// A 200 × 200 list owned by owner, empty.
    explicit TListBox(TComponent* owner) : TStyledControl(owner) { SetSize(200, 200); }
    TAccessibleRole AccessibleRole() const override;
    /// Each row's height, in logical pixels.
    /// @{
    float ItemHeight() const { return fItemHeight; }
    void SetItemHeight(float h) { ChangeLook(fItemHeight, h); }
    /// @}
    /// The rows' texts.
    const std::vector<std::string>& Items() const { return fItems; }
    /// Adds a row at the end.
    void AddItem(const std::string& text) { fItems.push_back(text); Repaint(); }
    /// The chosen row, -1 for none.
    /// @{
    int ItemIndex() const { return fItemIndex; }
    void SetItemIndex(int i) { ChangeLook(fItemIndex, i); }
    /// @}
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    /// Up and Down move the chosen row by one, Home and End to the first and
    /// the last; with none chosen, Up and Down choose the first.
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    void Paint(TCanvas& canvas) override;

private:
    float fItemHeight = 19;
    std::vector<std::string> fItems;
    int fItemIndex = -1;
};

}  // namespace vostrel
