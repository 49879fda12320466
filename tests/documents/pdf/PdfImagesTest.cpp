/*
 * Checks how JPEG files are read and placed in a PDF. The first half builds small files from
 * marker segments and gives them straight to JpegMarkerWalk, which reports an outcome, the size
 * and the colour space. The second half goes through clsPDF with files on disk: refusals must
 * leave the page untouched, and accepted pictures are followed from the page operators to the
 * embedded object. One test also runs the pdfimages program on the finished file.
 */
#include "documents/pdf/PdfDrawingFixture.h"

#include "documents/clsPDF/JpegMarkerWalk.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

QByteArray segment(quint8 code, const QByteArray& body)
{
    // The length counts its own two bytes but not the marker, and the high byte goes first. A body
    // of 15 bytes gives 17, written 00 11.
    const int length = static_cast<int>(body.size()) + 2;
    return QByteArray("\xFF") + char(code) + char(length >> 8) + char(length & 0xFF) + body;
}

// FF C0 00 11 08 01 E0 02 80 03 ...: 480 lines of 640 samples, three components.
QByteArray frame(int components = 3, quint8 code = 0xC0)
{
    QByteArray body("\x08\x01\xE0\x02\x80", 5);
    body += char(components);
    // Three bytes describe each component, so the length of the segment grows with their number.
    body += QByteArray(static_cast<qsizetype>(components) * 3, '\x01');
    return segment(code, body);
}

QByteArray app0(int unit)
{
    // The explicit lengths are needed because both literals contain zero bytes, at which a plain
    // conversion would stop.
    QByteArray body("JFIF\0\x01\x01", 7);
    body += char(unit);
    body += QByteArray("\0\x01\0\x01\0\0", 6);
    return segment(0xE0, body);
}

// A file of the header segments, padded by a comment to the size, then the end marker.
QByteArray jpegOf(const QByteArray& segments, qsizetype size = 300)
{
    QByteArray bytes = QByteArray("\xFF\xD8", 2) + segments;
    // What is taken off is the end marker (2) and the comment's own marker and length (4). With a
    // three-component frame, 21 bytes come before it, so 300 - 21 - 6 = 273 fill bytes. The size
    // must leave room for this, or the file comes out longer than asked.
    const qsizetype comment = size - bytes.size() - 2 - 4;
    bytes += segment(0xFE, QByteArray(comment, 'x'));
    return bytes + QByteArray("\xFF\xD9", 2);
}

TEST(JpegMarkerWalkTest, FrameSizeComponentsAndColourSpaces)
{
    const JpegMarkerWalk rgb(jpegOf(app0(1) + frame(3)));
    ASSERT_EQ(rgb.outcome(), JpegMarkerWalk::Outcome::Ok);
    EXPECT_EQ(rgb.pixelWidth(), 640);
    EXPECT_EQ(rgb.pixelHeight(), 480);
    EXPECT_EQ(rgb.colorSpaceName(), u"DeviceRGB"_s);
    EXPECT_EQ(JpegMarkerWalk(jpegOf(frame(1))).colorSpaceName(), u"DeviceGray"_s);
    EXPECT_EQ(JpegMarkerWalk(jpegOf(frame(4))).colorSpaceName(), u"DeviceCMYK"_s);
    // A progressive frame, C2, is read like the baseline C0.
    EXPECT_EQ(JpegMarkerWalk(jpegOf(frame(3, 0xC2))).pixelWidth(), 640);
    // Fill bytes where a marker is expected.
    EXPECT_EQ(JpegMarkerWalk(jpegOf(QByteArray("\xFF\xFF", 2) + frame(3))).pixelHeight(), 480);

    // Files from a real encoder carry further segments, such as tables, which the walk has to step
    // over to reach the frame.
    const JpegMarkerWalk qt(qtJpeg(64, 48));
    ASSERT_EQ(qt.outcome(), JpegMarkerWalk::Outcome::Ok);
    EXPECT_EQ(qt.pixelWidth(), 64);
    EXPECT_EQ(qt.pixelHeight(), 48);
    EXPECT_EQ(JpegMarkerWalk(qtJpeg(64, 48, QImage::Format_Grayscale8)).colorSpaceName(), u"DeviceGray"_s);
    EXPECT_EQ(JpegMarkerWalk(qtJpeg(64, 48, QImage::Format_RGB32, true)).outcome(), JpegMarkerWalk::Outcome::Ok);
}

