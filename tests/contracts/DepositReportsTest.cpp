/*
 * Checks two deposit reports against a fixed today of 20 March 2024. The out of date report is
 * read back as a recordset of contract deposits still held after the contract ended. The bookings
 * deposits list is tested first as SQL and message text, then as the HTML page it writes to the
 * temporary report path and hands to the document opener. That list has two sources, the Deposits
 * table or the deposit columns of Bookings, and each has its own filters and wording.
 */
#include "contracts/BookingDepositsList.h"
#include "contracts/crOutOfDateContractDeposits.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "support/TestEnvironment.h"
#include "support/ScriptedPromptsFixture.h"

#include <QFile>

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

CustomerNameFinder names(std::map<QString, QString> known)
{
    // The map is captured by copy so that the finder stays usable after the argument is gone. An
    // unknown code gives nullopt, which the reports turn into a placeholder text.
    return [known](const QString& code) -> std::optional<QString> {
        const auto it = known.find(code);
        return it == known.end() ? std::nullopt : std::optional<QString>(it->second);
    };
}

class DepositReportsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 5)));
        // Records the path instead of opening the page. The function holds this fixture, so
        // TearDown has to remove it before the fixture is destroyed.
        setDocumentOpener([this](const QString& path) { opened << path; });
        TempFolder() = test::scratchFolder() + u'/';
    }
    void TearDown() override { setDocumentOpener({}); }

    // The end date is pasted into the SQL between # signs, so it must be written as a date literal
    // such as 19 March 2024. The deposit is 1000 each time, which makes 500 a part payment.
    static void contractDeposit(int contract, const char* customer, const char* end, double paid, bool applied = false,
                                bool refunded = false)
    {
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd) VALUES (?, ?, #1 January 2024#, "_s +
                              u"#"_s + QString::fromLatin1(end) + u"#)"_s,
                          {Variant(contract), Variant(QString::fromLatin1(customer))});
        ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount, AmountPaid, Applied, Refunded, DateRaised) "
                          u"VALUES (?, 1000, ?, ?, ?, #2 January 2024#)"_s,
                          {Variant(contract), Variant(Currency::fromDouble(paid)), Variant(applied), Variant(refunded)});
    }
    // Reads the page last written, so a list must have been shown before. Carriage returns are
    // dropped to let expected text that spans two lines match on a plain line feed.
    static QString page()
    {
        QFile f(TempReportPath());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).remove(u'\r');
    }

    QStringList opened;
};

// A deposit is listed when something was paid, it is neither applied nor refunded, and the
// contract ended before today. Contract 1 ended on the 19th and is listed; contract 2 ends on the
// 20th, today, and is not. Contracts 3, 4 and 5 each fail one of the other conditions, and 6 has a
// customer the finder does not know.
TEST_F(DepositReportsTest, OutOfDateContractDepositsAreHeldPastTheirEnd)
{
    contractDeposit(1, "C1", "19 March 2024", 500);
    contractDeposit(2, "C2", "20 March 2024", 500);
    contractDeposit(3, "C1", "1 March 2024", 500, true);
    contractDeposit(4, "C1", "1 March 2024", 500, false, true);
    contractDeposit(5, "C1", "1 March 2024", 0);
    contractDeposit(6, "ZZ", "1 February 2024", 200);
    crOutOfDateContractDeposits report;
    report.GenerateReport(names({{u"C1"_s, u"Ann Smith"_s}}));
    EXPECT_FALSE(report.IsReportEmpty());
    db::Recordset& rows = *report.data();
    std::map<int, QString> listed;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        listed[rows.value(u"ContractId"_s).toInt32()] = rows.value(u"CustomerDescription"_s).toString();
    const std::map<int, QString> expected{{1, u"Ann Smith"_s}, {6, u"<<Customer Not Found>>"_s}};
    // Comparing the whole map also proves that contracts 2 to 5 are absent, in whatever order the
    // rows come.
    EXPECT_EQ(listed, expected);

    ExecuteCompanySql(u"DELETE FROM ContractDeposits WHERE ContractId IN (1, 6)"_s);
    // The answer is scripted before the report runs, because the message appears during
    // GenerateReport.
    test::prompts().expectMsgBox("No out of date deposits found.");
    crOutOfDateContractDeposits empty;
    empty.GenerateReport(names({}));
    EXPECT_TRUE(empty.IsReportEmpty());
}

