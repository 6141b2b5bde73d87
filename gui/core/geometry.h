#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>

#include "gui/core/flags.h"

namespace vostrel {

/// A point or a vector in logical pixels.
struct TPointF {
    /// The coordinates.
    /// @{
    float X = 0, Y = 0;
    /// @}
    /// Equal coordinates.
    bool operator==(const TPointF&) const = default;
};

/// An edge of a rectangle, and a set of them (flags.h): which edges a
/// rectangle's stroke draws.
enum class TSide : uint8_t { Top = 1, Left = 2, Bottom = 4, Right = 8 };
template <>
struct TIsFlags<TSide> : std::true_type {};
/// A set of TSide (TSide values combined with
/// ).
using TSides = TSide;
/// The four edges.
constexpr TSides AllSides = TSide(15);

/// A rectangle by its edges, in logical pixels; Right and Bottom lie just past
/// it (a point on them is outside).
struct TRectF {
    /// The edges.
    /// @{
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    /// @}
    /// The rectangle at (x, y) of size w × h.
    static TRectF FromSize(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
    /// The extent along each axis.
    /// @{
    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    /// @}
    /// Whether it covers no area.
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    /// Whether p lies inside (left and top edges included, right and bottom not).
    bool Contains(TPointF p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    /// The rectangle moved by (dx, dy).
    TRectF Offset(float dx, float dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    /// The area both cover; empty (IsEmpty) when they do not meet.
    TRectF Intersect(const TRectF& o) const {
        return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
    }
    /// The smallest rectangle that holds both; an empty one adds nothing.
    TRectF Union(const TRectF& o) const {
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return {std::min(Left, o.Left), std::min(Top, o.Top), std::max(Right, o.Right), std::max(Bottom, o.Bottom)};
    }
    /// Equal edges.
    bool operator==(const TRectF&) const = default;
};

/// r shrunk by d on every side.
inline TRectF InsetRect(const TRectF& r, float d) { return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }

/// A point property owned by a control (Position, Scale): setting X or Y
/// tells the owner, which realigns or repaints.
class TPosition {
public:
    /// Calls changed with the old value after each change (not after SetSilently).
    explicit TPosition(std::function<void(TPointF old)> changed, TPointF initial = {})
        : fValue(initial), fChanged(std::move(changed)) {}
    /// The value.
    /// @{
    float X() const { return fValue.X; }
    float Y() const { return fValue.Y; }
    TPointF Point() const { return fValue; }
    /// @}
    /// Sets the value; the owner hears of it only when it changed.
    /// @{
    void SetX(float v) { Set({v, fValue.Y}); }
    void SetY(float v) { Set({fValue.X, v}); }
    void Set(TPointF p) {
    /// @}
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
    /// Calls changed after each change of a side.
    explicit TBounds(std::function<void()> changed = {}) : fChanged(std::move(changed)) {}
    /// A side, in logical pixels.
    /// @{
    float Left() const { return fL; }
    float Top() const { return fT; }
    float Right() const { return fR; }
    float Bottom() const { return fB; }
    /// @}
    /// Sets one side.
    /// @{
    void SetLeft(float v) { Set(v, fT, fR, fB); }
    void SetTop(float v) { Set(fL, v, fR, fB); }
    void SetRight(float v) { Set(fL, fT, v, fB); }
    void SetBottom(float v) { Set(fL, fT, fR, v); }
    /// @}
    /// Sets all four sides (left, top, right, bottom); the owner hears of it once.
    void Set(float l, float t, float r, float b) {
        if (l == fL && t == fT && r == fR && b == fB) return;
        fL = l; fT = t; fR = r; fB = b;
        if (fChanged) fChanged();
    }
    /// The same value on every side.
    void SetAll(float v) { Set(v, v, v, v); }

private:
    float fL = 0, fT = 0, fR = 0, fB = 0;
    std::function<void()> fChanged;
};

}  // namespace vostrel
