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
// Made by the title bar itself, never by layout data: a scrolling panel's
// arrow strips.
inline constexpr const char* ScrollArrow = "menuscrollarrowstyle";
}  // namespace RoleTag

}  // namespace vostrel
