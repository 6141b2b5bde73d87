#pragma once
#include <deque>
#include <functional>
#include <vector>
#include "gui/core/events.h"
#include "gui/form/pointer_place.h"
#include "gui/form/popup_areas.h"
#include "gui/paint/cairo_ptr.h"
#include "gui/platform/backend.h"
#include "gui/platform/window_scale.h"

namespace vostrel {

class TOffscreenWindow;

/// A platform with no display: windows keep their state in memory, time is
/// virtual, and tests queue input that the loop delivers like real input.
/// The screen is measured in device pixels; at a scale, windows convert as
/// a real window does (see IWindowHandle::Scale).
class TOffscreenPlatform : public IPlatform {
public:
    /// A screen of screenWidth × screenHeight device pixels at scale device pixels
    /// per logical pixel.
    TOffscreenPlatform(int screenWidth = 1920, int screenHeight = 1080, double scale = 1)
        : fScreenW(screenWidth), fScreenH(screenHeight), fScale(scale) {}

    std::unique_ptr<IWindowHandle> CreateWindowFor(TForm& form) override;
    /// The window of a form shown on this platform (its title, its painted
    /// frame, its input); null while the form has none.
    static TOffscreenWindow* WindowOf(const TForm& form);
    const IClock& Clock() const override { return fClock; }
    /// The virtual clock, which tests move forward.
    TVirtualClock& VirtualClock() { return fClock; }
    /// Runs queued input; with none (or while input is blocked), moves the
    /// clock to the deadline.
    void WaitAndDispatch(std::optional<int64_t> deadline) override;
    void PaintDamaged() override { ++fPaintPasses; }
    bool CanPlaceWindows() const override { return fCanPlaceWindows; }
    /// Kept in memory: tests seed it and read what a control copied.
    TMemoryClipboard& Clipboard() override { return fClipboard; }
    /// False plays a compositor that moves windows only itself (Wayland).
    void SetCanPlaceWindows(bool can) { fCanPlaceWindows = can; }
    /// True plays a display whose windows show popups past their edges,
    /// anywhere on the screen (the work area is the whole screen). Off by
    /// default: a menu then stays inside its window.
    void SetShowsPopups(bool shows) { fShowsPopups = shows; }
    /// Whether windows show popups (SetShowsPopups).
    bool ShowsPopups() const { return fShowsPopups; }

    /// Plays the desktop's settings manager: the application hears at once.
    using IPlatform::SetDesktopSettings;

    /// Queues input, run by the next WaitAndDispatch.
    void Post(std::function<void()> input) { fQueue.push_back(std::move(input)); }
    /// The screen's size, in device pixels.
    /// @{
    int ScreenWidth() const { return fScreenW; }
    int ScreenHeight() const { return fScreenH; }
    /// @}
    /// Device pixels per logical pixel of the platform's windows.
    double Scale() const { return fScale; }
    /// How many times PaintDamaged ran.
    int PaintPasses() const { return fPaintPasses; }
    /// Set when the loop would have slept with nothing to wake it.
    bool IdleForever() const { return fIdleForever; }

private:
    void DispatchSources();

    TVirtualClock fClock;
    std::vector<TPollFd> fPollFds;
    std::deque<std::function<void()>> fQueue;
    int fScreenW, fScreenH;
    double fScale;
    int fPaintPasses = 0;
    bool fIdleForever = false;
    bool fCanPlaceWindows = true;
    bool fShowsPopups = false;
    TMemoryClipboard fClipboard;
};

/// The in-memory window; tests read what the form asked of it.
class TOffscreenWindow : public IWindowHandle {
public:
    /// The window of form on platform, which both must outlive it.
    TOffscreenWindow(TForm& form, TOffscreenPlatform& platform);
    TOffscreenWindow(const TOffscreenWindow&) = delete;
    TOffscreenWindow& operator=(const TOffscreenWindow&) = delete;

