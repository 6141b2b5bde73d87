#include "gui/platform/offscreen/offscreen_platform.h"

#include "gui/form/form.h"

std::unique_ptr<IWindowHandle> TOffscreenPlatform::CreateWindowFor(TForm& form) {
    return std::make_unique<TOffscreenWindow>(form, *this);
}

void TOffscreenPlatform::WaitAndDispatch(std::optional<int64_t> deadline) {
    fIdleForever = false;
    // Queued input waits while input is blocked; only time passes.
    if (!fQueue.empty() && !InputBlocked()) {
        auto input = std::move(fQueue.front());
        fQueue.pop_front();
        input();
        return;
    }
    if (deadline) {
        if (*deadline > fClock.NowMicros()) fClock.Advance(*deadline - fClock.NowMicros());
    } else {
        fIdleForever = true;
    }
}

void TOffscreenWindow::SetPosition(TWindowPos p) {
    ++fPositionAssignments;
    fPos = p;
}

void TOffscreenWindow::SetClientSize(int w, int h) { fForm.HandleResize(w, h); }

// Maximising fills the screen and restoring brings back the old place and
// size, as a window manager does.
void TOffscreenWindow::SetState(TWindowState s) {
    if (fRefusesStates) {
        fPlatform.Post([this] { fForm.HandleStateChanged(); });
        return;
    }
    WindowManagerSetsState(s);
}

void TOffscreenWindow::WindowManagerSetsState(TWindowState s) {
    if (s == fState) return;
    if (fState == TWindowState::wsNormal) {
        fRestoredPos = fPos;
        fRestoredW = fForm.ClientWidth();
        fRestoredH = fForm.ClientHeight();
    }
    fState = s;
    if (s == TWindowState::wsMaximized) {
        fPos = {0, 0};
        fForm.HandleResize(fPlatform.ScreenWidth(), fPlatform.ScreenHeight());
    } else if (s == TWindowState::wsNormal) {
        fPos = fRestoredPos;
        fForm.HandleResize(fRestoredW, fRestoredH);
    }
    fForm.HandleStateChanged();
}
