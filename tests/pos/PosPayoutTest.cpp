/*
 * Checks a till pay-out from the acceptance check, through the tax worked from the shown cells, to
 * the saved document. The fixture holds one refund item of 115.00 including 15 % tax; a test picks
 * the payee through kinds and the tender through panel, calls save, and reads the stored rows back
 * by the returned Id. Stored amounts are negative, since money leaves the till. Numbers come from
 * counters kept both in the Parameter row and in the Parameters() object, so several tests compare
 * the two.
 */
#include "pos/PosPayout.h"

#include "pos/PosCreditNoteFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

TEST(PayoutAccept, OvertypeToleranceThenDate)
{
    const struct {
        const char* cells;
        const char* shown;
        bool inPeriod;
        const char* title;
    } cases[] = {
        {"115.05", "115.00", true, ""},
        {"114.95", "115.00", true, ""},
        {"115.06", "115.00", true, "Quellbay"},
        {"114.94", "115.00", true, "Quellbay"},
        {"115.06", "115.00", false, "Quellbay"},   // the overtype is told first
        {"115.00", "115.00", false, "Date out of period"},
    };
    for (const auto& c : cases) {
        const PayoutRefusal r =
            CheckPayoutAccept(money(c.cells), QString::fromUtf8(c.shown), [&c] { return c.inPeriod; });
        EXPECT_EQ(r.Title, QString::fromUtf8(c.title)) << c.cells << " " << c.inPeriod;
    }
    // A difference of 1.00 is refused as an overtype, so the period argument can stay empty.
    EXPECT_EQ(CheckPayoutAccept(money("1"), u"0.00"_s, {}).Message,
              u"Double click on Price Incl that was overtyped\nand then press Enter to save the new value."_s);
}

// Each inclusive price is split at its code's rate: 115.00 holds 15.00 tax, 10.00 at code 0 holds
// none, and 1.00 less 0.87 leaves 0.13. The sum of 15.13 is returned negative.
TEST(PayoutTax, FromTheShownCellsInCents)
{
    // A plain TEST has no fixture behind it, so the rates are set here.
    test::TaxTable taxes;
    std::vector<PayoutLineRow> rows(3);
    rows[0].PriceIncl = u"115.00"_s;
    rows[0].TaxCode = u"1"_s;
    rows[1].PriceIncl = u"10.00"_s;
    rows[1].TaxCode = u"0"_s;
    rows[2].PriceIncl = u"1.00"_s;   // 0.869... exclusive, 0.87 in cents
    rows[2].TaxCode = u"1"_s;
    EXPECT_EQ(PayoutTaxAmount(rows), money("-15.13"));
}

class PosPayoutTest : public test::PosCreditNoteFixture {
protected:
    // The order matters: the base opens the database, the rate row must be there before the item
    // list loads, and Refresh makes the Parameters() object show the updated counters.
    void SetUp() override
    {
        PosCreditNoteFixture::SetUp();
        // TaxCode 1 and SuppTaxCode 4 differ on purpose in the results: a saved line shows which
        // of the two was used.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, Item, PayoutItem, Blocked, "
                          u"SuppTaxCode) VALUES ('REF', 'Refund', True, 1, 115, False, True, False, 4)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCNNum = 'AB000123', NextSuppInvNum = 'SP000050'"_s);
        Parameters()->Refresh();
        items.LoadItemList(true, TillRole::FrontDesk);
        // Takes entry 0 of the loaded list with quantity 1, which is later stored as Qty -1.
        items.AddSelectedItems({0}, money("1"), u"MAIN"_s);
    }

    // Uses the payee and tender as they stand at the call, so choose them first. The items stay in
    // place, so one test can save several times.
    SavedPayout save(bool xero = false)
    {
        return SavePayout(items, panel, kinds.Counterparty(), u"SFT00003"_s, xero);
    }

    QString header(const char* column, std::int32_t id)
    {
        return text(u"SELECT "_s + QString::fromUtf8(column) + u" FROM TransactionHeader WHERE Id = "_s +
                    QString::number(id));
    }
    // Reads the first row found, which is enough because the fixture adds a single item.
    QString line(const char* column, std::int32_t id)
    {
        return text(u"SELECT "_s + QString::fromUtf8(column) + u" FROM TransactionLines WHERE TransID = "_s +
                    QString::number(id));
    }

    static QString balance(const char* code)
    {
        return text(u"SELECT Balance FROM CustomerAccount WHERE Code = '"_s + QString::fromUtf8(code) + u"'"_s);
    }

    test::TaxTable taxes;
    PayoutItems items;
    // Must be declared before kinds, which is constructed with it.
    RefundTenderPanel panel{BranchDetails{}, false};
    PayoutKinds kinds{panel};
};

