#pragma once
#include <atk/atk.h>
#include <cstdint>
#include <unordered_map>
#include <vector>
#include "gui/access/accessible_tree.h"
#include "gui/core/tobject.h"
#include "gui/platform/backend.h"

namespace vostrel {

class TApplication;
class TForm;

/// The main form as ATK objects, one per exposed node, kept in step with
/// the form by snapshots: after each pass of the loop a new snapshot is
/// diffed with the last and the differences are sent as ATK signals (which
/// atk-bridge forwards to the accessibility bus when some assistive
/// technology asked for them). The objects answer from the last snapshot,
/// so what they say always matches what was last announced.
class TAtkBridge : public TObject {
public:
    /// The bridge for app's main form; it becomes Current() while it lives.
    explicit TAtkBridge(TApplication& app);
    ~TAtkBridge() override;
    TAtkBridge(const TAtkBridge&) = delete;
    TAtkBridge& operator=(const TAtkBridge&) = delete;

    /// The one bridge of the program (ATK's root is global), or null.
    static TAtkBridge* Current() { return sCurrent; }

    /// Runs the clicks asked for since the last pass, takes a snapshot and
    /// sends what changed.
    void Update();
    /// Once atk-bridge is up: a window that already has the keyboard is
    /// announced as just activated, with its focus, as the desktop would
    /// have told a listener that was there when it got it.
    void AnnounceStart();
    /// Key listeners came or went: the platform shows keys to them or stops.
    void KeyListenersChanged();

    /// ATK's root object, the application.
    AtkObject* Root() const { return fRoot; }
    /// The last snapshot.
    const TAccessibleTree& Tree() const { return fTree; }
    /// The node of an id in the last snapshot, or null once it left.
    const TAccessibleNode* Node(const void* id) const;
    /// The ATK object of an id in the last snapshot, or null.
    AtkObject* Object(const void* id) const;
    /// The live control of an id (null once gone, or for the frame).
    TControl* Control(const void* id) const;
    /// The form the bridge shows, or null once it is gone.
    TForm* Form() const;
    /// The application's name as ATK's root gives it.
    const char* ApplicationName() const;

    /// Device pixels of a node's bounds; on the screen, or relative to the window.
    struct TExtents {
        /// The top-left corner and the size, in device pixels.
        /// @{
        int x = 0, y = 0, w = 0, h = 0;
        /// @}
    };
    /// See TExtents.
    TExtents Extents(const TAccessibleNode& node, bool screen) const;

    /// Acting on a control from inside a D-Bus call would run the program's
    /// handlers in the middle of the loop's wait: it waits for the pass end.
    void QueueClick(const void* id) { fClicks.push_back(id); }

private:
    void Sync(const TAccessibleTree& tree);
    void Emit(const TAccessibleEvent& e);

    static TAtkBridge* sCurrent;
    TApplication& fApp;
    AtkObject* fRoot = nullptr;
    TAccessibleTree fTree;
    std::unordered_map<const void*, AtkObject*> fObjects;
    std::vector<const void*> fClicks;
    TWindowPos fOrigin{};
    double fScale = 1;
};

}  // namespace vostrel
