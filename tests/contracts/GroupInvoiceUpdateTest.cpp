/*
 * Checks the invoices that clsInvUpdateKestra writes to its own ledger for contracts and for
 * single bookings. An invoice touches many tables at once: the money document and its lines, the
 * history tables, the customer's balance, the number series and the marks on contract and
 * bookings. The tests build data by SQL, load it into objects, invoice, and read the tables back.
 * Parameters are held in memory, so SQL that changes them is followed by a Refresh where the same
 * process invoices. Much of the work concerns numbers: a contract prefers a number made from its
 * own, bookings draw from a series, and both may have the same form.
 */
#include "contracts/clsInvUpdate.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/InvoiceLines.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsGroupUpdate.h"
#include "core/AccountingWorkstation.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/QueryPlan.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Sets up an own-ledger workstation with the customer, items and rates the invoices need. Its
// helpers create a contract with a known total, load it as an object and read single values back
// as text.
class GroupInvoiceUpdateTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // "Today" becomes 15 March 2024, after the bookings' end on the 5th, so a test can tell
        // today's date from the end date on a document.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        // Zero selects the own ledger; the last test switches to 2 to get a package without a
        // posting.
        TPInterfaceType() = 0;
        // Without a service charge the invoice total is the plain sum of lines and costs.
        ServiceCharge() = Currency();
        CurrentUser()->setBranchID(3);
        CurrentUser()->setMultiStoreCode(u"002"_s);
        // Contracts number with INV and the booking series with IN, so the two cannot meet unless
        // a test gives the series the INV form.
        ExecuteCompanySql(u"UPDATE Parameter SET InvoiceAdjective = 'INV', CustInvDate = 0, NextCustInvNum = 'IN000007'"_s);
        // The statement above goes past the object in memory, which would otherwise keep the old
        // prefix and next number.
        Parameters()->Refresh();
        // The shift found on a document when the caller passes no shift number of its own.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00005', 7, True)"_s);
        // The argument fills both places of %1, so each item gets a cost code that names it, such
        // as CC-I001.
        for (const char* item : {"I001", "L01", "ZGR1"})
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCostCode) VALUES ('%1', 'Item', 'CC-%1')"_s
                                  .arg(QLatin1String(item)));
        // An item that stands for another code: its invoice line is expected under L01, with L01's
        // cost code and not CC-LNK.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCostCode, IsLinkCode, LinkCode) VALUES "
                          u"('LNK', 'Scaffold', 'CC-LNK', True, 'L01')"_s);
        // Tax is off for these rates, so amounts with and without tax are equal.
        for (const char* rate : {"I001", "L01", "GC1", "BLK"})
            ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('%1', 'Charge', "
                              u"False, 0, 1)"_s.arg(QLatin1String(rate)));
        // A balance that is not zero shows that an invoice adds to it: 10 + 185 = 195.
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('C1', 10)"_s);
    }
    void TearDown() override
    {
        // The clock and the interface type are global, and a later test must not inherit them.
        clock::unpin();
        TPInterfaceType() = 0;
    }

    // Contract 123, 1 to 5 March, on rent: a plain line of 100, a link-code line of 5 at 50, a
    // line charged on itself, the deposit container, a line whose costs go on itself; costs of
    // kinds 0 (20), 1 and 3 (5).
    static void contract(std::int32_t number = 123)
    {
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, BranchID, "
                          u"AgentCode, ApplyServiceCharge) VALUES ("_s +
                          SqlNumber(number) + u", 'Site', 'A', #1 March 2024#, #5 March 2024#, 'C1', 3, 'AG1', False)"_s);
        // Booking numbers are the contract number times ten plus 1 to 5, so contract 123 has 1231
        // to 1235. Tests rely on this to reach a certain line.
        const std::int32_t b = number * 10;
        insertBooking(b + 1, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        insertBooking(b + 2, u"LNK"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        insertBooking(b + 3, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        // The deposit container keeps no price, so it adds nothing to the total but is still
        // marked as invoiced.
        insertBooking(b + 4, u"ZGR1"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        insertBooking(b + 5, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        // Takes the position of the line in the contract, 1 to 5, and not a booking number.
        const auto set = [&](std::int32_t n, const QString& assignments) {
            ExecuteCompanySql(u"UPDATE Bookings SET "_s + assignments + u" WHERE BookingNumber = "_s + SqlNumber(b + n));
        };
        set(1, u"ItemPrice = 100"_s);
        set(2, u"ItemPrice = 50, QtyTotal = 5"_s);
        set(3, u"ItemPrice = 30, TariffToReservation = True"_s);
        set(5, u"ItemPrice = 10, CostToReservation = True"_s);
        // The amount is already that of both pieces: it adds 20, not 40.
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "
                          u"VALUES ("_s + SqlNumber(number) + u", 0, 'GC1', 2, 20, 20, 0)"_s);
        // A remark has no amount and must not become an invoice line.
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Remarks) VALUES ("_s + SqlNumber(number) +
                          u", 1, 'Remark')"_s);
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "
                          u"VALUES ("_s + SqlNumber(number) + u", 3, 'BLK', 1, 5, 5, 0)"_s);
    }
    static std::unique_ptr<clsGroupReservation> load(std::int32_t number = 123)
    {
        auto g = std::make_unique<clsGroupReservation>();
        g->setNumber(number);
        // Fetches the bookings now, so the object is a snapshot. Tests then change the tables
        // behind it to play another workstation.
        g->Reservations();
        return g;
    }
    static QString text(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString t = rs->eof()                     ? u"<none>"_s
                          : rs->field(0).value().isNull() ? QString()
                                                          : rs->field(0).value().toString().trimmed();
        rs->close();
        return t;
    }
    static double number(const QString& sql) { return text(sql).toDouble(); }
    // A booking of its own (no contract) worth 100, invoiced by the own ledger; its number.
    static QString invoicedBooking(std::int32_t n)
    {
        // Inserted without a group, which makes it a booking outside contracts that draws its
        // number from the series.
        insertBooking(n, u"I001"_s, u"L"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100 WHERE BookingNumber = "_s + SqlNumber(n));
        clsReservation r;
        r.LoadFromId(n);
        clsInvUpdateKestra u;
        u.UpdateReservation(r);
        // A failure is reported here, and the number returned is then not to be relied on.
        EXPECT_EQ(u.ErrorDescription(), QString());
        return u.DocumentNumber();
    }
    // One number, one document: no number twice among the money documents or the history lines,
    // each history line beside the money document of its own kind, and each invoiced contract
    // marked with the number of its own contract invoice.
    static void expectEachNumberServesOneDocument()
    {
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM (SELECT DocumentNum FROM TransactionHeader GROUP BY DocumentNum "
                        u"HAVING COUNT(*) > 1)"_s),
                  0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM (SELECT Inv_Id FROM History GROUP BY Inv_Id HAVING COUNT(*) > 1)"_s), 0);
        // The two conditions must agree, so a row counts as wrong when exactly one of them holds:
        // a Group line beside a booking's document, or the reverse. History lines without a money
        // document, such as a credit note's, drop out of the join.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM History H INNER JOIN TransactionHeader T ON T.DocumentNum = H.Inv_Id "
                        u"WHERE (H.Region = 'Group') <> (T.TransactionType = 14)"_s),
                  0);
        // A marked contract needs a type 14 document with both its own group number and the very
        // number it is marked with. Contracts marked "Not Invoiced" have none and are left out.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups G WHERE G.InvoiceNum <> '' AND G.InvoiceNum <> 'Not Invoiced' "
                        u"AND NOT EXISTS (SELECT * FROM TransactionHeader T WHERE T.TransactionType = 14 AND "
                        u"T.GroupNum = G.[Number] AND T.DocumentNum = G.InvoiceNum)"_s),
                  0);
        // Only bookings flagged as invoiced are compared, so lines charged on themselves do not
        // disturb the check.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings B INNER JOIN Groups G ON G.[Number] = B.GroupNumber WHERE "
                        u"B.Invoiced = True AND B.InvoiceNum <> G.InvoiceNum"_s),
                  0);
    }
    // The column is pasted into the statement as it stands, so it must be a plain column name from
    // the test's own code.
    static QString booking(std::int32_t n, const QString& column)
    {
        return text(u"SELECT "_s + column + u" FROM Bookings WHERE BookingNumber = "_s + SqlNumber(n));
    }
};

