// The main window's theme command (btn1): a file chosen in the open dialog
// becomes the active style; the window's own style book is dropped first.
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "gui/form/file_chooser.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/styles/theme.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

namespace fs = std::filesystem;

const fs::path kRepo = fs::path(__FILE__).parent_path().parent_path().parent_path();
const std::string kOcean = (kRepo / "themes" / "ocean.style").string();
constexpr uint32_t kOceanBackground = 0xFF0F2A44;
constexpr uint32_t kLightBackground = 0xFFF0F0F0;
constexpr uint32_t kDarkBackground = 0xFF505050;

// Answers each request with what the test says, noting what the window
// owned while it was asked.
struct FakeChooser : IFileChooser {
    std::function<std::optional<std::string>()> answer = [] { return std::nullopt; };
    TForm* form = nullptr;
    TOpenFileRequest request;
    // The window's components while the dialog runs, and its newest.
    int componentsMeanwhile = -1;
    const TOpenDialog* dialog = nullptr;  // only compared afterwards: it is gone
    TOpenDialog dialogCopy{nullptr};
    std::optional<std::string> ChooseFile(TApplication&, const TOpenFileRequest& r) override {
        request = r;
        componentsMeanwhile = form->ComponentCount();
        dialog = dynamic_cast<TOpenDialog*>(form->Components(form->ComponentCount() - 1));
        if (dialog) {
            dialogCopy.Filter = dialog->Filter;
            dialogCopy.InitialDir = dialog->InitialDir;
        }
        return answer();
    }
};

struct ThemeWindow : MainWindow {
    FakeChooser* chooser = new FakeChooser;
    ThemeWindow() {
        chooser->form = form;
        app->SetFileChooser(std::unique_ptr<IFileChooser>(chooser));
    }
    void Choose(std::optional<std::string> path) {
        chooser->answer = [path] { return path; };
        form->btn1Click(form->btn1);
    }
    // The window drawn whole on an image, as the platform would draw it; the
    // colour at a point no control covers.
    uint32_t Background() {
        const int w = form->ClientWidth(), h = form->ClientHeight();
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        TFormDriver::PrepareToPaint(*form);
        PaintForm(*form, cr, {0, 0, float(w), float(h)}, Clock().NowMicros());
        cairo_destroy(cr);
        cairo_surface_flush(s);
        const auto* data = cairo_image_surface_get_data(s);
        const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + kSpotY * cairo_image_surface_get_stride(s) + 4 * kSpotX);
        cairo_surface_destroy(s);
        return pixel;
    }
    static constexpr int kSpotX = 20, kSpotY = 370;
};

TEST(ThemeCommand, CancelledLeavesTheWindowInTheLightDefault) {
    ThemeWindow w;
    ASSERT_NE(w.form->StyleBook(), nullptr);
    EXPECT_EQ(w.Background(), kDarkBackground);  // the window's own style book at start
    w.Choose(std::nullopt);
    EXPECT_EQ(w.form->StyleBook(), nullptr);
    EXPECT_TRUE(w.form->Theme() == LightTheme());
    EXPECT_EQ(w.Background(), kLightBackground);
}

TEST(ThemeCommand, AChosenThemeIsDrawn) {
    ThemeWindow w;
    w.Choose(kOcean);
    EXPECT_EQ(w.form->Theme().Name, "ocean");
    EXPECT_EQ(w.Background(), kOceanBackground);
    // What the dialog asked for.
    EXPECT_EQ(w.chooser->request.Filters, (std::vector<TFileFilter>{{"Style Files", {"*.style"}}}));
    EXPECT_TRUE(fs::is_directory(w.chooser->request.StartDir));
    // The layout's own dialog plays no part.
    EXPECT_NE(w.chooser->dialog, w.form->od1);
    EXPECT_EQ(w.form->od1->FileName, "");
    EXPECT_EQ(w.form->od1->InitialDir, "");
}

