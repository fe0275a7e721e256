#include "view.hpp"

#include <cstdio>
#include <cstdlib>

void contract_violation(const char* what) noexcept {
    std::fputs("grid-report: contract violation: ", stderr);
    std::fputs(what, stderr);
    std::fputs("\n", stderr);
    std::abort();
}
