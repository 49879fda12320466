/*
 * Checks how much may be paid to a supplier, how a payment is recorded, and the rows of the quick
 * views beside it. The first tests work on plain figures without a database; the others use the
 * fixture's sub-hire 12 and booking 40. Payment tests follow one path: the payable amount is
 * checked, the payment row, sub-hire and booking are written in one transaction, and the package
 * journal gets its line. Several of them break that path at a chosen point and check what is left
 * behind. One test runs in a helper process that ends halfway through a payment.
 */
#include "statements/PaymentQuickViews.h"
#include "statements/SupplierPaymentFigures.h"
#include "statements/SupplierPaymentPosting.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsDeposits.h"
#include "core/clsRate.h"
#include "items/clsItem.h"
#include "platform/types/Error.h"
#include "statements/SupplierPaymentFixture.h"
#include "support/HelperProcesses.h"

#include <QProcessEnvironment>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::cur;
using SupplierPaymentTest = test::SupplierPaymentFixture;

TEST(SupplierPayableAmount, SmallerOfWhatIsOwedAndWhatTheReceiptsLeave)
{
    struct Case {
        const char* name;
        PayableParts parts;
        double payable;
    };
    // The parts go by position: owed, already paid, received, commission, its tax, municipal cost
    // of the booking, municipal cost of the sub-hire, supplier credit. With 400 received and 150
    // commission, 250 is left; a credit of -50 makes that 200, a cost of 30 makes it 220. Receipts
    // below the commission give 0 (100 - 150), while an overpayment stays negative (1000 - 1100 =
    // -100).
    const Case cases[] = {
        {"owed equals what is left", {cur(1000), {}, cur(1150), cur(130.43), cur(19.57)}, 1000},
        {"little received", {cur(1000), {}, cur(400), cur(150)}, 250},
        {"less received than the commission", {cur(1000), {}, cur(100), cur(150)}, 0},
        {"a supplier credit lowers it", {cur(1000), {}, cur(400), cur(150), {}, {}, {}, cur(-50)}, 200},
        {"a municipal booking cost lowers it", {cur(1000), {}, cur(400), cur(150), {}, cur(30)}, 220},
        {"a municipal sub-hire cost lowers it", {cur(1000), {}, cur(400), cur(150), {}, {}, cur(30)}, 220},
        {"paid in part", {cur(1000), cur(250), cur(1150), cur(150)}, 750},
        {"overpaid stays negative", {cur(1000), cur(1100), cur(2500), cur(150)}, -100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PayableAmount(c.parts), cur(c.payable)) << c.name;
}

TEST(SupplierPayableAmount, ButtonsNeedAReferenceAndSomethingPayable)
{
    struct Case {
        double payable;
        const char* amount;
        const char* reference;
        bool hasBooking;
        bool payment, full;
    };
    // A payment needs an amount above zero and at most the payable 250. The full payment does not
    // depend on the size of the amount, so 250.01 and 0.00 leave it enabled, but text that is no
    // number disables both.
    const Case cases[] = {
        {250, "100", "R1", true, true, true},    {250, "250.00", "R1", true, true, true},
        {250, "250.01", "R1", true, false, true}, {250, "0.00", "R1", true, false, true},
        {250, "100", "", true, false, false},    {250, "abc", "R1", true, false, false},
        {0, "100", "R1", true, false, false},    {250, "100", "R1", false, false, false},
    };
    for (const Case& c : cases) {
        const PaymentButtonStates s = PaymentButtons(cur(c.payable), QString::fromLatin1(c.amount),
                                                     QString::fromLatin1(c.reference), c.hasBooking);
        EXPECT_EQ(s.MakePayment, c.payment) << c.amount << " / " << c.reference;
        EXPECT_EQ(s.MakeFullPayment, c.full) << c.amount << " / " << c.reference;
    }
    // Five rows fit without a scroll bar. The sixth brings one, and the date column gives up 240
    // twips.
    EXPECT_FALSE(HistoryShape(5).VerticalScroll);
    EXPECT_EQ(HistoryShape(5).DateColumnTwips, 1540);
    EXPECT_TRUE(HistoryShape(6).VerticalScroll);
    EXPECT_EQ(HistoryShape(6).DateColumnTwips, 1300);
}

TEST_F(SupplierPaymentTest, FiguresFromTheReceiptsAndTheSubhire)
{
    const SupplierPaymentFigures f = SupplierPaymentFigures::Read(*m_booking, *m_subhire);
    ASSERT_EQ(f.CustomerReceipts.Rows.size(), 2U);
    EXPECT_EQ(f.CustomerReceipts.Rows[0].Document, u"R1"_s);
    EXPECT_EQ(f.CustomerReceipts.Rows[0].Amount, u"1000.00"_s);
    EXPECT_EQ(f.TotalReceived(), Currency::fromInt(1150));
    EXPECT_EQ(f.SupplierInvoiceTotal, Currency::fromInt(1000));
    // 150.00 margin, split as inclusive at 15 %.
    EXPECT_EQ(f.CommissionExcl + f.CommissionTax, Currency::fromInt(150));
    // 150 x 15 / 115 = 19.5652, kept to four decimals, which leaves 130.4348 as the commission
    // without tax.
    EXPECT_EQ(f.CommissionTax, cur(19.5652));
    EXPECT_EQ(f.Payable, Currency::fromInt(1000));
    EXPECT_EQ(f.SupplierRentalAmount, Currency::fromInt(1000));
    EXPECT_TRUE(f.HasBooking);
    // Qt takes a single & in a label as the mark of a shortcut key, so it is doubled to be shown.
    EXPECT_EQ(PartyLabel(u"S1"_s, u"Smith & Sons"_s), u"S1 - Smith && Sons"_s);
}

TEST_F(SupplierPaymentTest, PaidInTwoPartsThenPaidInFull)
{
    SupplierPaymentOutcome first = pay(250, u"EFT1"_s);
    EXPECT_FALSE(first.PaidInFull);
    EXPECT_TRUE(first.JournalError.isEmpty());
    load();
    EXPECT_FALSE(m_subhire->PaidInFull());
    EXPECT_EQ(m_booking->Status(), u"B"_s);
    EXPECT_EQ(SupplierPaymentFigures::Read(*m_booking, *m_subhire).Payable, Currency::fromInt(750));

    // 250 + 750 reaches the 1,000.00 owed. Only this second payment sets the sub-hire's flag and
    // moves the booking from B to F.
    EXPECT_TRUE(pay(750, u"EFT2"_s).PaidInFull);
    load();
    EXPECT_TRUE(m_subhire->PaidInFull());
    EXPECT_EQ(m_booking->Status(), u"F"_s);
    const SupplierPaymentFigures f = SupplierPaymentFigures::Read(*m_booking, *m_subhire);
    ASSERT_EQ(f.SupplierPayments.Rows.size(), 2U);
    EXPECT_EQ(f.SupplierPayments.Rows[0].Document, u"EFT1"_s);
    EXPECT_EQ(f.SupplierPayments.Rows[1].Amount, u"750.00"_s);
    EXPECT_EQ(f.Payable, Currency());
    EXPECT_EQ(stored(u"SELECT UserID FROM SupplierPayments WHERE RefNum = 'EFT1'"_s).toInt32(), 7);

    ASSERT_EQ(m_journal.lines.size(), 2);
    // The empty first field is the data path and the later one the contra account. The account is
    // S1 although the sub-hire was given " S1 " with blanks, 6 is the entry type from
    // PastelParameter and 3 the package user set in the fixture.
    EXPECT_EQ(m_journal.lines[0], u"|2024-03-18|C|S1|EFT1|Payment - SH 12||250|250|0|0|6|3"_s);
}

TEST_F(SupplierPaymentTest, AnotherWorkstationPaidFirst)
{
    // The window showed 1,000.00 payable; meanwhile another workstation paid 800.00.
    const db::ConnectionPtr other = db::openFileDatabase(CompanyConnection()->path(), test::companyDatabasePassword());
    // Written over a second connection, so the loaded sub-hire knows nothing of it. The payable
    // amount has to be read afresh when paying: 1000 - 800 leaves 200, and 250 is refused.
    other->execute(u"INSERT INTO SupplierPayments (SubhireNum, Amount, RefNum) VALUES (12, 800, 'THEIRS')"_s);
    try {
        pay(250, u"MINE"_s);
        FAIL() << "paid above the payable amount";
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), u"The amount of the payment cannot be greater than the payable amount."_s);
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierPayments WHERE RefNum = 'MINE'"_s), 0);
    EXPECT_TRUE(m_journal.lines.isEmpty());
}