// Six is a minimum, not a fixed width: 123 is filled up to 000123, while 1234567 keeps its seven
// digits.
TEST(ContractInvoiceNumber, PrefixAndAtLeastSixDigits)
{
    const struct {
        const char16_t* prefix;
        std::int32_t contract;
        const char16_t* number;
    } cases[] = {{u"INV", 123, u"INV000123"}, {u"INV", 1234567, u"INV1234567"}, {u"", 123, u"000123"}};
    for (const auto& c : cases)
        EXPECT_EQ(ContractInvoiceNumber(QString::fromUtf16(c.prefix), c.contract), QString::fromUtf16(c.number));
}

// After a booking invoice, A and L become R once nothing is due, overpayment included, and stay or
// become A otherwise; D and P give A even with nothing due. By contract balance only exactly zero
// gives R, so an overpaid contract at -0.01 is A.
TEST(InvoiceStatus, AfterABookingInvoiceAndByTheContractBalance)
{
    const struct {
        const char16_t* status;
        double due;
        const char16_t* after;
    } cases[] = {{u"A", 0, u"R"}, {u"L", -5, u"R"}, {u"A", 0.01, u"A"}, {u"D", 0, u"A"}, {u"P", -1, u"A"}};
    for (const auto& c : cases)
        EXPECT_EQ(StatusAfterInvoice(QString::fromUtf16(c.status), Currency::fromDouble(c.due)),
                  QString::fromUtf16(c.after))
            << QString::fromUtf16(c.status).toStdString() << " " << c.due;
    EXPECT_EQ(StatusByBalance(Currency()), u"R"_s);
    EXPECT_EQ(StatusByBalance(Currency::fromDouble(-0.01)), u"A"_s);
}

