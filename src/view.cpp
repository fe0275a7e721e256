/*
 * Reports a broken precondition on standard error, then aborts the process.
 */
#include "view.hpp"

#include <cstdio>
#include <cstdlib>

void contract_violation(const char* what) noexcept {
    static_cast<void>(std::fprintf(stderr, "grid-report: contract violation: %s\n", what));
    std::abort();
}
