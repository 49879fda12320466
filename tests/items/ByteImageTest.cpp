/*
 * Checks the conversion of a block of bytes, taken from an array with its own lower bound, into a
 * picture. Small image files are made in memory, so each expected size is known. Three outcomes
 * are kept apart: a picture, an empty result for no bytes or unreadable bytes, and the subscript
 * error for a block outside the array.
 */
#include "items/clsByteImageProcessor.h"

#include "platform/types/Error.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The buffer writes straight into bytes, which then hold a complete encoded file, header included.
QByteArray imageFile(const char* format, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Gives the number of the error raised, or 0 if the call went through. Exceptions of other types
// are not caught and fail the test.
int errorOf(const IndexedBytes& array, std::int32_t offset, std::int32_t size)
{
    try {
        clsByteImageProcessor().ArrayToPicture(array, offset, size);
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

TEST(ByteImage, AWholeFileOrASliceOfALargerArrayGivesThePicture)
{
    const clsByteImageProcessor processor;
    const QByteArray png = imageFile("PNG", 7, 3);
    const auto whole = processor.ArrayToPicture({png, 0}, 0, std::int32_t(png.size()));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), QSize(7, 3));

    const QByteArray bmp = imageFile("BMP", 4, 5);
    // The lower bound is 1, so x, y and z take indexes 1 to 3 and the bitmap starts at 4. The size
    // passed below leaves out the four bytes of the tail.
    const IndexedBytes padded{u"xyz"_s.toLatin1() + bmp + u"tail"_s.toLatin1(), 1};   // first byte is index 1
    const auto slice = processor.ArrayToPicture(padded, 4, std::int32_t(bmp.size()));
    ASSERT_TRUE(slice);
    EXPECT_EQ(slice->size(), QSize(4, 5));

    // Neither case is an error: a size of 0 and 64 bytes that form no image both give an empty
    // result.
    EXPECT_FALSE(processor.ArrayToPicture({png, 0}, 0, 0));
    EXPECT_FALSE(processor.ArrayToPicture({QByteArray(64, 'q'), 0}, 0, 64));
}

TEST(ByteImage, ASliceOutsideTheArrayIsTheSubscriptError)
{
    const IndexedBytes array{imageFile("PNG", 2, 2), 1};
    // With lower bound 1 the valid indexes are 1 to n. Offset 1 with n bytes fits exactly, while
    // offset 2 with n bytes would need index n + 1.
    const auto n = std::int32_t(array.bytes.size());
    EXPECT_EQ(errorOf(array, 0, 1), err::SubscriptOutOfRange);       // below the lower bound
    EXPECT_EQ(errorOf(array, n + 1, 1), err::SubscriptOutOfRange);   // above the upper bound
    EXPECT_EQ(errorOf(array, 2, n), err::SubscriptOutOfRange);       // runs past the end
    EXPECT_EQ(errorOf(array, 1, n), 0);
    EXPECT_EQ(errorOf(array, 0, 0), 0);                              // no block, no bounds test
}

} // namespace
} // namespace qb
