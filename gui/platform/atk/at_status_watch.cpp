/*
 * Tells its owner, through one callback, whether assistive technology wants the program on the
 * accessibility bus. Start asks for the session bus asynchronously. When it arrives, OnBus
 * subscribes to property changes of the status interface and watches the accessibility bus's name.
 * When that name appears, either its presence alone counts as wanted (busIsEnough) or the status
 * properties are fetched with GetAll and passed to Read; when it vanishes, the wish ends. fEnabled
 * and fReader hold the last known flags, and the callback fires only when their OR changes. The
 * one GCancellable made by Start is passed to the bus request and to the status call.
 */
#include "gui/platform/atk/internal/at_status_watch.h"

#include <gio/gio.h>

#include <cstdlib>
#include <utility>

namespace vostrel {

namespace {
// The accessibility bus launcher's well-known name and object path, and the interface whose
// properties carry the status flags.
constexpr const char* kBusName = "org.a11y.Bus";
constexpr const char* kBusPath = "/org/a11y/bus";
constexpr const char* kStatus = "org.a11y.Status";
}  // namespace

// busIsEnough makes the launcher's name appearing count as wanted, without reading its status
// properties at all.
TAtStatusWatch::TAtStatusWatch(TChanged changed, bool busIsEnough)
    : fChanged(std::move(changed)), fBusIsEnough(busIsEnough) {}

TAtStatusWatch::~TAtStatusWatch() {
    // Callbacks still in flight see the cancellation and leave this alone.
    if (fCancel) {
        // Cancelled before the reference goes: a pending bus request or GetAll reply then fails in
        // its finish call and returns before it touches this object.
        g_cancellable_cancel(fCancel);
        g_object_unref(fCancel);
    }
    if (fBus) {
        // The subscription and the name watch both hold this object as user data, so both are
        // dropped before the connection reference is released.
        if (fSubscription) g_dbus_connection_signal_unsubscribe(fBus, fSubscription);
        if (fWatch) g_bus_unwatch_name(fWatch);
        g_object_unref(fBus);
    }
}

// A cheap check made before anything is loaded. It answers false when NO_AT_BRIDGE parses to a
// nonzero number (so NO_AT_BRIDGE=0 turns nothing off), true when DBUS_SESSION_BUS_ADDRESS is
// non-empty, and otherwise whether a "bus" socket exists in the user's runtime directory.
bool TAtStatusWatch::Worthwhile() {
    const char* off = std::getenv("NO_AT_BRIDGE");
    if (off && std::atoi(off) != 0) return false;
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    gchar* socket = g_build_filename(g_get_user_runtime_dir(), "bus", nullptr);
    const bool there = g_file_test(socket, G_FILE_TEST_EXISTS);
    g_free(socket);
    return there;
}

void TAtStatusWatch::Start() {
    // A second Start does nothing: fCancel doubles as the started flag.
    if (fCancel) return;
    fCancel = g_cancellable_new();
    g_bus_get(G_BUS_TYPE_SESSION, fCancel, &TAtStatusWatch::OnBus, this);
}

void TAtStatusWatch::OnBus(GObject*, GAsyncResult* result, void* self) {
    // The error is discarded: a failed or cancelled request leaves the watch idle for good.
    GDBusConnection* bus = g_bus_get_finish(result, nullptr);
    if (!bus) return;  // cancelled (this is gone) or no bus after all
    auto* w = static_cast<TAtStatusWatch*>(self);
    w->fBus = bus;
    // Only PropertiesChanged from the launcher's name and path, with the Status interface as first
    // argument, reaches OnStatusChanged.
    w->fSubscription = g_dbus_connection_signal_subscribe(
        bus, kBusName, "org.freedesktop.DBus.Properties", "PropertiesChanged", kBusPath, kStatus,
        G_DBUS_SIGNAL_FLAGS_NONE, &TAtStatusWatch::OnStatusChanged, w, nullptr);
    // Watching a name starts nothing; the launcher runs once the desktop or
    // a screen reader asks for it, and then it is read.
    w->fWatch = g_bus_watch_name_on_connection(bus, kBusName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                               &TAtStatusWatch::OnBusAppeared, &TAtStatusWatch::OnBusVanished, w,
                                               nullptr);
}

void TAtStatusWatch::OnBusAppeared(GDBusConnection* connection, const char*, const char*, void* self) {
    auto* w = static_cast<TAtStatusWatch*>(self);
    // std::exchange sets fEnabled and reports whether it was already set, so a name that appears
    // again does not notify a second time.
    if (w->fBusIsEnough) {
        if (!std::exchange(w->fEnabled, true)) w->fChanged(true);
        return;
    }
    // NO_AUTO_START keeps this call from launching the bus itself. The timeout is 2000 ms, and the
    // cancellable ties the reply to this watch's lifetime.
    g_dbus_connection_call(connection, kBusName, kBusPath, "org.freedesktop.DBus.Properties", "GetAll",
                           g_variant_new("(s)", kStatus), G_VARIANT_TYPE("(a{sv})"),
                           G_DBUS_CALL_FLAGS_NO_AUTO_START, 2000, w->fCancel, &TAtStatusWatch::OnStatus, w);
}

void TAtStatusWatch::OnBusVanished(GDBusConnection*, const char*, void* self) {
    auto* w = static_cast<TAtStatusWatch*>(self);
    // Both flags are cleared, and the owner hears false only if it had last been told true.
    const bool was = w->fEnabled || w->fReader;
    w->fEnabled = w->fReader = false;
    if (was) w->fChanged(false);
}

void TAtStatusWatch::OnStatus(GObject* source, GAsyncResult* result, void* self) {
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
    if (!reply) return;  // cancelled, or the launcher went away meanwhile
    // The reply is a tuple holding one a{sv}; its first child is the property dictionary Read
    // expects.
    GVariant* properties = g_variant_get_child_value(reply, 0);
    static_cast<TAtStatusWatch*>(self)->Read(properties);
    g_variant_unref(properties);
    g_variant_unref(reply);
}

void TAtStatusWatch::OnStatusChanged(GDBusConnection*, const char*, const char*, const char*, const char*,
                                     GVariant* parameters, void* self) {
    const gchar* iface = nullptr;
    GVariant* changed = nullptr;
    // PropertiesChanged carries the interface, the changed properties and the invalidated names.
    // The names are skipped, and the @ form hands back a new reference to the dictionary, hence
    // the unref below.
    g_variant_get(parameters, "(&s@a{sv}@as)", &iface, &changed, nullptr);
    if (g_strcmp0(iface, kStatus) == 0) static_cast<TAtStatusWatch*>(self)->Read(changed);
    g_variant_unref(changed);
}

void TAtStatusWatch::Read(GVariant* properties) {
    // A flag missing from the dictionary keeps its last value, so a change naming only one flag
    // leaves the other alone. For example, with IsEnabled false and ScreenReaderEnabled true, a
    // change of IsEnabled to true leaves was and now both true, and nothing fires.
    const bool was = fEnabled || fReader;
    gboolean value = FALSE;
    if (g_variant_lookup(properties, "IsEnabled", "b", &value)) fEnabled = value;
    if (g_variant_lookup(properties, "ScreenReaderEnabled", "b", &value)) fReader = value;
    const bool now = fEnabled || fReader;
    if (now != was) fChanged(now);
}

}  // namespace vostrel
