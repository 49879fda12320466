/*
 * Tests turning a stored quotation into contract lines. QuotationKitLines reads the quotation into
 * kit lines, and ImportKitLines then books them on a contract, calling back to save the contract
 * before the work is final. Price questions are answered from a script that has to be set up
 * before the import runs. The tests compare the database with the contract object, since both must
 * show the whole import or none of it.
 */
#include "contracts/QuotationImport.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsPOSParameter.h"
#include "items/clsItem.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime on(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }

// Holds contract 12 for 4 to 8 March 2024 and the import settings for it. The settings repeat the
// contract's number, client, branch and dates, so a change to one has to be made to the other as
// well.
class QuotationImportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        POSParameter() = std::make_unique<clsPOSParameter>();
        contract.setNumber(12);
        contract.setContractID(40);
        contract.setClientCode(u"C1"_s);
        contract.setBranchID(2);
        contract.setdateStart(on(2024, 3, 4));
        contract.setdateEnd(on(2024, 3, 8));
        settings.Header.ContractID = 40;
        settings.Header.GroupNumber = 12;
        settings.Header.ClientCode = u"C1"_s;
        settings.Header.BranchID = 2;
        settings.Header.StartDate = on(2024, 3, 4);
        settings.Header.EndDate = on(2024, 3, 8);
        settings.Header.IncrementDate = on(2024, 3, 4);
        for (const char* code : {"S1", "S2"})
            item(QString::fromLatin1(code), u"Serial"_s);
        item(u"P1"_s, u"Plant"_s);
        // DEL exists only as a rate, not as an item; its lines below have IsItem False and are
        // imported as charges.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, Rate) VALUES ('DEL', 'Delivery', 1, 50)"_s);
        // Quotation 1: a serial item for 3, a plant item and one charge on two lines.
        ExecuteCompanySql(u"INSERT INTO QuotationLines (QuotationID, RateCode, LineQty, IsItem, UnitAmountInc) VALUES "
                          u"(1, 'S1', 3, True, 100), (1, 'P1', 1, True, 35), (1, 'DEL', 1, False, 40), "
                          u"(1, 'DEL', 2, False, 40)"_s);
    }
    // Stores an item of branch 2 with 4 available, which is the stock figure expected on a kit
    // line. The category codes and flags are the same for each item made here; only code and type
    // differ.
    static void item(const QString& code, const QString& type)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Branch, TaxCode, Disposed, IsKitItem, IsLinkCode, "
                          u"SubhireItem, MonthlyBilledItem, ItemCategoryCode, ItemSubCategoryCode, Available) VALUES "
                          u"('%1', 'Item %1', '%2', 2, 1, False, False, False, False, False, 1, 5, 4)"_s.arg(code, type));
    }
    // Reads quotation 1 for a user on branch 9. That differs from the items' branch 2, so a test
    // can tell which of the two a line received.
    KitLineBuffer quotation()
    {
        KitLineBuffer b;
        for (KitLine& l : QuotationKitLines(1, 9))
            b.Append(std::move(l));
        return b;
    }
    // Counts the stored bookings of this contract only, so a booking made under another number,
    // such as 900 below, is left out.
    static int itemLines() { return count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 12"_s); }

    clsGroupReservation contract;
    KitImportSettings settings;
};

// Reading the quotation merges nothing: its four rows give four kit lines, with the two DEL rows
// still apart. They are summed later, by the import.
TEST_F(QuotationImportTest, AQuotationsLinesBecomeKitLines)
{
    const KitLineBuffer b = quotation();
    ASSERT_EQ(b.Count(), 4);
    EXPECT_EQ(b.at(0).ItemType, u"Serial"_s);
    EXPECT_EQ(b.at(0).Qty, Currency::fromInt(3));
    EXPECT_EQ(b.at(0).QtyInStock, Currency::fromInt(4));
    EXPECT_EQ(b.at(0).QuotationPrice, Currency::fromInt(100));
    EXPECT_EQ(b.at(0).BranchID, 2);
    // A charge gets the type POS and takes its description from Rates, where its code is found.
    EXPECT_EQ(b.at(2).ItemType, u"POS"_s);
    EXPECT_EQ(b.at(2).Description, u"Delivery"_s);
    EXPECT_EQ(b.at(2).BranchID, 9);   // a charge is on the user's branch
    EXPECT_EQ(b.at(2).QtyInStock, Currency());
}

// Follows three kinds of line through one import. The serial line of 3 becomes a single line with
// quantity 1, the plant line takes the quoted price, and the two DEL lines end up as one charge.
TEST_F(QuotationImportTest, TheImportStoresOneLineAnItemAndSumsACharge)
{
    const KitLineBuffer b = quotation();
    settings.QuotationMode = true;
    settings.QuotationNumber = 1;
    // The serial line keeps its master price, the plant line takes the quotation's hourly price.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Item S1 master price "_s)).answer(ui::vbNo);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Item P1 master price "_s)).answer(ui::vbYes);
    // The plant line's charge as its master price gives it.
    Currency plantCharge;
    {
        // The expected charge is worked out on a separate contract, so the trial line can't end up
        // among the reservations counted below.
        clsGroupReservation scratch;
        ContractLineBuilder builder(scratch, settings.Header, LineDayRule::ItemLine);
        builder.setTariffRequired(false);
        clsItem p1;
        p1.LoadFromId(u"P1"_s);
        plantCharge = builder.Build(p1)->ItemPrice();
    }
    int saves = 0;
    // The callback stands in for saving the contract. It counts its calls and looks at the
    // bookings at that moment: S1 and P1 must both be stored already.
    const KitImportResult r = ImportKitLines(contract, b, settings, [&] {
        ++saves;
        // The contract is stored inside the import's transaction, after every line.
        EXPECT_EQ(itemLines(), 2);
    });
    // Fails if a scripted question was never asked, which would mean a quoted price was taken or
    // dropped without the user's say.
    test::prompts().verifyDone();
    ASSERT_TRUE(r.Imported);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(contract.QuotationNumber(), 1);
    ASSERT_EQ(contract.Reservations().Count(), 2);
    const auto& serial = contract.Reservations().Item(1);
    EXPECT_EQ(serial->ItemCode(), u"S1"_s);
    EXPECT_EQ(serial->QtyMain(), Currency::fromInt(1));
    const auto& plant = contract.Reservations().Item(2);
    EXPECT_EQ(plant->PricePerHour(), Currency::fromInt(35));
    EXPECT_EQ(plant->ItemPrice(), plantCharge);   // only the hourly price changes
    ASSERT_EQ(contract.AddCosts().Count(), 1);
    const auto& cost = *contract.AddCosts().begin();
    // The quantities 1 and 2 of the two DEL lines add up to 3, and 3 x 40 gives an amount of 120.
    EXPECT_EQ(cost->Qty(), Currency::fromInt(3));
    EXPECT_EQ(cost->Amount(), Currency::fromInt(120));
}

