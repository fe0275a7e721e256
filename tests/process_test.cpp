// Runs the built program as a shell would, with standard output set up in each
// way that can go wrong, and checks what arrived there, that standard error
// stayed empty and that the process exited with status 0.
//
// Usage: process-tests [gtest flags] COMMAND... (the program, possibly behind
// a wrapper such as an emulator).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> command;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// A file descriptor that closes itself.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) noexcept : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }

    [[nodiscard]] int get() const noexcept { return fd_; }
    void reset() noexcept {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read_end;
    Fd write_end;
};

Pipe make_pipe() {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    return {Fd(fds[0]), Fd(fds[1])};
}

Fd make_temporary_file() {
    std::string name = testing::TempDir() + "grid-report-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "mkostemp");
    }
    ::unlink(name.c_str());
    return Fd(fd);
}

std::string read_all(int fd) {
    std::string bytes;
    std::array<char, 4096> buffer{};
    ssize_t n = 0;
    while ((n = ::pread(fd, buffer.data(), buffer.size(), static_cast<off_t>(bytes.size()))) > 0) {
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return bytes;
}

std::string expected_report() {
    const Fd file(::open(EXPECTED_REPORT, O_RDONLY | O_CLOEXEC));
    return read_all(file.get());
}

std::vector<std::string> expected_lines() {
    std::vector<std::string> lines;
    const std::string report = expected_report();
    for (std::size_t start = 0; start < report.size();) {
        const std::size_t end = report.find('\n', start) + 1;
        lines.push_back(report.substr(start, end - start));
        start = end;
    }
    return lines;
}

// Whatever is waiting in a pipe or socket, one string per read; the writer
// has exited, so nothing more can come.
std::vector<std::string> read_waiting(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    std::vector<std::string> reads;
    std::array<char, 65536> buffer{};
    ssize_t n = 0;
    while ((n = ::read(fd, buffer.data(), buffer.size())) > 0) {
        reads.emplace_back(buffer.data(), static_cast<std::size_t>(n));
    }
    return reads;
}

std::vector<std::string> joined(const std::vector<std::string>& reads) {
    std::string all;
    for (const std::string& r : reads) {
        all += r;
    }
    return {all};
}

// Where the program's standard output goes, and how to see what reached it.
struct Sink {
    Fd child;   // becomes fd 1; none: fd 1 closed
    Fd parent;  // the test's own end, if it has one
    std::function<std::vector<std::string>(int)> received = {};
};

Sink regular_file() {
    Fd file = make_temporary_file();
    const int fd = file.get();
    return {std::move(file), Fd(::dup(fd)), [](int f) { return std::vector{read_all(f)}; }};
}

Sink pipe_sink() {
    Pipe pipe = make_pipe();
    return {std::move(pipe.write_end), std::move(pipe.read_end),
            [](int f) { return joined(read_waiting(f)); }};
}

// A socket that keeps message boundaries: one message per write call.
Sink socket_sink(int type) {
    std::array<int, 2> fds{};
    if (::socketpair(AF_UNIX, type | SOCK_CLOEXEC, 0, fds.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    return {Fd(fds[1]), Fd(fds[0]), read_waiting};
}

Sink closed() { return {}; }

Sink broken_pipe() {
    Pipe pipe = make_pipe();
    pipe.read_end.reset();
    return {std::move(pipe.write_end), {}};
}

Sink full_device() { return {Fd(::open("/dev/full", O_WRONLY | O_CLOEXEC)), {}}; }

enum class Input { nothing, data, closed };

struct Case {
    const char* name;
    std::function<Sink()> sink;
    // What the sink saw; none where it cannot see anything.
    std::optional<std::vector<std::string>> expected = {};
    std::vector<std::string> arguments = {};
    std::vector<std::string> environment = {};
    Input input = Input::nothing;
    std::optional<rlim_t> file_size_limit = {};
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

struct Outcome {
    int status = 0;
    std::string error_output;
    std::vector<std::string> received;
};

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    std::transform(strings.begin(), strings.end(), std::back_inserter(result),
                   [](std::string& s) { return s.data(); });
    result.push_back(nullptr);
    return result;
}

// In a child about to exec: makes `target` a copy of `fd`, or closes it where
// there is no `fd`.
void place(int fd, int target) noexcept {
    if (fd >= 0) {
        ::dup2(fd, target);
    } else {
        ::close(target);
    }
}

// Runs the command with the case's set-up and, once it has ended, collects
// what reached its standard error and standard output. Standard error goes to
// a file, not a pipe, so that a helper process the command leaves behind
// cannot keep the test waiting for end of file.
Outcome run(const Case& c) {
    Sink sink = c.sink();
    const Fd error_file = make_temporary_file();
    Pipe input_pipe = make_pipe();
    if (c.input == Input::data) {
        const std::string_view noise = "--help\nquit\n\x04";
        EXPECT_EQ(::write(input_pipe.write_end.get(), noise.data(), noise.size()),
                  static_cast<ssize_t>(noise.size()));
    }
    input_pipe.write_end.reset();
    const Fd null_input(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    const int input = c.input == Input::nothing ? null_input.get()
                      : c.input == Input::data  ? input_pipe.read_end.get()
                                                : -1;

    std::vector<std::string> arguments = command;
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        environment.emplace_back(*e);
    }
    environment.insert(environment.end(), c.environment.begin(), c.environment.end());
    const std::vector<char*> argv = pointers(arguments);
    const std::vector<char*> envp = pointers(environment);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here to exec.
        place(input, STDIN_FILENO);
        place(sink.child.get(), STDOUT_FILENO);
        place(error_file.get(), STDERR_FILENO);
        // The test runner may have these ignored; the program must not rely
        // on inheriting that.
        static_cast<void>(::signal(SIGPIPE, SIG_DFL));
        static_cast<void>(::signal(SIGXFSZ, SIG_DFL));
        if (c.file_size_limit) {
            const rlimit limit{*c.file_size_limit, *c.file_size_limit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (pid < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    sink.child.reset();
    Outcome outcome;
    while (::waitpid(pid, &outcome.status, 0) < 0 && errno == EINTR) {
    }
    outcome.error_output = read_all(error_file.get());
    if (sink.received) {
        outcome.received = sink.received(sink.parent.get());
    }
    return outcome;
}

class Process : public testing::TestWithParam<Case> {};

TEST_P(Process, ExitsZeroSilentlyAndWritesWhatItCan) {
    const Case& c = GetParam();
    const Outcome outcome = run(c);

    ASSERT_FALSE(WIFSIGNALED(outcome.status)) << "killed by signal " << WTERMSIG(outcome.status);
    ASSERT_TRUE(WIFEXITED(outcome.status));
    EXPECT_EQ(WEXITSTATUS(outcome.status), 0);
    EXPECT_EQ(outcome.error_output, "");
    if (c.expected) {
        EXPECT_EQ(outcome.received, *c.expected);
    }
}

const std::string full_report = expected_report();
constexpr rlim_t size_limit = 100;  // inside the third line

// clang-format off
INSTANTIATE_TEST_SUITE_P(StandardOutput, Process, testing::Values(
    Case{.name = "RegularFile", .sink = regular_file, .expected = {{full_report}}},
    Case{.name = "Pipe", .sink = pipe_sink, .expected = {{full_report}}},
    // Message sockets show the write calls: one whole line each.
    Case{.name = "SeqpacketSocket", .sink = [] { return socket_sink(SOCK_SEQPACKET); },
         .expected = expected_lines()},
    Case{.name = "DatagramSocket", .sink = [] { return socket_sink(SOCK_DGRAM); },
         .expected = expected_lines()},
    Case{.name = "Closed", .sink = closed},
    Case{.name = "BrokenPipe", .sink = broken_pipe},
    Case{.name = "FullDevice", .sink = full_device},
    // What fits stays; the rest of that line and the later lines fail.
    Case{.name = "FileSizeLimit", .sink = regular_file, .expected = {{full_report.substr(0, size_limit)}},
         .file_size_limit = size_limit},
    Case{.name = "NoisyArgumentsEnvironmentAndInput", .sink = regular_file, .expected = {{full_report}},
         .arguments = {"--help", "-v", "x", ""},
         .environment = {"LANG=ru_RU.KOI8-R", "LC_ALL=C", "POSIXLY_CORRECT=1", "COLUMNS=3"},
         .input = Input::data},
    Case{.name = "ClosedInput", .sink = regular_file, .expected = {{full_report}},
         .input = Input::closed}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });
// clang-format on

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        static_cast<void>(std::fprintf(stderr, "usage: %s [gtest flags] COMMAND...\n", argv[0]));
        return 2;
    }
    command.assign(argv + 1, argv + argc);
    return RUN_ALL_TESTS();
}
