/*
 * Checks the free functions that supply a contract's list texts, look up descriptions, rates,
 * tenders and shifts in the company database, and decide whether a contract can be saved. The
 * database tests insert their own rows through the fixture first and then compare what the lookup
 * returns for codes that exist, are missing or hold Null. The two shared objects, POSParameter()
 * and CurrentUser(), are set by the tests that depend on them. The rule tests need no rows where
 * the answer follows from the arguments alone.
 */
#include "contracts/ContractLookups.h"

#include "bookings/BookingFixture.h"
#include "core/clsPOSParameter.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractLookupsTest : public test::BookingFixture {};

TEST_F(ContractLookupsTest, TheFixedListsAndTheDayLimitRatesWithAndWithoutLimits)
{
    // The lists are compared element by element, so the order of the texts is checked as well as
    // their wording.
    EXPECT_EQ(ItemActionListTexts(),
              (QStringList{u"Hire Item"_s, u"Action - Rain Day"_s, u"Action - On Rent"_s, u"Action - Deliver"_s,
                           u"Action - Return"_s, u"Action - Provisional"_s, u"Action - Cancel"_s,
                           u"Action - Move Contract"_s}));
    EXPECT_EQ(IssuedListTexts(), (QStringList{u"Deliver"_s, u"Collect"_s}));
    EXPECT_EQ(FixedTermUnitListTexts(), (QStringList{u"Per Day"_s, u"Per Week"_s, u"Per Month"_s}));

    // POSParameter() hands out the shared owner itself, so the test can install its own object
    // here. It has to exist before the setters below are called through it.
    POSParameter() = std::make_unique<clsPOSParameter>();
    POSParameter()->setRentalCaption1(u"1 - 3 Days"_s);
    // The second caption is left empty on purpose. It must still take its place in the list,
    // otherwise the third and fourth captions would move up one row and a row number would no
    // longer match its caption.
    POSParameter()->setRentalCaption2(QString());
    POSParameter()->setRentalCaption3(u"8 - 14 Days"_s);
    POSParameter()->setRentalCaption4(u"15 Days +"_s);
    POSParameter()->setDayLimitRate(false);
    // With the limit off the four captions are ignored, although they are set, and the default
    // entry stands alone.
    EXPECT_EQ(DayLimitRateListTexts(), QStringList{u"Default"_s});
    POSParameter()->setDayLimitRate(true);
    EXPECT_EQ(DayLimitRateListTexts(),
              (QStringList{u"Default"_s, u"1 - 3 Days"_s, QString(), u"8 - 14 Days"_s, u"15 Days +"_s}));
    // The owner is shared by the whole process, so it is emptied again to keep these captions out
    // of later tests.
    POSParameter().reset();
}

TEST_F(ContractLookupsTest, DescriptionsFoundByCode)
{
    ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description) VALUES ('2', 'Corporate')"_s);
    // A row with a Null description differs from a missing row: category 3 gives an empty text,
    // while category 7, which has no row, gives "No Category". For agents both cases give an empty
    // text.
    ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description) VALUES ('3', NULL)"_s);
    ExecuteCompanySql(u"INSERT INTO Agents (AgentCode, Description) VALUES ('A1', 'Agent One')"_s);
    ExecuteCompanySql(u"INSERT INTO Agents (AgentCode, Description) VALUES ('B1', NULL)"_s);
    const struct {
        // Both lookups have the same signature, so a plain function pointer lets one table drive
        // them. The agent code is matched without regard to case: "a1" finds the row stored as A1.
        QString (*lookup)(const QString&);
        QString code;
        QString expected;
    } cases[] = {
        {GetCustomerCategoryDescription, u"2"_s, u"Corporate"_s},
        {GetCustomerCategoryDescription, u"7"_s, u"No Category"_s},
        {GetCustomerCategoryDescription, u"3"_s, QString()},
        {GetAgentDescription, u"A1"_s, u"Agent One"_s},
        {GetAgentDescription, u"a1"_s, u"Agent One"_s},
        // The code is compared as a value, so its pattern characters widen nothing.
        {GetAgentDescription, u"A%"_s, QString()},
        {GetAgentDescription, u"_1"_s, QString()},
        {GetAgentDescription, u"ZZ"_s, QString()},
        {GetAgentDescription, u"B1"_s, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.lookup(c.code), c.expected) << c.code.toStdString();
}