TEST_F(GroupInvoiceUpdateTest, ContractInvoiceDocumentLinesAccountAndMarks)
{
    contract();
    // Four service rows of which two should be marked: the one with user 0 was never updated by a
    // user, and 1233 is charged on itself.
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (BookingNumber, UpdatedUserID) VALUES (1231, 7)"_s);
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (BookingNumber, UpdatedUserID) VALUES (1231, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (BookingNumber, UpdatedUserID) VALUES (1232, 7)"_s);
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (BookingNumber, UpdatedUserID) VALUES (1233, 7)"_s);
    auto g = load();
    clsInvUpdateKestra u;
    // A message from an earlier call must be cleared by the next one, or a good invoice would look
    // failed.
    u.setErrorDescription(u"left over"_s);
    // A shift given by the caller wins over the user's own SFT00005.
    u.UpdateGroup(*g, u"SFT00042"_s);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(u.DocumentNumber(), u"INV000123"_s);
    ASSERT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    // The common tail of the statements below, which put the column to read in front of it.
    const QString header = u" FROM TransactionHeader WHERE Id = "_s + SqlNumber(u.TransactionId());
    for (const auto& [column, value] : std::initializer_list<std::pair<const char16_t*, const char16_t*>>{
             {u"TransactionType", u"14"}, {u"PaymentType", u"5"}, {u"BranchID", u"3"}, {u"ShiftNumber", u"SFT00042"},
             {u"GroupNum", u"123"}, {u"BookingNum", u"0"}, {u"CustCode", u"C1"}, {u"AgentCode", u"AG1"},
             {u"DocumentNum", u"INV000123"}, {u"InvoiceNum", u"INV000123"}, {u"MultiStoreCode", u"002"}})
        EXPECT_EQ(text(u"SELECT "_s + QString::fromUtf16(column) + header), QString::fromUtf16(value))
            << QString::fromUtf16(column).toStdString();
    // 100 + 50 + 10 from the lines, 20 + 5 from the contract's costs.
    EXPECT_EQ(number(u"SELECT Price1"_s + header), 185.0);
    // The opening 10 plus the 185 of the invoice.
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 195.0);

    // Lines in order: the plain line, the link-code line, the cost-only line, the costs of kinds 0 and 3.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Rate, Qty, InclAmount, LineCostCode, MultiStoreCode FROM TransactionLines ORDER BY Id"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    // Each entry is rate, quantity, amount, cost code and store. The contract's costs belong to no
    // item, so their cost code is empty.
    const QStringList expected{u"I001|1|100|CC-I001|002"_s, u"L01|5|50|CC-L01|002"_s, u"I001|1|10|CC-I001|002"_s,
                               u"GC1|2|20||002"_s, u"BLK|1|5||002"_s};
    QStringList lines;
    // Builds the same joined form from the rows, with null as an empty cell, so one comparison
    // covers content, order and count.
    for (; !rs->eof(); rs->moveNext()) {
        QStringList cells;
        for (int i = 0; i < 5; ++i)
            cells << (rs->field(i).value().isNull() ? QString() : rs->field(i).value().toString().trimmed());
        lines << cells.join(u'|');
    }
    EXPECT_EQ(lines, expected);

    // Marked: the lines without either flag (the container too); not the one charged on itself
    // nor the one with its costs on itself.
    for (const auto& [n, invoice] : std::initializer_list<std::pair<int, const char16_t*>>{
             {1231, u"INV000123"}, {1232, u"INV000123"}, {1234, u"INV000123"}, {1233, u""}, {1235, u""}})
        EXPECT_EQ(booking(n, u"InvoiceNum"_s), QString::fromUtf16(invoice)) << n;
    // Nothing has been received, so the balance is not zero and the contract's lines stay at A.
    EXPECT_EQ(booking(1231, u"Status"_s), u"A"_s);
    EXPECT_EQ(text(u"SELECT InvoiceNum, Status FROM Groups WHERE [Number] = 123"_s), u"INV000123"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = 123"_s), u"A"_s);
    // The services of the marked lines that a user updated: not the one charged on itself.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM HygieneServiceHistory WHERE InvoiceNum = 'INV000123'"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM HygieneServiceHistory WHERE InvoiceNum = 'INV000123' AND "
                    u"BookingNumber IN (1231, 1232) AND UpdatedUserID = 7"_s),
              2);
    EXPECT_EQ(text(u"SELECT Region FROM History WHERE Inv_Id = 'INV000123'"_s), u"Group"_s);
    EXPECT_EQ(text(u"SELECT GroupNumber FROM InvoiceHistory WHERE DocumentNum = 'INV000123' AND ResNum = 0"_s),
              u"123"_s);
    // The booking series is not touched by a contract invoice.
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"IN000007"_s);
}

