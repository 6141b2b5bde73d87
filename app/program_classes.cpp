#include "app/program_classes.h"

#include "app/main_form.h"
#include "gui/loader/class_def.h"

namespace vostrel {

void RegisterProgramClasses() {
    TClassRegistry& r = ClassRegistry();
    if (r.Find("TfrmMain")) return;
    ClassDef<TfrmMain>(r, "TfrmMain", "TForm", false)
        .Publish("FormCreate", &TfrmMain::FormCreate)
        .Publish("btn1Click", &TfrmMain::btn1Click)
        .Publish("btn3Click", &TfrmMain::btn3Click)
        .Publish("btn4Click", &TfrmMain::btn4Click)
        .Publish("btn5Click", &TfrmMain::btn5Click);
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

}  // namespace vostrel
