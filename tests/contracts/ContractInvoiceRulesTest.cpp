/*
 * Checks the rules applied when a contract is invoiced: which shift takes the invoice, how credit
 * note numbers are joined, and how the numbered volumes of one contract id are closed, split and
 * moved. The first two tests call plain functions with no stored data. The others share a fixture
 * that seeds two volumes of contract id 50, load one as an object, call the rule on it, and mostly
 * judge the result by reading the tables back with SQL. Two of them drop a table first, to show
 * that a failure part-way leaves the stored rows as they were.
 */
#include "contracts/ContractInvoiceRules.h"
#include "contracts/ContractMove.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/AccountingObjects.h"
#include "core/clsPastelTax.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// In each row either a shift or a refusal is expected, and the other stays empty. The third row
// shows the precedence: both an invoice user's shift SFT9 and a cashier's SFT3 are open, and the
// cash customer served by a non-cashier gets SFT3.
TEST(ContractInvoiceShift, ByBranchCustomerAndUser)
{
    // Besides a shift number, a lookup can return an empty text, meaning that none is open, or the
    // word InvoiceUsers or Cashiers, meaning that several are. These words must be turned into a
    // refusal and not stored as a shift.
    const struct {
        const char* name;
        bool invoiceUserBranch, cash, cashierBranch, cashier;
        const char16_t* invoiceUsers;
        const char16_t* cashiers;
        const char16_t* shift;
        const char16_t* refusal;
    } cases[] = {
        {"account customer at an invoice-user branch", true, false, true, false, u"SFT9", u"", u"SFT9", u""},
        {"no invoice user", true, false, false, false, u"", u"", u"", u"Invoice User Shift not open"},
        {"two invoice users", true, false, false, false, u"InvoiceUsers", u"", u"", u"Multiple Invoice User Shifts open"},
        {"cash customer, non-cashier at a cashier branch", true, true, true, false, u"SFT9", u"SFT3", u"SFT3", u""},
        {"no cashier", false, true, true, false, u"", u"", u"", u"Cashier Shift not open"},
        {"two cashiers", false, true, true, false, u"", u"Cashiers", u"", u"Multiple Cashier Shifts open"},
        {"a cashier uses their own", false, false, true, true, u"", u"Cashiers", u"OWN", u""},
        {"plain branch", false, false, false, false, u"", u"", u"OWN", u""},
    };
    for (const auto& c : cases) {
        InvoiceShiftFacts f;
        f.InvoiceUserBranch = c.invoiceUserBranch;
        f.CashAccount = c.cash;
        f.CashierBranch = c.cashierBranch;
        f.UserIsCashier = c.cashier;
        f.UserShift = u"OWN"_s;
        // The open shifts are handed over as callbacks, so the rule can query them when a branch
        // needs them. In the row where a cashier uses their own shift the cashier lookup would
        // report several, yet the choice is still OWN.
        f.OpenInvoiceUserShift = [&] { return QString::fromUtf16(c.invoiceUsers); };
        f.OpenCashierShift = [&] { return QString::fromUtf16(c.cashiers); };
        const InvoiceShiftChoice choice = ChooseInvoiceShift(f);
        EXPECT_EQ(choice.Shift, QString::fromUtf16(c.shift)) << c.name;
        EXPECT_EQ(choice.Refusal, QString::fromUtf16(c.refusal)) << c.name;
    }
}

TEST(ContractCreditNoteNumbers, JoinedAndCutAtTheColumnWidth)
{
    // With nothing stored yet the new number stands alone, without a leading separator.
    EXPECT_EQ(JoinCreditNoteNumbers(QString(), u"CN01"_s), u"CN01"_s);
    EXPECT_EQ(JoinCreditNoteNumbers(u"CN01"_s, u"CN02"_s), u"CN01, CN02"_s);
    // 48 + 2 + 48 gives 98 characters. Adding a separator and an eight-character number makes 108,
    // so the joined text loses its last 8 characters to fit 100.
    const QString two = QString(48, u'A') + u", "_s + QString(48, u'B');
    const QString three = JoinCreditNoteNumbers(two, u"CN000003"_s);
    EXPECT_EQ(three.size(), 100);
    EXPECT_EQ(three, (two + u", CN000003"_s).left(100));
    // The window's box keeps the whole text.
    EXPECT_EQ(JoinShownCreditNoteNumbers(two, u"CN000003"_s), two + u", CN000003"_s);
}