    void Show() override { fVisible = true; }
    void Hide() override {
        fVisible = false;
        fPopups.clear();
    }
    void SetCaption(const std::string& c) override { fCaption = c; }
    TWindowPos Position() const override;
    TWindowPos ScreenOrigin() const override { return fDevicePos; }
    void SetPosition(TWindowPos p) override;
    void SetClientSize(int w, int h) override;
    void SetMinimumClientSize(int w, int h) override { fMinimum = {w, h}; }
    /// The minimum client size the form asked for.
    TWindowPos MinimumClientSize() const { return fMinimum; }
    TWindowState State() const override { return fState; }
    void SetState(TWindowState s) override;
    void SetCursor(TCursor c) override { fCursor = c; }
    void SetCapture(bool c) override { fCaptured = c; }
    void Invalidate(const TRectF& r) override;
    bool ShowsPopups() const override { return fPlatform.ShowsPopups(); }
    TRectF WorkArea() const override;
    double Scale() const override { return fScale > 0 ? fScale : fPlatform.Scale(); }
    /// The window moves to a display of another scale: its logical size
    /// stays, and the next paint draws everything anew at the new scale.
    void SetScale(double scale);

    /// A window manager that ignores the program's state requests; it still
    /// answers (later, through the input queue) with the state as it is.
    void SetRefusesStates(bool refuses) { fRefusesStates = refuses; }
    /// Every state the program asked for, in order, granted or not.
    const std::vector<TWindowState>& StateRequests() const { return fStateRequests; }
    /// A desktop that shows a window menu of its own (off unless a test
    /// offers one); every request, at its client point, is kept.
    void SetOffersWindowMenu(bool offers) { fOffersWindowMenu = offers; }
    bool ShowWindowMenu(TPointF client) override;
    /// The client points of the window menu requests, in order.
    const std::vector<TPointF>& WindowMenuRequests() const { return fWindowMenuRequests; }
    /// Lowering, where the window system can (on unless a test says not).
    void SetCanLower(bool can) { fCanLower = can; }
    bool Lower() override;
    /// How many times the window was lowered.
    int Lowerings() const { return fLowerings; }
    /// A finger handed to the window manager for a move: where the platform
    /// cannot place windows (SetCanPlaceWindows(false)), as on Wayland.
    bool BeginTouchMove() override;
    /// How many fingers were handed to the window manager for a move.
    int TouchMovesHandedOver() const { return fTouchMoves; }
    /// The window manager changes the state on its own (a shortcut, a
    /// double-click it handled) and tells the form.
    void WindowManagerSetsState(TWindowState s);
    /// Whether the window is shown.
    bool IsVisible() const { return fVisible; }
    /// The window's title.
    const std::string& Caption() const { return fCaption; }
    /// The pointer shape the form asked for.
    TCursor Cursor() const { return fCursor; }
    /// Whether the form holds the pointer's capture.
    bool Capturing() const { return fCaptured; }
    /// How many times the form moved the window.
    int PositionAssignments() const { return fPositionAssignments; }
    /// How many rectangles the form invalidated.
    int Invalidations() const { return fInvalidations; }
    /// Invalidations that covered the whole client area.
    int WholeInvalidations() const { return fWholeInvalidations; }
    /// Where the window is on the screen, in device pixels, and a move there
    /// by the window manager.
    TWindowPos DevicePosition() const { return fDevicePos; }
    /// The window manager moves the window to a device place.
    void PlaceAt(TWindowPos device);

