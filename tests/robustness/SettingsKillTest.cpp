// Kills a process that stores the settings record the way the program does at exit, at random
// moments, many times over: the stored value must always be a whole 992-byte record, the last
// one completely written or the one before; and the next start removes what killed writes left.
// TAMRIX_SETTINGS_KILL_RUNS sets the number of kills (20 by default).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/SettingsRecord.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

// The record of generation `generation`: every byte depends on it, the generation itself sits
// in the word at 964, so a mixture of two records or a partial one is recognised.
SettingsRecord RecordOfGeneration(std::uint32_t generation) {
    SettingsRecord record;
    auto& raw = record.Raw();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        raw[i] = static_cast<std::uint8_t>(generation * 31 + i * 7);
    }
    record.SetWord(SettingsRecord::OFFSET_WORD_964, generation);
    return record;
}

std::vector<std::uint8_t> StoredBytes(const SettingsStore& store) {
    std::ifstream file(store.ValuePath(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The child: reads the record as the program does at start, then stores each following
// generation as the program does at exit, reporting every completed write on the pipe.
[[noreturn]] void WriteGenerationsUntilKilled(const SettingsStore& store, int reportFd) {
    SettingsRecord record;
    ReadSettings(store, record);
    std::uint32_t generation = record.Word(SettingsRecord::OFFSET_WORD_964);
    for (;;) {
        ++generation;
        if (!WriteSettings(store, RecordOfGeneration(generation))) {
            ::_exit(2);
        }
        if (::write(reportFd, &generation, sizeof generation) != sizeof generation) {
            ::_exit(3);
        }
    }
}

int FilesBesideTheValue(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += entry.path().filename() != SETTINGS_VALUE_NAME ? 1 : 0;
    }
    return count;
}

int KillRuns() {
    const char* runs = std::getenv("TAMRIX_SETTINGS_KILL_RUNS");
    return runs != nullptr && std::atoi(runs) > 0 ? std::atoi(runs) : 20;
}

TEST(SettingsKillTest, KilledWriterLeavesTheLastWholeRecordOrTheOneBefore) {
    test::TempDir dir;
    const SettingsStore store(dir.Path());
    ASSERT_TRUE(WriteSettings(store, RecordOfGeneration(0)));
    const std::filesystem::path folder = store.ValuePath(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME).parent_path();

    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(500, 20000);
    std::uint32_t lastReported = 0;
    int unfinishedWrites = 0;
    const int runs = KillRuns();
    for (int run = 0; run < runs; ++run) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            WriteGenerationsUntilKilled(store, report[1]);
        }
        ::close(report[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
        std::uint32_t generation = 0;
        while (::read(report[0], &generation, sizeof generation) == sizeof generation) {
            lastReported = generation;
        }
        ::close(report[0]);

        const std::vector<std::uint8_t> stored = StoredBytes(store);
        ASSERT_EQ(stored.size(), SETTINGS_RECORD_SIZE) << "run " << run << ", seed " << seed;
        SettingsRecord found;
        std::copy(stored.begin(), stored.end(), found.Raw().begin());
        const std::uint32_t storedGeneration = found.Word(SettingsRecord::OFFSET_WORD_964);
        // The write after the last reported one may have completed just before the kill.
        ASSERT_TRUE(storedGeneration == lastReported || storedGeneration == lastReported + 1)
            << "run " << run << ": stored generation " << storedGeneration << ", last reported " << lastReported
            << ", seed " << seed;
        ASSERT_EQ(found.Raw(), RecordOfGeneration(storedGeneration).Raw()) << "run " << run << ", seed " << seed;
        lastReported = storedGeneration;

        // A kill inside a write leaves its temporary file beside the value; the writer's start
        // removed those of earlier kills, so at most this run's one is there.
        const int leftBehind = FilesBesideTheValue(folder);
        ASSERT_LE(leftBehind, 1) << "run " << run << ", seed " << seed;
        unfinishedWrites += leftBehind;
    }
    // At least some kills must have landed inside a write, or the loop proved nothing.
    EXPECT_GT(unfinishedWrites, 0) << "no kill landed inside a write in " << runs << " runs";

    // The next start cleans up and reads the last whole record.
    SettingsRecord atStart;
    ReadSettings(store, atStart);
    EXPECT_EQ(FilesBesideTheValue(folder), 0);
    EXPECT_EQ(atStart.Raw(), RecordOfGeneration(lastReported).Raw());
    std::cout << runs << " kills, " << unfinishedWrites << " inside a write, last generation " << lastReported
              << "\n";
}

}  // namespace
}  // namespace tamrix
