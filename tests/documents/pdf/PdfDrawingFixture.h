#pragma once
// The drawing tests' writer: one font, Helvetica, whose few glyphs have round widths, the unit
// set to points on an A4 page (841.89 points high) and the content of the page read line by line.

#include "documents/pdf/PdfWriterFixture.h"

#include "support/FileBytes.h"

#include <QImage>
#include <QImageWriter>
#include <QBuffer>

#include <map>

namespace qb::test {

// Widths in thousandths of the size: "A" at size 10 is 5 points, "W" at size 12 is 9, "Home" at
// size 12 is 30.6 and "up" at size 12 is 12.
inline QByteArray drawingMetrics()
{
    const std::map<char, int> widths = {{' ', 278}, {'A', 500}, {'B', 250}, {'C', 722}, {'H', 700}, {'W', 750},
                                        {'e', 500}, {'m', 850}, {'o', 500}, {'p', 500}, {'u', 500}};
    QByteArray text = "StartFontMetrics 4.1\r\nFontName Helvetica\r\nStartCharMetrics 11\r\n";
    for (const auto& [c, w] : widths)
        text += "C " + QByteArray::number(static_cast<unsigned char>(c)) + " ; WX " + QByteArray::number(w) +
                " ; N g ; B 0 0 0 0 ;\r\n";
    return text + "EndCharMetrics\r\nEndFontMetrics\r\n";
}

class PdfDrawingTest : public PdfWriterTest {
protected:
    QStringList programFonts() const override { return {}; }

    void SetUp() override
    {
        QDir().mkpath(programFolder());
        ASSERT_TRUE(writeFileBytes(QDir(programFolder()).filePath(QStringLiteral("Helvetica.afm")), drawingMetrics()));
        PdfWriterTest::SetUp();
        pdf->PDFSetUnit(0);
        pdf->PDFSetCellMargin(3);
        pdf->PDFSetFont(0, 12, 0);
    }

    // The page content's lines since the mark, without their CR LF.
    QStringList linesSince(qsizetype mark = 0) const
    {
        QStringList lines = pdf->pageContent().mid(mark).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        return lines;
    }
    qsizetype mark() const { return pdf->pageContent().size(); }
};

// A JPEG file of a picture of that size as Qt writes it.
inline QByteArray qtJpeg(int width, int height, QImage::Format format = QImage::Format_RGB32, bool progressive = false)
{
    QImage image(width, height, format);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

} // namespace qb::test
