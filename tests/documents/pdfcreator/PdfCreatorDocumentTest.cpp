/*
 * Tests the files that clsPDFCreator writes, from opening through BeginPage and EndPage pairs to
 * ClosePDFFile. Some are compared byte for byte with reference files, others are searched for
 * single entries or read by the external pdfinfo program. The cross-reference helper follows each
 * offset back to its object. A document is complete only after ClosePDFFile, so most checks read
 * the file after that call.
 */
#include "documents/pdfcreator/PdfCreatorFixture.h"

#include "platform/types/Error.h"

#include <QRegularExpression>

namespace qb::test {
namespace {

using PdfCreatorDocumentTest = PdfCreatorTest;

// Every cross-reference line is 20 bytes and points at its object's first line.
void expectCrossReference(const QByteArray& file, int objects)
{
    // Steps over the line end in front of "xref". If the table is missing, the search gives -1 and
    // the sum is 1, which the next check rejects.
    const qsizetype xref = file.lastIndexOf("\r\nxref\r\n") + 2;
    ASSERT_GT(xref, 2);
    const QList<QByteArray> lines = file.mid(xref).split('\n');
    EXPECT_EQ(lines.at(1), "0 " + QByteArray::number(objects + 1) + "\r");
    for (int n = 1; n <= objects; ++n) {
        // The split removed the line feed, which belongs to the 20 bytes of an entry. Its first
        // ten characters are the byte offset of the object.
        const QByteArray entry = lines.at(2 + n) + '\n';
        ASSERT_EQ(entry.size(), 20) << "object " << n;
        EXPECT_TRUE(file.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(n) + " 0 obj\r\n")) << n;
    }
    const qsizetype start = file.lastIndexOf("startxref\r");
    // The 10 is the length of "startxref" and its carriage return. The number after it must be the
    // offset of the table found above.
    EXPECT_EQ(file.mid(start + 10, file.indexOf('\r', start + 10) - start - 10).toLongLong(), xref);
    EXPECT_TRUE(file.endsWith("%%EOF\r\r\n"));
}

TEST_F(PdfCreatorDocumentTest, DocumentsMatchTheirReferenceFiles)
{
    open();
    pdf->ClosePDFFile();
    EXPECT_EQ(written(), fileBytes(pdfCreatorReference(QStringLiteral("NoPage.pdf"))));
    // The only complaint of a reader is that there is no page to show.
    const QStringList complaints = pdfinfo(path).second.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QStringLiteral("Error"));
    EXPECT_EQ(complaints.size(), 2);
    EXPECT_TRUE(complaints.value(0).contains(QStringLiteral("Invalid page count 0")));
    // A document without pages has 4 objects and each page adds 3, so the two pages below make 4 +
    // 2 * 3 = 10.
    expectCrossReference(written(), 4);

    open();
    EXPECT_EQ(pdf->BeginPage(), 1);
    pdf->EndPage();
    EXPECT_EQ(pdf->BeginPage(), 2);
    pdf->EndPage();
    EXPECT_EQ(pdf->Pages(), 2);
    closeAndCheck();
    EXPECT_EQ(written(), fileBytes(pdfCreatorReference(QStringLiteral("TwoPages.pdf"))));
    expectCrossReference(written(), 10);
}

TEST_F(PdfCreatorDocumentTest, FileBeginsWithTheHeaderAndTheInfoObject)
{
    // The title is set before opening because the info object comes straight after the header. Its
    // parentheses and backslash are escaped in the file, and pdfinfo must show them plain again.
    pdf->setTitle(QStringLiteral("Hire (week) C:\\rentals"));
    open();
    closeAndCheck();
    const QByteArray file = written();
    EXPECT_TRUE(file.startsWith("%PDF-1.3\r\n1 0 obj\r\n<<\r/Title (Hire \\(week\\) C:\\\\rentals)\r"));
    EXPECT_TRUE(file.contains("/Creator  ("));
    EXPECT_TRUE(file.contains("\r/CreationDate (D:20240315103000+01'00')\r>>\r\n")) << file.toStdString();
    EXPECT_TRUE(pdfinfo(path).second.contains(QStringLiteral("Hire (week) C:\\rentals")));
}

