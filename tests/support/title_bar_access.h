/*
 * Gives tests reach into a title bar frame's private fields and member functions. The field
 * accessors return references or raw pointers into the frame itself, so a test can both read and
 * overwrite its state. The handler accessors build event values bound to this frame, for
 * comparison with what its controls hold. The last group runs private operations on the frame.
 * Only a reference to the frame is kept, so an accessor must not outlive the frame it was made
 * from.
 */
#pragma once
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

// Tests reach the frame's private state and operations through here.
class TitleBarAccess {
public:
    // Made where it is used, as in TitleBarAccess(b), since it holds the frame by reference and
    // keeps nothing alive.
    explicit TitleBarAccess(TfraTitleBar& bar) : b(bar) {}
    // Returned by reference, so a test can set these flags and fields as well as read them.
    bool& MouseDowned() { return b.f_MouseDowned; }
    TPointF& MouseDownPosition() { return b.f_MouseDownPosition; }
    std::string& StyleN() { return b.f_StyleN; }
    // Through get() the brushes stay owned by the frame; each pointer is null wherever the frame
    // holds no brush.
    TBrush* HighlightFill() { return b.f_子菜单高亮背景颜色.get(); }
    TBrush* NormalFill() { return b.f_子菜单标准背景颜色.get(); }
    TStrokeBrush* HighlightStroke() { return b.f_子菜单高亮边框颜色.get(); }
    TStrokeBrush* NormalStroke() { return b.f_子菜单标准边框颜色.get(); }
    TControl* HoveredControl() { return b.f_HoveredControl; }
    TNotifyEvent& SavedClick() { return b.f_SavedClickEvent; }
    TNotifyEvent& SavedMouseLeave() { return b.f_SavedMouseLeaveEvent; }
    TRectangle* HighlightBar() { return b.f_主菜单高亮显示条.get(); }
    bool& MenuOpen() { return b.f_子菜单显示; }
    bool& MouseLeave() { return b.f_MouseLeave; }

    // Handler references as the frame binds them, for comparisons.
    TNotifyEvent CaptionButtonApplyStyle() { return {&b, &TfraTitleBar::CaptionButtonApplyStyle}; }
    TNotifyEvent CaptionButtonClick() { return {&b, &TfraTitleBar::CaptionButtonClick}; }
    TNotifyEvent CaptionButtonMouseEnter() { return {&b, &TfraTitleBar::CaptionButtonMouseEnter}; }
    TNotifyEvent CaptionButtonMouseLeave() { return {&b, &TfraTitleBar::CaptionButtonMouseLeave}; }
    TNotifyEvent MenuItemMouseEnter() { return {&b, &TfraTitleBar::MenuItemMouseEnter}; }
    TNotifyEvent MenuItemMouseLeave() { return {&b, &TfraTitleBar::MenuItemMouseLeave}; }
    TMouseEvent MainMenuItemMouseDown() { return {&b, &TfraTitleBar::MainMenuItemMouseDown}; }
    TNotifyEvent SubmenuItemClick() { return {&b, &TfraTitleBar::SubmenuItemClick}; }
    TNotifyEvent InterceptedClick() { return {&b, &TfraTitleBar::InterceptedClick}; }
    TNotifyEvent InterceptedMouseLeave() { return {&b, &TfraTitleBar::InterceptedMouseLeave}; }
    TNotifyEvent TimerHandler() { return {&b, &TfraTitleBar::tmrMenuTimer}; }

    // Each call goes straight to the frame's own private method.
    void HideAllSubmenus() { b.HideAllSubmenus(); }
    void ApplyRoleSetup() { b.ApplyRoleSetup(); }
    bool EnsureCascadeArrow(TFmxObject* item, bool create) { return b.EnsureCascadeArrow(item, create); }
    void RepaintOwnerForm() { b.RepaintOwnerForm(); }

private:
    TfraTitleBar& b;
};

}  // namespace vostrel
