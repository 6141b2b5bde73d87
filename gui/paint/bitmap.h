#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

typedef struct _cairo_surface cairo_surface_t;

namespace vostrel {

/// The size a PNG's header claims, or nothing when the bytes do not begin
/// like a PNG (signature, then the IHDR chunk).
std::optional<std::pair<uint32_t, uint32_t>> PngHeaderSize(std::string_view png);

/// A picture held by a control, plus the name of the resource it came from.
/// Copies share one picture. It is decoded the first time its pixels or
/// size are asked for, not when loaded: most pictures of a window (those
/// of closed menus) are not drawn at start, and decoding is most of what
/// building a window from its layout costs.
///
/// A picture may carry larger drawings of itself (the same picture at 2x,
/// 4x) for screens with more device pixels per logical one. Its size stays
/// the first drawing's; the painter picks the drawing to sample by the
/// device size it lands on (SourceFor), and decodes only that one.
class TBitmap {
public:
    TBitmap() = default;

    /// Takes PNG bytes; false (and an empty bitmap) when they do not begin
    /// like a PNG. Bytes that turn out not to decode leave the bitmap empty
    /// when it is first used. The bytes are copied unless bytesOutlive says
    /// they last longer than the picture (a program's embedded resources).
    bool LoadFromPng(std::string_view bytes, std::string sourceName = {}, bool bytesOutlive = false);
    /// Adds a larger drawing of the same picture; false (and nothing added)
    /// when the bytes do not begin like a PNG, when it is not larger than
    /// the first drawing, or when there is no picture yet.
    bool AddLargerPng(std::string_view bytes, bool bytesOutlive = false);
    /// Empties the bitmap.
    void Clear();

    /// Whether there is no picture (or it does not decode).
    bool IsEmpty() const { return Surface() == nullptr; }
    /// The same picture: copies of one load (or both empty). Cheap; nothing
    /// is decoded, so setters can skip a picture they already hold.
    bool operator==(const TBitmap& other) const { return fPicture == other.fPicture; }
    /// The size of the first drawing, in its pixels (0 when empty).
    /// @{
    int Width() const;
    int Height() const;
    /// @}
    /// The name of the resource the picture came from.
    const std::string& SourceName() const { return fSourceName; }
    /// The decoded ARGB pixels (alpha premultiplied, as cairo keeps them).
    cairo_surface_t* Surface() const;
    /// ARGB of one pixel (for tests); 0 outside the picture.
    uint32_t PixelAt(int x, int y) const;

    /// The drawing to sample for a picture that covers width x height device
    /// pixels: the smallest at least that large, else the largest. Null
    /// when the picture is empty or that drawing does not decode.
    cairo_surface_t* SourceFor(double width, double height) const;
    /// How many drawings the picture has (1 plus the larger ones).
    int SourceCount() const;

private:
    struct TPicture;
    std::shared_ptr<TPicture> fPicture;
    std::string fSourceName;
};

}  // namespace vostrel
