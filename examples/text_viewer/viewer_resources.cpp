/*
 * Builds the viewer's resources as one chain of its own store and the shared store, and registers
 * the viewer's window class once with its layout-bound click handler.
 */
#include "examples/text_viewer/viewer_resources.h"

#include "examples/text_viewer/viewer_form.h"
#include "gui/core/resource_store.h"
#include "gui/loader/class_def.h"

namespace vostrel {

// Generated at build time from layouts/ and from the shared resources/.
const TResourceStore& ViewerResources();
const TResourceStore& ViewerSharedResources();

const TResourceStore& TextViewerResources() {
    static const TResourceChain chain{&ViewerResources(), &ViewerSharedResources()};
    return chain;
}

void RegisterTextViewerClasses() {
    TClassRegistry& r = ClassRegistry();
    // Returns early when the class is already registered, so a repeated call defines nothing
    // twice.
    if (r.Find("TfrmViewer")) return;
    ClassDef<TfrmViewer>(r, "TfrmViewer", "TForm", false)
        .Publish("btnAboutCloseClick", &TfrmViewer::btnAboutCloseClick);
}

}  // namespace vostrel
