#include <csignal>
#include <cstddef>

#include <unistd.h>

#include "output.hpp"

namespace {

// A reader that has gone away (SIGPIPE) or a file-size limit reached part-way
// (SIGXFSZ) would otherwise end the process; ignored, they turn into write
// errors, which the report ignores like any other.
bool ignore_write_signals() noexcept {
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
    return true;
}

}  // namespace

void platform::write_line(std::string_view line) noexcept {
    [[maybe_unused]] static const bool signals_ignored = ignore_write_signals();

    // A short write is continued with the rest of the line; a failed one is
    // given up, never retried.
    while (!line.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
        if (written <= 0) {
            return;
        }
        line.remove_prefix(static_cast<std::size_t>(written));
    }
}
