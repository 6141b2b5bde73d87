/*
 * Puts the title bar's class, with its handlers published by name, into the class registry, then
 * adds the bar's own resources to the application.
 */
#include "titlebar/use_title_bar.h"

#include "gui/form/application.h"
#include "gui/loader/class_def.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

void RegisterTitleBarClasses() {
    TClassRegistry& r = ClassRegistry();
    // A class already in the registry under this name means registration has run, so later calls
    // do nothing.
    if (r.Find("TfraTitleBar")) return;
    // Each published string pairs a handler name the layout binds with the member function it
    // calls.
    ClassDef<TfraTitleBar>(r, "TfraTitleBar", "TFrame")
        .Publish("FrameResize", &TfraTitleBar::FrameResize)
        .Publish("layTitleBarDblClick", &TfraTitleBar::layTitleBarDblClick)
        .Publish("layTitleBarMouseDown", &TfraTitleBar::layTitleBarMouseDown)
        .Publish("layTitleBarMouseMove", &TfraTitleBar::layTitleBarMouseMove)
        .Publish("layTitleBarMouseUp", &TfraTitleBar::layTitleBarMouseUp)
        .Publish("layUserImageMouseEnter", &TfraTitleBar::layUserImageMouseEnter)
        .Publish("layUserImageMouseLeave", &TfraTitleBar::layUserImageMouseLeave)
        .Publish("tmrMenuTimer", &TfraTitleBar::tmrMenuTimer);
}

void UseTitleBar(TApplication& application) {
    RegisterTitleBarClasses();
    application.AddResources(TitleBarResources());
}

}  // namespace vostrel
