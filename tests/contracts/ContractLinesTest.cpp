/*
 * Checks the life of a contract line: which items may be picked, how charged days, supplier price
 * and tariff are worked out, how an item and its kit components are stored, and when a line may be
 * removed. A ContractLineBuilder makes an unsaved reservation from the contract, the header and an
 * item; StoreItemLines takes two such builders, one for the item and one for components, and adds
 * the results to both the database and the contract. The availability test is repeated while
 * storing, which two helper processes exercise by adding the same item at once.
 */
#include "contracts/ContractItemLines.h"
#include "contracts/ContractLineBuilder.h"
#include "contracts/ContractLineRules.h"
#include "contracts/ContractSideTables.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsPOSParameter.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "support/HelperProcesses.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime on(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }

// The contract and the header describe the same hire, branch 2 from 1 to 31 March 2024, and the
// tests insert bookings around those dates. StoreItemLinesTest builds on this fixture, so changing
// the period or the branch here affects both groups of tests.
class ContractLinesTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        POSParameter() = std::make_unique<clsPOSParameter>();
        contract.setBranchID(2);
        contract.setdateStart(on(2024, 3, 1));
        contract.setdateEnd(on(2024, 3, 31));
        contract.setIssued(u"Deliver"_s);
        contract.setsiteNumber(u"S1"_s);
        contract.setSiteDescription(u"Main road"_s);
        // ContractID and GroupNumber differ on purpose of the checks: a line that took one for the
        // other would fail the builder test.
        header.ContractID = 40;
        header.GroupNumber = 12;
        // The blanks around the client and agent texts are needed: the builder test expects them
        // trimmed on the line.
        header.ClientCode = u" C1 "_s;
        header.ClientDescription = u" Builder "_s;
        header.AgentCode = u" AG "_s;
        header.BranchID = 2;
        header.StartDate = on(2024, 3, 1);
        header.EndDate = on(2024, 3, 31);
        header.IncrementDate = on(2024, 3, 1);
    }
    // Refresh has to follow the update, because the code under test reads the settings through
    // Parameters() and not from the table. The parameter named on hides the date helper inside
    // this function.
    static void setting(const QString& column, bool on)
    {
        ExecuteCompanySql(u"UPDATE Parameter SET %1 = %2"_s.arg(column, on ? u"True"_s : u"False"_s));
        Parameters()->Refresh();
    }
    // Extra columns and their values are passed as SQL fragments that begin with a comma. A column
    // already in the fixed list, such as Branch or Disposed, cannot be passed again and is changed
    // by an UPDATE afterwards. Category 1 and sub-category 5 are what the tariff and supplier
    // price rows of the tests match. The four texts go through one arg call, so a percent sign
    // inside a fragment is not taken for a place marker.
    static void item(const QString& code, const QString& type, const QString& more = {}, const QString& values = {})
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Branch, TaxCode, Disposed, IsKitItem, IsLinkCode, "
                          u"SubhireItem, MonthlyBilledItem, ItemCategoryCode, ItemSubCategoryCode%1) VALUES ('%2', "
                          u"'Item %2', '%3', 2, 1, False, False, False, False, False, 1, 5%4)"_s.arg(more, code, type,
                                                                                                 values));
    }
    static std::unique_ptr<clsItem> loaded(const QString& code)
    {
        auto i = std::make_unique<clsItem>();
        i->LoadFromId(code);
        return i;
    }
    // Counts the whole table, including bookings a test inserted itself, so an expected count
    // after a refusal equals the number of inserted ones.
    static int bookings() { return count(u"SELECT COUNT(*) FROM Bookings"_s); }

    clsGroupReservation contract;
    ContractLineHeader header;
};

// ---- The items Add offers ----

