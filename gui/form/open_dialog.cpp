#include "gui/form/open_dialog.h"

// No chooser is wired in yet: the dialog answers as a cancelled one would.
bool TOpenDialog::Execute() { return false; }