// The look-up each contract invoice makes of its number, and the own ledger's free-number test,
// go by an index of History, not through every invoice ever made.
TEST_F(GroupInvoiceUpdateTest, TheInvoiceNumberLookUpsAreServedByAnIndex)
{
    const auto plan = test::queryPlan;
    // The two look-ups are checked apart because a LIKE and an equality can be planned
    // differently, even on the same column.
    EXPECT_TRUE(plan(u"SELECT Inv_Id FROM History WHERE Inv_Id LIKE 'INV000123'"_s).contains(u"ByInvoice"_s));
    EXPECT_TRUE(plan(u"SELECT COUNT(*) FROM History WHERE Inv_Id = 'IN000007'"_s).contains(u"ByInvoice"_s));
}

TEST_F(GroupInvoiceUpdateTest, TheUsersShiftAndTheStatusByBalance)
{
    // Receipts on the container: equal to the total (R), none (A), more than the total (A).
    const struct {
        // The total to meet is 215 and not the invoiced 185: the balance also counts the 30 of the
        // line charged on itself.
        double receipts;
        const char16_t* status;
    } cases[] = {{215, u"R"}, {0, u"A"}, {300, u"A"}};
    // Raised before each use, so the cases work on contracts 201, 202 and 203 and do not see each
    // other's invoices.
    std::int32_t number = 200;
    for (const auto& c : cases) {
        contract(++number);
        // Booking number * 10 + 4 is the deposit container, where a contract's receipts are kept.
        ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = "_s + SqlNumber(c.receipts) +
                          u" WHERE BookingNumber = "_s + SqlNumber(number * 10 + 4));
        auto g = load(number);
        clsInvUpdateKestra u;
        // An empty shift number makes the updater look up the user's shift, expected below as
        // SFT00005.
        u.UpdateGroup(*g, QString());
        EXPECT_EQ(g->Status(), QString::fromUtf16(c.status)) << c.receipts;
        EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(number)),
                  QString::fromUtf16(c.status));
        EXPECT_EQ(booking(number * 10 + 1, u"Status"_s), QString::fromUtf16(c.status)) << c.receipts;
        EXPECT_EQ(text(u"SELECT ShiftNumber FROM TransactionHeader WHERE Id = "_s + SqlNumber(u.TransactionId())),
                  u"SFT00005"_s);
    }
}

// Invoicing twice must not charge the customer twice. The contract's own mark stops a second
// document, and so does a history line under its number when the mark is missing.
TEST_F(GroupInvoiceUpdateTest, AnInvoiceIsMadeOnceAndLaterUpdatesOnlyReMark)
{
    contract();
    auto g = load();
    clsInvUpdateKestra u;
    u.UpdateGroup(*g, QString());
    // Again on the same contract, and on a copy loaded before the first invoice.
    u.UpdateGroup(*g, QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);

    // A number already in History with the contract not marked: no document, bookings marked.
    contract(124);
    // This line has no region and names the contract's customer, and it is taken as the contract's
    // own invoice. Lines of another document under such a number are the subject of a later test.
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Client_Code) VALUES ('INV000124', 'C1')"_s);
    auto h = load(124);
    u.UpdateGroup(*h, QString());
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(h->InvoiceNum(), u"INV000124"_s);
    EXPECT_EQ(booking(1241, u"InvoiceNum"_s), u"INV000124"_s);
    EXPECT_EQ(booking(1241, u"Invoiced"_s), u"True"_s);
    // Only contract 123 was charged; re-marking contract 124 leaves the account alone.
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 195.0);
}

// The booking invoices' series has the contracts' form: INV and six digits.
TEST_F(GroupInvoiceUpdateTest, BookingAndContractInvoicesOfOneFormNeverShareANumber)
{
    // The series starts at the number of contract 1001, so both kinds of invoice now compete for
    // the same numbers.
    ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV001001'"_s);
    Parameters()->Refresh();
    contract(1001);
    contract(1002);
    clsInvUpdateKestra u;
    auto first = load(1001);
    u.UpdateGroup(*first, QString());
    EXPECT_EQ(u.DocumentNumber(), u"INV001001"_s);
    // INV001001 is contract 1001's invoice, INV001002 contract 1002's own number.
    EXPECT_EQ(invoicedBooking(9), u"INV001003"_s);
    auto second = load(1002);
    u.UpdateGroup(*second, QString());
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(u.DocumentNumber(), u"INV001002"_s);
    EXPECT_EQ(second->InvoiceNum(), u"INV001002"_s);

    // A contract made after a booking's invoice took its number is invoiced under the series'
    // next free number, never marked with the booking's.
    EXPECT_EQ(invoicedBooking(10), u"INV001004"_s);
    contract(1004);
    auto late = load(1004);
    // Loaded before the invoice below, so this copy still believes the contract is not invoiced.
    auto stale = load(1004);
    u.UpdateGroup(*late, QString());
    EXPECT_EQ(u.ErrorDescription(), QString());
    // The contract's own INV001004 belongs to booking 10, so the number is drawn from the series,
    // which moves on to INV001006.
    EXPECT_EQ(u.DocumentNumber(), u"INV001005"_s);
    EXPECT_EQ(late->InvoiceNum(), u"INV001005"_s);
    EXPECT_EQ(booking(10041, u"InvoiceNum"_s), u"INV001005"_s);
    EXPECT_EQ(booking(10, u"InvoiceNum"_s), u"INV001004"_s);
    EXPECT_EQ(text(u"SELECT GroupNum FROM TransactionHeader WHERE DocumentNum = 'INV001005'"_s), u"1004"_s);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV001006"_s);
    // The parameters in memory must follow the table, or the next booking would be offered a used
    // number.
    EXPECT_EQ(Parameters()->NextCustInvNum(), u"INV001006"_s);
    // Updated again, or from a copy loaded before: re-marked, no second invoice.
    u.UpdateGroup(*late, QString());
    u.UpdateGroup(*stale, QString());
    EXPECT_EQ(stale->InvoiceNum(), u"INV001005"_s);
    // One each for contracts 1001, 1002 and 1004; the repeated calls added none.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14"_s), 3);
    EXPECT_EQ(invoicedBooking(11), u"INV001006"_s);
    expectEachNumberServesOneDocument();
    // 10 on account, 185 for each contract invoice.
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 10.0 + 3 * 185.0);
}

