#pragma once
#include <cstdint>
#include <string>
#include <string_view>

typedef struct _cairo_surface cairo_surface_t;

// A picture held by a control: a decoded ARGB image (shared, copy-on-assign
// by reference count) plus the name of the resource it came from.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(const TBitmap& o);
    TBitmap& operator=(const TBitmap& o);
    ~TBitmap();

    // Decodes PNG bytes; false (and an empty bitmap) when they are not a PNG.
    bool LoadFromPng(std::string_view bytes, std::string sourceName = {});
    void Clear();

    bool IsEmpty() const { return fSurface == nullptr; }
    int Width() const;
    int Height() const;
    const std::string& SourceName() const { return fSourceName; }
    cairo_surface_t* Surface() const { return fSurface; }
    // ARGB of one pixel (for tests); 0 outside the picture.
    uint32_t PixelAt(int x, int y) const;

private:
    cairo_surface_t* fSurface = nullptr;
    std::string fSourceName;
};
