// kill_harness.h: runs work in a child process and kills it with SIGKILL part-way.
//
//   long last = RunAndKill(first, killAfter, [](long first, auto report) { ...; report(i); ... });
// The child runs `work(first, report)` and calls report(i) after each step i is committed. The parent
// waits (on a pipe, not on the clock) until `killAfter` steps were reported, kills the child, and
// returns the last step it reported, or first - 1 when none. The child ends by itself when its work
// is done. No store may be open in the parent across the call.
// `spin` idle turns of the parent between the last report and the kill move the kill further into
// the child's next steps (a kill otherwise lands mostly in the first write after a report).
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using KillReport = std::function<void(long)>;

inline long RunAndKill(long first, int killAfter, const std::function<void(long, const KillReport&)>& work,
                       long spin = 0)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "pipe failed";
        return first - 1;
    }
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        int out = channel[1];
        try {
            work(first, [out](long step) {
                int64_t record = step;
                if (::write(out, &record, sizeof record) != sizeof record) ::_exit(4);
            });
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    long last = first - 1;
    auto readOne = [&] {
        int64_t record = 0;
        size_t got = 0;
        while (got < sizeof record) {
            ssize_t count = ::read(channel[0], reinterpret_cast<char*>(&record) + got, sizeof record - got);
            if (count <= 0) return false;
            got += static_cast<size_t>(count);
        }
        last = static_cast<long>(record);
        return true;
    };
    for (int i = 0; i < killAfter && readOne(); ++i) {
    }
    std::atomic<long> idle{0};
    for (long turn = 0; turn < spin; ++turn)
        idle.store(turn, std::memory_order_relaxed);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (readOne()) {
    }
    ::close(channel[0]);
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the child failed before it was killed";
    }
    return last;
}
