#include "gui/styles/theme.h"

#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/styles/style_book.h"
#include "gui/styles/style_manager.h"

const TTheme& LightTheme() {
    static const TTheme kLight;
    return kLight;
}

const TTheme& ThemeFor(const TForm& form) {
    if (const TStyleBook* book = form.StyleBook())
        if (const TTheme* own = book->Theme()) return *own;
    if (const TApplication* app = form.Application()) return app->StyleManager().Active();
    return LightTheme();
}