TEST_F(SupplierPaymentTest, AFailureAfterTheRowLeavesNothing)
{
    // The booking was saved elsewhere after it was loaded: its status cannot be written.
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #19 March 2024 09:00:00# WHERE BookingNumber = 40"_s);
    // The whole 1,000.00 is paid because a part payment leaves the booking's status at B. The
    // status comes after the payment row, so its failure must take back that row and the
    // sub-hire's flag. The journal must not have been called by then, since an import cannot be
    // rolled back with the database.
    EXPECT_THROW(pay(1000, u"ALL"_s), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierPayments"_s), 0);
    EXPECT_FALSE(stored(u"SELECT PaidInFull FROM Subhires WHERE Number = 12"_s).toBool());
    EXPECT_TRUE(m_journal.lines.isEmpty());
}

TEST_F(SupplierPaymentTest, AJournalFailureIsReportedAndThePaymentStays)
{
    m_journal.answer = u"Account Number does not exist"_s;
    // The import comes after the payment is stored, so a refusal by the package is returned in the
    // outcome and not thrown. Both payments of this test remain.
    EXPECT_EQ(pay(100, u"P1"_s).JournalError, u"Account Number does not exist"_s);
    // Without the accounting link the payment is recorded all the same.
    ledgerlink::setFactory({});
    EXPECT_FALSE(pay(100, u"P2"_s).JournalError.isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierPayments"_s), 2);
}

// A charge that ends the process once the payment row stands, uncommitted, in the open
// transaction: the sub-hire's cost lines are written after it.
class ProcessEndingRate : public clsRate {
public:
    QString Code() const override
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM SupplierPayments"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The count runs on the connection that holds the open transaction and so sees its
        // uncommitted row. Before that row exists, the code is simply returned and the payment
        // goes on. _Exit runs no destructors, so the transaction guard gets no chance to roll
        // back, just as when a process is killed.
        if (rs->field(0).value().toInt32() > 0)
            std::_Exit(0);
        return u"END"_s;
    }
};

TEST(KilledSupplierPayment, EndsInTheMiddleOfAPayment)
{
    // In an ordinary run there is no helper index and the test is skipped. As a helper it opens
    // the database named by the parent test through the environment.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the interrupted payment test";
    CompanyConnection() = db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"),
                                               qEnvironmentVariable("QB_TEST_PASSWORD"));
    clsSubhire subhire;
    subhire.LoadFromId(12);
    // The charge exists only in this object. Saving the sub-hire's cost lines asks it for its
    // code, which is where the process ends.
    auto line = std::make_shared<clsAddCost>();
    line->setRate(std::make_shared<ProcessEndingRate>());
    subhire.AddCosts().Add(line);
    clsReservation booking;
    booking.LoadFromId(40);
    MakeSupplierPayment(subhire, booking, {cur(1000), u"ALL"_s, DateTime::fromDate(QDate(2024, 3, 18))});
    ADD_FAILURE() << "the payment went on";
}

