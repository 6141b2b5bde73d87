// Window chrome: caption buttons, dragging by the title bar, the picture's glow.
#include "titlebar/title_bar.h"

void TfraTitleBar::CaptionButtonApplyStyle(TObject*) {}
void TfraTitleBar::CaptionButtonClick(TObject*) {}
void TfraTitleBar::CaptionButtonMouseEnter(TObject*) {}
void TfraTitleBar::CaptionButtonMouseLeave(TObject*) {}
void TfraTitleBar::layTitleBarDblClick(TObject*) {}
void TfraTitleBar::layTitleBarMouseDown(TObject*, TMouseButton, TShiftState, float, float) {}
void TfraTitleBar::layTitleBarMouseMove(TObject*, TShiftState, float, float) {}
void TfraTitleBar::layTitleBarMouseUp(TObject*, TMouseButton, TShiftState, float, float) {}
void TfraTitleBar::layUserImageMouseEnter(TObject*) {}
void TfraTitleBar::layUserImageMouseLeave(TObject*) {}
