/*
 * Checks the helpers behind the shift windows: the user's location, captions, shift totals,
 * voiding a line, cancelling an empty supervisor shift, account codes, lookups, dates, grid texts
 * and progress bars. Rows are seeded through the fixture, a helper is called, and both its result
 * and the tables are read back, since voiding and cancelling change stored data. Questions and
 * messages are scripted beforehand in the order in which they will appear. Values such as
 * EvolutionInterface() are shared between tests and have to be put back.
 */
#include "shifts/ShiftSupport.h"

#include "ShiftWindowFixture.h"

#include "core/AccountingWorkstation.h"
#include "core/RecordFields.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using namespace test::right;

class ShiftSupportTest : public test::ShiftWindowFixture {
protected:
    // Adds a transaction line and returns its Id, read back as the highest one in the table.
    // Quantity and amount enter the SQL as bare numbers; rate and preparation go through
    // SqlString.
    static std::int32_t line(std::int32_t document, const char* rate, const char* qty, const char* amount,
                             const char* prepared = "")
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, Prepared) VALUES ("_s +
                          QString::number(document) + u", "_s + SqlString(QString::fromUtf8(rate)) + u", "_s +
                          QString::fromUtf8(qty) + u", "_s + QString::fromUtf8(amount) + u", "_s +
                          SqlString(QString::fromUtf8(prepared)) + u")"_s);
        return count(u"SELECT MAX(Id) FROM TransactionLines"_s);
    }
};

TEST_F(ShiftSupportTest, LocationAndSuffixFollowTheFirstRightHeld)
{
    // The rights are tried in a fixed order: ProfileR, ProfileB, ItemGrid, Shop, SupervisorCashup.
    // With ItemGrid and Shop both held, for example, the answer is 2 and " (Front Desk)". Holding
    // no right gives code 0 like the restaurant, but without a suffix, so the code alone does not
    // tell the two apart.
    const struct {
        std::initializer_list<int> rights;
        int location;
        const char* suffix;
    } cases[] = {
        {{}, 0, ""},
        {{ProfileR, ProfileB}, 0, " (Restaurant)"},
        {{ProfileB, Shop}, 1, " (Bar)"},
        {{ItemGrid, Shop}, 2, " (Front Desk)"},
        {{Shop, SupervisorCashup}, 3, " (Shop)"},
        {{SupervisorCashup}, 4, ""},
    };
    for (const auto& c : cases) {
        const QString rights = permission(c.rights);
        EXPECT_EQ(ShiftSupport::UserLocationCode(1, rights), c.location) << rights.toStdString();
        EXPECT_EQ(ShiftSupport::UserLocationSuffix(1, rights), QString::fromUtf8(c.suffix)) << rights.toStdString();
    }
    // Without a permission text the user's own rights are read.
    user(30, "bart", {ProfileB});
    EXPECT_EQ(ShiftSupport::UserLocationCode(30, QString()), 1);
    // A user this test has not seeded gives 0, the same answer as a user without rights.
    EXPECT_EQ(ShiftSupport::UserLocationCode(99, QString()), 0);
}

