/*
 * Checks the rules that decide whether a bulk item or a kit may go on a contract: the tests on kit
 * components, the choice of tariff, the list of items offered and the pick itself. Each test
 * writes rows to the item, booking and tariff tables and calls the rule with the fixture's
 * contract. Message boxes are scripted, so the expected text and answer have to be queued before
 * the call that shows them. The contract keeps its settings from one step of a test to the next,
 * and a check can change them, so the tests set them again where it matters.
 */
#include "contracts/BulkItemChecks.h"

#include "contracts/clsGroupReservation.h"
#include "items/ItemsDatabase.h"
#include "items/clsItem.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Starts with a contract for the whole of March 2024, a customer C1 in category 3 and the item
// KIT, loaded as the kit master. KIT has no components yet; a test adds them by naming it as their
// kit master.
class BulkItemChecksTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        contract.setdateStart(DateTime::fromDate(QDate(2024, 3, 1)));
        contract.setdateEnd(DateTime::fromDate(QDate(2024, 3, 31)));
        sql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C1', 'Builder', '3')"_s);
        item(u"KIT"_s, u"Non-Serial"_s, 0, 0, 0, {});
        master.LoadFromId(u"KIT"_s);
    }
    // Every item gets category 1 and sub-category 5, the pair that tariff() prices. A negative
    // available quantity stands for "the same as in stock". The texts go into the SQL unescaped,
    // so they must not contain apostrophes.
    static void item(const QString& code, const QString& type, int branch, double kitQty, double inStock,
                     const QString& kitMaster, double available = -1)
    {
        sql(u"INSERT INTO Item (Code, Description, Type, Branch, KitItemQty, InStock, Available, KitItemMaster, "
            u"ItemCategoryCode, ItemSubCategoryCode) VALUES ('%1', 'x', '%2', %3, %4, %5, %6, '%7', 1, 5)"_s.arg(code, type)
                .arg(branch)
                .arg(kitQty)
                .arg(inStock)
                .arg(available < 0 ? inStock : available)
                .arg(kitMaster));
    }
    // Matches customer category 3 with item category 1 and sub-category 5, so it prices the items
    // of this fixture for C1 and for no other customer category.
    static void tariff() { sql(u"INSERT INTO Categories (CategoryName, CustomerCategory, ItemCategory, ItemSubCategory) VALUES ('SCAF', 3, 1, 5)"_s); }
    // The booking runs from 10 to 12 March, inside the contract's period, so it overlaps the
    // contract for whichever item it names.
    static void booked(const QString& code)
    {
        sql(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status, ArrivalDate, DepartureDate) "
            u"VALUES (900, '%1', 'B', #10 March 2024#, #12 March 2024#)"_s.arg(code));
    }
    // Asks for branch 2. The spaces around C1 are deliberate: the customer still has to be found,
    // or the cases with a tariff row would end in NoTariff.
    KitCheck check() { return CheckKitComponents(master, contract, u" C1 "_s, 2); }

    clsGroupReservation contract;
    clsItem master;
};

TEST_F(BulkItemChecksTest, TheFirstFailingComponentGivesTheResult)
{
    // Each case adds just enough rows to get past the earlier tests and fail at the one it names.
    // No tariff row is needed by the cases that stop at branch, quantity or stock.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        KitCheck expected;
    } const cases[] = {
        {"no components", [] {}, KitCheck::Passed},
        {"other branch before a booked one",
         [] {
             // A fails on its branch and B would fail too. The result must come from A, and no
             // message about B's booking is expected, so the check has to stop at the first
             // failure.
             item(u"A"_s, u"Serial"_s, 1, 1, 5, u"KIT"_s);
             item(u"B"_s, u"Serial"_s, 2, 1, 5, u"KIT"_s);
             booked(u"B"_s);
         },
         KitCheck::OtherBranch},
        {"no quantity", [] { item(u"A"_s, u"Non-Serial"_s, 2, 0, 5, u"KIT"_s); }, KitCheck::ZeroQuantity},
        {"short in stock", [] { item(u"A"_s, u"Non-Serial"_s, 2, 6, 5, u"KIT"_s); }, KitCheck::ShortInStock},
        {"no tariff", [] { item(u"A"_s, u"Non-Serial"_s, 2, 1, 5, u"KIT"_s); }, KitCheck::NoTariff},
        {"booked serial, codes compared as the database does",
         [] {
             // The component is s1 and the booking names S1. They have to count as the same item,
             // while the message shows the code as the item has it. Component A passes everything
             // first, which shows that the check goes on to the next one.
             tariff();
             item(u"A"_s, u"Non-Serial"_s, 2, 1, 5, u"KIT"_s);
             item(u"s1"_s, u"Serial"_s, 2, 1, 5, u"KIT"_s);
             booked(u"S1"_s);
             test::prompts().expectMsgBox(u"Item s1 not available for selected date range"_s).withTitle(u"Quellbay"_s);
         },
         KitCheck::Booked},
        {"a booked non-serial component goes out",
         [] {
             // The same booking that stops a serial item does not stop this one, because
             // non-serial stock isn't tied to a single piece.
             tariff();
             item(u"A"_s, u"Non-Serial"_s, 2, 1, 5, u"KIT"_s);
             booked(u"A"_s);
         },
         KitCheck::Passed},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left but keeps KIT, the master that the fixture has
        // already loaded.
        sql(u"DELETE FROM Item WHERE Code <> 'KIT'"_s);
        sql(u"DELETE FROM Bookings"_s);
        sql(u"DELETE FROM Categories"_s);
        contract.setUseItemTariff(true);
        c.setUp();
        EXPECT_EQ(check(), c.expected) << c.what;
        // Done inside the loop, so that a scripted message that didn't appear fails in its own
        // case and isn't left waiting for the next one.
        test::prompts().verifyDone();
    }
}

