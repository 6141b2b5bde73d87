// Window chrome: caption buttons, dragging by the title bar, the picture's glow.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <limits>

#include "gui/core/strings.h"
#include "gui/form/form.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"
#include "titlebar/internal/caption_symbols.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

namespace {

// Cuts toward zero to a 32-bit whole number. A coordinate that is not a
// number, or beyond the range, must not move the window somewhere absurd:
// NaN counts as 0 and the rest is clamped.
int64_t TruncToInt(float v) {
    if (std::isnan(v)) return 0;
    const double t = std::trunc(double(v));
    return int64_t(std::clamp(t, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
}

int ClampToInt(int64_t v) {
    return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void TfraTitleBar::CaptionButtonApplyStyle(TObject* Sender) {
    auto* button = dynamic_cast<TLabel*>(Sender);
    if (!button) return;
    button->SetStyledSettings(TStyledSetting::Style | TStyledSetting::FontColor);
    button->TextSettings().SetFontFamily(kCaptionSymbolFamily);
    button->TextSettings().SetFontSize(16);
    button->TextSettings().SetHorzAlign(TTextAlign::Center);
    button->SetAutoSize(false);
    button->SetWidth(button->Height());
    f_StyleN = RoleKey(button->StyleName());
    if (f_StyleN == RoleTag::MinButton)
        button->SetText("0");
    else if (f_StyleN == RoleTag::MaxButton)
        SetMaximiseGlyph(MaximiseGlyph());
    else if (f_StyleN == RoleTag::CloseButton)
        button->SetText("r");
    button->OnMouseEnter = TNotifyEvent(this, &TfraTitleBar::CaptionButtonMouseEnter);
    button->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::CaptionButtonMouseLeave);
    button->OnClick = TNotifyEvent(this, &TfraTitleBar::CaptionButtonClick);
    // The style just set its look afresh: dimmed again while inactive.
    if (f_WindowInactive && f_DimsWhenInactive) DimLabel(button);
}

const char* TfraTitleBar::MaximiseGlyph() const {
    auto* form = dynamic_cast<TForm*>(Owner());
    return form && form->WindowState() == TWindowState::wsMaximized ? "2" : "1";
}

void TfraTitleBar::SetMaximiseGlyph(const char* glyph) {
    lblMaxBtn->SetText(glyph);
    const TCaptionButtonText& t = std::string_view(glyph) == "2" ? f_Texts.restore : f_Texts.maximise;
    lblMaxBtn->SetAccessibleName(t.name);
    lblMaxBtn->SetHint(t.tooltip);
}

void TfraTitleBar::SetTexts(const TTitleBarTexts& texts) {
    f_Texts = texts;
    lblMinBtn->SetAccessibleName(texts.minimise.name);
    lblMinBtn->SetHint(texts.minimise.tooltip);
    lblCloseBtn->SetAccessibleName(texts.close.name);
    lblCloseBtn->SetHint(texts.close.tooltip);
    SetMaximiseGlyph(MaximiseGlyph());
    if (rectUserImage) rectUserImage->SetAccessibleName(texts.userPicture);
    if (f_MoreLabel) f_MoreLabel->SetAccessibleName(texts.moreMenus);
    // The bar's own window menu takes the same words.
    NameWindowMenuItems();
}

// The click below writes the glyph it expects; the window manager may
// decide otherwise, or change the state on its own later, and this is
// where the glyph catches up with what the window really is, and where the
// host hears of a change, once.
void TfraTitleBar::WindowStateChanged() {
    if (lblMaxBtn && RoleKey(lblMaxBtn->StyleName()) == RoleTag::MaxButton) SetMaximiseGlyph(MaximiseGlyph());
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!form || form->WindowState() == f_ReportedState) return;
    f_ReportedState = form->WindowState();
    OnWindowStateChanged(*this, f_ReportedState);
}

void TfraTitleBar::Loaded() {
    TFrame::Loaded();
    // The frame's own layout finishes loading before its fields are bound;
    // the window that holds it finishes (with its overrides) later.
    if (!lblTitleText) return;
    ArrangeFromDesktop();
}

// The desktop's habits, the chrome laid out by them, the menus fitted to
// the bar and the window's least size: once the bar is built (in code) and
// again once the window holding it has loaded (with its overrides).
void TfraTitleBar::ArrangeFromDesktop() {
    FollowDesktop();
    ArrangeChrome();
    LayOutMenuBar();
    ApplyMinimumWindowSize();
}

void TfraTitleBar::ApplyMinimumWindowSize() {
    if (auto* form = dynamic_cast<TForm*>(Owner())) {
        const TPointF size = MinimumWindowSize();
        form->SetMinimumClientSize(int(std::ceil(size.X)), int(std::ceil(size.Y)));
    }
}

void TfraTitleBar::CaptionButtonClick(TObject* Sender) {
    auto* button = dynamic_cast<TFmxObject*>(Sender);
    f_StyleN = button ? RoleKey(button->StyleName()) : std::string();
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!form) return;
    if (f_StyleN == RoleTag::CloseButton) form->Close();
    if (f_StyleN == RoleTag::MinButton) {
        form->SetWindowState(TWindowState::wsMinimized);
        SetMaximiseGlyph("1");
    }
    if (f_StyleN == RoleTag::MaxButton) {
        // The window's state decides; the glyph is only written.
        if (form->WindowState() != TWindowState::wsNormal) {
            form->SetWindowState(TWindowState::wsNormal);
            SetMaximiseGlyph("1");
        } else {
            form->SetWindowState(TWindowState::wsMaximized);
            SetMaximiseGlyph("2");
        }
    }
}

void TfraTitleBar::CaptionButtonMouseEnter(TObject* Sender) {
    auto* button = dynamic_cast<TFmxObject*>(Sender);
    f_StyleN = button ? RoleKey(button->StyleName()) : std::string();
    if (f_StyleN == RoleTag::MinButton || f_StyleN == RoleTag::MaxButton) InnerGlowEffect->SetGlowColor(TAlphaColors::Gold);
    if (f_StyleN == RoleTag::CloseButton) InnerGlowEffect->SetGlowColor(TAlphaColors::Red);
    InnerGlowEffect->SetParent(button);
    InnerGlowEffect->SetEnabled(true);
}

void TfraTitleBar::CaptionButtonMouseLeave(TObject* /*Sender*/) { InnerGlowEffect->SetEnabled(false); }

void TfraTitleBar::layTitleBarDblClick(TObject* /*Sender*/) { RunDoubleClickAction(); }

void TfraTitleBar::layTitleBarMouseDown(TObject*, TMouseButton Button, TShiftState, float X, float Y) {
    if (Button == TMouseButton::mbRight) {
        f_MouseDowned = false;
        ShowWindowMenu(layTitleBar->LocalToAbsolute({X, Y}));
        return;
    }
    f_MouseDowned = true;
    f_MouseDownPosition = {X, Y};
}

void TfraTitleBar::layTitleBarMouseMove(TObject*, TShiftState Shift, float X, float Y) {
    if (!f_MouseDowned) return;
    // A release that never reached the title bar: no button is held any more,
    // so the drag ends here as a release would, and nothing moves.
    if (!Has(Shift, AnyButton)) {
        layTitleBar->SetCursor(crDefault);
        f_MouseDowned = false;
        return;
    }
    auto* form = dynamic_cast<TForm*>(Owner());
    if (form && form->WindowState() == TWindowState::wsNormal) {
        layTitleBar->SetCursor(crSizeAll);
        // A comparison with a NaN on either side counts as a change.
        const bool changed = !(X == f_MouseDownPosition.X) || !(Y == f_MouseDownPosition.Y);
        if (changed) {
            form->SetLeft(ClampToInt(form->Left() + (TruncToInt(X) - TruncToInt(f_MouseDownPosition.X))));
            form->SetTop(ClampToInt(form->Top() + (TruncToInt(Y) - TruncToInt(f_MouseDownPosition.Y))));
        }
    }
    layTitleBar->SetAutoCapture(true);
}

void TfraTitleBar::layTitleBarMouseUp(TObject*, TMouseButton, TShiftState, float, float) {
    layTitleBar->SetCursor(crDefault);
    f_MouseDowned = false;
}

void TfraTitleBar::layUserImageMouseEnter(TObject* /*Sender*/) {
    if (!f_子菜单显示) GlowEffect1->SetEnabled(true);
}

void TfraTitleBar::layUserImageMouseLeave(TObject* /*Sender*/) { GlowEffect1->SetEnabled(false); }

}  // namespace vostrel
