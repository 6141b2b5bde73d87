// The title bar a program from the docs should show, to compare it with
// (tests/e2e/doc_snippet_e2e.sh):
//
//   doc_snippet_reference <width> <height> <caption> <menu text>...
//
// A borderless window of that client size, its bar over the whole of it
// with that caption and a menu on the bar for each text (one item each),
// in the order given; nothing else.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/platform/sdl/sdl_platform.h"
#include "titlebar/menu_builder.h"
#include "titlebar/internal/title_bar_frame.h"  // the frame itself, not the host's Create
#include "titlebar/use_title_bar.h"

using namespace vostrel;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <width> <height> <caption> <menu text>...\n", argv[0]);
        return 2;
    }
    TSdlPlatform platform(TSdlPlatform::TDisplay::Required);
    TApplication app(platform);
    UseTitleBar(app);
    TForm* form = nullptr;
    app.CreateForm(form);
    form->SetBorderStyle(TFmxFormBorderStyle::None);
    form->SetClientSize(std::atoi(argv[1]), std::atoi(argv[2]));
    auto* bar = new TfraTitleBar(form);
    bar->SetParent(form);
    bar->SetAlign(TAlignLayout::Contents);
    bar->SetCaption(argv[3]);
    TMenuBuilder menu;
    for (int i = 4; i < argc; ++i) {
        const std::string n = std::to_string(i);
        menu.Menu("mnuReference" + n, argv[i]).Item("itmReference" + n, "Item");
    }
    bar->SetMenu(menu);
    app.Run();
    return 0;
}
