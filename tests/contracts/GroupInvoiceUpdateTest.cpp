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

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class GroupInvoiceUpdateTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        TPInterfaceType() = 0;
        ServiceCharge() = Currency();
        CurrentUser()->setBranchID(3);
        CurrentUser()->setMultiStoreCode(u"002"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET InvoiceAdjective = 'INV', CustInvDate = 0, NextCustInvNum = 'IN000007'"_s);
        Parameters()->Refresh();
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00005', 7, True)"_s);
        for (const char* item : {"I001", "L01", "ZGR1"})
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCostCode) VALUES ('%1', 'Item', 'CC-%1')"_s
                                  .arg(QLatin1String(item)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCostCode, IsLinkCode, LinkCode) VALUES "
                          u"('LNK', 'Scaffold', 'CC-LNK', True, 'L01')"_s);
        for (const char* rate : {"I001", "L01", "GC1", "BLK"})
            ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('%1', 'Charge', "
                              u"False, 0, 1)"_s.arg(QLatin1String(rate)));
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('C1', 10)"_s);
    }
    void TearDown() override
    {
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
        const std::int32_t b = number * 10;
        insertBooking(b + 1, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        insertBooking(b + 2, u"LNK"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        insertBooking(b + 3, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        insertBooking(b + 4, u"ZGR1"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        insertBooking(b + 5, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, number);
        const auto set = [&](std::int32_t n, const QString& assignments) {
            ExecuteCompanySql(u"UPDATE Bookings SET "_s + assignments + u" WHERE BookingNumber = "_s + SqlNumber(b + n));
        };
        set(1, u"ItemPrice = 100"_s);
        set(2, u"ItemPrice = 50, QtyTotal = 5"_s);
        set(3, u"ItemPrice = 30, TariffToReservation = True"_s);
        set(5, u"ItemPrice = 10, CostToReservation = True"_s);
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "
                          u"VALUES ("_s + SqlNumber(number) + u", 0, 'GC1', 2, 20, 20, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Remarks) VALUES ("_s + SqlNumber(number) +
                          u", 1, 'Remark')"_s);
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "
                          u"VALUES ("_s + SqlNumber(number) + u", 3, 'BLK', 1, 5, 5, 0)"_s);
    }
    static std::unique_ptr<clsGroupReservation> load(std::int32_t number = 123)
    {
        auto g = std::make_unique<clsGroupReservation>();
        g->setNumber(number);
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
    static QString booking(std::int32_t n, const QString& column)
    {
        return text(u"SELECT "_s + column + u" FROM Bookings WHERE BookingNumber = "_s + SqlNumber(n));
    }
};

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
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (BookingNumber, UpdatedUserID) VALUES (1231, 7)"_s);
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (BookingNumber, UpdatedUserID) VALUES (1231, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (BookingNumber, UpdatedUserID) VALUES (1232, 7)"_s);
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (BookingNumber, UpdatedUserID) VALUES (1233, 7)"_s);
    auto g = load();
    clsInvUpdateKestra u;
    u.setErrorDescription(u"left over"_s);
    u.UpdateGroup(*g, u"SFT00042"_s);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(u.DocumentNumber(), u"INV000123"_s);
    ASSERT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    const QString header = u" FROM TransactionHeader WHERE Id = "_s + SqlNumber(u.TransactionId());
    for (const auto& [column, value] : std::initializer_list<std::pair<const char16_t*, const char16_t*>>{
             {u"TransactionType", u"14"}, {u"PaymentType", u"5"}, {u"BranchID", u"3"}, {u"ShiftNumber", u"SFT00042"},
             {u"GroupNum", u"123"}, {u"BookingNum", u"0"}, {u"CustCode", u"C1"}, {u"AgentCode", u"AG1"},
             {u"DocumentNum", u"INV000123"}, {u"InvoiceNum", u"INV000123"}, {u"MultiStoreCode", u"002"}})
        EXPECT_EQ(text(u"SELECT "_s + QString::fromUtf16(column) + header), QString::fromUtf16(value))
            << QString::fromUtf16(column).toStdString();
    // 100 + 50 + 10 from the lines, 20 + 5 from the contract's costs.
    EXPECT_EQ(number(u"SELECT Price1"_s + header), 185.0);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 195.0);

    // Lines in order: the plain line, the link-code line, the cost-only line, the costs of kinds 0 and 3.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Rate, Qty, InclAmount, LineCostCode, MultiStoreCode FROM TransactionLines ORDER BY Id"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    const QStringList expected{u"I001|1|100|CC-I001|002"_s, u"L01|5|50|CC-L01|002"_s, u"I001|1|10|CC-I001|002"_s,
                               u"GC1|2|20||002"_s, u"BLK|1|5||002"_s};
    QStringList lines;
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
    const auto plan = [](const QString& jet) {
        QString out;
        for (auto rs = CompanyConnection()->openNativeRecordset(u"EXPLAIN QUERY PLAN "_s + db::Connection::translate(jet));
             !rs->eof(); rs->moveNext())
            out += rs->field(3).value().toString() + u"\n"_s;
        return out;
    };
    EXPECT_TRUE(plan(u"SELECT Inv_Id FROM History WHERE Inv_Id LIKE 'INV000123'"_s).contains(u"ByInvoice"_s));
    EXPECT_TRUE(plan(u"SELECT COUNT(*) FROM History WHERE Inv_Id = 'IN000007'"_s).contains(u"ByInvoice"_s));
}

