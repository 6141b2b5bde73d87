#pragma once
#include <cstddef>
#include <cstdint>
#include "gui/core/flags.h"
#include "gui/core/keys.h"
#include "gui/core/tobject.h"

namespace vostrel {

/// A pointer button.
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

/// Shift and button state of a pointer event, as a bit set.
enum class TShiftState : uint32_t {
    None = 0,
    ssShift = 1 << 0, ssAlt = 1 << 1, ssCtrl = 1 << 2,
    ssLeft = 1 << 3, ssRight = 1 << 4, ssMiddle = 1 << 5,
    ssDouble = 1 << 6,
};
template <>
struct TIsFlags<TShiftState> : std::true_type {};
/// The TShiftState bit of a button.
constexpr TShiftState ButtonShift(TMouseButton b) {
    return b == TMouseButton::mbLeft ? TShiftState::ssLeft
         : b == TMouseButton::mbRight ? TShiftState::ssRight : TShiftState::ssMiddle;
}
/// The three buttons' bits.
constexpr TShiftState AnyButton = TShiftState::ssLeft | TShiftState::ssRight | TShiftState::ssMiddle;

/// A method reference: a receiver object and one of its member functions.
/// It is a plain value, so handlers can be saved, swapped, put back and
/// compared exactly; it counts as assigned when its code part is set.
template <typename... Args>
class TMethodRef {
public:
    /// The handler's type as stored: a member function of TObject.
    using Code = void (TObject::*)(Args...);

    TMethodRef() = default;
    /// An empty reference (nothing to call); `control->OnClick = nullptr;` clears a handler.
    TMethodRef(std::nullptr_t) {}
    /// A receiver and a member function already cast to Code.
    TMethodRef(TObject* data, Code code) : fData(data), fCode(code) {}
    template <typename R, typename... A>
    /// A receiver and one of its member functions: `TMethodRef(this, &TMyForm::Clicked)`.
    /// R derives from TObject.
    TMethodRef(R* receiver, void (R::*code)(A...))
        : fData(static_cast<TObject*>(receiver)), fCode(static_cast<Code>(code)) {}

    /// Whether a handler is set.
    /// @{
    bool Assigned() const { return fCode != nullptr; }
    explicit operator bool() const { return Assigned(); }
    /// @}
    /// The receiver.
    TObject* Data() const { return fData; }
    /// The member function.
    Code CodePart() const { return fCode; }

    /// Calls the handler when assigned; does nothing otherwise.
    void operator()(Args... args) const {
        if (fCode) (fData->*fCode)(args...);
    }
    /// Same receiver and same function.
    /// @{
    bool operator==(const TMethodRef& o) const { return fData == o.fData && fCode == o.fCode; }
    bool operator!=(const TMethodRef& o) const { return !(*this == o); }
    /// @}

private:
    TObject* fData = nullptr;
    Code fCode = nullptr;
};

/// A plain event: the sender.
using TNotifyEvent = TMethodRef<TObject*>;
/// A pointer button pressed or released: sender, button, shift state, and x, y in
/// the sender's coordinates.
using TMouseEvent = TMethodRef<TObject*, TMouseButton, TShiftState, float, float>;
/// The pointer moved: sender, shift state, and x, y in the sender's coordinates.
using TMouseMoveEvent = TMethodRef<TObject*, TShiftState, float, float>;
/// A key going down or up: the key (see keys.h), the character it types (0
/// for none) and the shift state. A handler that takes the key sets both to 0.
using TKeyEvent = TMethodRef<TObject*, TKeyCode&, char32_t&, TShiftState>;

/// Takes a key: nobody after the taker acts on it, and its text is dropped.
inline void TakeKey(TKeyCode& key, char32_t& keyChar) {
    key = vkNone;
    keyChar = 0;
}
/// A control's own keys are plain (Shift aside): Ctrl and Alt combinations
/// belong to shortcuts and pass on.
constexpr bool NoCtrlOrAlt(TShiftState s) { return !Has(s, TShiftState::ssCtrl) && !Has(s, TShiftState::ssAlt); }

}  // namespace vostrel