TEST_F(ContractLookupsTest, TheRateCategoryOfTheCustomersCategoryForTheItemCategory)
{
    // The customer's category is stored as text but is matched with a number in Categories. An
    // empty or non-numeric text must therefore end in an empty result and not in a conversion
    // error.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Category) VALUES ('C1', '2')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Category) VALUES ('C3', '')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Category) VALUES ('C4', 'Gold')"_s);
    // The three rows differ in one key each: T251 from T250 by the item subcategory, T350 from
    // T250 by the customer category. A lookup that left one of these keys out could return the
    // wrong name for C1, whose category is 2.
    for (const auto& [name, customer, item, sub] :
         {std::tuple{"T250", 2, 5, 0}, std::tuple{"T251", 2, 5, 1}, std::tuple{"T350", 3, 5, 0}})
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, CustomerCategory, ItemCategory, ItemSubCategory) "
                          u"VALUES (?, ?, ?, ?)"_s,
                          {Variant(QString::fromLatin1(name)), Variant(customer), Variant(item), Variant(sub)});
    const struct {
        QString customer;
        std::int32_t category, subCategory;
        QString expected;
    } cases[] = {
        {u" C1 "_s, 5, 0, u"T250"_s},
        {u"C1"_s, 5, 1, u"T251"_s},
        {u"C1"_s, 6, 0, QString()},
        {u"C3"_s, 5, 0, QString()},   // no category
        {u"C4"_s, 5, 0, QString()},   // a category that is no number
        {u"C9"_s, 5, 0, QString()},   // no such customer
        {QString(), 5, 0, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetRateCategoryName(c.customer, c.category, c.subCategory), c.expected)
            << c.customer.toStdString() << " " << c.category << "/" << c.subCategory;
}

TEST_F(ContractLookupsTest, TheRefundTenderDefaultsToTheFirstPaymentOfTheRefundsKind)
{
    // Writes one payment straight into TransactionHeader. The tender column is joined into the
    // statement because a parameter can't stand for a column name; the values are bound.
    const auto pay = [](std::int32_t contract, int type, const QString& tenderColumn, double amount, int entryType) {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (GroupNum, TransactionType, CBEntryType, "_s + tenderColumn +
                              u") VALUES (?, ?, ?, ?)"_s,
                          {Variant(contract), Variant(type), Variant(entryType), Variant(Currency::fromDouble(amount))});
    };
    // The expected text is the entry type, a tilde and the tender: 0 for cash, 1 for credit card,
    // 2 for cheque. For contract 10 a deposit refund looks at type 3 and takes the cheque with
    // entry type 5, giving "5~2"; the later cash payment with entry type 8 is passed over. The
    // refund due takes the type 1 payment and gives "4~0".
    pay(10, 1, u"CashAmount"_s, 50, 4);
    pay(10, 3, u"ChequeAmount"_s, 500, 5);
    pay(10, 3, u"CashAmount"_s, 20, 8);
    pay(11, 2, u"CreditCardAmount"_s, 10, 6);
    // A payment of zero names no tender, so its entry type 7 is dropped and the result is "0~0".
    // The type 4 payment of contract 13 doesn't count for a deposit refund either.
    pay(12, 1, u"CashAmount"_s, 0, 7);
    pay(13, 4, u"CashAmount"_s, 10, 9);
    const struct {
        std::int32_t contract;
        bool depositRefund;
        QString expected;
    } cases[] = {
        {10, true, u"5~2"_s},  {10, false, u"4~0"_s}, {11, false, u"6~1"_s},
        {12, false, u"0~0"_s}, {13, true, u"0~0"_s},  {14, false, u"0~0"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetContractPaymentSplit(c.contract, c.depositRefund), c.expected)
            << c.contract << (c.depositRefund ? " deposit refund" : " refund due");
}

TEST_F(ContractLookupsTest, TheOpenShiftsAreThoseOfTheSignedInUsersBranch)
{
    // The signed-in user's branch is the filter. Both shifts are open and both users are cashiers,
    // so the branch alone decides that SFT00008 is returned and SFT00009 is not.
    CurrentUser()->setBranchID(3);
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, IsCashier) VALUES (8, 'Bob', 3, True)"_s);
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, BranchID, IsCashier) VALUES (9, 'Cy', 4, True)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (UserID, Status, ShiftNumber) VALUES (8, True, 'SFT00008')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (UserID, Status, ShiftNumber) VALUES (9, True, 'SFT00009')"_s);
    EXPECT_EQ(GetOpenCashierShift(), u"SFT00008"_s);
    EXPECT_EQ(GetOpenInvoiceUserShift(), QString());
}