TEST(JpegMarkerWalkTest, Refusals)
{
    using Outcome = JpegMarkerWalk::Outcome;
    // In this file of 300 bytes the comment starts at 21 and its length is 275, which leads to the
    // end marker at 298. The shorter length is 297 - 21 - 2 = 274, so the walk lands on a fill
    // byte at 297.
    QByteArray overrun = jpegOf(frame(3));
    // The comment's length leads to the byte just before the end marker.
    const qsizetype comment = overrun.indexOf("\xFF\xFE");
    const int shorter = (overrun.size() - 3) - comment - 2;
    overrun[comment + 2] = char(shorter >> 8);
    overrun[comment + 3] = char(shorter & 0xFF);

    struct Case {
        const char* name;
        QByteArray bytes;
        Outcome outcome;
    };
    // 250 bytes is the smallest size accepted. The start and end markers must be the very first
    // and last two bytes, so a single extra byte at the end gives BadMarker. A count of two
    // components and a file whose only frame is C9 both give NotJpeg.
    for (const Case& c : {Case{"249 bytes", jpegOf(frame(3), 249), Outcome::NotJpeg},
                          Case{"250 bytes", jpegOf(frame(3), 250), Outcome::Ok},
                          Case{"a byte after the end", jpegOf(frame(3)) + 'x', Outcome::BadMarker},
                          Case{"no start", QByteArray(1, 'x') + jpegOf(frame(3)).mid(1), Outcome::BadMarker},
                          Case{"density unit 3", jpegOf(app0(3) + frame(3)), Outcome::BadDensityUnit},
                          Case{"two components", jpegOf(frame(2)), Outcome::NotJpeg},
                          Case{"arithmetic frame only", jpegOf(frame(3, 0xC9)), Outcome::NotJpeg},
                          Case{"walk past the end", overrun, Outcome::NotJpeg}}) {
        EXPECT_EQ(JpegMarkerWalk(c.bytes).outcome(), c.outcome) << c.name;
    }
    // The unit can still be read after the refusal, and clsPDF's message for this case shows it.
    EXPECT_EQ(JpegMarkerWalk(jpegOf(app0(3) + frame(3))).densityUnit(), 3);
}

class PdfImagesTest : public PdfDrawingTest {
protected:
    // Writes the bytes into the scratch folder and returns the path. It uses EXPECT because
    // gtest's ASSERT macros work only in functions that return nothing.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString at = QDir(scratchFolder()).filePath(name);
        EXPECT_TRUE(writeFileBytes(at, bytes));
        return at;
    }
};

