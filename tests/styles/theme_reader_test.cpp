// Reading theme text: every class of error with its position, every value
// form, defaults for absent keys, and the shipped themes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/program_classes.h"
#include "gui/core/resource_store.h"
#include "gui/styles/theme_reader.h"

using namespace vostrel;

namespace {

const std::string kHeader = "vostrel style 1\n";

struct ErrorCase {
    const char* what;
    std::string text;
    int line, column;
    const char* message;  // a part of the message
};

TEST(ThemeReader, RejectsBadTextWithItsPosition) {
    const ErrorCase cases[] = {
        {"empty text", "", 1, 1, "expected header"},
        {"no header", "Window.Background = #FF000000\n", 1, 1, "expected header"},
        {"layout header", "vostrel layout 1\n", 1, 9, "expected a theme header 'vostrel style 1'"},
        {"header after comments", "# c\n\n  vostrel  layout 1\n", 3, 12, "but found 'vostrel layout 1'"},
        {"unknown version", "vostrel style 2\n", 1, 15, "unsupported theme version 2"},
        {"syntax: no value", kHeader + "Surface.Radius =\n", 2, 17, "expected a value"},
        {"syntax: 7-digit colour", kHeader + "Window.Background = #FF50505\n", 2, 21, "colour"},
        {"syntax: bad escape", kHeader + "Theme.Name = \"a\\q\"\n", 2, 16, "escape"},
        {"object", kHeader + "object TButton b {\n}\n", 2, 1, "not objects"},
        {"no section", kHeader + "Background = #FF000000\n", 2, 1, "expected 'Section.Key'"},
        {"unknown section", kHeader + "Windw.Background = #FF000000\n", 2, 1, "unknown section 'Windw'"},
        {"unknown key", kHeader + "Surface.Radious = 3\n", 2, 9, "unknown key 'Radious' in section 'Surface'"},
        {"key too deep", kHeader + "Switch.Track.On = #FF000000\n", 2, 8, "unknown key 'Track.On'"},
        {"set twice", kHeader + "Surface.Radius = 3\n\nSurface.Radius = 4\n", 4, 1, "set twice (first at 2:1)"},
        {"negative radius", kHeader + "Surface.Radius = -1\n", 2, 18, "outside the range 0 to 100"},
        {"transition too long", kHeader + "Surface.Transition = 10.5\n", 2, 22, "outside the range 0 to 10"},
        {"negative transition", kHeader + "Switch.SlideTime = -0.1\n", 2, 20, "outside the range 0 to 10"},
        {"font size 0", kHeader + "Font.Size = 0\n", 2, 13, "outside the range 1 to 200"},
        {"font size 201", kHeader + "Font.Size = 201\n", 2, 13, "outside the range 1 to 200"},
        {"empty family", kHeader + "Font.Family = \"\"\n", 2, 15, "must have 1 to 100 bytes"},
        {"unknown colour name", kHeader + "Text.Color = Purpl\n", 2, 14, "unknown colour name 'Purpl'"},
        {"rgb with two parts", kHeader + "Text.Color = rgb(1, 2)\n", 2, 14, "rgb() takes 3 components"},
        {"rgb part too big", kHeader + "Text.Color = rgb(1, 2, 300)\n", 2, 24, "not a whole number from 0 to 255"},
        {"rgb part fraction", kHeader + "Text.Color = argb(255, 1.5, 2, 3)\n", 2, 24, "not a whole number"},
        {"other colour call", kHeader + "Text.Color = hsl(1, 2, 3)\n", 2, 14, "is not rgb(...) or argb(...)"},
        {"colour given a number", kHeader + "Text.Color = 5\n", 2, 14, "expected a colour for 'Text.Color' but found number 5"},
        {"number given a string", kHeader + "Font.Size = \"12\"\n", 2, 13, "expected a number"},
        {"number given a list", kHeader + "Surface.Radius = 1, 2\n", 2, 18, "but found a list of 2 values"},
        {"string given an identifier", kHeader + "Theme.Name = dark\n", 2, 14, "expected a string"},
        {"style given an identifier", kHeader + "Font.Style = Bold\n", 2, 14, "expected a set"},
        {"unknown font style", kHeader + "Font.Style = [Bold, Heavy]\n", 2, 21, "unknown font style 'Heavy'"},
        {"NUL byte", kHeader + "Theme.Name = \"a" + std::string(1, '\0') + "b\"\n", 2, 16, "NUL character"},
        {"NUL in a comment", kHeader + "# x" + std::string(1, '\0') + "\n", 2, 4, "NUL character"},
        // Columns count code points: the bad byte follows two CJK characters.
        {"invalid UTF-8", kHeader + "# 打开\xFF\n", 2, 5, "invalid UTF-8"},
        {"truncated UTF-8", kHeader + "Theme.Name = \"\xE6\x89\"\n", 2, 15, "invalid UTF-8"},
        {"over 1 MiB", kHeader + "#" + std::string(kMaxThemeBytes, 'x') + "\n", 1, 1, "larger than the limit"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        ThemeResult r = ReadTheme(c.text, "t.style");
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error.resource, "t.style");
        EXPECT_EQ(r.error.line, c.line);
        EXPECT_EQ(r.error.column, c.column);
        EXPECT_NE(r.error.message.find(c.message), std::string::npos) << r.error.message;
    }
}

TEST(ThemeReader, ReadsEveryValueFormAndKeepsDefaultsForAbsentKeys) {
    ThemeResult r = ReadTheme("\xEF\xBB\xBFvostrel style 1\n"
                              "# comment\n"
                              "Window.Background = #102030\n"
                              "Text.Color = claGold\n"
                              "Surface.Top = rgb(1, 2, 3)\n"
                              "Surface.Bottom = argb(16, 32, 48, 64)\n"
                              "Surface.Outline = Teal\n"
                              "Surface.Radius = 0\n"
                              "Surface.Transition = 10\n"
                              "Font.Family = \"DejaVu Serif\"\n"
                              "Font.Size = 200\n"
                              "Font.Style = [Bold, Italic]\n",
                              "/some/folder/my.theme.style");
    ASSERT_TRUE(r.ok()) << r.error.ToString();
    TTheme want;
    want.Name = "my.theme";  // no Theme.Name: the file name without folder and extension
    want.Background = 0xFF102030;
    want.TextColor = 0xFFFFD700;
    want.Surface.Top = 0xFF010203;
    want.Surface.Bottom = 0x10203040;
    want.Surface.Outline = 0xFF008080;
    want.Surface.Radius = 0;
    want.Surface.Transition = 10;
    want.Font = {"DejaVu Serif", 200, fsBold | fsItalic};
    EXPECT_TRUE(*r.theme == want);
    // Everything not named stays at the light default.
    EXPECT_EQ(r.theme->Switch, LightTheme().Switch);
    EXPECT_EQ(r.theme->Accent, LightTheme().Accent);
}

std::string SourceRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path(); }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Resource(const char* name) {
    auto text = ProgramResources().Find(name);
    return text ? std::string(*text) : std::string();
}

