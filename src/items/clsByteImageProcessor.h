#pragma once
// Pictures from image files held as bytes (an item's quotation image), made in memory.

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <optional>

namespace qb {

// A one-dimensional byte array as the system holds one: its bytes and the index of the first.
struct IndexedBytes {
    QByteArray bytes;
    std::int32_t lowerBound = 0;
};

class clsByteImageProcessor {
public:
    // The picture in the size bytes from index offset (in the array's own numbering). No picture
    // for an empty slice or bytes that are no readable image. A slice that starts or ends outside
    // the array is the subscript error (9), and nothing beyond the array is read.
    std::optional<QImage> ArrayToPicture(const IndexedBytes& array, std::int32_t offset, std::int32_t size) const;
};

} // namespace qb
