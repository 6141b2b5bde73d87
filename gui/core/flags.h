#pragma once
#include <type_traits>

namespace vostrel {

/// Bit sets are written one way: an enum whose enumerators are single bits
/// is both a flag and a set of flags once it says so by specialising
/// TIsFlags. It then gets |, &, ~ (and |=, &=) and Has(set, flag), and the
/// names stay the ones callers and layout data use (TShiftState::ssLeft,
/// fsBold, TSide::Top).
template <typename E>
struct TIsFlags : std::false_type {};

template <typename E>
concept CFlags = std::is_enum_v<E> && TIsFlags<E>::value;

template <CFlags E>
/// The set's bits as its underlying integer.
constexpr std::underlying_type_t<E> FlagBits(E set) { return static_cast<std::underlying_type_t<E>>(set); }

template <CFlags E>
/// Union, intersection and complement of sets, and the two assignments.
/// @{
constexpr E operator|(E a, E b) { return E(FlagBits(a) | FlagBits(b)); }
template <CFlags E>
constexpr E operator&(E a, E b) { return E(FlagBits(a) & FlagBits(b)); }
template <CFlags E>
constexpr E operator~(E a) { return E(static_cast<std::underlying_type_t<E>>(~FlagBits(a))); }
template <CFlags E>
constexpr E& operator|=(E& a, E b) { return a = a | b; }
template <CFlags E>
constexpr E& operator&=(E& a, E b) { return a = a & b; }
/// @}
/// Whether set holds any of the flags in flag.
template <CFlags E>
constexpr bool Has(E set, E flag) { return FlagBits(set & flag) != 0; }

}  // namespace vostrel
