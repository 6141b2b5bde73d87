// Inputs that once broke, or that test the readers' limits, kept as files
// under tests/regressions/ and replayed here through the reader that takes
// them; EXPECTED says what each must give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/loader/layout_loader.h"
#include "gui/paint/cairo_ptr.h"
#include "gui/styles/style_manager.h"
#include "gui/styles/theme_reader.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

const std::filesystem::path kDir = VOSTREL_REGRESSIONS_DIR;

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Trim(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// name -> "loads" or a part of the error message.
std::map<std::string, std::string> Expected() {
    std::map<std::string, std::string> out;
    std::istringstream in(ReadAll(kDir / "EXPECTED"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        out[Trim(line.substr(0, bar))] = Trim(line.substr(bar + 1));
    }
    return out;
}

// A plain window's layout: parsed, built, shown and drawn once.
std::string LoadAsLayout(const std::string& name, const std::string& text) {
    TestApp t;
    t.resources.Add(name, text);
    TForm* form = new TForm(t.app.get());
    try {
        LoadLayout(*form, "TForm", name, t.resources);
    } catch (const ELayoutError& e) {
        return e.what();
    }
    form->Show();
    TFormDriver::ApplyPendingStyles(*form);
    const TCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 200));
    const TCairoContext cr(cairo_create(surface.get()));
    PaintForm(*form, cr.get(), TFormDriver::TakeDamage(*form), 0);
    return "loads";
}

// Read, and when taken, made the active style of a running window.
std::string LoadAsTheme(const std::string& name, const std::string& text) {
    ThemeResult r = ReadTheme(text, name);
    if (!r.ok()) return r.error.ToString();
    TestApp t;
    TForm* form = nullptr;
    t.app->CreateForm(form);
    form->Show();
    if (!t.app->StyleManager().SetStyleFromText(text, name)) return "the style manager refused it";
    TFormDriver::ApplyPendingStyles(*form);
    return "loads";
}

TEST(Regressions, EveryKeptInputGivesWhatItsLineSays) {
    const auto expected = Expected();
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kDir)) {
        const std::string name = entry.path().filename().string();
        // Step lists of the window stress: ctest replays each (stress_replay_*).
        if (name == "EXPECTED" || entry.path().extension() == ".steps") continue;
        SCOPED_TRACE(name);
        const auto want = expected.find(name);
        ASSERT_NE(want, expected.end()) << "no line in EXPECTED for this file";
        const std::string text = ReadAll(entry.path());
        const std::string ext = entry.path().extension().string();
        ASSERT_TRUE(ext == ".layout" || ext == ".style") << "no reader takes this kind of file";
        const std::string got = ext == ".layout" ? LoadAsLayout(name, text) : LoadAsTheme(name, text);
        if (want->second == "loads")
            EXPECT_EQ(got, "loads");
        else
            EXPECT_NE(got.find(want->second), std::string::npos) << got;
        ++replayed;
    }
    EXPECT_EQ(replayed, int(expected.size())) << "EXPECTED names a file that is not there";
}

}  // namespace
