/*
 * Builds the main window from its layout and wires up its handlers. The constructor loads the
 * layout named TfrmMain and then binds each field to the component of the same name. Only after
 * that does it set the title bar's texts, because fraTitleBar stays null until it is bound. The
 * click handlers drop or load a theme, repaint the first child and rescale the label lbl1.
 */
#include "app/main_form.h"

#include <memory>

#include "gui/core/strings.h"
#include "gui/form/application.h"
#include "gui/loader/layout_loader.h"

namespace vostrel {

TfrmMain::TfrmMain(TComponent* owner) : TForm(owner) {
    LoadOwnLayout(*this, "TfrmMain");
    BindFields();
    // The bar is read, and its tooltips say, in Chinese.
    TTitleBarTexts texts;
    texts.minimise = {"最小化", "最小化"};
    texts.maximise = {"最大化", "最大化"};
    texts.restore = {"还原", "还原"};
    texts.close = {"关闭", "关闭"};
    texts.userPicture = "用户头像";
    texts.windowMenu = "窗口菜单";
    texts.moreMenus = "更多菜单";
    fraTitleBar->SetTexts(texts);
}

void TfrmMain::BindFields() {
    // Each name must match a component in the layout, and the layout's path is passed along to
    // BindComponent.
    auto Bind = [this](auto*& field, const char* name) { BindComponent(*this, field, name, "layouts/TfrmMain.layout"); };
    Bind(stylbk1, "stylbk1");
    Bind(btn1, "btn1");
    Bind(chk1, "chk1");
    Bind(RadioButton1, "RadioButton1");
    Bind(pnl1, "pnl1");
    Bind(swtch1, "swtch1");
    Bind(Expander1, "Expander1");
    Bind(chk2, "chk2");
    Bind(RadioButton2, "RadioButton2");
    Bind(ScrollBar1, "ScrollBar1");
    Bind(pb1, "pb1");
    Bind(pnl2, "pnl2");
    Bind(CalloutPanel1, "CalloutPanel1");
    Bind(trckbr1, "trckbr1");
    Bind(swtch2, "swtch2");
    Bind(od1, "od1");
    Bind(lb1, "lb1");
    Bind(slctn1, "slctn1");
    Bind(lay1, "lay1");
    Bind(btn2, "btn2");
    Bind(btn3, "btn3");
    Bind(rect1, "rect1");
    Bind(fraTitleBar, "fraTitleBar");
    Bind(lbl1, "lbl1");
    Bind(img1, "img1");
    Bind(btn4, "btn4");
    Bind(btn5, "btn5");
}

// It is empty, but it is published by name so the layout can bind it.
void TfrmMain::FormCreate(TObject* /*Sender*/) {}

void TfrmMain::btn1Click(TObject* /*Sender*/) {
    // The window lets go of its own theme first, so even a cancelled dialog
    // leaves it in the application's active style.
    SetStyleBook(nullptr);
    std::unique_ptr<TOpenDialog> dialog(new TOpenDialog(this));  // freed on every way out
    dialog->Filter = "Style Files|*.style";
    dialog->InitialDir = "C:\\styles\\Fmx";
    if (dialog->Execute()) {
        if (TApplication* app = Application()) app->StyleManager().SetStyleFromFile(dialog->FileName);
    }
}

void TfrmMain::btn3Click(TObject* /*Sender*/) {
    // Children(0) is reached only when the form has at least one child.
    if (ChildrenCount() == 0) return;
    if (auto* first = dynamic_cast<TControl*>(Children(0))) first->Repaint();
}

void TfrmMain::btn4Click(TObject* /*Sender*/) {
    // The label's text is trimmed of control characters and given ten leading spaces before it is
    // set back.
    lbl1->SetText(std::string(10, ' ') + TrimControlChars(lbl1->Text()));
    lbl1->Scale().SetX(0.5f);
    lbl1->Scale().SetY(0.5f);
}

void TfrmMain::btn5Click(TObject* /*Sender*/) {
    lbl1->Scale().SetX(4);
    lbl1->Scale().SetY(4);
}

}  // namespace vostrel
