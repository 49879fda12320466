// Raster images: written once as image objects (from a BMP file or from samples the caller holds)
// and placed on pages by name.

#include "documents/clsPDFCreator.h"

#include "platform/types/Error.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <cfenv>
#include <cmath>

namespace qb {

namespace {

// Reads an unsigned number stored low byte first, so it walks from the last byte back to the
// first. The bytes 36 00 00 00 give 0x36, which is 54. The caller must make sure that at + size
// lies inside the array.
std::uint32_t little(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The weights add up to 1.03, so bright colours can pass 255: white gives 262.65, rounds to 263
// and is held at 255, where a plain cast to a byte would wrap to 7. Pure red gives 84.15 and
// becomes 84.
char grey(int red, int green, int blue)
{
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for the rest of the program.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double g = std::nearbyint(0.33 * red + 0.59 * green + 0.11 * blue);
    std::fesetround(mode);
    return static_cast<char>(static_cast<unsigned char>(g > 255 ? 255 : g));
}

QByteArray plusCr(const QByteArray& a, const QByteArray& b)
{
    return a + '\r' + b;
}

} // namespace

// The file is read completely before any object is begun, so a false return or an error from the
// reader leaves the PDF output as it was.
bool clsPDFCreator::LoadImgFromBMPFile(const QString& Name, const QString& FileName, std::int32_t ColorSpace)
{
    QByteArray samples;
    QByteArray palette;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint8_t bpp = 0;
    if (!ReadBMPFile(FileName, ColorSpace, samples, palette, width, height, bpp))
        return false;
    LoadImgFromArray(Name, samples, palette, width, height, bpp, ColorSpace);
    return true;
}

// Returns false for a missing file in an existing folder, for a header it does not handle and for
// a file that ends too soon. A missing folder, a directory given as the file, a file that cannot
// be opened and a size below 1 raise errors instead. The output arguments may already be partly
// filled when it returns false, so callers must not use them then.
bool clsPDFCreator::ReadBMPFile(const QString& fileName, std::int32_t ColorSpace, QByteArray& samples,
                                QByteArray& palette, std::int32_t& width, std::int32_t& height, std::uint8_t& bpp)
{
    const QFileInfo info(fileName);
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            throw Error(err::PathNotFound, QStringLiteral("Path not found"));
        return false;
    }
    QFile file(fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw Error(err::PermissionDenied, QStringLiteral("Permission denied"));
    const QByteArray head = file.read(54);
    if (head.size() < 2 || !head.startsWith("BM"))
        return false;
    if (head.size() < 54)
        return false;
    const std::uint32_t dataOffset = little(head, 10, 4);
    const std::uint32_t headerSize = little(head, 14, 4);
    width = static_cast<std::int32_t>(little(head, 18, 4));
    height = static_cast<std::int32_t>(little(head, 22, 4));
    bpp = static_cast<std::uint8_t>(little(head, 28, 2) & 0xFF);
    const std::uint32_t compression = little(head, 30, 4);
    // Only what the rows below read right: a 40-byte header, uncompressed bottom-up rows of 1, 4,
    // 8 or 24 bits a pixel. Anything else would give wrong pixels.
    if (headerSize != 40 || compression != 0 || height < 0 || (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24))
        return false;
    // Negative heights have already returned false, so this catches a zero height and a width that
    // is zero or, once read as signed, negative.
    if (width < 1 || height < 1)
        throw Error::invalidProcedureCall();

    palette.clear();
    // The colour table is read straight on from the 54 header bytes, so no other read may come
    // between. It is taken as 1 << bpp entries of four bytes: 16 entries and 64 bytes at 4 bits a
    // pixel. Each entry holds blue, green, red and a byte that is skipped.
    if (bpp <= 8) {
        const int entries = 1 << bpp;
        const QByteArray table = file.read(4 * entries);
        if (table.size() < 4 * entries)
            return false;
        for (int i = 0; i < entries; ++i) {
            const int blue = static_cast<unsigned char>(table[4 * i]);
            const int green = static_cast<unsigned char>(table[4 * i + 1]);
            const int red = static_cast<unsigned char>(table[4 * i + 2]);
            // ColorSpace 0 stores three bytes for each entry and any other value one grey byte.
            // LoadImgFromArray names DeviceRGB or DeviceGray by the same test, so the two must
            // change together.
            if (ColorSpace == 0) {
                palette += static_cast<char>(red);
                palette += static_cast<char>(green);
                palette += static_cast<char>(blue);
            } else {
                palette += grey(red, green, blue);
            }
        }
    }
    // Rows are packed to whole bytes and padded in the file to a multiple of four. A width of 10
    // at 1 bit needs 2 bytes and takes 4; a width of 5 at 24 bits needs 15 and takes 16. The
    // product is made in 64 bits because width times bpp can pass the 32-bit range.
    const std::int64_t rowBytes = (static_cast<std::int64_t>(width) * bpp + 7) / 8;
    const std::int64_t stride = (rowBytes + 3) / 4 * 4;
    // The header says where the pixels begin, so a gap after the colour table does no harm.
    if (!file.seek(dataOffset))
        return false;
    const QByteArray data = file.read(stride * height);
    if (data.size() < stride * height)
        return false;

    samples.clear();
    for (std::int64_t row = 0; row < height; ++row) {
        const qsizetype at = static_cast<qsizetype>(row * stride);
        // Palette images keep their indexes as they are, since the colour conversion was done in
        // the palette. The padding is dropped because PDF image rows end at the next whole byte.
        // Rows stay in file order, bottom row first, and DrawImg turns them over.
        if (bpp <= 8) {
            samples += data.mid(at, static_cast<qsizetype>(rowBytes));
            continue;
        }
        // True-colour pixels are stored blue first and PDF expects red first. In grey each pixel
        // shrinks from three bytes to one.
        for (std::int64_t x = 0; x < width; ++x) {
            const qsizetype p = at + static_cast<qsizetype>(3 * x);
            const int blue = static_cast<unsigned char>(data[p]);
            const int green = static_cast<unsigned char>(data[p + 1]);
            const int red = static_cast<unsigned char>(data[p + 2]);
            if (ColorSpace == 0) {
                samples += static_cast<char>(red);
                samples += static_cast<char>(green);
                samples += static_cast<char>(blue);
            } else {
                samples += grey(red, green, blue);
            }
        }
    }
    return true;
}

// Writes the image stream, then its length as an object of its own, then the palette if there is
// one. A 24-bit image therefore takes two objects and the others three. ImgBuf must hold rows
// packed to whole bytes without further padding, and ImgColor must match ColorSpace.
void clsPDFCreator::LoadImgFromArray(const QString& Name, const QByteArray& ImgBuf, const QByteArray& ImgColor,
                                     std::int32_t ImgWidth, std::int32_t ImgHeight, std::uint8_t ImgBPP,
                                     std::int32_t ColorSpace)
{
    // The image dictionary has a form for palette images and for 24-bit ones only.
    if (ImgBPP != 1 && ImgBPP != 2 && ImgBPP != 4 && ImgBPP != 8 && ImgBPP != 24)
        throw Error::invalidProcedureCall();
    std::int16_t n = 0;
    NewObj(n);
    QString first = QStringLiteral("<<\r/Type /XObject\r/Subtype /Image\r/Name /") + Name + QStringLiteral("\r/Width ")
        + QString::number(ImgWidth) + QStringLiteral("\r/Height ") + QString::number(ImgHeight);
    if (EncodeASCII85)
        first += QStringLiteral("\r/Filter /ASCII85Decode");
    PutLine(first);
    const QString cs = ColorSpace == 0 ? QStringLiteral("DeviceRGB") : QStringLiteral("DeviceGray");
    // The dictionary points to n + 1 for the length and n + 2 for the palette before either
    // exists. The next two NewObj calls must receive just those numbers, so no other object may be
    // begun in between.
    const QString length = QStringLiteral("/Length ") + QString::number(n + 1) + QStringLiteral(" 0 R");
    // A 24-bit image has 8 bits for each component, whether three of them or one grey. The others
    // are indexed, and the dictionary states the highest index: 4 bits give (1 << 4) - 1 = 15.
    if (ImgBPP == 24)
        PutLine(QStringLiteral("/BitsPerComponent 8\r/ColorSpace /") + cs + QLatin1Char('\r') + length);
    else
        PutLine(QStringLiteral("/BitsPerComponent ") + QString::number(ImgBPP) + QStringLiteral("\r/ColorSpace [/Indexed /")
                + cs + QLatin1Char(' ') + QString::number((1 << ImgBPP) - 1) + QLatin1Char(' ') + QString::number(n + 2)
                + QStringLiteral(" 0 R]\r") + length);
    const QByteArray data = EncodeASCII85 ? ToASCII85(ImgBuf) : ImgBuf;
    // The carriage return before endstream is not part of the data, and the length object below
    // leaves it out. That length is the size after ASCII85 encoding, as the stream length must be.
    PutBytes(plusCr(">>", "stream") + "\r\n" + plusCr(data, "endstream"));
    CloseObj();
    // This entry ties the name to the object number; DrawImg refers to the image by the same name.
    ImageResources += QLatin1Char('/') + Name + QLatin1Char(' ') + QString::number(n) + QStringLiteral(" 0 R \r");
    std::int16_t lengthObject = 0;
    NewObj(lengthObject);
    PutLine(QString::number(data.size()));
    CloseObj();
    if (ImgBPP <= 8) {
        std::int16_t paletteObject = 0;
        NewObj(paletteObject);
        const QByteArray colours = EncodeASCII85 ? ToASCII85(ImgColor) : ImgColor;
        QByteArray line = "<<";
        if (EncodeASCII85)
            line += "/Filter /ASCII85Decode\r";
        line += "/Length " + QByteArray::number(colours.size()) + " >>\rstream\r\n" + colours + "\rendstream";
        PutBytes(line);
        CloseObj();
    }
}

// A PDF image fills a unit square, which the matrix scales to w by h and moves to the destination.
// The negative height puts the first sample row at DestY - h and the last at DestY, so in PDF's
// own upward coordinates the picture hangs down from DestY and bottom-up rows appear upright. The
// q and Q keep the matrix from affecting what is drawn next.
void clsPDFCreator::DrawImg(const QString& Name, float DestX, float DestY, float ImgWidth, float ImgHeight)
{
    const float w = ToPoints(ImgWidth);
    const float h = ToPoints(ImgHeight);
    PutLine(QStringLiteral("q\r") + FormatNum(w, 3) + QStringLiteral(" 0 0 ") + FormatNum(-h, 3) + QLatin1Char(' ')
            + FormatNum(ToPoints(DestX), 3) + QLatin1Char(' ') + FormatNum(ToPoints(DestY), 3) + QStringLiteral(" cm\r/")
            + Name + QStringLiteral(" Do\rQ"));
}

// Turns each four bytes into five base-85 digits, written as characters from 33 up, and closes
// with the end mark. A last group of one to three bytes is filled with zeros and gives one
// character more than it has bytes: the single byte 0x41 becomes 5l. Empty input gives the end
// mark alone.
QByteArray clsPDFCreator::ToASCII85(const QByteArray& bytes)
{
    QByteArray text;
    text.reserve(bytes.size() / 4 * 5 + 7);
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype count = std::min<qsizetype>(4, bytes.size() - at);
        std::uint32_t value = 0;
        for (qsizetype i = 0; i < 4; ++i)
            value = (value << 8) | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // The short form z stands for four zero bytes, so a shorter zero group at the end must be
        // written out in digits or the decoder would return too many bytes.
        if (count == 4 && value == 0) {
            text += 'z';
        } else {
            char digits[5];
            // The remainder yields the lowest digit first, so the array is filled from its end.
            for (int i = 4; i >= 0; --i) {
                digits[i] = static_cast<char>(value % 85 + 33);
                value /= 85;
            }
            text.append(digits, count + 1);
        }
        at += count;
    }
    return text + "~>";
}

} // namespace qb
