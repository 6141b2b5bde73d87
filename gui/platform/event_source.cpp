/*
 * One poll(2) covers every source's descriptors. Prepare records where each source's run starts so
 * Dispatch can hand each source its own slice, and Prepare must come first.
 */
#include "gui/platform/event_source.h"

#include <poll.h>

namespace vostrel {

void TSourceWait::Prepare(const std::vector<IEventSource*>& sources, int& timeoutMs) {
    fSources = sources;
    fFds.clear();
    fFirsts.clear();
    for (IEventSource* source : fSources) {
        fFirsts.push_back(fFds.size());
        source->Prepare(fFds, timeoutMs);
    }
    // The closing entry gives the last source its end; descriptors the loop appends after this go
    // to no source.
    fFirsts.push_back(fFds.size());
}

void TSourceWait::Poll(int timeoutMs) {
    static_assert(sizeof(TPollFd) == sizeof(pollfd));
    ::poll(reinterpret_cast<pollfd*>(fFds.data()), nfds_t(fFds.size()), timeoutMs);
}

void TSourceWait::Dispatch() {
    for (size_t i = 0; i < fSources.size(); ++i)
        fSources[i]->Dispatch(std::span(fFds).subspan(fFirsts[i], fFirsts[i + 1] - fFirsts[i]));
}

}  // namespace vostrel
