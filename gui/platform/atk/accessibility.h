#pragma once
#include <memory>
#include "gui/core/tobject.h"

namespace vostrel {

class TApplication;
class TAtkBridge;
class TAtStatusWatch;
class TGlibEventSource;
class TTimer;

/// Puts the main form on the accessibility bus when, and only while, an
/// assistive technology wants it: nothing at all with NO_AT_BRIDGE=1 or no
/// session bus; otherwise, once the first frame is up, the desktop's
/// accessibility status is watched, and atk-bridge (loaded only then) starts
/// when a screen reader or the desktop turns it on, and stops when it is
/// turned off. VOSTREL_ACCESSIBILITY=1 starts it at once, for tools that
/// read the bus without turning the status on.
class TAccessibility : public TObject {
public:
    /// Watches for assistive technology on behalf of app, which must outlive it;
    /// nothing starts before the first frame.
    explicit TAccessibility(TApplication& app);
    ~TAccessibility() override;

    /// Whether the bridge is up now.
    bool BridgeRunning() const { return fBridge != nullptr; }

private:
    void Begin(TObject*);
    void Wanted(bool wanted);
    void ServeGlib();
    void PassDoneHook(TObject* sender);
    void Announce(TObject* sender);

    TApplication& fApp;
    TTimer* fDefer = nullptr;
    TTimer* fAnnounce = nullptr;
    std::unique_ptr<TGlibEventSource> fGlib;
    std::unique_ptr<TAtStatusWatch> fWatch;
    std::unique_ptr<TAtkBridge> fBridge;
    bool fForced = false;
};

}  // namespace vostrel
