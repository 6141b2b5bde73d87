#pragma once
#include <memory>
#include <string>
#include <vector>
#include "gui/controls/control.h"
#include "gui/core/fmx_object.h"
#include "gui/core/root.h"
#include "gui/form/touch_press.h"
#include "gui/form/window_frame.h"
#include "gui/platform/backend.h"
#include "gui/styles/style_book.h"

namespace vostrel {

class TApplication;
class TStyledControl;
class TTooltips;
class TTheme;

/// The window's frame: None for a borderless window, whose program draws its
/// own title bar; Single and Sizeable (the default) keep the window system's
/// frame.
enum class TFmxFormBorderStyle { None, Single, Sizeable };

/// The area behind a form's controls, painted from the active style. It is
/// always the form's first child and fills the client area, so repainting it
/// (its visual extent, like any control's) redraws the whole window.
class TStyleBackground : public TControl {
public:
    /// The background of the form owner, which makes it.
    explicit TStyleBackground(TComponent* owner);
    void Paint(TCanvas& canvas) override;
};

/// A top-level window: its settings, its controls, and the one place where
/// pointer input is routed to controls (form_pointer.cpp).
class TForm : public TFmxObject, public IRoot, public IStyleBookHost {
public:
    /// A form owned by owner (freed with it; may be null); its window is made
    /// by Show.
    explicit TForm(TComponent* owner);
    ~TForm() override;

    /// The window's title, as the window system shows it.
    /// @{
    const std::string& Caption() const { return fCaption; }
    void SetCaption(const std::string& c);
    /// @}
    /// The frame's name for assistive technologies: what the window shows
    /// as its caption. A form that draws its own caption sets it; else Caption().
    std::string AccessibleName() const;
    /// Gives the frame a name of its own, over Caption().
    void SetAccessibleName(std::string name) { fAccessibleName = std::move(name); fAccessibleNameSet = true; }
    /// Names the frame by a control's accessible name from now on, so that
    /// it follows the caption the control draws whenever that changes.
    void SetAccessibleNameFrom(TControl* caption) { fAccessibleNameFrom = caption; }
    /// The window's frame; set it before Show (TFmxFormBorderStyle::None for a
    /// host that draws its own title bar).
    /// @{
    TFmxFormBorderStyle BorderStyle() const { return fBorderStyle; }
    void SetBorderStyle(TFmxFormBorderStyle b) { fBorderStyle = b; }
    /// @}
    /// The client area's size, in logical pixels (640 × 480 by default).
    /// @{
    int ClientWidth() const { return fClientWidth; }
    int ClientHeight() const { return fClientHeight; }
    /// @}
    /// Sets one side of the client size.
    /// @{
    void SetClientWidth(int w) { SetClientSize(w, fClientHeight); }
    void SetClientHeight(int h) { SetClientSize(fClientWidth, h); }
    /// @}
    /// Sets the client size; the window follows when shown.
    void SetClientSize(int w, int h);
    /// The smallest client size the window may be given (by the user
    /// resizing it through the window manager); 0 × 0 for no limit.
    void SetMinimumClientSize(int w, int h);
    /// The smallest client size set by SetMinimumClientSize.
    TWindowPos MinimumClientSize() const { return fMinimum; }
    /// The window's position on the screen, in logical pixels.
    /// @{
    int Left() const;
    int Top() const;
    /// @}
    /// Moves the window.
    /// @{
    void SetLeft(int x);
    void SetTop(int y);
    /// @}
    /// Normal, minimised or maximised, as the window is now.
    TWindowState WindowState() const;
    /// Asks the window system to maximise, minimise or restore the window.
    void SetWindowState(TWindowState s);
    /// The client size the layout was designed at. A form whose layout gives
    /// no client size of its own opens at this one once loaded.
    TWindowPos FormFactor() const { return fFormFactor; }
    /// Sets FormFactor.
    void SetFormFactor(int w, int h) { fFormFactor = {w, h}; }
    /// The style book the form is drawn with, or nullptr for the active style.
    /// @{
    TStyleBook* StyleBook() const { return fStyleBook; }
    void SetStyleBook(TStyleBook* book);
    /// @}
    /// The theme the form's look came from changed: every control is styled
    /// anew and the whole window is redrawn.
    void ThemeChanged();
    /// IStyleBookHost: a book that changes its resource tells its form.
    void StyleBookChanged(const TStyleBook& book) override;
    /// The application that (through the owners) owns the form, or nullptr.
    TApplication* Application() const;
    /// The desktop's settings changed (TApplication::DesktopSettings): every
    /// control hears of it, and a form that follows the colour scheme
    /// switches its style book.
    void DesktopSettingsChanged();
    /// The form's StyleBook follows the desktop's light or dark preference:
    /// lightStyle or darkStyle (theme resources) as the desktop prefers, the
    /// book's own resource while it prefers neither (form_colour_scheme.cpp).
    /// Needs a StyleBook; without one it does nothing.
    void FollowColourScheme(std::string lightStyle, std::string darkStyle);

