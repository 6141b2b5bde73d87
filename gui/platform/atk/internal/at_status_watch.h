#pragma once
#include <gio/gio.h>
#include <functional>

namespace vostrel {

/// Whether assistive technology wants the programs on the accessibility bus:
/// the desktop's org.a11y.Status (IsEnabled, ScreenReaderEnabled), which a
/// screen reader sets when it starts. Read from the session bus without
/// starting the accessibility bus's launcher, so that a desktop where no one
/// listens never gets one because of this program. Replies arrive through
/// GLib's default main context.
///
/// The launcher may go (killed, or the session's accessibility restarted)
/// and come back: its name is watched, not polled, and while it is away
/// nothing is wanted. With `busIsEnough` the status is not asked: the
/// launcher being there is what is wanted (the bridge forced on).
class TAtStatusWatch {
public:
    /// Called with whether assistive technology wants the bus, whenever that changes.
    using TChanged = std::function<void(bool wanted)>;
    /// A watch that tells changed; it starts with Start.
    explicit TAtStatusWatch(TChanged changed, bool busIsEnough = false);
    ~TAtStatusWatch();
    TAtStatusWatch(const TAtStatusWatch&) = delete;
    TAtStatusWatch& operator=(const TAtStatusWatch&) = delete;

    /// False (and nothing is started) when NO_AT_BRIDGE is set or there is
    /// no session bus: without one GLib would launch a bus of its own.
    static bool Worthwhile();
    /// Connects to the session bus and starts watching.
    void Start();

private:
    static void OnBus(GObject* source, GAsyncResult* result, void* self);
    static void OnStatusChanged(GDBusConnection*, const char*, const char*, const char*, const char*,
                                GVariant* parameters, void* self);
    static void OnBusAppeared(GDBusConnection* connection, const char*, const char*, void* self);
    static void OnBusVanished(GDBusConnection*, const char*, void* self);
    static void OnStatus(GObject* source, GAsyncResult* result, void* self);
    void Read(GVariant* properties);  // a{sv}

    TChanged fChanged;
    GCancellable* fCancel = nullptr;
    GDBusConnection* fBus = nullptr;
    unsigned fSubscription = 0;
    unsigned fWatch = 0;
    bool fEnabled = false, fReader = false;
    bool fBusIsEnough = false;
};

}  // namespace vostrel
