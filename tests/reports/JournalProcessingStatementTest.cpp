/*
 * Checks the journal statement, which prints a debit and a credit line for each journal with its
 * items and remarks. A request asks either for a period with a sort order or for one journal by
 * id, and the tests read the resulting HTML lines. The last test also loads journals through
 * clsJournalProcessing itself.
 */
#include "reports/JournalProcessingStatement.h"

#include "accounting/clsJournalProcessing.h"
#include "bookings/BookingFixture.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class JournalProcessingStatementTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Dates are month first, so journals 1 to 3 fall in March and 4 in April. Journal 1 has an
        // item on both sides, 2 names an unknown item and 3 has none. Account type 5 has no name
        // to print.
        for (const char* sql : {
                 "INSERT INTO Item (Code, Description, Type) VALUES ('V1', 'Van <1>', 'S'), ('T2', 'Trailer', 'S')",
                 "INSERT INTO JournalProcessing (Id, [Date], Description, Amount, DAccountType, DAccountCode, "
                 "DAccountReference, DTaxType, DItemCode, CAccountType, CAccountCode, CAccountReference, CTaxType, "
                 "CItemCode, Remarks) VALUES "
                 "(1, #3/5/2024#, 'Fuel', 100, 1, 'ZED', 42, '1', 'V1', 0, '4000', 43, '0', 'T2', ' both items '), "
                 "(2, #3/6/2024#, 'Tolls', 50, 2, 'ABE', 44, '1', 'NOPE', 0, '4100', 45, '0', NULL, NULL), "
                 "(3, #3/7/2024#, 'Plain', 25, 0, 'MID', 46, '1', NULL, 5, '4200', 47, '0', NULL, 'none'), "
                 "(4, #4/2/2024#, 'April', 10, 1, 'AAA', 48, '1', NULL, 0, '4000', 49, '0', NULL, NULL)"})
            ExecuteCompanySql(QString::fromLatin1(sql));
    }
    static JournalStatementRequest months(const QString& sort)
    {
        JournalStatementRequest r;
        r.From = DateTime::fromDate(QDate(2024, 3, 1));
        r.To = DateTime::fromDate(QDate(2024, 3, 31));
        r.SortText = sort;
        return r;
    }
    // Picks the debit lines by their closing D cell. The account code follows the third opening
    // cell tag; it is cut at the next tag and trimmed, because codes are padded to eight
    // characters.
    static QStringList debitCodes(const ReportPage& page)
    {
        QStringList out;
        for (const QString& line : page.lines())
            if (line.endsWith(u"<td>D</td></tr>"_s))
                out << line.section(u"<td>"_s, 3, 3).section(u'<', 0, 0).trimmed();
        return out;
    }
};

TEST_F(JournalProcessingStatementTest, MonthsInTheChosenOrderAndTheLinesOfAJournal)
{
    EXPECT_EQ(debitCodes(JournalProcessingStatement(months(u"Id"_s))), (QStringList{u"ZED"_s, u"ABE"_s, u"MID"_s}));
    EXPECT_EQ(debitCodes(JournalProcessingStatement(months(u"D Account Code"_s))),
              (QStringList{u"ABE"_s, u"MID"_s, u"ZED"_s}));
    // A text that is no column orders by id and goes nowhere near the query.
    EXPECT_EQ(debitCodes(JournalProcessingStatement(months(u"Id; DROP TABLE Item"_s))),
              (QStringList{u"ZED"_s, u"ABE"_s, u"MID"_s}));

    const QString page = JournalProcessingStatement(months(u"Id"_s)).lines().join(u'\n');
    // The reference 42 prints as RAZ00042, with the number filled up to five digits.
    EXPECT_TRUE(page.contains(u"<td>Customer</td><td>ZED     </td><td>RAZ00042</td>"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"<td>General Ledger</td><td>4000    </td><td>RAZ00043</td>"_s));
    EXPECT_TRUE(page.contains(u"<td colspan='7'>V1 - Van &lt;1&gt; ;    T2 - Trailer</td>"_s));
    // An unknown item keeps its code and shows an empty description.
    EXPECT_TRUE(page.contains(u"<td colspan='7'>NOPE - </td>"_s));
    EXPECT_TRUE(page.contains(u"<td colspan='6'>both items</td>"_s));
    EXPECT_TRUE(page.contains(u"<td></td><td>4200    </td>"_s));   // an account type without a name
    EXPECT_EQ(page.count(u"<td colspan='7'>"_s), 2);              // no item row for journal 3
    EXPECT_TRUE(page.contains(u"<b>Statement for the period "_s));
}

TEST_F(JournalProcessingStatementTest, OneJournalByIdOrNone)
{
    // No dates are set, as the id alone picks the journal. The period line then gives way to a
    // blank row.
    JournalStatementRequest one;
    one.JournalId = 2;
    const ReportPage page = JournalProcessingStatement(one);
    EXPECT_EQ(debitCodes(page), QStringList{u"ABE"_s});
    EXPECT_TRUE(page.lines().contains(u"<tr><td colspan='2' align='center'>&nbsp;<br></td></tr>"_s));
    EXPECT_FALSE(page.lines().join(u'\n').contains(u"Statement for the period"_s));

    // An unknown id gives a page without even the column headings.
    one.JournalId = 99;
    EXPECT_FALSE(JournalProcessingStatement(one).lines().join(u'\n').contains(u"Account Type"_s));

    clsJournalProcessing j;
    j.LoadFromRS(u"[Id] = ?"_s, {Variant(1)});
    EXPECT_EQ(j.pCount(), 1);
    // One record is loaded, so an index equal to the count is already out of range and must throw.
    EXPECT_THROW(j.GetJournalRecord(1), Error);
}

} // namespace
} // namespace qb
