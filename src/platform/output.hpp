#pragma once

#include <string_view>

namespace platform {

// Writes one whole line (its line feed included) to standard output, in one
// write where the platform allows it. Failures are deliberately ignored: the
// report has no one to tell, and later lines are still attempted.
void write_line(std::string_view line) noexcept;

}  // namespace platform