TEST_F(BulkItemChecksTest, ShortAvailableStockAsksAndYesRunsTheFurtherTests)
{
    contract.setUseItemTariff(true);
    // Two are required, five are in stock but one is available, so the stock test passes and the
    // question about available stock comes up.
    item(u"A"_s, u"Serial"_s, 2, 2, 5, u"KIT"_s, 1);
    // The booking has no effect on the first two calls: the answer No ends the first and the
    // missing tariff ends the second. It matters once the contract is billed monthly.
    booked(u"A"_s);
    const QString question = u"Available Stock less than Item quantity required.\r\n\r\nDo you wish to continue?"_s;
    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    EXPECT_EQ(check(), KitCheck::ShortAvailable);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    EXPECT_EQ(check(), KitCheck::NoTariff);

    // A monthly contract never prices from the tariff: the booking test is reached.
    contract.setMonthlyBilled(true);
    // Two boxes are expected in this order: the question, answered with Yes, and then the booking
    // message that the tariff test had hidden until now.
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Item A not available for selected date range"_s);
    EXPECT_EQ(check(), KitCheck::Booked);
    // The check itself switched the setting off on the contract, so it changes its argument as
    // well as giving a result.
    EXPECT_FALSE(contract.UseItemTariff());
    EXPECT_EQ(KitCheckMessage(KitCheck::ShortAvailable), u"Available Stock less than the Kit Item quantity required"_s);
}

TEST_F(BulkItemChecksTest, TheTariffChoiceAndTheTariffName)
{
    // Monthly container, monthly billing and monthly recovery each switch the tariff off by
    // themselves. A fixed term does so with unit 1 but not with unit 0, as the last two cases
    // show.
    struct Case {
        bool container, monthly, recovery, fixedTerm;
        std::int16_t unit;
        bool tariff;
    } const cases[] = {
        {false, false, false, false, 0, true}, {true, false, false, false, 0, false},
        {false, true, false, false, 0, false}, {false, false, true, false, 0, false},
        {false, false, false, true, 1, false}, {false, false, false, true, 0, true},
    };
    for (const Case& c : cases) {
        clsGroupReservation g;
        g.setUseItemTariff(true);
        g.setMonthlyContainer(c.container);
        g.setMonthlyBilled(c.monthly);
        g.setMonthlyRecovery(c.recovery);
        g.setFixedTerm(c.fixedTerm);
        g.setFixedTermUnit(c.unit);
        ApplyContractTariffChoice(g);
        EXPECT_EQ(g.UseItemTariff(), c.tariff);
    }
    // Without a matching tariff row the name is empty. The same call finds SCAF once the row
    // exists, again with spaces around the customer number.
    EXPECT_EQ(GetItemTariffName(u" C1 "_s, master), QString());
    tariff();
    EXPECT_EQ(GetItemTariffName(u" C1 "_s, master), u"SCAF"_s);
    EXPECT_EQ(GetItemTariffName(u""_s, master), QString());   // category 0
}

