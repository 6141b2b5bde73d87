#pragma once
#include "gui/controls/control.h"
#include "gui/paint/bitmap.h"

namespace vostrel {

enum class TImageWrapMode { Fit, Stretch, Tile, Original, Center, Place };

/// A picture, drawn inside the control less its BitmapMargins.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    const TBitmap& Bitmap() const { return fBitmap; }
    void SetBitmap(const TBitmap& b) { ChangeLook(fBitmap, b); }
    TBounds& BitmapMargins() { return fBitmapMargins; }
    const TBounds& BitmapMargins() const { return fBitmapMargins; }
    TImageWrapMode WrapMode() const { return fWrapMode; }
    void SetWrapMode(TImageWrapMode m) { ChangeLook(fWrapMode, m); }
    void Paint(TCanvas& canvas) override;

private:
    TBitmap fBitmap;
    TBounds fBitmapMargins;
    TImageWrapMode fWrapMode = TImageWrapMode::Fit;
};

}  // namespace vostrel
