// The storage unit's drawing: one scale fitted to the picture, the corners and the door.
#include "bookings/clsCube.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace qb
