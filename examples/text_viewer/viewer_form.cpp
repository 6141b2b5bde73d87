/*
 * Builds the viewer's window from its layout and handles its menu. The constructor loads and binds
 * the layout, sets the caption and menu by the title bar's direction, and keeps the layout's
 * colours as the dark palette. PageApplyStyle then chooses between that palette and colours from
 * the light theme. Menu items arrive by name in MenuItemChosen. ShowFile puts a file on screen and
 * updates the text, status line, caption, Reload item and fShownPath together.
 */
#include "examples/text_viewer/viewer_form.h"

#include <filesystem>
#include <memory>
#include <string>

#include "examples/text_viewer/text_file.h"
#include "gui/form/open_dialog.h"
#include "gui/loader/layout_loader.h"
#include "gui/styles/theme.h"
#include "titlebar/menu_builder.h"

namespace vostrel {

TfrmViewer::TfrmViewer(TComponent* owner) : TForm(owner) {
    LoadOwnLayout(*this, "TfrmViewer");
    // Binding comes after loading, so each field is looked up among the components the layout just
    // created.
    BindFields();
    // The drawn caption and the window's title, set together.
    const bool arabic = fraTitleBar->RightToLeft();
    fraTitleBar->SetCaption(arabic ? kCaptionRightToLeft : kCaption);
    BuildMenu(arabic);
    fraTitleBar->OnItemChosen = {this, &TfrmViewer::MenuItemChosen};
    // This is taken before the style hook and the colour-scheme follow are set. It holds the
    // layout's own colours, which PageApplyStyle restores for any theme except viewer-light.
    fDarkPalette = LayoutPalette();
    rectPage->OnApplyStyleLookup = TNotifyEvent(this, &TfrmViewer::PageApplyStyle);
    FollowColourScheme(kLightStyle, kDarkStyle);
}

TfrmViewer::TPalette TfrmViewer::LayoutPalette() const {
    // The order must match what SetPalette reads: page, pageEdge, text, status, about, aboutEdge,
    // aboutText.
    return {rectPage->Fill().Color(),  rectPage->Stroke().Color(),         lblText->TextSettings().FontColor(),
            lblStatus->TextSettings().FontColor(), rectAbout->Fill().Color(), rectAbout->Stroke().Color(),
            lblAbout->TextSettings().FontColor()};
}

void TfrmViewer::SetPalette(const TPalette& p) {
    rectPage->Fill().SetColor(p.page);
    rectPage->Stroke().SetColor(p.pageEdge);
    lblText->TextSettings().SetFontColor(p.text);
    lblStatus->TextSettings().SetFontColor(p.status);
    rectAbout->Fill().SetColor(p.about);
    rectAbout->Stroke().SetColor(p.aboutEdge);
    lblAbout->TextSettings().SetFontColor(p.aboutText);
}

void TfrmViewer::PageApplyStyle(TObject*) {
    const TTheme& theme = Theme();
    // Only the theme named viewer-light gets colours from the theme; any other name goes back to
    // the layout's palette.
    if (theme.Name != "viewer-light") {
        SetPalette(fDarkPalette);
        return;
    }
    // The page takes the edit-box colours, the status line takes the inactive text colour, and the
    // About panel takes the callout colours.
    SetPalette({theme.Edit.Fill, theme.Edit.Outline, theme.Edit.Text, theme.InactiveTextColor, theme.Callout.Fill,
                theme.Callout.Outline, theme.TextColor});
}

void TfrmViewer::BindFields() {
    // The lambda is generic, so each call binds a field of its own component type by its layout
    // name.
    auto Bind = [this](auto*& field, const char* name) {
        BindComponent(*this, field, name, "layouts/TfrmViewer.layout");
    };
    Bind(stylbk1, "stylbk1");
    Bind(rectPage, "rectPage");
    Bind(lblText, "lblText");
    Bind(lblStatus, "lblStatus");
    Bind(rectAbout, "rectAbout");
    Bind(lblAbout, "lblAbout");
    Bind(btnAboutClose, "btnAboutClose");
    Bind(fraTitleBar, "fraTitleBar");
}

// The names given here are what MenuItemChosen receives as the item's Name.
void TfrmViewer::BuildMenu(bool arabic) {
    if (arabic) {
        BuildArabicMenu();
        return;
    }
    TMenuBuilder menu;
    menu.Menu("mnuFile", "File", vkF)
        .Item("itmOpen", "&Open…", "acquamarine-document-open.png").Shortcut("Ctrl+O")
        .Item("itmReload", "&Reload").Shortcut("F5").Disabled()
        .Separator()
        .Item("itmQuit", "&Quit", "application-exit.png").Shortcut("Ctrl+Q")
        .Menu("mnuView", "View", TKeyCode('V'))
        .CheckItem("itmWrap", "&Wrap lines", true)
        .Separator()
        .RadioItem("itmSmall", "&Small text", "size")
        .RadioItem("itmNormal", "&Normal text", "size", true)
        .RadioItem("itmLarge", "&Large text", "size")
        .Menu("mnuHelp", "Help", vkH)
        .Item("itmAbout", "About", "help-faq.png");
    fraTitleBar->SetMenu(menu);
}

// The same menu, the same names, for a right-to-left window.
void TfrmViewer::BuildArabicMenu() {
    TMenuBuilder menu;
    menu.Menu("mnuFile", "ملف", vkF)
        .Item("itmOpen", "فتح…", "acquamarine-document-open.png").Shortcut("Ctrl+O")
        .Item("itmReload", "إعادة التحميل").Shortcut("F5").Disabled()
        .Separator()
        .Item("itmQuit", "خروج", "application-exit.png").Shortcut("Ctrl+Q")
        .Menu("mnuView", "عرض", TKeyCode('V'))
        .CheckItem("itmWrap", "التفاف الأسطر", true)
        .Separator()
        .RadioItem("itmSmall", "نص صغير", "size")
        .RadioItem("itmNormal", "نص عادي", "size", true)
        .RadioItem("itmLarge", "نص كبير", "size")
        .Menu("mnuHelp", "مساعدة", vkH)
        .Item("itmAbout", "حول", "help-faq.png");
    fraTitleBar->SetMenu(menu);
}

void TfrmViewer::MenuItemChosen(TTitleBar& /*bar*/, const std::string& name) {
    // Reload acts only while a file is shown, because errors clear fShownPath. Wrap reads the
    // item's checked state from the bar. Small gives 11, Large gives 16 and Normal gives 13.
    if (name == "itmOpen")
        OpenFile();
    else if (name == "itmReload" && !fShownPath.empty())
        ShowFile(fShownPath);
    else if (name == "itmWrap")
        lblText->TextSettings().SetWordWrap(fraTitleBar->IsItemChecked("itmWrap"));
    else if (name == "itmSmall" || name == "itmNormal" || name == "itmLarge")
        lblText->TextSettings().SetFontSize(name == "itmSmall" ? 11 : name == "itmLarge" ? 16 : 13);
    else if (name == "itmQuit")
        Close();
    else if (name == "itmAbout")
        ShowAbout();
}

void TfrmViewer::OpenFile() {
    std::unique_ptr<TOpenDialog> dialog(new TOpenDialog(this));  // freed on every way out
    dialog->Title = "Open a text file";
    dialog->Filter = "Text files|*.txt;*.md;*.log;*.cfg;*.ini;*.csv|All files|*";
    // Where the viewer was started from, as a command-line viewer would.
    std::error_code error;
    // This overload reports failure through error instead of throwing. On failure the path it
    // returns is empty.
    dialog->InitialDir = std::filesystem::current_path(error).string();
    // Only a confirmed choice is shown; cancelling keeps the current page.
    if (dialog->Execute()) ShowFile(dialog->FileName);
}

// Returns the refusal sentence when the file cannot be shown and nullopt otherwise. The page shows
// the refusal text too.
std::optional<std::string> TfrmViewer::ShowFile(const std::string& path) {
    const TTextFileView view = ViewTextFile(path);
    lblText->SetText(view.text);
    rectAbout->SetVisible(false);
    if (view.error) {
        lblStatus->SetText(view.text);
        // After a failure the title goes back to the plain caption, and Reload is disabled because
        // there is no path left.
        SetCaption(kCaption);
        fShownPath.clear();
        fraTitleBar->SetItemEnabled("itmReload", false);
        return view.text;
    }
    fShownPath = path;
    fraTitleBar->SetItemEnabled("itmReload", true);
    const std::string name = std::filesystem::path(path).filename().string();
    // For example, notes.txt with 3 shortened lines gives "notes.txt — 3 lines shortened to be
    // shown".
    lblStatus->SetText(view.shortenedLines == 0 ? name
                       : name + " — " + std::to_string(view.shortenedLines) +
                             (view.shortenedLines == 1 ? " line" : " lines") + " shortened to be shown");
    // Only the window's title names the file, so the task bar tells viewers
    // apart; the drawn caption stays short, clear of the caption buttons.
    SetCaption(name + " - " + kCaption);
    return std::nullopt;
}

void TfrmViewer::ShowAbout() {
    rectAbout->SetVisible(true);
    // Raises the About panel above the page. ShowFile and the close button hide it again.
    rectAbout->BringToFront();
}

void TfrmViewer::btnAboutCloseClick(TObject* /*Sender*/) { rectAbout->SetVisible(false); }

}  // namespace vostrel
