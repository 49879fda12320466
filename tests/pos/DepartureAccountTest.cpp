/*
 * Loads the account of a contract's departure and checks its printed rows and the amount due under
 * two tax schemes. LoadContractAccount gathers the deposit, refund and receipts from the container
 * booking, and the hire lines and extra costs of the group. The Ghana setting decides how tax is
 * worked out and whether a refund is owed, so the tests set that parameter before loading. Rows
 * hold formatted text, while AmountDue is a currency value.
 */
#include "pos/DepartureAccount.h"

#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DepartureAccountTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        // Tax code 3 is the default of booking() below, so a price of 114 includes 14.00 of tax.
        // The Ghana tests pass code 0 to keep tax off the lines.
        TaxTypes()[3].TaxPercentage = u"14"_s;
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, TaxCode) VALUES "
                          u"('T1', 'Tent', 'Serial', 0), ('C1', 'Chairs', 'Non-Serial', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, BookingContainer, ContractID, CNAmount) "
                          u"VALUES (50, 'ACME', 'D', 500, 0, 0)"_s);
        booking(500, "ZGR50", "ACME", "0");
        Parameters()->setUseGhanaVAT(false);
    }
    static void booking(int number, const char* item, const char* client, const char* price, int taxCode = 3)
    {
        insertContractBooking(number, item, client, price, 50, "D", taxCode);
    }
    // Joins one row per line with its cells in a fixed order, so one comparison covers the
    // wording, amounts and sequence of the rows.
    static QString rowsText(const DepartureAccount& a)
    {
        QStringList out;
        for (const DepartureAccountRow& r : a.Rows)
            out << QStringList{r.Code, r.Description, r.Dur, r.Qty, r.Tax, r.Amount}.join(u'|');
        return out.join(u'\n');
    }
};

TEST_F(DepartureAccountTest, OrdinarySchemeLinesDepositsAndPayments)
{
    booking(501, "T1", "ACME", "114");
    booking(502, "T1", "BETA", "0");
    booking(503, "T1", "ACME", "80");
    // With this flag set the line is still listed, but its 80 shows as 0.00 and adds nothing to
    // the amount due.
    ExecuteCompanySql(u"UPDATE Bookings SET TariffToReservation = True WHERE BookingNumber = 503"_s);
    // The container carries the deposit and the contract's receipts; another customer's deposit stays out.
    ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = 300, RefundTotal = 100, ReceiptTotal = 50 "
                      u"WHERE BookingNumber = 500"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET DepositPaid = 999 WHERE BookingNumber = 502"_s);

    const DepartureAccount a = DepartureAccount::LoadContractAccount(50);
    // The container gives no hire line of its own. The other customer's booking is listed, though
    // its deposit of 999 is not. The 300.00 deposit is shown but does not enter the amount due.
    EXPECT_EQ(rowsText(a), u"-|Deposit Applied|||0.00|300.00\n"
                           u"-|Deposit Refund|||0.00|-100.00\n"
                           u"T1|Tent|3|1|14.00|114.00\n"
                           u"T1|Tent|3|1|0.00|0.00\n"
                           u"T1|Tent|3|1|0.00|0.00\n"
                           u"-|Payments Made|||0|50.00"_s);
    // 114.00 + the refund 100.00 - 50.00 paid.
    EXPECT_EQ(a.AmountDue, test::money("164"));
    // Contract number 0 yields an empty account.
    EXPECT_TRUE(DepartureAccount::LoadContractAccount(0).Rows.isEmpty());
    EXPECT_EQ(DepartureAccount::ColumnHeaders(true).last(), u"Exclusive"_s);
}

TEST_F(DepartureAccountTest, GhanaSchemeLeviesOnTheTotals)
{
    Parameters()->setUseGhanaVAT(true);
    booking(501, "T1", "ACME", "1000", 0);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('FUEL', 'Fuel', False, 0, 200)"_s);
    ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "
                      u"VALUES (50, 2, 'FUEL', 1, 200, 200, 0)"_s);
    // A refund is listed but not owed under this scheme.
    ExecuteCompanySql(u"UPDATE Bookings SET RefundTotal = 100 WHERE BookingNumber = 500"_s);

    const DepartureAccount a = DepartureAccount::LoadContractAccount(50);
    const QString text = rowsText(a);
    EXPECT_TRUE(text.contains(u"-|Deposit Refund|||0.00|-100.00"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"FUEL|Fuel|0|1|0.00|200.00"_s)) << text.toStdString();
    // The levies build on each other: 3% of the 200.00 sales is 6.00, 5% of the 1000.00 services
    // is 50.00, and 12.5% is taken on 1050.00, which gives 131.25. With both totals this makes
    // 1387.25, without the refund of 100.
    EXPECT_TRUE(text.endsWith(u"|Sales Total||||200.00\n|Services Total||||1000.00\n|VAT(3%)||||6.00\n"
                              u"|NHIL/GETFL(5%)||||50.00\n|VAT(12.5%)||||131.25"_s))
        << text.toStdString();
    EXPECT_EQ(a.AmountDue, test::money("1387.25"));
}

TEST_F(DepartureAccountTest, GhanaNonSerialLineCountsEachHireRow)
{
    Parameters()->setUseGhanaVAT(true);
    booking(501, "C1", "ACME", "100", 0);
    // The 300.00 of services matches the three rows with days above zero, at 100.00 for each row.
    // The seven days in total do not multiply the price.
    ExecuteCompanySql(u"INSERT INTO LCHVTransactions (BookingNum, HireDays) VALUES (501, 2), (501, 1), (501, 4), (501, 0)"_s);
    const DepartureAccount a = DepartureAccount::LoadContractAccount(50);
    // The line shows the charge once, so the printed amount is lower than what the services total
    // counts.
    EXPECT_EQ(a.Rows.first().Amount, u"100.00"_s);
    // 300.00 services, 15.00 levy, 39.375 VAT.
    EXPECT_EQ(a.AmountDue, test::money("354.375"));
}

} // namespace
} // namespace qb
