#include "report.hpp"

#include <charconv>
#include <cstddef>

namespace {

// The decimal digits of a value. Any 32-bit value, sign included, fits in
// 11 characters, so the conversion cannot fail.
class Decimal {
public:
    explicit Decimal(std::int32_t value) noexcept
        : end_(std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr) {}

    [[nodiscard]] std::string_view text() const noexcept {
        return {digits_.data(), static_cast<std::size_t>(end_ - digits_.data())};
    }

private:
    std::array<char, 11> digits_{};
    const char* end_;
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
