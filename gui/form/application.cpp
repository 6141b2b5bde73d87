/*
 * Runs one program. The application owns its forms as components, and it owns a timer queue on the
 * platform's clock. In the loop, each pass paints damage, waits for input or the next timer, fires
 * due timers and raises OnPassDone. RunModal repeats the same steps with input blocked and a short
 * polling wait until the caller's condition holds. Changes to the style and to the desktop
 * settings are passed on to every form the application owns.
 */
#include "gui/form/application.h"

#include "gui/form/file_chooser.h"
#include "gui/form/form.h"
#include "gui/paint/text_cache.h"

namespace vostrel {

TApplication::TApplication(IPlatform& platform) : TComponent(nullptr), fPlatform(platform), fTimers(platform.Clock()) {
    // The listener captures this, so the destructor clears it before anything else goes.
    fPlatform.SetDesktopSettingsListener([this] { DesktopSettingsChanged(); });
}

TApplication::~TApplication() {
    fPlatform.SetDesktopSettingsListener(nullptr);
    // Forms (and their timers) go while the timer queue still exists.
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    // The text cache outlives the run: the next program starts left to right.
    SetTextBaseDirection(TBiDiMode::LeftToRight);
}

void TApplication::SetBiDiMode(TBiDiMode mode) {
    fBiDiMode = mode;
    SetTextBaseDirection(mode);
}

void TApplication::Run() {
    // Without a main form nothing is shown, but the loop still runs until Terminate.
    if (fMainForm) fMainForm->Show();
    while (!fTerminated) HandleMessage();
}

void TApplication::HandleMessage() {
    // Painting comes first in each pass. fTerminated is checked after each step because a handler
    // run in that step may have ended the program.
    fPlatform.PaintDamaged();
    if (fTerminated) return;
    fPlatform.WaitAndDispatch(fTimers.NextDeadline());
    if (fTerminated) return;
    fTimers.FireDue();
    if (OnPassDone) OnPassDone(this);
}

IFileChooser* TApplication::FileChooser() { return fFileChooser ? fFileChooser.get() : fPlatform.FileChooser(); }

void TApplication::SetFileChooser(std::unique_ptr<IFileChooser> chooser) { fFileChooser = std::move(chooser); }

bool TApplication::RunModal(const std::function<bool()>& finished) {
    // Nested modal waits put back what they found.
    struct TBlock {
        IPlatform& platform;
        // was is initialised from the platform before the constructor body blocks input. It
        // therefore holds the state found, and the destructor puts it back on every return.
        bool was = platform.InputBlocked();
        explicit TBlock(IPlatform& p) : platform(p) { platform.SetInputBlocked(true); }
        ~TBlock() { platform.SetInputBlocked(was); }
    } block(fPlatform);
    for (;;) {
        if (finished()) return true;
        if (fTerminated) return false;
        fPlatform.PaintDamaged();
        // The wait lasts at most kModalPollMicros (50 ms), so finished() is asked again soon. It
        // is shorter when a timer is due earlier: with a timer due in 20 ms, the wait ends at that
        // timer.
        const int64_t soon = fPlatform.Clock().NowMicros() + kModalPollMicros;
        const std::optional<int64_t> next = fTimers.NextDeadline();
        fPlatform.WaitAndDispatch(next && *next < soon ? *next : soon);
        fTimers.FireDue();
        if (OnPassDone) OnPassDone(this);
    }
}

namespace {
void MarkStyleLookup(TFmxObject& o) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        // Controls at any depth of the form's children are marked, including those nested under
        // objects that are not controls.
        if (auto* c = dynamic_cast<TControl*>(o.Children(i))) c->NeedStyleLookup();
        MarkStyleLookup(*o.Children(i));
    }
}
}  // namespace

void TApplication::StylesChanged(TForm& form) { MarkStyleLookup(form); }

void TApplication::ActiveStyleChanged() {
    // Only the application's own components that are forms hear of the change.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TForm*>(Components(i))) form->ThemeChanged();
}

void TApplication::DesktopSettingsChanged() {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* form = dynamic_cast<TForm*>(Components(i))) form->DesktopSettingsChanged();
    // This is raised only after every form has been told.
    OnDesktopSettingsChanged(this);
}

}  // namespace vostrel