// From the keyboard: Space on the focused button runs the same command once.
TEST(ThemeCommand, SpaceOnTheFocusedButtonOpensTheDialogOnce) {
    ThemeWindow w;
    int asked = 0;
    w.chooser->answer = [&asked]() -> std::optional<std::string> {
        ++asked;
        return kOcean;
    };
    ASSERT_TRUE(w.form->btn1->SetFocus());
    w.window().KeyPress(vkSpace, TShiftState::None, " ");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.form->Theme().Name, "ocean");
}

TEST(ThemeCommand, ABadFileLeavesTheActiveStyle) {
    const fs::path dir = fs::temp_directory_path() / ("vostrel-theme-cmd-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "empty.style");
    std::ofstream(dir / "text.style") << "hello, I am no theme\n";
    const struct {
        const char* name;
        fs::path path;
        const char* why;
    } cases[] = {
        {"missing", dir / "missing.style", "not found"},
        {"folder", dir, "folder"},
        {"empty", dir / "empty.style", "empty"},
        {"not a theme", dir / "text.style", "expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThemeWindow w;
        w.Choose(kOcean);
        w.Choose(c.path.string());
        // The file was tried and refused; the ocean stays.
        EXPECT_EQ(w.app->StyleManager().LastError().resource, c.path.string());
        EXPECT_NE(w.app->StyleManager().LastError().message.find(c.why), std::string::npos)
            << w.app->StyleManager().LastError().message;
        EXPECT_EQ(w.form->Theme().Name, "ocean");
        EXPECT_EQ(w.Background(), kOceanBackground);
    }
    fs::remove_all(dir);
}

TEST(ThemeCommand, ANewThemeWhileMaximisedKeepsTheRestoreGlyph) {
    ThemeWindow w;
    Pointer p = w.pointer();
    p.ClickOn(w.bar().lblMaxBtn);
    ASSERT_EQ(w.form->WindowState(), TWindowState::wsMaximized);
    ASSERT_EQ(w.bar().lblMaxBtn->Text(), "2");
    p.Wait(1000);
    w.Choose(kOcean);
    TFormDriver::ApplyPendingStyles(*w.form);
    EXPECT_EQ(w.bar().lblMaxBtn->Text(), "2");  // the glyph says what the window is
    EXPECT_EQ(w.form->WindowState(), TWindowState::wsMaximized);
    p.ClickOn(w.bar().lblMaxBtn);
    EXPECT_EQ(w.form->WindowState(), TWindowState::wsNormal);
    EXPECT_EQ(w.bar().lblMaxBtn->Text(), "1");
}

TEST(ThemeCommand, TheDialogIsTheWindowsOwnAndGoesOnEveryWayOut) {
    const std::function<std::optional<std::string>()> answers[] = {
        [] { return std::optional<std::string>(kOcean); },
        [] { return std::optional<std::string>(); },
        []() -> std::optional<std::string> { throw std::runtime_error("chooser failed"); },
    };
    for (size_t i = 0; i < std::size(answers); ++i) {
        SCOPED_TRACE(i);
        ThemeWindow w;
        const int before = w.form->ComponentCount();
        w.chooser->answer = answers[i];
        if (i == 2)
            EXPECT_THROW(w.form->btn1Click(w.form->btn1), std::runtime_error);
        else
            w.form->btn1Click(w.form->btn1);
        // Owned by the window while it runs: its newest component.
        EXPECT_EQ(w.chooser->componentsMeanwhile, before + 1);
        ASSERT_NE(w.chooser->dialog, nullptr);
        EXPECT_EQ(w.chooser->dialogCopy.Filter, "Style Files|*.style");
        EXPECT_EQ(w.chooser->dialogCopy.InitialDir, "C:\\styles\\Fmx");
        EXPECT_EQ(w.form->ComponentCount(), before);
        EXPECT_EQ(w.form->StyleBook(), nullptr);  // dropped before anything could fail
    }
}

}  // namespace