    /// A key pressed or released in the window, seen here before any control.
    /// The form's handlers see every key first and may take
    /// it; then every shown control's preview (a menu's shortcuts); then the
    /// focused control; what is left, the form's own keys (Tab, Alt+F4).
    /// Routing and the form's keys: form_keys.cpp; focus: form_focus.cpp.
    /// @{
    TKeyEvent OnKeyDown, OnKeyUp;
    /// @}
    /// The window gained or lost the keyboard.
    /// @{
    TNotifyEvent OnActivate, OnDeactivate;
    /// @}
    /// Whether the window has the keyboard.
    bool Active() const { return fActive; }
    /// The controls Tab stops at, in order: depth first through the tree,
    /// siblings by TabOrder (the layout's order where none is given);
    /// shown, enabled controls that can take the focus and stop for Tab.
    std::vector<TStyledControl*> TabList() const;
    /// Moves the focus to the next (or the previous) control in TabList,
    /// wrapping at either end.
    void FocusNext(bool backward = false);
    /// The control a press on `c` focuses: the nearest one up from it that
    /// can take the focus, or its parent where it passes the focus on.
    static TStyledControl* FocusTargetOf(TControl* c);

    /// The window menu: the desktop's own at a client point, where it
    /// offers one (false where it does not). Lowering puts the window below
    /// the others, where the window system can (false where not).
    bool ShowDesktopWindowMenu(TPointF client);
    /// Puts the window below the others; false where the window system cannot.
    bool LowerWindow();

    /// Makes the window (the first time) and shows it.
    void Show();
    /// Asks the form to close; the main form ends the application's loop.
    /// The form object lives on until its owner frees it, after the handler
    /// that closed it has returned.
    void Close();
    /// Whether the window is shown.
    bool Visible() const { return fShown; }
    /// Raised when loading from layout data ends (Loaded), the layout applied.
    TNotifyEvent OnCreate;

    // IRoot.
    TControl* Hovered() const override { return fHovered; }
    TControl* Captured() const override { return fCaptured; }
    /// The control that has the keyboard focus, or nullptr.
    TStyledControl* Focused() const { return fFocused; }
    /// The control a held button went down on, until every button is up.
    TControl* Pressed() const { return fPressed; }
    /// How many pointer presses the window has had: a key handler tells
    /// from it whether the pointer was pressed between two keys.
    unsigned PointerPresses() const { return fPointerPresses; }
    /// Moves the focus to control (nullptr: none), raising OnExit and OnEnter.
    void SetFocused(TStyledControl* control);
    bool RequestFocus(TControl* control) override;
    /// The application's platform's; a form in no application has one of
    /// its own in memory.
    IClipboard& Clipboard() override;
    void InvalidateRect(const TRectF& r) override;
    void CursorChanged(TControl* control) override;
    void ControlRemoved(TControl* control) override;
    /// The theme the form is drawn with: its StyleBook's while it has one,
    /// else the application's active style.
    const TTheme& Theme() const override;
    bool Showing() const override { return fShown; }
    TRectF PopupRoom() const override;

    /// The topmost control that takes hits at a client point, and the point
    /// in its own coordinates.
    TControl* ObjectAtPoint(TPointF client, TPointF* local = nullptr) const;
    /// The area behind the controls, the form's first child.
    TStyleBackground* Background() const { return fBackground; }
    /// Lays out the form's aligned children in the client area again.
    void Realign();
    void ChildLayoutChanged() override { Realign(); }
    void Loaded() override;

protected:
    void ChildrenChanged() override;

private:
    /// What the window system drives (input, size, state, the pre-paint
    /// pass, damage) is reached through TFormDriver (form_internal.h), which
    /// only the platform backends, the painter and tests include.
    friend class TFormDriver;

