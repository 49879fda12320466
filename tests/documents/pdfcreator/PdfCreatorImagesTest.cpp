/*
 * Checks how pictures become image objects, from BMP files and from sample arrays. The tests build
 * small BMP files in memory, load them, and cut the sample and palette streams out of what the
 * load appended to the PDF. Others compare the objects line by line, the placing of an image on a
 * page, the ASCII85 text, and the inputs that are refused with false or with an Error.
 */
#include "documents/pdfcreator/PdfCreatorFixture.h"

#include "platform/types/Error.h"

#include <QtEndian>

namespace qb::test {
namespace {

// A BMP file: the headers, a colour table for 8 bits or less (blue, green, red, 0 each) and the
// rows as given, already padded.
QByteArray bmp(std::int32_t width, std::int32_t height, std::uint16_t bpp, const QByteArray& table, const QByteArray& rows,
               std::uint32_t compression = 0, std::uint32_t headerSize = 40)
{
    // 54 bytes are the 14 of the file header and the 40 of the info header. Fields not set below
    // stay 0.
    QByteArray head(54, '\0');
    head[0] = 'B';
    head[1] = 'M';
    const auto put32 = [&head](int at, std::uint32_t v) { qToLittleEndian(v, head.data() + at); };
    put32(2, static_cast<std::uint32_t>(54 + table.size() + rows.size()));
    // The samples start behind the colour table, so the offset must count it; with a table of 8
    // bytes it is 62.
    put32(10, static_cast<std::uint32_t>(54 + table.size()));
    // Only the field changes with headerSize, the header itself keeps its length; that is enough
    // to test a size the loader does not take.
    put32(14, headerSize);
    put32(18, static_cast<std::uint32_t>(width));
    // The cast keeps the bits of a negative height, so -2 is stored as the signed field expects.
    put32(22, static_cast<std::uint32_t>(height));
    qToLittleEndian<std::uint16_t>(1, head.data() + 26);
    qToLittleEndian<std::uint16_t>(bpp, head.data() + 28);
    put32(30, compression);
    return head + table + rows;
}

// Takes ints so that values above 127 can be written without a cast at each use.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out += static_cast<char>(v);
    return out;
}

class PdfCreatorImagesTest : public PdfCreatorTest {
protected:
    // The counter gives each picture a file of its own, so a later one does not overwrite an
    // earlier one in the same test.
    QString bmpFile(const QByteArray& content)
    {
        const QString file = QDir(scratchFolder()).filePath(QStringLiteral("Picture%1.bmp").arg(++files));
        EXPECT_TRUE(writeFileBytes(file, content));
        return file;
    }

    // The sample and palette streams of the object written by the call: the data between
    // "stream" CR LF and CR "endstream".
    static QList<QByteArray> streams(const QByteArray& text)
    {
        QList<QByteArray> out;
        for (qsizetype at = text.indexOf("stream\r\n"); at >= 0; at = text.indexOf("stream\r\n", at)) {
            at += 8;
            const qsizetype end = text.indexOf("\rendstream", at);
            out.push_back(text.mid(at, end - at));
            // Skips the ten characters of CR and "endstream". Without this the search would find
            // "stream" CR LF again inside "endstream" and take what follows for data.
            at = end + 10;
        }
        return out;
    }

    QByteArray load(const QByteArray& content, std::int32_t colorSpace = 0)
    {
        // The size before the load marks where its objects begin, so streams of earlier images are
        // not returned again.
        const qsizetype before = written().size();
        EXPECT_TRUE(pdf->LoadImgFromBMPFile(QStringLiteral("Im%1").arg(files), bmpFile(content), colorSpace));
        return written().mid(before);
    }

