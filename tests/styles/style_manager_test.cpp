// The active style: set from files only when they are good, restyling every
// form; a form's StyleBook overrides it.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <filesystem>
#include <fstream>
#include <string>

#include "gui/controls/buttons.h"
#include "gui/controls/panels.h"
#include "gui/core/file_read.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/styles/style_book.h"
#include "gui/styles/theme_reader.h"
#include "tests/support/app_fixture.h"
#include "tests/support/within.h"

using namespace vostrel;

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
            TFormDriver::TakeDamage(*f);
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
    EXPECT_TRUE(f.a->Theme() == LightTheme());  // the light default at start
    ASSERT_TRUE(f.app.StyleManager().SetStyleFromFile(dir.Write("ocean.style", kOcean)))
        << f.app.StyleManager().LastError().ToString();
    for (TForm* form : {f.a, f.b}) {
        EXPECT_EQ(form->Theme().Name, "ocean");
        EXPECT_EQ(form->Theme().Background, 0xFF0F2A44u);
        EXPECT_EQ(form->Theme().Surface.Radius, 5);
        EXPECT_EQ(form->Theme().Switch, LightTheme().Switch);  // absent keys: the light default
        EXPECT_TRUE(TFormDriver::HasDamage(*form));
    }
    EXPECT_FALSE(f.buttonA->StyleApplied());
    EXPECT_FALSE(f.panelB->StyleApplied());
}

TEST(StyleManager, ABadFileChangesNothing) {
    Forms f;
    TempDir dir;
    ASSERT_TRUE(f.app.StyleManager().SetStyleFromText(kOcean, "ocean.style"));
    f.buttonA->ApplyStyleLookup();
    TFormDriver::TakeDamage(*f.a);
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
        EXPECT_FALSE(TFormDriver::HasDamage(*f.a));
    }
}

// What a chosen path names is checked on the file opened, once, without
// waiting: a FIFO, socket or device is refused at once, a link answers as
// what it points to, and the size limit holds for what is read.
TEST(StyleManager, APathIsJudgedByWhatItOpensAndNothingBlocks) {
    Forms f;
    TempDir dir;
    const std::string theme = dir.Write("ocean.style", kOcean);
    const std::string fifo = (dir.path / "fifo.style").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir.path / "folder.style");
    const std::string socketPath = (dir.path / "socket.style").string();
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string big = dir.Write("big.style", "vostrel style 1\n#" + std::string(kMaxThemeBytes, 'x'));

    struct Case {
        std::string what, target;
        const char* message;  // nullptr: the theme is read
    };
    std::vector<Case> cases = {
        {"a regular theme", theme, nullptr},
        {"a FIFO", fifo, "not a regular file"},
        {"a folder", (dir.path / "folder.style").string(), "is a folder"},
        {"/dev/zero", "/dev/zero", "not a regular file"},
        {"a socket", socketPath, "not a regular file"},
        {"a file over the limit", big, "larger than 1 MiB"},
        {"a dangling link", (dir.path / "gone.style").string(), "file not found"},
    };
    // A plain file that reports no size but holds more than the limit: the
    // limit must come from what is read.
    if (::access("/proc/kallsyms", R_OK) == 0)
        cases.push_back({"a file reporting size 0 with 5 MiB in it", "/proc/kallsyms", "larger than 1 MiB"});
    const size_t plain = cases.size();
    for (size_t i = 0; i < plain; ++i) {
        const std::string link = (dir.path / ("link" + std::to_string(i) + ".style")).string();
        ASSERT_EQ(::symlink(cases[i].target.c_str(), link.c_str()), 0);
        cases.push_back({"a link to " + cases[i].what, link, cases[i].message});
    }

    Within(std::chrono::seconds(20), "loading themes from hostile paths", [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            f.app.StyleManager().SetStyle(LightTheme());
            const bool read = f.app.StyleManager().SetStyleFromFile(c.target);
            if (!c.message) {
                EXPECT_TRUE(read) << f.app.StyleManager().LastError().ToString();
                EXPECT_EQ(f.app.StyleManager().Active().Name, "ocean");
                continue;
            }
            EXPECT_FALSE(read);
            EXPECT_NE(f.app.StyleManager().LastError().message.find(c.message), std::string::npos)
                << f.app.StyleManager().LastError().ToString();
            EXPECT_TRUE(f.app.StyleManager().Active() == LightTheme());
        }
    });
    ::close(sock);
}