// No tender is applied, so the whole 115 lands in CashAmount with payment type 0. The save hands
// out the current counter value, AB000123, and moves both copies of the counter on to AB000124.
TEST_F(PosPayoutTest, CashRefundToTheCashSalesAccount)
{
    kinds.ChooseCashSalesAccount(u"CASH1"_s, u"Walk"_s);
    const SavedPayout saved = save();
    EXPECT_EQ(saved.Number, u"AB000123"_s);
    EXPECT_EQ(saved.DocumentNum, u"PAO00001"_s);
    EXPECT_EQ(saved.CustCode, u"CASH1"_s);
    EXPECT_EQ(Parameters()->NextCNNum(), u"AB000124"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"AB000124"_s);
    EXPECT_EQ(header("TransactionType", saved.Id), u"7"_s);
    EXPECT_EQ(header("PaymentType", saved.Id), u"0"_s);
    EXPECT_EQ(header("Price1", saved.Id), u"-115"_s);
    EXPECT_EQ(header("CashAmount", saved.Id), u"-115"_s);
    EXPECT_EQ(header("TaxAmount", saved.Id), u"-15"_s);
    EXPECT_EQ(header("ShiftNumber", saved.Id), u"SFT00003"_s);
    EXPECT_EQ(header("DocumentNum", saved.Id), u"PAO00001"_s);
    EXPECT_EQ(line("Qty", saved.Id), u"-1"_s);
    EXPECT_EQ(line("InclAmount", saved.Id), u"-115"_s);
    EXPECT_EQ(line("TaxCode", saved.Id), u"1"_s);
    EXPECT_EQ(balance("CASH1"), u"500"_s);
}

TEST_F(PosPayoutTest, PaymentTypesAndTheirSeries)
{
    // Bank transfer without and with a cash-book entry type.
    kinds.ChooseCashSalesAccount(u"CASH1"_s, u"Walk"_s);
    // The tender stays on the panel for the second save as well. Both go to BankTransferAmount's
    // kind of payment, but the stored payment type is 0 until a cash-book entry type is chosen,
    // then 6.
    panel.ApplyPaymentType(3);
    const SavedPayout plain = save();
    EXPECT_EQ(header("PaymentType", plain.Id), u"0"_s);
    EXPECT_EQ(header("BankTransferAmount", plain.Id), u"-115"_s);
    panel.ChooseCashbookEntryType(u"2"_s, u"1000"_s, u"Bank"_s);
    const SavedPayout entered = save();
    EXPECT_EQ(header("PaymentType", entered.Id), u"6"_s);
    // Both bank transfers draw on one PAO run, so the second gets 00002.
    EXPECT_EQ(entered.DocumentNum, u"PAO00002"_s);

    // Supplier on account: the supplier series and the SDN documents; supplier tax codes under Xero.
    kinds.ChooseSupplierAccount();
    kinds.SupplierPicked(u"MNT01"_s, u"Maintenance"_s);
    // With true as the argument the line stores the item's supplier tax code 4 in place of 1,
    // while the header tax stays at 15 % of the price, -15.
    const SavedPayout supplier = save(true);
    EXPECT_EQ(supplier.Number, u"SP000050"_s);
    EXPECT_EQ(Parameters()->NextSuppInvNum(), u"SP000051"_s);
    // The two earlier saves used AB000123 and AB000124; the supplier document leaves this counter
    // alone.
    EXPECT_EQ(Parameters()->NextCNNum(), u"AB000125"_s);
    EXPECT_EQ(supplier.DocumentNum, u"SDN00001"_s);
    EXPECT_EQ(supplier.CustCode, QString());
    EXPECT_EQ(header("PaymentType", supplier.Id), u"8"_s);
    EXPECT_EQ(header("InHouseAmount", supplier.Id), u"-115"_s);
    EXPECT_EQ(header("SuppCode", supplier.Id), u"MNT01"_s);
    EXPECT_EQ(header("TaxAmount", supplier.Id), u"-15"_s);
    EXPECT_EQ(line("TaxCode", supplier.Id), u"4"_s);
}

