/*
 * Steps through a JPEG's segments from one marker to the next and picks out the picture's size,
 * its number of colour components and its density unit, without touching the compressed data. The
 * constructor runs the whole walk, so the accessors just return what it stored. The outcome has to
 * be looked at first, because a walk that fails midway can leave some values filled and others at
 * 0.
 */
#include "documents/clsPDF/JpegMarkerWalk.h"

namespace qb {

namespace {

int byteAt(const QByteArray& bytes, qsizetype p)
{
    // Without the cast a byte of 0xFF would read as -1 where char is signed, and no marker would
    // ever match.
    return static_cast<unsigned char>(bytes.at(p));
}

bool isFrameMarker(int code)
{
    // 0xC4 lies within the range but introduces Huffman tables, not a frame, so it is left out.
    return (code >= 0xC0 && code <= 0xC3) || (code >= 0xC5 && code <= 0xC7);
}

} // namespace

JpegMarkerWalk::JpegMarkerWalk(const QByteArray& bytes)
{
    // In the body: the members the walk fills are initialised before it runs.
    m_outcome = walk(bytes);
}

QString JpegMarkerWalk::colorSpaceName() const
{
    switch (m_components) {
    case 1:
        return QStringLiteral("DeviceGray");
    case 3:
        return QStringLiteral("DeviceRGB");
    case 4:
        return QStringLiteral("DeviceCMYK");
    // The empty name doubles as the sign of an unsupported component count, which walk() turns
    // into NotJpeg.
    default:
        return QString();
    }
}

JpegMarkerWalk::Outcome JpegMarkerWalk::walk(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    if (size < kMinimumSize)
        return Outcome::NotJpeg;
    // The end marker must be the file's last two bytes, so data appended after the picture gives
    // BadMarker.
    if (byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8 || byteAt(bytes, size - 2) != 0xFF ||
        byteAt(bytes, size - 1) != 0xD9)
        return Outcome::BadMarker;

    bool frameFound = false;
    qsizetype p = 2;
    // Every read below is checked: a length leading past the end means the file is no JPEG.
    auto has = [&](qsizetype last) { return last < size; };
    while (p < size - 2) {
        if (!has(p + 3))
            return Outcome::NotJpeg;
        if (byteAt(bytes, p) == 0xFF && byteAt(bytes, p + 1) == 0xFF) {
            // Fill bytes before a marker.
            while (has(p + 1) && byteAt(bytes, p + 1) == 0xFF)
                ++p;
            if (!has(p + 3))
                return Outcome::NotJpeg;
        }
        const int first = byteAt(bytes, p);
        const int code = byteAt(bytes, p + 1);
        const qsizetype length = byteAt(bytes, p + 2) * 256 + byteAt(bytes, p + 3);
        if (first == 0xFF && code == 0xE0) {
            if (!has(p + 11))
                return Outcome::NotJpeg;
            // The marker and the length take four bytes, the "JFIF" identifier with its zero byte
            // five and the version two, which puts the unit at offset 11.
            m_densityUnit = byteAt(bytes, p + 11);
            if (m_densityUnit > 2)
                return Outcome::BadDensityUnit;
        } else if (first == 0xFF && isFrameMarker(code)) {
            if (!has(p + 9))
                return Outcome::NotJpeg;
            // Offset 4 holds the sample precision, and the height is stored before the width. Both
            // are two bytes, high byte first.
            m_height = byteAt(bytes, p + 5) * 256 + byteAt(bytes, p + 6);
            m_width = byteAt(bytes, p + 7) * 256 + byteAt(bytes, p + 8);
            m_components = byteAt(bytes, p + 9);
            frameFound = true;
        }
        // The length counts its own two bytes but not the marker's two. An APP0 segment at 2 with
        // length 16 leads to 20. Even a length of 0 moves p on by 2, so the loop ends.
        p += length + 2;
    }
    if (!frameFound || colorSpaceName().isEmpty())
        return Outcome::NotJpeg;
    return Outcome::Ok;
}

} // namespace qb
