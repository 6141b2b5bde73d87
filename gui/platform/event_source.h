#pragma once
#include <span>
#include <vector>

namespace vostrel {

/// One descriptor to wait on, laid out as poll(2)'s pollfd (and GLib's GPollFD).
struct TPollFd {
    /// The descriptor; -1 for none.
    int fd = -1;
    /// What to wait for (POLLIN, ...).
    short events = 0;
    /// What happened, after the wait.
    short revents = 0;
};

/// Something besides the window system that the event loop must serve on
/// the program's own thread (a D-Bus connection, say). The platform waits on
/// the window system and every registered source in one sleep, so a source
/// costs no thread and no wake-up of its own.
class IEventSource {
public:
    virtual ~IEventSource() = default;
    /// Before the wait: appends the descriptors to watch and lowers
    /// timeoutMs (-1: no limit of its own; 0: do not sleep) as it needs.
    virtual void Prepare(std::vector<TPollFd>& fds, int& timeoutMs) = 0;
    /// After the wait: the descriptors it appended, in order, with what happened.
    virtual void Dispatch(std::span<const TPollFd> fds) = 0;
};

/// One wait over the sources, as an event loop makes it: Prepare asks each
/// for its descriptors and time limit, the loop may add descriptors of its
/// own after theirs, Poll waits, and Dispatch hands each source its own.
class TSourceWait {
public:
    /// Asks the sources, lowering timeoutMs as they need. A copy of the
    /// list is kept, as a source may be removed while they are dispatched.
    void Prepare(const std::vector<IEventSource*>& sources, int& timeoutMs);
    /// The descriptors to wait on: the sources', then any the loop appends.
    std::vector<TPollFd>& Fds() { return fFds; }
    /// Waits on Fds() for up to timeoutMs (-1: no limit).
    void Poll(int timeoutMs);
    /// Hands each source what happened on its descriptors.
    void Dispatch();

private:
    std::vector<IEventSource*> fSources;
    std::vector<TPollFd> fFds;
    std::vector<size_t> fFirsts;  // where each source's descriptors start, then the end
};

}  // namespace vostrel
