// Compiled, and expected to fail, by the layers_build test: a file of the
// controls layer that includes a header of the form layer above it. The
// controls target must not see that header.
#include "gui/controls/control.h"
#include "gui/form/form.h"

using namespace vostrel;