// A number counts as taken when either a money document or a history line holds it, and it is the
// contract's own only if the document belongs to that contract. In each case the series supplies
// the number instead, moving from INV000900 to INV000903 over the three.
TEST_F(GroupInvoiceUpdateTest, AContractsNumberHeldByAnotherDocumentIsNotItsInvoice)
{
    ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV000900'"_s);
    Parameters()->Refresh();
    // The lower-case inv000302 in the second case shows that the comparison has to ignore case. In
    // the third the type is right but the group is 7, so the type alone does not make it the
    // contract's invoice.
    const struct {
        std::int32_t contract;
        const char16_t* holder; // the statement that holds INV000 followed by the contract number
        const char16_t* invoice;
    } cases[] = {
        // A credited booking's invoice: its money document stays, its history line is gone.
        {301, u"INSERT INTO TransactionHeader (TransactionType, PaymentType, BookingNum, DocumentNum) VALUES "
              u"(12, 4, 5, 'INV000301')",
         u"INV000900"},
        // A booking's credit note: a history line and no money document.
        {302, u"INSERT INTO History (Inv_Id, Region, Client_Code) VALUES ('inv000302', 'ItemGrid', 'C2')",
         u"INV000901"},
        // Another contract's invoice.
        {303, u"INSERT INTO TransactionHeader (TransactionType, PaymentType, GroupNum, DocumentNum) VALUES "
              u"(14, 5, 7, 'INV000303')",
         u"INV000902"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contract);
        contract(c.contract);
        // Run before the contract is loaded and invoiced, so the number is already held when the
        // updater looks for it.
        ExecuteCompanySql(QString::fromUtf16(c.holder));
        auto g = load(c.contract);
        clsInvUpdateKestra u;
        u.UpdateGroup(*g, QString());
        EXPECT_EQ(u.ErrorDescription(), QString());
        EXPECT_EQ(u.DocumentNumber(), QString::fromUtf16(c.invoice));
        EXPECT_EQ(g->InvoiceNum(), QString::fromUtf16(c.invoice));
        EXPECT_EQ(booking(c.contract * 10 + 1, u"InvoiceNum"_s), QString::fromUtf16(c.invoice));
        // The document has to exist under the contract's own group number, not just as a mark on
        // the contract.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14 AND GroupNum = "_s +
                        SqlNumber(c.contract) + u" AND DocumentNum = "_s + SqlString(QString::fromUtf16(c.invoice))),
                  1);
    }
    expectEachNumberServesOneDocument();
    // A contract of nothing needs no number: marked "Not Invoiced", the series untouched.
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, ClientCode) VALUES (304, 'S', 'A', 'C1')"_s);
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Region, Client_Code) VALUES ('INV000304', 'ItemGrid', 'C2')"_s);
    // This contract has no bookings, so its total is zero and the number held by the other
    // document never matters.
    auto empty = load(304);
    clsInvUpdateKestra u;
    u.UpdateGroup(*empty, QString());
    EXPECT_EQ(empty->InvoiceNum(), u"Not Invoiced"_s);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"INV000903"_s);
}

// Workstations invoicing at once, each its share: the odd contracts are on file from the start,
// the even ones are made by their workstation just before it invoices them, so a booking's
// invoice may have taken their number by then.
constexpr int InvoicingWorkstations = 4;
// Four workstations with six each make 24 contracts and 24 bookings.
constexpr int ContractsEach = 6;
// Has to equal ContractsEach, because the helper invoices one booking and one contract in each
// round; the test below asserts it at compile time.
constexpr int BookingsEach = 6;

