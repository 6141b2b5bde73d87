#pragma once
#include <atk/atk.h>
#include "gui/access/accessible_tree.h"
#include "gui/platform/backend.h"

namespace vostrel {

// The GObject types behind the bridge: one per set of interfaces a node
// needs (every one has Component; buttons and menus add Action, range
// controls Value, the edit Text and EditableText, the menu bar Selection),
// so that what an object claims to implement is what it can do. Each
// object keeps only its node's id and asks TAtkBridge::Current() for the
// rest.

/// Makes ATK's root and toolkit name the program's, and takes its key
/// listeners. Once, before atk-bridge starts.
void HookAtkUtil();
/// Whether any assistive technology listens to keys.
bool HasKeyListeners();
/// Shows a key to the key listeners; true when one of them took it.
bool SendKeyToListeners(const TRawKey& key);

/// A new object for ATK's root, the application.
AtkObject* NewApplicationObject();
/// A new object for the node, of the type its interfaces need, with its
/// role and name set (the parent is the caller's to set).
AtkObject* NewNodeObject(const TAccessibleNode& node);
/// Whether an object made for one node still has the interfaces another needs.
bool SameInterfaces(AtkObject* object, const TAccessibleNode& node);
/// The node id an object stands for.
const void* NodeIdOf(AtkObject* object);

/// ATK's role for one of the model's roles.
AtkRole AtkRoleFor(TAccessibleRole role);
/// ATK's state for one of the model's state bits (ATK_STATE_INVALID for none).
AtkStateType AtkStateFor(TAccessibleState state);

}  // namespace vostrel