TEST_F(ContractLinesTest, ThePickerOffersFreeItemsOfTheBranchAndTheContractsKind)
{
    // PLANT is the plain case that is offered. Most of the following items differ from it in a
    // single respect, so a wrong list points at the rule that failed.
    item(u"PLANT"_s, u"Plant"_s);
    item(u"SERIAL"_s, u"Serial"_s, u", Registration, Barcode, MaintenanceDue"_s, u", 'R1', 'B1', True"_s);
    item(u"HYG"_s, u"Hygiene"_s);
    item(u"MONTHLY"_s, u"Serial"_s);
    ExecuteCompanySql(u"UPDATE Item SET MonthlyBilledItem = True WHERE Code = 'MONTHLY'"_s);
    item(u"CONT"_s, u"Container"_s);
    item(u"RECOV"_s, u"Recovery"_s);
    item(u"SUB"_s, u"Plant"_s);
    ExecuteCompanySql(u"UPDATE Item SET SubhireItem = True WHERE Code = 'SUB'"_s);
    item(u"ELSEWHERE"_s, u"Plant"_s);
    ExecuteCompanySql(u"UPDATE Item SET Branch = 3 WHERE Code = 'ELSEWHERE'"_s);
    item(u"GONE"_s, u"Plant"_s);
    ExecuteCompanySql(u"UPDATE Item SET Disposed = True WHERE Code = 'GONE'"_s);
    item(u"KITPART"_s, u"Plant"_s);
    ExecuteCompanySql(u"UPDATE Item SET IsKitItem = True WHERE Code = 'KITPART'"_s);
    item(u"LINK"_s, u"Plant"_s);
    ExecuteCompanySql(u"UPDATE Item SET IsLinkCode = True WHERE Code = 'LINK'"_s);
    // Only the code sets this item apart from PLANT, so it is the code that keeps it out of the
    // list.
    item(u"ZGR00002"_s, u"Plant"_s);
    item(u"NONSER"_s, u"Non-Serial"_s);
    // Booked over the last day, the first day, and in between (a booking's code in other case
    // holds the item as the database compares codes); returned, paid and cancelled ones leave
    // it free.
    item(u"BOOKEDEND"_s, u"Plant"_s);
    item(u"BOOKEDSTART"_s, u"Plant"_s);
    item(u"booked"_s, u"Plant"_s);
    item(u"RETURNED"_s, u"Plant"_s);
    item(u"PAID"_s, u"Plant"_s);
    item(u"CANCELLED"_s, u"Plant"_s);
    item(u"BEFORE"_s, u"Plant"_s);
    // Both ends of the period count as taken: this booking starts on the contract's last day and
    // the next one ends on its first day.
    insertBooking(901, u"BOOKEDEND"_s, u"D"_s, u"31 March 2024"_s, u"5 April 2024"_s);
    insertBooking(902, u"BOOKEDSTART"_s, u"L"_s, u"20 February 2024"_s, u"1 March 2024"_s);
    insertBooking(903, u"BOOKED"_s, u"P"_s, u"10 March 2024"_s, u"11 March 2024"_s);
    // The dates of these three lie inside the contract period, so it is their status A, R or C
    // that leaves the item free.
    insertBooking(904, u"RETURNED"_s, u"A"_s, u"10 March 2024"_s, u"11 March 2024"_s);
    insertBooking(905, u"PAID"_s, u"R"_s, u"10 March 2024"_s, u"11 March 2024"_s);
    insertBooking(906, u"CANCELLED"_s, u"C"_s, u"10 March 2024"_s, u"11 March 2024"_s);
    // 2024 is a leap year, so this booking ends the day before the contract starts and does not
    // overlap it.
    insertBooking(907, u"BEFORE"_s, u"D"_s, u"20 February 2024"_s, u"29 February 2024"_s);

    // Kept in sorted order, because the codes found are sorted before the comparison. SUB is added
    // per case, since supplier pricing hides subhire items.
    const QStringList daily{u"BEFORE"_s, u"CANCELLED"_s, u"HYG"_s, u"MONTHLY"_s, u"PAID"_s,
                            u"PLANT"_s,  u"RETURNED"_s,  u"SERIAL"_s};
    // With more than one box ticked, the container box wins over the monthly box, and the monthly
    // box over the recovery box. Supplier pricing matters to the ordinary list, where it removes
    // SUB.
    struct Case {
        const char* what;
        bool supplierPricing;
        // These are check box states: 0 is clear, 1 ticked and 2 greyed. Testing for non-zero
        // instead of 1 would make the last case offer containers.
        std::int16_t container, monthly, recovery;
        QStringList codes;
    } const cases[] = {
        {"ordinary hire", false, 0, 0, 0, daily + QStringList{u"SUB"_s}},
        {"ordinary hire, supplier pricing", true, 0, 0, 0, daily},
        {"monthly container hire", false, 1, 1, 0, {u"CONT"_s}},
        {"monthly hire", false, 0, 1, 1, {u"MONTHLY"_s}},
        {"monthly recovery", true, 0, 0, 1, {u"RECOV"_s}},
        {"a greyed box is not ticked", false, 2, 0, 0, daily + QStringList{u"SUB"_s}},
    };
    for (const Case& c : cases) {
        setting(u"UseSupplierPricing"_s, c.supplierPricing);
        ContractPricingOptions boxes;
        boxes.monthlyContainer = c.container;
        boxes.monthlyBilled = c.monthly;
        boxes.monthlyRecovery = c.recovery;
        QStringList codes;
        for (const ContractItemRow& row : AvailableContractItems(boxes, 2, on(2024, 3, 1), on(2024, 3, 31)))
            codes << row.code;
        codes.sort();
        EXPECT_EQ(codes, c.codes) << c.what;
    }
    setting(u"UseSupplierPricing"_s, false);
    // Default options mean ordinary hire. This loop would check nothing if SERIAL were missing,
    // but the first case above has already shown that it is offered.
    for (const ContractItemRow& row : AvailableContractItems({}, 2, on(2024, 3, 1), on(2024, 3, 31)))
        if (row.code == u"SERIAL"_s) {
            EXPECT_EQ(QStringList({row.registration, row.description, row.barcode, row.type}),
                      (QStringList{u"R1"_s, u"Item SERIAL"_s, u"B1"_s, u"Serial"_s}));
            EXPECT_TRUE(row.maintenanceDue);
        }
}

