#pragma once

namespace vostrel {

class TResourceStore;

// The viewer's own window layout, with the dark theme and the window icons
// it shares with the main program (embedded at build time). The title bar's
// layout and pictures come behind these through UseTitleBar.
const TResourceStore& TextViewerResources();

// Adds the viewer's window class, with the handlers its layout binds by
// name, to the class registry. Safe to call more than once.
void RegisterTextViewerClasses();

}  // namespace vostrel
