/*
 * Tests links and bookmarks at two levels: PdfLinkGrid on its own, then clsPDF writing whole
 * documents. The grid tests read the stored records and tree indexes directly. The document tests
 * start with begin(), add links or bookmarks, and look at the bytes on disk once PDFEndDoc has
 * run, because annotations and the outline are checked in the finished file. Several of them also
 * run the external pdfinfo program, so a reader other than these tests has to accept the file.
 */
#include "documents/pdf/PdfDrawingFixture.h"

#include "documents/clsPDF/PdfLinkGrid.h"
#include "platform/types/Error.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Runs the call and turns a thrown Error into its number, with 0 for no error. Exceptions of other
// types pass through and fail the test.
int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

TEST(PdfLinkGridTest, GridBoundsAndTheOutlineTree)
{
    PdfLinkGrid grid;
    PDFLinkRecord record;
    record.X = 5;
    // Both indexes run from 1 to 1000: the far corner is accepted, while 0 and 1001 are refused. A
    // cell that was never set reads as a record with X 0.
    grid.set(1000, 1000, record);
    EXPECT_DOUBLE_EQ(grid.at(1000, 1000).X, 5);
    EXPECT_DOUBLE_EQ(grid.at(3, 7).X, 0);
    EXPECT_EQ(errorOf([&] { grid.set(1001, 1, record); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { grid.set(1, 1001, record); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { grid.set(0, 1, record); }), err::SubscriptOutOfRange);

    // The second argument is the level: A and C are at the top and B is a child of A. Bookmarks
    // are indexed from 0 in the order they were added.
    grid.addBookmark(u"A"_s, 0, 2, 1);
    grid.addBookmark(u"B"_s, 1, 5, 1);
    grid.addBookmark(u"C"_s, 0, 1, 2);
    // The result 2 is the index of C, the last bookmark at the top level. The outline root takes
    // the index after the last bookmark, so A and C have Parent 3 while B has Parent 0, which is
    // A.
    EXPECT_EQ(grid.linkOutline(), 2);
    const auto& b = grid.bookmarks();
    EXPECT_EQ(b[0].Parent, 3);
    EXPECT_TRUE(b[0].HasNext && b[0].Next == 2);
    EXPECT_TRUE(b[0].HasFirst && b[0].First == 1 && b[0].HasLast && b[0].Last == 1);
    EXPECT_FALSE(b[0].HasPrev);
    EXPECT_EQ(b[1].Parent, 0);
    // B is an only child, so it has no sibling on either side, and C must not be linked as its
    // next one although it was added right after it.
    EXPECT_FALSE(b[1].HasNext || b[1].HasPrev || b[1].HasFirst);
    EXPECT_TRUE(b[2].HasPrev && b[2].Prev == 0);
    EXPECT_EQ(b[2].Parent, 3);

    // Three level sequences that give no usable parent: a first bookmark below the top, a jump
    // from 0 to 2, and a negative level. Adding them succeeds; linkOutline is what throws.
    for (const std::vector<std::int16_t>& levels : {std::vector<std::int16_t>{1}, std::vector<std::int16_t>{0, 2},
                                                    std::vector<std::int16_t>{0, -1}}) {
        PdfLinkGrid bad;
        for (std::int16_t level : levels)
            bad.addBookmark(u"x"_s, level, 0, 1);
        EXPECT_EQ(errorOf([&] { bad.linkOutline(); }), err::SubscriptOutOfRange) << levels.back();
    }
}

struct PdfInfo {
    // Stays -1 when pdfinfo can't be started or doesn't finish in time, so a test that expects 0
    // fails instead of passing without a check.
    int exitCode = -1;
    QString errors;
};

PdfInfo pdfinfo(const QString& path)
{
    QProcess process;
    process.start(u"pdfinfo"_s, {path});
    PdfInfo info;
    // Waits up to 30 seconds. The exit code and error text are read only after the process has
    // ended.
    if (process.waitForFinished(30000)) {
        info.exitCode = process.exitCode();
        info.errors = QString::fromLocal8Bit(process.readAllStandardError());
    }
    return info;
}

using PdfLinksTest = PdfDrawingTest;

TEST_F(PdfLinksTest, TextLinkRecordAndItsAnnotation)
{
    begin();
    double x = 100, y = 200;
    QString text = u"Home"_s, link = u"next.html"_s;
    pdf->PDFLink(x, y, text, link);
    const QStringList lines = linesSince();
    EXPECT_EQ(lines.constFirst(), u"%DEBUT_LINK/%"_s);
    EXPECT_EQ(lines.constLast(), u"%FIN_LINK/%"_s);
    EXPECT_TRUE(lines.contains(u"(Home) Tj"_s));
    // The underline bar is a filled rectangle on the line right after the text block ends. The
    // underline is switched off again after the link.
    EXPECT_TRUE(lines.at(lines.indexOf(u"ET"_s) + 1).endsWith(u" re f"_s));
    EXPECT_FALSE(pdf->underlineOn());

    // The grid is indexed by page and then by link on that page, both from 1. Y is measured from
    // the bottom of the page: 841.89 - 200 = 641.89.
    const PDFLinkRecord& r = pdf->links().at(1, 1);
    EXPECT_DOUBLE_EQ(r.X, 100);
    EXPECT_DOUBLE_EQ(r.Y, 641.89);
    EXPECT_DOUBLE_EQ(r.W, 30);
    EXPECT_DOUBLE_EQ(r.H, 12);
    EXPECT_EQ(r.Target.toString(), u"next.html"_s);
    pdf->PDFEndDoc();
    // The rectangle is X, Y, X + W, Y - H: 100 + 30 = 130 and 641.89 - 12 = 629.89.
    EXPECT_TRUE(written().contains("/Rect [100 641.89 130 629.89]"));
    EXPECT_TRUE(written().contains("/URI (next.html)"));
}

TEST_F(PdfLinksTest, EmptyTargetZeroTargetAndTheCurrentPosition)
{
    begin();
    pdf->PDFTextOut(u"W"_s, 10, 20);
    // Zero coordinates take the position behind the "W", which is 9 wide and 12 high: 10 + 9 = 19
    // and 20 + 12 = 32. PDFLink writes them back into x and y, and an empty target becomes the
    // link's own text.
    double x = 0, y = 0;
    QString text = u"Home"_s, link;
    pdf->PDFLink(x, y, text, link);
    EXPECT_EQ(link, u"Home"_s);
    EXPECT_DOUBLE_EQ(x, 19);
    EXPECT_DOUBLE_EQ(y, 32);
    EXPECT_DOUBLE_EQ(pdf->links().at(1, 1).X, 19);
    EXPECT_EQ(pdf->links().at(1, 1).Target.toString(), u"Home"_s);

    // A target of "0" is treated like an empty one, so the text "Rates" takes its place.
    QString zero = u"0"_s;
    pdf->PDFLink(10.0, 10.0, u"Rates"_s, zero);
    EXPECT_EQ(pdf->links().at(1, 2).Target.toString(), u"Rates"_s);
}

TEST_F(PdfLinksTest, LinksOnTheFirstAndThirdPagesOnly)
{
    begin();
    pdf->PDFLink(10.0, 10.0, u"A"_s, u"a.html"_s);
    pdf->PDFLink(10.0, 30.0, u"B"_s, u"b.html"_s);
    for (int page = 0; page < 2; ++page) {
        pdf->PDFEndPage();
        pdf->PDFNewPage();
    }
    pdf->PDFLink(10.0, 10.0, u"C"_s, u"c.html"_s);
    EXPECT_EQ(pdf->pageLinkCounts().at(1), 2);
    EXPECT_EQ(pdf->pageLinkCounts().at(2), 0);
    EXPECT_EQ(pdf->pageLinkCounts().at(3), 1);
    EXPECT_FALSE(pdf->pageHasLinks().at(2));
    pdf->PDFEndDoc();

    const QByteArray file = written();
    QList<QByteArray> pages;
    // The line end in the search text keeps "/Type /Pages" from matching. Each slice runs to the
    // object's endobj, so annotations are counted for one page at a time.
    for (qsizetype at = file.indexOf("<< /Type /Page\r\n"); at >= 0; at = file.indexOf("<< /Type /Page\r\n", at + 1))
        pages << file.mid(at, file.indexOf("endobj", at) - at);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].count("/Subtype /Link"), 2);
    EXPECT_FALSE(pages[1].contains("/Annots"));
    EXPECT_EQ(pages[2].count("/Subtype /Link"), 1);
    EXPECT_EQ(pdfinfo(path).exitCode, 0);
}

