#pragma once
// A storage unit as a wire-frame box seen obliquely from above and in front, with its door on the
// front face: its floor area, its capacity and the points of its drawing fitted to a picture.

#include <QPoint>
#include <QSize>

#include <array>

namespace qb {

class clsCube {
public:
    float Height = 0;
    float Width = 0;
    float Depth = 0;
    float EntranceHeight = 0;
    float EntranceWidth = 0;

    float Area() const { return Depth * Width; }
    float Capacity() const { return Width * Height * Depth; }

    // The eight corners (P0 to P3 the top face, P4 to P7 below them) and the door's four (E0 bottom
    // left, E1 top left, E2 top right, E3 bottom right), in the picture's pixels.
    struct Drawing {
        float Scale = 0;
        std::array<QPoint, 8> P{};
        std::array<QPoint, 4> E{};
    };
    // One scale for every dimension, so the box fills the picture's width or height.
    Drawing FitToPicture(QSize picture) const;

    static float SinDegrees(float degrees);
};

} // namespace qb
