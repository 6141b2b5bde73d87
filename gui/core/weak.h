#pragma once
#include "gui/core/events.h"

namespace vostrel {

class TComponent;

/// The untyped part of a weak handle: the component it points at keeps a
/// list of these and clears each one as it is destroyed (TComponent's
/// destructor), before anything else of it goes.
class TWeakLink {
public:
    TWeakLink(const TWeakLink&) = delete;
    TWeakLink& operator=(const TWeakLink&) = delete;

protected:
    TWeakLink() = default;
    /// onFreed is raised when the target is freed.
    explicit TWeakLink(TNotifyEvent onFreed) : fOnFreed(onFreed) {}
    ~TWeakLink() { Link(nullptr, nullptr); }

    /// target and typed are the same object: typed as the handle's type,
    /// which may be incomplete where the handle is only read.
    void Link(TComponent* target, void* typed);
    /// The target as the handle's type, or nullptr.
    void* Typed() const { return fTyped; }

private:
    friend class TComponent;
    /// The target is being destroyed: forget it, then tell the holder.
    void Freed(TComponent* target);

    TComponent* fTarget = nullptr;
    void* fTyped = nullptr;
    /// Raised with the dying component as Sender, after the handle reads null.
    TNotifyEvent fOnFreed;
};

/// A pointer held by a non-owner (the form's hovered control, say). It reads
/// null from the moment its target starts being destroyed, so a holder never
/// sees a half-destroyed or freed object. Assign it like a pointer.
template <typename T>
class TWeak : public TWeakLink {
public:
    TWeak() = default;
    /// onFreed runs when the target is freed (not when the handle is reset).
    explicit TWeak(TNotifyEvent onFreed) : TWeakLink(onFreed) {}

    /// Points the handle at target (or at nothing, with nullptr).
    TWeak& operator=(T* target) {
        Link(target, target);
        return *this;
    }
    /// The target, or nullptr once it is being freed.
    /// @{
    T* Get() const { return static_cast<T*>(Typed()); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    /// @}
};

}  // namespace vostrel
