#pragma once
// What a JPEG file's bytes say about the picture without decoding it: the start and end markers,
// the frame's size and colour components and the density unit of its APP0 segment.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace qb {

class JpegMarkerWalk {
public:
    enum class Outcome {
        Ok,
        // Under 250 bytes, no frame, a frame of a colour model other than grey, RGB or CMYK, or a
        // segment length that leads past the end.
        NotJpeg,
        BadMarker,
        BadDensityUnit,
    };

    static constexpr qsizetype kMinimumSize = 250;

    explicit JpegMarkerWalk(const QByteArray& bytes);

    Outcome outcome() const { return m_outcome; }
    std::int32_t pixelWidth() const { return m_width; }
    std::int32_t pixelHeight() const { return m_height; }
    int components() const { return m_components; }
    // "DeviceGray", "DeviceRGB" or "DeviceCMYK".
    QString colorSpaceName() const;
    int densityUnit() const { return m_densityUnit; }

private:
    Outcome walk(const QByteArray& bytes);

    Outcome m_outcome = Outcome::NotJpeg;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    int m_components = 0;
    int m_densityUnit = 0;
};

} // namespace qb