TEST_F(PdfImagesTest, FileNamesAndRefusedFilesLeaveNoTrace)
{
    const QByteArray bytes = jpegOf(frame(3));
    prompts()
        .expectMsgBox(u"Image format not supported.\r\nOnly JPEG images are supported.\r\nImpossible to include image in PDF file."_s)
        .withTitle(u"Image File - clsPDF 1.0"_s);
    // The bytes are a good JPEG, so the capital extension alone causes the refusal.
    EXPECT_EQ(pdf->PDFImageWidth(file(u"PHOTO.JPG"_s, bytes)), 0);
    prompts()
        .expectMsgBox(u"File photo does not have an extension\r\nInvalid filename specified."_s)
        .withTitle(u"Image File - clsPDF 1.0"_s);
    // No such file exists, yet the message is about the extension: the name is judged before the
    // file is opened.
    EXPECT_EQ(pdf->PDFImageHeight(u"photo"_s), 0);
    EXPECT_EQ(pdf->PDFImageWidth(file(u"photo.jpeg"_s, bytes)), 640);
    // Only the part after the last dot counts as the extension.
    EXPECT_EQ(pdf->PDFImageHeight(file(u"a.b.jpg"_s, bytes)), 480);
    // Measuring a picture does not add it to the document.
    EXPECT_EQ(pdf->imageCount(), 0);

    struct Refusal {
        QByteArray bytes;
        QString message;
    };
    const QString notJpeg = u"File Image is non JPEG\r\nCannot add image to PDF file."_s;
    for (const Refusal& r : {Refusal{jpegOf(frame(3), 249), notJpeg}, Refusal{jpegOf(frame(2)), notJpeg},
                             Refusal{jpegOf(frame(3)) + 'x', u"Invalid JPEG marker\r\nCannot add iamge to PDF file."_s},
                             Refusal{jpegOf(app0(3) + frame(3)),
                                     u"Invalid image resolution3Valid resolution is: 0, 1, 2.\r\nCannot add image to PDF file."_s}}) {
        prompts().expectMsgBox(r.message).withTitle(u"File Image - clsPDF 1.0"_s);
        const qsizetype at = mark();
        double x = 2, y = 3, w = 0, h = 0;
        // A refused picture writes nothing to the page and leaves the width at 0.
        pdf->PDFImage(file(u"bad.jpg"_s, r.bytes), x, y, w, h);
        EXPECT_EQ(mark(), at);
        EXPECT_EQ(w, 0);
    }
    prompts().expectMsgBox(notJpeg).withTitle(u"File Image - clsPDF 1.0"_s);
    // A missing file gets the same message as one that is not a JPEG.
    EXPECT_EQ(pdf->PDFImageWidth(QDir(scratchFolder()).filePath(u"missing.jpg"_s)), 0);
    EXPECT_EQ(pdf->imageCount(), 0);
}

TEST_F(PdfImagesTest, PlacementSizesWrittenBack)
{
    const QString photo = file(u"photo.jpg"_s, qtJpeg(300, 200));
    pdf->PDFSetUnit(2);
    double x = 2, y = 3, w = 0, h = 0;
    pdf->PDFImage(photo, x, y, w, h);
    // The size in points equals the pixels, and the position is turned to count from the bottom of
    // the page: 3 cm is 85.04 points, so 841.89 - 85.04 - 200 = 556.85.
    EXPECT_EQ(linesSince(), (QStringList{u"q"_s, u"300.00 0 0 200.00 56.69 556.85 cm /ImgJPEG1 Do Q"_s}));
    // Sizes given as 0 are filled in by the call, in the unit: 300 / 28.346 = 10.5833. The current
    // position then moves to the picture's far corner, 2 + 10.5833 and 3 + 7.0556.
    EXPECT_NEAR(w, 10.5833, 1e-4);
    EXPECT_NEAR(h, 7.0556, 1e-4);
    EXPECT_NEAR(pdf->currentX(), 12.5833, 1e-4);
    EXPECT_NEAR(pdf->currentY(), 10.0556, 1e-4);

    // When one side is 0 it follows from the other by the picture's proportions: 5 * 200 / 300 =
    // 3.3333, and below 2 * 300 / 200 = 3.
    double w5 = 5, h0 = 0;
    pdf->PDFImage(photo, x, y, w5, h0);
    EXPECT_NEAR(h0, 3.3333, 1e-4);
    double w0 = 0, h2 = 2;
    pdf->PDFImage(photo, x, y, w0, h2);
    EXPECT_DOUBLE_EQ(w0, 3);
    EXPECT_EQ(pdf->imageCount(), 3);
}