    /// Pointer input in client coordinates, from the window.
    void MouseMove(float x, float y, TShiftState shift);
    void MouseDown(TMouseButton button, float x, float y, TShiftState shift);
    void MouseUp(TMouseButton button, float x, float y, TShiftState shift);
    void MouseLeaveWindow();
    /// The platform gave a press to the window manager (a move or a resize).
    /// The window manager keeps the pointer until it lets go, wherever that
    /// is, and reports none of it: nothing may stay pressed, captured or
    /// hovered on the press's account.
    void PointerHandedOver();
    /// Touch (form_touch.cpp): one finger acts as the pointer's left
    /// button, a tap clicking, a drag pressing and moving; held still for
    /// TTouchPress::kLongPressMs it is a secondary click instead; a drag on
    /// an area that drags the window goes to the window manager there.
    void TouchDown(int64_t id, float x, float y);
    void TouchMove(int64_t id, float x, float y);
    void TouchUp(int64_t id, float x, float y);
    void LongPressTimer(TObject* Sender);
    /// A wheel turn at a client point: the control under it (or the
    /// captured one) and then its parents are offered it until one uses it.
    void MouseWheel(float x, float y, float steps, TShiftState shift);
    /// Keys and typed text from the window. KeyDown answers whether someone
    /// took the key; text that the same key typed is then dropped.
    bool KeyDown(TKeyCode key, char32_t keyChar, TShiftState shift);
    void KeyUp(TKeyCode key, TShiftState shift);
    void TextInput(const std::string& utf8, TShiftState shift);
    /// The window gained or lost the keyboard.
    void WindowActivated(bool active);
    /// What the window frame does with a left press at a client point: the
    /// platform hands resizes and drags to the window manager
    /// (form_frame.cpp says who wins where).
    TFrameHit FrameHitAt(TPointF client) const;
    /// The window tells the form about changes made outside it. A state
    /// change (whoever made it) is passed on to every frame in the form.
    void HandleResize(int w, int h);
    void HandleStateChanged();
    /// The window moved on the screen, by the program or the window manager:
    /// popups past its edges would be left behind, so they are dismissed.
    void HandleMoved();
    void DismissPopups();
    /// Damage not yet drawn, in client coordinates; taken by the painter.
    TRectF TakeDamage();
    bool HasDamage() const { return !fDamage.IsEmpty(); }
    IWindowHandle* Handle() const { return fHandle.get(); }
    /// Raises OnApplyStyleLookup for every control whose style is not applied yet.
    void ApplyPendingStyles();
    /// The pass the platform runs before it takes the damage and paints:
    /// whatever changes the tree (style handlers) happens here, never in
    /// the paint walk.
    void PrepareToPaint() { ApplyPendingStyles(); }

    /// Counts the form's own handlers running (input, OnCreate), so that
    /// freeing the form inside one of them is caught where it happens.
    class THandlerScope {
    public:
        explicit THandlerScope(TForm& form) : fForm(form) { ++fForm.fInHandler; }
        ~THandlerScope() { --fForm.fInHandler; }
        THandlerScope(const THandlerScope&) = delete;
        THandlerScope& operator=(const THandlerScope&) = delete;

    private:
        TForm& fForm;
    };

    void SetHovered(TControl* control);
    /// The captured control was freed: the window lets go of the pointer too.
    void CapturedFreed(TObject* Sender);
    void UpdateCursor();
    /// The form's own keys, after every control let the key pass.
    void DefaultKeyDown(TKeyCode& key, TShiftState shift);
    /// Whether the focused control is there to take keys (shown, enabled).
    bool FocusedTakesKeys() const;
    bool IsDoubleClick(TMouseButton button, TPointF p, int64_t now);
    TFrameHit FrameHitFor(TPointF client, const TControl* hit) const;
    /// Nothing, a control that drags the window, or a backdrop spanning the
    /// client area: what an edge's resize zone may take presses from.
    bool IsWindowSurface(const TControl* hit) const;
    int64_t Now() const;

    std::string fCaption;
    std::string fAccessibleName;
    bool fAccessibleNameSet = false;
    TWeak<TControl> fAccessibleNameFrom;
    TFmxFormBorderStyle fBorderStyle = TFmxFormBorderStyle::Sizeable;
    int fClientWidth = 640, fClientHeight = 480;
    bool fClientSizeGiven = false;
    TWindowPos fFormFactor{};
    TWindowPos fPos{};
    TWindowPos fMinimum{};
    TWindowState fState = TWindowState::wsNormal;
    TStyleBook* fStyleBook = nullptr;
    std::unique_ptr<IWindowHandle> fHandle;
    bool fShown = false;
    TStyleBackground* fBackground = nullptr;

    /// Held, not owned: each reads null once its control is freed.
    TWeak<TControl> fHovered;
    TWeak<TControl> fCaptured{TNotifyEvent(this, &TForm::CapturedFreed)};
    TWeak<TControl> fPressed;
    TWeak<TStyledControl> fFocused;
    TShiftState fButtonsDown = TShiftState::None;
    unsigned fPointerPresses = 0;
    bool fPressWasDouble = false;
    /// The resize arrow the pointer's place calls for, crDefault for none.
    TCursor fFrameCursor = crDefault;
    /// The last press, for double-click counting.
    /// @cond
    struct {
        bool valid = false;
        TMouseButton button{};
        TPointF point{};
        int64_t time = 0;
    } fLastPress;
    /// @endcond
    bool fActive = false;
    TTouchPress fTouch;
    /// The last key down was taken: the text it typed is not delivered.
    bool fSwallowText = false;
    TMemoryClipboard fOwnClipboard;
    TRectF fDamage{};
    /// Tooltips (form_tooltip.cpp): made on the first hinted hover.
    std::unique_ptr<TTooltips> fTooltips;
    TTooltips& Tooltips();
    /// @cond
    struct {
        bool on = false;
        std::string light, dark, neither;
    } fColourScheme;
    /// @endcond
    void ApplyColourScheme();
    bool fRealigning = false;
    int fInHandler = 0;
};

}  // namespace vostrel
