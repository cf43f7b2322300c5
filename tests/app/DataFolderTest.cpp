// The search for the Data folder: the order of the places searched, which folder counts as
// holding the level, and the change into it or the one message when there is none.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "tests/frame/FrameTestSupport.h"
#include "tests/support/StreamText.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

// Builds small folder trees in temporary directories and runs the search for the level data over
// them in three steps. First the candidate list is derived from the working folder, the program's
// path and a relative data path; then the first candidate that holds the level is picked; last,
// the process changes into it or reports the failure. The later tests depend on the process's
// current directory, so each sets it before calling EnterDataFolder.
TEST(DataFolderTest, CandidatesInOrderWithoutRepeats) {
    struct Case {
        const char* name;
        fs::path workingFolder;
        fs::path program;
        Paths expected;
    };
    // For /usr/games/tamrix the candidates are the working folder, /usr/games, its parent /usr,
    // and "../share/games/tamrix" resolved from /usr/games, which is /usr/share/games/tamrix. A
    // repeated folder keeps its first place, also when the program's path contains "./". An empty
    // working folder adds no entry.
    const Case cases[] = {
        {"build tree", "/home/player", "/src/tamrix/build/app/tamrix",
         {"/home/player", "/src/tamrix/build/app", "/src/tamrix/build", "/src/tamrix/build/share/games/tamrix"}},
        {"installed", "/tmp", "/usr/games/tamrix", {"/tmp", "/usr/games", "/usr", "/usr/share/games/tamrix"}},
        {"started beside the program", "/usr/games", "/usr/games/tamrix", {"/usr/games", "/usr", "/usr/share/games/tamrix"}},
        {"started in the data folder", "/usr/share/games/tamrix", "/usr/games/./tamrix",
         {"/usr/share/games/tamrix", "/usr/games", "/usr"}},
        {"working folder unreadable", "", "/opt/t/games/tamrix", {"/opt/t/games", "/opt/t", "/opt/t/share/games/tamrix"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolderCandidates(c.workingFolder, c.program, "../share/games/tamrix"), c.expected) << c.name;
    }
}

TEST(DataFolderTest, FirstFolderWhoseDataHoldsTheLevelIsFound) {
    test::TempDir root;
    const fs::path working = root.Path() / "working", build = root.Path() / "build", installed = root.Path() / "share";
    root.Write("working/Data/Ball.x", "xof 0303txt 0032\n");  // Data without the level
    root.Write("build/data/WORLD.X", "xof 0303txt 0032\n");   // named as on a Windows disk
    root.Write("share/Data/World.x", "xof 0303txt 0032\n");
    fs::create_directories(root.Path() / "empty");

    // The first folder has Data but no level and is passed over; the second matches despite its
    // different letter case, ahead of the exactly spelled third.
    EXPECT_EQ(FindDataFolder({working, build, installed}), build);
    EXPECT_EQ(FindDataFolder({installed, build}), installed);
    // Empty and nonexistent folders are skipped without an error.
    EXPECT_EQ(FindDataFolder({working, root.Path() / "empty", root.Path() / "missing"}), std::nullopt);
    EXPECT_EQ(FindDataFolder({}), std::nullopt);
}

TEST(DataFolderTest, InstalledProgramStartedElsewhereEntersItsDataFolder) {
    test::TempDir root, elsewhere;
    // An empty file is enough, as the search is given its path and nothing runs it.
    const fs::path program = root.Write("usr/games/tamrix", "");
    root.Write("usr/share/games/tamrix/Data/World.x", "xof 0303txt 0032\n");
    test::ScopedWorkingDirectory start(elsewhere.Path());
    RecordingReporter messages;
    std::FILE* errors = std::tmpfile();
    ASSERT_NE(errors, nullptr);

    EXPECT_TRUE(EnterDataFolder(program, "../share/games/tamrix", messages, errors));
    // The temporary path may contain symbolic links, which current_path() reports resolved, so the
    // expected side is resolved as well.
    EXPECT_EQ(fs::current_path(), fs::canonical(root.Path() / "usr/share/games/tamrix"));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(test::WrittenText(errors), "");
    std::fclose(errors);
}

TEST(DataFolderTest, DataCopiedIntoTheWorkingFolderWins) {
    test::TempDir root;
    const fs::path program = root.Write("build/app/tamrix", "");
    root.Write("build/Data/World.x", "xof 0303txt 0032\n");
    root.Write("mine/Data/World.x", "xof 0303txt 0032\n");
    // Both trees hold the level, and build/Data is reachable as the parent of the program's
    // folder; the working folder wins by coming first.
    test::ScopedWorkingDirectory start(root.Path() / "mine");
    RecordingReporter messages;

    EXPECT_TRUE(EnterDataFolder(program, "../share/games/tamrix", messages, stderr));
    EXPECT_EQ(fs::current_path(), fs::canonical(root.Path() / "mine"));
}

TEST(DataFolderTest, NoDataAnywhereIsReportedOnceAndTheProgramRunsOn) {
    test::TempDir root, elsewhere;
    const fs::path program = root.Write("games/tamrix", "");
    test::ScopedWorkingDirectory start(elsewhere.Path());
    const fs::path working = fs::current_path();
    RecordingReporter messages;
    std::FILE* errors = std::tmpfile();
    ASSERT_NE(errors, nullptr);

    EXPECT_FALSE(EnterDataFolder(program, "../share/games/tamrix", messages, errors));
    EXPECT_EQ(fs::current_path(), working) << "the working folder stays as it was";
    const std::string line = test::WrittenText(errors);
    std::fclose(errors);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].caption, "Tamrix");
    EXPECT_EQ(messages.boxes[0].icon, MessageReporter::ICON_WARNING);
    EXPECT_EQ(line.rfind("tamrix: ", 0), 0u) << line;
    // The first line break must be the last character, which also rules out an empty text.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line: " << line;
    const fs::path tried[] = {working, root.Path() / "games", root.Path(), root.Path() / "share/games/tamrix"};
    for (const fs::path& folder : tried) {
        // The box puts each folder at the end of a line. The break matters for the root folder,
        // whose path is also the beginning of two others.
        EXPECT_NE(messages.boxes[0].text.find(folder.string() + "\n"), std::string::npos) << folder;
        EXPECT_NE(line.find(folder.string()), std::string::npos) << folder;
    }
}

}  // namespace
}  // namespace tamrix
