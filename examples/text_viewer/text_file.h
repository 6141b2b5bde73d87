#pragma once
#include <cstddef>
#include <string>

namespace vostrel {

// What the viewer shows for a file: its text, or a plain sentence saying
// why it cannot (error set), never raw bytes that are not text.
struct TTextFileView {
    std::string text;
    bool error = false;
    // Lines cut short or cleared of an overlong cluster, as every text the
    // window shapes is (gui/paint/text_bound.h); the status line says so.
    size_t shortenedLines = 0;
};

// Files larger than this are refused rather than read: the window shows
// a page, not a book.
inline constexpr size_t kViewerMaxFileBytes = 256 * 1024;
// Lines beyond these are left out, with a note saying how many there were.
inline constexpr size_t kViewerMaxLines = 200;

// The file at path as the viewer shows it: UTF-8 text without NUL bytes,
// at most kViewerMaxLines lines of it, each within the shaping bound.
TTextFileView ViewTextFile(const std::string& path);

}  // namespace vostrel