// For a non-serial item the master price is found by issuing it on trial, which writes rows. These
// must be gone before the real line is stored, or the item would be issued twice.
TEST_F(QuotationImportTest, ABulkLineIsPricedOnTrialBeforeItsQuotationPriceIsAsked)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Branch, TaxCode, Disposed, IsKitItem, IsLinkCode, "
                      u"SubhireItem, MonthlyBilledItem, ItemCategoryCode, ItemSubCategoryCode, Price1, Available, "
                      u"InStock, OnRent) VALUES ('01006001', 'Scaffold frame', 'Non-Serial', 2, 1, False, False, False, "
                      u"False, False, 1, 6, 2.5, 20, 20, 0)"_s);
    KitLineBuffer b;
    KitLine bulk;
    bulk.ItemCode = u"01006001"_s;
    bulk.ItemType = u"Non-Serial"_s;
    bulk.Qty = Currency::fromInt(4);
    // The quoted price of 2 differs from the master's 2.5, so the stored price shows which one was
    // used.
    bulk.QuotationPrice = Currency::fromInt(2);
    b.Append(bulk);
    settings.QuotationMode = true;
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Item 01006001 master price "_s)).answer(ui::vbYes);
    const KitImportResult r = ImportKitLines(contract, b, settings, [] {});
    test::prompts().verifyDone();
    ASSERT_TRUE(r.Imported);
    // The trial issue, its line and its link item left nothing behind.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain"_s), 1);
    // The one row left is the real issue, for this contract and the full quantity of 4.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain WHERE GroupNum = 12 AND Issued = 4"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item WHERE IsLinkCode = True"_s), 1);
    ASSERT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 1);
    // The accepted price must reach both the stored booking and the reservation held in memory,
    // which is checked last.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE PricePerItem = 2"_s), 1);
    ASSERT_EQ(contract.Reservations().Count(), 1);
    EXPECT_EQ(contract.Reservations().Item(1)->PricePerItem(), Currency::fromInt(2));
}

// S2 fails after S1 has been handled, so this shows that the import undoes work already done, and
// that the contract in memory is left as empty as the tables.
TEST_F(QuotationImportTest, ALineBookedMeanwhileRollsTheWholeImportBack)
{
    KitLineBuffer b;
    for (const char* code : {"S1", "S2"}) {
        KitLine l;
        l.ItemCode = QString::fromLatin1(code);
        l.ItemType = u"Serial"_s;
        b.Append(l);
    }
    KitLine charge;
    charge.ItemCode = u"DEL"_s;
    charge.ItemType = u"POS"_s;
    charge.Qty = Currency::fromInt(1);
    charge.QuotationPrice = Currency::fromInt(50);
    // The charge comes after the line that fails. It must not reach the contract either.
    b.Append(charge);
    // Booked on another workstation after the checks ran.
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status, ArrivalDate, DepartureDate) VALUES "
                      u"(900, 'S2', 'P', #5 March 2024#, #6 March 2024#)"_s);
    bool saved = false;
    // Kit-group mode asks no price question.
    const KitImportResult r = ImportKitLines(contract, b, settings, [&] { saved = true; });
    EXPECT_FALSE(r.Imported);
    // The contract is not saved once a line has failed. The failure is reported in the result, by
    // item code and message, rather than thrown.
    EXPECT_FALSE(saved);
    ASSERT_EQ(r.Failures.Count(), 1);
    EXPECT_EQ(r.Failures.failures()[0].ItemCode, u"S2"_s);
    EXPECT_TRUE(r.Failures.failures()[0].Message.startsWith(u"Item S2 is booked between"_s));
    EXPECT_EQ(itemLines(), 0);   // S1's line went with it
    EXPECT_EQ(contract.Reservations().Count(), 0);
    EXPECT_EQ(contract.AddCosts().Count(), 0);

    // A contract save that fails takes the lines back too.
    ExecuteCompanySql(u"DELETE FROM Bookings"_s);
    // With the rival booking deleted both items are free, so the import gets as far as the
    // callback. An error thrown there passes through to the caller, but only after the lines are
    // taken back.
    EXPECT_THROW(ImportKitLines(contract, b, settings, [] { throw Error(err::AdoFail, u"gone"_s); }), Error);
    EXPECT_EQ(itemLines(), 0);
    EXPECT_EQ(contract.Reservations().Count(), 0);
    EXPECT_EQ(contract.AddCosts().Count(), 0);
}

} // namespace
} // namespace qb
