#pragma once
#include <string>
#include <string_view>
#include "gui/core/keys.h"
#include "gui/core/layout_parser.h"
#include "gui/loader/class_registry.h"
#include "titlebar/internal/role_tags.h"

namespace vostrel {

// Role tags in layout data, checked before anything is built: what the
// frame would otherwise pass over in silence (a misspelt tag leaves a
// control without its role) is an ELayoutError naming the resource, the
// line and the tag. docs/menu-roles.md lists the rules.

// A menu's layout data (TfraTitleBar::LoadMenu, SetMenu): the root's
// children. Every StyleName is one of the menu's roles, on its class;
// every panel names (TagString) a menu-bar label or an item of the menu.
void CheckMenuRoles(const LayoutObject& root, std::string_view resource,
                    const TClassRegistry& registry = ClassRegistry());

// The frame's own layout: its menu controls (everything but the caption
// buttons' row, whose StyleNames are the theme's) the same way, with the
// links the layout sets. The frame tags its menu itself afterwards.
void CheckFrameLayoutRoles(const LayoutObject& root, std::string_view resource,
                           const TClassRegistry& registry = ClassRegistry());

// A menu-bar label's access key in layout data: TagString "Alt+F".
std::string AltKeyText(TKeyCode key);
// 0 for a text that is not "Alt+" and one letter or digit.
TKeyCode AltKeyOf(std::string_view text);

}  // namespace vostrel
