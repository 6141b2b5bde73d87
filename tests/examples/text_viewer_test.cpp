// The example text viewer as a host of the title bar: its own caption and
// menu, each item's command however it is chosen, and the bar made in code
// (the other way docs/title-bar.md shows) working the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "examples/text_viewer/text_file.h"
#include "examples/text_viewer/viewer_form.h"
#include "examples/text_viewer/viewer_resources.h"
#include "gui/core/keys.h"
#include "gui/form/application.h"
#include "gui/form/file_chooser.h"
#include "gui/form/internal/form_internal.h"
#include "gui/paint/text_bound.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "tests/support/pointer.h"
#include "titlebar/internal/title_bar_frame.h"
#include "titlebar/menu_builder.h"
#include "titlebar/use_title_bar.h"

using namespace vostrel;

namespace {

// Answers every request with one path (none: cancelled), and counts them.
class TAnsweringChooser : public IFileChooser {
public:
    // The path every ChooseFile returns; left unset, each request behaves as a cancelled choice.
    std::optional<std::string> answer;
    // Counts ChooseFile calls, so a test can tell whether a command reached the chooser at all.
    int asked = 0;
    std::optional<std::string> ChooseFile(TApplication&, const TOpenFileRequest&) override {
        ++asked;
        return answer;
    }
};

// A shown, active text viewer on an offscreen platform with the answering chooser installed. It
// also owns a notes.txt fixture holding two lines in its own temporary folder, which the
// destructor removes.
struct Viewer {
    TOffscreenPlatform platform{1920, 1080, 1};
    std::unique_ptr<TApplication> app;
    TAnsweringChooser* chooser = nullptr;
    TfrmViewer* form = nullptr;
    std::filesystem::path fixture;

    Viewer() {
        app = std::make_unique<TApplication>(platform);
        app->SetResources(TextViewerResources());
        UseTitleBar(*app);
        RegisterTextViewerClasses();
        // app takes ownership of the chooser; the raw pointer kept in chooser stays valid only as
        // long as app holds it.
        auto owned = std::make_unique<TAnsweringChooser>();
        chooser = owned.get();
        app->SetFileChooser(std::move(owned));
        app->CreateForm(form);
        form->Show();
        // Pending styles are applied and the window is made active before any test sends keys or
        // pointer events to it.
        TFormDriver::ApplyPendingStyles(*form);
        window().SetActive(true);
        std::string dir = (std::filesystem::temp_directory_path() / "viewer-XXXXXX").string();
        // Every Viewer gets its own random folder, but the file is always named notes.txt, which
        // the expected status and caption texts rely on.
        fixture = std::filesystem::path(::mkdtemp(dir.data())) / "notes.txt";
        std::ofstream(fixture) << "bread\nolive oil\n";
    }
    ~Viewer() { std::filesystem::remove_all(fixture.parent_path()); }

    // On this platform the form's native handle is an offscreen window, and that window is what
    // lets the tests inject keys.
    TOffscreenWindow& window() { return static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form)); }
    Pointer pointer() { return Pointer(*form, platform.VirtualClock()); }
    // Searches only the title bar's components. It returns null when the name is absent or names
    // something that is not a control.
    TControl* Named(const std::string& name) {
        return dynamic_cast<TControl*>(form->fraTitleBar->FindComponent(name));
    }
    // Alt down, the key typed with Alt held, Alt up: the sequence these tests use to open a menu
    // by its access key.
    void AltKey(TKeyCode key) {
        window().KeyDown(vkMenu, TShiftState::ssAlt);
        window().KeyPress(key, TShiftState::ssAlt);
        window().KeyUp(vkMenu);
    }
};

// Every label shown on the menu bar, in order.
std::vector<std::string> BarTexts(TfraTitleBar& bar) {
    // Hidden labels and labels with empty text are skipped, so only the captions a user sees are
    // collected.
    std::vector<std::string> texts;
    for (int i = 0; i < bar.layMenuBar->ChildrenCount(); ++i)
        if (auto* label = dynamic_cast<TLabel*>(bar.layMenuBar->Children(i)); label && label->Visible())
            if (!label->Text().empty()) texts.push_back(label->Text());
    return texts;
}

}  // namespace

