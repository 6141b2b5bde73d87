// The open dialog: filter parsing, the starting folder, the chooser it asks,
// the modal wait, and the zenity chooser's command and process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gui/core/timer.h"
#include "gui/form/application.h"
#include "gui/form/file_chooser.h"
#include "gui/form/form.h"
#include "gui/form/open_dialog.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "gui/form/zenity_chooser.h"

using namespace vostrel;

namespace {

namespace fs = std::filesystem;

// Makes a fresh scratch folder for one test or case, so every case starts with nothing in it.
// mkdtemp fills in the six X's of the template in place, which is why the template is a writable
// string and not a literal.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "vostrel-dialog-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    // remove_all also deletes everything the case wrote inside the folder, so no case sees files
    // left by an earlier one.
    ~TempDir() { fs::remove_all(path); }
    // Creates every missing folder on the way and succeeds quietly if they already exist. It
    // returns the full path, so callers can compare it or pass it on.
    fs::path Make(const std::string& rel) const {
        fs::create_directories(path / rel);
        return path / rel;
    }
    // The unnamed ofstream is destroyed at the end of its statement, so the text is flushed and
    // the file closed before chmod runs. Mode 0755 lets the file be started as a program, which
    // FakeZenity needs for its script.
    fs::path Write(const std::string& rel, const std::string& text, bool executable = false) const {
        std::ofstream(path / rel, std::ios::binary) << text;
        if (executable) ::chmod((path / rel).c_str(), 0755);
        return path / rel;
    }
};

// Answers with what the test says and keeps every request.
struct FakeChooser : IFileChooser {
    // Called once for each request, so each case can give its own answer, including std::nullopt
    // for a cancel.
    std::function<std::optional<std::string>()> answer;
    // Each request is copied in, so the test can check its title, filters, start folder and parent
    // window after Execute has returned.
    std::vector<TOpenFileRequest> requests;
    std::optional<std::string> ChooseFile(TApplication&, const TOpenFileRequest& r) override {
        requests.push_back(r);
        return answer();
    }
};

