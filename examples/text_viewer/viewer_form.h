#pragma once
#include <optional>
#include <string>
#include "gui/controls/buttons.h"
#include "gui/controls/label.h"
#include "gui/controls/shapes.h"
#include "gui/form/form.h"
#include "gui/styles/style_book.h"
#include "titlebar/title_bar.h"

namespace vostrel {

// The viewer's window: the title bar with a menu of its own over a page
// that shows one text file, a status line under it, and an about box.
class TfrmViewer : public TForm {
public:
    explicit TfrmViewer(TComponent* owner);

    static constexpr const char* kCaption = "Text Viewer";
    // The window follows the desktop's light or dark preference; dark
    // while it states none.
    static constexpr const char* kLightStyle = "themes/viewer-light.style";
    static constexpr const char* kDarkStyle = "themes/dark.style";
    // The caption of a right-to-left window, in Arabic.
    static constexpr const char* kCaptionRightToLeft = "عارض النصوص";

    TStyleBook* stylbk1 = nullptr;
    TRectangle* rectPage = nullptr;
    TLabel* lblText = nullptr;
    TLabel* lblStatus = nullptr;
    TRectangle* rectAbout = nullptr;
    TLabel* lblAbout = nullptr;
    TButton* btnAboutClose = nullptr;
    TTitleBar* fraTitleBar = nullptr;

    void btnAboutCloseClick(TObject* Sender);
    // Every menu item ends here; the item's name tells which it was.
    void MenuItemChosen(TTitleBar& bar, const std::string& name);

    // What File > Open does once a file is chosen, and the start-up with a
    // file named on the command line: the text on the page, the file's name
    // in the status line (with how many lines were shortened to be shown,
    // if any) and in the window's title. A file that cannot be
    // shown is said on the page and in the status line instead, and that
    // sentence is returned.
    std::optional<std::string> ShowFile(const std::string& path);

private:
    void BindFields();
    // The page, the status line and the about box take the light theme's
    // roles under it, and the layout's own colours under the dark one.
    void PageApplyStyle(TObject* Sender);
    struct TPalette {
        TAlphaColor page, pageEdge, text, status, about, aboutEdge, aboutText;
    };
    TPalette LayoutPalette() const;
    void SetPalette(const TPalette& p);
    TPalette fDarkPalette{};
    // The menu in English, or in Arabic for a right-to-left window.
    void BuildMenu(bool arabic);
    void BuildArabicMenu();
    void OpenFile();
    void ShowAbout();
    // The file last shown whole, for Reload (which is disabled until then).
    std::string fShownPath;
};

}  // namespace vostrel