TEST_F(GroupInvoiceUpdateTest, TheUsersShiftAndTheStatusByBalance)
{
    // Receipts on the container: equal to the total (R), none (A), more than the total (A).
    const struct {
        double receipts;
        const char16_t* status;
    } cases[] = {{215, u"R"}, {0, u"A"}, {300, u"A"}};
    std::int32_t number = 200;
    for (const auto& c : cases) {
        contract(++number);
        ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = "_s + SqlNumber(c.receipts) +
                          u" WHERE BookingNumber = "_s + SqlNumber(number * 10 + 4));
        auto g = load(number);
        clsInvUpdateKestra u;
        u.UpdateGroup(*g, QString());
        EXPECT_EQ(g->Status(), QString::fromUtf16(c.status)) << c.receipts;
        EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(number)),
                  QString::fromUtf16(c.status));
        EXPECT_EQ(booking(number * 10 + 1, u"Status"_s), QString::fromUtf16(c.status)) << c.receipts;
        EXPECT_EQ(text(u"SELECT ShiftNumber FROM TransactionHeader WHERE Id = "_s + SqlNumber(u.TransactionId())),
                  u"SFT00005"_s);
    }
}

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
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Client_Code) VALUES ('INV000124', 'C1')"_s);
    auto h = load(124);
    u.UpdateGroup(*h, QString());
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(h->InvoiceNum(), u"INV000124"_s);
    EXPECT_EQ(booking(1241, u"InvoiceNum"_s), u"INV000124"_s);
    EXPECT_EQ(booking(1241, u"Invoiced"_s), u"True"_s);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 195.0);
}

TEST_F(GroupInvoiceUpdateTest, AContractOfNothingIsNotInvoicedAndSaysSoOnce)
{
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode) VALUES "
                      u"(42, 'Site', 'A', #1 March 2024#, #5 March 2024#, 'C1')"_s);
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

TEST_F(GroupInvoiceUpdateTest, AFailureLeavesEverythingAsItWas)
{
    contract();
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

TEST_F(GroupInvoiceUpdateTest, TwoWorkstationsInvoiceOneContractOnce)
{
    contract();
    const db::ConnectionPtr first = CompanyConnection();
    const db::ConnectionPtr second = db::openFileDatabase(first->path(), test::companyDatabasePassword());
    auto mine = load();
    CompanyConnection() = second;
    auto theirs = load();
    CompanyConnection() = first;
    clsInvUpdateKestra u;
    u.UpdateGroup(*mine, QString());
    CompanyConnection() = second;
    clsInvUpdateKestra v;
    v.UpdateGroup(*theirs, QString());
    CompanyConnection() = first;
    EXPECT_EQ(v.ErrorDescription(), QString());
    EXPECT_EQ(theirs->InvoiceNum(), u"INV000123"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 1);
    EXPECT_EQ(number(u"SELECT Balance FROM CustomerAccount WHERE Code = 'C1'"_s), 195.0);
}

TEST_F(GroupInvoiceUpdateTest, BookingInvoiceIsAMoneyDocumentBesideItsRows)
{
    ExecuteCompanySql(u"UPDATE Parameter SET CustInvDate = 2"_s);
    Parameters()->Refresh();
    insertBooking(9, u"I001"_s, u"L"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100, AgentCode = 'AG1' WHERE BookingNumber = 9"_s);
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
    clsReservation zero;
    zero.LoadFromId(10);
    u.UpdateReservation(zero);
    EXPECT_EQ(u.ErrorDescription(), QString());
    EXPECT_EQ(u.DocumentNumber(), u"IN000007"_s);
    EXPECT_EQ(booking(10, u"InvoiceNum"_s), u"Not Invoiced"_s);
    EXPECT_EQ(booking(10, u"Status"_s), u"R"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), 1);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s), u"IN000008"_s);
}

TEST_F(GroupInvoiceUpdateTest, GroupUpdateKeepsTheOutcome)
{
    clsGroupUpdate update;
    for (std::int16_t i : {0, 1, 7})
        EXPECT_EQ(update.GroupReservationErrorMessage(i), QString());
    contract();
    auto g = load();
    update.Update(*g);
    EXPECT_TRUE(update.Passed());
    EXPECT_EQ(update.Group(), g.get());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber = 'SFT00005'"_s), 1);
    // Already invoiced: passes, nothing more written.
    update.Update(*g);
    EXPECT_TRUE(update.Passed());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);

    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, ClientCode) VALUES (42, 'S', 'A', 'C1')"_s);
    auto empty = load(42);
    update.Update(*empty);
    EXPECT_FALSE(update.Passed());
    EXPECT_EQ(update.GroupInvoiceErrorMessage(), u"Contract Vol 42 invoice value less than zero."_s);

    // A package without a posting of its own.
    TPInterfaceType() = 2;
    auto other = load(123);
    update.Update(*other);
    EXPECT_FALSE(update.Passed());
    EXPECT_EQ(update.GroupInvoiceErrorMessage(), u"Object variable or With block variable not set - 424"_s);
    for (std::int16_t i : {0, 1, 7})
        EXPECT_EQ(update.GroupReservationErrorMessage(i), QString());
}

} // namespace
} // namespace qb
