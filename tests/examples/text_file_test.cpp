// What the example viewer shows for a file: text as it is, the first lines
// of a long one, and a plain sentence for anything it cannot show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "examples/text_viewer/text_file.h"

using namespace vostrel;

namespace {

// A fresh temporary folder made by mkdtemp, removed with everything in it when the fixture goes
// out of scope.
struct ScratchFolder {
    std::filesystem::path dir;
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "viewer-XXXXXX").string();
        // mkdtemp replaces the Xs inside the buffer itself, which is why name is a non-const
        // string passed by data().
        dir = ::mkdtemp(name.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(dir); }
    // Writes in binary so the bytes reach the file unchanged, and returns the full path for the
    // case table.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
};

std::string Lines(size_t n) {
    std::string s;
    for (size_t i = 1; i <= n; ++i) s += "line " + std::to_string(i) + "\n";
    return s;
}

}  // namespace

TEST(TextViewerFile, ShowsTextAndRefusesWhatIsNotText) {
    ScratchFolder f;
    struct Case {
        const char* what;
        std::string path;
        bool error;
        std::string text;
    };
    // Each file is written while this table is built, so every file exists before the first
    // ViewTextFile call; gone.txt is never written.
    const Case cases[] = {
        {"plain UTF-8 text, as it is", f.Write("notes.txt", "Grüße\ttab\n"), false, "Grüße\ttab\n"},
        {"an empty file", f.Write("empty.txt", ""), false, ""},
        {"a NUL byte", f.Write("a.bin", std::string("PK\x03\x04\0\0", 6)), true, "a.bin is not a text file."},
        {"invalid UTF-8", f.Write("latin1.txt", "caf\xe9\n"), true, "latin1.txt is not a text file."},
        {"a missing file", (f.dir / "gone.txt").string(), true, "gone.txt does not exist."},
        {"a folder", f.dir.string(), true, f.dir.filename().string() + " is a folder, not a file."},
        {"over the size limit", f.Write("big.txt", std::string(kViewerMaxFileBytes + 1, 'x')), true,
         "big.txt is larger than 256 KiB; the viewer shows smaller files."},
        {"exactly at the line limit", f.Write("200.txt", Lines(kViewerMaxLines)), false, Lines(kViewerMaxLines)},
    };
    for (const Case& c : cases) {
        const TTextFileView view = ViewTextFile(c.path);
        EXPECT_EQ(view.error, c.error) << c.what;
        EXPECT_EQ(view.text, c.text) << c.what;
    }
}

TEST(TextViewerFile, ALongFileShowsItsFirstLinesAndSaysHowManyThereWere) {
    ScratchFolder f;
    // Lines(250) plus one unterminated line makes 251 lines. The view keeps the first 200, which
    // together with the note equals the expected text.
    const TTextFileView view = ViewTextFile(f.Write("long.txt", Lines(kViewerMaxLines + 50) + "no newline at the end"));
    EXPECT_FALSE(view.error);
    EXPECT_EQ(view.text, Lines(kViewerMaxLines) + "… (the first 200 of 251 lines)");
}
