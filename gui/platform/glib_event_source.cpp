/*
 * Drives a GLib main context by hand through prepare, query, check and dispatch, with the
 * platform's poll in between. Prepare does the first two steps and appends GLib's descriptors;
 * Dispatch copies back what happened and does the rest.
 */
#include "gui/platform/glib_event_source.h"

#include <glib.h>

#include <algorithm>

namespace vostrel {

static_assert(sizeof(GPollFD) == sizeof(TPollFd), "GLib's poll record is poll(2)'s, as is the platform's");

TGlibEventSource::TGlibEventSource(GMainContext* context)
    : fContext(context ? context : g_main_context_default()), fAcquired(g_main_context_acquire(fContext)), fFds(8) {}

TGlibEventSource::~TGlibEventSource() {
    if (fAcquired) g_main_context_release(fContext);
}

void TGlibEventSource::Prepare(std::vector<TPollFd>& fds, int& timeoutMs) {
    if (!fAcquired) fAcquired = g_main_context_acquire(fContext);
    if (!fAcquired) return;
    const gboolean ready = g_main_context_prepare(fContext, &fMaxPriority);
    gint timeout = -1;
    gint n;
    // Query returns how many records it needs; when that exceeds the buffer, the buffer grows and
    // GLib is asked again.
    while ((n = g_main_context_query(fContext, fMaxPriority, &timeout, fFds.data(), gint(fFds.size()))) >
           gint(fFds.size()))
        fFds.resize(size_t(n));
    fCount = size_t(n);
    if (ready) timeout = 0;
    // GLib's -1 leaves the loop's limit alone; otherwise the smaller limit wins, e.g. a loop limit
    // of 50 and a GLib limit of 20 give 20.
    if (timeout >= 0) timeoutMs = timeoutMs < 0 ? timeout : std::min(timeoutMs, int(timeout));
    for (size_t i = 0; i < fCount; ++i) fds.push_back({fFds[i].fd, short(fFds[i].events), 0});
}

void TGlibEventSource::Dispatch(std::span<const TPollFd> fds) {
    if (!fAcquired) return;
    for (size_t i = 0; i < fCount && i < fds.size(); ++i) fFds[i].revents = gushort(fds[i].revents);
    if (g_main_context_check(fContext, fMaxPriority, fFds.data(), gint(fCount))) g_main_context_dispatch(fContext);
}

}  // namespace vostrel
