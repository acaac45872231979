#include "found/record.h"
#include "found/store.h"
#include "support.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velmora::found {
namespace {

namespace fs = std::filesystem;
using test_support::fileText;
using test_support::TempFolder;
using test_support::writeFile;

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

// The helper program, run with XDG_DATA_HOME and HOME of the test's own, its input and output
// on pipes. A child not waited for is killed when this ends.
class Helper {
public:
    Helper(const fs::path& dataHome, const std::vector<std::string>& arguments) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view variable(*entry);
            if (!variable.starts_with("XDG_DATA_HOME=") && !variable.starts_with("HOME=")) {
                environment.emplace_back(variable);
            }
        }
        environment.push_back("XDG_DATA_HOME=" + dataHome.string());
        environment.push_back("HOME=" + dataHome.string());

        std::vector<std::string> argv{FOUND_HELPER};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        int input[2];
        int output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int failed = ::posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr,
                                         pointers(argv).data(), pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        toChild_ = input[1];
        fromChild_ = output[0];
        if (failed != 0) {
            pid_ = -1;
            throw std::runtime_error(std::string("cannot start the helper: ") +
                                     std::strerror(failed));
        }
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    ~Helper() {
        if (pid_ > 0) {
            kill();
        }
        ::close(toChild_);
        ::close(fromChild_);
    }

    // The next line the helper prints, without its line break; none once its output ends.
    std::optional<std::string> line() {
        // Only so that a helper that hangs fails the test instead of holding it for ever.
        constexpr int PatienceMs = 120'000;
        while (true) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd ready{.fd = fromChild_, .events = POLLIN, .revents = 0};
            if (::poll(&ready, 1, PatienceMs) <= 0) {
                return std::nullopt;
            }
            char bytes[256];
            const ssize_t got = ::read(fromChild_, bytes, sizeof bytes);
            if (got <= 0) {
                return std::nullopt;
            }
            buffer_.append(bytes, static_cast<std::size_t>(got));
        }
    }

    std::vector<std::string> allLines() {
        std::vector<std::string> lines;
        while (std::optional<std::string> next = line()) {
            lines.push_back(*next);
        }
        return lines;
    }

    void kill() {
        ::kill(pid_, SIGKILL);
        wait();
    }

    int wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return status;
    }

private:
    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> result;
        result.reserve(texts.size() + 1);
        for (std::string& text : texts) {
            result.push_back(text.data());
        }
        result.push_back(nullptr);
        return result;
    }

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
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
        if (!fs::exists(record())) {
            ASSERT_EQ(held, 0) << "round " << round << ": the record is gone";
            continue;
        }
        const RecordText text = readRecord(fileText(record()));
        ASSERT_TRUE(text.wholly()) << "round " << round << ": a torn record";
        const long now = static_cast<long>(text.places.size());
        ASSERT_GE(now, held) << "round " << round;
        ASSERT_EQ(text.places, helperPlaces(0, now)) << "round " << round;
        held = now;
    }
    ASSERT_TRUE(fs::exists(record()));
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
