#include "items/clsByteImageProcessor.h"

#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

std::optional<QImage> clsByteImageProcessor::ArrayToPicture(const IndexedBytes& array, std::int32_t offset,
                                                            std::int32_t size) const
{
    // A block of no bytes (or of a negative count) cannot be had: no picture, before the bounds.
    if (size <= 0)
        return std::nullopt;
    const std::int64_t first = std::int64_t(offset) - array.lowerBound;
    const std::int64_t count = array.bytes.size();
    if (first < 0 || first >= count || first + size > count)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    const QImage picture = QImage::fromData(array.bytes.mid(static_cast<qsizetype>(first), size));
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

} // namespace qb