// Contract 5 (id 50): a returned line 51 with hour readings and a sub-hire, a line 52 on rent, the
// container line 53 (returned); volume 4 of the same id is on rent with line 41.
class ContractVolumesTest : public test::BookingFixture {
protected:
    // The clock is pinned to the day after both volumes end, so code that asks for the current
    // time gets the same answer on each run.
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        CurrentUser()->setBranchID(3);
        // Both trailers start with none in stock and one on rent, so a return shows up as InStock
        // going from 0 to 1.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode, InStock, OnRent, Available) VALUES "
                          u"('TRL1', 'Trailer', 0, 0, 1, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode, InStock, OnRent, Available) VALUES "
                          u"('TRL2', 'Trailer', 0, 0, 1, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode, Branch, Disposed) VALUES ('ZGR00001', "_s
                          u"'Deposit Container', 0, 3, False)"_s);
        // Volume 4 is on rent (L) and volume 5 is returned (A). Both carry contract id 50, so a
        // rule that looks up by that id must tell them apart by status.
        for (const auto& [number, status, container] : {std::tuple{4, "L", 43}, std::tuple{5, "A", 53}})
            ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                              u"ClientDescription, BranchID, ContractID, BookingContainer, InvoiceNum) VALUES ("_s +
                              SqlNumber(number) + u", 'Vol', '"_s + QLatin1String(status) +
                              u"', #1 March 2024#, #19 March 2024#, 'C1', 'Customer', 3, 50, "_s + SqlNumber(container) +
                              u", 'INV000005')"_s);
        insertBooking(41, u"TRL2"_s, u"L"_s, u"1 March 2024"_s, u"19 March 2024"_s, 4);
        insertBooking(51, u"TRL1"_s, u"A"_s, u"1 March 2024"_s, u"19 March 2024"_s, 5);
        insertBooking(52, u"TRL2"_s, u"L"_s, u"1 March 2024"_s, u"19 March 2024"_s, 5);
        insertBooking(53, u"ZGR00001"_s, u"A"_s, u"1 March 2024"_s, u"19 March 2024"_s, 5);
        ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 50, SubhireNum = CASE BookingNumber WHEN 51 THEN 9 ELSE 0 END"_s);
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, GroupNum) VALUES (9, 'MNT01', 5)"_s);
        for (std::int32_t booking : {51, 52})
            ExecuteCompanySql(u"INSERT INTO PlantHourReadings (BookingNum, GroupNumber, ItemCode) VALUES ("_s +
                              SqlNumber(booking) + u", 5, 'TRL1')"_s);
    }
    // The tax object and the pinned clock are reached through global accessors, not held by the
    // fixture, so they are undone here to keep them out of later tests.
    void TearDown() override
    {
        PastelTax().reset();
        clock::unpin();
    }
    // The result of Reservations() is dropped: the call is made for its effect on the object.
    // Tests that alter rows do so before calling this, so that the loaded contract reflects them.
    static std::unique_ptr<clsGroupReservation> load(std::int32_t number)
    {
        auto g = std::make_unique<clsGroupReservation>();
        g->setNumber(number);
        g->Reservations();
        return g;
    }
    static QString value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
    static QString groupOf(std::int32_t booking)
    {
        return value(u"SELECT GroupNumber FROM Bookings WHERE BookingNumber = "_s + SqlNumber(booking));
    }
    // The customer code is padded with spaces on purpose: the split test expects plain C1 in the
    // new Groups row, so the code has to be trimmed on the way.
    static ContractHeaderValues header()
    {
        ContractHeaderValues h;
        h.BranchId = 3;
        h.CustomerCode = u" C1 "_s;
        h.CustomerDescription = u"Customer"_s;
        h.StartDate = DateTime::fromDate(QDate(2024, 3, 1));
        h.EndDate = DateTime::fromDate(QDate(2024, 3, 19));
        h.IncrementDate = u"1 March 2024"_s;
        return h;
    }
};

