#pragma once
#include <cstddef>
#include <string>

namespace vostrel {

/// Reading a file whose name came from outside (a chooser, a user): the name
/// may point anywhere, and may point somewhere else a moment later. So the
/// file is opened once, without blocking (a FIFO or a device would otherwise
/// stop the only thread), every check is made on what was opened, and the
/// size limit is enforced by what is read, not by what the file reports.
enum class TFileReadError {
    None,
    NotFound,    // nothing there, or a dangling link
    Folder,      // a folder
    NotRegular,  // a FIFO, socket, device or anything else not a plain file
    CannotOpen,  // there, but not ours to read (permissions, too many files, ...)
    ReadError,   // reading failed part-way
    TooLarge,    // more than maxBytes bytes
};

/// What ReadRegularFile gives: the bytes, or why there are none.
struct TFileReadResult {
    /// Why the read failed, or None.
    TFileReadError error = TFileReadError::None;
    std::string bytes;  ///< the whole file, when error is None
    /// Whether the file was read.
    bool ok() const { return error == TFileReadError::None; }
};

/// The whole of the regular file at path, at most maxBytes long. Never
/// blocks on what the path names.
TFileReadResult ReadRegularFile(const std::string& path, size_t maxBytes);

}  // namespace vostrel