// ---- Charged days ----

TEST_F(ContractLinesTest, ChargedDaysByTheCallersRule)
{
    item(u"PLANT"_s, u"Plant"_s);
    item(u"MONTHLY"_s, u"Serial"_s);
    ExecuteCompanySql(u"UPDATE Item SET MonthlyBilledItem = True WHERE Code = 'MONTHLY'"_s);
    item(u"CONT"_s, u"Container"_s);
    item(u"RECOV"_s, u"Recovery"_s);
    // A hire from 1 to 1 March counts 0 days by the ordinary rule, but 1 for a monthly contract or
    // a recovery item. Over the whole of March the flat rules give 31, both days included, while a
    // recovery item line gives 30, the plain difference between the dates.
    struct Case {
        const char* what;
        const char* code;
        // The two rules look at different things: a weekly fixed term gives a flat 31 days for an
        // added line, whereas the item line ignores it and falls back to the weekday rule.
        LineDayRule rule;
        bool monthlyFixedRate, contractMonthly;
        std::int16_t fixedTerm, unit;
        int lastDay;       // of March; the period starts on the 1st
        double expected;   // -1: the weekday rule, weekends and holidays taken off
    } const cases[] = {
        {"same day, ordinary", "PLANT", LineDayRule::AddedLine, false, false, 0, 0, 1, 0},
        {"same day, monthly contract", "PLANT", LineDayRule::AddedLine, false, true, 0, 0, 1, 1},
        {"same day, recovery", "RECOV", LineDayRule::AddedLine, false, false, 0, 0, 1, 1},
        {"fixed term per week", "PLANT", LineDayRule::AddedLine, false, false, 1, 1, 31, 31},
        {"fixed term per day", "PLANT", LineDayRule::AddedLine, false, false, 1, 0, 31, -1},
        {"container with monthly fixed rates", "CONT", LineDayRule::ItemLine, true, false, 0, 0, 31, 31},
        {"container without", "CONT", LineDayRule::ItemLine, false, false, 0, 0, 31, -1},
        {"recovery item line", "RECOV", LineDayRule::ItemLine, false, false, 0, 0, 31, 30},
        {"monthly contract, monthly item", "MONTHLY", LineDayRule::ItemLine, false, true, 0, 0, 31, 31},
        {"monthly contract, other item", "PLANT", LineDayRule::ItemLine, false, true, 0, 0, 31, -1},
        {"fixed term is no case of the item line", "PLANT", LineDayRule::ItemLine, false, false, 1, 1, 31, -1},
    };
    for (const Case& c : cases) {
        // The contract is shared by all cases, so the flag is set each time, also when it is
        // false. The header is copied instead, which keeps one case's end date and fixed term out
        // of the next.
        contract.setMonthlyBilled(c.contractMonthly);
        ContractLineHeader h = header;
        h.EndDate = on(2024, 3, c.lastDay);
        h.Pricing.fixedTerm = c.fixedTerm;
        h.Pricing.fixedTermUnit = c.unit;
        clsReservation line;
        const auto i = loaded(QString::fromLatin1(c.code));
        SetChargedDays(line, *i, contract, h, c.rule, c.monthlyFixedRate);
        if (c.expected >= 0) {
            EXPECT_EQ(line.DurationCharged(), cur(c.expected)) << c.what;
            // Sunday stays 0 under a flat rule. A March hire that passed through the weekday rule
            // would have Sundays counted here.
            EXPECT_EQ(line.Sunday(), 0) << c.what;
        } else {
            EXPECT_GT(line.Sunday(), 0) << c.what;   // March 2024 has five Sundays
            // The expectation is built from the line's own figures: 31 - 1 = 30 days, less the
            // Sundays, Saturdays and holidays recorded on it. So the test holds whichever holidays
            // the database contains.
            EXPECT_EQ(line.DurationCharged(), cur(c.lastDay - 1) - Currency::fromInt(line.Sunday()) - line.Saturday() -
                                                  line.Holiday())
                << c.what;
        }
    }
}

// ---- The new line ----

