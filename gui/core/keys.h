#pragma once
#include <cstdint>

namespace vostrel {

/// A key, independent of the window system. Letters are their upper-case
/// ASCII code and digits their ASCII code whatever the layout's shift state;
/// the others have the names below. 0 means "no key": a handler that takes a
/// key sets it to 0 so that nobody after it acts on it, and text typed with
/// no key behind it (an input method's result) arrives with key 0 and its
/// character.
using TKeyCode = uint16_t;

/// The keys with a name of their own (vkMenu is Alt, vkPrior Page Up, vkNext Page
/// Down), and the letters and function keys the GUI layer itself uses.
/// @{
inline constexpr TKeyCode vkNone = 0;
inline constexpr TKeyCode vkBack = 8;
inline constexpr TKeyCode vkTab = 9;
inline constexpr TKeyCode vkReturn = 13;
inline constexpr TKeyCode vkShift = 16;
inline constexpr TKeyCode vkControl = 17;
inline constexpr TKeyCode vkMenu = 18;  // Alt
inline constexpr TKeyCode vkEscape = 27;
inline constexpr TKeyCode vkSpace = 32;
inline constexpr TKeyCode vkPrior = 33;  // Page Up
inline constexpr TKeyCode vkNext = 34;   // Page Down
inline constexpr TKeyCode vkEnd = 35;
inline constexpr TKeyCode vkHome = 36;
inline constexpr TKeyCode vkLeft = 37;
inline constexpr TKeyCode vkUp = 38;
inline constexpr TKeyCode vkRight = 39;
inline constexpr TKeyCode vkDown = 40;
inline constexpr TKeyCode vkInsert = 45;
inline constexpr TKeyCode vkDelete = 46;
inline constexpr TKeyCode vkA = 'A';
inline constexpr TKeyCode vkC = 'C';
inline constexpr TKeyCode vkE = 'E';
inline constexpr TKeyCode vkF = 'F';
inline constexpr TKeyCode vkH = 'H';
inline constexpr TKeyCode vkV = 'V';
inline constexpr TKeyCode vkX = 'X';
inline constexpr TKeyCode vkF1 = 112;
inline constexpr TKeyCode vkF4 = vkF1 + 3;
inline constexpr TKeyCode vkF10 = vkF1 + 9;
inline constexpr TKeyCode vkF12 = vkF1 + 11;
/// @}

}  // namespace vostrel
