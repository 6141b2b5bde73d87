#include "gui/controls/image.h"

TImage::TImage(TComponent* owner) : TControl(owner), fBitmapMargins([this] { Repaint(); }) { SetSize(100, 100); }
