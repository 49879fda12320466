/*
 * Checks the company setup rules in two groups. The first calls plain functions on typed texts:
 * what is refused on accept, on leaving a box or on a change, which message goes with it, and how
 * stored values map to list entries and captions. The second needs a fresh company database for
 * each test; it empties the tables concerned, fills them by SQL or through a record class and
 * reads the result back through the setup code.
 */
#include "core/CompanySetupRules.h"

#include "core/CompanyConnection.h"
#include "core/clsPastelTax.h"
#include "core/clsReminderParameter.h"
#include "core/collCustomerCategories.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using namespace company_setup;

// Gives entries that pass every check, so that a case has to change just the fault it is about.
// The prefixes IN, AD, CN and SU differ because the checks compare several of them with one
// another.
AcceptEntries goodEntries()
{
    AcceptEntries e;
    e.exchangeRate = u"1.25"_s;
    e.custInvNum = u"IN000001"_s;
    e.invoiceAdjective = u"AD"_s;
    e.custCNNum = u"CN000001"_s;
    e.suppInvNum = u"SU000001"_s;
    e.databaseManager = 1;
    // No branch goes with category code 0: sub-hire is off on both sides. Changing one without the
    // other is what the last checks refuse.
    e.branchText = NoBranchText;
    e.itemCategoryCode = u"0"_s;
    return e;
}

