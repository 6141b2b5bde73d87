#include "gui/platform/atk/accessibility.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "gui/core/timer.h"
#include "gui/form/application.h"
#include "gui/platform/atk/internal/at_status_watch.h"
#include "gui/platform/atk/internal/atk_bridge.h"
#include "gui/platform/glib_event_source.h"

namespace vostrel {

namespace {

constexpr int kAnnounceDelayMs = 300;

// atk-bridge brings libatspi, a libdbus connection and X input extensions
// with it: loaded when someone listens, never at start-up.
struct TAdaptor {
    int (*init)(int*, char***) = nullptr;
    void (*cleanup)() = nullptr;
    bool up = false;
};
TAdaptor& Adaptor() {
    static TAdaptor adaptor = [] {
        TAdaptor a;
        // Never unloaded: the library registers GTypes of its own.
        if (void* lib = dlopen("libatk-bridge-2.0.so.0", RTLD_NOW | RTLD_LOCAL)) {
            a.init = reinterpret_cast<int (*)(int*, char***)>(dlsym(lib, "atk_bridge_adaptor_init"));
            a.cleanup = reinterpret_cast<void (*)()>(dlsym(lib, "atk_bridge_adaptor_cleanup"));
        } else {
            std::fprintf(stderr, "vostrel: accessibility bridge not available: %s\n", dlerror());
        }
        return a;
    }();
    return adaptor;
}

}  // namespace

TAccessibility::TAccessibility(TApplication& app) : fApp(app) {
    const char* forced = std::getenv("VOSTREL_ACCESSIBILITY");
    fForced = forced && std::atoi(forced) != 0;
    if (!TAtStatusWatch::Worthwhile()) return;
    // A timer due at once fires after the first pass has painted the first frame.
    fDefer = new TTimer(&app);
    fDefer->SetInterval(1);
    fDefer->OnTimer = TNotifyEvent(this, &TAccessibility::Begin);
    fDefer->SetEnabled(true);
}

TAccessibility::~TAccessibility() {
    if (fApp.OnPassDone == TNotifyEvent(this, &TAccessibility::PassDoneHook)) fApp.OnPassDone = nullptr;
    Wanted(false);
    fWatch.reset();
    if (fGlib) fApp.Platform().RemoveEventSource(*fGlib);
    fGlib.reset();
    delete fDefer;
    delete fAnnounce;
}

void TAccessibility::ServeGlib() {
    if (fGlib) return;
    fGlib = std::make_unique<TGlibEventSource>();
    fApp.Platform().AddEventSource(*fGlib);
}

void TAccessibility::Begin(TObject*) {
    fDefer->SetEnabled(false);
    ServeGlib();
    // Forced on, the bridge starts at once (asking for the bus's address
    // starts its launcher); it still follows the launcher going and coming.
    if (fForced) Wanted(true);
    fWatch = std::make_unique<TAtStatusWatch>([this](bool wanted) { Wanted(wanted); }, fForced);
    fWatch->Start();
}

void TAccessibility::PassDoneHook(TObject*) {
    if (fBridge) fBridge->Update();
}

void TAccessibility::Announce(TObject*) {
    fAnnounce->SetEnabled(false);
    if (fBridge) fBridge->AnnounceStart();
}

void TAccessibility::Wanted(bool wanted) {
    TAdaptor& adaptor = Adaptor();
    if (wanted && !fBridge) {
        if (!adaptor.init || !fApp.MainForm()) return;
        fBridge = std::make_unique<TAtkBridge>(fApp);
        if (adaptor.init(nullptr, nullptr) != 0) {
            fBridge.reset();
            return;
        }
        adaptor.up = true;
        // atk-bridge learns which events the listeners want from an answer
        // that comes later; an announcement sent before it would be dropped.
        if (!fAnnounce) {
            fAnnounce = new TTimer(&fApp);
            fAnnounce->SetInterval(kAnnounceDelayMs);
            fAnnounce->OnTimer = TNotifyEvent(this, &TAccessibility::Announce);
        }
        fAnnounce->SetEnabled(true);
        fApp.OnPassDone = TNotifyEvent(this, &TAccessibility::PassDoneHook);
    } else if (!wanted && fBridge) {
        if (fAnnounce) fAnnounce->SetEnabled(false);
        fApp.OnPassDone = nullptr;
        if (adaptor.up && adaptor.cleanup) adaptor.cleanup();
        adaptor.up = false;
        fBridge.reset();
    }
}

}  // namespace vostrel
