/*
 * Writes whole PDF files with clsPDF and checks them as bytes, by their object offsets and partly
 * through the external program pdfinfo. The fixture's begin starts a document at path and opens
 * its first page; PDFEndPage and PDFNewPage lead to further pages, PDFEndDoc finishes the file,
 * and written reads it back. Other tests pin down the page counters, the watermark, what PDFInit
 * keeps, rounding, and the errors raised when calls are out of order or files are not to be had.
 */
#include "documents/pdf/PdfWriterFixture.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

QString reference(const QString& name)
{
    // The reference files are found from the source directory fixed at build time, so the tests
    // can run from another working directory.
    return QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/documents/pdf/"_s + name;
}

// Every cross-reference entry points at its object's first line and startxref at "xref".
void expectOffsetsPointAtObjects(const QByteArray& file)
{
    // The 2 skips the line end before the keyword. If nothing is found the sum is 1, which the
    // next check rejects. The leading line end also keeps \"startxref\" from matching.
    const qsizetype xref = file.lastIndexOf("\r\nxref\r\n") + 2;
    ASSERT_GT(xref, 2);
    const qsizetype start = file.lastIndexOf("startxref\r\n");
    ASSERT_GT(start, 0);
    // \"startxref\" and its line end take up 11 bytes, so the number begins right after them.
    const qsizetype numberEnd = file.indexOf("\r\n", start + 11);
    EXPECT_EQ(file.mid(start + 11, numberEnd - start - 11).toLongLong(), xref);

    const QList<QByteArray> lines = file.mid(xref).split('\n');
    const int count = lines.at(1).trimmed().split(' ').at(1).toInt();
    EXPECT_EQ(lines.at(2), "0000000000 65535 f\r");
    for (int n = 1; n < count; ++n) {
        const QByteArray entry = lines.at(2 + n);
        // Readers find an entry by its position, which works only if each takes exactly 20 bytes,
        // line end included.
        ASSERT_EQ(entry.size(), 19) << "entry " << n;   // 18 characters and the CR before the LF
        const qsizetype offset = entry.left(10).toLongLong();
        EXPECT_TRUE(file.mid(offset).startsWith(QByteArray::number(n) + " 0 obj\r\n")) << "object " << n;
    }
}

// pdfinfo's report of the file; its complaints go to the error text.
struct PdfInfo {
    // Stays at -1 if pdfinfo cannot be started or does not finish within 30 seconds, so the check
    // for exit code 0 fails instead of passing by chance.
    int exitCode = -1;
    QString output;
    QString errors;
};

PdfInfo pdfinfo(const QString& path)
{
    QProcess process;
    process.start(u"pdfinfo"_s, {path});
    PdfInfo info;
    if (!process.waitForFinished(30000))
        return info;
    info.exitCode = process.exitCode();
    info.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    info.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return info;
}

using PdfDocumentTest = PdfWriterTest;

TEST_F(PdfDocumentTest, OnePageWithoutDrawingIsItsReferenceByteForByte)
{
    begin();
    pdf->PDFEndDoc();
    const QByteArray file = written();
    // Comparing bytes works only while the creation date in the file is the same on each run.
    EXPECT_EQ(file, fileBytes(reference(u"OnePage.pdf"_s)));
    expectOffsetsPointAtObjects(file);
    // An empty page still has a stream, object 2, and its length is kept apart in object 3, which
    // says 0.
    EXPECT_TRUE(object(file, 2).contains("<< /Length 3 0 R\r\n >>\r\nstream\r\nendstream\r\n"));
    EXPECT_EQ(object(file, 3), "3 0 obj\r\n0\r\nendobj\r\n");
}

TEST_F(PdfDocumentTest, ThreePagesOwnTheStreamsTwoFourAndSixAndTheirSlots)
{
    // The first page is opened by begin and the last is closed by PDFEndDoc, so three pages need
    // two pairs of PDFEndPage and PDFNewPage. Format and orientation are changed between the two
    // calls of a pair.
    begin();
    pdf->PDFEndPage();
    pdf->PDFFormatPage(3);
    pdf->PDFNewPage();
    pdf->PDFEndPage();
    pdf->PDFOrientation(0);
    pdf->PDFNewPage();
    pdf->PDFEndDoc();
    const QByteArray file = written();
    EXPECT_EQ(file, fileBytes(reference(u"ThreePages.pdf"_s)));
    expectOffsetsPointAtObjects(file);
    // Page n owns stream 2n and length object 2n + 1, so three pages take up objects 2 to 7.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(object(file, 2 * page).contains("<< /Length " + QByteArray::number(2 * page + 1) + " 0 R"));
        EXPECT_TRUE(object(file, 2 * page + 1).startsWith(QByteArray::number(2 * page + 1) + " 0 obj\r\n0\r\n"));
    }
    EXPECT_EQ(pdf->PDFNbPage(), 3);
    const PdfInfo info = pdfinfo(path);
    EXPECT_EQ(info.exitCode, 0);
    // pdfinfo can complain and still finish with exit code 0, so its error text must be empty too.
    EXPECT_TRUE(info.errors.isEmpty()) << info.errors.toStdString();
    EXPECT_TRUE(info.output.contains(QRegularExpression(u"Pages:\\s+3"_s))) << info.output.toStdString();
}