// An account pay-out uses its credit-note number as the document number too, instead of one from
// the PAO run. The balance goes from 500 to 385, that is 500 less 115.
TEST_F(PosPayoutTest, AccountPayoutLowersTheBalanceAndCarriesItsNumber)
{
    kinds.ChooseAccount();
    kinds.CustomerPicked(u"ACC1"_s, u"Acme"_s, false);
    const SavedPayout saved = save();
    EXPECT_EQ(header("PaymentType", saved.Id), u"1"_s);
    EXPECT_EQ(header("AccountAmount", saved.Id), u"-115"_s);
    EXPECT_EQ(saved.DocumentNum, u"AB000123"_s);
    EXPECT_EQ(balance("ACC1"), u"385"_s);
}

// The number, the balance and the document must be saved together or not at all. A trigger makes
// the header insert fail, after which both counter copies and the balance must read as before.
TEST_F(PosPayoutTest, AFailureAtTheDocumentWritesNothing)
{
    kinds.ChooseAccount();
    kinds.CustomerPicked(u"ACC1"_s, u"Acme"_s, false);
    // ABORT undoes just the refused insert in SQLite, so undoing the other changes is left to the
    // save itself.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON TransactionHeader WHEN "
                                       u"NEW.TransactionType = 7 BEGIN SELECT RAISE(ABORT, 'disk gone'); END"_s);
    EXPECT_THROW(save(), std::exception);
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"AB000123"_s);
    // The object must not run ahead of the row, or the next save would skip a number.
    EXPECT_EQ(Parameters()->NextCNNum(), u"AB000123"_s);
    EXPECT_EQ(balance("ACC1"), u"500"_s);
    // The same pay-out saves once the fault is gone.
    EXPECT_EQ(save().Number, u"AB000123"_s);
}

// The shift of an account pay-out depends on how many invoice users of the branch have a shift
// open. Exactly one replaces the till's own shift; none or several give a message and keep
// SFT00003.
TEST_F(PosPayoutTest, AccountShiftAtAnInvoiceUserBranch)
{
    EXPECT_EQ(AccountPayoutShift(u"ACC1"_s, u"SFT00003"_s).Message, QString());   // not an invoice-user branch
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, IsInvoiceUserBranch) VALUES (3, True)"_s);
    // Wrapped in a lambda so that each check asks again after the rows have changed.
    const auto shift = [] { return AccountPayoutShift(u"ACC1"_s, u"SFT00003"_s); };
    EXPECT_EQ(shift().Message, u"Invoice User Shift not open"_s);
    EXPECT_EQ(shift().ShiftNumber, u"SFT00003"_s);
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, IsInvoiceUser) VALUES (8, 'Ivy', 3, True), "
                      u"(9, 'Ian', 3, True)"_s);
    // Users 8 and 9 both exist by now, yet just 8 has an open shift, so open shifts are counted
    // and not users.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00008', 8, True)"_s);
    EXPECT_EQ(shift().ShiftNumber, u"SFT00008"_s);
    EXPECT_EQ(shift().Message, QString());
    EXPECT_EQ(AccountPayoutShift(u"CASH1"_s, u"SFT00003"_s).ShiftNumber, u"SFT00003"_s);   // not corporate
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00009', 9, True)"_s);
    EXPECT_EQ(shift().Message, u"Multiple Invoice User Shifts open"_s);
    EXPECT_EQ(shift().ShiftNumber, u"SFT00003"_s);
}

} // namespace
} // namespace qb
