/*
 * Writes a two-page PDF with fonts, images, a shared object, shapes and rotated text, then reads
 * it back with poppler's command line tools. The title, scale mode and margin are set before
 * open(); fonts, images and the footer object are loaded after it and before the first
 * BeginPage(), so that the pages can refer to them by name. Once closeAndCheck() has finished the
 * file, pdftotext gives its words, pdfinfo its title and pdftoppm a picture of the first page.
 */
#include "documents/pdfcreator/PdfCreatorFixture.h"

#include <QColor>
#include <QImage>

namespace qb::test {
namespace {

using PdfCreatorReadBackTest = PdfCreatorTest;

// Returns standard output, or a failure marker if the program does not finish within 30 seconds or
// exits with another code than 0. On that path errors is left untouched, so an empty error text
// alone does not prove that the program ran.
QString run(const QString& program, const QStringList& arguments, QString* errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<failed>");
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A page with every kind of drawing, read back by poppler: the text in its built-in and standard
// fonts, a form on each page, and a page that renders without complaint.
TEST_F(PdfCreatorReadBackTest, PageOfEveryDrawingReadsBack)
{
    pdf->setTitle(QStringLiteral("Rental (summary)"));
    pdf->setScaleMode(2);
    pdf->setMargin(10);
    open();
    pdf->LoadFont(QStringLiteral("F1"), QStringLiteral("Arial"), 1);
    pdf->LoadFont(QStringLiteral("F2"), QStringLiteral("Times New Roman"), 2);
    pdf->LoadFontStandard(QStringLiteral("F3"), QStringLiteral("Courier"), 0);
    QByteArray pixels;
    // Sixteen pixels of three bytes make the 48 bytes of a 4 x 4 image at 24 bits. The width is
    // even, so the two colours form columns.
    for (int i = 0; i < 16; ++i)
        pixels += QByteArray::fromHex(i % 2 ? "ff0000" : "0000ff");
    pdf->LoadImgFromArray(QStringLiteral("Im1"), pixels, QByteArray(), 4, 4, 24);
    // A palette image in ASCII85: every pixel index 1, green.
    pdf->setEncodeASCII85(true);
    // At one bit a pixel a row of eight is one byte, so eight bytes fill the image.
    pdf->LoadImgFromArray(QStringLiteral("Im2"), QByteArray(8, '\xff'), QByteArray::fromHex("ffffff00ff00"), 8, 8, 1);
    pdf->setEncodeASCII85(false);
    pdf->StartObject(QStringLiteral("Footer"), 7);
    // Drawn once here but counted twice below, once for each page.
    pdf->DrawText(105, 15, QStringLiteral("Quellbay Rentals"), QStringLiteral("F2"), 9, 2);
    pdf->EndObject();

    pdf->BeginPage();
    pdf->DrawText(20, 270, QStringLiteral("Rental agreement"), QStringLiteral("F1"), 18);
    pdf->DrawText(190, 270, QStringLiteral("No. 1042"), QStringLiteral("F1"), 12, 1);
    pdf->DrawText(20, 250, QStringLiteral("Deposit (cash): 250.00"), QStringLiteral("F3"), 10);
    pdf->SetColorStroke(255);
    pdf->SetLineWidth(0.5);
    pdf->Rectangle(20, 150, 80, 40, 1, 5);
    pdf->SetColorFill(65280);
    pdf->DrawCircle(140, 170, 15, 5);
    pdf->SetColorFill(-200);
    pdf->Arc(60, 100, 20, 0, 270, 1, true, 0, 10, 5);
    pdf->DrawImg(QStringLiteral("Im1"), 120, 120, 40, 40);
    pdf->DrawImg(QStringLiteral("Im2"), 20, 60, 30, 30);
    pdf->EndPage();
    pdf->BeginPage();
    pdf->DrawText(100, 200, QStringLiteral("Page two"), QStringLiteral("F2"), 14, 0, 45);
    pdf->EndPage();
    closeAndCheck();

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const char* expected : {"Rental agreement", "No. 1042", "Deposit (cash): 250.00", "Quellbay Rentals"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Quellbay Rentals")), 2);
    EXPECT_TRUE(pdfinfo(path).second.contains(QStringLiteral("Rental (summary)")));

    QString errors;
    const QString image = QDir(scratchFolder()).filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), path, image}, &errors);
    // Poppler can complain about a damaged file on standard error and still exit with 0.
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    // pdftoppm adds the page number and the extension to the name it is given.
    const QImage page(image + QStringLiteral("-1.png"));
    ASSERT_FALSE(page.isNull());
    // 35 mm from the left, 45 mm from the bottom of the 297 mm page, at 40 dots an inch.
    const QColor inside = page.pixelColor(qRound(35 / 25.4 * 40), qRound((297.04 - 45) / 25.4 * 40));
    // The point is the middle of Im2 when it hangs down from y = 60: 20 + 15 = 35 and 60 - 15 =
    // 45.
    EXPECT_EQ(inside, QColor(0, 255, 0)) << inside.name().toStdString();
}

} // namespace
} // namespace qb::test
