/*
 * Follows month-end payments from the listed bookings to the bank file and its printed page. The
 * offered payments are drawn from the run's state, per booking for tenants and per sub-hire for
 * proprietors. Building the file looks up each party's bank details and yields both the bytes and
 * an entry for each payment, marked exported or not. The page is made from those entries, and the
 * bytes are stored by replacing the target file as a whole.
 */
#include "contracts/MonthEnd/MonthEndBankExport.h"

#include "MonthEndDatabase.h"
#include "core/clsBankExport.h"
#include "core/clsParameters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::day;

class MonthEndBankExportTest : public test::MonthEndDatabase {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the later steps need its database and parameters.
        // The refresh then brings the company values just written into the parameter object.
        MonthEndDatabase::SetUp();
        sql(u"UPDATE Parameter SET CompanyName = 'Quellbay', CompanyCode = 'QB01'"_s);
        Parameters()->Refresh();
        group = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
    }
    // Writes the customer, price and sub-hire to the row before loading the booking, so that the
    // object put on the list carries them.
    void listed(std::int32_t booking, const QString& customer, double price, std::int32_t subhire = 0)
    {
        line(booking, group, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        sql(u"UPDATE Bookings SET ClientCode = "_s + SqlString(customer) + u", ItemPrice = "_s + SqlNumber(price) +
            u", SubhireNum = "_s + SqlNumber(subhire) + u" WHERE BookingNumber = "_s + SqlNumber(booking));
        state.FixedListBookings.Add(booking_(booking));
    }
    // Within listed the parameter named booking hides the fixture's function of that name; this
    // wrapper keeps it reachable.
    static std::shared_ptr<clsReservation> booking_(std::int32_t n) { return booking(n); }
    // The payment flag is stored as False on purpose, since the file test shows that it does not
    // keep a party from being paid.
    static void bankDetails(const QString& code, int party, const QString& name)
    {
        sql(u"INSERT INTO BankDetails (SupplierCustomerCode, SupplierOrCustomer, TransactionCode, AccountName, "
            u"AccountNumber, AccountType, BranchNumber, PaymentMethod, UserReference, ElectronicPayment) VALUES ("_s +
            SqlString(code) + u", "_s + QString::number(party) + u", '55', "_s + SqlString(name) +
            u", '123', 0, 250655, 0, 'REF', False)"_s);
    }

    MonthEndState state;
    std::int32_t group = 0;
};

TEST_F(MonthEndBankExportTest, WhatEachTabOffers)
{
    sql(u"INSERT INTO Subhires ([Number], SupplierCode, GroupNum, DurationCharged) VALUES (3, 'SUP1', 1, 1)"_s);
    listed(1001, u"C1"_s, 100, 3);
    listed(1002, u"C1"_s, 50, 3);
    listed(1003, u"C2"_s, 0);
    const std::vector<ElectronicPayment> tenants = OfferedPayments(state, 0, true);
    // Tenants are not merged by customer: C1 is offered once for each of its two bookings, and the
    // booking with a price of zero is offered too.
    ASSERT_EQ(tenants.size(), 3u);
    EXPECT_EQ(tenants[0].PartyCode, u"C1"_s);
    EXPECT_EQ(tenants[1].PartyCode, u"C1"_s);
    // One payment per sub-hire, however many lines name it.
    const std::vector<ElectronicPayment> proprietors = OfferedPayments(state, 0, false);
    // Bookings 1001 and 1002 share sub-hire 3 and give one payment between them; 1003 has no
    // sub-hire and gives none.
    ASSERT_EQ(proprietors.size(), 1u);
    EXPECT_EQ(proprietors[0].PartyCode, u"SUP1"_s);
    for (const auto& [tab, forTenants] : {std::pair{1, false}, {2, false}, {3, false}, {3, true}})
        EXPECT_TRUE(OfferedPayments(state, tab, forTenants).empty()) << tab << forTenants;
}

TEST_F(MonthEndBankExportTest, TheFileHoldsAPaymentLinePerPartyWithDetailsAndThePageBothSections)
{
    bankDetails(u"C1"_s, 1, u"Ann <Tenant>"_s);
    const std::vector<ElectronicPayment> payments = {
        {u"C1"_s, Currency::fromDouble(1234.5)}, {u"C1"_s, Currency()}, {u"C9"_s, Currency::fromInt(7)}};
    const ElectronicPaymentFile built = BuildElectronicPaymentFile(payments, true);
    // The expected bytes come from the same class that formats the real lines. The comparison
    // therefore proves which payments are written and in which order, not the layout of a line.
    clsBankExport expected;
    expected.setSupplierCustomerCode(u"C1"_s);
    expected.setSupplierOrCustomer(1);
    // The code and the party kind are set before the details are loaded, and the amount after,
    // because it belongs to the payment and not to the stored details.
    expected.PopulateProps();
    expected.setAmount(Currency::fromDouble(1234.5));
    QByteArray bytes = clsBankExport::HeaderLine() + expected.PaymentLine();
    expected.setAmount(Currency());
    bytes += expected.PaymentLine();
    // The flag off and a zero amount are still paid; a party without details is not.
    EXPECT_EQ(built.Bytes, bytes);
    // All three payments have an entry though only two have a line in the file, because the page
    // must also name the party that was left out.
    ASSERT_EQ(built.Entries.size(), 3u);
    EXPECT_TRUE(built.Entries[1].Exported);
    EXPECT_FALSE(built.Entries[2].Exported);
    EXPECT_EQ(built.Entries[0].AccountName, u"Ann <Tenant>"_s);

    const QString page = ElectronicPaymentPage(built.Entries, true).join(u'\n');
    EXPECT_TRUE(page.contains(u"<title>Payment Tenant</title>"_s));
    EXPECT_TRUE(page.contains(u"Ann &lt;Tenant&gt;"_s));
    // Looks for the raw name as well, since a page holding both forms would pass the check above.
    EXPECT_FALSE(page.contains(u"<Tenant>"_s));
    EXPECT_TRUE(page.contains(u"1234.50"_s));
    const qsizetype notExported = page.indexOf(u"Accounts Not Exported"_s);
    // The order matters for the checks below: they search from this heading to the end of the
    // page, so they find C9 among the accounts left out.
    ASSERT_GT(notExported, page.indexOf(u"Accounts Exported"_s));
    EXPECT_TRUE(page.mid(notExported).contains(u"<td align = 'left'><font size='3'>C9</font></td>"_s));
    EXPECT_TRUE(page.mid(notExported).contains(u"0000000000000000000"_s));
    EXPECT_TRUE(page.mid(notExported).contains(u"&nbsp;"_s));

    // No payment: the header alone, and no page.
    const ElectronicPaymentFile none = BuildElectronicPaymentFile({}, false);
    EXPECT_EQ(none.Bytes, clsBankExport::HeaderLine());
    // Without entries the page is empty, not a page with two empty sections.
    EXPECT_TRUE(ElectronicPaymentPage(none.Entries, false).isEmpty());
}

TEST_F(MonthEndBankExportTest, TheFileIsReplacedWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"pay.eft"_s);
    WriteFileWhole(path, "old");
    // The second write must leave only its own content, neither added to the old nor mixed with
    // it.
    WriteFileWhole(path, "new content");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new content"));
    // A missing folder is reported as an error and not created.
    EXPECT_THROW(WriteFileWhole(dir.filePath(u"missing/pay.eft"_s), "x"), Error);
}

} // namespace
} // namespace qb
