#pragma once
#include <functional>
#include <vector>
#include "gui/core/tobject.h"
#include "gui/paint/bitmap.h"
#include "gui/paint/color.h"

namespace vostrel {

enum class TBrushKind { None, Solid, Gradient, Bitmap, Resource };
enum class TWrapMode { Tile, TileOriginal, TileStretch };

struct TGradientPoint {
    TAlphaColor Color;
    float Offset;
    bool operator==(const TGradientPoint&) const = default;
};

/// A two-point (or more) linear gradient from StartPosition to StopPosition,
/// given as fractions of the filled rectangle.
struct TGradient {
    std::vector<TGradientPoint> Points{{TAlphaColors::Black, 0}, {TAlphaColors::White, 1}};
    float StartX = 0, StartY = 0, StopX = 0, StopY = 1;
    bool operator==(const TGradient&) const = default;
};

struct TBrushBitmap {
    TBitmap Bitmap;
    TWrapMode WrapMode = TWrapMode::Tile;
};

/// How an area is filled. Controls hold their own brushes and take copies of
/// others through Assign, never a reference.
class TBrush : public TObject {
public:
    TBrush(TBrushKind kind, TAlphaColor color) : fKind(kind), fColor(color) {}
    /// Copies kind, colour and the rest; tells the holder once, and not at
    /// all when nothing differs.
    void Assign(const TBrush& source);

    TBrushKind Kind() const { return fKind; }
    void SetKind(TBrushKind k) { if (k != fKind) { fKind = k; Changed(); } }
    TAlphaColor Color() const { return fColor; }
    void SetColor(TAlphaColor c) { if (c != fColor) { fColor = c; Changed(); } }
    const TGradient& Gradient() const { return fGradient; }
    void SetGradient(const TGradient& g) { if (!(g == fGradient)) { fGradient = g; Changed(); } }
    const TBrushBitmap& Bitmap() const { return fBitmap; }
    void SetBitmap(const TBitmap& b) { if (!(b == fBitmap.Bitmap)) { fBitmap.Bitmap = b; Changed(); } }
    void SetWrapMode(TWrapMode m) { if (m != fBitmap.WrapMode) { fBitmap.WrapMode = m; Changed(); } }

    /// The control holding this brush repaints when it changes.
    void SetOnChanged(std::function<void()> f) { fOnChanged = std::move(f); }

protected:
    void Changed() { if (fOnChanged) fOnChanged(); }

private:
    TBrushKind fKind;
    TAlphaColor fColor;
    TGradient fGradient;
    TBrushBitmap fBitmap;
    std::function<void()> fOnChanged;
};

class TStrokeBrush : public TBrush {
public:
    TStrokeBrush(TBrushKind kind, TAlphaColor color) : TBrush(kind, color) {}
    float Thickness() const { return fThickness; }
    void SetThickness(float t) { if (t != fThickness) { fThickness = t; Changed(); } }

private:
    friend class TBrush;  // Assign copies the thickness with the rest, telling the holder once
    float fThickness = 1;
};

}  // namespace vostrel