TEST_F(PdfLinksTest, The1001stLinkOfAPageFails)
{
    begin();
    for (int i = 0; i < 1000; ++i)
        pdf->PDFLink(10.0, 10.0, u"A"_s, u"a.html"_s);
    // The grid has no column 1001, so the call throws. The page's count has already gone up by
    // then and reads 1001.
    EXPECT_EQ(errorOf([&] { pdf->PDFLink(10.0, 10.0, u"A"_s, u"a.html"_s); }), err::SubscriptOutOfRange);
    EXPECT_EQ(pdf->pageLinkCount(), 1001);
}

TEST_F(PdfLinksTest, OutlineOfNoneOneAndTwoBookmarks)
{
    begin();
    pdf->PDFEndDoc();
    EXPECT_FALSE(written().contains("/Outlines"));
    EXPECT_EQ(pdf->outlineRootObject(), 0);

    // Each further document of the instance after PDFInit, as a caller makes one.
    pdf->PDFInit();
    // In points, the bookmark at 2.0 lands at 841.89 - 2 = 839.89.
    pdf->PDFSetUnit(0);
    pdf->PDFUseOutlines(true);
    begin();
    pdf->PDFSetBookmark(u"Vans"_s, 0, 2.0);
    pdf->PDFEndDoc();
    QByteArray file = written();
    // The root is numbered after its bookmarks, so a single bookmark is object root - 1 and serves
    // as both /First and /Last.
    int root = pdf->outlineRootObject();
    EXPECT_EQ(object(file, root),
              QByteArray::number(root) + " 0 obj\r\n<</Type /Outlines /First " + QByteArray::number(root - 1) +
                  " 0 R\r\n/Last " + QByteArray::number(root - 1) + " 0 R>>\r\nendobj\r\n");
    EXPECT_TRUE(object(file, root - 1).contains("<</Title (Vans)\r\n/Parent " + QByteArray::number(root) +
                                                " 0 R\r\n/Dest ["));
    EXPECT_TRUE(object(file, root - 1).contains(" 0 R /XYZ 0 839.89 null]\r\n/Count 0>>\r\n"));
    EXPECT_TRUE(catalog(file).contains("/Outlines " + QByteArray::number(root) + " 0 R"));

    pdf->PDFInit();
    // No unit is set this time, and PDFInit has gone back to centimetres: 2.0 becomes 841.89 -
    // 56.69 = 785.20. The outline is still written without another PDFUseOutlines call.
    begin();
    pdf->PDFSetBookmark(u"Cars"_s, 0, 2.0);
    pdf->PDFEndPage();
    pdf->PDFNewPage();
    pdf->PDFSetBookmark(u"Trailers"_s, 0, 1.0);
    pdf->PDFEndDoc();
    file = written();
    root = pdf->outlineRootObject();
    const QByteArray first = object(file, root - 2);
    const QByteArray second = object(file, root - 1);
    EXPECT_TRUE(first.contains("/Next " + QByteArray::number(root - 1) + " 0 R"));
    EXPECT_FALSE(first.contains("/Prev"));
    EXPECT_TRUE(first.contains(" 0 R /XYZ 0 785.20 null]"));
    EXPECT_TRUE(second.contains("/Prev " + QByteArray::number(root - 2) + " 0 R"));
    EXPECT_TRUE(second.contains("/Parent " + QByteArray::number(root) + " 0 R"));
    // The first document's bookmark is gone.
    EXPECT_FALSE(file.contains("(Vans)"));
    EXPECT_FALSE(object(file, root).contains("/Count"));
    const PdfInfo info = pdfinfo(path);
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_TRUE(info.errors.isEmpty()) << info.errors.toStdString();
}

TEST_F(PdfLinksTest, BookmarkAtTheCurrentPositionWithATitleOfParentheses)
{
    pdf->PDFUseOutlines(true);
    begin();
    pdf->PDFTextOut(u"W"_s, 10, 20);
    // A y of -1 asks for the current position, and the value used, 20 + 12 = 32, is written back.
    double y = -1;
    pdf->PDFSetBookmark(u"Rates (2024) :) C:\\"_s, 0, y);
    EXPECT_DOUBLE_EQ(y, 32);
    pdf->PDFEndDoc();
    // Parentheses and backslashes are escaped, even the unpaired one. A bare backslash at the end
    // would escape the closing parenthesis and leave the string open.
    EXPECT_TRUE(written().contains("<</Title (Rates \\(2024\\) :\\) C:\\\\)\r\n"));
    const PdfInfo info = pdfinfo(path);
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_TRUE(info.errors.isEmpty()) << info.errors.toStdString();
}

} // namespace
} // namespace qb::test
