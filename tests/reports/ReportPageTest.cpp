/*
 * Tests how ReportPage writes its lines to the report file and how its helpers format dates,
 * amounts and escaped text, with vbFormat as the reference for amounts. The document opener and
 * the regional settings are set through global functions, so a test that replaces them puts them
 * back at its end.
 */
#include "reports/ReportPage.h"

#include "ListFixture.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <QFile>

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReportPageTest : public test::ListFixture {};

TEST_F(ReportPageTest, ASecondRunLeavesOnlyItsPage)
{
    // The empty opener keeps show() from starting a viewer for the page.
    setDocumentOpener([](const QString&) {});
    ReportPage first;
    first << u"<html>"_s << u"<title>First</title>"_s << u"<body>a long first page</body>"_s << u"</html>"_s;
    first.show();
    ReportPage second;
    second << u"<html>"_s << u"</html>"_s;
    second.show();
    QFile file(TempReportPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first page is longer, so text left over from it would follow the closing tag here. The
    // file begins with the UTF-8 byte order mark, and each line ends in CR LF.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF<html>\r\n</html>\r\n"));
    setDocumentOpener({});
}

TEST_F(ReportPageTest, LinesOfTheFrame)
{
    const RegionalSettings saved = regional();
    RegionalSettings r = saved;
    // A 12-hour pattern, so 14:07:09 must read 2:07:09 PM on any machine.
    r.timeFormat = u"h:mm:ss ap"_s;
    setRegional(r);
    EXPECT_EQ(ReportPage::printedLine(u"<h4>"_s, DateTime::fromDate(QDate(2024, 3, 5), QTime(14, 7, 9))).toStdString(),
              "<h4>PRINTED DATE: 05 MARCH 2024&nbsp;&nbsp;&nbsp;&nbsp;TIME: 2:07:09 PM</font></h4>");
    setRegional(saved);
    EXPECT_EQ(ReportPage::money(1234.5), u"1234.50"_s);
    // Currency holds four decimals, so 1234567.005 is exact there and its half cent goes up to
    // .01.
    EXPECT_EQ(ReportPage::money(Currency::fromDouble(1234567.005)), u"1234567.01"_s);
    EXPECT_EQ(ReportPage::periodLine(u"<h3>"_s, DateTime::fromDate(QDate(2024, 3, 5)), DateTime::fromDate(QDate(2024, 3, 6)))
                  .toStdString(),
              "<h3>From 05/03/2024 To  06/03/2024</h3>");
    EXPECT_EQ(ReportPage::esc(u"<a href=\"x\">'&"_s), u"&lt;a href=&quot;x&quot;&gt;&#39;&amp;"_s);
}

} // namespace


// An amount written straight from its cents reads as vbFormat's "0.00" does, whatever the decimal
// separator: half a cent away from zero, no minus sign on what rounds to nothing.
TEST_F(ReportPageTest, AnAmountReadsAsItsFormatDoes)
{
    const RegionalSettings saved = regional();
    // Ten-thousandths on both sides of the rounding steps: 49 is 0.0049 and gives 0.00, while 50
    // gives 0.01. The minimum has no positive counterpart in 64 bits, so plainly negating it would
    // overflow.
    const std::int64_t scaled[] = {0, 1, 49, 50, 51, 99, 100, 149, 150, 9949, 9950, 9999, 10000, 12345678, -1, -49, -50,
                                   -51, -150, -9950, -12345678, std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min() + 1};
    for (const QChar point : {QLatin1Char('.'), QLatin1Char(',')}) {
        RegionalSettings r = saved;
        r.decimalSeparator = point;
        // The two separators swap roles, so they never coincide.
        r.thousandsSeparator = point == u'.' ? QLatin1Char(',') : QLatin1Char('.');
        setRegional(r);
        for (const std::int64_t s : scaled) {
            const Currency amount = Currency::fromScaled(s);
            EXPECT_EQ(ReportPage::money(amount), vbFormat(Variant(amount), u"0.00"_s)) << s << " " << point.toLatin1();
        }
        EXPECT_EQ(ReportPage::money(Currency::fromScaled(-49)), u"0"_s + point + u"00"_s);
        EXPECT_EQ(ReportPage::money(Currency::fromScaled(-12345678)), u"-1234"_s + point + u"57"_s);
    }
    setRegional(saved);
}

} // namespace qb
