/*
 * Starts a program with posix_spawn, its input and output on two pipes, and talks to it line by
 * line. The constructor builds the environment, wires the pipes and keeps one end of each. ask()
 * writes a line and then reads through line(), which takes text from a buffer shared by successive
 * calls and polls the pipe only when no full line is buffered. wait() reaps the child and clears
 * the process id, which is how the destructor knows whether a child is left to kill.
 */
#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace velmora::support {

// A program a test starts, with this process's environment but for the variables it sets, its
// input and output on pipes, read line by line. A child not waited for is killed when this ends.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> argv, const std::map<std::string, std::string>& set) {
        std::vector<std::string> environment;
        // An entry "PATH=/bin" has the name "PATH". Entries named in the map are left out here, so
        // that the child doesn't get two values for one name.
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view variable(*entry);
            const std::string_view name = variable.substr(0, variable.find('='));
            if (set.count(std::string(name)) == 0) {
                environment.emplace_back(variable);
            }
        }
        for (const auto& [name, value] : set) {
            std::string variable = name;
            variable += '=';
            variable += value;
            environment.push_back(std::move(variable));
        }
        int input[2];
        int output[2];
        // Close-on-exec keeps the original descriptors out of the child, while the copies dup2
        // makes on 0 and 1 stay open there. If the child held the write end of its own input, it
        // would never see that input end.
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // posix_spawn returns the error number instead of setting errno, and takes argv[0] as a
        // path without searching PATH. The temporary pointer arrays live until the call has
        // returned.
        const int failed = ::posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr,
                                         pointers(argv).data(), pointers(environment).data());
        // This process must give up its copy of the output's write end, or read would never report
        // the end of the child's output.
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        toChild_ = input[1];
        fromChild_ = output[0];
        if (failed != 0) {
            pid_ = -1;
            throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (pid_ > 0) {
            kill();
        }
        ::close(toChild_);
        ::close(fromChild_);
    }

    // Sends a line and returns the child's answer.
    std::optional<std::string> ask(const std::string& line) {
        const std::string sent = line + "\n";
        if (::write(toChild_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) {
            return std::nullopt;
        }
        return this->line();
    }

    // The next line the child prints, without its line break; none once its output ends.
    std::optional<std::string> line() {
        // Only so that a child that hangs fails the test instead of holding it for ever.
        constexpr int PatienceMs = 120'000;
        while (true) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                // Text after the line break stays for the next call, since one read may bring
                // several lines.
                buffer_.erase(0, end + 1);
                return line;
            }
            // The patience starts anew with each wait for bytes, so it limits silence and not the
            // time a whole line takes.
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

    // Stops at the first empty answer from line(), which a timeout gives as well as the end of the
    // output.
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
        // A signal may interrupt the wait, which is then simply taken up again.
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        // Once reaped, the process id may be given to another process, so the destructor must not
        // signal it.
        pid_ = -1;
        // This is the raw wait status, to be read with WIFEXITED and its kin, not the exit code
        // itself.
        return status;
    }

private:
    // The array ends in a null pointer, as posix_spawn requires. It points into the given strings,
    // which must outlive it and stay unchanged.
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

} // namespace velmora::support