TEST_F(PdfImagesTest, OneFilePlacedTwiceIsEmbeddedTwiceUnchanged)
{
    const QByteArray bytes = qtJpeg(120, 80);
    const QString photo = file(u"photo.jpg"_s, bytes);
    begin();
    pdf->PDFImage(photo, 10.0, 10.0, 0.0, 0.0);
    pdf->PDFImage(photo, 10.0, 100.0, 60.0, 0.0);
    EXPECT_TRUE(pdf->pageContent().contains(u"/ImgJPEG1 Do Q"_s));
    EXPECT_TRUE(pdf->pageContent().contains(u"/ImgJPEG2 Do Q"_s));
    pdf->PDFEndDoc();

    const QByteArray pdfFile = written();
    // The whole file must stand between the stream words byte for byte, so the JPEG is neither
    // decoded nor compressed again.
    EXPECT_EQ(pdfFile.count("\r\nstream\r\n" + bytes + "\r\nendstream\r\n"), 2);
    EXPECT_EQ(pdfFile.count("/Length " + QByteArray::number(bytes.size()) + "\r\n"), 2);
    EXPECT_EQ(pdfFile.count("/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n"), 2);
    // The resources name each image by the object that follows them.
    const qsizetype resources = pdfFile.indexOf("/XObject << ");
    // Without a match the search below would read from the wrong place in the file.
    ASSERT_GT(resources, 0);
    const QRegularExpression named(u"/ImgJPEG(\\d) (\\d+) 0 R"_s);
    auto matches = named.globalMatch(QString::fromLatin1(pdfFile.mid(resources, 200)));
    int images = 0;
    while (matches.hasNext()) {
        const auto m = matches.next();
        ++images;
        // The number in the resource name must be the one the object itself carries, otherwise a
        // placement would draw the wrong picture.
        EXPECT_TRUE(object(pdfFile, m.captured(2).toInt()).contains("/Name /ImgJPEG" + m.captured(1).toLatin1() + ">>"));
    }
    EXPECT_EQ(images, 2);

    QProcess list;
    list.start(u"pdfimages"_s, {u"-list"_s, path});
    // If the program is not installed the wait fails, and so does the test.
    ASSERT_TRUE(list.waitForFinished(30000));
    const QString report = QString::fromLocal8Bit(list.readAllStandardOutput());
    EXPECT_EQ(report.count(u"jpeg"_s), 2) << report.toStdString();
    EXPECT_TRUE(report.contains(QRegularExpression(u"\\s120\\s+80\\s+rgb"_s))) << report.toStdString();
    // The tool reports damage it finds in a PDF on its error output, so that must stay empty too.
    EXPECT_TRUE(QString::fromLocal8Bit(list.readAllStandardError()).isEmpty());
}

TEST_F(PdfImagesTest, ImageLinkHasTheImageSizeAndNoText)
{
    const QString photo = file(u"photo.jpg"_s, qtJpeg(300, 200));
    begin();
    double x = 10, y = 20, w = 30.7, h = 0;
    // The height follows from the width, 30.7 * 200 / 300 = 20.467. The link area keeps only whole
    // numbers, 30 by 20.
    pdf->PDFImage(photo, x, y, w, h, u"https://rent.example/van"_s);
    ASSERT_EQ(pdf->pageLinkCount(), 1);
    const PDFLinkRecord& link = pdf->links().at(1, 1);
    EXPECT_DOUBLE_EQ(link.W, 30);
    EXPECT_DOUBLE_EQ(link.H, 20);   // 20.466 rounded down
    EXPECT_EQ(link.Target.toString(), u"https://rent.example/van"_s);
    // The link is written with an empty text, so its address is not drawn over the picture. The
    // blue text colour it sets remains afterwards.
    EXPECT_TRUE(pdf->pageContent().contains(u"() Tj"_s));
    EXPECT_FALSE(pdf->pageContent().contains(u"(https"_s));
    EXPECT_EQ(pdf->textColorOperator(), u"0.000 0.000 1.000 rg"_s);
    // The position moves by the full width, 10 + 30.7, and not by the link's 30.
    EXPECT_NEAR(pdf->currentX(), 40.7, 1e-9);
}

} // namespace
} // namespace qb::test
