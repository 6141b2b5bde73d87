#include "gui/form/application.h"

#include "gui/form/form.h"

TApplication::TApplication(IPlatform& platform) : TComponent(nullptr), fPlatform(platform), fTimers(platform.Clock()) {}

TApplication::~TApplication() {
    // Forms (and their timers) go while the timer queue still exists.
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
}

void TApplication::Run() {
    if (fMainForm) fMainForm->Show();
    while (!fTerminated) HandleMessage();
}

void TApplication::HandleMessage() {
    fPlatform.PaintDamaged();
    if (fTerminated) return;
    fPlatform.WaitAndDispatch(fTimers.NextDeadline());
    if (fTerminated) return;
    fTimers.FireDue();
}

namespace {
void MarkStyleLookup(TFmxObject& o) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        if (auto* c = dynamic_cast<TControl*>(o.Children(i))) c->NeedStyleLookup();
        MarkStyleLookup(*o.Children(i));
    }
}
}  // namespace

void TApplication::StylesChanged(TForm& form) { MarkStyleLookup(form); }
