// A chart menu command may end the chart that owns its table (a database reload unloads it):
// nothing of the table is touched after such a command.

#include "bookings/windows/frmGridItem/ChartMenuTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace qb {
namespace {

TEST(ChartMenuTable, ACommandThatEndsItsTableRunsNothingAfterIt)
{
    auto table = std::make_unique<MenuTable>();
    int after = 0;
    MenuCommand reload;
    reload.Index = 3;
    reload.Run = [&table] {
        table.reset();
        return true;
    };
    reload.After = [&after](bool) { ++after; };
    MenuCommand plain;
    plain.Index = 4;
    plain.Run = [] { return true; };
    plain.After = [&after](bool) { ++after; };
    *table = MenuTable({reload, plain});

    table->run(4);
    EXPECT_EQ(after, 1);
    table->run(3);
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(after, 1);
}

} // namespace
} // namespace qb