TEST_F(ShiftSupportTest, TypeCaptions)
{
    // The gaps at 24, 26 and 28 and the negative type must give an empty caption rather than fail
    // or borrow a neighbour's.
    const struct {
        int type;
        const char* caption;
    } cases[] = {{0, "Sales"}, {1, "Payment"}, {7, "Payout"}, {21, "Int. Maint Invoice"}, {23, "Settlement Discount"},
                 {24, ""}, {26, ""}, {27, "Supplier Debit Note"}, {28, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ShiftSupport::TransactionTypeCaption(c.type), QString::fromUtf8(c.caption)) << c.type;
}

TEST_F(ShiftSupportTest, ShiftTotalLeavesOutVoidsDepositsAndSupplierPayouts)
{
    // Of these documents just the first counts. Types 4 and 5 are left out, and the voided sale
    // adds nothing even though its void was recorded under another shift, S9.
    sale("S1", "50");
    sale("S1", "100", 4);
    sale("S1", "30", 5);
    const std::int32_t voided = sale("S1", "20");
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES ("_s +
                      QString::number(voided) + u", 'S9', 20)"_s);
    document(u"S1"_s, 7, 8, "15", "0", u", SuppCode"_s, u", 'SUPP'"_s);   // a supplier payout: left out
    document(u"S1"_s, 21, 8, "6", "0", u", SuppCode"_s, u", 'SUPP'"_s);
    EXPECT_EQ(ShiftSupport::CalculateShiftTotal(u"S1"_s), test::money("50"));
    document(u"S1"_s, 7, 8, "4", "0", u", SuppCode"_s, u", ''"_s);     // without a supplier it counts
    document(u"S1"_s, 7, 0, "3", "0", u", SuppCode"_s, u", 'SUPP'"_s); // another payment type counts
    // Leaving out a payout takes both payment type 8 and a filled supplier code. The 4 lacks the
    // supplier and the 3 has another payment type, so 50 + 4 + 3 = 57.
    EXPECT_EQ(ShiftSupport::CalculateShiftTotal(u"S1"_s), test::money("57"));
    // A shift without documents gives zero.
    EXPECT_EQ(ShiftSupport::CalculateShiftTotal(u"S2"_s), Currency());
}

TEST_F(ShiftSupportTest, VoidTakesOneUnitAndReducesSettledDocumentAndClosedShift)
{
    // The shift is closed and has 100 stored as its total, so the void has to correct the stored
    // figure as well.
    userShift("S1", 20, "SUP00001", false, "100");
    const std::int32_t doc = sale("S1", "100");
    const std::int32_t three = line(doc, "COKE", "3", "30");
    // One unit of three is taken: 30 / 3 = 10 is removed, leaving quantity 2 and amount 20. The
    // document and the closed shift both go from 100 to 90.
    DetailLineVoid v = ShiftSupport::VoidSelectedDetailLine(doc, u"COKE"_s, QString(), false, u"S1"_s);
    EXPECT_TRUE(v.Voided);
    EXPECT_EQ(v.Removed, test::money("10"));
    EXPECT_EQ(text(u"SELECT Qty FROM TransactionLines WHERE Id = "_s + QString::number(three)), u"2"_s);
    EXPECT_EQ(text(u"SELECT InclAmount FROM TransactionLines WHERE Id = "_s + QString::number(three)), u"20"_s);
    // DocumentTotal is optional and is dereferenced on the next line, so the test stops here if it
    // is not set.
    ASSERT_TRUE(v.DocumentTotal);
    EXPECT_EQ(*v.DocumentTotal, test::money("90"));
    EXPECT_EQ(v.ShiftTotal, test::money("90"));
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE ID = "_s + QString::number(doc)), u"90"_s);
    EXPECT_EQ(text(u"SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'S1'"_s), u"90"_s);

    // A line of one is deleted with its whole amount.
    ExecuteCompanySql(u"DELETE FROM TransactionLines"_s);
    line(doc, "COKE", "1", "12");
    v = ShiftSupport::VoidSelectedDetailLine(doc, u"COKE"_s, QString(), false, u"S1"_s);
    EXPECT_EQ(v.Removed, test::money("12"));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines"_s), 0);
    // Continues from the first void: 90 - 12 = 78 for the shift, and the document follows, as the
    // check of Price1 below shows.
    EXPECT_EQ(text(u"SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'S1'"_s), u"78"_s);

    // A line without quantity is refused and nothing changes.
    line(doc, "COKE", "0", "5");
    // With quantity 0 there is no amount per unit to take off. Refused is set, Voided is not, and
    // the line and the document's 78 stay as they were.
    v = ShiftSupport::VoidSelectedDetailLine(doc, u"COKE"_s, QString(), false, u"S1"_s);
    EXPECT_TRUE(v.Refused);
    EXPECT_FALSE(v.Voided);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines"_s), 1);
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE ID = "_s + QString::number(doc)), u"78"_s);
}

TEST_F(ShiftSupportTest, RestaurantVoidDeletesTheLineOfThePreparation)
{
    userShift("S1", 20, "SUP00001", true);
    const std::int32_t doc = sale("S1", "60", 0, true);   // the order is still open
    line(doc, "STEAK", "2", "40", "RARE");
    const std::int32_t wellDone = line(doc, "STEAK", "1", "20", "WELL");
    // Two lines share the item code, so the preparation decides which one goes. The spaces around
    // WELL are ignored, and the last flag but one switches the comparison by preparation on.
    const DetailLineVoid v = ShiftSupport::VoidSelectedDetailLine(doc, u"STEAK"_s, u" WELL "_s, true, u"S1"_s);
    EXPECT_EQ(v.Removed, test::money("20"));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines WHERE Id = "_s + QString::number(wellDone)), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines"_s), 1);
    // The open order keeps its amount; the open shift's total is recalculated, not stored.
    EXPECT_FALSE(v.DocumentTotal);
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE ID = "_s + QString::number(doc)), u"60"_s);
    // The shift's total is worked out from the document, which still stands at 60, so deleting the
    // line does not lower it. The stored ShiftTotal stays 0 while the shift is open.
    EXPECT_EQ(v.ShiftTotal, test::money("60"));
    EXPECT_EQ(text(u"SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'S1'"_s), u"0"_s);
    // No line has this preparation, so nothing is voided, although a STEAK line is still there.
    EXPECT_FALSE(ShiftSupport::VoidSelectedDetailLine(doc, u"STEAK"_s, u"BLUE"_s, true, u"S1"_s).Voided);
}