TEST_F(PdfCreatorDocumentTest, PaperOrientationAndUnitsReachThePagesTree)
{
    struct Case {
        std::function<void(clsPDFCreator&)> set;
        QByteArray expected;
    };
    // Orientation 1 adds a rotation and leaves the box upright. Scale modes convert to points: in
    // mode 2 a width of 210 is 210 * 72 / 25.4 = 595.276. In mode 3 a margin of 1 is 28.346, taken
    // off each side of the crop box, so its right edge is 595.2 - 28.346 = 566.854.
    const std::vector<Case> cases{
        {[](clsPDFCreator& p) { p.setOrientation(1); }, "/MediaBox [0 0 595.2 842]\r/CropBox [0 0 595.2 842]\r/Rotate 90\r"},
        {[](clsPDFCreator& p) { p.setOrientation(2); }, "/CropBox [0 0 595.2 842]\r\r/Kids"},
        {[](clsPDFCreator& p) { p.setScaleMode(2); p.setPaperWidth(210); }, "/MediaBox [0 0 595.276 842]"},
        {[](clsPDFCreator& p) { p.setPaperSize(1); }, "/MediaBox [0 0 842 1190.5]"},
        {[](clsPDFCreator& p) { p.setPaperSize(3); p.setPaperSize(7); }, "/MediaBox [0 0 612 864]"},
        {[](clsPDFCreator& p) { p.setScaleMode(3); p.setMargin(1); }, "/CropBox [28.346 28.346 566.854 813.654]"},
        {[](clsPDFCreator& p) { p.setScaleMode(9); p.setPaperHeight(100); }, "/MediaBox [0 0 595.2 0]"},
    };
    for (const Case& c : cases) {
        // A new instance for each case keeps earlier paper settings out of the expected boxes.
        pdf = std::make_unique<clsPDFCreator>();
        c.set(*pdf);
        open();
        pdf->ClosePDFFile();
        EXPECT_TRUE(written().contains(c.expected)) << c.expected.toStdString();
    }
}

TEST_F(PdfCreatorDocumentTest, PaperWidthMakesTheSizeCustomUntilACodeIsSet)
{
    pdf->setPaperSize(1);
    // Setting the width changes the code to 255 and keeps the height of the size chosen before. A
    // later code replaces both sides.
    pdf->setPaperWidth(500);
    EXPECT_EQ(pdf->paperSize(), 255);
    EXPECT_FLOAT_EQ(pdf->paperHeight(), 1190.5f);
    pdf->setPaperSize(2);
    EXPECT_EQ(pdf->paperSize(), 2);
    EXPECT_FLOAT_EQ(pdf->paperWidth(), 612);
    EXPECT_FLOAT_EQ(pdf->paperHeight(), 792);
}

TEST_F(PdfCreatorDocumentTest, EmptyNameMakesAFileInTheProgramFolder)
{
    QString name;
    // The chosen name is returned through the argument, which is the only way for the test to find
    // the file.
    pdf->InitPDFFile(name);
    pdf->ClosePDFFile();
    // Day 15, 10:30:00 and one digit: 151030000 to 151030009.
    const QRegularExpression pattern(QStringLiteral("^~90088F[0-9]\\.pdf$"));
    ASSERT_TRUE(name.startsWith(programFolder() + QLatin1Char('/'))) << name.toStdString();
    EXPECT_TRUE(pattern.match(name.mid(programFolder().size() + 1)).hasMatch()) << name.toStdString();
    EXPECT_TRUE(fileBytes(name).startsWith("%PDF-1.3\r\n"));
}

