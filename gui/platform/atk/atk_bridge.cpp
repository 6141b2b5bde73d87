/*
 * Keeps ATK objects in step with the main form's accessible tree: one object per node, keyed by
 * the node's id, under one application root. The constructor publishes itself as sCurrent, which
 * the ATK callbacks read, installs the util hooks and takes the first snapshot. Update performs
 * queued clicks, builds a new snapshot and diffs it against the last. It then creates or reparents
 * objects, swaps the snapshots and emits the differences as ATK signals. Objects whose node left
 * are kept until their removal has been emitted, and only then are marked defunct and released.
 */
#include "gui/platform/atk/internal/atk_bridge.h"

#include <cmath>
#include <unordered_set>

#include "gui/controls/control.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/atk/internal/atk_objects.h"

namespace vostrel {

// The bridge that the ATK callbacks consult; null while none is running.
TAtkBridge* TAtkBridge::sCurrent = nullptr;

// Set first, so that Current() already answers this bridge while the steps below run.
TAtkBridge::TAtkBridge(TApplication& app) : fApp(app) {
    sCurrent = this;
    HookAtkUtil();
    // The listener list outlives any bridge, so listeners added before this bridge existed get
    // their key snoop installed here.
    KeyListenersChanged();
    fRoot = NewApplicationObject();
    if (TForm* form = Form()) {
        // The first snapshot emits no events: objects are made for it and it becomes fTree
        // directly.
        const TAccessibleTree tree = TAccessibleTree::Build(*form);
        Sync(tree);
        fTree = tree;
    }
    // Without a window handle yet, the origin and scale keep their defaults; Update refreshes the
    // scale each pass, and the origin when it moves.
    if (TForm* form = Form(); form && TFormDriver::Handle(*form)) {
        fOrigin = TFormDriver::Handle(*form)->ScreenOrigin();
        fScale = TFormDriver::Handle(*form)->Scale();
    }
}

TAtkBridge::~TAtkBridge() {
    // The key snoop goes first, so no key reaches listeners through a bridge being destroyed.
    fApp.Platform().SetKeySnoop(nullptr);
    // Objects an assistive technology still holds answer as defunct.
    fTree = {};
    for (auto& [id, object] : fObjects) {
        atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
        g_object_unref(object);
    }
    fObjects.clear();
    g_object_unref(fRoot);
    sCurrent = nullptr;
}

void TAtkBridge::KeyListenersChanged() {
    // The snoop is installed only while someone listens; otherwise keys skip the listener path
    // entirely.
    if (HasKeyListeners())
        fApp.Platform().SetKeySnoop([](const TRawKey& key) { return SendKeyToListeners(key); });
    else
        fApp.Platform().SetKeySnoop(nullptr);
}

void TAtkBridge::AnnounceStart() {
    // Nothing is sent unless the frame, node 0, is active. Then the frame's activation, and each
    // focused node's focused state and focus event, are sent again as if new.
    if (fTree.Nodes().empty() || !Has(fTree.Nodes()[0].states, TAccessibleState::Active)) return;
    Emit({TAccessibleEvent::Kind::StateChanged, fTree.Nodes()[0].id, TAccessibleState::Active, true});
    for (const TAccessibleNode& n : fTree.Nodes())
        if (Has(n.states, TAccessibleState::Focused)) {
            Emit({TAccessibleEvent::Kind::StateChanged, n.id, TAccessibleState::Focused, true});
            Emit({TAccessibleEvent::Kind::Focus, n.id});
        }
}

TForm* TAtkBridge::Form() const { return fApp.MainForm(); }

const char* TAtkBridge::ApplicationName() const { return fApp.Title().c_str(); }

const TAccessibleNode* TAtkBridge::Node(const void* id) const {
    // The id is the TFmxObject the tree was built from; a Find result of -1 gives null.
    const int i = fTree.Find(static_cast<const TFmxObject*>(id));
    return i < 0 ? nullptr : &fTree.Nodes()[size_t(i)];
}

AtkObject* TAtkBridge::Object(const void* id) const {
    const auto it = fObjects.find(id);
    return it == fObjects.end() ? nullptr : it->second;
}

TControl* TAtkBridge::Control(const void* id) const {
    TForm* form = Form();
    return form ? AccessibleControl(*form, static_cast<const TFmxObject*>(id)) : nullptr;
}

// Edges are rounded, not sizes, so that neighbours stay adjacent at any scale.
TAtkBridge::TExtents TAtkBridge::Extents(const TAccessibleNode& node, bool screen) const {
    const double s = fScale;
    // Worked example at scale 1.5: left 10.3 and right 20.3 give x0 = lround(15.45) = 15, x1 =
    // lround(30.45) = 30, width 15. A neighbour whose left is 20.3 also starts at 30.
    const long x0 = std::lround(node.bounds.Left * s), y0 = std::lround(node.bounds.Top * s);
    const long x1 = std::lround(node.bounds.Right * s), y1 = std::lround(node.bounds.Bottom * s);
    TExtents e{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    if (screen) {
        // Screen coordinates are shifted by the window's origin as last read in the constructor or
        // Update.
        e.x += fOrigin.X;
        e.y += fOrigin.Y;
    }
    return e;
}

// Objects for the nodes that are new, parents as the tree says; objects
// whose node left stay until their removal has been announced.
void TAtkBridge::Sync(const TAccessibleTree& tree) {
    for (const TAccessibleNode& n : tree.Nodes()) {
        // operator[] inserts a null slot for an id not seen before, which the next lines fill.
        AtkObject*& object = fObjects[n.id];
        // An object whose GObject type or role no longer fits its node, for example a node that
        // gained a value, is released and replaced; a GObject's type cannot change.
        if (object && !SameInterfaces(object, n)) {
            g_object_unref(object);
            object = nullptr;
        }
        if (!object) object = NewNodeObject(n);
    }
    // A second pass, made once every node has an object, so each parent lookup finds one whatever
    // the node order.
    for (const TAccessibleNode& n : tree.Nodes()) {
        // A parent index below zero marks the frame, which hangs under the application root.
        AtkObject* parent = n.parent < 0 ? fRoot : fObjects[tree.Nodes()[size_t(n.parent)].id];
        AtkObject* object = fObjects[n.id];
        if (atk_object_get_parent(object) != parent) atk_object_set_parent(object, parent);
    }
}

void TAtkBridge::Update() {
    TForm* form = Form();
    if (!form) return;
    // While a modal chooser blocks the pointer and keys, clicks wait too.
    if (!fClicks.empty() && !fApp.Platform().InputBlocked()) {
        // Moved out and cleared before any click runs, so clicks queued while these run wait for
        // the next pass. Ids whose control is gone or no longer clickable are dropped.
        const std::vector<const void*> clicks = std::move(fClicks);
        fClicks.clear();
        for (const void* id : clicks)
            if (TControl* c = Control(id); c && c->HasAccessibleClick()) c->AccessibleClick();
    }
    if (IWindowHandle* window = TFormDriver::Handle(*form)) fScale = window->Scale();
    TAccessibleTree tree = TAccessibleTree::Build(*form);
    // The diff runs before Sync and the swap, and the events are emitted after them. Handlers that
    // query back through Node() therefore see the new snapshot, while objects of removed nodes are
    // still in fObjects.
    const std::vector<TAccessibleEvent> events = DiffAccessibleTrees(fTree, tree);
    Sync(tree);
    std::swap(fTree, tree);
    for (const TAccessibleEvent& e : events) Emit(e);

    // The window moved: everything moved on the screen, nothing in the window.
    if (IWindowHandle* window = TFormDriver::Handle(*form)) {
        const TWindowPos origin = window->ScreenOrigin();
        // One BoundsChanged on the frame only: children's window-relative extents did not change.
        if (!(origin == fOrigin) && !fTree.Nodes().empty()) {
            fOrigin = origin;
            Emit({TAccessibleEvent::Kind::BoundsChanged, fTree.Nodes()[0].id});
        }
    }

    // Objects whose node left: announced above, now defunct.
    if (fObjects.size() > fTree.Nodes().size()) {
        for (auto it = fObjects.begin(); it != fObjects.end();) {
            // Find runs on the new tree: an id absent from it belongs to a node that left.
            if (fTree.Find(static_cast<const TFmxObject*>(it->first)) < 0) {
                atk_object_notify_state_change(it->second, ATK_STATE_DEFUNCT, TRUE);
                g_object_unref(it->second);
                it = fObjects.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void TAtkBridge::Emit(const TAccessibleEvent& e) {
    using K = TAccessibleEvent::Kind;
    // Events about an id with no object are dropped.
    AtkObject* object = Object(e.id);
    if (!object) return;
    switch (e.kind) {
        case K::Focus:
            // The focus tracker is how atk-bridge sends its focus event; the
            // focused state change comes with the state differences.
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            atk_focus_tracker_notify(object);
            G_GNUC_END_IGNORE_DEPRECATIONS
            break;
        case K::StateChanged:
            // A state with no ATK counterpart sends no state change, but Active still raises the
            // window signal below.
            if (AtkStateType t = AtkStateFor(e.state); t != ATK_STATE_INVALID)
                atk_object_notify_state_change(object, t, e.on);
            // The frame's activation is also the window's own signal (window:activate).
            if (e.state == TAccessibleState::Active && ATK_IS_WINDOW(object))
                g_signal_emit_by_name(object, e.on ? "activate" : "deactivate");
            break;
        case K::SelectionChanged: g_signal_emit_by_name(object, "selection-changed"); break;
        case K::ChildAdded:
        case K::ChildRemoved:
            // The child's object must exist; e.index is its position among the parent's children.
            if (AtkObject* child = Object(e.child))
                g_signal_emit_by_name(object, e.kind == K::ChildAdded ? "children-changed::add" : "children-changed::remove",
                                      e.index, child);
            break;
        case K::NameChanged:
            // The name comes from the new snapshot, and atk_object_set_name itself raises the
            // accessible-name notification.
            if (const TAccessibleNode* n = Node(e.id)) atk_object_set_name(object, n->name.c_str());
            break;
        case K::BoundsChanged:
            if (const TAccessibleNode* n = Node(e.id)) {
                // The signal carries window-relative extents.
                const TExtents x = Extents(*n, false);
                AtkRectangle r{x.x, x.y, x.w, x.h};
                g_signal_emit_by_name(object, "bounds-changed", &r);
            }
            break;
        case K::ValueChanged:
            if (const TAccessibleNode* n = Node(e.id); n && n->value) {
                // "%g" gives the short text form, for example 42.5 becomes "42.5" and 100 becomes
                // "100".
                gchar* text = g_strdup_printf("%g", n->value->current);
                g_signal_emit_by_name(object, "value-changed", n->value->current, text);
                g_free(text);
                // atk-bridge forwards a value as the accessible-value property.
                AtkPropertyValues values{};
                // The property-change signal is detailed with the property's name, so the name
                // field and the detail must agree.
                values.property_name = "accessible-value";
                g_value_init(&values.new_value, G_TYPE_DOUBLE);
                g_value_set_double(&values.new_value, n->value->current);
                g_signal_emit_by_name(object, "property-change::accessible-value", &values);
                g_value_unset(&values.new_value);
            }
            break;
        // The signals that carry their text: a removal's text is gone from
        // the entry by the time atk-bridge could ask for it.
        case K::TextInserted:
        case K::TextRemoved:
            g_signal_emit_by_name(object, e.kind == K::TextInserted ? "text-insert" : "text-remove", e.index,
                                  gint(g_utf8_strlen(e.text.c_str(), glong(e.text.size()))), e.text.c_str());
            break;
        // e.index is the caret's new character offset.
        case K::CaretMoved: g_signal_emit_by_name(object, "text-caret-moved", e.index); break;
    }
}

}  // namespace vostrel
