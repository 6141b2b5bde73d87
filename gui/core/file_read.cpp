#include "gui/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vostrel {

namespace {

// Closes the descriptor on every way out.
class TOpenFile {
public:
    explicit TOpenFile(int fd) : fFd(fd) {}
    ~TOpenFile() {
        if (fFd >= 0) ::close(fFd);
    }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    int Get() const { return fFd; }

private:
    int fFd;
};

TFileReadError OpenError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:  // a path through something that is not a folder
        case ELOOP:    // a loop of links resolves to nothing
            return TFileReadError::NotFound;
        case ENXIO:  // a socket (open(2) refuses those)
        case ENODEV:
            return TFileReadError::NotRegular;
        default: return TFileReadError::CannotOpen;
    }
}

}  // namespace

TFileReadResult ReadRegularFile(const std::string& path, size_t maxBytes) {
    TFileReadResult result;
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting for one. O_NOCTTY: a terminal named here never becomes ours.
    const TOpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        result.error = OpenError(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0) {
        result.error = TFileReadError::CannotOpen;
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        result.error = TFileReadError::Folder;
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = TFileReadError::NotRegular;
        return result;
    }
    // A plain file never blocks a read, but the flag is not needed any more.
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags >= 0) ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
    // The reported size is only a hint: the file may grow or shrink while it
    // is read. One byte past the limit tells an oversized file.
    if (st.st_size > 0 && size_t(st.st_size) > maxBytes) {
        result.error = TFileReadError::TooLarge;
        return result;
    }
    std::string bytes(maxBytes + 1, '\0');
    size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::read(file.Get(), bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = TFileReadError::ReadError;
            return result;
        }
        if (n == 0) break;
        have += size_t(n);
    }
    if (have > maxBytes) {
        result.error = TFileReadError::TooLarge;
        return result;
    }
    bytes.resize(have);
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace vostrel
