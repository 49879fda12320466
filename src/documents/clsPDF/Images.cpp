// JPEG pictures: only the few header segments are read, and the file is embedded byte for byte
// as an image object that the viewer decodes itself.

#include "documents/clsPDF.h"

#include "documents/clsPDF/Message.h"
#include "platform/types/CodePage1252.h"

#include <QFile>

namespace qb {

namespace {

const QString kImageFileTitle = QStringLiteral("Image File - ");
const QString kFileImageTitle = QStringLiteral("File Image - ");

void showNotJpeg()
{
    pdf::showSettingMessage(kFileImageTitle, QStringLiteral("File Image is non JPEG\r\nCannot add image to PDF file."));
}

} // namespace

// Judges the name alone, before the file is opened, and tells the user why it is refused. The
// comparison is case-sensitive, so "photo.JPG" is turned down.
bool clsPDF::CheckImageFileName(const QString& fileName)
{
    if (!fileName.contains(QLatin1Char('.'))) {
        pdf::showSettingMessage(kImageFileTitle, QStringLiteral("File ") + fileName +
                                                     QStringLiteral(" does not have an extension\r\nInvalid filename "
                                                                    "specified."));
        return false;
    }
    if (!fileName.endsWith(QLatin1String("jpg")) && !fileName.endsWith(QLatin1String("jpeg"))) {
        pdf::showSettingMessage(kImageFileTitle, QStringLiteral("Image format not supported.\r\nOnly JPEG images are "
                                                                "supported.\r\nImpossible to include image in PDF "
                                                                "file."));
        return false;
    }
    return true;
}

// Loads the whole file and lets the marker walk judge it. Every failure is shown to the user here,
// so callers just stop when they get no record.
std::optional<clsPDF::ImageRecord> clsPDF::ReadJpegInfo(const QString& fileName)
{
    QFile file(fileName);
    QByteArray bytes;
    // A file that can't be opened leaves bytes empty, which is below the walk's minimum size and
    // so ends in the "non JPEG" message.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    file.close();

    const JpegMarkerWalk walk(bytes);
    switch (walk.outcome()) {
    case JpegMarkerWalk::Outcome::Ok:
        break;
    case JpegMarkerWalk::Outcome::NotJpeg:
        showNotJpeg();
        return std::nullopt;
    case JpegMarkerWalk::Outcome::BadMarker:
        pdf::showSettingMessage(kFileImageTitle, QStringLiteral("Invalid JPEG marker\r\nCannot add iamge to PDF file."));
        return std::nullopt;
    case JpegMarkerWalk::Outcome::BadDensityUnit:
        pdf::showSettingMessage(kFileImageTitle, QStringLiteral("Invalid image resolution") +
                                                     QString::number(walk.densityUnit()) +
                                                     QStringLiteral("Valid resolution is: 0, 1, 2.\r\nCannot add "
                                                                    "image to PDF file."));
        return std::nullopt;
    }

    ImageRecord record;
    record.PixelWidth = walk.pixelWidth();
    record.PixelHeight = walk.pixelHeight();
    record.ColorSpaceName = walk.colorSpaceName();
    // Fixed, not read from the file: the walk doesn't look at the sample precision in the frame
    // header.
    record.BitsPerComponent = 8;
    // Names the viewer's JPEG decoder, which is why the file's bytes can be stored unchanged.
    record.FilterName = QStringLiteral("DCTDecode");
    record.FileBytes = bytes;
    return record;
}

// Draws the picture into the current page content and keeps its bytes for WriteImageObject. A size
// of 0 is worked out and handed back through w and h. If the file is refused, the arguments, the
// image count and the page stay untouched.
void clsPDF::PDFImage(const QString& fileName, double& x, double& y, double& w, double& h, const QString& urlLink)
{
    if (!CheckImageFileName(fileName))
        return;
    std::optional<ImageRecord> record = ReadJpegInfo(fileName);
    if (!record)
        return;

    const double k = ScaleFactor;
    const double pixelWidth = record->PixelWidth;
    const double pixelHeight = record->PixelHeight;
    // With no size given, one pixel becomes one page unit, since the division by k is undone when
    // the matrix is written. With one side given, the other keeps the proportions: 400 by 200
    // pixels at w = 100 gives h = 200 * 100 / 400 = 50.
    if (w == 0 && h == 0) {
        w = pixelWidth / k;
        h = pixelHeight / k;
    } else {
        if (w == 0)
            w = pixelWidth * h / pixelHeight;
        if (h == 0)
            h = pixelHeight * w / pixelWidth;
    }

    // The new count is at once the slot in Images and the number in /ImgJPEG, so slot 0 stays
    // unused.
    ++ImageCount;
    const std::int32_t n = ImageCount;
    if (Images.size() < static_cast<std::size_t>(n) + 1)
        Images.resize(static_cast<std::size_t>(n) + 1);
    Images[static_cast<std::size_t>(n)] = std::move(*record);

    AppendLine(PageContent, QStringLiteral("q"));
    // An image is drawn in a square of side 1, and this matrix stretches it to its size and moves
    // it into place. PDF measures from the bottom of the page, so the lower edge is needed: with a
    // page height of 800, k = 2, y = 50 and h = 100 it lies at 800 - 300 = 500. The surrounding q
    // and Q keep the matrix from affecting what is drawn next.
    AppendLine(PageContent, FormatDecimal(w * k, 2) + QStringLiteral(" 0 0 ") + FormatDecimal(h * k, 2) +
                                QLatin1Char(' ') + FormatDecimal(x * k, 2) + QLatin1Char(' ') +
                                FormatDecimal(PDFGetPageHeight() - (y + h) * k, 2) + QStringLiteral(" cm /ImgJPEG") +
                                QString::number(n) + QStringLiteral(" Do Q"));
    // Must be set before the link is attached: for an image, PDFLink takes the size of the
    // clickable area from these two fields.
    LastImageWidth = w;
    LastImageHeight = h;
    AttachObjectLink(urlLink, QStringLiteral("IMAGE"), x, y);
    // The current position moves to the picture's lower right corner.
    CurrentX = x + w;
    CurrentY = y + h;
}

// Gives the width in pixels, not in the document's units, and 0 after a refused file. The file is
// read in full on each call, as nothing is kept from an earlier one.
double clsPDF::PDFImageWidth(const QString& fileName)
{
    if (!CheckImageFileName(fileName))
        return 0;
    const std::optional<ImageRecord> record = ReadJpegInfo(fileName);
    return record ? record->PixelWidth : 0;
}

double clsPDF::PDFImageHeight(const QString& fileName)
{
    if (!CheckImageFileName(fileName))
        return 0;
    const std::optional<ImageRecord> record = ReadJpegInfo(fileName);
    return record ? record->PixelHeight : 0;
}

// To be called for i = 1 up to ImageCount directly after WriteResourcesObject, which has already
// promised image i the i-th number after its own. An i beyond the list throws from at().
void clsPDF::WriteImageObject(std::int32_t i)
{
    const ImageRecord& image = Images.at(static_cast<std::size_t>(i));
    const std::int16_t n = NextObjectNumber();
    ObjectBuffer = QString::number(n) + QStringLiteral(" 0 obj\r\n");
    ImageObjectBuffer.clear();
    AppendLine(ImageObjectBuffer, QStringLiteral("<</Type /XObject"));
    AppendLine(ImageObjectBuffer, QStringLiteral("/Subtype /Image"));
    AppendLine(ImageObjectBuffer, QStringLiteral("/Filter [/") + image.FilterName + QStringLiteral(" ]"));
    AppendLine(ImageObjectBuffer, QStringLiteral("/Width ") + QString::number(image.PixelWidth));
    AppendLine(ImageObjectBuffer, QStringLiteral("/Height ") + QString::number(image.PixelHeight));
    AppendLine(ImageObjectBuffer, QStringLiteral("/ColorSpace /") + image.ColorSpaceName);
    AppendLine(ImageObjectBuffer, QStringLiteral("/BitsPerComponent ") + QString::number(image.BitsPerComponent));
    // Counts the file's bytes, which is right only while the text conversion below yields one
    // character for each byte. The line end before "endstream" is not part of the length.
    AppendLine(ImageObjectBuffer, QStringLiteral("/Length ") + QString::number(image.FileBytes.size()));
    AppendLine(ImageObjectBuffer, QStringLiteral("/Name /ImgJPEG") + QString::number(i) + QStringLiteral(">>"));
    AppendLine(ImageObjectBuffer, QStringLiteral("stream"));
    // One character a byte: the code page maps every byte to a character and back unchanged.
    AppendLine(ImageObjectBuffer, fromCodePage1252(image.FileBytes));
    AppendLine(ImageObjectBuffer, QStringLiteral("endstream"));
    AppendLine(ImageObjectBuffer, QStringLiteral("endobj"));
    ObjectBuffer += ImageObjectBuffer;
    WriteChunk(ObjectBuffer);
}

} // namespace qb