TEST_F(BulkItemChecksTest, KitMastersAndItemsAlreadyOnTheContract)
{
    // An item becomes a kit master because another one names it, so this component is what makes
    // the first check true.
    item(u"A"_s, u"Non-Serial"_s, 2, 1, 5, u"KIT"_s);
    EXPECT_TRUE(IsKitMaster(u"KIT"_s));
    EXPECT_FALSE(IsKitMaster(u"A"_s));
    EXPECT_FALSE(IsKitMaster(u"K_T"_s));
    const QStringList onContract{u"01005017"_s, u"KIT"_s};
    EXPECT_TRUE(IsExistingItemCode(onContract, u"KIT"_s));
    // Codes already on the contract are compared exactly: a different case doesn't match, and
    // neither does 0100501, which is merely the start of 01005017.
    EXPECT_FALSE(IsExistingItemCode(onContract, u"kit"_s));
    EXPECT_FALSE(IsExistingItemCode(onContract, u"0100501"_s));
}

TEST_F(BulkItemChecksTest, ThePickListOffersTheBranchsBulkMasters)
{
    // Removes KIT as well, so that the list contains nothing but the rows below. PLAIN is an
    // ordinary bulk item and each other row has one property that can keep it out: disposed, kit
    // part, link code, another branch or serial.
    sql(u"DELETE FROM Item"_s);
    sql(u"INSERT INTO Item (Code, PlantNumber, Description, Barcode, InStock, OnRent, Available, Type, Branch, "
        u"MonthlyBilledItem, Disposed, SubhireItem, IsKitItem, IsLinkCode) VALUES "
        u"('PLAIN', 'P1', 'Props', 'B1', 10, 3, 7, 'Non-Serial', 2, False, False, False, False, False), "
        u"('MONTH', '', '', '', 1, 0, 1, 'Non-Serial', 2, True, False, False, False, False), "
        u"('SUB', '', '', '', 1, 0, 1, 'Non-Serial', 2, False, False, True, False, False), "
        u"('GONE', '', '', '', 1, 0, 1, 'Non-Serial', 2, False, True, False, False, False), "
        u"('KITPART', '', '', '', 1, 0, 1, 'Non-Serial', 2, False, False, False, True, False), "
        u"('LINK', '', '', '', 1, 0, 1, 'Non-Serial', 2, False, False, False, False, True), "
        u"('ELSE', '', '', '', 1, 0, 1, 'Non-Serial', 1, False, False, False, False, False), "
        u"('SERIAL', '', '', '', 1, 0, 1, 'Serial', 2, False, False, False, False, False)"_s);
    // Supplier pricing hides the subhire item, and a monthly contract narrows the list to the item
    // billed monthly. With both, the monthly rule alone already decides the result.
    struct Case {
        bool supplierPricing, monthly;
        QStringList codes;
    } const cases[] = {
        {false, false, {u"MONTH"_s, u"PLAIN"_s, u"SUB"_s}},
        {true, false, {u"MONTH"_s, u"PLAIN"_s}},
        {false, true, {u"MONTH"_s}},
        {true, true, {u"MONTH"_s}},
    };
    for (const Case& c : cases) {
        sql(u"UPDATE Parameter SET UseSupplierPricing = %1"_s.arg(c.supplierPricing ? u"True"_s : u"False"_s));
        // The parameter was changed behind the object's back by SQL, so it has to be read again
        // before the list is asked for.
        Parameters()->Refresh();
        contract.setMonthlyBilled(c.monthly);
        QStringList codes;
        for (const BulkItemListRow& row : AvailableBulkItems(contract, 2))
            codes << row.code;
        EXPECT_EQ(codes, c.codes) << c.supplierPricing << c.monthly;
    }
    contract.setMonthlyBilled(false);
    // The rows are ordered by code, which puts MONTH first and PLAIN second. MONTH has empty
    // texts, and they must arrive as empty strings.
    const BulkItemListRow first = AvailableBulkItems(contract, 2).front();
    EXPECT_EQ(QStringList({first.code, first.plantNumber, first.description, first.barcode}),
              (QStringList{u"MONTH"_s, u""_s, u""_s, u""_s}));
    const BulkItemListRow props = AvailableBulkItems(contract, 2).at(1);
    EXPECT_EQ(QStringList({props.plantNumber, props.description, props.barcode}),
              (QStringList{u"P1"_s, u"Props"_s, u"B1"_s}));
    EXPECT_EQ(std::vector<int>({props.inStock, props.onRent, props.available}), std::vector<int>({10, 3, 7}));
}

