// Two games of one user tapping settings at once (a double start from the desktop menu), beside a
// reader of the file and a third game starting again and again. Each is a process of its own, as
// the games are. SPARKLE_STRESS_SECONDS runs it that long (CI: a minute) instead of a few hundred
// taps each.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "scratch_dir.h"

namespace sh {
namespace {

constexpr int kKeys = 40;  // each game's own keys
constexpr long kTaps = 300;

struct Shared {
    std::atomic<bool> stop{false};
    long taps[2] = {};
    int32_t last[2][kKeys] = {};  // what each game wrote last under each key, -1: removed
    std::atomic<long> reads{0}, emptyReads{0}, invalidReads{0};
    std::atomic<long> starts{0}, startsOnDefaults{0}, startWarnings{0};
};

std::string ownKey(int game, int k) {
    return "game" + std::to_string(game) + "_" + std::to_string(k);
}

// Taps until told to stop or, without a time, kTaps times: its own keys set and now and then
// removed, and one key both games write.
void tapping(Shared& shared, int game, const std::string& file, double seconds) {
    Log log;
    log.setEcho(false);
    Prefs prefs(log, file);
    for (int k = 0; k < kKeys; ++k) shared.last[game][k] = -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (long i = 1; seconds > 0 ? std::chrono::steady_clock::now() < until : i <= kTaps; ++i) {
        const int k = int(i % kKeys);
        if (i % 7 == 0) {
            prefs.remove(ownKey(game, k));
            shared.last[game][k] = -1;
        } else {
            prefs.set(ownKey(game, k), int32_t(i));
            shared.last[game][k] = int32_t(i);
        }
        prefs.set("GameSound", int32_t(i % 2));
        shared.taps[game] = i;
    }
    if (log.warningCount() || log.errorCount()) std::_Exit(2);
}

// Reads the file as any reader would, with no lock: it must always be whole.
void reading(Shared& shared, const std::string& file) {
    while (!shared.stop) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (fd < 0) continue;  // not written yet
        std::string text;
        char buf[4096];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
        ::close(fd);
        ++shared.reads;
        if (text.empty())
            ++shared.emptyReads;
        else if (!nlohmann::json::accept(text))
            ++shared.invalidReads;
    }
}

// A third game started again and again: it must never find the file unreadable.
void starting(Shared& shared, const std::string& file) {
    while (!shared.stop) {
        Log log;
        log.setEcho(false);
        const Prefs prefs(log, file);
        ++shared.starts;
        if (!prefs.has("GameSound")) ++shared.startsOnDefaults;
        if (log.warningCount()) ++shared.startWarnings;
    }
}

pid_t spawn(const std::function<void()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        work();
        std::_Exit(0);
    }
    return pid;
}

bool exitedCleanly(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(PrefsTwoGamesTest, NoKeyIsLostAndNoReaderSeesAnEmptyOrHalfFile) {
    const char* env = std::getenv("SPARKLE_STRESS_SECONDS");
    const double seconds = env ? std::atof(env) : 0;
    ScratchDir dir;
    const std::string file = dir / "settings.json";
    {  // the third game finds a file from the start, as after the first run
        Log log;
        log.setEcho(false);
        Prefs(log, file).set("GameSound", 1);
    }
    void* mem =
        ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    Shared& shared = *new (mem) Shared;
    const pid_t reader = spawn([&] { reading(shared, file); });
    const pid_t starter = spawn([&] { starting(shared, file); });
    const pid_t a = spawn([&] { tapping(shared, 0, file, seconds); });
    const pid_t b = spawn([&] { tapping(shared, 1, file, seconds); });
    EXPECT_TRUE(exitedCleanly(a));
    EXPECT_TRUE(exitedCleanly(b));
    shared.stop = true;
    EXPECT_TRUE(exitedCleanly(reader));
    EXPECT_TRUE(exitedCleanly(starter));

    Log log;
    log.setEcho(false);
    const Prefs after(log, file);
    long lost = 0;
    for (int game = 0; game < 2; ++game)
        for (int k = 0; k < kKeys; ++k) {
            const int32_t want = shared.last[game][k];
            const std::string key = ownKey(game, k);
            if (want < 0 ? after.has(key) : after.get(key, -1) != want) ++lost;
        }
    std::printf(
        "two games: %ld and %ld taps; keys lost or undone: %ld; reads: %ld (%ld empty, %ld not "
        "JSON); starts: %ld (%ld on defaults, %ld warned)\n",
        shared.taps[0], shared.taps[1], lost, shared.reads.load(), shared.emptyReads.load(),
        shared.invalidReads.load(), shared.starts.load(), shared.startsOnDefaults.load(),
        shared.startWarnings.load());
    EXPECT_EQ(lost, 0);
    EXPECT_GT(shared.reads, 0);
    EXPECT_EQ(shared.emptyReads, 0);
    EXPECT_EQ(shared.invalidReads, 0);
    EXPECT_EQ(shared.startsOnDefaults, 0);
    EXPECT_EQ(shared.startWarnings, 0);
    EXPECT_EQ(log.warningCount(), 0u);
    shared.~Shared();
    ::munmap(mem, sizeof(Shared));
}

}  // namespace
}  // namespace sh
