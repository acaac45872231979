/*
 * Runs a helper program as separate processes and checks what is left on disk after kills and
 * concurrent writers, and what the helper says when no folder can be made. The tests follow the
 * helper's printed lines to know how far it has got, then kill it or let it finish, and where a
 * record can exist they read the file itself. Places are numbered, so an expected record is simply
 * a range of numbers.
 */
#include "found/record.h"
#include "found/store.h"
#include "support.h"
#include "tests/support/child_process.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmora::found {
namespace {

namespace fs = std::filesystem;
using test_support::fileText;
using test_support::TempFolder;
using test_support::writeFile;

// Must build the same key, field for field, as place() in the helper program, since records
// written there are compared with sets built here.
PlaceKey helperPlace(long n) {
    return {.table = "caves",
            .name = "Test Cave " + std::to_string(n),
            .x = static_cast<std::int32_t>(n),
            .y = static_cast<std::int32_t>(n)};
}

FoundSet helperPlaces(long first, long count) {
    FoundSet places;
    for (long n = first; n < first + count; ++n) {
        places.insert(helperPlace(n));
    }
    return places;
}

// The helper program, run with XDG_DATA_HOME and HOME of the test's own.
class Helper : public support::ChildProcess {
public:
    Helper(const fs::path& dataHome, const std::vector<std::string>& arguments)
        : ChildProcess(argvOf(arguments),
                       {{"XDG_DATA_HOME", dataHome.string()}, {"HOME", dataHome.string()}}) {}

private:
    // Static because it runs before the base class is constructed. The program goes first, as
    // argv[0], so that the helper finds its command in argv[1].
    static std::vector<std::string> argvOf(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{FOUND_HELPER};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return argv;
    }
};

class Processes : public ::testing::Test {
protected:
    fs::path record() const { return temp_.path() / "velmora-map" / RecordFileName; }

    TempFolder temp_;
};

TEST_F(Processes, AMarkToldDoneSurvivesTheWindowKilledAtOnce) {
    constexpr long Marks = 8;
    for (long n = 0; n < Marks; ++n) {
        Helper helper(temp_.path(), {"wait", std::to_string(n)});
        // The helper prints this only after mark() reports the place kept, then blocks on its
        // input, so the kill comes after the promise and not during the write.
        ASSERT_EQ(helper.line(), "marked");
        helper.kill();
    }
    const RecordText text = readRecord(fileText(record()));
    EXPECT_TRUE(text.wholly());
    EXPECT_EQ(text.places, helperPlaces(0, Marks));
}

TEST_F(Processes, AWriterKilledAnywhereLeavesTheOldRecordOrTheNew) {
    constexpr int Rounds = 200;
    constexpr long MarksARound = 100;
    // A kill comes after the helper has read the record and told of up to this many marks...
    constexpr int MostMarksSeen = 3;
    // ... and a random wait of up to a few writes' time after that, to land anywhere in one.
    constexpr int LongestDelayUs = 2000;
    std::mt19937 random(4);
    // The number of places known to be on disk. Starting the next helper at this number keeps the
    // record an unbroken run from 0, so that one count describes it.
    long held = 0;
    for (int round = 0; round < Rounds; ++round) {
        Helper helper(temp_.path(), {"marks", std::to_string(held), std::to_string(MarksARound)});
        ASSERT_EQ(helper.line(), "loaded");
        for (int seen = std::uniform_int_distribution<int>(0, MostMarksSeen)(random); seen > 0;
             --seen) {
            ASSERT_TRUE(helper.line().has_value());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<int>(0, LongestDelayUs)(random)));
        helper.kill();
        // Only a kill before the first write has taken effect may leave no record; once a place is
        // held, the file must be there.
        if (!fs::exists(record())) {
            ASSERT_EQ(held, 0) << "round " << round << ": the record is gone";
            continue;
        }
        const RecordText text = readRecord(fileText(record()));
        ASSERT_TRUE(text.wholly()) << "round " << round << ": a torn record";
        // The helper goes on marking until it is killed, so there may be more places than lines
        // seen. With 5 held it marks 5, 6, 7 and so on; a kill during the write of 7 leaves 7 or 8
        // places, both accepted, while a gap or a count below 5 fails.
        const long now = static_cast<long>(text.places.size());
        ASSERT_GE(now, held) << "round " << round;
        ASSERT_EQ(text.places, helperPlaces(0, now)) << "round " << round;
        held = now;
    }
    ASSERT_TRUE(fs::exists(record()));
    // A killed writer can leave its unfinished file behind; loading is expected to clear such
    // files, so the folder is listed only afterwards.
    FoundStore store(temp_.path() / "velmora-map");
    EXPECT_TRUE(store.load().kept);
    EXPECT_EQ(store.places(), helperPlaces(0, held));
    for (const fs::directory_entry& entry : fs::directory_iterator(temp_.path() / "velmora-map")) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(NewRecordPrefix))
            << entry.path() << " was left after the load";
    }
}

TEST_F(Processes, TwoWindowsMarkingAtOnceKeepEveryMark) {
    constexpr long Marks = 60;
    Helper first(temp_.path(), {"marks", "0", std::to_string(Marks)});
    Helper second(temp_.path(), {"marks", "1000", std::to_string(Marks)});
    const std::vector<std::string> firstSaid = first.allLines();
    const std::vector<std::string> secondSaid = second.allLines();
    // 62 lines: "loaded", one for each of the 60 marks, and the total. An unkept mark prints a
    // line too, so this shows only that both ran to the end; the record shows what was kept.
    EXPECT_EQ(firstSaid.size(), Marks + 2);
    EXPECT_EQ(secondSaid.size(), Marks + 2);
    first.wait();
    second.wait();
    FoundSet both = helperPlaces(0, Marks);
    both.merge(helperPlaces(1000, Marks));
    const RecordText text = readRecord(fileText(record()));
    EXPECT_TRUE(text.wholly());
    EXPECT_EQ(text.places, both);
}

TEST_F(Processes, WhereNoFolderCanBeMadeMarksCountInMemoryAndTheWindowIsToldOnce) {
    // A plain file stands where a parent folder is needed, which makes creation fail whatever the
    // user's permissions, even for root.
    writeFile(temp_.path() / "plain", "a file");
    Helper helper(temp_.path() / "plain" / "data", {"marks", "0", "3"});
    EXPECT_EQ(helper.allLines(), (std::vector<std::string>{"loaded", "unkept 0: told", "unkept 1",
                                                           "unkept 2", "found 3"}));
    const int status = helper.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(fileText(temp_.path() / "plain"), "a file");
}

} // namespace
} // namespace velmora::found