TEST_F(BulkItemChecksTest, ThePickRefusesOrFillsTheWindow)
{
    // Category 2 marks subhire items, and the pick reads it from the start of the code: 02005001
    // is reported as subhire although its category column holds 1 like that of the others.
    sql(u"UPDATE Parameter SET SubHireItemCategory = 2"_s);
    Parameters()->Refresh();
    // The kit quantity of 3 is what the pick has to suggest as the issued quantity for KIT.
    // Ordinary items start at 0.
    sql(u"UPDATE Item SET KitItemQty = 3, Available = 8, Description = 'Scaffold kit' WHERE Code = 'KIT'"_s);
    item(u"01005001"_s, u"Non-Serial"_s, 2, 0, 9, {}, 4);
    item(u"02005001"_s, u"Non-Serial"_s, 2, 0, 9, {});
    item(u"A"_s, u"Non-Serial"_s, 2, 1, 5, u"KIT"_s);
    // Passing the checks and being accepted are separate results. A missing tariff passes the
    // checks but isn't accepted and leaves the quantity blank, while a code already on the
    // contract fails both.
    struct Case {
        const char* code;
        bool tariff, monthly;
        const char* message;   // the refusal shown, or ""
        bool passed, kit;
        const char* issued;
        bool subhire;
    } const cases[] = {
        {"01005017", true, false, "Existing Item Code", false, false, "", false},
        {"01005001", true, false, "", true, false, "0", false},
        {"02005001", true, false, "", true, false, "0", true},
        {"01005001", false, false, "Item Tariff not setup for this Item", true, false, "", false},
        {"01005001", false, true, "", true, false, "0", false},
        {"KIT", true, false, "", true, true, "3", false},
    };
    for (const Case& c : cases) {
        sql(u"DELETE FROM Categories"_s);
        if (c.tariff)
            tariff();
        // Set again for each case, because a monthly contract can switch it off during the call
        // and the next case would then need no tariff.
        contract.setUseItemTariff(true);
        contract.setMonthlyBilled(c.monthly);
        if (*c.message)
            test::prompts().expectMsgBox(QString::fromLatin1(c.message)).withTitle(u"Quellbay"_s);
        const BulkItemPick pick =
            PickBulkItem(QString::fromLatin1(c.code), {u"01005017"_s}, contract, u"C1"_s, 2);
        test::prompts().verifyDone();
        // A pick is accepted exactly when no refusal was shown, so the expected value is derived
        // from the message column.
        EXPECT_EQ(pick.accepted, !*c.message) << c.code;
        EXPECT_EQ(pick.passedChecks, c.passed) << c.code;
        EXPECT_EQ(pick.kitMaster, c.kit) << c.code;
        EXPECT_EQ(pick.issued, QString::fromLatin1(c.issued)) << c.code;
        EXPECT_EQ(pick.subhireItem, c.subhire) << c.code;
    }
    contract.setMonthlyBilled(false);
    // The tariff row of the last case is still there, so the pick goes through. The available
    // quantity must be 4, from the Available column, and not the 9 in stock.
    const BulkItemPick plain = PickBulkItem(u"01005001"_s, {}, contract, u"C1"_s, 2);
    EXPECT_EQ(plain.itemCode, u"01005001"_s);
    EXPECT_EQ(plain.available, Currency::fromDouble(4));

    // A failed component check and a kit master without a quantity refuse the kit.
    sql(u"UPDATE Item SET Branch = 1 WHERE Code = 'A'"_s);
    test::prompts().expectMsgBox(u"Kit Item branch not the same as Kit Item Master branch"_s);
    EXPECT_FALSE(PickBulkItem(u"KIT"_s, {}, contract, u"C1"_s, 2).passedChecks);
    // Puts the component back in the right branch; otherwise the next pick would stop there again
    // and not reach the quantity of the master.
    sql(u"UPDATE Item SET Branch = 2 WHERE Code = 'A'"_s);
    sql(u"UPDATE Item SET KitItemQty = 0 WHERE Code = 'KIT'"_s);
    test::prompts().expectMsgBox(u"Kit Item Master quantity can not be zero"_s);
    const BulkItemPick empty = PickBulkItem(u"KIT"_s, {}, contract, u"C1"_s, 2);
    // The refused pick still says that the code is a kit master, so the caller can tell what kind
    // of item was turned down.
    EXPECT_TRUE(empty.kitMaster);
    EXPECT_FALSE(empty.accepted);
}

} // namespace
} // namespace qb
