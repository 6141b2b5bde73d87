#pragma once
// Runs a piece of a test that must not block, and ends the whole test
// program with a message if it does: a blocked call cannot be interrupted
// from outside, and a test that hangs says nothing about why.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace vostrel {

template <typename F>
void Within(std::chrono::seconds limit, const char* what, F&& body) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, limit, [&] { return done; })) {
            std::fprintf(stderr, "FATAL: %s did not finish within %lld s: it blocked\n", what,
                         static_cast<long long>(limit.count()));
            std::abort();
        }
    });
    body();
    {
        std::lock_guard lock(m);
        done = true;
    }
    cv.notify_one();
    watchdog.join();
}

}  // namespace vostrel