// A file that grows while it is read never yields more than the limit.
TEST(FileRead, AFileGrowingPastTheLimitWhileReadIsRefused) {
    TempDir dir;
    const std::string path = dir.Write("growing.style", "vostrel style 1\n");
    constexpr size_t kLimit = 64 * 1024;
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        const std::string chunk(4096, '#');
        while (!stop) {
            out << chunk << std::flush;
            std::this_thread::yield();
        }
    });
    int tooLarge = 0;
    // Reads go on until the file has been seen past the limit: on a busy
    // machine the writer may not have run at all during the first ones.
    Within(std::chrono::seconds(20), "reading a growing file", [&] {
        for (int i = 0; i < 2000 || tooLarge == 0; ++i) {
            const TFileReadResult r = ReadRegularFile(path, kLimit);
            if (r.error == TFileReadError::TooLarge) ++tooLarge;
            else
                ASSERT_TRUE(r.ok() && r.bytes.size() <= kLimit) << int(r.error) << " " << r.bytes.size();
        }
    });
    stop = true;
    writer.join();
    EXPECT_GT(tooLarge, 0);  // it did grow past the limit while we read (else Within gave up)
}

// The path flips between a theme and a FIFO while the style manager reads
// it, again and again: every answer is one of the two, and none blocks.
TEST(StyleManager, APathSwappedBetweenAThemeAndAFifoNeverBlocks) {
    Forms f;
    TempDir dir;
    const std::string theme = dir.Write("ocean.style", kOcean);
    const std::string path = (dir.path / "chosen.style").string();
    const std::string nextFifo = (dir.path / "next.fifo").string();
    const std::string nextTheme = (dir.path / "next.style").string();
    ASSERT_EQ(::link(theme.c_str(), path.c_str()), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&] {
        while (!stop) {
            // rename replaces the name in one step, so the path always names something.
            if (::mkfifo(nextFifo.c_str(), 0600) == 0) ::rename(nextFifo.c_str(), path.c_str());
            if (::link(theme.c_str(), nextTheme.c_str()) == 0) ::rename(nextTheme.c_str(), path.c_str());
            ++swaps;
        }
    });
    int themes = 0, refused = 0;
    Within(std::chrono::seconds(60), "loading a path swapped with a FIFO", [&] {
        for (int i = 0; i < 3000; ++i) {
            if (f.app.StyleManager().SetStyleFromFile(path)) {
                ++themes;
                continue;
            }
            ++refused;
            const std::string& message = f.app.StyleManager().LastError().message;
            ASSERT_NE(message.find("not a regular file"), std::string::npos) << message;
        }
    });
    stop = true;
    swapper.join();
    EXPECT_GT(swaps.load(), 0);
    EXPECT_GT(themes, 0);
    EXPECT_GT(refused, 0);
}

TEST(StyleManager, AStyleBookOverridesTheActiveStyleAndFallsBackWhenInvalid) {
    Forms f;
    f.resources.Add("themes/own.style", "vostrel style 1\nWindow.Background = #FF112233\n");
    f.resources.Add("themes/broken.style", "vostrel style 1\nWindow.Background = 12\n");
    auto* book = new TStyleBook(f.a);
    book->SetResource("themes/own.style");
    f.a->SetStyleBook(book);
    EXPECT_EQ(f.a->Theme().Background, 0xFF112233u);

    ASSERT_TRUE(f.app.StyleManager().SetStyleFromText(kOcean, "ocean.style"));
    EXPECT_EQ(f.a->Theme().Background, 0xFF112233u);  // the book still rules its form
    EXPECT_EQ(f.b->Theme().Background, 0xFF0F2A44u);

    // A new resource is read afresh and restyles the form using the book.
    f.buttonA->ApplyStyleLookup();
    book->SetResource("themes/broken.style");
    EXPECT_FALSE(f.buttonA->StyleApplied());
    EXPECT_EQ(f.a->Theme().Background, 0xFF0F2A44u);
    EXPECT_EQ(book->Error().line, 2);
    EXPECT_EQ(book->Error().column, 21);
}

TEST(StyleManager, TheMainWindowIsDrawnWithTheBuiltInDarkTheme) {
    MainWindow w;
    const TTheme& t = w.form->Theme();
    EXPECT_EQ(t.Name, "dark");
    EXPECT_EQ(t.Background, 0xFF505050u);
    EXPECT_TRUE(w.app->StyleManager().Active() == LightTheme());
}

}  // namespace
