/*
 * Checks the lists shown to the user before the monthly and split-period updates. SetUp stores two
 * March contracts, loads their lines into the monthly list and ticks those of the first only. The
 * tests then build a page as a list of HTML lines and look for whole lines in it, or print it and
 * check the user's answer and the documents opened.
 */
#include "MonthEndDatabase.h"
#include "contracts/MonthEnd/MonthEndPreImport.h"
#include "core/modGeneral/Printing.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::day;

class PreImportTest : public test::MonthEndDatabase {
protected:
    MonthEndState state;
    QStringList opened;

    void SetUp() override
    {
        MonthEndDatabase::SetUp();
        // Records the path instead of opening a viewer, so a test can count the lists that were
        // shown.
        setDocumentOpener([this](const QString& path) { opened << path; });
        // Months count from 0 here, so 2 is the March of the page's title.
        state.CurrentMonth = 2;
        state.CurrentYearText = u"2024"_s;
        // Two contracts of March: A&B's selected, the other not; each a container and one line.
        for (const int k : {1, 2}) {
            const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31), true);
            line(k * 10, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
            line(k * 10 + 1, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 1, 100);
            // The name holds characters that have a meaning in HTML, so a page that failed to
            // escape them would not match.
            sql(u"UPDATE Bookings SET ItemPrice = 100, ClientDescription = '<A&B>' WHERE BookingNumber = "_s +
                SqlNumber(k * 10 + 1));
        }
        sql(u"UPDATE Groups SET ClientDescription = '<A&B>'"_s);
        // Runs after the inserts so that it can find them. Both contracts are loaded, and the
        // ticks alone decide which are listed.
        state.MonthlyListBookings.Find(u"BookingNumber < 30"_s, u"BookingNumber"_s);
        state.MonthlyChecked = {10, 11};
    }
    void TearDown() override
    {
        // The opener holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        setDocumentOpener(nullptr);
        MonthEndDatabase::TearDown();
    }
};

TEST_F(PreImportTest, TheSummaryListsTheSelectedContractsOnceEscapedWithTheirTotals)
{
    const QStringList page = MonthlyPreImportPage(state, false);
    EXPECT_EQ(page[2], u"<h2 align = 'center'>Pre-Import List For March 2024</h2>"_s);
    EXPECT_EQ(page.count(u"<td><font size = 2>C1  -  &lt;A&amp;B&gt;</font></td>"_s), 1);
    EXPECT_TRUE(page.contains(
        u"<td align = 'left' colspan = 2><font size = 2><b>NUMBER OF INVOICES TO BE UPDATED  -  1</b></font></td>"_s));
    // The totals are the one row's amounts.
    const int row = static_cast<int>(page.indexOf(u"<td><font size = 2>C1  -  &lt;A&amp;B&gt;</font></td>"_s));
    // Drops everything up to the second '>' and keeps what stands before the next '<', which
    // leaves the bare amount. With a single row the total must equal it.
    const QString incl = page[row + 3].section(u'>', 2).section(u'<', 0, 0);
    EXPECT_TRUE(page.contains(u"<td align = 'right'><font size = 2><b>"_s + incl + u"</b></font></td>"_s));
}

// Of the ticked lines only 11 appears: 10 is the container, which the detailed list leaves out of
// both rows and count, and 21 is not ticked.
TEST_F(PreImportTest, TheDetailedListShowsTheSelectedHiredItemsOnly)
{
    const QStringList page = MonthlyPreImportPage(state, true);
    EXPECT_TRUE(page.contains(u"<td><font size = 2>11</font></td>"_s));
    EXPECT_FALSE(page.contains(u"<td><font size = 2>21</font></td>"_s));
    EXPECT_FALSE(page.join(u'\n').contains(u"ZGR01"_s));
    EXPECT_TRUE(page.contains(u"<td align = 'right'><font size = 2>100.00</font></td>"_s));
    EXPECT_TRUE(page.contains(
        u"<td align = 'left' colspan = 3><font size = 2><b>NUMBER OF ITEMS TO BE UPDATED  -  1</b></font></td>"_s));
}

TEST_F(PreImportTest, TheAnswerIsAskedUnlessTheContinueDialogIsSuppressed)
{
    std::int16_t answer = 0;
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Do you wish to continue with the update ?"_s)).answer(ui::vbNo);
    PrintMonthlyPreImportList(state, false, answer);
    EXPECT_EQ(answer, 7);
    // No question is asked now, and the answer is set to 6, the value of Yes, replacing the 7 from
    // before.
    state.SuppressContinueDialog = true;
    PrintMonthlyPreImportList(state, false, answer);
    EXPECT_EQ(answer, 6);
    // The list is opened both times; suppressing the dialog drops only the question.
    EXPECT_EQ(opened, QStringList(2, TempReportPath()));
}

TEST_F(PreImportTest, TheSplitPeriodListCountsEverySelectedLineAndSumsOnlyItsRows)
{
    state.SplitPeriodListBookings.Find(u"ItemCode = 'ZGR01'"_s, u"BookingNumber"_s);
    line(90, 0, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
    state.SplitPeriodListBookings.Find(u"BookingNumber = 90"_s, QString());
    state.SplitPeriodChecked = {10, 90};
    const QStringList page = SplitPeriodPreImportPage(state);
    EXPECT_EQ(page.count(u"<tr>"_s), 2);   // the contract's row and the closing row
    EXPECT_TRUE(page.contains(
        u"<td align = 'left' colspan = 3><font size = 2><b>NUMBER OF ITEMS TO BE UPDATED  -  2</b></font></td>"_s));
    EXPECT_FALSE(page.join(u'\n').contains(u"TOTALS"_s));
}

} // namespace
} // namespace qb
