// The record of places found as the program keeps it across processes: a window killed right
// after a mark shows, and two windows marking in turn. Each test runs the program's window
// (found_window_helper, the program's own start with its window driven by lines) with
// XDG_DATA_HOME and HOME in a folder of its own.
#include "found/place_key.h"
#include "found/record.h"
#include "found/store.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velmora::found {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with what it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "found-window-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The window's program, with the test's home and data folder (by default the home), its input
// and output on pipes, off screen. A child not waited for is killed when this ends.
class Window {
public:
    explicit Window(const fs::path& home, const std::optional<fs::path>& dataHome = std::nullopt) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view variable(*entry);
            if (!variable.starts_with("XDG_DATA_HOME=") && !variable.starts_with("HOME=") &&
                !variable.starts_with("QT_QPA_PLATFORM=")) {
                environment.emplace_back(variable);
            }
        }
        environment.push_back("XDG_DATA_HOME=" + dataHome.value_or(home).string());
        environment.push_back("HOME=" + home.string());
        environment.emplace_back("QT_QPA_PLATFORM=offscreen");
        std::vector<std::string> argv{FOUND_WINDOW_HELPER};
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
            throw std::runtime_error(std::string("cannot start the window: ") +
                                     std::strerror(failed));
        }
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() {
        if (pid_ > 0) {
            kill();
        }
        ::close(toChild_);
        ::close(fromChild_);
    }

    // Sends a line and returns the window's answer.
    std::optional<std::string> ask(const std::string& line) {
        const std::string sent = line + "\n";
        if (::write(toChild_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) {
            return std::nullopt;
        }
        return this->line();
    }

    // The next line the window prints, without its line break; none once its output ends.
    std::optional<std::string> line() {
        // Only so that a window that hangs fails the test instead of holding it for ever.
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

PlaceKey cave(int position) {
    return placeKey(catalogue::CategoryId::Caves, static_cast<std::size_t>(position) + 1);
}

class FoundProcesses : public ::testing::Test {
protected:
    RecordText record() const {
        std::ifstream in(home_.path() / "velmora-map" / RecordFileName, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return readRecord(text.str());
    }

    TempFolder home_;
};

TEST_F(FoundProcesses, EightStartsEachKilledRightAfterTheirMarkShowsKeepEveryMark) {
    constexpr int Starts = 8;
    FoundSet marked;
    for (int n = 0; n < Starts; ++n) {
        Window window(home_.path());
        ASSERT_EQ(window.line(), "ready");
        ASSERT_EQ(window.ask("mark " + std::to_string(n)), "found " + std::to_string(n));
        window.kill();
        marked.insert(cave(n));
        const RecordText text = record();
        EXPECT_TRUE(text.wholly());
        ASSERT_EQ(text.places, marked) << "after start " << n;
    }
    Window window(home_.path());
    ASSERT_EQ(window.line(), "ready");
    for (int n = 0; n < Starts; ++n) {
        EXPECT_EQ(window.ask("show " + std::to_string(n)), "found " + std::to_string(n));
    }
}

TEST_F(FoundProcesses, TwoWindowsMarkingInTurnKeepBothAndShowTheOthersByTheirNextChange) {
    Window first(home_.path());
    Window second(home_.path());
    ASSERT_EQ(first.line(), "ready");
    ASSERT_EQ(second.line(), "ready");
    ASSERT_EQ(first.ask("mark 1"), "found 1");
    ASSERT_EQ(second.ask("mark 2"), "found 2");
    EXPECT_EQ(second.ask("show 1"), "found 1") << "the first's mark, read with the second's own";
    ASSERT_EQ(first.ask("mark 3"), "found 3");
    EXPECT_EQ(first.ask("show 2"), "found 2");
    ASSERT_EQ(second.ask("mark 1"), "not-found 1") << "the first's mark, unmarked by the second";
    ASSERT_EQ(first.ask("mark 4"), "found 4");
    EXPECT_EQ(first.ask("show 1"), "not-found 1");
    EXPECT_EQ(first.ask("quit"), std::nullopt);
    EXPECT_EQ(second.ask("quit"), std::nullopt);
    const int firstEnded = first.wait();
    const int secondEnded = second.wait();
    EXPECT_TRUE(WIFEXITED(firstEnded) && WEXITSTATUS(firstEnded) == 0);
    EXPECT_TRUE(WIFEXITED(secondEnded) && WEXITSTATUS(secondEnded) == 0);
    EXPECT_EQ(record().places, (FoundSet{cave(2), cave(3), cave(4)}));
}

TEST_F(FoundProcesses, WhereTheDataFolderCannotBeMadeMarksWorkAndTheWindowSaysTheyAreNotKept) {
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
    EXPECT_EQ(window.ask("mark 5"), "not-found 5");
    EXPECT_FALSE(fs::exists(home_.path() / ".local")) << "no other folder is taken instead";
}

} // namespace
} // namespace velmora::found
