#pragma once
namespace vostrel {

class TResourceStore;

// Adds the program's window and frame classes, with the handlers their
// layouts bind by name, to the class registry. Safe to call more than once.
void RegisterProgramClasses();

// Everything the program carries: its own layouts, themes and icons, then
// the title bar's layout and pictures.
const TResourceStore& ProgramResources();
// The program's own part alone (generated at build time).
const TResourceStore& ProgramOwnResources();

}  // namespace vostrel