TEST_F(ShiftSupportTest, AnEmptySupervisorShiftIsCancelledOnlyWhenAnswered)
{
    supervisorShift("SUP00001", 7, true);
    supervisorShift("SUP00002", 7, true);
    userShift("S1", 20, "SUP00002", true);   // even an empty user shift keeps it
    // No question is scripted before this call: a supervisor shift with a user shift under it is
    // turned down without asking.
    EXPECT_FALSE(ShiftSupport::CancelEmptySupervisorShift(u"SUP00002"_s));

    // The same shift is tried twice. Answering No leaves it in place, so the second call can ask
    // again; Yes removes it and brings the confirmation. Scripted prompts are used up in this
    // order.
    test::prompts().expectMsgBox(u"No transactions has been made under this supervisor shift. Cancel this supervisor "_s
                                 u"shift ?"_s).answer(ui::vbNo);
    EXPECT_FALSE(ShiftSupport::CancelEmptySupervisorShift(u"SUP00001"_s));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Cancel this supervisor shift ?"_s)).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Shift Cancelled."_s);
    EXPECT_TRUE(ShiftSupport::CancelEmptySupervisorShift(u"SUP00001"_s));
    // What remains is SUP00002, which was never cancelled.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorShift"_s), 1);
}

TEST_F(ShiftSupportTest, AccountCodeOfADocument)
{
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode) VALUES (41, 'BOOKER')"_s);
    ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode) VALUES (9, 'HIRER')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, EvoLinkCode) VALUES ('BOOKER', '')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, EvoLinkCode) VALUES ('OWN', 'EVO-OWN')"_s);
    // This document has both a booking and a contract, and the booking's client is expected. The
    // next has a contract alone, and the third has just its own customer code, whose surrounding
    // spaces are removed.
    const std::int32_t both = document(u"S1"_s, 0, 0, "1", "0", u", BookingNum, ContractNum"_s, u", 41, 9"_s);
    const std::int32_t contract = document(u"S1"_s, 0, 0, "1", "0", u", ContractNum"_s, u", 9"_s);
    const std::int32_t own = document(u"S1"_s, 0, 0, "1", "0", u", CustCode"_s, u", ' OWN '"_s);
    EXPECT_EQ(ShiftSupport::GetTransactionAccountCode(both), u"BOOKER"_s);
    EXPECT_EQ(ShiftSupport::GetTransactionAccountCode(contract), u"HIRER"_s);
    EXPECT_EQ(ShiftSupport::GetTransactionAccountCode(own), u"OWN"_s);
    // The document inserted last has the highest number, so the next number does not exist and
    // gives an empty code.
    EXPECT_EQ(ShiftSupport::GetTransactionAccountCode(own + 1), QString());
    // With the interface on, the code found is replaced by the customer's EvoLinkCode: OWN becomes
    // EVO-OWN. BOOKER has an empty link and HIRER has no customer row, so both keep the code they
    // had.
    EvolutionInterface() = true;
    EXPECT_EQ(ShiftSupport::GetTransactionAccountCode(both), u"BOOKER"_s);
    EXPECT_EQ(ShiftSupport::GetTransactionAccountCode(own), u"EVO-OWN"_s);
    EXPECT_EQ(ShiftSupport::GetTransactionAccountCode(contract), u"HIRER"_s);   // no such customer
    // The flag is shared, and leaving it on would change the account codes seen by later tests.
    // The EXPECT checks above do not end the test when they fail, so this line is still reached.
    EvolutionInterface() = false;
}

TEST_F(ShiftSupportTest, LookupsMatchWholeValuesOnly)
{
    // These names would be confused if the lookups matched patterns: "o%" would also fit o'neil,
    // and "o_neil" would fit it with the quote in place of the underscore. The quote also has to
    // be escaped in the SQL.
    user(30, "o'neil", {});
    user(31, "o%", {});
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, IsCorporateCustomer) VALUES ('CORP', True)"_s);
    userShift("S1", 30, "SUP%", true);
    EXPECT_EQ(ShiftSupport::GetUserIdByName(u"o'neil"_s), u"30"_s);
    EXPECT_EQ(ShiftSupport::GetUserIdByName(u"o%"_s), u"31"_s);
    EXPECT_EQ(ShiftSupport::GetUserIdByName(u"o_neil"_s), QString());
    EXPECT_FALSE(ShiftSupport::IsNotCorporateCustomer(u"CORP"_s));
    // A code that is not found counts as not corporate. As a pattern, "C%" would have hit CORP and
    // given the opposite answer.
    EXPECT_TRUE(ShiftSupport::IsNotCorporateCustomer(u"C%"_s));
    EXPECT_TRUE(ShiftSupport::UserHasOpenShiftUnderSupervisor(30, u"SUP%"_s));
    // The shift is stored under the literal supervisor number "SUP%", which must not stand for
    // SUP00001.
    EXPECT_FALSE(ShiftSupport::UserHasOpenShiftUnderSupervisor(30, u"SUP00001"_s));
    EXPECT_TRUE(ShiftSupport::SelectedUserHasOpenShift(30));
    EXPECT_FALSE(ShiftSupport::SelectedUserHasOpenShift(31));
    EXPECT_EQ(ShiftSupport::GetLocationJobCode(), QString());
}

