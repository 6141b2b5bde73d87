#include "gui/styles/theme.h"

const TTheme& LightTheme() {
    static const TTheme kLight;
    return kLight;
}
