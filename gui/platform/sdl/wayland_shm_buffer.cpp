/*
 * Creates an ARGB32 pixel buffer that is shared with the compositor. Make backs it with a memfd
 * that is mapped read-write for drawing, and wraps it as a wl_buffer through a short-lived pool.
 * The release listener clears fBusy once the compositor has finished reading. The destructor
 * destroys the wl_buffer and unmaps the pixels.
 */
#include "gui/platform/sdl/internal/wayland_shm_buffer.h"

#include <cairo.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace vostrel {

// Only the release event clears fBusy here.
void TShmBuffer::Released(void* data, wl_buffer*) { static_cast<TShmBuffer*>(data)->fBusy = false; }

std::unique_ptr<TShmBuffer> TShmBuffer::Make(wl_shm* shm, int width, int height) {
    if (!shm || width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<TShmBuffer> b(new TShmBuffer);
    b->fWidth = width;
    b->fHeight = height;
    // cairo's own stride for the format, so an image over the same rows
    // could be made without copying.
    b->fStride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    // For example, width 100 gives a stride of 400 bytes, and a height of 50 then needs 20000
    // bytes.
    b->fBytes = size_t(b->fStride) * size_t(height);
    const int fd = memfd_create("vostrel-popup", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    if (ftruncate(fd, off_t(b->fBytes)) != 0) {
        close(fd);
        return nullptr;
    }
    void* mem = mmap(nullptr, b->fBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mem == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    b->fPixels = static_cast<unsigned char*>(mem);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(b->fBytes));
    // cairo's ARGB32 is premultiplied, native-endian: the compositor's ARGB8888.
    b->fBuffer = wl_shm_pool_create_buffer(pool, 0, width, height, b->fStride, WL_SHM_FORMAT_ARGB8888);
    wl_shm_pool_destroy(pool);
    // The pool and the descriptor can go now. The wl_buffer keeps the compositor's reference, and
    // the mapping keeps this side's pages.
    close(fd);
    // fPixels is already set, so on this failure the destructor unmaps the memory.
    if (!b->fBuffer) return nullptr;
    static const wl_buffer_listener listener = {.release = &TShmBuffer::Released};
    wl_buffer_add_listener(b->fBuffer, &listener, b.get());
    // The whole buffer starts stale, so the first paint draws all of it.
    b->Stale = {0, 0, width, height};
    return b;
}

TShmBuffer::~TShmBuffer() {
    if (fBuffer) wl_buffer_destroy(fBuffer);
    if (fPixels) munmap(fPixels, fBytes);
}

}  // namespace vostrel