TEST(ThemeReader, DocumentationListsExactlyTheKeysTheReaderKnows) {
    const std::string doc = ReadFile(SourceRoot() + "/docs/themes.md");
    ASSERT_FALSE(doc.empty());
    // Key rows of the tables start with the key in backquotes.
    std::set<std::string> documented;
    std::istringstream lines(doc);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        const size_t end = line.find('`', 3);
        const std::string cell = line.substr(3, end - 3);
        if (cell.find('.') != std::string::npos) documented.insert(cell);
    }
    std::set<std::string> known;
    for (std::string_view k : ThemeKeys()) known.insert(std::string(k));
    EXPECT_EQ(documented, known);
}

TEST(BuiltInThemes, DarkResourceHoldsTheMainWindowsLook) {
    ThemeResult r = ReadTheme(Resource("themes/dark.style"), "themes/dark.style");
    ASSERT_TRUE(r.ok()) << r.error.ToString();
    const TTheme& t = *r.theme;
    EXPECT_EQ(t.Name, "dark");
    EXPECT_EQ(t.Background, 0xFF505050u);
    EXPECT_EQ(t.Surface, (TSurfaceTheme{0xFF505050, 0xFF303030, 0xFF222222, 3, 0xFF707070, 0xFF404040, 0.2f}));
    EXPECT_EQ(t.TextColor, 0xFFE0E0E0u);
    EXPECT_EQ(t.Accent.Focus, 0xFFF69E2Du);
    EXPECT_EQ(t.Accent.Selection, 0x70F69E2Du);
    EXPECT_EQ(t.CheckBox.Mark, 0xFFF69E2Du);
}

TEST(BuiltInThemes, LightResourceIsTheDefaultAndShippedFilesMatchTheBuiltIns) {
    ThemeResult light = ReadTheme(Resource("themes/light.style"), "themes/light.style");
    ASSERT_TRUE(light.ok()) << light.error.ToString();
    EXPECT_TRUE(*light.theme == LightTheme());

    const std::string root = SourceRoot();
    EXPECT_EQ(ReadFile(root + "/themes/dark.style"), Resource("themes/dark.style"));
    EXPECT_EQ(ReadFile(root + "/themes/light.style"), Resource("themes/light.style"));
    int files = 0;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/themes")) {
        SCOPED_TRACE(entry.path().string());
        ThemeResult r = ReadTheme(ReadFile(entry.path()), entry.path().string());
        ASSERT_TRUE(r.ok()) << r.error.ToString();
        names.insert(r.theme->Name);
        ++files;
    }
    EXPECT_GE(files, 3);
    EXPECT_EQ(names.size(), size_t(files));  // each shipped theme is its own
}

}  // namespace
