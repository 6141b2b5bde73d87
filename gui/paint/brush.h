#pragma once
#include <functional>
#include <vector>
#include "gui/core/tobject.h"
#include "gui/paint/bitmap.h"
#include "gui/paint/color.h"

namespace vostrel {

/// What a brush fills with: nothing, its Color, its Gradient, its Bitmap, or
/// a picture resource named by the layout data.
enum class TBrushKind { None, Solid, Gradient, Bitmap, Resource };
/// How a brush's bitmap covers the area: repeated at its stretched size,
/// repeated at its own size, or stretched once.
enum class TWrapMode { Tile, TileOriginal, TileStretch };

/// A colour stop of a gradient.
struct TGradientPoint {
    /// The colour at this stop.
    TAlphaColor Color;
    /// Where the stop lies, from 0 (start) to 1 (stop).
    float Offset;
    /// Same colour and offset.
    bool operator==(const TGradientPoint&) const = default;
};

/// A two-point (or more) linear gradient from StartPosition to StopPosition,
/// given as fractions of the filled rectangle.
struct TGradient {
    /// The stops, by offset (black to white by default).
    std::vector<TGradientPoint> Points{{TAlphaColors::Black, 0}, {TAlphaColors::White, 1}};
    /// Start and stop points, as fractions of the rectangle (top to bottom by default).
    /// @{
    float StartX = 0, StartY = 0, StopX = 0, StopY = 1;
    /// @}
    /// Same stops and points.
    bool operator==(const TGradient&) const = default;
};

/// A brush's picture and how it covers the area.
struct TBrushBitmap {
    /// The picture.
    TBitmap Bitmap;
    /// How it covers the area.
    TWrapMode WrapMode = TWrapMode::Tile;
};

/// How an area is filled. Controls hold their own brushes and take copies of
/// others through Assign, never a reference.
class TBrush : public TObject {
public:
    /// A brush of that kind and colour (ARGB).
    TBrush(TBrushKind kind, TAlphaColor color) : fKind(kind), fColor(color) {}
    /// Copies kind, colour and the rest; tells the holder once, and not at
    /// all when nothing differs.
    void Assign(const TBrush& source);

    /// What the brush fills with.
    /// @{
    TBrushKind Kind() const { return fKind; }
    void SetKind(TBrushKind k) { if (k != fKind) { fKind = k; Changed(); } }
    /// @}
    /// The colour of a Solid brush (ARGB).
    /// @{
    TAlphaColor Color() const { return fColor; }
    void SetColor(TAlphaColor c) { if (c != fColor) { fColor = c; Changed(); } }
    /// @}
    /// The gradient of a Gradient brush.
    /// @{
    const TGradient& Gradient() const { return fGradient; }
    void SetGradient(const TGradient& g) { if (!(g == fGradient)) { fGradient = g; Changed(); } }
    /// @}
    /// The picture of a Bitmap brush, and its wrap mode.
    const TBrushBitmap& Bitmap() const { return fBitmap; }
    /// Sets the picture of a Bitmap brush.
    void SetBitmap(const TBitmap& b) { if (!(b == fBitmap.Bitmap)) { fBitmap.Bitmap = b; Changed(); } }
    /// Sets how the picture covers the area.
    void SetWrapMode(TWrapMode m) { if (m != fBitmap.WrapMode) { fBitmap.WrapMode = m; Changed(); } }

    /// The control holding this brush repaints when it changes.
    void SetOnChanged(std::function<void()> f) { fOnChanged = std::move(f); }

protected:
    /// Tells the holder (SetOnChanged) of a change.
    void Changed() { if (fOnChanged) fOnChanged(); }

private:
    TBrushKind fKind;
    TAlphaColor fColor;
    TGradient fGradient;
    TBrushBitmap fBitmap;
    std::function<void()> fOnChanged;
};

/// A brush for lines and outlines: a TBrush with a thickness.
class TStrokeBrush : public TBrush {
public:
    /// A stroke of that kind and colour, 1 pixel thick.
    TStrokeBrush(TBrushKind kind, TAlphaColor color) : TBrush(kind, color) {}
    /// The line's thickness, in logical pixels.
    /// @{
    float Thickness() const { return fThickness; }
    void SetThickness(float t) { if (t != fThickness) { fThickness = t; Changed(); } }
    /// @}

private:
    friend class TBrush;  // Assign copies the thickness with the rest, telling the holder once
    float fThickness = 1;
};

}  // namespace vostrel