TEST_F(PdfDocumentTest, AnOffsetIsPaddedToTenDigits)
{
    // Enough page text that objects begin past byte 1000.
    pdf->PDFSetFont(1, 12, 0);
    begin();
    for (int i = 0; i < 8; ++i)
        pdf->PDFTextOut(u"ABC ABC ABC"_s, 1, 1 + i);
    pdf->PDFEndDoc();
    const QByteArray file = written();
    expectOffsetsPointAtObjects(file);
    const QRegularExpression entry(u"\r\n(\\d{10}) 00000 n\r\n"_s);
    auto it = entry.globalMatch(QString::fromLatin1(file));
    bool fourDigits = false;
    while (it.hasNext()) {
        const QString digits = it.next().captured(1);
        // Six zeros and then a digit other than zero mean an offset from 1000 to 9999, such as
        // 0000001234. This makes sure the padding was tested on a larger number.
        if (digits.startsWith(u"000000"_s) && digits.at(6) != u'0')
            fourDigits = true;
    }
    EXPECT_TRUE(fourDigits) << "no offset between 1000 and 9999";
}

TEST_F(PdfDocumentTest, PageCountsBeforeDuringAndAfterTheDocument)
{
    EXPECT_EQ(pdf->PDFNbPage(), -1);
    EXPECT_EQ(pdf->PDFPageNumber(), 0);
    begin();
    EXPECT_EQ(pdf->PDFNbPage(), 1);
    EXPECT_EQ(pdf->PDFPageNumber(), 1);
    pdf->PDFEndPage();
    pdf->PDFNewPage();
    // The page total lags behind: with page 2 already open it still says 1, and it reaches 2 only
    // once PDFEndDoc has run. The page number moves on at once.
    EXPECT_EQ(pdf->PDFNbPage(), 1);
    EXPECT_EQ(pdf->PDFPageNumber(), 2);
    pdf->PDFEndDoc();
    EXPECT_EQ(pdf->PDFNbPage(), 2);
    EXPECT_EQ(pdf->PDFPageNumber(), 2);
}

TEST_F(PdfDocumentTest, APageBegunWithoutEndPageHasNoSlotAndEndDocFailsWithNine)
{
    begin();
    // The first page was never ended, so closing the document runs into a missing entry and raises
    // error 9.
    pdf->PDFNewPage();
    try {
        pdf->PDFEndDoc();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
    }
}

TEST_F(PdfDocumentTest, TwoEndPagesOpenTwoCopiesAndDrawTheWatermarkTwice)
{
    pdf->PDFWatermark(u"DRAFT"_s);
    pdf->PDFFormatPage(3);
    begin();
    EXPECT_EQ(clsPDF::CountOccurrences(pdf->pageContent(), u"%DEBUT_TEXT/%"_s), 0);
    // Both calls are made without a new page between them. The count goes from 0 to 2, so the
    // watermark is drawn when a page is ended, once for each call.
    pdf->PDFEndPage();
    pdf->PDFEndPage();
    EXPECT_EQ(clsPDF::CountOccurrences(pdf->pageContent(), u"%DEBUT_TEXT/%"_s), 2);
    EXPECT_EQ(pdf->PDFGetPageWidth(), 612);
    EXPECT_EQ(pdf->PDFGetPageHeight(), 792);
    pdf->PDFNewPage();
    pdf->PDFEndDoc();
    EXPECT_TRUE(written().contains("/MediaBox [ 0 0 612 792]"));
}

