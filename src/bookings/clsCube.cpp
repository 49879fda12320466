#include "bookings/clsCube.h"

#include <cmath>

namespace qb {

float clsCube::SinDegrees(float degrees)
{
    return static_cast<float>(std::sin(static_cast<double>(degrees) * 3.14159265358979 / 180.0));
}

namespace {
// Halves go to the even neighbour.
int whole(float v) { return static_cast<int>(std::nearbyint(v)); }
} // namespace

clsCube::Drawing clsCube::FitToPicture(QSize picture) const
{
    const float s30 = SinDegrees(30);
    const float s45 = SinDegrees(45);
    const float s60 = SinDegrees(60);
    // The depth counts with sin 60 across, though it is drawn with sin 45.
    const float x = s60 * Width + s60 * Depth;
    const float y = s30 * Width + Height + s45 * Depth;
    Drawing out;
    if (x > y) {
        if (x > 0)
            out.Scale = static_cast<float>(picture.width()) / x;
    } else if (y > 0) {
        out.Scale = static_cast<float>(picture.height()) / y;
    }
    const float k = out.Scale;
    const float h = k * Height, w = k * Width, d = k * Depth, eh = k * EntranceHeight, ew = k * EntranceWidth;

    struct F {
        float x, y;
    };
    const std::array<F, 4> top{{{0, s30 * w}, {s60 * w, 0}, {s45 * d + s60 * w, s45 * d}, {s45 * d, s45 * d + s30 * w}}};
    for (std::size_t i = 0; i < 4; ++i) {
        out.P[i] = QPoint(whole(top[i].x), whole(top[i].y));
        out.P[i + 4] = QPoint(whole(top[i].x), whole(h + top[i].y));
    }
    // Each corner is kept in whole pixels, and the next is computed from the kept one.
    const float m = (w - ew) / 2;
    const QPoint& p7 = out.P[7];
    out.E[0] = QPoint(whole(static_cast<float>(p7.x()) + m * s60), whole(static_cast<float>(p7.y()) - m * s30));
    out.E[1] = QPoint(out.E[0].x(), whole(static_cast<float>(out.E[0].y()) - eh));
    out.E[2] = QPoint(whole(static_cast<float>(out.E[1].x()) + s60 * ew), whole(static_cast<float>(out.E[1].y()) - s30 * ew));
    out.E[3] = QPoint(out.E[2].x(), whole(eh + static_cast<float>(out.E[2].y())));
    return out;
}

} // namespace qb