TEST_F(ContractLinesTest, ANewLineTakesTheHeaderTheItemAndItsPrice)
{
    // The supplier price of 80 is there to show that it is not taken over: the line is expected to
    // end with none.
    item(u"PLANT"_s, u"Plant"_s, u", Sunday, Saturday, SuppPriceIncl, SuppTax"_s, u", True, True, 80, True"_s);
    // With the tariff in use Build would refuse this item, as no tariff row exists for it.
    contract.setUseItemTariff(false);
    ContractLineBuilder builder(contract, header, LineDayRule::AddedLine);
    auto i = loaded(u"PLANT"_s);
    const std::shared_ptr<clsReservation> line = builder.Build(*i);
    ASSERT_TRUE(line);
    // Build only fills the object. The number is still 0 because no booking has been written for
    // it.
    EXPECT_EQ(line->BookingNumber(), 0);
    EXPECT_EQ(line->ContractID(), 40);
    EXPECT_EQ(line->GroupNumber(), 12);
    // Client and agent come from the header, without their blanks, while site and issue method
    // come from the contract.
    EXPECT_EQ(QStringList({line->ClientCode(), line->ClientDescription(), line->AgentCode(), line->siteNumber(),
                           line->SiteDescription(), line->Issued(), line->NBW(), line->WebUpdate()}),
              (QStringList{u"C1"_s, u"Builder"_s, u"AG"_s, u"S1"_s, u"Main road"_s, u"Deliver"_s, u"Y"_s, u"Y"_s}));
    EXPECT_EQ(line->ItemCode(), u"PLANT"_s);
    EXPECT_EQ(line->TaxPerc(), cur(15));
    EXPECT_EQ(line->QtyMain(), cur(1));
    EXPECT_EQ(line->QtyTotal(), 1);
    EXPECT_TRUE(line->ChargeSunday());
    EXPECT_TRUE(line->ChargeSaturday());
    EXPECT_EQ(line->BranchID(), 2);
    EXPECT_EQ(line->OHDStatus(), 1);
    EXPECT_EQ(line->Category(), QString());
    // Without supplier pricing asked for, none; the tax flag comes with it.
    EXPECT_EQ(line->SupplierPrice(), Currency());
    // Compared with a new reservation, so the test states that the builder leaves the status alone
    // without fixing which status that is.
    EXPECT_EQ(line->Status(), clsReservation().Status());
}

TEST_F(ContractLinesTest, SupplierPriceOfAnAddedLine)
{
    // The item and its sub-category carry different prices and opposite tax flags, so each result
    // tells which of the two was read.
    item(u"PLANT"_s, u"Plant"_s, u", SuppPriceIncl, SuppTax"_s, u", 80, True"_s);
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, SuppPriceIncl, "
                      u"SuppTax) VALUES (1, 5, 55, False)"_s);
    const auto i = loaded(u"PLANT"_s);
    // The price is taken only when asked for, and a monthly or fixed-term line gets 0 even then.
    // The tax flag follows the chosen source in all cases, also where the price stays 0.
    struct Case {
        bool use, fromSubCategory, monthly, fixedTerm;
        double price;
        bool tax;
    } const cases[] = {
        {false, false, false, false, 0, true}, {false, true, false, false, 0, false},
        {true, false, false, false, 80, true}, {true, true, false, false, 55, false},
        {true, false, true, false, 0, true},   {true, false, false, true, 0, true},
    };
    for (const Case& c : cases) {
        clsReservation line;
        line.setMonthlyBilled(c.monthly);
        line.setFixedTerm(c.fixedTerm);
        SetSupplierPrice(line, *i, c.use, c.fromSubCategory);
        EXPECT_EQ(line.SupplierPrice(), cur(c.price)) << c.use << c.fromSubCategory << c.monthly << c.fixedTerm;
        EXPECT_EQ(line.SupplierTax(), c.tax) << c.use << c.fromSubCategory;
    }
}

TEST_F(ContractLinesTest, TheTariffRule)
{
    item(u"PLANT"_s, u"Plant"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C1', 'Builder', '3')"_s);
    auto i = loaded(u"PLANT"_s);

    // Pricing from the item tariff: none for the customer's category refuses the line.
    contract.setUseItemTariff(true);
    // Refusal is an empty pointer, so a caller has to test the result of Build before using it.
    EXPECT_FALSE(ContractLineBuilder(contract, header, LineDayRule::AddedLine).Build(*i));
    // A kit component is not refused: it keeps the empty category.
    ContractLineBuilder components(contract, header, LineDayRule::ItemLine);
    components.setTariffRequired(false);
    const auto component = components.Build(*i);
    ASSERT_TRUE(component);
    EXPECT_EQ(component->Category(), QString());

    // The tariff is found by three values together: customer category 3 from client C1, item
    // category 1 and sub-category 5 from the item helper.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, CustomerCategory, ItemCategory, ItemSubCategory, "
                      u"BuyingPrice1) VALUES ('T1', 3, 1, 5, 10)"_s);
    const auto priced = ContractLineBuilder(contract, header, LineDayRule::AddedLine).Build(*i);
    ASSERT_TRUE(priced);
    EXPECT_EQ(priced->Category(), u"T1"_s);
    // Checked here so that the cleared flag at the end can be put down to the weekly fixed term
    // and not to an ordinary build.
    EXPECT_TRUE(contract.UseItemTariff());

    // A fixed-term contract by the week never prices from the tariff, and the flag stays cleared.
    ContractLineHeader weekly = header;
    // Fixed term 1 with unit 1 is the weekly form; the charged-days cases use unit 0 for the daily
    // one.
    weekly.Pricing.fixedTerm = 1;
    weekly.Pricing.fixedTermUnit = 1;
    const auto fixed = ContractLineBuilder(contract, weekly, LineDayRule::AddedLine).Build(*i);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->Category(), QString());
    EXPECT_TRUE(fixed->FixedTerm());
    EXPECT_EQ(fixed->FixedTermUnit(), 1);
    // The builder changes the caller's contract, not a copy of it. This part therefore has to come
    // last: after it, the contract no longer prices from the tariff.
    EXPECT_FALSE(contract.UseItemTariff());
}