TEST_F(PdfDocumentTest, TheWatermarkLeavesPinkHelveticaBoldFiftySelected)
{
    pdf->PDFWatermark(u"AB"_s);
    begin();
    pdf->PDFEndPage();
    // The font is changed after PDFEndPage, so finding the watermark's font afterwards shows that
    // PDFNewPage selects it. Callers must set their own font again after starting a page.
    pdf->PDFSetFont(1, 9, 0);
    pdf->PDFNewPage();
    EXPECT_EQ(pdf->currentFontName(), u"Helvetica-Bold"_s);
    EXPECT_EQ(pdf->currentFontSize(), 50);
    EXPECT_EQ(pdf->textColorOperator(), u"1.000 0.753 0.796 rg"_s);
    // "AB" is 37.5 points wide at 50: turned 45 degrees about the point worked from the page.
    const QStringList lines = pdf->pageContent().split(u"\r\n"_s);
    EXPECT_EQ(lines.at(0), u"q 1.000 0.753 0.796 rg "_s);
    EXPECT_TRUE(lines.at(3).endsWith(u" Tm"_s)) << lines.at(3).toStdString();
    // Cosine and sine of 45 degrees are both 0.70711, and the four values are the rotation part of
    // the text matrix.
    EXPECT_TRUE(lines.at(3).startsWith(u"0.70711 0.70711 -0.70711 0.70711 "_s)) << lines.at(3).toStdString();
    EXPECT_EQ(lines.at(4), u"/F2 50.00 Tf"_s);
    EXPECT_EQ(lines.at(5), u"(AB) Tj"_s);
    pdf->PDFEndDoc();
    // Three copies on two pages: with a watermark set, a page can carry it more than once.
    EXPECT_EQ(clsPDF::CountOccurrences(QString::fromLatin1(written()), u"(AB) Tj"_s), 3);
}

TEST_F(PdfDocumentTest, ASecondDocumentAfterInitIsNumberedAfresh)
{
    pdf->PDFTitle(u"Delivery note"_s);
    pdf->PDFAuthor(u"Depot"_s);
    pdf->PDFSetUnit(0);
    pdf->PDFSetZoomMode(75);
    begin();
    pdf->PDFEndPage();
    pdf->PDFFormatPage(3);
    pdf->PDFNewPage();
    pdf->PDFEndDoc();

    // The same object is used again. Unit and page size return to their defaults, and object
    // numbers and page count start over.
    pdf->PDFInit();
    EXPECT_EQ(pdf->PDFGetUnit(), u"cm"_s);
    EXPECT_EQ(pdf->PDFGetPageWidth(), 595.28);
    // The second document needs its own path before begin, because written reads whatever path
    // names.
    path = QDir(scratchFolder()).filePath(u"Second.pdf"_s);
    begin();
    pdf->PDFEndDoc();
    const QByteArray file = written();
    expectOffsetsPointAtObjects(file);
    // The title and the zoom stay; the other information texts are emptied.
    EXPECT_TRUE(object(file, 1).contains("/Author ()\r\n"));
    EXPECT_TRUE(object(file, 1).contains("/Title (Delivery note)\r\n"));
    // One page with two fonts is numbered like this: information 1, stream 2, length 3, fonts 4
    // and 5, page tree 6, resources 7, page 8. A number left over from the first document would
    // shift them.
    EXPECT_EQ(object(file, 8), "8 0 obj\r\n<< /Type /Page\r\n/Parent 6 0 R\r\n/MediaBox [ 0 0 595.28 841.89]\r\n"
                               "/Resources 7 0 R\r\n/Contents 2 0 R\r\n>>\r\nendobj\r\n");
    EXPECT_TRUE(object(file, 7).contains("/Font << \r\n/F1 4 0 R \r\n/F2 5 0 R \r\n>>"));
    // The zoom of 75 percent set before PDFInit is still in force and is written as the factor
    // 0.75.
    EXPECT_TRUE(catalog(file).contains("/OpenAction [8 0 R /XYZ null null 0.75]"));
    EXPECT_EQ(pdf->PDFNbPage(), 1);
}

TEST_F(PdfDocumentTest, GetXRoundsHalvesToEven)
{
    pdf->PDFSetFont(1, 10, 0);
    begin();
    // Both halves are needed: 2.5 must give 2 and 3.5 must give 4. Rounding halves up would give 3
    // for the first and still pass the second.
    pdf->PDFTextOut(QString(), 2.5, 5);
    EXPECT_EQ(pdf->PDFGetX(), 2);
    pdf->PDFTextOut(QString(), 3.5, 5);
    EXPECT_EQ(pdf->PDFGetX(), 4);
    EXPECT_EQ(pdf->PDFGetY(), 15);
}

