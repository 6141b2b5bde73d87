#include "gui/platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace vostrel {

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The file execvp would run, found before the fork: after it, only
// async-signal-safe calls are allowed, and a PATH search allocates.
std::string FindProgram(const std::string& program) {
    if (program.empty() || program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    for (;;) {
        const size_t end = dirs.find(':', start);
        std::string candidate = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (candidate.empty()) candidate = ".";
        candidate += '/';
        candidate += program;
        if (IsExecutableFile(candidate)) return candidate;
        if (end == std::string::npos) return {};
        start = end + 1;
    }
}

}  // namespace

pid_t StartTiedChild(const std::vector<std::string>& args, int stdoutFd, int* error) {
    const std::string file = args.empty() ? std::string() : FindProgram(args[0]);
    if (file.empty()) {
        *error = ENOENT;
        return -1;
    }
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Reports a failed exec to the parent, which otherwise could not tell
    // it from a chooser that exited at once.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        *error = errno;
        return -1;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child. Async-signal-safe calls only until exec.
        ::close(report[0]);
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        for (int s = 1; s < NSIG; ++s) ::sigaction(s, &dfl, nullptr);  // KILL, STOP and the like refuse: fine
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        const int in = ::open("/dev/null", O_RDONLY);
        if (in < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(stdoutFd, STDOUT_FILENO) < 0) ::_exit(127);
        // Keep the report pipe (close-on-exec) above stderr; close the rest.
        const int keep = report[1] > STDERR_FILENO ? report[1] : -1;
        if (keep > STDERR_FILENO + 1) ::close_range(STDERR_FILENO + 1, unsigned(keep - 1), 0);
        ::close_range(unsigned(keep > 0 ? keep + 1 : STDERR_FILENO + 1), ~0U, 0);
        ::execve(file.c_str(), argv.data(), environ);
        const int e = errno;
        if (keep > 0) {
            const ssize_t written = ::write(keep, &e, sizeof e);
            (void)written;  // nothing more a dying child can do
        }
        ::_exit(127);
    }
    const int forkError = errno;
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        *error = forkError;
        return -1;
    }
    int execError = 0;
    ssize_t n;
    while ((n = ::read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (n == sizeof execError) {
        // The exec failed: the child has ended; reap it here.
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        *error = execError;
        return -1;
    }
    *error = 0;
    return pid;
}

}  // namespace vostrel