TEST_F(SupplierPaymentTest, KilledDuringAPaymentLeavesItWholeOrAbsent)
{
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    test::HelperProcesses killed(1, u"KilledSupplierPayment.*"_s, env);
    killed.finish();
    // The process ended before the commit, so the payment is absent as a whole: no row, no flag,
    // and the status still B.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SupplierPayments"_s), 0);
    EXPECT_FALSE(stored(u"SELECT PaidInFull FROM Subhires WHERE Number = 12"_s).toBool());
    EXPECT_EQ(stored(u"SELECT Status FROM Bookings WHERE BookingNumber = 40"_s).toString(), u"B"_s);
    // The next payment is not held up by the ended one.
    EXPECT_TRUE(pay(1000, u"ALL"_s).PaidInFull);
}

TEST_F(SupplierPaymentTest, NoBookingNothingToPay)
{
    clsSubhire lone;
    lone.setSupplierCode(u"S1"_s);
    lone.Save(13);
    // pay() uses the fixture's two objects, so these are replaced by a sub-hire without a booking
    // and a reservation that was never loaded.
    m_subhire->LoadFromId(13);
    m_booking = std::make_unique<clsReservation>();
    const SupplierPaymentFigures f = SupplierPaymentFigures::Read(*m_booking, *m_subhire);
    EXPECT_FALSE(f.HasBooking);
    EXPECT_THROW(pay(10, u"X"_s), Error);
}

std::vector<QStringList> cellsOf(const std::vector<QuickViewRow>& rows)
{
    std::vector<QStringList> cells;
    for (const QuickViewRow& r : rows)
        cells.push_back(r.Cells);
    return cells;
}

