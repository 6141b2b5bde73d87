#pragma once
#include <memory>
#include <string>
#include "app/main_form.h"
#include "app/program_classes.h"
#include "gui/form/application.h"
#include "gui/core/resource_store.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "tests/support/pointer.h"
#include "tests/support/title_bar_access.h"

namespace vostrel {

// Fixture resources over the program's own: what a test adds wins.
class TOverlayResourceStore : public TResourceStore {
public:
    explicit TOverlayResourceStore(const TResourceStore& base) : fBase(base) {}
    void Add(std::string name, std::string data) { fOverlay.Add(std::move(name), std::move(data)); }
    std::optional<std::string_view> Find(std::string_view name) const override {
        if (auto v = fOverlay.Find(name)) return v;
        return fBase.Find(name);
    }

private:
    const TResourceStore& fBase;
    TMapResourceStore fOverlay;
};

// An application on the offscreen platform with the program's classes and
// resources; tests add fixture resources before creating windows. At a
// scale the screen has that many device pixels per logical one, and is
// 1920 x 1080 logical pixels whatever the scale.
struct TestApp {
    TOffscreenPlatform platform;
    TOverlayResourceStore resources{ProgramResources()};
    std::unique_ptr<TApplication> app;

    explicit TestApp(double scale = 1) : platform(int(1920 * scale), int(1080 * scale), scale) {
        RegisterProgramClasses();
        app = std::make_unique<TApplication>(platform);
        app->SetResources(resources);
    }
    TVirtualClock& Clock() { return platform.VirtualClock(); }
    // The program's layout text, for fixtures that change a part of it.
    static std::string ProgramText(const std::string& name) { return std::string(*ProgramResources().Find(name)); }
};

// The real main window, built and shown offscreen.
struct MainWindow : TestApp {
    TfrmMain* form = nullptr;
    // Styles are applied as the first paint would, unless a test wants the
    // state construction alone leaves.
    explicit MainWindow(bool applyStyles = true, double scale = 1) : TestApp(scale) {
        app->CreateForm(form);
        form->Show();
        if (applyStyles) TFormDriver::ApplyPendingStyles(*form);
    }
    Pointer pointer() { return Pointer(*form, Clock()); }
    int WholeWindowRepaints() { return window().WholeInvalidations(); }
    TfraTitleBar& bar() { return *form->fraTitleBar; }
    TitleBarAccess access() { return TitleBarAccess(bar()); }
    TOffscreenWindow& window() { return static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form)); }
};

}  // namespace vostrel