TEST_F(PdfCreatorDocumentTest, SecondDocumentOnOneInstanceStartsClean)
{
    open();
    pdf->LoadFont(QStringLiteral("F1"), QStringLiteral("Arial"), 0);
    pdf->StartObject(QStringLiteral("Logo"), 7);
    pdf->EndObject();
    pdf->BeginPage();
    pdf->EndPage();
    const QString first = QDir(scratchFolder()).filePath(QStringLiteral("First.pdf"));
    pdf->ClosePDFFile();
    // Both documents use the same path, so the first is moved away before the second is opened.
    QFile::rename(path, first);

    open();
    EXPECT_EQ(pdf->Pages(), 0);
    EXPECT_EQ(pdf->BeginPage(), 1);
    pdf->EndPage();
    closeAndCheck();
    const QByteArray file = written();
    EXPECT_TRUE(file.contains("/Count 1\r")) << file.toStdString();
    // Page object 5 shows that the numbering started again after the 4 objects of an empty
    // document.
    EXPECT_TRUE(file.contains("/Kids [5 0 R  ]"));
    EXPECT_FALSE(file.contains("/Logo"));
    EXPECT_FALSE(file.contains("/Font"));
    // The font loaded for the first document is forgotten, and a text in an unknown font measures
    // 0.
    EXPECT_EQ(pdf->Length(QStringLiteral("A"), QStringLiteral("F1"), 10), 0.0f);
}

TEST_F(PdfCreatorDocumentTest, OpenFileIsLeftUnfinishedByTheNextInitPDFFile)
{
    open();
    pdf->BeginPage();
    const QString second = QDir(scratchFolder()).filePath(QStringLiteral("Second.pdf"));
    pdf->InitPDFFile(QString(second));
    // The first file gets no cross-reference table: opening another file doesn't finish it. The
    // new document must be complete all the same.
    EXPECT_FALSE(written().contains("xref"));
    pdf->BeginPage();
    pdf->EndPage();
    pdf->ClosePDFFile();
    EXPECT_EQ(pdfinfo(second).first, 0);
}

TEST_F(PdfCreatorDocumentTest, FailuresReachTheCaller)
{
    // No file open.
    EXPECT_THROW(pdf->BeginPage(), Error);
    EXPECT_THROW(pdf->InitPDFFile(QDir(scratchFolder()).filePath(QStringLiteral("no/such/folder.pdf"))), Error);

    open();
    // Each page takes three objects: the object numbers run out before the page count does, and
    // the page that would pass them fails whole.
    std::int16_t pages = 0;
    try {
        for (;;) {
            // If BeginPage throws, the assignment doesn't happen, so the variable keeps the number
            // of the last page that worked.
            pages = pdf->BeginPage();
            pdf->EndPage();
        }
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
    // Object numbers are 16-bit: 4 + 3 * 10921 = 32767, the largest value, so the next page has no
    // number left.
    EXPECT_EQ(pages, 10921);
    EXPECT_EQ(pdf->Pages(), 10921);
    const qsizetype size = written().size();
    EXPECT_THROW(pdf->BeginPage(), Error);
    // The refused page leaves no partial object behind: the file keeps its size and still ends
    // with a complete object.
    EXPECT_EQ(written().size(), size);
    EXPECT_TRUE(written().endsWith("endobj\r\n"));
}

TEST_F(PdfCreatorDocumentTest, FormatNumWritesPlainNumbersWithAPoint)
{
    // At most three decimals and seven significant digits are kept: 123.4567 gives 123.457, but
    // 12345.678 gives 12345.68 and 123456789 gives 123456800. Halves go to the even digit, so
    // 0.0025 becomes 0.002. Trailing zeros are dropped, small values are never written with an
    // exponent, and a negative value that rounds to zero loses its sign.
    const std::vector<std::pair<double, QString>> cases{
        {595.2f, "595.2"}, {842, "842"}, {0.5, "0.5"}, {-12.25, "-12.25"}, {123.4567, "123.457"},
        {12345.678, "12345.68"}, {0.0005, "0"}, {0.0025, "0.002"}, {-0.0001, "0"}, {1e-7, "0"},
        {123456789, "123456800"}, {-0.5, "-0.5"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(clsPDFCreator::FormatNum(value, 3), text) << value;
}

} // namespace
} // namespace qb::test
