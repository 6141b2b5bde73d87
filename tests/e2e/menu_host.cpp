// A window with the title bar and a host menu, for the menu's end-to-end
// tests: `menu_host <width> <height> [<more menus> [<bar caption>]]`. The
// bar holds a File menu with a cascade, a menu of 20 items and as many more
// menus of two items as asked (Extra1, ...); each chosen item is printed as
// "chosen <name>" on stdout, at once. The window's title stays "Form1",
// whatever the bar shows.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/program_classes.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/platform/sdl/sdl_platform.h"
#include "titlebar/menu_builder.h"
#include "titlebar/internal/title_bar_frame.h"

using namespace vostrel;

namespace {

class TMenuHost : public TComponent {
public:
    using TComponent::TComponent;
    void Chosen(TTitleBar&, const std::string& item) {
        std::printf("chosen %s\n", item.c_str());
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int width = argc > 1 ? std::atoi(argv[1]) : 320;
    const int height = argc > 2 ? std::atoi(argv[2]) : 120;
    const int extra = argc > 3 ? std::atoi(argv[3]) : 0;
    const std::string caption = argc > 4 ? argv[4] : "Form1";
    TSdlPlatform platform;
    TApplication app(platform);
    app.SetTitle("Menu host");
    RegisterProgramClasses();
    app.SetResources(ProgramResources());
    auto* form = new TForm(&app);
    app.SetMainForm(form);
    form->SetCaption("Form1");
    form->SetBorderStyle(TFmxFormBorderStyle::None);
    form->SetClientSize(width, height);
    auto* bar = new TfraTitleBar(form);
    bar->SetParent(form);
    bar->SetAlign(TAlignLayout::Top);
    bar->SetDrawnCaption(caption);
    TMenuBuilder menu;
    menu.Menu("mnuFile", "File", vkF)
        .Item("itmOpen", "Open", "acquamarine-document-open.png")
        .Cascade("itmRecent", "Recent")
        .Item("itmRecent1", "first.txt")
        .Item("itmRecent2", "second.txt")
        .End()
        .Item("itmSave", "Save")
        .Item("itmQuit", "Quit");
    menu.Menu("mnuMany", "Many", TKeyCode('M'));
    for (int i = 1; i <= 20; ++i) menu.Item("itmMany" + std::to_string(i), "Item " + std::to_string(i));
    for (int m = 1; m <= extra; ++m) {
        const std::string n = std::to_string(m);
        menu.Menu("mnuExtra" + n, "Extra" + n).Item("itmExtra" + n + "a", "First").Item("itmExtra" + n + "b", "Second");
    }
    bar->SetMenu(menu);
    TMenuHost host(nullptr);
    bar->OnItemChosen = TItemChosenEvent(&host, &TMenuHost::Chosen);
    form->Show();
    app.Run();
    return 0;
}