    /// Pointer input at device pixels of the client area, as a display
    /// reports it: the form gets it in logical pixels.
    void PointerMove(TPointF device, TShiftState shift);
    /// A press, a release, or a wheel turn at device pixels of the client area.
    /// @{
    void PointerDown(TMouseButton button, TPointF device, TShiftState shift);
    void PointerUp(TMouseButton button, TPointF device, TShiftState shift);
    void PointerWheel(TPointF device, float steps, TShiftState shift);
    /// @}
    /// What a display does beyond plain moves and presses. A left press in a
    /// resize zone goes to the window manager: the release happens wherever
    /// it lets go, and none of it is reported. The pointer may come back in
    /// with an enter that carries no place (SDL 2's X11 driver drops the
    /// motion of an enter), and a press or release is then reported at the
    /// place the window last knew. The *Here calls press and release where
    /// the pointer really is, the way the display reports it.
    void HandPressToWindowManager(TPointF device);
    /// The pointer comes into the window at device, with an enter that carries no
    /// place (the form is not told where it is).
    void PointerEnter(TPointF device);
    /// A press or release where the pointer really is.
    /// @{
    void PointerDownHere(TMouseButton button, TShiftState shift);
    void PointerUpHere(TMouseButton button, TShiftState shift);
    /// @}
    /// A finger at device pixels of the client area, as a touch screen
    /// reports it; the form gets it in logical pixels.
    void FingerDown(int64_t id, TPointF device);
    /// The finger moves, or lifts.
    /// @{
    void FingerMove(int64_t id, TPointF device);
    void FingerUp(int64_t id, TPointF device);
    /// @}
    /// Keys as a display reports them: a press (true when someone took it),
    /// the text it typed, the release. KeyPress is the three in a row.
    bool KeyDown(TKeyCode key, TShiftState shift = TShiftState::None, const std::string& text = "");
    /// Text typed, as the display reports it after a key press.
    void TextInput(const std::string& utf8, TShiftState shift = TShiftState::None);
    /// A key's release.
    void KeyUp(TKeyCode key, TShiftState shift = TShiftState::None);
    /// A key's press, its text and its release in a row.
    void KeyPress(TKeyCode key, TShiftState shift = TShiftState::None, const std::string& text = "");
    /// The window manager gives the window the keyboard or takes it away.
    void SetActive(bool active);

    /// Draws the form's damage into the window's frame (device pixels, RGB),
    /// as the real window draws into its surface; all of it when the frame
    /// is new or changed size. False when nothing was damaged.
    bool Paint(int64_t nowMicros);
    /// The frame as last painted; null before the first Paint.
    cairo_surface_t* Frame() const { return fFrame.get(); }
    /// The popups shown after the last Paint, each with its image (device
    /// pixels at the window's scale, its area's top-left at (0, 0)). Input
    /// on a popup is input at client points past the window's edges, as a
    /// real window's popups translate it.
    struct TPopup {
        /// The popup's area, in client coordinates.
        TPopupArea area;
        /// The popup's pixels.
        TCairoSurface image;
    };
    /// See TPopup.
    const std::vector<TPopup>& Popups() const { return fPopups; }

private:
    TPointF Logical(TPointF device) const;
    /// A place the display reported with the event itself.
    TPointF Told(TPointF device);

    TForm& fForm;
    TOffscreenPlatform& fPlatform;
    bool fVisible = false;
    std::string fCaption;
    TWindowPos fDevicePos{};
    TWindowPlace fPlace;
    TWindowPos fRestoredPos{};  // device pixels
    int fRestoredW = 0, fRestoredH = 0;
    TWindowState fState = TWindowState::wsNormal;
    TCursor fCursor = crDefault;
    bool fCaptured = false;
    int fPositionAssignments = 0;
    int fInvalidations = 0;
    int fWholeInvalidations = 0;
    TWindowPos fMinimum{};
    bool fRefusesStates = false;
    std::vector<TWindowState> fStateRequests;
    bool fOffersWindowMenu = false;
    std::vector<TPointF> fWindowMenuRequests;
    bool fCanLower = true;
    int fLowerings = 0;
    int fTouchMoves = 0;
    bool fSnoopTookPress = false;  // a key listener took the last press
    double fScale = 0;  // 0: the platform's
    TCairoSurface fFrame;
    std::vector<TPopup> fPopups;
    TPointerPlace fPointer;
    TPointF fReal{};      // where the pointer really is (device pixels)
    TPointF fReported{};  // where the last motion the display reported put it
};

}  // namespace vostrel
