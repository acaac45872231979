// The record of places found as the program keeps it across processes: a window killed right
// after a mark shows, and two windows marking in turn. Each test runs the program's window
// (found_window_helper, the program's own start with its window driven by lines) with
// XDG_DATA_HOME and HOME in a folder of its own.
#include "found/place_key.h"
#include "found/record.h"
#include "found/store.h"
#include "tests/support/child_process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmora::found {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with what it holds.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the name it chose over the six X's, so the pattern has to be a writable
        // string of the test's own.
        std::string pattern = (fs::temp_directory_path() / "found-window-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        path_ = pattern;
    }
    // A copy would be a second owner, and the first of the two destroyed would remove the folder
    // under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload taking an error code doesn't throw on a failed removal, which in a
        // destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The window's program, with the test's home and data folder (by default the home), off screen.
class Window : public support::ChildProcess {
public:
    explicit Window(const fs::path& home, const std::optional<fs::path>& dataHome = std::nullopt)
        : ChildProcess({FOUND_WINDOW_HELPER}, {{"XDG_DATA_HOME", dataHome.value_or(home).string()},
                                               {"HOME", home.string()},
                                               {"QT_QPA_PLATFORM", "offscreen"}}) {}
};

// Positions count from 0 and the key's rows from 1: position 5 gives row 6.
PlaceKey cave(int position) {
    return placeKey(catalogue::CategoryId::Caves, static_cast<std::size_t>(position) + 1);
}

class FoundProcesses : public ::testing::Test {
protected:
    // Reads the file afresh at each call. With no file there, the text handed to readRecord is
    // empty. It looks under the home folder, so it suits only windows started without a data
    // folder of their own.
    RecordText record() const {
        std::ifstream in(home_.path() / "velmora-map" / RecordFileName, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return readRecord(text.str());
    }

    // Outlives the windows, which are locals of the test bodies, so the folder is removed only
    // after they are gone.
    TempFolder home_;
};

TEST_F(FoundProcesses, EightStartsEachKilledRightAfterTheirMarkShowsKeepEveryMark) {
    constexpr int Starts = 8;
    FoundSet marked;
    for (int n = 0; n < Starts; ++n) {
        Window window(home_.path());
        ASSERT_EQ(window.line(), "ready");
        ASSERT_EQ(window.ask("mark " + std::to_string(n)), "found " + std::to_string(n));
        // Killed as soon as it has answered, the window gets no orderly exit to save in: the mark
        // has to be in the file by the time the answer is read.
        window.kill();
        marked.insert(cave(n));
        const RecordText text = record();
        EXPECT_TRUE(text.wholly());
        ASSERT_EQ(text.places, marked) << "after start " << n;
    }
    // One more start, which marks nothing, so what it shows can come only from the record.
    Window window(home_.path());
    ASSERT_EQ(window.line(), "ready");
    for (int n = 0; n < Starts; ++n) {
        EXPECT_EQ(window.ask("show " + std::to_string(n)), "found " + std::to_string(n));
    }
}

TEST_F(FoundProcesses, TwoWindowsMarkingInTurnKeepBothAndShowTheOthersByTheirNextChange) {
    Window first(home_.path());
    Window second(home_.path());
    // Both are up before either marks, so neither can have met the other's marks while starting.
    ASSERT_EQ(first.line(), "ready");
    ASSERT_EQ(second.line(), "ready");
    ASSERT_EQ(first.ask("mark 1"), "found 1");
    ASSERT_EQ(second.ask("mark 2"), "found 2");
    EXPECT_EQ(second.ask("show 1"), "found 1") << "the first's mark, read with the second's own";
    ASSERT_EQ(first.ask("mark 3"), "found 3");
    EXPECT_EQ(first.ask("show 2"), "found 2");
    // Marking a place already found takes the mark away. The first window learns of it with its
    // own next change, the mark of 4.
    ASSERT_EQ(second.ask("mark 1"), "not-found 1") << "the first's mark, unmarked by the second";
    ASSERT_EQ(first.ask("mark 4"), "found 4");
    EXPECT_EQ(first.ask("show 1"), "not-found 1");
    // No value, unlike an empty line, means that the window ended without answering.
    EXPECT_EQ(first.ask("quit"), std::nullopt);
    EXPECT_EQ(second.ask("quit"), std::nullopt);
    const int firstEnded = first.wait();
    const int secondEnded = second.wait();
    EXPECT_TRUE(WIFEXITED(firstEnded) && WEXITSTATUS(firstEnded) == 0);
    EXPECT_TRUE(WIFEXITED(secondEnded) && WEXITSTATUS(secondEnded) == 0);
    // 1, 2 and 3 were added, 1 taken out, then 4 added.
    EXPECT_EQ(record().places, (FoundSet{cave(2), cave(3), cave(4)}));
}

TEST_F(FoundProcesses, WhereTheDataFolderCannotBeMadeMarksWorkAndTheWindowSaysTheyAreNotKept) {
    // A plain file stands where the data folder's parent should be, so no folder can be made below
    // it, whatever rights the user has.
    const fs::path file = home_.path() / "a-file";
    std::ofstream(file) << "not a folder";
    Window window(home_.path(), file / "data");
    ASSERT_EQ(window.line(), "ready");
    EXPECT_EQ(window.ask("told"), "") << "nothing to tell before a mark";
    EXPECT_EQ(window.ask("mark 5"), "found 5");
    const std::optional<std::string> told = window.ask("told");
    ASSERT_TRUE(told.has_value());
    EXPECT_TRUE(told->starts_with("Places found cannot be kept: " + file.string())) << *told;
    EXPECT_EQ(window.ask("mark 6"), "found 6");
    // The second mark of 5 still undoes the first, so the window keeps its marks in memory though
    // none is written.
    EXPECT_EQ(window.ask("mark 5"), "not-found 5");
    // HOME is this folder too, so a fallback to the usual place under .local would show here.
    EXPECT_FALSE(fs::exists(home_.path() / ".local")) << "no other folder is taken instead";
}

} // namespace
} // namespace velmora::found
