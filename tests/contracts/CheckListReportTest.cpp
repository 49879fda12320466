/*
 * Writes the check list page of a contract to the temporary folder and compares the whole file
 * with a reference page, character for character. The page goes out through a document opener that
 * the test replaces, which reveals the path and keeps any viewer from starting. Since the
 * comparison is exact, spacing inside tags and line endings count as much as the values do.
 */
#include "contracts/CheckListReport.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "core/modStartUp.h"
#include "support/TestEnvironment.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CheckListReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The folder is set with its trailing slash.
        TempFolder() = test::scratchFolder() + u'/';
    }
    // The opener installed by the test captures a local variable by reference, so it must not
    // outlive the test.
    void TearDown() override { setDocumentOpener(nullptr); }
};

TEST_F(CheckListReportTest, PageMatchesTheReferenceAndEscapesValues)
{
    const DateTime stamp = DateTime::fromDate(QDate(2021, 3, 5), QTime(14, 30));
    // The last value of each line selects its status cell. With 0 it is a checkbox, with 1 a
    // checkbox followed by the remark, which may be empty, and with 2 a blank cell. User 0 and an
    // empty date print as a non-breaking space, so those cells are never left empty.
    std::vector<CheckListLine> lines = {
        {1, u"Lease <signed>"_s, true, QString(), Variant(), 7, stamp, 0},
        {2, u"Deposit"_s, false, u"R&D paid"_s, Variant(), 0, DateTime(), 1},
        {3, u"Inspected"_s, false, QString(), Variant(), 0, DateTime(), 2},
        {4, u"Keys"_s, true, QString(), Variant(), 0, DateTime(), 1},
    };
    // The names hold characters that HTML treats specially: quotes and ampersands must come out as
    // entities, while the apostrophe stays as it is.
    const TenantFilesReport header{12, u"Flat \"A\""_s, u"O'Brien & Sons"_s, u"Ann"_s, u"Item"_s, u"Customer"_s, stamp};
    QString opened;
    setDocumentOpener([&opened](const QString& path) { opened = path; });
    WriteTenantFilesReport(header, lines);
    // The reference holds a single page, so appending to the first file would fail the comparison.
    WriteTenantFilesReport(header, lines);  // replaces the page
    ASSERT_EQ(opened, TempReportPath());
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(file.readAll());
    // General Date follows the regional settings, so the reference carries the word STAMP and gets
    // the text formatted on this machine.
    const QString stampText = vbFormat(Variant(stamp), u"General Date"_s);
    const QString expected =
        uR"(<html>
<head><title>TENANT FILES ANALYSIS</title></head>
<body>
<center>
<table border='0' width='660' cellpadding='2' cellspacing='0'>
<tr><td align='center'><font size='5' color='darkblue'><b>TENANT FILES ANALYSIS</b></font></td></tr>
<tr><td align='center'><font color='darkblue'><b>Contract Number: 12</b></font></td></tr>
<tr><td align='center'><font color='darkblue'><b>Report Print By: Ann</b></font></td></tr>
<tr><td align='center'><font color='darkblue'><b>Time and date report was generated: STAMP</b></font></td></tr>
<tr><td align='center'><font color='darkblue'><b>Item: Flat &quot;A&quot;</b></font></td></tr>
<tr><td align='center'><font color='darkblue'><b>Customer: O'Brien &amp; Sons</b></font></td></tr>
</table>
<table border='1' width='660' cellpadding='2' cellspacing='0'>
<br>
<tr>
<td align = 'center'><font size='3'><font color='darkblue'><b><u>#</u></b></font></td>
<td align = 'center'><font size='3'><font color='darkblue'><b><u>Description</u></b></font></td>
<td align = 'center'><font size='3'><font color='darkblue'><b><u>Status</u></b></font></td>
<td align = 'center'><font size='3'><font color='darkblue'><b><u>User</u></b></font></td>
<td align = 'center'><font size='3'><font color='darkblue'><b><u>Date Modified</u></b></font></td>
</tr>
<tr>
<td align = 'left'><font size='3'>1</font></td>
<td align = 'right '><font size='3'>Lease &lt;signed&gt;</font></td>
<td align = 'left'><font size='3'><INPUT TYPE='checkbox' disabled='false'  Checked></font></td>
<td align = 'left'><font size='3'>Ann</font></td>
<td align = 'left '><font size='3'>STAMP</font></td>
</tr>
<tr>
<td align = 'left'><font size='3'>2</font></td>
<td align = 'right '><font size='3'>Deposit</font></td>
<td align = 'left'><font size='3'><INPUT TYPE='checkbox' disabled='false' >R&amp;D paid</font></td>
<td align = 'left'><font size='3'>&nbsp;</font></td>
<td align = 'left '><font size='3'>&nbsp;</font></td>
</tr>
<tr>
<td align = 'left'><font size='3'>3</font></td>
<td align = 'right '><font size='3'>Inspected</font></td>
<td align = 'left'><font size='3'>&nbsp;</font></td>
<td align = 'left'><font size='3'>&nbsp;</font></td>
<td align = 'left '><font size='3'>&nbsp;</font></td>
</tr>
<tr>
<td align = 'left'><font size='3'>4</font></td>
<td align = 'right '><font size='3'>Keys</font></td>
<td align = 'left'><font size='3'><INPUT TYPE='checkbox' disabled='false'  Checked ></font></td>
<td align = 'left'><font size='3'>&nbsp;</font></td>
<td align = 'left '><font size='3'>&nbsp;</font></td>
</tr>
</body>
</html>
)"_s;
    QString want = expected;
    // The raw string has bare line feeds, whereas the written file ends its lines with carriage
    // return and line feed.
    want.replace(u"STAMP"_s, stampText).replace(u"\n"_s, u"\r\n"_s);
    // Compared as standard strings so that a failure prints readable text.
    EXPECT_EQ(text.toStdString(), want.toStdString());
}

} // namespace
} // namespace qb
