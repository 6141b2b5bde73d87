// "Notes": a small program of the installed (or added) libraries on a real
// window, as a host writes one: the shipped dark look, an English menu of
// three with a cascade, a button of its own in the bar, a taller bar in a
// colour of its own, the window's state followed, and a note (embedded with
// the host's resources) below the bar. It prints what it hears, one line
// each, at once: "state normal|maximised|minimised", "chosen <item>".
// tests/consumers/notes_e2e.sh runs it under Xvfb and checks the screenshot.
#include <cstdio>
#include <string>

#include "NotesResources.h"  // vostrel_add_resources, or the embedder run by hand
#include "gui/controls/buttons.h"
#include "gui/controls/label.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/platform/sdl/sdl_platform.h"
#include "notes_bar.h"  // the host's theme
#include "titlebar/menu_builder.h"
#include "titlebar/title_bar.h"
#include "titlebar/use_title_bar.h"
#ifdef NOTES_ATK
#include "gui/platform/atk/accessibility.h"
#endif

using namespace vostrel;

namespace {

// The bar: 72 high, a blue band at 0.6 over the dark theme's grey.
constexpr float kBarHeight = 72;
constexpr TAlphaColor kBarColour = 0xFF0050A0;
constexpr float kBarOpacity = 0.6f;

const char* StateName(TWindowState state) {
    switch (state) {
    case TWindowState::wsMaximized: return "maximised";
    case TWindowState::wsMinimized: return "minimised";
    case TWindowState::wsNormal: break;
    }
    return "normal";
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main() {
    TSdlPlatform platform;
    TApplication app(platform);
    app.SetTitle("Notes");
    app.SetResources(NotesResources());
    UseTitleBar(app);
    // The shipped program's look, its bar taller and blue.
    if (!notes::UseDarkThemeWithBar(app, kBarHeight, kBarColour, kBarOpacity)) return 1;

    TForm* form = nullptr;
    app.CreateForm(form);
    form->SetClientSize(640, 360);

    TTitleBar* bar = TTitleBar::Create(form);  // borderless: the bar is the only title bar
    bar->OnWindowStateChanged = [](TTitleBar&, TWindowState state) { Say(std::string("state ") + StateName(state)); };
    bar->SetCaption("Notes");
    TMenuBuilder menu;
    menu.Menu("mnuFile", "File", vkF)
            .Item("itmNew", "&New").Shortcut("Ctrl+N")
            .Cascade("itmRecent", "&Recent")
                .Item("itmShopping", "shopping.txt")
                .Item("itmPlumber", "plumber.txt")
            .End()
            .Separator()
            .Item("itmQuit", "&Quit").Shortcut("Ctrl+Q")
        .Menu("mnuEdit", "Edit", vkE)
            .Item("itmCopy", "&Copy").Shortcut("Ctrl+C")
            .Item("itmPaste", "&Paste").Shortcut("Ctrl+V")
        .Menu("mnuHelp", "Help", vkH)
            .Item("itmAbout", "&About Notes");
    bar->SetMenu(menu);
    bar->OnItemChosen = [form](TTitleBar&, const std::string& item) {
        Say("chosen " + item);
        if (item == "itmQuit") form->Close();
    };

    auto* sync = new TButton(form);
    sync->SetText("Sync");
    sync->SetWidth(64);
    sync->SetParent(bar->StartSlot());  // in the menus' row, after Help
    sync->SetAlign(TAlignLayout::Left);

    // The note, below the bar.
    auto* note = new TLabel(form);
    note->SetParent(form);
    note->SetAlign(TAlignLayout::Client);
    note->Margins().Set(16, 12, 16, 12);
    const auto text = app.Resources().Find("texts/first-note.txt");
    note->SetText(text ? std::string(*text) : "(no note)");

#ifdef NOTES_ATK
    // Read by screen readers; nothing is loaded until one listens.
    TAccessibility accessibility(app);
#endif
    form->Show();
    app.Run();
    return 0;
}
