/*
 * Reads the desktop's colour scheme, window button layout and titlebar double-click action from
 * the settings portal over the session bus, and reports them to a callback. All bus work runs on a
 * private GLib main context, made current around each async call so that the bus connection, the
 * ReadAll reply and SettingChanged signals arrive on it. The chain is constructor, then BusReady
 * (subscribe, then ReadAll), then ReadAllDone; Changed follows each signal. TState holds every
 * value the callbacks share, and the destructor cancels and drains that context before releasing
 * it.
 */
#include "gui/platform/sdl/settings_portal.h"

#include <gio/gio.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "gui/platform/glib_event_source.h"

namespace vostrel {

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";

// GLib would start a bus of its own where none is named: only an existing one counts.
bool HasSessionBus() {
    // An address in the environment is taken as it is; otherwise a bus socket must already exist
    // under the runtime directory.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && g_file_test((std::string(runtime) + "/bus").c_str(), G_FILE_TEST_EXISTS);
}

}  // namespace

// Heap-held behind fState, so the address handed to GLib as user data stays fixed while calls are
// pending.
struct TSettingsPortal::TState {
    TChanged changed;
    GMainContext* context = nullptr;
    GCancellable* cancellable = nullptr;
    GDBusConnection* connection = nullptr;
    guint subscription = 0;
    std::unique_ptr<TGlibEventSource> source;
    // Accumulates across calls: each Apply changes at most one field, and every report hands over
    // the whole struct.
    TDesktopSettings settings;

    // One value the portal gave; the rest of what it says is not ours.
    bool Apply(std::string_view space, std::string_view key, GVariant* value) {
        // Values may come wrapped in a variant (ReadAll's and the signal's v).
        GVariant* v = g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT) ? g_variant_get_variant(value)
                                                                          : g_variant_ref(value);
        // Tells Changed whether to report; an unknown key or a value of the wrong type changes
        // nothing.
        bool used = true;
        if (space == "org.freedesktop.appearance" && key == "color-scheme" &&
            g_variant_is_of_type(v, G_VARIANT_TYPE_UINT32))
            settings.colourScheme = ColourSchemeFromPortal(g_variant_get_uint32(v));
        else if (space == "org.gnome.desktop.wm.preferences" && key == "button-layout" &&
                 g_variant_is_of_type(v, G_VARIANT_TYPE_STRING))
            settings.buttonLayout = g_variant_get_string(v, nullptr);
        else if (space == "org.gnome.desktop.wm.preferences" && key == "action-double-click-titlebar" &&
                 g_variant_is_of_type(v, G_VARIANT_TYPE_STRING))
            settings.titlebarDoubleClick = ParseTitlebarAction(g_variant_get_string(v, nullptr));
        else
            used = false;
        // Both branches above produce a reference of its own, so it is dropped here either way.
        g_variant_unref(v);
        return used;
    }

    static void Changed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* params,
                        gpointer data) {
        auto* self = static_cast<TState*>(data);
        // A signal of any other shape is ignored rather than unpacked with a format that does not
        // match it.
        if (!g_variant_is_of_type(params, G_VARIANT_TYPE("(ssv)"))) return;
        const gchar *space = nullptr, *key = nullptr;
        GVariant* value = nullptr;
        g_variant_get(params, "(&s&sv)", &space, &key, &value);
        const bool used = self->Apply(space, key, value);
        // The "v" out of g_variant_get is a new reference; space and key are borrowed from params
        // by "&s".
        g_variant_unref(value);
        if (used) self->changed(self->settings);
    }

    static void ReadAllDone(GObject* connection, GAsyncResult* result, gpointer data) {
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, &error);
        if (!reply) {
            // Cancelled (we are gone) or no portal: the desktop says nothing this way.
            g_error_free(error);
            return;
        }
        auto* self = static_cast<TState*>(data);
        GVariantIter* spaces = nullptr;
        // The iterator is new and freed after the loop; g_variant_iter_loop frees each round's key
        // and value itself.
        g_variant_get(reply, "(a{sa{sv}})", &spaces);
        const gchar* space = nullptr;
        GVariantIter* keys = nullptr;
        while (g_variant_iter_loop(spaces, "{&sa{sv}}", &space, &keys)) {
            const gchar* key = nullptr;
            GVariant* value = nullptr;
            while (g_variant_iter_loop(keys, "{&sv}", &key, &value)) self->Apply(space, key, value);
        }
        g_variant_iter_free(spaces);
        g_variant_unref(reply);
        // Reported once after the whole read, even when none of the values were ours, so the
        // listener then gets the defaults.
        self->changed(self->settings);
    }

    static void BusReady(GObject*, GAsyncResult* result, gpointer data) {
        GError* error = nullptr;
        GDBusConnection* connection = g_bus_get_finish(result, &error);
        if (!connection) {
            g_error_free(error);
            return;
        }
        auto* self = static_cast<TState*>(data);
        // This reference is owned and released in the destructor, after the signal is
        // unsubscribed.
        self->connection = connection;
        // Signals and replies are delivered on the context current here.
        g_main_context_push_thread_default(self->context);
        self->subscription = g_dbus_connection_signal_subscribe(connection, kService, kInterface, "SettingChanged",
                                                                kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE, Changed,
                                                                self, nullptr);
        const gchar* spaces[] = {"org.freedesktop.appearance", "org.gnome.desktop.wm.preferences", nullptr};
        // Gives up after 5000 ms; the shared cancellable lets the destructor abort it.
        g_dbus_connection_call(connection, kService, kPath, kInterface, "ReadAll",
                               g_variant_new("(^as)", spaces), G_VARIANT_TYPE("(a{sa{sv}})"),
                               G_DBUS_CALL_FLAGS_NONE, 5000, self->cancellable, ReadAllDone, self);
        g_main_context_pop_thread_default(self->context);
    }
};

TSettingsPortal::TSettingsPortal(TChanged changed) : fState(std::make_unique<TState>()) {
    fState->changed = std::move(changed);
    // With no bus, context stays null; the destructor and Source rely on that.
    if (!HasSessionBus()) return;
    fState->context = g_main_context_new();
    fState->cancellable = g_cancellable_new();
    fState->source = std::make_unique<TGlibEventSource>(fState->context);
    g_main_context_push_thread_default(fState->context);
    // The callbacks get the raw state pointer, so the destructor must cancel and drain before
    // fState goes.
    g_bus_get(G_BUS_TYPE_SESSION, fState->cancellable, TState::BusReady, fState.get());
    g_main_context_pop_thread_default(fState->context);
}

TSettingsPortal::~TSettingsPortal() {
    if (!fState->context) return;
    g_cancellable_cancel(fState->cancellable);
    // The cancelled calls complete on the context: let them, so nothing stays pending.
    for (int i = 0; i < 100 && g_main_context_iteration(fState->context, FALSE); ++i) {
    }
    // Unsubscribed before the connection is released, so Changed is not delivered to state that is
    // going away.
    if (fState->subscription) g_dbus_connection_signal_unsubscribe(fState->connection, fState->subscription);
    if (fState->connection) g_object_unref(fState->connection);
    g_object_unref(fState->cancellable);
    // The event source is dropped before the context it was made with is unreferenced.
    fState->source.reset();
    g_main_context_unref(fState->context);
}

// Null when no session bus was found.
IEventSource* TSettingsPortal::Source() { return fState->source.get(); }

}  // namespace vostrel