// ---- Storing an item's lines ----

class StoreItemLinesTest : public ContractLinesTest {
protected:
    void SetUp() override
    {
        ContractLinesTest::SetUp();
        // The items of these tests have no tariff rows, so with the tariff in use their main line
        // would be refused.
        contract.setUseItemTariff(false);
    }
    // The item itself is built by the added-line rule and must have a tariff when the contract
    // asks for one. Components use the item-line rule and may go without, so one untariffed part
    // does not stop a kit. The item is loaded again on each call and sees the current row.
    StoredItemLines store(const QString& code, bool kitMaster)
    {
        auto i = loaded(code);
        ContractLineBuilder lines(contract, header, LineDayRule::AddedLine);
        ContractLineBuilder components(contract, header, LineDayRule::ItemLine);
        components.setTariffRequired(false);
        return StoreItemLines(contract, *i, kitMaster, lines, components);
    }
};

TEST_F(StoreItemLinesTest, AKitMasterBringsItsSerialComponentsOneEach)
{
    item(u"KIT"_s, u"Plant"_s, u", KitItemQty"_s, u", 1"_s);
    // The component asks for 3, yet its line is expected to have quantity 1: a serial code stands
    // for one piece.
    item(u"PART"_s, u"Serial"_s, u", KitItemQty, KitItemMaster"_s, u", 3, 'KIT'"_s);
    const StoredItemLines stored = store(u"KIT"_s, true);
    ASSERT_EQ(stored.outcome, StoredItemLines::Outcome::Stored);
    ASSERT_EQ(stored.lines.size(), 2u);
    EXPECT_EQ(stored.lines[1]->ItemCode(), u"PART"_s);
    EXPECT_EQ(stored.lines[1]->QtyMain(), cur(1));
    EXPECT_EQ(stored.rows.size(), 2u);
    EXPECT_EQ(contract.Reservations().Count(), 2);
    // The same two lines must be in the contract's collection and in the table; a kit stored in
    // only one place would fail here or just above.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 12 AND QtyMain = 1"_s), 2);
}

TEST_F(StoreItemLinesTest, AnItemBookedMeanwhileIsRefusedWithNothingWritten)
{
    item(u"KIT"_s, u"Plant"_s, u", KitItemQty"_s, u", 1"_s);
    item(u"PART"_s, u"Serial"_s, u", KitItemQty, KitItemMaster"_s, u", 1, 'KIT'"_s);
    item(u"PLANT"_s, u"Plant"_s);
    // Another workstation books the component, then the item itself, after the list was read.
    insertBooking(950, u"part"_s, u"D"_s, u"15 March 2024"_s, u"16 March 2024"_s);
    StoredItemLines stored = store(u"KIT"_s, true);
    EXPECT_EQ(stored.outcome, StoredItemLines::Outcome::Refused);
    // The message names the component that is taken, not the kit, together with the contract
    // period.
    EXPECT_TRUE(stored.message.contains(u"PART"_s) && stored.message.contains(u"01/03/2024"_s) &&
                stored.message.contains(u"31/03/2024"_s))
        << stored.message.toStdString();
    // The one booking left is the test's own number 950. The kit's main line, though free itself,
    // must not remain either.
    EXPECT_EQ(bookings(), 1);
    EXPECT_EQ(contract.Reservations().Count(), 0);

    // An overlap of a single day, the contract's last, is enough for a refusal.
    insertBooking(951, u"PLANT"_s, u"P"_s, u"31 March 2024"_s, u"2 April 2024"_s);
    stored = store(u"PLANT"_s, false);
    EXPECT_EQ(stored.outcome, StoredItemLines::Outcome::Refused);
    EXPECT_EQ(bookings(), 2);

    // A bulk component issued before a serial one is booked meanwhile: nothing of the kit stays,
    // neither the bulk issue nor its line.
    item(u"KIT2"_s, u"Plant"_s, u", KitItemQty"_s, u", 1"_s);
    // Link items are numbered in the bulk item's sub-category.
    item(u"01007001"_s, u"Non-Serial"_s, u", KitItemQty, KitItemMaster, InStock, Available"_s, u", 2, 'KIT2', 10, 10"_s);
    ExecuteCompanySql(u"UPDATE Item SET ItemSubCategoryCode = 7 WHERE Code = '01007001'"_s);
    item(u"PART2"_s, u"Serial"_s, u", KitItemQty, KitItemMaster"_s, u", 1, 'KIT2'"_s);
    insertBooking(952, u"PART2"_s, u"D"_s, u"2 March 2024"_s, u"3 March 2024"_s);
    stored = store(u"KIT2"_s, true);
    EXPECT_EQ(stored.outcome, StoredItemLines::Outcome::Refused);
    EXPECT_TRUE(stored.message.contains(u"PART2"_s));
    // Bookings 950, 951 and 952 were inserted by the test, so 3 means that no line of the kit was
    // kept.
    EXPECT_EQ(bookings(), 3);
    // LCHVMain holds the bulk issue and the link item is created for it. Both must be gone along
    // with the lines, or stock would be shown as issued to a contract that never received it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Item WHERE IsLinkCode = True"_s), 0);
    EXPECT_EQ(contract.Reservations().Count(), 0);
}

