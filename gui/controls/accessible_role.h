#pragma once
#include <cstdint>
#include "gui/core/flags.h"

namespace vostrel {

/// What a control is to an assistive technology. None is not exposed: the
/// control's exposed descendants take its place under its parent.
enum class TAccessibleRole : uint8_t {
    None,
    Application, Frame, Panel, Label, Image, MenuBar, Menu, MenuItem, Separator,
    PushButton, CheckBox, RadioButton, ToggleButton, Slider, ScrollBar, ProgressBar,
    List, ListItem, Entry, CheckMenuItem, RadioMenuItem,
};

/// What an assistive technology is told of a control's state; a set of these
/// (flags.h).
enum class TAccessibleState : uint32_t {
    None = 0, Showing = 1 << 0, Visible = 1 << 1, Focused = 1 << 2, Focusable = 1 << 3,
    Expanded = 1 << 4, Expandable = 1 << 5, Selected = 1 << 6, Selectable = 1 << 7,
    Checked = 1 << 8, Checkable = 1 << 9, Sensitive = 1 << 10, Enabled = 1 << 11,
    Active = 1 << 12, Editable = 1 << 13, SingleLine = 1 << 14, Horizontal = 1 << 15, Vertical = 1 << 16,
};
template <>
struct TIsFlags<TAccessibleState> : std::true_type {};

/// A range control's value as an assistive technology reads and sets it.
struct TAccessibleValue { double current = 0, minimum = 0, maximum = 0, step = 0; };
/// @var TAccessibleValue::current
/// The value now.
/// @var TAccessibleValue::minimum
/// The lowest value.
/// @var TAccessibleValue::maximum
/// The highest value reachable.
/// @var TAccessibleValue::step
/// How far one key moves the value.

}  // namespace vostrel
