#pragma once

namespace vostrel {

class TApplication;
class TResourceStore;

// What a program does once to use the title bar: the frame's class (with
// the handlers its layout binds by name) goes into the class registry, so
// layouts can hold it as an inline frame, and the frame's layout and
// pictures are added to the application's resources behind the program's
// own, which may replace any of them.
void UseTitleBar(TApplication& application);

// The two halves on their own. Registering is safe to call more than once.
void RegisterTitleBarClasses();
const TResourceStore& TitleBarResources();

}  // namespace vostrel