TEST_F(StoreItemLinesTest, ABulkComponentIsIssuedWithItsLine)
{
    // The contract gets the same number as the header's GroupNumber, since the issue row and the
    // bookings are both looked up under 12.
    contract.setNumber(12);
    contract.setClientCode(u"C1"_s);
    item(u"KIT"_s, u"Plant"_s, u", KitItemQty"_s, u", 1"_s);
    // Link items are numbered in the bulk item's sub-category.
    item(u"01007001"_s, u"Non-Serial"_s, u", KitItemQty, KitItemMaster, InStock, Available, Price1"_s,
         u", 2.5, 'KIT', 10, 10, 4"_s);
    ExecuteCompanySql(u"UPDATE Item SET ItemSubCategoryCode = 7 WHERE Code = '01007001'"_s);
    const StoredItemLines stored = store(u"KIT"_s, true);
    ASSERT_EQ(stored.outcome, StoredItemLines::Outcome::Stored) << stored.message.toStdString();
    ASSERT_EQ(contract.Reservations().Count(), 2);
    EXPECT_EQ(stored.rows.size(), 2u);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM LCHVMain WHERE ItemCode = '01007001' AND Issued = 2.5 AND GroupNum = 12"_s), 1);
    // The line is found by not being the kit, so the test does not depend on which item code a
    // bulk line carries.
    const clsReservation* bulk = nullptr;
    for (const auto& line : contract.Reservations())
        if (line->ItemCode() != u"KIT"_s)
            bulk = line.get();
    ASSERT_NE(bulk, nullptr);
    EXPECT_EQ(bulk->QtyMain(), cur(2.5));
    // QtyTotal is a whole number while QtyMain keeps the fraction. From 2.5 it becomes 2, which
    // both cutting off and rounding to even would give.
    EXPECT_EQ(bulk->QtyTotal(), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE GroupNumber = 12"_s), 2);
}

// Two workstations add the same free item to their contracts at once: one line is stored, the
// other is refused.
TEST(ContractLineStorer, StoresTheItem)
{
    // A negative index means an ordinary test run, where no database path is passed and no second
    // process is waiting.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation test";
    // This test has no fixture, because a fixture would bring its own database. It opens the file
    // named by the parent process and sets up the global objects by hand.
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    BusinessType() = 2;
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    clsGroupReservation contract;
    // The index gives each helper its own contract number, so they compete for the item and not
    // for the contract.
    contract.setNumber(20 + test::helperIndex());
    ContractLineHeader header;
    header.GroupNumber = contract.Number();
    header.BranchID = 2;
    header.StartDate = on(2024, 3, 1);
    header.EndDate = on(2024, 3, 31);
    clsItem item;
    item.LoadFromId(u"PLANT"_s);
    ContractLineBuilder lines(contract, header, LineDayRule::AddedLine);
    ContractLineBuilder components(contract, header, LineDayRule::ItemLine);
    // Both processes wait here until the other has arrived. By then each has loaded the item and
    // built its objects, so the two store calls run as close together as possible.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    const StoredItemLines stored = StoreItemLines(contract, item, false, lines, components);
    // The parent searches the output for these exact words. Any outcome other than Stored is
    // printed as refused.
    std::cout << (stored.outcome == StoredItemLines::Outcome::Stored ? "stored" : "refused") << std::endl;
}

TEST_F(StoreItemLinesTest, TwoWorkstationsAddingTheSameItemKeepOneLine)
{
    item(u"PLANT"_s, u"Plant"_s);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, CompanyConnection()->path());
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    // The filter must match the suite name of the helper test above; if that is renamed, no helper
    // runs it and the outcome list stays empty.
    test::HelperProcesses storers(2, u"ContractLineStorer.*"_s, env);
    QStringList outcomes;
    // The helpers also print the test framework's own lines, so only the two known words are
    // collected.
    for (const QStringList& output : storers.finish())
        for (const QString& line : output)
            if (line == u"stored"_s || line == u"refused"_s)
                outcomes << line;
    // Which process wins is left open; sorting makes both orders compare equal.
    outcomes.sort();
    EXPECT_EQ(outcomes, (QStringList{u"refused"_s, u"stored"_s}));
    // The printed outcomes are only what the helpers report. The table confirms that a single
    // booking was written.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'PLANT'"_s), 1);
}

