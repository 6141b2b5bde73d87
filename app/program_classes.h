#pragma once
namespace vostrel {

class TResourceStore;

// Adds the program's window and frame classes, with the handlers their
// layouts bind by name, to the class registry. Safe to call more than once.
void RegisterProgramClasses();

// The layouts, pictures and themes built into the program.
const TResourceStore& ProgramResources();

}  // namespace vostrel