TEST_F(ContractVolumesTest, ANewEndClosesTheNewestOnRentVolume)
{
    // Volume 5 is found because its status is A, while volume 4 is still on rent. An id with no
    // volumes gives 0.
    EXPECT_EQ(LastClosedVolume(50), 5);
    EXPECT_EQ(LastClosedVolume(51), 0);
    CloseNewestOnRentVolume(50);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE [Number] = 4"_s), u"C"_s);
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = 41"_s), u"C"_s);
    EXPECT_EQ(value(u"SELECT InStock FROM Item WHERE Code = 'TRL2'"_s), u"1"_s);
    // Contract 5 is not on rent: its lines keep their state.
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = 52"_s), u"L"_s);
}

// The first two calls must change nothing: one says the refund was paid out, the other has a zero
// amount. The third moves 50, so the refund goes from the stored 10 to 60 and the receipt total
// from 300 to 250. Had an earlier call taken effect too, these sums would be off.
TEST_F(ContractVolumesTest, TheRefundNotPaidOutGoesOntoTheContainerLine)
{
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 300, DAmount = 10 WHERE BookingNumber = 53"_s);
    auto g = load(5);
    EXPECT_FALSE(CarryCreditNoteRefund(*g, true, Currency::fromInt(50)));
    EXPECT_FALSE(CarryCreditNoteRefund(*g, false, Currency()));
    EXPECT_TRUE(CarryCreditNoteRefund(*g, false, Currency::fromInt(50)));
    const auto& container = g->Reservations().FindId(53);
    EXPECT_EQ(container->CNRefundAmount(), Currency::fromInt(60));
    EXPECT_EQ(container->ReceiptTotal(), Currency::fromInt(250));
}

TEST_F(ContractVolumesTest, TheSplitMovesTheReturnedLineAndWhatHangsOnIt)
{
    auto g = load(5);
    const std::int32_t n = SplitReturnedLines(*g, header());
    // Asserted rather than expected, since the later queries are built on this number. It must
    // differ from both seeded volumes.
    ASSERT_TRUE(n != 0 && n != 4 && n != 5) << n;
    EXPECT_EQ(groupOf(51), QString::number(n));
    EXPECT_EQ(groupOf(52), u"5"_s);
    EXPECT_EQ(groupOf(53), u"5"_s);
    EXPECT_EQ(value(u"SELECT GroupNum FROM Subhires WHERE [Number] = 9"_s), QString::number(n));
    EXPECT_EQ(value(u"SELECT GroupNumber FROM PlantHourReadings WHERE BookingNum = 51"_s), QString::number(n));
    EXPECT_EQ(value(u"SELECT GroupNumber FROM PlantHourReadings WHERE BookingNum = 52"_s), u"5"_s);
    // The volume is a copy of the contract with a container line of its own.
    EXPECT_EQ(value(u"SELECT ClientCode FROM Groups WHERE [Number] = "_s + SqlNumber(n)), u"C1"_s);
    // The new volume's container line is found through its own BookingContainer field. It must be
    // a new booking, priced at 0 and using the container item seeded for branch 3.
    const QString container = value(u"SELECT BookingContainer FROM Groups WHERE [Number] = "_s + SqlNumber(n));
    EXPECT_NE(container, u"53"_s);
    const auto col = [&](const char* c) {
        return value(u"SELECT "_s + QLatin1String(c) + u" FROM Bookings WHERE BookingNumber = "_s + container);
    };
    EXPECT_EQ(col("Status"), u"A"_s);
    EXPECT_EQ(col("ItemCode"), u"ZGR00001"_s);
    EXPECT_EQ(col("ItemPrice"), u"0"_s);
    EXPECT_EQ(col("GroupNumber"), QString::number(n));
}

TEST_F(ContractVolumesTest, AFailedSplitMovesNothing)
{
    // No container item can be made for a branch whose copy source is missing: the split fails
    // after the new volume row is written.
    ExecuteCompanySql(u"DROP TABLE LCHVMain"_s);
    auto g = load(5);
    EXPECT_THROW(SplitReturnedLines(*g, header()), Error);
    EXPECT_EQ(groupOf(51), u"5"_s);
    // Still the two seeded volumes, so the row already written for the new volume was rolled back
    // with the rest.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), 2);
    EXPECT_EQ(value(u"SELECT GroupNumber FROM PlantHourReadings WHERE BookingNum = 51"_s), u"5"_s);
}