TEST_F(StoreItemLinesTest, TheItemsFixedCostsJoinTheContractsCosts)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate) VALUES ('DEL', 'Delivery', 50), "
                      u"('INS', 'Insurance', 10)"_s);
    item(u"PLANT"_s, u"Plant"_s);
    ExecuteCompanySql(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty) VALUES "
                      u"('PLANT', 'DEL', 1), ('PLANT', 'INS', 2), ('OTHER', 'DEL', 5)"_s);
    // The costs are added once here and again by store. The second time finds the same codes and
    // raises the quantities: DEL 1 + 1 = 2 at 50 gives 100, INS 2 + 2 = 4 at 10 gives 40. The
    // count stays 2, and the row of item OTHER plays no part.
    AddItemFixedCosts(contract.AddCosts(), u"PLANT"_s);
    ASSERT_EQ(store(u"PLANT"_s, false).outcome, StoredItemLines::Outcome::Stored);
    collGroupAddCosts& costs = contract.AddCosts();
    ASSERT_EQ(costs.Count(), 2);
    const auto del = costs.FindAddCostWithCode(u"DEL"_s);
    const auto ins = costs.FindAddCostWithCode(u"INS"_s);
    ASSERT_TRUE(del && ins);
    EXPECT_EQ(del->Qty(), cur(2));
    EXPECT_EQ(del->Amount(), cur(100));
    EXPECT_EQ(ins->Qty(), cur(4));
    EXPECT_EQ(ins->Amount(), cur(40));
}

TEST_F(StoreItemLinesTest, TheKitCheckWithoutABookingTest)
{
    item(u"KIT"_s, u"Plant"_s, u", KitItemQty"_s, u", 1"_s);
    // The contract is captured by reference, so switching on its tariff further down affects the
    // later calls.
    const auto check = [&] { return CheckKitAvailability(u"KIT"_s, contract, header.Pricing, u"C1"_s, 2); };
    // Replaces the kit's single component, so each check sees one part with just the values given.
    // The branch is changed afterwards because the item helper has already written 2.
    const auto part = [](const QString& type, int branch, double qty, double inStock, double available) {
        ExecuteCompanySql(u"DELETE FROM Item WHERE Code = 'PART'"_s);
        item(u"PART"_s, type, u", KitItemMaster, KitItemQty, InStock, Available"_s,
             u", 'KIT', %1, %2, %3"_s.arg(qty).arg(inStock).arg(available));
        ExecuteCompanySql(u"UPDATE Item SET Branch = %1 WHERE Code = 'PART'"_s.arg(branch));
    };
    EXPECT_EQ(check(), KitCheck::Passed);   // no components
    part(u"Serial"_s, 3, 1, 5, 5);
    EXPECT_EQ(check(), KitCheck::OtherBranch);
    part(u"Serial"_s, 2, 0, 5, 5);
    EXPECT_EQ(check(), KitCheck::ZeroQuantity);
    // The kit needs 6 and 5 are in stock. This gives its own result without a question, unlike a
    // shortage of available stock.
    part(u"Serial"_s, 2, 6, 5, 5);
    EXPECT_EQ(check(), KitCheck::ShortInStock);
    // A serial component short of available stock asks nothing; a bulk one asks.
    part(u"Serial"_s, 2, 2, 5, 1);
    EXPECT_EQ(check(), KitCheck::Passed);
    part(u"Non-Serial"_s, 2, 2, 5, 1);
    // The answer has to be scripted before the check runs. Answering No turns the shortage into
    // ShortAvailable.
    test::prompts()
        .expectMsgBox(u"Available Stock less than Item quantity required.\r\n\r\nDo you wish to continue?"_s)
        .answer(ui::vbNo);
    EXPECT_EQ(check(), KitCheck::ShortAvailable);
    // The component's own tariff decides.
    contract.setUseItemTariff(true);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C1', 'Builder', '3')"_s);
    part(u"Serial"_s, 2, 1, 5, 5);
    // The check wants a tariff for the component as well, although the builder for components
    // would let it through without one.
    EXPECT_EQ(check(), KitCheck::NoTariff);
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, CustomerCategory, ItemCategory, ItemSubCategory) "
                      u"VALUES ('T1', 3, 1, 5)"_s);
    EXPECT_EQ(check(), KitCheck::Passed);
    // A booked component is no reason here.
    insertBooking(960, u"PART"_s, u"D"_s, u"10 March 2024"_s, u"11 March 2024"_s);
    // The booking lies inside the contract period and still passes, so this check alone does not
    // protect against double booking. That is found when the lines are stored.
    EXPECT_EQ(check(), KitCheck::Passed);
    // Confirms that the one scripted question was really asked.
    test::prompts().verifyDone();
}

// ---- Removing a line ----

