#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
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

/// An event a host may handle with a method or with any callable (a lambda).
///
/// It holds either a TMethodRef or a callable, and stays a comparable value
/// like TMethodRef, so handlers can be saved, swapped and put back: method
/// references compare by receiver and member; a callable compares equal
/// only to copies of the same assignment (copies share the stored callable).
///
/// \code
/// bar->OnItemChosen = [&](TTitleBar&, const std::string& item) { Run(item); };
/// bar->OnItemChosen = {this, &TNotes::ItemChosen};
/// \endcode
template <typename... Args>
class TEvent {
public:
    /// The callable form a handler is stored as.
    using Callable = std::function<void(Args...)>;

    /// An unassigned event.
    TEvent() = default;
    /// An unassigned event (`event = nullptr` clears it).
    TEvent(std::nullptr_t) {}
    /// A method reference as the handler.
    TEvent(TMethodRef<Args...> method) : fMethod(method) {}
    /// A receiver and one of its member functions as the handler.
    template <typename R, typename... A>
    TEvent(R* receiver, void (R::*code)(A...)) : fMethod(receiver, code) {}
    /// Any callable taking the event's arguments (a lambda, a function) as the handler.
    template <typename F, typename D = std::decay_t<F>,
              typename = std::enable_if_t<!std::is_same_v<D, TEvent> && !std::is_same_v<D, TMethodRef<Args...>> &&
                                          !std::is_same_v<D, std::nullptr_t> && std::is_invocable_v<D&, Args...>>>
    TEvent(F&& callable) : fCallable(std::make_shared<const Callable>(std::forward<F>(callable))) {}

    /// Whether a handler is set.
    bool Assigned() const { return fMethod.Assigned() || fCallable != nullptr; }
    /// Whether a handler is set.
    explicit operator bool() const { return Assigned(); }
    /// The method reference held, unassigned when the handler is a callable or none.
    const TMethodRef<Args...>& Method() const { return fMethod; }

    /// Calls the handler when assigned; does nothing otherwise. A handler
    /// may reassign the event it was called through.
    void operator()(Args... args) const {
        if (fCallable) {
            const std::shared_ptr<const Callable> keep = fCallable;  // outlives a reassignment
            (*keep)(args...);
        } else {
            fMethod(args...);
        }
    }
    /// The same method reference, or copies of the same callable assignment.
    bool operator==(const TEvent& o) const { return fMethod == o.fMethod && fCallable == o.fCallable; }
    /// The negation of operator==.
    bool operator!=(const TEvent& o) const { return !(*this == o); }

private:
    TMethodRef<Args...> fMethod;
    std::shared_ptr<const Callable> fCallable;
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
