#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace vostrel {

/// Starts a helper program (a file chooser) that must never outlive this
/// process, however it ends: the child asks the kernel to kill it when its
/// parent dies, and ends at once if the parent is already gone by then.
/// The child gets nothing on stdin, stdoutFd as stdout, our stderr, none of
/// our other descriptors, default signal handling and no blocked signals.
/// args[0] is the program: a path, or a name looked up on PATH. Started
/// with an argument vector, never through a shell.
/// Returns the running child's pid, or -1 with *error set to an errno value
/// (ENOENT when the program is not found, or why exec failed).
pid_t StartTiedChild(const std::vector<std::string>& args, int stdoutFd, int* error);

}  // namespace vostrel