// Ctrl+O opens, Reload waits for a file, View's items change the text.
TEST(TextViewer, ShortcutsReloadAndViewItems) {
    Viewer v;
    v.chooser->answer = v.fixture.string();
    // Reload's key (vkF1 + 4); with no file shown yet it must neither ask the chooser nor show the
    // fixture.
    v.window().KeyPress(vkF1 + 4);  // Reload: nothing shown yet
    EXPECT_EQ(v.chooser->asked, 0);
    EXPECT_NE(v.form->lblText->Text(), "bread\nolive oil\n");
    // Ctrl+O asks the chooser exactly once and shows the contents of the path it answers.
    v.window().KeyPress('O', TShiftState::ssCtrl);
    EXPECT_EQ(v.chooser->asked, 1);
    EXPECT_EQ(v.form->lblText->Text(), "bread\nolive oil\n");
    // The fixture is rewritten on disk, so the next Reload passes only if it reads the file again.
    std::ofstream(v.fixture) << "milk\n";
    v.window().KeyPress(vkF1 + 4);
    EXPECT_EQ(v.form->lblText->Text(), "milk\n");
    // Wrap lines, then the largest text, from the keys.
    v.AltKey(TKeyCode('V'));
    v.window().KeyPress('W');
    // A single W is expected to turn word wrap off, which means wrapping starts switched on.
    EXPECT_FALSE(v.form->lblText->TextSettings().WordWrap());
    v.AltKey(TKeyCode('V'));
    v.window().KeyPress('L');
    // L picks the largest text size, 16, and the Normal size item is no longer checked.
    EXPECT_FLOAT_EQ(v.form->lblText->TextSettings().Font().Size, 16);
    EXPECT_FALSE(v.form->fraTitleBar->IsItemChecked("itmNormal"));
}

TEST(TextViewer, CaptionAndMenuAreItsOwn) {
    Viewer v;
    auto& bar = static_cast<TfraTitleBar&>(*v.form->fraTitleBar);
    EXPECT_EQ(bar.DrawnCaption(), "Text Viewer");
    EXPECT_EQ(v.form->Caption(), "Text Viewer");
    EXPECT_EQ(BarTexts(bar), (std::vector<std::string>{"File", "View", "Help"}));
    for (const char* name : {"itmOpen", "itmQuit", "itmAbout"}) EXPECT_NE(v.Named(name), nullptr) << name;
}

