#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "gui/core/component.h"
#include "gui/core/timer.h"
#include "gui/core/resource_store.h"
#include "gui/paint/text_settings.h"
#include "gui/platform/backend.h"
#include "gui/styles/style_manager.h"

namespace vostrel {

class TForm;

/// Owns the forms, the timer queue and the event loop of one program run.
class TApplication : public TComponent, public ITimerHost, public IResourceHost {
public:
    /// The application of a program run, on platform (which must outlive it).
    explicit TApplication(IPlatform& platform);
    ~TApplication() override;

    /// Kept for the shape of a program's main block; does nothing.
    void Initialize() {}
    /// Creates a form owned by the application; the first becomes the main form.
    template <typename F>
    void CreateForm(F*& reference) {
        reference = new F(this);
        if (!fMainForm) fMainForm = reference;
    }
    /// The main form, or nullptr.
    TForm* MainForm() const { return fMainForm; }
    /// The application's name as assistive technologies show it.
    const std::string& Title() const { return fTitle; }
    /// Sets Title.
    void SetTitle(std::string title) { fTitle = std::move(title); }
    /// Makes f the main form: Run shows it, and closing it ends the loop.
    void SetMainForm(TForm* f) { fMainForm = f; }
    /// The direction the interface reads in, left to right unless set. Set
    /// it before the forms are made: a title bar mirrors itself as it is
    /// made. Text with no direction of its own follows it at once.
    TBiDiMode BiDiMode() const { return fBiDiMode; }
    /// Sets BiDiMode.
    void SetBiDiMode(TBiDiMode mode);

    /// Shows the main form and handles events until Terminate.
    void Run();
    /// One pass of the loop: input (or sleep until the next timer), due
    /// timers, painting. Tests call it with a virtual clock.
    void HandleMessage();
    /// Ends Run after the current pass.
    void Terminate() { fTerminated = true; }
    /// Whether Terminate was called (or the main form closed).
    bool Terminated() const { return fTerminated; }
    /// Raised after each pass of input and timers, before the next painting:
    /// where an observer of the whole user interface (an accessibility
    /// bridge) sees what the pass changed. Unset, a pass costs nothing more.
    TNotifyEvent OnPassDone;
    /// Keeps the windows drawn while something outside the loop (a chooser
    /// process) runs: paints damage, waits briefly, handles window events
    /// and timers, and takes no input, until finished() answers true (then
    /// true) or the application is asked to end (then false).
    bool RunModal(const std::function<bool()>& finished);
    /// How long one modal pass waits for events before asking again.
    static constexpr int64_t kModalPollMicros = 50'000;

    /// What "open file" dialogs ask: the one installed, else the platform's.
    IFileChooser* FileChooser();
    /// Installs the chooser "open file" dialogs use in place of the platform's.
    void SetFileChooser(std::unique_ptr<IFileChooser> chooser);

    /// The platform the application's windows are shown on.
    IPlatform& Platform() { return fPlatform; }
    /// Where the forms' layouts and pictures come from: the program's own
    /// store first, then those added for the components it uses (a title
    /// bar's layout and pictures), in the order added.
    void SetResources(const TResourceStore& store) { fResources.SetFirst(store); }
    /// Adds a store asked after the others; it must outlive the application.
    void AddResources(const TResourceStore& store) { fResources.Append(store); }
    const TResourceStore& Resources() const override { return fResources; }
    TTimerQueue& Timers() override { return fTimers; }

    /// What the desktop says (double-click time, title bar action, button
    /// layout, colour scheme, theme name, tooltip delay), as the platform
    /// last read it; unset values are the desktop saying nothing.
    const TDesktopSettings& DesktopSettings() const { return fPlatform.DesktopSettings(); }
    /// Raised after the desktop's settings changed and every form's
    /// controls heard of it (TControl::DesktopSettingsChanged).
    TNotifyEvent OnDesktopSettingsChanged;

    /// Tells every control of the form that styles must be applied anew.
    void StylesChanged(TForm& form);
    /// The active style, which forms without a StyleBook are drawn with.
    /// @{
    TStyleManager& StyleManager() { return fStyleManager; }
    const TStyleManager& StyleManager() const { return fStyleManager; }
    /// @}

private:
    /// Every form drawn with the active style is styled anew and redrawn.
    void ActiveStyleChanged();
    void DesktopSettingsChanged();

    IPlatform& fPlatform;
    TTimerQueue fTimers;
    TForm* fMainForm = nullptr;
    std::string fTitle;
    TBiDiMode fBiDiMode = TBiDiMode::LeftToRight;
    TMapResourceStore fNoResources;
    TResourceChain fResources{&fNoResources};
    bool fTerminated = false;
    TStyleManager fStyleManager{*this, [this] { ActiveStyleChanged(); }};
    std::unique_ptr<IFileChooser> fFileChooser;
};

}  // namespace vostrel
