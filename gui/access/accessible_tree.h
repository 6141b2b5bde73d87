#pragma once
#include <optional>
#include <string>
#include <vector>
#include "gui/controls/accessible_role.h"
#include "gui/core/geometry.h"

namespace vostrel {

class TControl;
class TFmxObject;
class TForm;

/// One exposed control (or the form, as the frame) as it is at one moment.
struct TAccessibleNode {
    const TFmxObject* id = nullptr;   ///< the control (the form for the frame); stable while it lives
    /// What the control is.
    TAccessibleRole role{};
    /// Its accessible name.
    std::string name;
    /// Its states.
    TAccessibleState states{};
    TRectF bounds;                    ///< window (client) coordinates, logical pixels
    /// A range control's value.
    std::optional<TAccessibleValue> value;
    /// Whether it does something when clicked.
    bool clickable = false;
    std::string keyBinding;           ///< TControl::AccessibleKeyBinding
    std::optional<std::string> text;  ///< an entry's content (UTF-8)
    int caret = -1;                   ///< an entry's caret, in characters
    int parent = -1;                  ///< index in nodes; -1 for the frame
    std::vector<int> children;        ///< indices, in reading order
};

/// A snapshot of what assistive technologies see of a form. It holds no
/// pointer it dereferences later: ids are only compared, and looked up again
/// in the live form (AccessibleControl) before anything acts on them.
class TAccessibleTree {
public:
    /// The tree of form as it is now; nodes[0] is the frame.
    static TAccessibleTree Build(const TForm& form);   // nodes[0] is the frame
    /// The nodes, the frame first, each after its parent.
    const std::vector<TAccessibleNode>& Nodes() const { return fNodes; }
    /// The index of the node of id, -1 when absent.
    int Find(const TFmxObject* id) const;               // -1 when absent

private:
    std::vector<TAccessibleNode> fNodes;
};

/// One change an assistive technology is told of.
struct TAccessibleEvent {
    /// SelectionChanged: which of a menu bar's children are selected changed.
    /// TextInserted, TextRemoved: `text` at character `index` (an entry's
    /// change, told as what went and then what came); CaretMoved: to `index`.
    enum class Kind {
        Focus, StateChanged, ChildAdded, ChildRemoved, NameChanged, BoundsChanged, ValueChanged, SelectionChanged,
        TextInserted, TextRemoved, CaretMoved,
    };
    /// What happened.
    Kind kind;
    const TFmxObject* id;              ///< the node the event is about (for Child*: the parent)
    TAccessibleState state{};          ///< StateChanged: the one bit that changed
    bool on = false;                   ///< StateChanged: its new value
    const TFmxObject* child = nullptr; ///< Child*: the child
    int index = -1;                    ///< Child*: its index; Text*, CaretMoved: the character offset
    std::string text = {};             ///< Text*: what was inserted or removed
};

/// The events that take an assistive technology from `before` to `after`.
std::vector<TAccessibleEvent> DiffAccessibleTrees(const TAccessibleTree& before, const TAccessibleTree& after);

/// Looks the control up again by id in the live form (nullptr once gone).
TControl* AccessibleControl(const TForm& form, const TFmxObject* id);

}  // namespace vostrel