// Unlike a split, a move copies the lines: the old volume keeps its three, now closed, and the new
// one gets three of its own, whatever their status was.
TEST_F(ContractVolumesTest, TheMoveCopiesEveryLineToANewContract)
{
    ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount) VALUES (5, 0, 'GC1', 2, 20)"_s);
    ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount) VALUES (5, 0, 'GC2', 1, 5)"_s);
    // Two rain-day rows share a date and a line and differ in quantity, so a copy keyed on date
    // and line alone would lose one.
    for (int i = 1; i <= 2; ++i)
        ExecuteCompanySql(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, ClientCode, GroupNumber, QTY, OHDStatus) "
                          u"VALUES (#5 March 2024#, 52, 'C1', 5, "_s + SqlNumber(i) + u", 1)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, GroupNum) VALUES "
                      u"('DEP1', 53, 3, 5)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, GroupNum) VALUES "
                      u"('PAY1', 53, 1, 5)"_s);
    auto g = load(5);
    const std::int32_t n = MoveContractToNewVolume(*g);
    ASSERT_TRUE(n != 0 && n != 4 && n != 5) << n;
    const QString N = SqlNumber(n);
    // The closed volume keeps its invoice number, while the new one stays under contract id 50 and
    // starts without an invoice.
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE [Number] = 5"_s), u"C"_s);
    EXPECT_EQ(value(u"SELECT InvoiceNum FROM Groups WHERE [Number] = 5"_s), u"INV000005"_s);
    const auto col = [&](const char* c) {
        return value(u"SELECT "_s + QLatin1String(c) + u" FROM Groups WHERE [Number] = "_s + N);
    };
    EXPECT_EQ(col("Status"), u"A"_s);
    EXPECT_EQ(col("ContractID"), u"50"_s);
    EXPECT_EQ(col("InvoiceNum"), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 5 AND Status = 'C'"_s), 3);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = "_s + N), 3);
    // The ordinary copies keep their status; only the container copy is returned.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = "_s + N + u" AND ItemCode = 'TRL2' AND "
                    u"Status = 'L' AND Invoiced = False"_s),
              1);
    const QString container = value(u"SELECT BookingContainer FROM Groups WHERE [Number] = "_s + N);
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = "_s + container), u"A"_s);
    EXPECT_EQ(value(u"SELECT Rate FROM GroupAdditionalCosts WHERE GroupNum = "_s + N + u" ORDER BY Id"_s), u"GC1"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM GroupAdditionalCosts WHERE GroupNum = "_s + N), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM RainDayHistory WHERE BookingNumber = 52"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM RainDayHistory WHERE GroupNumber = "_s + N), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE BookingNum = "_s + container + u" AND GroupNum = "_s + N),
              2);
    // The sub-hire is not duplicated; the existing record 9 is pointed at the new volume.
    EXPECT_EQ(value(u"SELECT GroupNum FROM Subhires WHERE [Number] = 9"_s), QString::number(n));
}

// The missing rain-day table makes the move fail. The counts must return to the seeded two volumes
// and four lines, and the deposit must still belong to volume 5.
TEST_F(ContractVolumesTest, AFailedMoveLeavesBothContractsAsTheyWere)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, GroupNum) VALUES "
                      u"('DEP1', 53, 3, 5)"_s);
    ExecuteCompanySql(u"DROP TABLE RainDayHistory"_s);
    auto g = load(5);
    EXPECT_THROW(MoveContractToNewVolume(*g), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 4);
    EXPECT_EQ(value(u"SELECT Status FROM Groups WHERE [Number] = 5"_s), u"A"_s);
    EXPECT_EQ(value(u"SELECT GroupNum FROM TransactionHeader"_s), u"5"_s);

    // A contract without a container line is not moved.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 53"_s);
    auto bare = load(5);
    EXPECT_THROW(MoveContractToNewVolume(*bare), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups"_s), 2);
}

} // namespace
} // namespace qb
