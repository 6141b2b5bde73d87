#pragma once
#include <glib.h>
#include <span>
#include <vector>
#include "gui/platform/event_source.h"

namespace vostrel {

/// A GLib main context served by the program's own loop: what runs there
/// (the D-Bus connections of the accessibility bridge and of the settings
/// portal, their replies and timeouts) runs on the program's thread, in the
/// platform's one wait. The context is owned by this thread while the
/// source lives. Null is GLib's default context.
class TGlibEventSource : public IEventSource {
public:
    /// Serves context (GLib's default for null), acquired for this thread.
    explicit TGlibEventSource(GMainContext* context = nullptr);
    ~TGlibEventSource() override;
    TGlibEventSource(const TGlibEventSource&) = delete;
    TGlibEventSource& operator=(const TGlibEventSource&) = delete;

    void Prepare(std::vector<TPollFd>& fds, int& timeoutMs) override;
    void Dispatch(std::span<const TPollFd> fds) override;

private:
    GMainContext* fContext;
    bool fAcquired;
    int fMaxPriority = 0;
    std::vector<GPollFD> fFds;  // grown as GLib asks, never shrunk
    size_t fCount = 0;          // how many the last query filled in
};

}  // namespace vostrel