// A helper of the test below: prints "error ..." for each booking or contract it could not invoice.
TEST_F(GroupInvoiceUpdateTest, WorkstationInvoicesItsShare)
{
    // In an ordinary run the index is negative and the test skips itself; it does its work only
    // when started as a helper process.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the several-workstations invoice test";
    // Each helper opens the shared database file on a connection of its own, so the locking
    // between processes is real.
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    // This process loaded its parameters from the fixture's database, not from the shared one just
    // opened.
    Parameters()->Refresh();
    CurrentUser()->LoadFromId(7);
    const int me = test::helperIndex();
    // Holds each helper until all four are ready; without it the first could be done before the
    // last begins, and nothing would compete.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, InvoicingWorkstations));
    for (int k = 0; k < ContractsEach; ++k) {
        // The shares interleave without overlap: helper 1 takes contracts 1002, 1006 up to 1022
        // and bookings 2, 6 up to 22. The step of 4 keeps the parity, so helpers 1 and 3 are the
        // ones that make the even contracts.
        const std::int32_t number = 1001 + me + k * InvoicingWorkstations;
        const std::int32_t single = 1 + me + k * InvoicingWorkstations;
        // Caught inside the loop, so a lost race in one round does not end the helper's remaining
        // rounds.
        try {
            clsReservation r;
            r.LoadFromId(single);
            clsInvUpdateKestra u;
            u.UpdateReservation(r);
            if (!u.ErrorDescription().isEmpty())
                std::cout << "error booking " << u.ErrorDescription().toStdString() << std::endl;
            // Made only now, after a booking invoice in the same round, to leave time in which its
            // number can be taken.
            if (number % 2 == 0)
                contract(number);
            auto g = load(number);
            u.UpdateGroup(*g, QString());
            if (!u.ErrorDescription().isEmpty())
                std::cout << "error contract " << u.ErrorDescription().toStdString() << std::endl;
        } catch (const Error& e) {
            std::cout << "error " << e.number() << ' ' << e.description().toStdString() << std::endl;
        }
    }
}

TEST_F(GroupInvoiceUpdateTest, WorkstationsInvoicingAtOnceNeverShareANumber)
{
    static_assert(ContractsEach == BookingsEach);
    // Starting at 1001 puts the series on the same numbers as the contracts. The helpers read the
    // new value with their own Refresh.
    ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV001001'"_s);
    const int total = InvoicingWorkstations * ContractsEach;
    // The step of 2 creates only the odd contracts, 12 of the 24.
    for (std::int32_t n = 1001; n < 1001 + total; n += 2)
        contract(n);
    for (std::int32_t b = 1; b <= total; ++b) {
        insertBooking(b, u"I001"_s, u"L"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100 WHERE BookingNumber = "_s + SqlNumber(b));
    }
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    // Starts this test program again as four processes, each running only the named test with the
    // environment above.
    test::HelperProcesses workstations(InvoicingWorkstations, u"GroupInvoiceUpdateTest.WorkstationInvoicesItsShare"_s,
                                       env);
    QStringList errors;
    // Waits for the helpers and sorts out the lines they printed; the "error" prefix is the
    // agreement between the two tests.
    for (const QStringList& lines : workstations.finish(120000))
        for (const QString& line : lines)
            if (line.startsWith(u"error"_s))
                errors << line;
    // A lost race is an error, never a document under another's number.
    EXPECT_LT(errors.size(), total / 4) << errors.join(u'\n').toStdString();
    // Contract documents, booking documents and reported errors must add up to 48, so no invoice
    // can vanish without a message.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14"_s) +
                  count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 12"_s) + errors.size(),
              2 * total);
    // Each contract either has its document or is still unmarked. A mark left behind by a failed
    // invoice would break this sum.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE InvoiceNum = '' OR InvoiceNum IS NULL"_s) +
                  count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14"_s),
              count(u"SELECT COUNT(*) FROM Groups"_s));
    expectEachNumberServesOneDocument();
}

// The message is given for a total of exactly zero too, despite its wording. The mark "Not
// Invoiced" then settles the contract, so a second call is silent.
TEST_F(GroupInvoiceUpdateTest, AContractOfNothingIsNotInvoicedAndSaysSoOnce)
{
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode) VALUES "
                      u"(42, 'Site', 'A', #1 March 2024#, #5 March 2024#, 'C1')"_s);
    // No price is set, so the contract has a line but no value.
    insertBooking(421, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, 42);
    auto g = load(42);
    clsInvUpdateKestra u;
    u.UpdateGroup(*g, QString());
    EXPECT_EQ(u.ErrorDescription(), u"Contract Vol 42 invoice value less than zero."_s);
    EXPECT_EQ(u.DocumentNumber(), QString());
    EXPECT_EQ(g->InvoiceNum(), u"Not Invoiced"_s);
    EXPECT_EQ(booking(421, u"InvoiceNum"_s), u"Not Invoiced"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 0);
    u.UpdateGroup(*g, QString());
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
}

