#pragma once

namespace vostrel {

// The role tags the title bar tests: a control's StyleName, compared
// trimmed and lower-cased (RoleKey). docs/menu-roles.md says where each goes.
namespace RoleTag {
inline constexpr const char* MinButton = "minstyle";
inline constexpr const char* MaxButton = "maxstyle";
inline constexpr const char* CloseButton = "closestyle";
inline constexpr const char* UserImage = "userheadimagestyle";
inline constexpr const char* MenuBarItem = "mainmenuitemstyle";
inline constexpr const char* Panel = "submenubackgroundstyle";
inline constexpr const char* Item = "submenusitemtyle";  // spelled so in every layout that exists
inline constexpr const char* Separator = "menuseparatorstyle";
// Parts of an item, directly in it: the mark of a check item or of a radio
// item (its TagString the group), shown while the item is checked; the
// shortcut's text, which also names the keys that choose the item.
inline constexpr const char* CheckMark = "menucheckmarkstyle";
inline constexpr const char* RadioMark = "menuradiomarkstyle";
inline constexpr const char* Shortcut = "menushortcutstyle";
// Made by the title bar itself, never by layout data: a scrolling panel's
// arrow strips.
inline constexpr const char* ScrollArrow = "menuscrollarrowstyle";
}  // namespace RoleTag

}  // namespace vostrel