TEST(CompanySetupRules, AcceptChecksInOrderWithTheirMessages)
{
    struct Case {
        const char* name;
        std::function<void(AcceptEntries&)> change;
        QString message;     // empty: every check passes
        AcceptField field = AcceptField::ExchangeRate;   // the box the message is about
    };
    // The first fault wins, so a rate of abc is reported even with an invoice number of X.
    // Document numbers need eight characters: seven or nine are refused. The supplier number is
    // tested by length and third character, so SUP00001 fails on its P while SU1ABCDE passes.
    // Prefixes are compared exactly, which allows adjective "in" beside invoice IN. Plant to cost
    // code is refused for manager 4 and allowed for 2. An empty branch text counts as no branch.
    const QList<Case> cases = {
        {"all good", [](AcceptEntries&) {}, {}},
        {"rate abc, with later faults too", [](AcceptEntries& e) { e.exchangeRate = u"abc"_s; e.custInvNum = u"X"_s; },
         u"Exchange Rate not Numeric!"_s, AcceptField::ExchangeRate},
        {"invoice of seven", [](AcceptEntries& e) { e.custInvNum = u"IN00001"_s; },
         u"Next Invoice Number incorrect. Must be in format AANNNNNN."_s, AcceptField::CustInvNum},
        {"adjective of three", [](AcceptEntries& e) { e.invoiceAdjective = u"AD "_s; },
         u"Invoice Adjective incorrect. Must be in format AA."_s, AcceptField::InvoiceAdjective},
        {"credit note of nine", [](AcceptEntries& e) { e.custCNNum = u"CN0000011"_s; },
         u"Next Credit Note Number incorrect. Must be in format AANNNNNN."_s, AcceptField::CustCNNum},
        {"adjective as invoice", [](AcceptEntries& e) { e.invoiceAdjective = u"IN"_s; },
         u"Invoice Adjective can not be the same as the first 2 characters of the Invoice number"_s, AcceptField::InvoiceAdjective},
        {"adjective differs in case", [](AcceptEntries& e) { e.invoiceAdjective = u"in"_s; }, {}},
        {"supplier third not a digit", [](AcceptEntries& e) { e.suppInvNum = u"SUP00001"_s; },
         u"Next Supplier Invoice Number incorrect. Must be in format AANNNNNN."_s, AcceptField::SuppInvNum},
        {"supplier only length and third tested", [](AcceptEntries& e) { e.suppInvNum = u"SU1ABCDE"_s; }, {}},
        {"supplier as invoice", [](AcceptEntries& e) { e.suppInvNum = u"IN000002"_s; },
         u"Supplier first 2 characters can not be the same as the first 2 characters of the Invoice number"_s, AcceptField::SuppInvNum},
        {"supplier as credit note", [](AcceptEntries& e) { e.suppInvNum = u"CN000002"_s; },
         u"Supplier first 2 characters can not be the same as the first 2 characters of the Credit Note number"_s, AcceptField::SuppInvNum},
        {"plant to cost code on suit hire", [](AcceptEntries& e) { e.forcePlantToCostCode = true; e.databaseManager = 4; },
         u"Force Plant no. to Cost Code can not be used when the Database is set to manage Suit Hire."_s, AcceptField::ForcePlantToCostCode},
        {"plant to cost code elsewhere", [](AcceptEntries& e) { e.forcePlantToCostCode = true; e.databaseManager = 2; }, {}},
        {"no branch with category", [](AcceptEntries& e) { e.itemCategoryCode = u"12"_s; },
         u"Please Clear the Sub-Hire Item Category or Select a Sub-Hire Branch."_s, AcceptField::ItemCategoryCode},
        {"empty branch with category", [](AcceptEntries& e) { e.branchText.clear(); e.itemCategoryCode = u"12"_s; },
         u"Please Clear the Sub-Hire Item Category or Select a Sub-Hire Branch."_s, AcceptField::ItemCategoryCode},
        {"branch without category", [](AcceptEntries& e) { e.branchText = u"Durban,  South Africa"_s; },
         u"Please Select the Sub-Hire Item Category to Activate Sub-Hires or Change Sub-Hire Branch to No Branch to "
         u"Deactivate Sub-Hires."_s, AcceptField::ItemCategoryCode},
        {"branch with category", [](AcceptEntries& e) { e.branchText = u"Durban,  South Africa"_s; e.itemCategoryCode = u"3"_s; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcceptEntries e = goodEntries();
        c.change(e);
        const std::optional<Message> failed = FirstFailedCheck(e);
        const std::optional<FailedCheck> withField = FirstFailedCheckOf(e);
        ASSERT_EQ(withField.has_value(), failed.has_value());
        if (withField) {
            EXPECT_EQ(withField->message, *failed);
            EXPECT_EQ(withField->field, c.field);
        }
        if (c.message.isEmpty()) {
            EXPECT_FALSE(failed.has_value()) << (failed ? failed->text.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(failed.has_value());
        EXPECT_EQ(failed->text, c.message);
        // The exchange rate is a critical message box; the others go to the point-of-sale box, OK alone.
        const bool first = c.message == u"Exchange Rate not Numeric!"_s;
        EXPECT_EQ(failed->posBox, !first);
        EXPECT_EQ(failed->flags, first ? ui::vbCritical : ui::vbOKOnly);
    }
}

TEST(CompanySetupRules, GasCylinderQuestionOnlyOnASwitch)
{
    // The question is due only when the manager changes to 7, gas cylinder hire: from 3 to 7 asks,
    // staying at 7 or moving to 6 does not.
    EXPECT_TRUE(AsksGasCylinderQuestion(3, 7));
    EXPECT_FALSE(AsksGasCylinderQuestion(7, 7));
    EXPECT_FALSE(AsksGasCylinderQuestion(3, 6));
    const Message q = GasCylinderQuestion();
    EXPECT_EQ(q.flags, ui::vbYesNo | ui::vbExclamation);
    EXPECT_EQ(q.text.split(u"\r\n"_s).size(), 4);
    EXPECT_TRUE(q.text.endsWith(u"\r\nAre you sure you wish to Continue?"_s));
}

TEST(CompanySetupRules, ListsAndStoredValues)
{
    // The index is the manager number that other rules test: 7 leads to the gas cylinder question
    // and 4 bars plant to cost code. Moving an entry would break that link.
    EXPECT_EQ(DatabaseManagerEntries().value(7), u"Gas Cylinder Hire"_s);
    EXPECT_EQ(DatabaseManagerEntries().value(4), u"Suit Hire"_s);
    EXPECT_EQ(InterfaceEntries(), (QStringList{u"Kestra"_s, u"Pastel"_s, u"Evolution"_s, u"Xero"_s}));

    // Pairs of stored interval and list position, checked both ways where a position exists: 25
    // sits at 1, and position 1 gives 25 back. The stored -1 is a real interval at position 3,
    // whereas a position of -1 means the value is not in the list, as for 15.
    const std::pair<int, int> intervals[] = {{0, 0}, {25, 1}, {28, 2}, {-1, 3}, {15, -1}, {1, -1}};
    for (const auto& [stored, position] : intervals) {
        EXPECT_EQ(BillingIntervalPosition(stored), position) << stored;
        if (position >= 0) {
            EXPECT_EQ(BillingIntervalAt(position), std::optional<std::int16_t>(static_cast<std::int16_t>(stored)));
        }
    }
    EXPECT_FALSE(BillingIntervalAt(-1).has_value());

    const QStringList categories = {u"0 - No category"_s, u"TR - Trade"_s, u"A-B - Dashed"_s, u"C1 - Cash"_s};
    // The code part of an entry is compared, and exactly: C1 finds "C1 - Cash" at position 3, but
    // tr does not find TR. The entry before it has a hyphen inside its code, which must not upset
    // the search.
    EXPECT_EQ(CashCategoryPosition(categories, u"0"_s), 0);
    EXPECT_EQ(CashCategoryPosition(categories, u"C1"_s), 3);
    EXPECT_EQ(CashCategoryPosition(categories, u"tr"_s), -1);     // exact comparison
    EXPECT_EQ(CashCategoryPosition(categories, u"ZZ"_s), -1);

    EXPECT_EQ(TaxCodeEntry(u"1"_s, u"VAT"_s, u"15"_s), u"1 - VAT (15%)"_s);
    // The tax type is the number at the front, read whole: "15 - Other (7%)" gives 15 and not 1.
    // An empty entry gives no value rather than 0.
    EXPECT_EQ(TaxTypeOfEntry(u"1 - VAT (15%)"_s), std::optional<std::int16_t>(1));
    EXPECT_EQ(TaxTypeOfEntry(u"15 - Other (7%)"_s), std::optional<std::int16_t>(15));
    EXPECT_FALSE(TaxTypeOfEntry(QString()).has_value());

    EXPECT_EQ(NumberOfRowsShown(u"50"_s), u"50"_s);
    EXPECT_EQ(NumberOfRowsShown(QString()), u"12"_s);
    EXPECT_EQ(NumberOfRowsShown(u"many"_s), u"12"_s);
}

TEST(CompanySetupRules, CaptionsAndImagePathMarker)
{
    EXPECT_EQ(ExchangeRateCaption(u"AED"_s, u"USD"_s), u"1 AED = ??? USD"_s);
    // Five underscores take the place of an empty currency on either side. A single blank is not
    // empty and is shown as it is.
    EXPECT_EQ(ExchangeRateCaption(u"AED"_s, QString()), u"1 AED = ??? _____"_s);
    EXPECT_EQ(ExchangeRateCaption(QString(), u"USD"_s), u"1 _____ = ??? USD"_s);
    EXPECT_EQ(ExchangeRateCaption(QString(), QString()), u"1 _____ = ??? _____"_s);
    EXPECT_EQ(ExchangeRateCaption(u" "_s, QString()), u"1   = ??? _____"_s);

    // The arguments are old path, new path and present marker. An empty old path gives N even over
    // a Y, and an unchanged path gives Y even over an N. A changed path keeps N but turns Y into
    // U.
    EXPECT_EQ(ImagePathChangeMarker(QString(), u"/new"_s, u"Y"_s), u"N"_s);
    EXPECT_EQ(ImagePathChangeMarker(u"/old"_s, u"/old"_s, u"N"_s), u"Y"_s);
    EXPECT_EQ(ImagePathChangeMarker(u"/old"_s, u"/new"_s, u"N"_s), u"N"_s);
    EXPECT_EQ(ImagePathChangeMarker(u"/old"_s, u"/new"_s, u"Y"_s), u"U"_s);

    // City and country are joined by a comma and two blanks, and split again at the same place.
    // Without a country no separator is added, and a text without one splits into itself and an
    // empty string.
    EXPECT_EQ(BranchListText(u"Durban"_s, u"South Africa"_s), u"Durban,  South Africa"_s);
    EXPECT_EQ(BranchListText(u"Durban"_s, QString()), u"Durban"_s);
    EXPECT_EQ(BranchListParts(u"Durban,  South Africa"_s), std::make_pair(u"Durban"_s, u"South Africa"_s));
    EXPECT_EQ(BranchListParts(NoBranchText), std::make_pair(u"No Branch"_s, QString()));
}

TEST(CompanySetupRules, LeaveChecks)
{
    struct Case {
        const char* box;
        std::function<FieldVerdict(const QString&)> rule;
        QString text;
        bool accepted;
        QString newText;       // empty: unchanged
        QString message;       // empty: none
        bool selectFirst = false;
    };
    const QString numericOnly = u"Only numeric values can be entered into this field"_s;
    const QString rows = u"Only numeric values between 1 and 30 can be entered into this field."_s;
    const QString refresh =
        u"Only numeric values between 30 and 9999 can be entered into this field.\r\nEnter 0 to disable auto refresh"_s;
    const QString quotes =
        u"Only non-negative numeric values can be entered into this field.\r\nEnter 0 to disable auto deletion"_s;
    // Limits are tested from both sides: columns 14 to 99, rows 1 to 30, refresh 0 or from 30 up.
    // The column rule also rewrites the text: 015 becomes 15, and an empty text becomes 0, which
    // then fails the minimum. Selecting all first goes with text that is no number, such as x1; a
    // number out of range does not ask for it.
    const QList<Case> cases = {
        {"cols", NumberOfColumnsOnLeave, u"14"_s, true, u"14"_s, {}},
        {"cols", NumberOfColumnsOnLeave, u"99"_s, true, u"99"_s, {}},
        {"cols", NumberOfColumnsOnLeave, u"015"_s, true, u"15"_s, {}},
        {"cols", NumberOfColumnsOnLeave, u""_s, false, u"0"_s, u"A minimum value of 14 can be entered into this field"_s},
        {"cols", NumberOfColumnsOnLeave, u"13"_s, false, {}, u"A minimum value of 14 can be entered into this field"_s},
        {"cols", NumberOfColumnsOnLeave, u"100"_s, false, {}, u"A maximum value of 99 can be entered into this field"_s},
        {"cols", NumberOfColumnsOnLeave, u"x1"_s, false, {}, numericOnly, true},
        {"rows", NumberOfRowsOnLeave, u"1"_s, true, {}, {}},
        {"rows", NumberOfRowsOnLeave, u"30"_s, true, {}, {}},
        {"rows", NumberOfRowsOnLeave, u"0"_s, false, {}, rows},
        {"rows", NumberOfRowsOnLeave, u"31"_s, false, {}, rows},
        {"rows", NumberOfRowsOnLeave, u"ab"_s, false, {}, rows, true},
        {"refresh", TimerRefreshIntervalOnLeave, u"0"_s, true, {}, {}},
        {"refresh", TimerRefreshIntervalOnLeave, u"30"_s, true, {}, {}},
        {"refresh", TimerRefreshIntervalOnLeave, u"29"_s, false, {}, refresh},
        {"refresh", TimerRefreshIntervalOnLeave, u"-5"_s, false, {}, refresh},
        {"refresh", TimerRefreshIntervalOnLeave, u""_s, false, {}, refresh, true},
        {"quotes", AutoQuoteDeleteIntervalOnLeave, u"0"_s, true, {}, {}},
        {"quotes", AutoQuoteDeleteIntervalOnLeave, u"-1"_s, false, {}, quotes},
        {"quotes", AutoQuoteDeleteIntervalOnLeave, u"x"_s, false, {}, quotes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text.toStdString());
        const FieldVerdict v = c.rule(c.text);
        EXPECT_EQ(v.accepted, c.accepted);
        EXPECT_EQ(v.newText.value_or(QString()), c.newText);
        EXPECT_EQ(v.message ? v.message->text : QString(), c.message);
        EXPECT_EQ(v.selectAllFirst, c.selectFirst);
    }
    // 5 is below the minimum of 14, so there is a message to dereference; it is copied out because
    // the verdict is a temporary.
    const Message m = *NumberOfColumnsOnLeave(u"5"_s).message;
    EXPECT_EQ(m.flags, ui::vbExclamation);
    EXPECT_EQ(m.title, u"Invalid Input"_s);
    EXPECT_EQ(NumberOfRowsOnLeave(u"0"_s).message->flags, ui::vbInformation);
}

TEST(CompanySetupRules, ChangeChecks)
{
    struct Case {
        const char* box;
        std::function<FieldVerdict(const QString&)> rule;
        QString text;
        QString newText;
        QString message;
    };
    const QString sync = u"Only Non-negative Numeric Values.\r\nEnter 0 To Sync With Every Login.\r\nEnter 24 To Sync Once A Day."_s;
    // These rules run while the text is still changing and may correct it at once. A password
    // length of 11 goes back to 0 with a message, an empty one to 0 silently; an empty sync
    // interval becomes 1 and is explained. The amount rule leaves 1x as typed and only gives a
    // message.
    const QList<Case> cases = {
        {"length", PasswordLengthOnChange, u"10"_s, {}, {}},
        {"length", PasswordLengthOnChange, u"11"_s, u"0"_s, u"Max values of 10 can be entered in this field"_s},
        {"length", PasswordLengthOnChange, u""_s, u"0"_s, {}},
        {"expire", PasswordExpireDaysOnChange, u"90"_s, {}, {}},
        {"expire", PasswordExpireDaysOnChange, u"x"_s, u"0"_s, {}},
        {"sync", SyncIntervalOnChange, u"0"_s, {}, {}},
        {"sync", SyncIntervalOnChange, u"24"_s, {}, {}},
        {"sync", SyncIntervalOnChange, u""_s, u"1"_s, sync},
        {"markup", AmountOnChange, u"12.5"_s, {}, {}},
        {"markup", AmountOnChange, u"1x"_s, {}, u"Numerical value required!"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text.toStdString());
        const FieldVerdict v = c.rule(c.text);
        EXPECT_EQ(v.newText.value_or(QString()), c.newText);
        EXPECT_EQ(v.message ? v.message->text : QString(), c.message);
    }
    EXPECT_TRUE(PasswordLengthOnChange(u""_s).selectAllAfter);
    EXPECT_EQ(PasswordLengthOnChange(u"11"_s).message->title, u"Invalid Value"_s);
    EXPECT_TRUE(AmountOnChange(u"x"_s).refocus);
    EXPECT_EQ(AmountOnChange(u"x"_s).message->flags, ui::vbCritical);
}

TEST(CompanySetupRules, UnconvertibleEntriesAreNamed)
{
    EXPECT_FALSE(FirstUnconvertibleEntry({{u"Service Charge %"_s, u"10"_s, NumberKind::Money}}).has_value());
    // The first entry that does not convert is named in the message: A passes with 1, so the empty
    // service charge is reported.
    EXPECT_EQ(FirstUnconvertibleEntry({{u"A"_s, u"1"_s, NumberKind::Integer}, {u"Service Charge %"_s, u""_s, NumberKind::Money}})
                  ->text,
              u"Service Charge % not Numeric!"_s);
    // An Integer here has 16 bits and ends at 32767, so 40000 is out of range, while as a Long it
    // fits.
    EXPECT_EQ(FirstUnconvertibleEntry({{u"Interval"_s, u"40000"_s, NumberKind::Integer}})->text,
              u"Interval is out of range!"_s);
    EXPECT_FALSE(FirstUnconvertibleEntry({{u"Interval"_s, u"40000"_s, NumberKind::Long}}).has_value());
}

// Gives each data test its own fresh company database on the shared connection, so that rows
// deleted or inserted by one test do not show in the next.
class CompanySetupDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
};

TEST_F(CompanySetupDataTest, BranchFromListText)
{
    ExecuteCompanySql(u"DELETE FROM Branch"_s);
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Durban', 'South Africa')"_s);
    // Two awkward names: the quote in O'Kiep is doubled for the SQL literal and stored as one, and
    // S_A contains a character that LIKE would take as a wildcard.
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (6, 'O''Kiep', 'S_A')"_s);
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (7, 'Lone', '')"_s);
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (8, 'OK', 'SXA')"_s);
    EXPECT_EQ(BranchIdFromListText(BranchListText(u"Durban"_s, u"South Africa"_s)), 5);
    EXPECT_EQ(BranchIdFromListText(BranchListText(u"O'Kiep"_s, u"S_A"_s)), 6);
    // Read as a pattern, S% would match S_A and give 6; the expected 0 requires a literal
    // comparison.
    EXPECT_EQ(BranchIdFromListText(u"O'Kiep,  S%"_s), 0);      // a wildcard matches only itself
    EXPECT_EQ(BranchIdFromListText(BranchListText(u"Lone"_s, QString())), 7);
    EXPECT_EQ(BranchIdFromListText(NoBranchText), 0);
    EXPECT_EQ(BranchIdFromListText(u"Cairo,  Egypt"_s), 0);
}

TEST_F(CompanySetupDataTest, CustomerCategoriesInListOrder)
{
    ExecuteCompanySql(u"DELETE FROM CustomerCategories"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('TR', 'Trade', 2)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('CA', Null, 1)"_s);
    collCustomerCategories list;
    list.GetCustomerCategoryList();
    // Two rows give three items, because the list puts an entry of its own, code 0, in front. The
    // others follow by CatIndex, so CA with 1 comes before TR with 2 though it was inserted later.
    // A Null description reads as an empty string.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(1).Code, u"0"_s);
    EXPECT_EQ(list.Item(1).Description, u"No category"_s);
    EXPECT_EQ(list.Item(2).Code, u"CA"_s);
    EXPECT_EQ(list.Item(2).Description, QString());
    EXPECT_EQ(list.Item(3).Code, u"TR"_s);
    EXPECT_THROW(list.Item(4), std::exception);
}

TEST_F(CompanySetupDataTest, ReminderSettingsAddTheRowAndKeepTheirValues)
{
    ExecuteCompanySql(u"DELETE FROM ReminderParameter"_s);
    {
        // With no row in the table the object starts from defaults such as WarnForLicense false,
        // and Save then adds the row.
        clsReminderParameter empty;
        EXPECT_FALSE(empty.WarnForLicense());
        empty.setWarnForService(true);
        empty.setDistanceWarningForService(5000);
        empty.setDaysWarningForUDFReminder2(7);
        empty.Save();
    }
    clsReminderParameter loaded;
    EXPECT_TRUE(loaded.WarnForService());
    EXPECT_EQ(loaded.DistanceWarningForService(), 5000);
    EXPECT_EQ(loaded.DaysWarningForUDFReminder2(), 7);
    // Saving the loaded object must update the row it came from, so the count below stays at 1.
    loaded.Save();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ReminderParameter"_s, db::CursorType::Static,
                                                     db::LockType::ReadOnly);
    EXPECT_EQ(rs->recordCount(), 1);
}

TEST_F(CompanySetupDataTest, TaxTableFromOwnTaxCodes)
{
    ExecuteCompanySql(u"DELETE FROM KestraTax"_s);
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (3, 'Zero', 0, 3)"_s);
    PastelTax() = std::make_unique<clsPastelTax>();
    // The index into TaxTypes matches the tax code. Entry 0 has a description although no row was
    // inserted for it, while code 2, also without a row, has an empty description and a percentage
    // of 0.
    EXPECT_EQ(TaxTypes()[0].TaxDescription, u"Tax Type 0"_s);
    EXPECT_EQ(TaxTypes()[1].TaxDescription, u"VAT"_s);
    EXPECT_EQ(TaxTypes()[1].TaxPercentage, u"15"_s);
    EXPECT_EQ(TaxTypes()[2].TaxDescription, QString());
    EXPECT_EQ(TaxTypes()[2].TaxPercentage, u"0"_s);
    EXPECT_EQ(TaxTypes()[3].TaxCode, u"3"_s);
}

} // namespace
} // namespace qb