// The cases show the parse rules. Text is read as description|patterns pairs. Patterns split at
// ';' and are trimmed, and empty ones are dropped. A pair that is left with no pattern is dropped.
// An empty description takes the pattern text as written ("*.a;*.b"). A trailing description with
// no patterns is ignored, and text with no '|' gives no filters. Spaces inside a pattern stay.
TEST(FileFilter, ParsesDescriptionsAndPatterns) {
    using F = std::vector<TFileFilter>;
    const struct {
        const char* text;
        F expected;
    } cases[] = {
        {"Style Files|*.style", F{{"Style Files", {"*.style"}}}},
        {"Desc|pat1;pat2|Desc2|pat", F{{"Desc", {"pat1", "pat2"}}, {"Desc2", {"pat"}}}},
        {" Images | *.png ; *.jpg ;; ", F{{"Images", {"*.png", "*.jpg"}}}},
        {"|*.style", F{{"*.style", {"*.style"}}}},  // no description: the patterns name it
        {"|*.a;*.b", F{{"*.a;*.b", {"*.a", "*.b"}}}},
        {"Nothing|", F{}},                             // no pattern matches nothing
        {"Nothing| ; |Style|*.style", F{{"Style", {"*.style"}}}},
        {"Style|*.style|Dangling", F{{"Style", {"*.style"}}}},
        {"Spaced|my file*.txt", F{{"Spaced", {"my file*.txt"}}}},
        {"", F{}},
        {"*.style", F{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseFileFilter(c.text), c.expected);
    }
}

// The cases give the order of choice. An existing InitialDir wins. Next comes share/vostrel/themes
// under the program folder's parent, then themes in that parent, then themes inside the program
// folder itself, then the home folder, and last "/". A name that points to a file, or a Windows
// path, counts as missing.
TEST(StartFolder, InitialDirThenThemesBesideTheProgramThenHome) {
    const struct {
        const char* name;
        std::vector<std::string> dirs;  // made under the scratch root
        std::string initial;            // "@" stands for the scratch root
        std::string expected;           // relative to the root; "/" is "/"
        // Every case creates the "home" folder, so it exists by default. The last case names
        // "nohome", which nobody creates, to reach the "/" fallback.
        std::string home = "home";
    } cases[] = {
        {"existing InitialDir", {"styles", "prefix/share/vostrel/themes"}, "@/styles", "styles"},
        {"installed themes", {"prefix/share/vostrel/themes", "prefix/themes"}, "C:\\styles\\Fmx", "prefix/share/vostrel/themes"},
        {"themes beside bin", {"prefix/themes", "prefix/bin/themes"}, "C:\\styles\\Fmx", "prefix/themes"},
        {"themes in bin", {"prefix/bin/themes"}, "", "prefix/bin/themes"},
        {"a file is no folder", {"prefix/themes"}, "@/file.style", "prefix/themes"},
        {"nothing: home", {}, "C:\\styles\\Fmx", "home"},
        {"no home either", {}, "@/missing", "/", "nohome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir root;
        // prefix/bin plays the program folder and home plays the home folder. Both exist in every
        // case, so only c.dirs decides which candidate wins.
        root.Make("prefix/bin");
        root.Make("home");
        root.Write("file.style", "x");
        for (const std::string& d : c.dirs) root.Make(d);
        std::string initial = c.initial;
        // rfind at position 0 is a starts-with test. The leading '@' is swapped for the scratch
        // root's path.
        if (initial.rfind("@", 0) == 0) initial = root.path.string() + initial.substr(1);
        const std::string home = (root.path / c.home).string();
        // An existing InitialDir is expected back exactly as given. Found folders are compared in
        // canonical form, so the result matches even when the temp path runs through a symlink.
        const std::string expected =
            c.expected == "/" ? "/" : c.expected == "styles" ? initial : fs::canonical(root.path / c.expected).string();
        EXPECT_EQ(ResolveStartDir(initial, root.path / "prefix/bin", home), expected);
    }
    // With an empty program folder no themes candidate can exist. The given home "/" is then the
    // answer.
    EXPECT_EQ(ResolveStartDir("C:\\styles\\Fmx", {}, "/"), "/");
}

// A form with a dialog of its own, in an application with a fake chooser.
struct DialogFixture {
    TOffscreenPlatform platform;
    TApplication app{platform};
    // Kept as a raw pointer only to set answers and read requests; the application owns the object
    // after SetFileChooser.
    FakeChooser* chooser = new FakeChooser;
    TForm* form = nullptr;
    TOpenDialog* dialog = nullptr;
    DialogFixture() {
        // The unique_ptr passes ownership to the application, so the fixture must never delete
        // chooser itself.
        app.SetFileChooser(std::unique_ptr<IFileChooser>(chooser));
        // CreateForm fills in the form pointer it is given.
        app.CreateForm(form);
        dialog = new TOpenDialog(form);
        dialog->Filter = "Style Files|*.style";
    }
};

// A confirmed answer replaces FileName and makes Execute return true. A cancel leaves FileName as
// it was and returns false. Either way the chooser is asked exactly once, with the default title
// "Open", the parsed filter, and the existing InitialDir as the start folder.
TEST(OpenDialog, AsksTheApplicationsChooserAndKeepsInitialDir) {
    TempDir dir;
    const struct {
        std::optional<std::string> answer;
        bool confirmed;
        std::string fileName;
    } cases[] = {
        {"/themes/ocean.style", true, "/themes/ocean.style"},
        {std::nullopt, false, "before"},
    };
    for (const auto& c : cases) {
        DialogFixture f;
        // Captures c by reference; c outlives the fixture, which is rebuilt in each iteration.
        f.chooser->answer = [&] { return c.answer; };
        f.dialog->FileName = "before";
        f.dialog->InitialDir = dir.path.string();
        EXPECT_EQ(f.dialog->Execute(), c.confirmed);
        EXPECT_EQ(f.dialog->FileName, c.fileName);
        ASSERT_EQ(f.chooser->requests.size(), 1u);
        const TOpenFileRequest& r = f.chooser->requests[0];
        EXPECT_EQ(r.Title, "Open");
        EXPECT_EQ(r.Filters, (std::vector<TFileFilter>{{"Style Files", {"*.style"}}}));
        EXPECT_EQ(r.StartDir, dir.path.string());
        EXPECT_EQ(r.ParentWindow, 0u);  // offscreen windows have no native id
    }
    // A missing folder is only not used: the property keeps what was set.
    DialogFixture f;
    f.chooser->answer = [] { return std::nullopt; };
    // A Windows-style path that does not exist here, so the start folder falls back to one found
    // by ResolveStartDir.
    f.dialog->InitialDir = "C:\\styles\\Fmx";
    f.dialog->Title = "Load a theme";
    f.dialog->Execute();
    EXPECT_EQ(f.dialog->InitialDir, "C:\\styles\\Fmx");
    EXPECT_EQ(f.chooser->requests.at(0).Title, "Load a theme");
    EXPECT_NE(f.chooser->requests.at(0).StartDir, "C:\\styles\\Fmx");
    EXPECT_TRUE(fs::is_directory(f.chooser->requests.at(0).StartDir));
}

// Execute must fail as a cancel and leave FileName untouched, both for a dialog owned by a form
// and for one with no owner at all.
TEST(OpenDialog, WithNoChooserItAnswersAsCancelled) {
    TOffscreenPlatform platform;
    TApplication app(platform);  // the offscreen platform has no chooser
    TForm* form = nullptr;
    app.CreateForm(form);
    // Both entries are cast to TComponent* so the braced list has one element type.
    for (TComponent* owner : {static_cast<TComponent*>(form), static_cast<TComponent*>(nullptr)}) {
        TOpenDialog dialog(owner);
        dialog.FileName = "kept";
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, "kept");
    }
}

// Ends the application from a timer, once ready() says so.
class TQuitter : public TForm {
public:
    using TForm::TForm;
    // By default the first timer tick ends the application. A test can replace this to hold the
    // quit back.
    std::function<bool()> ready = [] { return true; };
    void Quit(TObject*) {
        // Terminate is what ends a running modal wait, as the RunModal and zenity tests below rely
        // on.
        if (ready()) Application()->Terminate();
    }
};

// The condition answers false three times and true on the fourth call. Each false leads to one
// paint pass and one wait of kModalPollMicros on the virtual clock, so 3 paints and 3 waits. The
// input posted beforehand stays queued for the whole wait and runs on the next HandleMessage.
TEST(RunModal, PaintsAndWaitsBrieflyWithInputHeldBack) {
    TOffscreenPlatform platform;
    TApplication app(platform);
    const int64_t start = platform.Clock().NowMicros();
    bool inputRan = false;
    platform.Post([&] { inputRan = true; });
    int asked = 0;
    bool blockedMeanwhile = true;
    EXPECT_TRUE(app.RunModal([&] {
        // The very first call may come before blocking starts, so only calls after it must see
        // input blocked.
        blockedMeanwhile = blockedMeanwhile && (asked == 0 || platform.InputBlocked());
        return ++asked > 3;
    }));
    EXPECT_TRUE(blockedMeanwhile);
    EXPECT_FALSE(inputRan);
    EXPECT_EQ(platform.PaintPasses(), 3);
    EXPECT_EQ(platform.Clock().NowMicros() - start, 3 * TApplication::kModalPollMicros);  // each wait is short
    EXPECT_FALSE(platform.InputBlocked());
    app.HandleMessage();
    EXPECT_TRUE(inputRan);  // delivered once the modal wait is over
}

// The condition never holds, so only Terminate, called from the 120 ms timer, can end the wait.
// RunModal then returns false. The virtual clock moves exactly to the timer's deadline.
TEST(RunModal, TimersStillFireAndQuittingEndsTheWait) {
    TOffscreenPlatform platform;
    TApplication app(platform);
    TQuitter* form = nullptr;
    app.CreateForm(form);
    auto* timer = new TTimer(form);
    timer->SetInterval(120);
    timer->OnTimer = TNotifyEvent(form, &TQuitter::Quit);
    const int64_t start = platform.Clock().NowMicros();
    EXPECT_FALSE(app.RunModal([] { return false; }));
    EXPECT_EQ(platform.Clock().NowMicros() - start, 120'000);  // woken for the timer, not later
    EXPECT_FALSE(platform.InputBlocked());
}

// The expected vector gives the argument layout. First the program, then --file-selection and
// --title. Then --filename with the start folder plus a '/'. Then one --file-filter per filter, as
// "name | patterns" with patterns joined by spaces and a space inside a pattern written as "[ ]".
// Quotes, $() and backticks pass through untouched, because each argument is a separate entry.
TEST(ZenityChooser, ArgumentsKeepEveryNameWhole) {
    TOpenFileRequest r;
    r.Title = "Open \"it's\" $(id); `x`";
    r.StartDir = "/tmp/a b/it's \"q\"/$(rm -rf ~);echo hi|cat";
    r.Filters = {{"Style Files", {"*.style"}}, {"Odd; $(x) \"q\"", {"*.a", "my file*.b"}}};
    const std::vector<std::string> expected = {
        "zenity",
        "--file-selection",
        "--title=Open \"it's\" $(id); `x`",
        "--filename=/tmp/a b/it's \"q\"/$(rm -rf ~);echo hi|cat/",
        "--file-filter=Style Files | *.style",
        "--file-filter=Odd; $(x) \"q\" | *.a my[ ]file*.b",
    };
    EXPECT_EQ(ZenityArguments(r), expected);

    // "/" already ends in a slash and gets no second one.
    r.StartDir = "/";
    r.Filters = {{"A|B", {"*"}}};  // the name would end at a '|'
    // A nonzero parent window adds --attach, with the id written in decimal, and --modal. Both
    // come before the filters.
    r.ParentWindow = 0x1e00007;
    // The second argument replaces "zenity" as the program to start.
    EXPECT_EQ(ZenityArguments(r, "/opt/z"),
              (std::vector<std::string>{"/opt/z", "--file-selection", "--title=Open \"it's\" $(id); `x`",
                                        "--filename=/", "--attach=31457287", "--modal", "--file-filter=A B | *"}));
}

// A stand-in for zenity: a shell script with the given body.
struct FakeZenity {
    TempDir dir;
    TOffscreenPlatform platform;
    TApplication app{platform};
    std::string Install(const std::string& body) const {
        // Writes the script as an executable file named zenity in the scratch folder and returns
        // its path.
        return dir.Write("zenity", "#!/bin/sh\n" + body + "\n", true).string();
    }
    // Each call starts a new chooser; an omitted request is default-constructed.
    std::optional<std::string> Run(const std::string& body, const TOpenFileRequest& r = {}) {
        TZenityChooser chooser(Install(body));
        return chooser.ChooseFile(app, r);
    }
};

// A path is returned only when the script exits 0 and prints exactly one line, with or without its
// newline, that holds no NUL and no carriage return. A nonzero exit, no output, a second line
// (even an empty one), death by a signal, or 300000 bytes of output all give nullopt.
TEST(ZenityChooser, ReadsOnePathFromAConfirmedChooser) {
    const struct {
        const char* name;
        const char* body;
        std::optional<std::string> expected;
    } cases[] = {
        {"one line", "printf '/tmp/a b/$(x);y.style\\n'", "/tmp/a b/$(x);y.style"},
        {"no newline", "printf '/tmp/x'", "/tmp/x"},
        {"cancelled", "printf '/tmp/x\\n'; exit 1", std::nullopt},
        {"nothing printed", "exit 0", std::nullopt},
        {"two lines", "printf '/tmp/a\\n/tmp/b\\n'", std::nullopt},
        {"two newlines", "printf '/tmp/a\\n\\n'", std::nullopt},
        {"a NUL", "printf '/tmp/a\\000b\\n'", std::nullopt},
        {"a carriage return", "printf '/tmp/a\\rb\\n'", std::nullopt},
        {"killed", "printf '/tmp/a\\n'; kill -9 $$", std::nullopt},
        {"far too long", "head -c 300000 /dev/zero | tr '\\000' a; echo", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeZenity z;
        EXPECT_EQ(z.Run(c.body), c.expected);
        // However the chooser ended, input must no longer be blocked afterwards.
        EXPECT_FALSE(z.platform.InputBlocked());
    }
}

// The script saves its arguments NUL-separated. It exits 9 if the test's descriptor was inherited
// and 8 if it can read a line from stdin. Only when both checks pass does it print a path. The
// "pwned" files would exist only if a shell had run the text in the title or folder name.
TEST(ZenityChooser, StartsTheCommandWithoutAShellAndWithNothingElseOpen) {
    FakeZenity z;
    const fs::path args = z.dir.path / "args";
    // A descriptor of ours that is not close-on-exec must not reach the chooser.
    const int leak = ::open("/dev/null", O_RDONLY);
    // A number of 3 or more is not stdin, stdout or stderr, so it can reach the child only by
    // being inherited.
    ASSERT_GE(leak, 3);
    TOpenFileRequest r;
    r.Title = "T $(touch pwned) `touch pwned`; touch pwned";
    r.StartDir = (z.dir.path / "it's a \"dir\"; $(touch pwned)").string();
    r.Filters = {{"Style Files", {"*.style"}}};
    const auto answer = z.Run("printf '%s\\0' \"$@\" > '" + args.string() + "'\n" +
                                  "if [ -e /proc/$$/fd/" + std::to_string(leak) + " ]; then exit 9; fi\n" +
                                  "read line && exit 8\n"  // stdin is empty
                                  "printf '/picked\\n'",
                              r);
    ::close(leak);
    EXPECT_EQ(answer, "/picked");
    std::ifstream in(args, std::ios::binary);
    std::vector<std::string> got;
    // getline with '\0' as the delimiter splits the NUL-terminated records back into arguments.
    for (std::string a; std::getline(in, a, '\0');) got.push_back(a);
    // "$@" does not include the program name, so the first expected entry is removed; the name
    // passed here is never compared.
    std::vector<std::string> expected = ZenityArguments(r, "ignored");
    expected.erase(expected.begin());
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(fs::exists(z.dir.path / "pwned"));
    // Checks both the scratch folder and the current working folder.
    EXPECT_FALSE(fs::exists("pwned"));
}

// A path to no file and a bare name with no such program both count as a cancel, not an error.
TEST(ZenityChooser, AMissingProgramAnswersAsCancelled) {
    FakeZenity z;
    TZenityChooser chooser((z.dir.path / "no-such-zenity").string());
    EXPECT_EQ(chooser.ChooseFile(z.app, {}), std::nullopt);
    TZenityChooser unlisted("vostrel-no-such-chooser-on-path");
    EXPECT_EQ(unlisted.ChooseFile(z.app, {}), std::nullopt);
}

// The script writes its pid to a temporary file and renames it into place, so a reader never sees
// half a number. exec keeps that pid for the 30-second sleep. The 100 ms timer quits the
// application, and ChooseFile must then return nullopt well before the sleep ends.
TEST(ZenityChooser, QuittingMeanwhileEndsAndReapsTheChooser) {
    FakeZenity z;
    const fs::path pidFile = z.dir.path / "pid";
    TQuitter* form = nullptr;
    z.app.CreateForm(form);
    // Quit only once the chooser is surely up (the clock here is virtual).
    form->ready = [&] {
        // The virtual clock can fire the timer before the child has started. This waits in real
        // time, up to 500 × 10 ms, for the pid file.
        for (int i = 0; i < 500 && !fs::exists(pidFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    };
    auto* timer = new TTimer(form);
    timer->SetInterval(100);
    timer->OnTimer = TNotifyEvent(form, &TQuitter::Quit);
    TZenityChooser chooser(z.Install("echo $$ > '" + pidFile.string() + ".tmp'; mv '" + pidFile.string() +
                                     ".tmp' '" + pidFile.string() + "'; exec sleep 30"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(chooser.ChooseFile(z.app, {}), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    pid_t pid = 0;
    std::ifstream(pidFile) >> pid;
    ASSERT_GT(pid, 0);
    // Reaped: not even a zombie is left.
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

}  // namespace
