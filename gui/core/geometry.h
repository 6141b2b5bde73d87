#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>

#include "gui/core/flags.h"

namespace vostrel {

struct TPointF {
    float X = 0, Y = 0;
    bool operator==(const TPointF&) const = default;
};

/// An edge of a rectangle, and a set of them (flags.h): which edges a
/// rectangle's stroke draws.
enum class TSide : uint8_t { Top = 1, Left = 2, Bottom = 4, Right = 8 };
template <>
struct TIsFlags<TSide> : std::true_type {};
using TSides = TSide;
constexpr TSides AllSides = TSide(15);

struct TRectF {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    static TRectF FromSize(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPointF p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    TRectF Offset(float dx, float dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    TRectF Intersect(const TRectF& o) const {
        return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
    }
    TRectF Union(const TRectF& o) const {
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right), std::max(Bottom, o.Bottom)};
    }
    bool operator==(const TRectF&) const = default;
};

/// r shrunk by d on every side.
inline TRectF InsetRect(const TRectF& r, float d) { return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }

/// A point property owned by a control (Position, Scale): setting X or Y
/// tells the owner, which realigns or repaints.
class TPosition {
public:
    explicit TPosition(std::function<void(TPointF old)> changed, TPointF initial = {})
        : fValue(initial), fChanged(std::move(changed)) {}
    float X() const { return fValue.X; }
    float Y() const { return fValue.Y; }
    TPointF Point() const { return fValue; }
    void SetX(float v) { Set({v, fValue.Y}); }
    void SetY(float v) { Set({fValue.X, v}); }
    void Set(TPointF p) {
        if (p == fValue) return;
        TPointF old = fValue;
        fValue = p;
        if (fChanged) fChanged(old);
    }
    /// Changes the value without telling the owner (the aligner's own writes).
    void SetSilently(TPointF p) { fValue = p; }

private:
    TPointF fValue;
    std::function<void(TPointF)> fChanged;
};

/// Four sides (Margins, Padding, BitmapMargins), settable one by one or whole.
class TBounds {
public:
    explicit TBounds(std::function<void()> changed = {}) : fChanged(std::move(changed)) {}
    float Left() const { return fL; }
    float Top() const { return fT; }
    float Right() const { return fR; }
    float Bottom() const { return fB; }
    void SetLeft(float v) { Set(v, fT, fR, fB); }
    void SetTop(float v) { Set(fL, v, fR, fB); }
    void SetRight(float v) { Set(fL, fT, v, fB); }
    void SetBottom(float v) { Set(fL, fT, fR, v); }
    void Set(float l, float t, float r, float b) {
        if (l == fL && t == fT && r == fR && b == fB) return;
        fL = l; fT = t; fR = r; fB = b;
        if (fChanged) fChanged();
    }
    void SetAll(float v) { Set(v, v, v, v); }

private:
    float fL = 0, fT = 0, fR = 0, fB = 0;
    std::function<void()> fChanged;
};

}  // namespace vostrel
