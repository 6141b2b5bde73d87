// A helper started tied to this process dies with it, even when the
// process is killed outright.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "gui/platform/child_process.h"

using namespace vostrel;

namespace {

// Waits up to about five seconds for pid, a child of this process.
bool Reaped(pid_t pid, int* status) {
    for (int i = 0; i < 500; ++i) {
        const pid_t r = ::waitpid(pid, status, WNOHANG);
        if (r == pid) return true;
        if (r < 0 && errno != EINTR) return false;
        ::usleep(10'000);
    }
    return false;
}

// Exit codes of the observer process below.
enum : int { kDiedWithParent = 0, kNotStarted = 10, kOutlivedParent = 11, kLost = 12 };

TEST(TiedChild, DiesWhenItsParentIsKilled) {
    // observer (a subreaper, so orphans come back to it)
    //   -> parent: starts the tied child, reports its pid, then kills itself
    //        -> child: sleep 600
    const pid_t observer = ::fork();
    ASSERT_GE(observer, 0);
    if (observer == 0) {
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) ::_exit(kNotStarted);
        const pid_t parent = ::fork();
        if (parent == 0) {
            int error = 0;
            const pid_t child = StartTiedChild({"sleep", "600"}, STDOUT_FILENO, &error);
            if (::write(pipeFds[1], &child, sizeof child) != sizeof child) ::_exit(1);
            ::kill(::getpid(), SIGKILL);
        }
        pid_t child = -1;
        if (::read(pipeFds[0], &child, sizeof child) != sizeof child || child <= 0) ::_exit(kNotStarted);
        int status = 0;
        Reaped(parent, &status);
        if (!Reaped(child, &status)) {
            ::kill(child, SIGKILL);
            ::_exit(kOutlivedParent);
        }
        ::_exit(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? kDiedWithParent : kLost);
    }
    int status = 0;
    ASSERT_TRUE(Reaped(observer, &status));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kDiedWithParent);
}

TEST(TiedChild, AProgramThatCannotRunIsReportedNotStarted) {
    const std::string dir = ::testing::TempDir();
    const std::string plain = dir + "vostrel-plain-file", garbage = dir + "vostrel-garbage-program";
    std::ofstream(plain) << "not a program\n";
    std::ofstream(garbage) << std::string("\x7f" "ELF but nothing more", 21);
    ::chmod(plain.c_str(), 0644);
    ::chmod(garbage.c_str(), 0755);
    const struct {
        const char* what;
        std::string program;
        int error;
    } cases[] = {
        {"not on PATH", "vostrel-no-such-program", ENOENT},
        {"no such path", "/nonexistent/program", ENOENT},
        {"not executable", plain, EACCES},
        {"not a program", garbage, ENOEXEC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int error = 0;
        EXPECT_EQ(StartTiedChild({c.program}, STDOUT_FILENO, &error), -1);
        EXPECT_EQ(error, c.error);
    }
    ::unlink(plain.c_str());
    ::unlink(garbage.c_str());
}

}  // namespace
