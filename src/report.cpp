#include "report.hpp"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace {

// Decimal digits of any 32-bit value, sign included, fit in 11 characters.
struct Decimal {
    std::array<char, 11> digits{};
    std::size_t size = 0;

    explicit Decimal(std::int32_t value) noexcept {
        const auto [end, error] =
            std::to_chars(digits.data(), digits.data() + digits.size(), value);
        expects(error == std::errc{}, "decimal buffer too small");
        size = static_cast<std::size_t>(end - digits.data());
    }

    [[nodiscard]] std::string_view text() const noexcept { return {digits.data(), size}; }
};

// Counts code points: every byte that is not a UTF-8 continuation byte.
std::ptrdiff_t characters(std::string_view text) noexcept {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
}

std::size_t fill_for(std::string_view text, int width) noexcept {
    const std::ptrdiff_t missing = width - characters(text);
    return missing > 0 ? static_cast<std::size_t>(missing) : 0;
}

}  // namespace

void append_left_justified(std::string& out, std::string_view text, int width) {
    out += text;
    out.append(fill_for(text, width), ' ');
}

void append_right_justified(std::string& out, std::string_view text, int width) {
    out.append(fill_for(text, width), ' ');
    out += text;
}

void append_right_justified(std::string& out, std::int32_t value, int width) {
    append_right_justified(out, Decimal(value).text(), width);
}

void append_default_form(std::string& out, std::int32_t value) { out += Decimal(value).text(); }