// Paid means the two amounts are equal and outstanding means less was paid, so an overpaid deposit
// is in neither list. The flag passed to DepositListSql picks the source: true for the Deposits
// table, false for the booking columns.
TEST_F(DepositReportsTest, DepositsTableKindsAndPeriod)
{
    struct Case {
        DepositListKind kind;
        bool between;
        QString where;
    };
    const Case cases[] = {
        {DepositListKind::Raised, false, u"WHERE Deposits.Raised = True AND Bookings.Status <> 'C'"_s},
        {DepositListKind::Paid, false, u"WHERE Deposits.AmountPaid = Deposits.Amount AND Bookings.Status <> 'C'"_s},
        {DepositListKind::Applied, false, u"WHERE Deposits.Applied = True AND Bookings.Status <> 'C'"_s},
        {DepositListKind::Unapplied, false, u"WHERE Deposits.Applied = False AND Bookings.Status <> 'C'"_s},
        {DepositListKind::Outstanding, true,
         u"WHERE Deposits.AmountPaid < Deposits.Amount AND Deposits.DateRaised >= #1 March 2024# AND "
         u"Deposits.DateRaised <= #31 March 2024# AND Bookings.Status <> 'C'"_s},
    };
    for (const Case& c : cases) {
        // The dates are filled in for every case; without between they must leave no trace in the
        // SQL.
        const DepositListRequest r{c.kind, c.between, QDate(2024, 3, 1), QDate(2024, 3, 31)};
        EXPECT_EQ(DepositListSql(r, true), u"SELECT Deposits.*, ClientCode FROM Deposits INNER JOIN Bookings ON "
                                           u"Deposits.ResNum = Bookings.BookingNumber "_s + c.where);
    }
    // The booking columns hold dates as text. Written year first, they compare as text in date
    // order, and an empty string stands for no date.
    const DepositListRequest outstanding{DepositListKind::Outstanding, true, QDate(2024, 3, 1), QDate(2024, 3, 31)};
    EXPECT_EQ(DepositListSql(outstanding, false),
              u"SELECT * FROM Bookings WHERE DDateRaised <> '' AND DDatePaid = '' AND DDateRaised >= '2024-03-01' "
              u"AND DDateRaised <= '2024-03-31' ORDER BY DDateRaised"_s);
    const std::pair<DepositListKind, QString> messages[] = {
        {DepositListKind::Outstanding, u"No outstanding deposits were raised during the specified period."_s},
        {DepositListKind::Unapplied, u"No unapplied deposits were paid during the specified period."_s},
        {DepositListKind::Paid, u"No paid deposits was found within the specified period."_s},
    };
    for (const auto& [kind, text] : messages)
        EXPECT_EQ(DepositListEmptyMessage({kind, false, {}, {}}, true), text);
    EXPECT_EQ(DepositListEmptyMessage({DepositListKind::Applied, false, {}, {}}, false),
              u"No deposits were applied during the specified period."_s);
}

TEST_F(DepositReportsTest, DepositsPageEscapesAndTotals)
{
    insertBooking(11, u"A1"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    insertBooking(12, u"A2"_s, u"C"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    insertBooking(13, u"A3"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = 'X9' WHERE BookingNumber = 13"_s);
    // Of the 500 due, booking 11 still owes 400 and booking 13 is overpaid by 200. The overpayment
    // counts as a negative balance, so the total is 400 - 200 = 200; the cancelled booking 12 adds
    // nothing.
    for (const auto& [res, paid] : {std::pair{11, 100.0}, std::pair{12, 0.0}, std::pair{13, 700.0}})
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, Raised, DateRaised) VALUES (?, 500, ?, "
                          u"True, #2 March 2024#)"_s,
                          {Variant(res), Variant(Currency::fromDouble(paid))});
    // An empty request gives the list of raised deposits without a period, so the page has no
    // "From" line.
    EXPECT_TRUE(ShowBookingDepositsList({}, names({{u"C1"_s, u"Smith & <Sons>"_s}})));
    ASSERT_EQ(opened.size(), 1);
    const QString html = page();
    EXPECT_TRUE(html.contains(u"<title>Raised Deposits List Report</title>"_s));
    EXPECT_FALSE(html.contains(u"From "_s));
    EXPECT_TRUE(html.contains(u"PRINTED DATE: 20 MARCH 2024"_s));
    EXPECT_TRUE(html.contains(u"Smith &amp; &lt;Sons&gt;"_s));
    EXPECT_TRUE(html.contains(u"<td align = 'center'><font size = 2>No Customer Found</td>"_s));
    EXPECT_FALSE(html.contains(u">12<"_s));   // cancelled
    EXPECT_TRUE(html.contains(u"<td align = 'right'><font size = 2>-200.00</font></td>"_s));
    EXPECT_TRUE(html.contains(u"<b>Total Outstanding Balance</b></font></td>"_s
                              "\n<td align = 'right'><font size = 2><b>200.00</b>"_s));

    test::prompts().expectMsgBox("No applied deposits was found within the specified period.").withTitle("Quellbay");
    // With no rows the message replaces the page: the call returns false and the opener is not
    // used again.
    EXPECT_FALSE(ShowBookingDepositsList({DepositListKind::Applied, false, {}, {}}, names({})));
    EXPECT_EQ(opened.size(), 1);
}

// For this business type the list is built from the booking columns. Booking 21 was raised in
// March and is unpaid, so it is the single row. Booking 22 falls out because '2024-04-01' sorts
// after '2024-03-31', and booking 23 because it has a paid date.
TEST_F(DepositReportsTest, BookingColumnsListComparesItsTextDates)
{
    BusinessType() = business::VehicleHire;
    Captions() = std::make_unique<clsCaptions>();
    for (int n : {21, 22, 23})
        insertBooking(n, u"V1"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET DAmount = 300, DDateRaised = '2024-03-05', DDatePaid = '', "
                      u"ClientDescription = 'A <b>' WHERE BookingNumber = 21"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET DAmount = 100, DDateRaised = '2024-04-01', DDatePaid = '' "
                      u"WHERE BookingNumber = 22"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET DAmount = 100, DDateRaised = '2024-03-06', DDatePaid = '2024-03-07' "
                      u"WHERE BookingNumber = 23"_s);
    const DepositListRequest r{DepositListKind::Outstanding, true, QDate(2024, 3, 1), QDate(2024, 3, 31)};
    // No finder is passed, since here the name comes from ClientDescription; it still has to be
    // escaped for HTML.
    EXPECT_TRUE(ShowBookingDepositsList(r, {}));
    const QString html = page();
    EXPECT_TRUE(html.contains(u"<td align = 'center'><font size = 2>A &lt;b&gt;</font></td>"_s));
    EXPECT_TRUE(html.contains(u"Total Deposits : 1</b>"_s));
    EXPECT_TRUE(html.contains(u"<b>300.00</b>"_s));
    EXPECT_FALSE(html.contains(u"DATE PAID"_s));
}

} // namespace
} // namespace qb
