#pragma once
#include <cstdint>

namespace vostrel {

/// Cursor numbers as the layout data and handlers use them.
using TCursor = int16_t;
/// The pointer shapes: crDefault (the parent's, else the arrow), arrow, text
/// beam, the four resize directions, the hand of a link, and the move cross.
/// @{
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
/// @}

}  // namespace vostrel
