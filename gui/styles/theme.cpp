/*
 * Hands out one default-initialised theme, built on first use and shared by reference.
 */
#include "gui/styles/theme.h"

namespace vostrel {

const TTheme& LightTheme() {
    static const TTheme kLight;
    return kLight;
}

}  // namespace vostrel
