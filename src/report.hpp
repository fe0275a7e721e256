#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "view.hpp"

// The printed name of a type: "int" for an element, "[]" before the element's
// name for a view, so "[][]int" follows from "[]int".
template <typename T>
struct type_name;

template <>
struct type_name<std::int32_t> {
    static constexpr std::string_view value = "int";
};

template <typename T>
struct type_name<View<T>> {
private:
    static constexpr std::string_view element = type_name<T>::value;
    static constexpr auto chars = [] {
        std::array<char, element.size() + 2> out{'[', ']'};
        std::copy(element.begin(), element.end(), out.begin() + 2);
        return out;
    }();

public:
    static constexpr std::string_view value{chars.data(), chars.size()};
};

template <typename T>
inline constexpr std::string_view type_name_v = type_name<T>::value;

// Field padding; widths count characters (UTF-8 code points), not bytes, and a
// value wider than its field is appended whole.
void append_left_justified(std::string& out, std::string_view text, int width);
void append_right_justified(std::string& out, std::string_view text, int width);
void append_right_justified(std::string& out, std::int32_t value, int width);

// Default form: an integer as its decimal digits, a view as its elements'
// default forms between square brackets, separated by single spaces.
void append_default_form(std::string& out, std::int32_t value);

template <typename T>
void append_default_form(std::string& out, const View<T>& view) {
    out += '[';
    std::string_view separator;
    for (const T& element : view) {
        out += separator;
        append_default_form(out, element);
        separator = " ";
    }
    out += ']';
}

inline constexpr std::string_view header_line = "Тип Длина Емкость Содержимое\n";

// One report line, "%-8T %2d %3d %v\n": type name, length, capacity, contents.
template <typename T>
[[nodiscard]] std::string report_line(const View<T>& view) {
    std::string line;
    append_left_justified(line, type_name_v<View<T>>, 8);
    line += ' ';
    append_right_justified(line, view.length(), 2);
    line += ' ';
    append_right_justified(line, view.capacity(), 3);
    line += ' ';
    append_default_form(line, view);
    line += '\n';
    return line;
}