    int files = 0;
};

// Colour table entries have four bytes, blue first, so the red of entry 1 is at 4 + 2. In the PDF
// they become three bytes in the order red, green, blue.
TEST_F(PdfCreatorImagesTest, PaletteEntriesAndGreyBytes)
{
    open();
    QByteArray table(256 * 4, '\0');
    table[4 + 2] = char(255);       // entry 1: red
    table[8] = char(255);           // entry 2: blue
    for (int i = 0; i < 3; ++i)
        table[12 + i] = char(255);  // entry 3: white
    const QByteArray file = bmp(2, 1, 8, table, bytes({1, 2, 0, 0}));
    QList<QByteArray> colour = streams(load(file));
    ASSERT_EQ(colour.size(), 2);
    EXPECT_EQ(colour[0], bytes({1, 2}));
    // The first three bytes belong to entry 0; the nine after them are red, blue and white.
    EXPECT_EQ(colour[1].mid(3, 9), bytes({255, 0, 0, 0, 0, 255, 255, 255, 255}));
    const QByteArray greyText = load(file, 1);
    QList<QByteArray> grey = streams(greyText);
    EXPECT_EQ(grey[1].size(), 256);
    // A grey palette has one byte per entry and weights the colours: full red gives 84 and full
    // blue 28, where a plain mean would give 85 for both.
    EXPECT_EQ(grey[1].mid(0, 4), bytes({0, 84, 28, 255}));
    EXPECT_TRUE(greyText.contains("/ColorSpace [/Indexed /DeviceGray 255 "));
    closeAndCheck();
}

// BMP rows are filled up to a multiple of four bytes, and that filling must not reach the PDF. The
// fillers of 9 would show in the streams if it did.
TEST_F(PdfCreatorImagesTest, RowsLoseTheirPadding)
{
    open();
    // 24 bits, 3 pixels wide: rows of 12 bytes, 9 of them pixels (blue, green, red).
    QByteArray rows;
    for (int r = 0; r < 2; ++r) {
        rows += bytes({1, 2, 3, 4, 5, 6, 255, 255, 255});
        rows += bytes({9, 9, 9});
    }
    QByteArray text = load(bmp(3, 2, 24, QByteArray(), rows));
    EXPECT_TRUE(text.contains("\r/Width 3\r/Height 2\r\n/BitsPerComponent 8\r/ColorSpace /DeviceRGB\r/Length 6 0 R\r\n"));
    // Besides dropping three bytes per row, the loader turns each pixel from blue, green, red into
    // red, green, blue: 1, 2, 3 becomes 3, 2, 1.
    EXPECT_EQ(streams(text)[0], bytes({3, 2, 1, 6, 5, 4, 255, 255, 255, 3, 2, 1, 6, 5, 4, 255, 255, 255}));
    EXPECT_EQ(streams(load(bmp(3, 2, 24, QByteArray(), rows), 1))[0], bytes({2, 5, 255, 2, 5, 255}));

    // 1 bit: 33 pixels need rows of 8 bytes, 5 copied; 1 pixel rows of 4, 1 copied.
    const QByteArray two(8, '\0');
    // 33 pixels of one bit need five bytes, the last of them for a single pixel, and are padded to
    // eight.
    text = load(bmp(33, 1, 1, two, bytes({1, 2, 3, 4, 5, 6, 7, 8})));
    EXPECT_EQ(streams(text)[0], bytes({1, 2, 3, 4, 5}));
    EXPECT_TRUE(text.contains("/BitsPerComponent 1\r/ColorSpace [/Indexed /DeviceRGB 1 "));
    // The rows come out in the order of the file, which in a BMP with positive height is from the
    // bottom up.
    EXPECT_EQ(streams(load(bmp(1, 2, 1, two, bytes({128, 0, 0, 0, 0, 9, 9, 9}))))[0], bytes({128, 0}));
    // 4 bits, 7 pixels: rows of 4 bytes, all copied.
    text = load(bmp(7, 1, 4, QByteArray(64, '\0'), bytes({0x12, 0x34, 0x56, 0x70})));
    // Seven pixels of four bits take three and a half bytes, rounded up to four, so there is no
    // padding to drop.
    EXPECT_EQ(streams(text)[0], bytes({0x12, 0x34, 0x56, 0x70}));
    EXPECT_TRUE(text.contains("/ColorSpace [/Indexed /DeviceRGB 15 "));
    closeAndCheck();
}

TEST_F(PdfCreatorImagesTest, ObjectsOfTwoImagesAndTheResources)
{
    open();
    const QByteArray palette(6, '\x7f');
    // One bit per pixel needs a palette, so this image takes three objects: 5 for the samples, 6
    // for their length and 7 for the palette. The next one starts at 8.
    EXPECT_EQ(drawn([&] { pdf->LoadImgFromArray(QStringLiteral("Im1"), bytes({0x80}), palette, 1, 1, 1); }).first(), "5 0 obj");
    const QList<QByteArray> lines = drawn([&] { pdf->LoadImgFromArray(QStringLiteral("Im2"), QByteArray(150, 'x'), QByteArray(), 10, 5, 24); });
    EXPECT_EQ(lines[0], "8 0 obj");
    EXPECT_EQ(lines[1], "<<\r/Type /XObject\r/Subtype /Image\r/Name /Im2\r/Width 10\r/Height 5");
    EXPECT_EQ(lines[2], "/BitsPerComponent 8\r/ColorSpace /DeviceRGB\r/Length 9 0 R");
    EXPECT_EQ(lines[3], ">>\rstream");
    EXPECT_EQ(lines[4], QByteArray(150, 'x') + "\rendstream");
    // 10 by 5 pixels of three bytes are 150, and no palette object follows at 24 bits.
    EXPECT_EQ(lines.mid(5), (QList<QByteArray>{"endobj", "9 0 obj", "150", "endobj"}));
    pdf->BeginPage();
    // A positive height is written as a negative scale. It turns over samples stored bottom row
    // first, and the picture covers y from 150 to 200, downwards from the given point.
    EXPECT_EQ(drawn([&] { pdf->DrawImg(QStringLiteral("Im2"), 10, 200, 100, 50); }), (QList<QByteArray>{"q\r100 0 0 -50 10 200 cm\r/Im2 Do\rQ"}));
    EXPECT_EQ(drawn([&] { pdf->DrawImg(QStringLiteral("Im1"), 10, 200, 100, -50); })[0], "q\r100 0 0 50 10 200 cm\r/Im1 Do\rQ");
    pdf->EndPage();
    closeAndCheck();
    EXPECT_TRUE(written().contains("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI ]\r/XObject <<\r/Im1 5 0 R \r/Im2 8 0 R \r\r>>\r>>"));
}

// Four zero bytes shorten to z, but only as a full group: a single zero byte is written as two
// characters, one more than its bytes, as with any partial group. The end mark ~> is there even
// for empty data.
TEST_F(PdfCreatorImagesTest, Ascii85)
{
    const std::vector<std::pair<QByteArray, QByteArray>> cases{
        {QByteArray(4, '\0'), "z~>"}, {QByteArray(1, '\0'), "!!~>"}, {QByteArray(8, '\0'), "zz~>"},
        {"Man ", "9jqo^~>"}, {"Ma", "9jn~>"}, {QByteArray(4, '\xff'), "s8W-!~>"}, {QByteArray(), "~>"},
    };
    for (const auto& [data, text] : cases)
        EXPECT_EQ(clsPDFCreator::ToASCII85(data), text) << data.toHex().toStdString();

    // The encoding is switched on before the file is opened and then applies to samples and
    // palette alike.
    pdf->setEncodeASCII85(true);
    open();
    const QList<QByteArray> lines = drawn([&] { pdf->LoadImgFromArray(QStringLiteral("Im1"), QByteArray(5, '\0'), QByteArray(6, '\0'), 8, 5, 1); });
    EXPECT_TRUE(lines[1].endsWith("\r/Filter /ASCII85Decode"));
    EXPECT_EQ(lines[4], "z!!~>\rendstream");
    // Five zero bytes are one full group and one byte over, z!!~>, five characters in all. The six
    // palette bytes likewise make z!!!~>, which is six.
    EXPECT_EQ(lines[7], "5");
    EXPECT_EQ(lines[10], "<</Filter /ASCII85Decode\r/Length 6 >>\rstream");
    closeAndCheck();
}

// Separates two kinds of failure: a file that is absent or not a usable BMP gives false, while a
// missing folder, a width of 0 or an unsupported depth given directly throws. Neither may leave a
// byte in the PDF.
TEST_F(PdfCreatorImagesTest, UnreadableFilesGiveFalseAndWriteNothing)
{
    open();
    const qsizetype before = written().size();
    const QByteArray rows(8, '\0');
    // After the plain text come depths of 32 and 16, compression, a longer header, a negative
    // height, and samples cut off at 3 of the 16 bytes that two padded rows need.
    const std::vector<QByteArray> refused{
        "Not a picture, only some text that is long enough to pass the headers and more of it.",
        bmp(2, 2, 32, QByteArray(), QByteArray(16, '\0')),
        bmp(2, 2, 16, QByteArray(), rows),
        bmp(2, 2, 24, QByteArray(), QByteArray(16, '\0'), 1),
        bmp(2, 2, 24, QByteArray(), QByteArray(16, '\0'), 0, 108),
        bmp(2, -2, 24, QByteArray(), QByteArray(16, '\0')),
        bmp(2, 2, 24, QByteArray(), QByteArray(3, '\0')),
    };
    for (const QByteArray& content : refused)
        EXPECT_FALSE(pdf->LoadImgFromBMPFile(QStringLiteral("Im"), bmpFile(content)));
    const QString missing = QDir(scratchFolder()).filePath(QStringLiteral("Missing.bmp"));
    EXPECT_FALSE(pdf->LoadImgFromBMPFile(QStringLiteral("Im"), missing));
    // Trying to read a missing picture must not create an empty file in its place.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_THROW(pdf->LoadImgFromBMPFile(QStringLiteral("Im"), QDir(scratchFolder()).filePath(QStringLiteral("none/x.bmp"))), Error);
    EXPECT_THROW(pdf->LoadImgFromBMPFile(QStringLiteral("Im"), bmpFile(bmp(0, 2, 24, QByteArray(), rows))), Error);
    EXPECT_THROW(pdf->LoadImgFromArray(QStringLiteral("Im"), rows, QByteArray(), 2, 2, 32), Error);
    EXPECT_EQ(written().size(), before);
    closeAndCheck();
    // Refused images must not be listed in the page resources either.
    EXPECT_FALSE(written().contains("/XObject"));
}

} // namespace
} // namespace qb::test
