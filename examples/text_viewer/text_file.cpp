/*
 * Reads a file for the viewer and returns either text ready to shape or a sentence saying why it
 * cannot be shown. It reads at most kViewerMaxFileBytes, turns read errors into refusals that name
 * only the file's last part, and rejects NULs or invalid UTF-8. It keeps at most kViewerMaxLines
 * lines with a note, then passes the text through BoundForShaping and returns its count of
 * shortened lines.
 */
#include "examples/text_viewer/text_file.h"

#include <algorithm>
#include <filesystem>

#include "gui/core/file_read.h"
#include "gui/core/strings.h"
#include "gui/paint/text_bound.h"

namespace vostrel {

namespace {

// For "/a/b.txt" this gives "b.txt". A path whose filename part is empty, such as one ending in a
// slash, falls back to the whole path.
std::string DisplayName(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? path : name;
}

// The bytes count as valid only when re-encoding the decoded characters gives exactly the same
// bytes back.
bool IsValidUtf8(const std::string& bytes) {
    std::string again;
    for (char32_t c : Utf8Chars(bytes)) AppendUtf8(again, c);
    return again == bytes;
}

// A NUL or invalid UTF-8 is what sets a binary file apart; other control
// characters occur in text (form feeds, escapes) and are drawn as they are.
bool LooksLikeText(const std::string& bytes) {
    return bytes.find('\0') == std::string::npos && IsValidUtf8(bytes);
}

std::string Refusal(TFileReadError error, const std::string& name) {
    switch (error) {
        case TFileReadError::NotFound: return name + " does not exist.";
        case TFileReadError::Folder: return name + " is a folder, not a file.";
        case TFileReadError::NotRegular: return name + " is not a plain file.";
        case TFileReadError::TooLarge:
            return name + " is larger than " + std::to_string(kViewerMaxFileBytes / 1024) +
                   " KiB; the viewer shows smaller files.";
        case TFileReadError::CannotOpen:
        case TFileReadError::ReadError:
        case TFileReadError::None: break;
    }
    // CannotOpen, ReadError and None all end up with this general sentence.
    return name + " cannot be read.";
}

}  // namespace

TTextFileView ViewTextFile(const std::string& path) {
    const std::string name = DisplayName(path);
    TFileReadResult read = ReadRegularFile(path, kViewerMaxFileBytes);
    if (!read.ok()) return {Refusal(read.error, name), true};
    if (!LooksLikeText(read.bytes)) return {name + " is not a text file.", true};

    std::string& text = read.bytes;
    // Counts newlines, plus one for a last line with no newline. "a\nb" gives 2, "a\n" gives 1 and
    // "" gives 0.
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) +
                         (text.empty() || text.back() == '\n' ? 0 : 1);
    if (lines > kViewerMaxLines) {
        size_t cut = 0;
        // Over the limit, the text has at least kViewerMaxLines newlines, so each find succeeds.
        // cut ends just after the 200th.
        for (size_t i = 0; i < kViewerMaxLines; ++i) cut = text.find('\n', cut) + 1;
        text.resize(cut);
        text += "… (the first " + std::to_string(kViewerMaxLines) + " of " + std::to_string(lines) + " lines)";
    }
    TBoundedText bounded = BoundForShaping(text);
    return {std::move(bounded.text), false, bounded.shortenedLines};
}

}  // namespace vostrel
