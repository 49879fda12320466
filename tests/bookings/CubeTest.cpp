// The storage unit's drawing: one scale fitted to the picture, the corners and the door.
#include "bookings/clsCube.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qb {
namespace {

TEST(Cube, AllZeroDrawsEveryPointAtTheCorner)
{
    const clsCube cube;
    const clsCube::Drawing d = cube.FitToPicture({200, 200});
    EXPECT_EQ(d.Scale, 0.0f);
    for (const QPoint& p : d.P)
        EXPECT_EQ(p, QPoint(0, 0));
    for (const QPoint& p : d.E)
        EXPECT_EQ(p, QPoint(0, 0));
    EXPECT_EQ(cube.Area(), 0.0f);
    EXPECT_EQ(cube.Capacity(), 0.0f);
}

TEST(Cube, FitsByTheLargerExtentAndPlacesTheDoorOnTheFrontFace)
{
    clsCube cube;
    cube.Width = 3;
    cube.Depth = 2;
    cube.Height = 2.5f;
    cube.EntranceHeight = 2;
    cube.EntranceWidth = 3;   // as wide as the unit
    EXPECT_FLOAT_EQ(cube.Area(), 6.0f);
    EXPECT_FLOAT_EQ(cube.Capacity(), 15.0f);
    const clsCube::Drawing d = cube.FitToPicture({200, 200});
    // Across 4.330, down 5.414: the height decides.
    EXPECT_NEAR(d.Scale, 200.0 / 5.4142, 0.01);
    EXPECT_EQ(d.P[0], QPoint(0, 55));   // sin 30 x 110.8
    EXPECT_EQ(d.P[1].y(), 0);
    EXPECT_EQ(d.P[4].x(), d.P[0].x());
    EXPECT_EQ(d.P[7].y() - d.P[3].y(), 92);   // the scaled height, 92.3
    // A door as wide as the unit runs from P7 to P6.
    EXPECT_EQ(d.E[0], d.P[7]);
    EXPECT_NEAR(d.E[3].x(), d.P[6].x(), 1);
    EXPECT_NEAR(d.E[3].y(), d.P[6].y(), 1);

    // Equal extents fit by the height; a wide flat unit by the width.
    clsCube flat;
    flat.Width = 10;
    flat.Depth = 10;
    flat.Height = 0.1f;
    EXPECT_NEAR(flat.FitToPicture({300, 100}).Scale, 300.0 / (2 * 10 * clsCube::SinDegrees(60)), 0.001);
}

TEST(Cube, EqualExtentsFitByTheHeightAndAWideDoorLeavesTheFace)
{
    // Two wide, no depth: across 2 sin 60, down 1 + h; h nudged until the two agree exactly.
    clsCube square;
    square.Width = 2;
    const float s30 = clsCube::SinDegrees(30), s45 = clsCube::SinDegrees(45), s60 = clsCube::SinDegrees(60);
    const float across = s60 * square.Width + s60 * square.Depth;
    const auto down = [&] { return s30 * square.Width + square.Height + s45 * square.Depth; };
    square.Height = across - 1;
    for (int step = 0; step < 8 && down() != across; ++step)
        square.Height = std::nextafter(square.Height, down() < across ? 10.0f : 0.0f);
    ASSERT_EQ(down(), across);
    EXPECT_FLOAT_EQ(square.FitToPicture({300, 100}).Scale, 100.0f / across);

    // A door wider than the unit starts before P7 along the bottom edge and ends beyond P6.
    clsCube unit;
    unit.Width = 2;
    unit.Depth = 2;
    unit.Height = 2;
    unit.EntranceHeight = 1;
    unit.EntranceWidth = 3;
    const clsCube::Drawing d = unit.FitToPicture({200, 200});
    EXPECT_LT(d.E[0].x(), d.P[7].x());
    EXPECT_GT(d.E[0].y(), d.P[7].y());
    EXPECT_GT(d.E[3].x(), d.P[6].x());
}

} // namespace
} // namespace qb
