// The active style: set from files only when they are good, restyling every
// form; a form's StyleBook overrides it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gui/controls/buttons.h"
#include "gui/controls/panels.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/styles/style_book.h"
#include "gui/styles/theme_reader.h"
#include "tests/support/app_fixture.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder that goes away with the test.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("vostrel-styles-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
        return (path / name).string();
    }
};

// Two plain forms of one application, each with a button inside a panel,
// drawn once so that their styles count as applied.
struct Forms {
    TOffscreenPlatform platform;
    TMapResourceStore resources;
    TApplication app{platform};
    TForm* a = nullptr;
    TForm* b = nullptr;
    TButton* buttonA = nullptr;
    TPanel* panelB = nullptr;
    Forms() {
        app.SetResources(resources);
        app.CreateForm(a);
        app.CreateForm(b);
        buttonA = Add<TButton>(a);
        panelB = Add<TPanel>(b);
        for (TForm* f : {a, b}) {
            f->Show();
            f->TakeDamage();
        }
        for (TControl* c : {static_cast<TControl*>(buttonA), static_cast<TControl*>(panelB)}) c->ApplyStyleLookup();
    }
    template <typename T>
    T* Add(TForm* form) {
        auto* c = new T(form);
        c->SetParent(form);
        return c;
    }
};

const std::string kOcean = "vostrel style 1\nTheme.Name = \"ocean\"\nWindow.Background = #FF0F2A44\n"
                           "Surface.Radius = 5\n";

TEST(StyleManager, AGoodFileBecomesActiveAndRestylesEveryForm) {
    Forms f;
    TempDir dir;
    EXPECT_TRUE(ThemeFor(*f.a) == LightTheme());  // the light default at start
    ASSERT_TRUE(f.app.StyleManager().SetStyleFromFile(dir.Write("ocean.style", kOcean)))
        << f.app.StyleManager().LastError().ToString();
    for (TForm* form : {f.a, f.b}) {
        EXPECT_EQ(ThemeFor(*form).Name, "ocean");
        EXPECT_EQ(ThemeFor(*form).Background, 0xFF0F2A44u);
        EXPECT_EQ(ThemeFor(*form).Surface.Radius, 5);
        EXPECT_EQ(ThemeFor(*form).Switch, LightTheme().Switch);  // absent keys: the light default
        EXPECT_TRUE(form->HasDamage());
    }
    EXPECT_FALSE(f.buttonA->StyleApplied());
    EXPECT_FALSE(f.panelB->StyleApplied());
}

TEST(StyleManager, ABadFileChangesNothing) {
    Forms f;
    TempDir dir;
    ASSERT_TRUE(f.app.StyleManager().SetStyleFromText(kOcean, "ocean.style"));
    f.buttonA->ApplyStyleLookup();
    f.a->TakeDamage();
    const TTheme before = f.app.StyleManager().Active();

    fs::create_directories(dir.path / "folder.style");
    const struct {
        const char* what;
        std::string path;
        const char* message;
    } cases[] = {
        {"missing", (dir.path / "none.style").string(), "file not found"},
        {"folder", (dir.path / "folder.style").string(), "is a folder"},
        {"empty", dir.Write("empty.style", ""), "file is empty"},
        {"over 1 MiB", dir.Write("big.style", "vostrel style 1\n#" + std::string(kMaxThemeBytes, 'x')),
         "larger than 1 MiB"},
        {"binary", dir.Write("bin.style", std::string("vostrel style 1\n\0\x01\x02", 19)), "NUL character"},
        {"not UTF-8", dir.Write("latin1.style", "vostrel style 1\n# caf\xE9\n"), "invalid UTF-8"},
        {"layout text", dir.Write("main.layout", "vostrel layout 1\n"), "expected a theme header"},
        {"error on the last line", dir.Write("late.style", kOcean + "Font.Size = 500\n"), "outside the range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(f.app.StyleManager().SetStyleFromFile(c.path));
        EXPECT_NE(f.app.StyleManager().LastError().message.find(c.message), std::string::npos)
            << f.app.StyleManager().LastError().ToString();
        EXPECT_TRUE(f.app.StyleManager().Active() == before);
        EXPECT_TRUE(f.buttonA->StyleApplied());
        EXPECT_FALSE(f.a->HasDamage());
    }
}

TEST(StyleManager, AStyleBookOverridesTheActiveStyleAndFallsBackWhenInvalid) {
    Forms f;
    f.resources.Add("themes/own.style", "vostrel style 1\nWindow.Background = #FF112233\n");
    f.resources.Add("themes/broken.style", "vostrel style 1\nWindow.Background = 12\n");
    auto* book = new TStyleBook(f.a);
    book->SetResource("themes/own.style");
    f.a->SetStyleBook(book);
    EXPECT_EQ(ThemeFor(*f.a).Background, 0xFF112233u);

    ASSERT_TRUE(f.app.StyleManager().SetStyleFromText(kOcean, "ocean.style"));
    EXPECT_EQ(ThemeFor(*f.a).Background, 0xFF112233u);  // the book still rules its form
    EXPECT_EQ(ThemeFor(*f.b).Background, 0xFF0F2A44u);

    // A new resource is read afresh and restyles the form using the book.
    f.buttonA->ApplyStyleLookup();
    book->SetResource("themes/broken.style");
    EXPECT_FALSE(f.buttonA->StyleApplied());
    EXPECT_EQ(ThemeFor(*f.a).Background, 0xFF0F2A44u);
    EXPECT_EQ(book->Error().line, 2);
    EXPECT_EQ(book->Error().column, 21);
}

TEST(StyleManager, TheMainWindowIsDrawnWithTheBuiltInDarkTheme) {
    MainWindow w;
    const TTheme& t = ThemeFor(*w.form);
    EXPECT_EQ(t.Name, "dark");
    EXPECT_EQ(t.Background, 0xFF505050u);
    EXPECT_TRUE(w.app->StyleManager().Active() == LightTheme());
}

}  // namespace
