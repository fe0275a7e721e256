#include <cstddef>
#include <limits>
#include <string>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX  // keeps min/max macros away from std::numeric_limits
#endif
#include <windows.h>

#include "output.hpp"

namespace {

// A console shows text through its code page, which is rarely UTF-8 and is
// shared with the user's shell, so it is left alone: the line goes in as
// UTF-16, which the console shows right whatever its code page.
void write_console(HANDLE console, std::string_view line) noexcept {
    if (line.empty() || line.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return;
    }
    const int bytes = static_cast<int>(line.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, line.data(), bytes, nullptr, 0);
    if (units <= 0) {
        return;
    }
    try {
        std::wstring wide(static_cast<std::size_t>(units), L'\0');
        if (MultiByteToWideChar(CP_UTF8, 0, line.data(), bytes, wide.data(), units) != units) {
            return;
        }
        DWORD written = 0;
        WriteConsoleW(console, wide.data(), static_cast<DWORD>(units), &written, nullptr);
    } catch (...) {
        // Out of memory for the buffer: the line is dropped like any failed write.
    }
}

// Files and pipes get the UTF-8 bytes unchanged, with no CR and no BOM, so the
// output is the same as on other systems. A short write is continued with the
// rest of the line; a failed one is given up, never retried.
void write_bytes(HANDLE file, std::string_view line) noexcept {
    while (!line.empty()) {
        const DWORD chunk = line.size() > std::numeric_limits<DWORD>::max()
                                ? std::numeric_limits<DWORD>::max()
                                : static_cast<DWORD>(line.size());
        DWORD written = 0;
        if (WriteFile(file, line.data(), chunk, &written, nullptr) == FALSE || written == 0) {
            return;
        }
        line.remove_prefix(written);
    }
}

}  // namespace

void platform::write_line(std::string_view line) noexcept {
    // A process started without standard output (a GUI parent, a closed
    // handle) has nothing to write to, and that is not an error worth a word.
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD mode = 0;
    if (GetConsoleMode(out, &mode) != FALSE) {
        write_console(out, line);
    } else {
        write_bytes(out, line);
    }
}