TEST_F(ContractLookupsTest, SaveIsAvailableWithEveryHeaderFieldFilledIn)
{
    // The starting point from which each case departs by a small change. The values are given by
    // position, so the order of the fields in SaveRuleFields matters: the two flags are the chosen
    // branch and the required order number.
    const SaveRuleFields filled{u"S1"_s, u"C1"_s, u"Site works"_s, true, false, QString()};
    const struct {
        const char* name;
        void (*change)(SaveRuleFields&);
        bool enabled;
    } cases[] = {
        {"all filled", [](SaveRuleFields&) {}, true},
        {"no site number", [](SaveRuleFields& f) { f.SiteNumber.clear(); }, false},
        {"a blank site number counts as text", [](SaveRuleFields& f) { f.SiteNumber = u" "_s; }, true},
        {"no customer", [](SaveRuleFields& f) { f.CustomerCode.clear(); }, false},
        {"no description", [](SaveRuleFields& f) { f.Description.clear(); }, false},
        {"no branch", [](SaveRuleFields& f) { f.BranchChosen = false; }, false},
        {"order number required, none", [](SaveRuleFields& f) { f.OrderNoRequired = true; }, false},
        {"order number required, given",
         [](SaveRuleFields& f) {
             f.OrderNoRequired = true;
             f.OrderNum = u"PO1"_s;
         },
         true},
    };
    for (const auto& c : cases) {
        // Each case works on a fresh copy, so a field cleared by one case is filled again for the
        // next.
        SaveRuleFields f = filled;
        c.change(f);
        EXPECT_EQ(SaveButtonEnabled(f), c.enabled) << c.name;
    }
}

TEST_F(ContractLookupsTest, OrderNumberKitGroupAndBarcodeRules)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, OrderNumberRequired) VALUES ('C5', True)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, OrderNumberRequired) VALUES ('C6', False)"_s);
    // The first argument is the contract number, with 0 for one not saved yet. The number is
    // reported missing when the contract is new, the customer requires one and none was given;
    // each of the next three lines breaks one of these conditions.
    EXPECT_TRUE(OrderNumberMissing(0, u"C5"_s, QString()));
    EXPECT_FALSE(OrderNumberMissing(0, u"C5"_s, u"PO1"_s));
    EXPECT_FALSE(OrderNumberMissing(12, u"C5"_s, QString()));   // a saved contract is tested at its save
    EXPECT_FALSE(OrderNumberMissing(0, u"C6"_s, QString()));

    ExecuteCompanySql(u"INSERT INTO KitItemHeader (Code, Description) VALUES ('KIT1', 'Scaffold set')"_s);
    EXPECT_TRUE(KitGroupCodeExists(u"KIT1"_s));
    EXPECT_FALSE(KitGroupCodeExists(u"KIT2"_s));
    EXPECT_FALSE(KitGroupCodeExists(QString()));
    // The quotes belong to the code being looked for. If the text were joined into the statement,
    // the condition would hold for each row and KIT1 would be found.
    EXPECT_FALSE(KitGroupCodeExists(u"X' OR '1'='1"_s));

    // The duplicate shows that the first match wins: row 1, not row 2. Case is ignored, but the
    // whole code has to match, so "ABC12" doesn't find "ABC123", and an empty code finds no row.
    const QStringList barcodes{u"X1"_s, u"ABC123"_s, u"ABC123"_s};
    EXPECT_EQ(MatchingBarcodeRow(barcodes, u"abc123"_s), 1);
    EXPECT_EQ(MatchingBarcodeRow(barcodes, u"ABC12"_s), -1);
    EXPECT_EQ(MatchingBarcodeRow(barcodes, QString()), -1);
}

} // namespace
} // namespace qb