TEST_F(SupplierPaymentTest, BookingQuickView)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES ('CLN', 'Cleaning', 115, 1, True)"_s);
    // The first line is a charge of 1 x 115.00, which holds 15.00 tax; the second is a remark and
    // fills only the first cell.
    m_booking->AddCosts().AddAddCost(0, u"CLN"_s, Currency::fromInt(1), Currency::fromInt(115), QString());
    m_booking->AddCosts().AddAddCost(1, QString(), Currency(), Currency(), u"Keys at the office"_s);
    // A reference into the booking, so changes made further down are seen by the second view
    // without setting the deposit again.
    clsDeposits& d = m_booking->Deposit();
    d.setRaised(true);
    d.setAmount(Currency::fromInt(500));
    d.setDateRaised(DateTime::fromDate(QDate(2024, 2, 20)));
    d.setRefunded(true);
    d.setForfeitAmount(Currency::fromInt(120));
    d.setDateCompleted(DateTime::fromDate(QDate(2024, 3, 11)));
    Parameters()->setTaxAllow(true);
    clsItem item;
    std::vector<QuickViewRow> rows = ReservationQuickView(*m_booking, item);
    // The cells are description, quantity, tax, amount without tax and amount with tax. The total
    // is 1150 + 115 = 1265, and the deposit of 500 splits into 120 forfeited and 380 refunded.
    const std::vector<QStringList> expected = {
        {u"Flat One"_s, u"10"_s, u"150.00"_s, u"1000.00"_s, u"1150.00"_s},
        {u"CLN - Cleaning"_s, u"1"_s, u"15.00"_s, u"100.00"_s, u"115.00"_s},
        {u"Keys at the office"_s, {}, {}, {}, {}},
        {{}, {}, {}, {}, {}},
        {u"TOTAL DUE"_s, {}, u"165.00"_s, u"1100.00"_s, u"1265.00"_s},
        {{}, {}, {}, {}, {}},
        {u"Deposits Report"_s, {}, {}, {}, {}},
        {u"Deposit Raised - 20/02/2024"_s, {}, {}, {}, u"500.00"_s},
        {u"Deposit Refunded - 11/03/2024"_s, {}, {}, {}, u"380.00"_s},
        {u"Deposit Forteiture - 11/03/2024"_s, {}, {}, {}, u"120.00"_s},
    };
    EXPECT_EQ(cellsOf(rows), expected);
    EXPECT_EQ(rows[4].style, QuickViewRow::Style::Total);
    EXPECT_EQ(rows[6].style, QuickViewRow::Style::Heading);

    // Applied: no refund rows even when also marked refunded; a booking without a tariff, when
    // hygiene slips are printed, has no item row but the item still counts in the totals.
    d.setRaised(false);
    d.setApplied(true);
    Parameters()->setPrintHygieneSlips(true);
    rows = ReservationQuickView(*m_booking, item);
    EXPECT_EQ(rows.front().Cells.front(), u"CLN - Cleaning"_s);
    EXPECT_EQ(rows[3].Cells[4], u"1265.00"_s);
    // With the item row gone these are the charge, the remark, a blank, the total at index 3 and
    // the applied deposit, which follows without a heading.
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows.back().Cells.front(), u"Deposit Applied - 11/03/2024"_s);
}

TEST_F(SupplierPaymentTest, SubhireQuickViewShowsMaintenanceAsDeductions)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, AllowTax) VALUES ('REP', 'Repairs', 1, True)"_s);
    ExecuteCompanySql(u"INSERT INTO Damages (Number, Rate) VALUES (1, 'REP'), (2, 'GONE')"_s);
    ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (1, 12, 46), (2, 12, 10)"_s);
    // The fixture loaded the sub-hire before the maintenance rows existed, so it is read again.
    m_subhire->LoadFromId(12);
    clsItem item;
    item.LoadFromId(u"FLAT1"_s);
    const std::vector<QuickViewRow> rows = SubhireQuickView(*m_subhire, item);
    const QString rule = u"----------------------"_s;
    // 1000 at 15 % inclusive is 869.57 + 130.43, and 46 is 40 + 6. Damage 2 has a rate that is not
    // in Rates and gets no row, but its 10 is still deducted: 1000 - 46 - 10 = 944.
    const std::vector<QStringList> expected = {
        {u"Flat One"_s, u"10"_s, u"130.43"_s, u"869.57"_s, u"1000.00"_s},
        {{}, {}, {}, {}, {}},
        {Captions()->MaintenanceCaptionPlural(), {}, {}, {}, {}},
        {u"REP - Repairs"_s, {}, u"- 6.00"_s, u"- 40.00"_s, u"- 46.00"_s},
        {{}, {}, rule, rule, rule},
        {u"Total"_s, {}, u"0.00"_s, u"944.00"_s, u"944.00"_s},
        {{}, {}, rule, rule, rule},
    };
    EXPECT_EQ(cellsOf(rows), expected);
    EXPECT_EQ(rows[2].style, QuickViewRow::Style::Heading);
}

} // namespace
} // namespace qb
