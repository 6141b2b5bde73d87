/*
 * Declares the main window: one pointer per component of its layout, filled in by name when the
 * form is built, and the click handlers that the layout refers to.
 */
#pragma once
#include "gui/controls/buttons.h"
#include "gui/controls/image.h"
#include "gui/controls/label.h"
#include "gui/controls/layout.h"
#include "gui/controls/list_box.h"
#include "gui/controls/panels.h"
#include "gui/controls/range_controls.h"
#include "gui/controls/selection.h"
#include "gui/controls/shapes.h"
#include "gui/form/form.h"
#include "gui/form/open_dialog.h"
#include "gui/styles/style_book.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

// The main window: the title bar frame over a set of sample controls.
class TfrmMain : public TForm {
public:
    explicit TfrmMain(TComponent* owner);

    // Every field stays nullptr until the constructor's BindFields sets it, so nothing may use
    // these fields before then.
    TStyleBook* stylbk1 = nullptr;
    TButton* btn1 = nullptr;
    TCheckBox* chk1 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TPanel* pnl1 = nullptr;
    TSwitch* swtch1 = nullptr;
    TExpander* Expander1 = nullptr;
    TCheckBox* chk2 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TScrollBar* ScrollBar1 = nullptr;
    TProgressBar* pb1 = nullptr;
    TPanel* pnl2 = nullptr;
    TCalloutPanel* CalloutPanel1 = nullptr;
    TTrackBar* trckbr1 = nullptr;
    TSwitch* swtch2 = nullptr;
    TOpenDialog* od1 = nullptr;
    TListBox* lb1 = nullptr;
    TSelection* slctn1 = nullptr;
    TLayout* lay1 = nullptr;
    TButton* btn2 = nullptr;
    TButton* btn3 = nullptr;
    TRectangle* rect1 = nullptr;
    TfraTitleBar* fraTitleBar = nullptr;
    TLabel* lbl1 = nullptr;
    TImage* img1 = nullptr;
    TButton* btn4 = nullptr;
    TButton* btn5 = nullptr;

    // These handlers are public because RegisterProgramClasses takes their addresses to publish
    // them by name.
    void FormCreate(TObject* Sender);
    void btn1Click(TObject* Sender);
    void btn3Click(TObject* Sender);
    void btn4Click(TObject* Sender);
    void btn5Click(TObject* Sender);

private:
    // The constructor calls this after the layout is loaded; each field's name must match its
    // component's name.
    void BindFields();
};

}  // namespace vostrel