TEST_F(ContractLinesTest, TheRemovalRulesInTheirOrder)
{
    // These facts allow removal, and each case changes only what it names. cancelWithBalance
    // starts as true, so an outstanding amount has no effect until a case clears it.
    LineRemovalFacts plain;
    plain.itemCode = u"PLANT"_s;
    plain.status = u"P"_s;
    plain.itemType = u"Plant"_s;
    plain.contractStart = on(2024, 3, 1);
    plain.incrementDate = on(2024, 3, 1);
    plain.cancelWithBalance = true;
    struct Case {
        const char* what;
        std::function<void(LineRemovalFacts&)> change;
        // What the supervisor callback returns, as opposed to supervisorAsked below, which tells
        // whether it may be called at all.
        bool supervisorSignsIn;
        LineRemoval expected;
        bool supervisorAsked;
    } const cases[] = {
        {"a plain provisional line", [](LineRemovalFacts&) {}, false, LineRemoval::Allowed, false},
        {"the deposit container", [](LineRemovalFacts& f) { f.itemCode = u"ZGR00001"_s; }, true,
         LineRemoval::ContainerLine, false},
        {"provisional needs no supervisor", [](LineRemovalFacts& f) { f.supervisorForRemoval = true; }, false,
         LineRemoval::Allowed, false},
        {"confirmed needs one", [](LineRemovalFacts& f) { f.supervisorForRemoval = true; f.status = u"D"_s; }, false,
         LineRemoval::SupervisorRefused, true},
        {"on rent needs one", [](LineRemovalFacts& f) { f.supervisorForRemoval = true; f.status = u"L"_s; }, false,
         LineRemoval::SupervisorRefused, true},
        {"returned, signed in", [](LineRemovalFacts& f) { f.supervisorForRemoval = true; f.status = u"A"_s; }, true,
         LineRemoval::Allowed, true},
        {"confirmed without the setting", [](LineRemovalFacts& f) { f.status = u"D"_s; }, false, LineRemoval::Allowed,
         false},
        {"a bulk line", [](LineRemovalFacts& f) { f.itemType = u"Non-Serial"_s; }, false, LineRemoval::NonSerial,
         false},
        {"more than one day on rent", [](LineRemovalFacts& f) { f.incrementDate = on(2024, 3, 2); }, false,
         LineRemoval::MoreThanOneDay, false},
        {"more than one day, allowed", [](LineRemovalFacts& f) {
             // Start 1 March and increment date 2 March already count as more than one day.
             // Allowing item returns lifts this limit.
             f.incrementDate = on(2024, 3, 2);
             f.allowItemReturn = true;
         },
         false, LineRemoval::Allowed, false},
        {"rain days", [](LineRemovalFacts& f) { f.rainDays = cur(0.5); }, false, LineRemoval::RainDays, false},
        {"rain days below 0", [](LineRemovalFacts& f) { f.rainDays = cur(-1); }, false, LineRemoval::Allowed, false},
        {"amount outstanding", [](LineRemovalFacts& f) {
             f.cancelWithBalance = false;
             // The smallest amount is enough to block the removal once cancelling with a balance
             // is not permitted.
             f.outstanding = cur(0.01);
         },
         false, LineRemoval::AmountOutstanding, false},
        {"outstanding, cancel allowed", [](LineRemovalFacts& f) { f.outstanding = cur(20); }, false,
         LineRemoval::Allowed, false},
        {"nothing outstanding", [](LineRemovalFacts& f) { f.cancelWithBalance = false; }, false, LineRemoval::Allowed,
         false},
    };
    for (const Case& c : cases) {
        LineRemovalFacts f = plain;
        c.change(f);
        bool asked = false;
        // The sign-in is passed as a function so that it is requested only when the rules need it.
        // Asking for a provisional line or the container would bother the user for nothing, and
        // the flag catches that.
        EXPECT_EQ(CheckLineRemoval(f, [&] { asked = true; return c.supervisorSignsIn; }), c.expected) << c.what;
        EXPECT_EQ(asked, c.supervisorAsked) << c.what;
    }
    LineRemovalFacts owing = plain;
    owing.outstanding = cur(12.5);
    EXPECT_EQ(LineRemovalMessage(LineRemoval::AmountOutstanding, owing), u"Unable to remove! Amount outstanding: 12.50"_s);
    // Only the fixed opening is expected for the container line. The amount owed in the same facts
    // must not appear in it.
    EXPECT_EQ(LineRemovalMessage(LineRemoval::ContainerLine, owing), u"Unable to remove! "_s);
}

TEST_F(StoreItemLinesTest, ARemovedLinesSubhireGoesWithTheContractsSave)
{
    item(u"PLANT"_s, u"Plant"_s);
    ASSERT_EQ(store(u"PLANT"_s, false).outcome, StoredItemLines::Outcome::Stored);
    contract.Save();
    // The pointer is shared with the contract's collection, so the subhire number set through it
    // is written by the next Save. It also keeps the line usable when its booking number is read
    // for the removal.
    const collReservations::ReservationPtr line = contract.Reservations().Item(1);
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number]) VALUES (77)"_s);
    line->setSubhireNum(77);
    contract.Save();

    // Removal changes the contract in memory; the subhire row is deleted by the Save that follows.
    contract.RemoveReservation(line->BookingNumber());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 1);   // until the save
    contract.Save();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 0);
    // The booking row itself is kept: it is marked C and detached from the contract by group
    // number 0.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE Status = 'C' AND GroupNumber = 0"_s), 1);
}

} // namespace
} // namespace qb
