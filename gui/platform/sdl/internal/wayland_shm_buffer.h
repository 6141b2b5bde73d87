#pragma once
// One wl_shm buffer of a popup surface: ARGB8888 pixels in shared memory
// (a memfd the compositor maps as well), laid out as a cairo ARGB32 image,
// and whether the compositor still reads it.
#include <cstdint>
#include <memory>

#include "gui/form/internal/form_painter.h"

struct wl_buffer;
struct wl_shm;

namespace vostrel {

/// One wl_shm buffer of a popup surface: ARGB8888 pixels in shared memory, laid
/// out as a cairo ARGB32 image, and whether the compositor still reads it.
class TShmBuffer {
public:
    /// Null when the memory or the buffer could not be made.
    static std::unique_ptr<TShmBuffer> Make(wl_shm* shm, int width, int height);
    ~TShmBuffer();
    TShmBuffer(const TShmBuffer&) = delete;
    TShmBuffer& operator=(const TShmBuffer&) = delete;

    /// The Wayland buffer.
    wl_buffer* Buffer() const { return fBuffer; }
    /// The first pixel's byte.
    unsigned char* Pixels() const { return fPixels; }
    /// The size, in pixels.
    /// @{
    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    /// @}
    /// Bytes per row.
    int Stride() const { return fStride; }
    /// Attached and committed, until the compositor releases it: drawing into
    /// it then would tear what is on screen.
    bool Busy() const { return fBusy; }
    /// Marks the buffer attached and committed.
    void MarkBusy() { fBusy = true; }
    /// What differs from the popup's picture: the pixels drawn since this
    /// buffer was last brought up to date (all of them at first).
    TPixelRect Stale;

private:
    TShmBuffer() = default;
    static void Released(void* data, wl_buffer*);

    wl_buffer* fBuffer = nullptr;
    unsigned char* fPixels = nullptr;
    size_t fBytes = 0;
    int fWidth = 0, fHeight = 0, fStride = 0;
    bool fBusy = false;
};

}  // namespace vostrel
