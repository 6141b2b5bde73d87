#include "gui/form/zenity_chooser.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "gui/form/application.h"
#include "gui/platform/child_process.h"

namespace vostrel {

namespace {

// A path is far shorter; anything longer is not an answer.
constexpr size_t kMaxOutput = 64 * 1024;

// zenity reads a filter as "NAME | PATTERN PATTERN...": the name ends at
// the first '|' and patterns are split at spaces.
std::string ZenityFilter(const TFileFilter& f) {
    std::string name = f.Description;
    for (char& c : name)
        if (c == '|') c = ' ';
    std::string arg = "--file-filter=" + name + " |";
    for (const std::string& pattern : f.Patterns) {
        arg += ' ';
        // A space inside a pattern would split it; a bracket matches it instead.
        for (char c : pattern) arg += c == ' ' ? std::string("[ ]") : std::string(1, c);
    }
    return arg;
}

class TFd {
public:
    explicit TFd(int fd = -1) : fFd(fd) {}
    ~TFd() { Close(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return fFd; }
    void Close() {
        if (fFd >= 0) ::close(fFd);
        fFd = -1;
    }

private:
    int fFd;
};

// A started chooser process; reaped on every way out, ended first if it
// is still running then.
class TChild {
public:
    explicit TChild(pid_t pid) : fPid(pid) {}
    ~TChild() { Stop(); }
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;

    // True once the process has ended; status then holds its wait status.
    bool Poll(int* status) {
        if (fPid <= 0) return true;
        for (;;) {
            const pid_t r = ::waitpid(fPid, status, WNOHANG);
            if (r == 0) return false;
            if (r < 0 && errno == EINTR) continue;
            // Someone else reaped it (or children are ignored): no answer.
            if (r < 0) *status = W_EXITCODE(127, 0);
            fPid = -1;
            return true;
        }
    }
    // Asks the process to end, insists after a grace period, and reaps it.
    void Stop() {
        if (fPid <= 0) return;
        int status = 0;
        ::kill(fPid, SIGTERM);
        for (int i = 0; i < 100 && !Poll(&status); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (fPid <= 0) return;
        ::kill(fPid, SIGKILL);
        while (::waitpid(fPid, &status, 0) < 0 && errno == EINTR) {
        }
        fPid = -1;
    }

private:
    pid_t fPid;
};

}  // namespace

std::vector<std::string> ZenityArguments(const TOpenFileRequest& request, const std::string& program) {
    std::string dir = request.StartDir.empty() ? "/" : request.StartDir;
    // The trailing slash makes zenity open the folder rather than select it.
    if (dir.back() != '/') dir += '/';
    std::vector<std::string> args = {program, "--file-selection", "--title=" + request.Title, "--filename=" + dir};
    if (request.ParentWindow) {
        args.push_back("--attach=" + std::to_string(request.ParentWindow));
        args.emplace_back("--modal");
    }
    for (const TFileFilter& f : request.Filters) args.push_back(ZenityFilter(f));
    return args;
}

std::optional<std::string> ChooserAnswer(int waitStatus, std::string output) {
    if (!WIFEXITED(waitStatus) || WEXITSTATUS(waitStatus) != 0) return std::nullopt;
    if (!output.empty() && output.back() == '\n') output.pop_back();
    if (output.empty() || output.find_first_of(std::string_view("\0\n\r", 3)) != std::string::npos)
        return std::nullopt;
    return output;
}

std::optional<std::string> TZenityChooser::ChooseFile(TApplication& app, const TOpenFileRequest& request) {
    const std::vector<std::string> args = ZenityArguments(request, fProgram);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "vostrel: cannot start %s: pipe: %s\n", fProgram.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    TFd readEnd(fds[0]), writeEnd(fds[1]);
    // The chooser dies with the program, even one killed outright.
    int error = 0;
    const pid_t pid = StartTiedChild(args, writeEnd.Get(), &error);
    writeEnd.Close();
    if (pid < 0) {
        std::fprintf(stderr, "vostrel: cannot start %s: %s\n", fProgram.c_str(), std::strerror(error));
        return std::nullopt;
    }
    TChild child(pid);

    // Read as it comes, so a chooser writing much never blocks on a full pipe.
    ::fcntl(readEnd.Get(), F_SETFL, ::fcntl(readEnd.Get(), F_GETFL) | O_NONBLOCK);
    std::string output;
    bool tooLong = false;
    auto drain = [&] {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(readEnd.Get(), buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            if (output.size() + size_t(n) > kMaxOutput)
                tooLong = true;
            else
                output.append(buf, size_t(n));
        }
    };
    int status = 0;
    if (!app.RunModal([&] {
            drain();
            return child.Poll(&status);
        }))
        return std::nullopt;  // the program is ending: the chooser goes with it
    drain();
    if (tooLong) return std::nullopt;
    return ChooserAnswer(status, std::move(output));
}

}  // namespace vostrel