// Every command is run both ways, each time in a fresh Viewer, so one command's effects cannot
// carry over into the next.
TEST(TextViewer, EachItemDoesItsCommandByPointerAndByKeys) {
    struct Way {
        const char* name;
        std::function<void(Viewer&, const char* item, const char* menu)> choose;
    };
    const Way ways[] = {
        {"pointer",
         [](Viewer& v, const char* item, const char* menu) {
             // Press on the menu's title, move onto the item with the button still held, then
             // click the item.
             Pointer p = v.pointer();
             p.PressOn(v.Named(menu));
             p.MoveTo(v.Named(item));
             p.Click();
         }},
        {"keys",
         [](Viewer& v, const char* item, const char* menu) {
             // Only File and Help are exercised, so the access key is F or H; Return then chooses
             // the item that is highlighted.
             v.AltKey(std::string(menu) == "mnuFile" ? vkF : vkH);
             // Open… is the File menu's first item, Quit its last.
             if (std::string(item) == "itmQuit") v.window().KeyPress(vkEnd);
             v.window().KeyPress(vkReturn);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        {
            Viewer v;
            v.chooser->answer = v.fixture.string();
            way.choose(v, "itmOpen", "mnuFile");
            EXPECT_EQ(v.chooser->asked, 1);
            EXPECT_EQ(v.form->lblText->Text(), "bread\nolive oil\n");
            EXPECT_EQ(v.form->lblStatus->Text(), "notes.txt");
            EXPECT_TRUE(v.form->Visible());
        }
        {
            Viewer v;
            way.choose(v, "itmAbout", "mnuHelp");
            // About shows a panel inside the form and never reaches the chooser.
            EXPECT_TRUE(v.form->rectAbout->Visible());
            EXPECT_EQ(v.chooser->asked, 0);
        }
        {
            Viewer v;
            way.choose(v, "itmQuit", "mnuFile");
            EXPECT_FALSE(v.form->Visible());
        }
    }
}

TEST(TextViewer, ACancelledChoiceKeepsThePageAndAFileThatIsNotTextIsNotShown) {
    Viewer v;
    const std::string before = v.form->lblText->Text();
    // A null answer is a cancelled choice: the chooser is asked once, but the page keeps its text.
    v.chooser->answer = std::nullopt;
    v.AltKey(vkF);
    v.window().KeyPress(vkReturn);
    EXPECT_EQ(v.chooser->asked, 1);
    EXPECT_EQ(v.form->lblText->Text(), before);

    // Bytes that include NULs, written in binary. The refusal message then fills both the page and
    // the status line.
    std::ofstream(v.fixture, std::ios::binary) << std::string("\x7f" "ELF\0\0", 6);
    v.chooser->answer = v.fixture.string();
    v.AltKey(vkF);
    v.window().KeyPress(vkReturn);
    EXPECT_EQ(v.form->lblText->Text(), "notes.txt is not a text file.");
    EXPECT_EQ(v.form->lblStatus->Text(), "notes.txt is not a text file.");
}

// A file named on the command line: shown with its name in the status line
// and the window's title; any path it cannot show is said in the status line
// (and returned, for standard error), with the window still up and the
// title its own.
TEST(TextViewer, ShowsAFileAtStartOrSaysWhyNot) {
    Viewer v;
    const std::filesystem::path dir = v.fixture.parent_path();
    const std::string fifo = (dir / "pipe").string();
    // The FIFO has to exist; otherwise the "not a plain file" case would really be testing a
    // missing file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dir / "big.txt") << std::string(kViewerMaxFileBytes + 1, 'x');
    std::ofstream(dir / "locked.txt") << "secret\n";
    // perms::none clears every permission bit, so only the root check below decides whether the
    // case is added.
    std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::none);
    struct Case {
        std::string path;
        std::string said;  // empty: shown
    };
    std::vector<Case> cases = {
        {(dir / "gone.txt").string(), "gone.txt does not exist."},
        {dir.string(), dir.filename().string() + " is a folder, not a file."},
        {fifo, "pipe is not a plain file."},
        {(dir / "big.txt").string(), "big.txt is larger than 256 KiB; the viewer shows smaller files."},
    };
    // Permissions do not stop root.
    if (::geteuid() != 0) cases.push_back({(dir / "locked.txt").string(), "locked.txt cannot be read."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case first shows the fixture, so the caption carries its name; the failed ShowFile
        // must then put back the plain title.
        v.form->ShowFile(v.fixture.string());
        EXPECT_EQ(v.form->Caption(), "notes.txt - Text Viewer");
        // The message ShowFile returns is the same one placed in the status line and on the page.
        EXPECT_EQ(v.form->ShowFile(c.path), c.said);
        EXPECT_EQ(v.form->lblStatus->Text(), c.said);
        EXPECT_EQ(v.form->lblText->Text(), c.said);
        EXPECT_EQ(v.form->Caption(), "Text Viewer");
        EXPECT_TRUE(v.form->Visible());
    }
    // After the run of failures, a readable file returns nullopt and brings back both its text and
    // its name.
    EXPECT_EQ(v.form->ShowFile(v.fixture.string()), std::nullopt);
    EXPECT_EQ(v.form->lblText->Text(), "bread\nolive oil\n");
    EXPECT_EQ(v.form->lblStatus->Text(), "notes.txt");
}

// A line no one could read whole (one letter under 131,071 accents, the
// whole file) is shown shortened, as every text the window shapes is, and
// the status line says so.
TEST(TextViewer, AnOverlongLineIsShownShortenedAndTheStatusLineSaysSo) {
    Viewer v;
    const std::filesystem::path file = v.fixture.parent_path() / "accents.txt";
    std::string text = "a";
    // U+0301 takes two bytes in UTF-8, so "a" followed by 131,071 of them is 1 + 262,142 = 262,143
    // bytes, one under the size limit checked next.
    for (int i = 0; i < 131071; ++i) text += "\u0301";
    ASSERT_EQ(text.size(), kViewerMaxFileBytes - 1);
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_EQ(v.form->ShowFile(file.string()), std::nullopt);
    // The label holds exactly what BoundForShaping makes of the text, which must come to fewer
    // than 100 bytes.
    EXPECT_EQ(v.form->lblText->Text(), BoundForShaping(text).text);
    EXPECT_LT(v.form->lblText->Text().size(), 100u);
    EXPECT_EQ(v.form->lblStatus->Text(), "accents.txt — 1 line shortened to be shown");
    EXPECT_EQ(v.form->Caption(), "accents.txt - Text Viewer");
    // Showing an ordinary file afterwards drops the note about a shortened line.
    EXPECT_EQ(v.form->ShowFile(v.fixture.string()), std::nullopt);
    EXPECT_EQ(v.form->lblStatus->Text(), "notes.txt");
}

// A plain form with the bar created in code: caption, menu and event (a
// lambda here) as with the bar inline in a layout.
TEST(TitleBarMadeInCode, TakesACaptionAndAMenuAndReportsTheChosenItem) {
    // No viewer classes are registered, so the form made here is a plain TForm.
    TOffscreenPlatform platform{1920, 1080, 1};
    TApplication app(platform);
    app.SetResources(TextViewerResources());
    UseTitleBar(app);
    TForm* form = nullptr;
    app.CreateForm(form);
    form->SetClientWidth(640);
    form->SetClientHeight(400);

    TTitleBar* bar = TTitleBar::Create(form);
    // After Create the form has no border of its own, and the bar is docked at its top.
    EXPECT_EQ(form->BorderStyle(), TFmxFormBorderStyle::None);
    EXPECT_EQ(bar->Align(), TAlignLayout::Top);
    bar->SetCaption("Made in code");
    TMenuBuilder menu;
    // Menu takes a name, a caption and an access key, here vkE for Alt+E; each Item is added in
    // the order given.
    menu.Menu("mnuTools", "Tools", vkE).Item("itmCount", "Count").Item("itmSort", "Sort");
    bar->SetMenu(menu);
    std::vector<std::string> names;
    bar->OnItemChosen = [&](TTitleBar& from, const std::string& item) {
        EXPECT_EQ(&from, bar);
        names.push_back(item);
    };
    form->Show();
    TFormDriver::ApplyPendingStyles(*form);
    auto& window = static_cast<TOffscreenWindow&>(*TFormDriver::Handle(*form));
    window.SetActive(true);

    EXPECT_EQ(form->Caption(), "Made in code");
    EXPECT_EQ(bar->DrawnCaption(), "Made in code");
    EXPECT_EQ(BarTexts(static_cast<TfraTitleBar&>(*bar)), std::vector<std::string>{"Tools"});

    // Alt+E opens Tools, Down moves from Count to Sort and Return chooses Sort; after that the
    // pointer chooses Count.
    window.KeyDown(vkMenu, TShiftState::ssAlt);
    window.KeyPress(vkE, TShiftState::ssAlt);
    window.KeyUp(vkMenu);
    window.KeyPress(vkDown);
    window.KeyPress(vkReturn);
    Pointer p(*form, platform.VirtualClock());
    p.PressOn(dynamic_cast<TControl*>(bar->FindComponent("mnuTools")));
    p.MoveTo(dynamic_cast<TControl*>(bar->FindComponent("itmCount")));
    p.Click();
    // The handler is called once for each choice, with item names in the order they were chosen.
    EXPECT_EQ(names, (std::vector<std::string>{"itmSort", "itmCount"}));
}