TEST_F(ShiftSupportTest, EndDateOfAListedShift)
{
    userShift("S1", 20, "SUP00001", false);
    userShift("S2", 20, "SUP00001", true);
    // Two days after the date stored for the shift, so the first check shows that a readable text
    // wins over the table.
    const DateTime shown = DateTime::fromDate(QDate(2026, 3, 22), QTime(9, 30));
    EXPECT_EQ(ShiftSupport::ShiftEndDate(u"S1"_s, u"22 March 2026 09:30:00"_s), shown);
    // With an empty text the closed shift S1 falls back to its stored date, at midnight. S2 is
    // still open and its text is no date, so today is used. No text at all, std::nullopt, gives an
    // empty DateTime.
    EXPECT_EQ(ShiftSupport::ShiftEndDate(u"S1"_s, QString()), DateTime::fromDate(QDate(2026, 3, 20)));
    EXPECT_EQ(ShiftSupport::ShiftEndDate(u"S2"_s, u"no date"_s), fields::today());
    EXPECT_EQ(ShiftSupport::ShiftEndDate(u"S1"_s, std::nullopt), DateTime());
}

TEST_F(ShiftSupportTest, GridTexts)
{
    // The number -1 is what texts without a usable integer give, among them 99999, which is past
    // the 16-bit limit of 32767. It therefore does not mark a removal: the empty text gives -1 and
    // is none, while "-0.5" becomes 0 and still is one. Use IsRemovalDetailRow to tell them apart.
    const struct {
        const char* text;
        int value;
        bool removal;
    } cases[] = {{"3", 3, false}, {"-2", -2, true}, {"", -1, false}, {"Bar", -1, false}, {"99999", -1, false},
                 {"-0.5", 0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShiftSupport::NumericTextToInteger(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_EQ(ShiftSupport::IsRemovalDetailRow(QString::fromUtf8(c.text)), c.removal) << c.text;
    }
    // Each row is item code, preparation and quantity. The -2 in the second row reverses the first
    // as long as the preparation is ignored; with the last argument true, A and B no longer match.
    // FANTA has no other row to pair with.
    const std::vector<DetailGridRow> rows = {
        {u"COKE"_s, u"A"_s, u"2"_s}, {u"COKE"_s, u"B"_s, u"-2"_s}, {u"FANTA"_s, u"A"_s, u"-1"_s}};
    EXPECT_TRUE(ShiftSupport::HasReversingDetailLine(rows, 0, false));
    EXPECT_FALSE(ShiftSupport::HasReversingDetailLine(rows, 0, true));   // another preparation
    EXPECT_FALSE(ShiftSupport::HasReversingDetailLine(rows, 2, false));
}

TEST_F(ShiftSupportTest, ProgressBars)
{
    ProgressValues general;
    // A step with a positive number sets the maximum and leaves the value at 0. The steps with 0
    // below move the value on by one.
    ShiftSupport::StepSupervisorProgress(general, 2);
    EXPECT_EQ(general.Max, 2);
    EXPECT_EQ(general.Value, 0);
    for (int i = 0; i < 3; ++i)
        ShiftSupport::StepSupervisorProgress(general, 0);
    EXPECT_EQ(general.Value, 2);   // never past the maximum

    const std::int32_t doc = sale("S1", "1");
    for (int i = 0; i < 10; ++i)
        line(doc, "X", "1", "1");
    ProgressValues import{50, 0};
    ShiftSupport::PrepareImportProgress(import, u"S2"_s);
    EXPECT_EQ(import.Max, 50);   // a shift without lines keeps the maximum
    ShiftSupport::PrepareImportProgress(import, u"S1"_s);
    // Ten lines give a maximum of 13, so do not take the maximum for the bare line count.
    EXPECT_EQ(import.Max, 13);
    // Twenty steps are more than the maximum of 13, and the value has to stop there.
    for (int i = 0; i < 20; ++i)
        ShiftSupport::StepImportProgress(import);
    EXPECT_EQ(import.Value, 13);
}

} // namespace
} // namespace qb