TEST_F(PdfDocumentTest, NumberTextsAndOccurrenceCounts)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Here a half is rounded away from zero, 0.125 to 0.13, unlike PDFGetX. The last value is a
    // tenth of a centimetre in points, 2.8346.
    for (const Case& c : {Case{2.5, 2, "2.50"}, Case{0.125, 2, "0.13"}, Case{-56.693, 2, "-56.69"},
                          Case{1234.5, 3, "1234.500"}, Case{0.1 * 72 / 2.54, 2, "2.83"}})
        EXPECT_EQ(clsPDF::FormatDecimal(c.value, c.decimals), QString::fromLatin1(c.text)) << c.value;
    // Matches may overlap: \"aa\" is found at positions 0 and 1 of \"aaa\". Case counts, so \"A\"
    // is not found in \"abc\".
    EXPECT_EQ(clsPDF::CountOccurrences(u"aaa"_s, u"aa"_s), 2);
    EXPECT_EQ(clsPDF::CountOccurrences(u"a b  c"_s, u" "_s), 3);
    EXPECT_EQ(clsPDF::CountOccurrences(u"abc"_s, u"A"_s), 0);
}

TEST_F(PdfDocumentTest, ConfirmAndViewAtTheEnd)
{
    QStringList opened;
    setDocumentOpener([&opened](const QString& p) { opened << p; });
    pdf->PDFConfirm(true);
    pdf->PDFView(true);
    prompts().expectMsgBox(u"PDF file generated."_s).withTitle(u"Generated PDF file - clsPDF 1.0"_s);
    begin();
    pdf->PDFEndDoc();
    // The opener refers to a local list, so it is removed before the checks and cannot outlive the
    // test.
    setDocumentOpener(nullptr);
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_EQ(prompts().recorded().at(0).icon, ui::Icon::None);
}

TEST_F(PdfDocumentTest, AFileThatCannotBeMadeIsError70AndAMissingFolderLeavesNoFile)
{
    const QString folder = QDir(scratchFolder()).filePath(u"taken.pdf"_s);
    // A folder stands where the file should go, so the file cannot be created, and PDFFileName
    // itself already raises the error.
    QDir().mkpath(folder);
    try {
        pdf->PDFFileName(folder);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::PermissionDenied);
    }
    const QString missing = scratchFolder() + u"/missing/a.pdf"_s;
    // A path in a missing folder is accepted without complaint and even reported back. The error
    // comes only from PDFBeginDoc, so callers must be ready for it there.
    pdf->PDFFileName(missing);
    EXPECT_EQ(pdf->PDFGetFileName(), missing);
    try {
        pdf->PDFBeginDoc();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::ObjectNotSet);
    }
}

TEST_F(PdfDocumentTest, InformationTextsAreEscapedAndReadable)
{
    // Brackets and backslashes delimit or escape PDF strings, so each gets a backslash, including
    // the closing bracket that has no partner.
    pdf->PDFTitle(u"Hire (contract) 12) \\ Kaya"_s);
    // The letter and the quote mark each become one byte of code page 1252. The emoji is two
    // UTF-16 units in a QString but must give a single question mark.
    pdf->PDFSubject(u"Deposit :-) for Zoë’s tent 🙂"_s);
    pdf->PDFAuthor(u"Counter"_s);
    begin();
    pdf->PDFEndDoc();
    const QByteArray info = object(written(), 1);
    EXPECT_TRUE(info.contains("/Title (Hire \\(contract\\) 12\\) \\\\ Kaya)\r\n")) << info.constData();
    // The quote mark is in the code page, the emoji is not.
    EXPECT_TRUE(info.contains("/Subject (Deposit :-\\) for Zo\xeb\x92s tent ?)\r\n")) << info.constData();
    // The fixture's clock stands still at this moment, which is also what keeps the files with
    // stored references comparable.
    EXPECT_TRUE(info.contains("/CreationDate (D:20240315103000)\r\n"));
    expectOffsetsPointAtObjects(written());
    const PdfInfo read = pdfinfo(path);
    EXPECT_EQ(read.exitCode, 0);
    EXPECT_TRUE(read.errors.isEmpty()) << read.errors.toStdString();
    // A separate reader gets the title back without the added backslashes, so the escaping is
    // valid PDF and not just what this test expects.
    EXPECT_TRUE(read.output.contains(u"Hire (contract) 12) \\ Kaya"_s)) << read.output.toStdString();
}

// Runs the writer with no fonts in the program folder, by giving the fixture an empty list to
// install.
class PdfWithoutMetricsTest : public PdfWriterTest {
protected:
    QStringList programFonts() const override { return {}; }
};

TEST_F(PdfWithoutMetricsTest, EndDocRaisesFileNotFoundNamingTheFolder)
{
    EXPECT_TRUE(pdf->fontNames().isEmpty());
    begin();
    try {
        // A document can be begun without font files. Their absence is reported only when the
        // document is finished, and the message must name the folder that was searched.
        pdf->PDFEndDoc();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
        EXPECT_TRUE(e.description().contains(programFolder())) << e.description().toStdString();
    }
}

} // namespace
} // namespace qb::test
