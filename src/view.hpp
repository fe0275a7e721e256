#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>

// Stops the program at once with a short message on standard error. A broken
// precondition is a bug in the caller, not a condition to recover from.
[[noreturn]] void contract_violation(const char* what) noexcept;

constexpr void expects(bool condition, const char* what) noexcept {
    if (!condition) {
        contract_violation(what);
    }
}

// A view onto a backing array: where it starts, how many elements it shows
// (length) and how many there are from its start to the end of the array
// (capacity). Copying a view copies the view, not the elements; the backing
// array lives as long as some view of it does.
template <typename T>
class View {
public:
    // An empty view with no storage: length 0, capacity 0.
    View() = default;

    // A view of length and capacity n over new storage of n zero elements.
    [[nodiscard]] static View make(std::int32_t n) {
        expects(n >= 0, "view length must not be negative");
        return View(std::make_shared<T[]>(static_cast<std::size_t>(n)), n);
    }

    // A view over new storage holding exactly the given elements.
    View(std::initializer_list<T> elements) : View(make(checked_length(elements.size()))) {
        T* out = storage_.get();
        for (const T& element : elements) {
            *out++ = element;
        }
    }

    [[nodiscard]] std::int32_t length() const noexcept { return length_; }
    [[nodiscard]] std::int32_t capacity() const noexcept { return capacity_; }

    // Bounds-checked: an index outside the length stops the program.
    [[nodiscard]] T& operator[](std::int32_t index) const noexcept {
        expects(index >= 0 && index < length_, "view index out of range");
        return storage_[static_cast<std::ptrdiff_t>(index)];
    }

    [[nodiscard]] T* begin() const noexcept { return storage_.get(); }
    [[nodiscard]] T* end() const noexcept { return begin() + length_; }

private:
    View(std::shared_ptr<T[]> storage, std::int32_t n) noexcept
        : storage_(std::move(storage)), length_(n), capacity_(n) {}

    static std::int32_t checked_length(std::size_t n) noexcept {
        expects(n <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()),
                "too many elements for a view");
        return static_cast<std::int32_t>(n);
    }

    std::shared_ptr<T[]> storage_;
    std::int32_t length_ = 0;
    std::int32_t capacity_ = 0;
};

using Row = View<std::int32_t>;
using Grid = View<Row>;