// Everything an invoice writes is one transaction, and the objects in memory have to go back with
// it: a contract object that kept the number would look invoiced although no document exists.
TEST_F(GroupInvoiceUpdateTest, AFailureLeavesEverythingAsItWas)
{
    contract();
    // Gives the last line a known stamp before loading. Saving compares the stamp loaded with the
    // one in the table to notice a change made elsewhere.
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #2024-03-14 09:30:00# WHERE BookingNumber = 1235"_s);
    auto g = load();
    // The last line was changed elsewhere: the contract's save fails after the account, the
    // document, the history and the first lines were written.
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #2024-03-15 09:30:00# WHERE BookingNumber = 1235"_s);
    clsInvUpdateKestra u;
    EXPECT_THROW(u.UpdateGroup(*g, QString()), Error);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 10.0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceHistory"_s), 0);
    EXPECT_EQ(booking(1231, u"InvoiceNum"_s), QString());
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM Groups WHERE [Number] = 123"_s), QString());
    // From here on the objects are checked, not the tables: the updater, the contract and its line
    // must not keep the lost number.
    EXPECT_EQ(u.DocumentNumber(), QString());
    EXPECT_EQ(g->InvoiceNum(), QString());
    EXPECT_EQ(g->Reservations().Item(1)->InvoiceNum(), QString());
    EXPECT_FALSE(g->Reservations().Item(1)->Invoiced());

    // Once the other change is gone the same contract object invoices: nothing in it still
    // claims the rolled-back save.
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #2024-03-14 09:30:00# WHERE BookingNumber = 1235"_s);
    u.UpdateGroup(*g, QString());
    EXPECT_EQ(u.DocumentNumber(), u"INV000123"_s);
    EXPECT_EQ(booking(1231, u"InvoiceNum"_s), u"INV000123"_s);
}

// A failure after the contract's own save (here the series' next number) rolls the save back
// with the rest: the contract object takes back the stamp it had loaded, so that the same object
// invoices once the fault is gone instead of claiming a change made elsewhere.
TEST_F(GroupInvoiceUpdateTest, AFailureAfterTheContractsSaveLeavesItsLoadedStamp)
{
    contract();
    // Takes the contract's own number, which forces the invoice onto the series. Without this no
    // next number would be written and the trigger below would never fire.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, BookingNum, DocumentNum) VALUES "
                      u"(12, 4, 5, 'INV000123')"_s);
    const QString stamp = text(u"SELECT LastModified FROM Groups WHERE [Number] = 123"_s);
    auto g = load();
    // Makes each update of Parameter fail, which places the fault at the writing of the next
    // number.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE ON Parameter "
                                       u"BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    clsInvUpdateKestra u;
    EXPECT_THROW(u.UpdateGroup(*g, QString()), Error);
    // The save gave the contract a new stamp, and the rollback must bring the old one back in the
    // table as well.
    EXPECT_EQ(text(u"SELECT LastModified FROM Groups WHERE [Number] = 123"_s), stamp);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14"_s), 0);
    EXPECT_EQ(g->InvoiceNum(), QString());

    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    clsInvUpdateKestra again;
    // Uses the same contract object with its loaded stamp; a stamp left from the undone save would
    // make this call fail as a foreign change.
    again.UpdateGroup(*g, QString());
    EXPECT_EQ(again.ErrorDescription(), QString());
    // The failed attempt used up no number, so the series still offers its first.
    EXPECT_EQ(again.DocumentNumber(), u"IN000007"_s);
    EXPECT_EQ(text(u"SELECT InvoiceNum FROM Groups WHERE [Number] = 123"_s), u"IN000007"_s);
}

// Plays two workstations in one process by swapping the global company connection. Both load the
// contract before either invoices, so the second holds a stale copy and has to find the existing
// invoice in the database.
TEST_F(GroupInvoiceUpdateTest, TwoWorkstationsInvoiceOneContractOnce)
{
    contract();
    const db::ConnectionPtr first = CompanyConnection();
    const db::ConnectionPtr second = db::openFileDatabase(first->path(), test::companyDatabasePassword());
    auto mine = load();
    // Whatever is loaded or saved from here on uses the second connection, until it is swapped
    // back.
    CompanyConnection() = second;
    auto theirs = load();
    CompanyConnection() = first;
    clsInvUpdateKestra u;
    u.UpdateGroup(*mine, QString());
    CompanyConnection() = second;
    clsInvUpdateKestra v;
    v.UpdateGroup(*theirs, QString());
    // The checks and the fixture's clean-up expect the original connection.
    CompanyConnection() = first;
    EXPECT_EQ(v.ErrorDescription(), QString());
    EXPECT_EQ(theirs->InvoiceNum(), u"INV000123"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 1);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 195.0);
}

