/*
 * Builds a 3 by 3 grid and a grid of rows of unequal length, then prints a header and report lines
 * for both grids and the second one's rows.
 */
#include <cstdint>

#include "platform/output.hpp"
#include "report.hpp"
#include "view.hpp"

int main() {
    Grid grid1 = Grid::make(3);
    // NOLINTNEXTLINE(modernize-loop-convert): each row is given its storage by index
    for (std::int32_t i = 0, rows = grid1.length(); i < rows; ++i) {
        // Grid::make leaves every row at length 0, so writing grid1[1][0] before this step would
        // stop the program.
        grid1[i] = Row::make(3);
    }
    grid1[1][0] = 8;
    grid1[1][1] = 6;
    grid1[1][2] = 2;

    Grid grid2 = Grid::make(3);
    grid2[0] = Row{0};
    grid2[1] = Row{1, 2};
    grid2[2] = Row{3, 4, 5};

    platform::write_line(header_line);
    platform::write_line(report_line(grid1));
    platform::write_line(report_line(grid2));
    platform::write_line(report_line(grid2[0]));
    platform::write_line(report_line(grid2[1]));
    platform::write_line(report_line(grid2[2]));
}
