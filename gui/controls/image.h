#pragma once
#include "gui/controls/control.h"
#include "gui/paint/bitmap.h"

namespace vostrel {

/// How an image draws its picture in its area: Fit (scaled to fit, centred,
/// ratio kept), Stretch (to the area), Tile (repeated), Original (at its size,
/// top-left), Center (at its size, centred), Place (like Fit, never enlarged).
enum class TImageWrapMode { Fit, Stretch, Tile, Original, Center, Place };

/// A picture, drawn inside the control less its BitmapMargins.
class TImage : public TControl {
public:
    /// A 100 × 100 image owned by owner, with no picture.
    explicit TImage(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    /// The picture (shared, not copied).
    /// @{
    const TBitmap& Bitmap() const { return fBitmap; }
    void SetBitmap(const TBitmap& b) { ChangeLook(fBitmap, b); }
    /// @}
    /// Space left empty round the picture, in logical pixels.
    /// @{
    TBounds& BitmapMargins() { return fBitmapMargins; }
    const TBounds& BitmapMargins() const { return fBitmapMargins; }
    /// @}
    /// How the picture fills the area (Fit by default).
    /// @{
    TImageWrapMode WrapMode() const { return fWrapMode; }
    void SetWrapMode(TImageWrapMode m) { ChangeLook(fWrapMode, m); }
    /// @}
    void Paint(TCanvas& canvas) override;

private:
    TBitmap fBitmap;
    TBounds fBitmapMargins;
    TImageWrapMode fWrapMode = TImageWrapMode::Fit;
};

}  // namespace vostrel