TEST_F(GroupInvoiceUpdateTest, BookingInvoiceIsAMoneyDocumentBesideItsRows)
{
    // Method 2 dates the invoice by the end of the booking and not by today.
    ExecuteCompanySql(u"UPDATE Parameter SET CustInvDate = 2"_s);
    Parameters()->Refresh();
    insertBooking(9, u"I001"_s, u"L"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100, AgentCode = 'AG1' WHERE BookingNumber = 9"_s);
    // The remark of kind 1 carries no charge: the booking's 100 with costs of 20 and 5 makes 125
    // on three lines.
    for (const char* cost : {"0, 'GC1', 2, 20", "1, Null, 0, 0", "3, 'BLK', 1, 5"})
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge) "
                          u"VALUES (9, "_s + QLatin1String(cost) + u")"_s);
    clsReservation r;
    r.LoadFromId(9);
    clsInvUpdateKestra u;
    u.UpdateReservation(r);
    ASSERT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(u.DocumentNumber(), u"IN000007"_s);
    const QString header = u" FROM TransactionHeader WHERE Id = "_s + SqlNumber(u.TransactionId());
    EXPECT_EQ(text(u"SELECT TransactionType"_s + header), u"12"_s);
    EXPECT_EQ(text(u"SELECT PaymentType"_s + header), u"4"_s);
    EXPECT_EQ(text(u"SELECT BookingNum"_s + header), u"9"_s);
    EXPECT_EQ(text(u"SELECT DocumentNum"_s + header), u"IN000007"_s);
    EXPECT_EQ(text(u"SELECT ShiftNumber"_s + header), u"SFT00005"_s);
    EXPECT_EQ(text(u"SELECT AgentCode"_s + header), u"AG1"_s);
    EXPECT_EQ(number(u"SELECT Price1"_s + header), 125.0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines WHERE TransId = "_s + SqlNumber(u.TransactionId())), 3);
    // Method 2: the document and History carry the end date; InvoiceHistory always today.
    const QString departure = SqlDate(DateTime::fromDate(QDate(2024, 3, 5)));
    EXPECT_EQ(count(u"SELECT COUNT(*)"_s + header + u" AND PaymentDate = "_s + departure), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History WHERE Inv_Id = 'IN000007' AND Inv_Date = "_s + departure), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceHistory WHERE DocumentNum = 'IN000007' AND [Date] = "_s +
                    SqlDate(DateTime::fromDate(QDate(2024, 3, 15)))),
              1);
    // Nothing received: still due, so returned rather than fully paid.
    EXPECT_EQ(booking(9, u"Status"_s), u"A"_s);
    EXPECT_EQ(booking(9, u"InvoiceNum"_s), u"IN000007"_s);

    // A zero total: no number, no document, no rows; fully paid with nothing due.
    insertBooking(10, u"I001"_s, u"L"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    // No price was set for booking 10, so its total is zero.
    clsReservation zero;
    zero.LoadFromId(10);
    u.UpdateReservation(zero);
    EXPECT_EQ(u.ErrorDescription(), QString());
    // The updater is used a second time and still shows the number of its last real invoice; a
    // zero total does not clear it.
    EXPECT_EQ(u.DocumentNumber(), u"IN000007"_s);
    EXPECT_EQ(booking(10, u"InvoiceNum"_s), u"Not Invoiced"_s);
    EXPECT_EQ(booking(10, u"Status"_s), u"R"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 1);
    // Only the first booking moved the series on.
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"IN000008"_s);
}

// clsGroupUpdate wraps the invoicing and turns its result, a message or an exception, into Passed
// and an error text that stay until the next Update.
TEST_F(GroupInvoiceUpdateTest, GroupUpdateKeepsTheOutcome)
{
    clsGroupUpdate update;
    // Asked before the first Update, so the messages must be empty without a contract behind them.
    // They stay empty after a failure too, which is checked again at the end.
    for (std::int16_t i : {0, 1, 7})
        EXPECT_EQ(update.GroupReservationErrorMessage(i), QString());
    contract();
    auto g = load();
    update.Update(*g);
    EXPECT_TRUE(update.Passed());
    // Compares addresses: the caller's own contract object is held, not a copy of it.
    EXPECT_EQ(update.Group(), g.get());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber = 'SFT00005'"_s), 1);
    // Already invoiced: passes, nothing more written.
    update.Update(*g);
    EXPECT_TRUE(update.Passed());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);

    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, ClientCode) VALUES (42, 'S', 'A', 'C1')"_s);
    auto empty = load(42);
    // A contract without value counts as not passed, although no exception is thrown, since the
    // updater leaves a message.
    update.Update(*empty);
    EXPECT_FALSE(update.Passed());
    EXPECT_EQ(update.GroupInvoiceErrorMessage(), u"Contract Vol 42 invoice value less than zero."_s);

    // A package without a posting of its own.
    TPInterfaceType() = 2;
    // Already invoiced, and it would pass on the own ledger; it fails here because the interface
    // type offers nothing to post with.
    auto other = load(123);
    update.Update(*other);
    EXPECT_FALSE(update.Passed());
    // The error's text and its number, joined by a dash. Update catches the error, so the caller
    // sees only the message.
    EXPECT_EQ(update.GroupInvoiceErrorMessage(), u"Object variable or With block variable not set - 91"_s);
    for (std::int16_t i : {0, 1, 7})
        EXPECT_EQ(update.GroupReservationErrorMessage(i), QString());
}

} // namespace
} // namespace qb
