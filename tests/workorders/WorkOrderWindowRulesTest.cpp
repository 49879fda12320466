/*
 * Checks the rules that decide how the work order window's controls behave, without opening a
 * window. The rule functions take the branch settings and a small context and return either a
 * plain value or a list of control changes. ApplyChanges plays such a list onto a map of control
 * states, and the lock tests compare the outcome with the states at creation. The last two tests
 * use a database instead, because those lookups read the customer and line tables.
 */
#include "workorders/WorkOrderWindowRules.h"

#include "WorkOrderFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

namespace Rules = WorkOrderWindowRules;

// The window's states when it is created: the lists and the look-up boxes read-only.
ControlStates creation()
{
    // Controls that are not named here have no entry in the map. They count as being in the
    // default state: visible, unlocked and enabled.
    ControlStates states;
    for (const char* name : {"cboBranches", "cboWOType", "txtWONumber", "txtCustomerCode", "txtItemCode",
                             "txtSupplierCode", "txtServiceAgent", "txtQuoteCost"})
        states[QString::fromLatin1(name)].Locked = true;
    return states;
}

// Every control whose state the changes left other than at creation, as "name:" with H (hidden),
// L (read-only) and D (disabled), sorted.
QStringList differences(const ControlChanges& changes)
{
    const ControlStates before = creation();
    // ApplyChanges edits the map it is given, so it works on a copy and the creation states stay
    // available for comparison.
    ControlStates after = before;
    ApplyChanges(after, changes);
    QStringList out;
    for (const auto& [name, state] : after) {
        const auto was = before.find(name);
        // The changes can add controls that creation() does not list, and those are compared with
        // a default ControlState.
        const ControlState old = was == before.end() ? ControlState{} : was->second;
        if (old.Visible == state.Visible && old.Locked == state.Locked && old.Enabled == state.Enabled)
            continue;
        // A control opened again gives a name with no letters. cboBranches starts read-only, so
        // unlocking it yields "cboBranches:", whereas a text box that is both locked and disabled
        // ends in "LD".
        out << name + u":"_s + (state.Visible ? u""_s : u"H"_s) + (state.Locked ? u"L"_s : u""_s)
                   + (state.Enabled ? u""_s : u"D"_s);
    }
    out.sort();
    return out;
}

// Puts an expected list into the order that differences() produces, so the lists in the tests can
// be written in any order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The customer, supplier and item controls that close together in many of the cases below. Cases
// that close more add to this list.
const QStringList GroupA{u"btnSelectCustomer:H"_s, u"btnSupplierSearch:H"_s, u"btnSearchItem:H"_s,
                         u"txtItemDescription:L"_s, u"txtPlantNumber:L"_s, u"txtWODescription:L"_s,
                         u"dpDateDue:D"_s, u"frameAction:D"_s, u"txtQuantity:D"_s};

// Three flags of the same type stand side by side, so swapping two would still compile:
// maintenance branch, branch setting, on-site maintenance. The last argument is the code of the
// cash account, empty when there is none.
WorkOrderSettings settings(bool maintenance, bool openAtBranch, bool onSite, const QString& cash = {})
{
    return {maintenance, openAtBranch, onSite, cash};
}

struct LockCase {
    const char* name;
    WorkOrderSettings settings;
    // Holds the status, the type, whether the order is new and whether it has an invoiced line, in
    // that order. Cases that leave out the last flag mean no invoiced line.
    Rules::LockContext context;
    QStringList expected;
};

// Each case runs StatusLocks once and compares the complete set of changed controls, so a control
// that is closed or opened unexpectedly fails as well as one that is missed.
TEST(WorkOrderWindowRules, StatusLocksFollowBranchSettingsAndType)
{
    // What an ordinary branch loses when the branch setting is off: everything about carrying out
    // the work. This is the one list here that also closes dpDateEnd.
    const QStringList noWork{u"txtComments:L"_s, u"btnSelectServiceAgent:H"_s, u"btnJobCard:D"_s, u"dpDateStart:D"_s,
                             u"dpTimeStart:D"_s, u"dpDateEnd:D"_s, u"dpTimeEnd:D"_s};
    // GroupA without four entries: item search, work description, due date and the action frame
    // stay open for a new Internal order with on-site maintenance.
    const QStringList onSiteReopened{u"btnSelectCustomer:H"_s, u"btnSupplierSearch:H"_s, u"txtItemDescription:L"_s,
                                     u"txtPlantNumber:L"_s, u"txtQuantity:D"_s};
    QStringList invoicedInternal =
        GroupA + QStringList{u"dpDateStart:D"_s, u"dpTimeStart:D"_s, u"dpTimeEnd:D"_s, u"btnSelectServiceAgent:H"_s,
                             u"txtComments:L"_s, u"btnJobCard:D"_s, u"txtOrderNum:L"_s, u"txtCustomerDesc:L"_s};
    // GroupA disables the quantity and the invoiced state also makes it read-only. The entry is
    // replaced, not added, because differences() reports each control once.
    invoicedInternal.replaceInStrings(u"txtQuantity:D"_s, u"txtQuantity:LD"_s);
    // Unlike the Internal list, this one leaves the item texts, order number and comments open and
    // even unlocks the item code and the branch list.
    const QStringList invoicedExternal{u"btnSelectCustomer:H"_s, u"btnSupplierSearch:H"_s, u"dpDateDue:D"_s,
                                       u"frameAction:D"_s,       u"txtQuantity:LD"_s,      u"dpDateStart:D"_s,
                                       u"dpTimeStart:D"_s,       u"dpTimeEnd:D"_s,         u"btnJobCard:D"_s,
                                       u"cboBranches:"_s,        u"txtItemCode:"_s};
    // An invoiced line freezes the dates, order number and customer description, but the job card
    // button and the comments stay usable because the work is still going on.
    QStringList workshopInvoiced =
        GroupA + QStringList{u"dpDateStart:D"_s, u"dpTimeStart:D"_s, u"dpTimeEnd:D"_s, u"txtOrderNum:L"_s,
                             u"txtCustomerDesc:L"_s, u"cboBranches:"_s};
    workshopInvoiced.replaceInStrings(u"txtQuantity:D"_s, u"txtQuantity:LD"_s);

    // Neighbouring cases mostly differ in one input. On-site Internal, for example, reopens
    // controls with status New but gets the whole of GroupA with Quotation, and a new order
    // without a type at a maintenance branch is treated like an External one.
    const std::vector<LockCase> cases{
        {"ordinary, branch setting off, External", settings(false, false, false), {u"New"_s, u"External"_s, false},
         noWork + QStringList{u"btnSupplierSearch:H"_s}},
        {"ordinary, branch setting off, new", settings(false, false, true), {u"New"_s, QString(), true}, noWork},
        {"ordinary, branch setting off, Supplier", settings(false, false, false), {u"New"_s, u"Supplier"_s, false},
         noWork},
        {"ordinary, branch setting on, External", settings(false, true, false), {u"New"_s, u"External"_s, false},
         {u"cboBranches:"_s, u"btnSupplierSearch:H"_s}},
        {"ordinary, branch setting on, Internal", settings(false, true, false), {u"New"_s, u"Internal"_s, false},
         GroupA},
        {"ordinary, on-site, Internal New", settings(false, true, true), {u"New"_s, u"Internal"_s, false},
         onSiteReopened},
        {"ordinary, on-site, Internal Quotation", settings(false, true, true), {u"Quotation"_s, u"Internal"_s, false},
         GroupA},
        {"ordinary, branch setting on, Supplier", settings(false, true, true), {u"New"_s, u"Supplier"_s, false}, GroupA},
        {"maintenance, Internal", settings(true, false, false), {u"New"_s, u"Internal"_s, false}, GroupA},
        {"maintenance, Supplier", settings(true, true, false), {u"New"_s, u"Supplier"_s, false}, GroupA},
        {"maintenance, branch setting on, new", settings(true, true, false), {u"New"_s, QString(), true},
         {u"btnSupplierSearch:H"_s, u"cboBranches:"_s}},
        {"maintenance, branch setting off, External", settings(true, false, false), {u"New"_s, u"External"_s, false},
         {u"btnSupplierSearch:H"_s}},
        {"Invoiced Internal", settings(true, true, false), {u"Invoiced"_s, u"Internal"_s, false}, invoicedInternal},
        {"Invoiced External reopens", settings(false, false, false), {u"Invoiced"_s, u"External"_s, false},
         invoicedExternal},
        {"Workshop with an invoiced line", settings(true, true, false), {u"Workshop"_s, u"External"_s, false, true},
         workshopInvoiced},
        {"Workshop without one", settings(true, true, false), {u"Workshop"_s, u"External"_s, false, false},
         GroupA + QStringList{u"cboBranches:"_s}},
    };
    for (const LockCase& c : cases)
        EXPECT_EQ(differences(Rules::StatusLocks(c.context, c.settings)), sorted(c.expected)) << c.name;
}

// RefreshLocks is checked with the same comparison against the creation states, for the statuses
// an order can have after its job card.
TEST(WorkOrderWindowRules, RefreshLocksAfterAJobCard)
{
    // An External order with cash outstanding closes more than an invoiced one: the item texts,
    // order number and comments are locked here, and the branch list stays read-only.
    const QStringList closed{u"btnSelectCustomer:H"_s, u"btnSupplierSearch:H"_s, u"btnSearchItem:H"_s,
                             u"btnSelectServiceAgent:H"_s, u"txtItemDescription:L"_s, u"txtPlantNumber:L"_s,
                             u"txtWODescription:L"_s, u"txtComments:L"_s, u"txtQuantity:LD"_s, u"txtOrderNum:L"_s,
                             u"txtCustomerDesc:L"_s, u"dpDateDue:D"_s, u"frameAction:D"_s, u"dpDateStart:D"_s,
                             u"dpTimeStart:D"_s, u"dpTimeEnd:D"_s, u"btnJobCard:D"_s};
    EXPECT_EQ(differences(Rules::RefreshLocks({u"Cash - Outstanding"_s, u"External"_s}, settings(true, true, false))),
              sorted(closed));
    // The same controls as in invoicedExternal above, so both functions have to agree on an
    // invoiced External order.
    EXPECT_EQ(differences(Rules::RefreshLocks({u"Invoiced"_s, u"External"_s}, settings(true, true, false))),
              sorted({u"btnSelectCustomer:H"_s, u"btnSupplierSearch:H"_s, u"txtQuantity:LD"_s, u"dpDateDue:D"_s,
                      u"frameAction:D"_s, u"dpDateStart:D"_s, u"dpTimeStart:D"_s, u"dpTimeEnd:D"_s, u"btnJobCard:D"_s,
                      u"cboBranches:"_s, u"txtItemCode:"_s}));
    // Matches workshopInvoiced except for the branch list, which stays locked because the type is
    // Internal.
    EXPECT_EQ(differences(Rules::RefreshLocks({u"Workshop"_s, u"Internal"_s, false, true}, settings(true, true, false))),
              sorted({u"btnSelectCustomer:H"_s, u"btnSupplierSearch:H"_s, u"btnSearchItem:H"_s,
                      u"txtItemDescription:L"_s, u"txtPlantNumber:L"_s, u"txtWODescription:L"_s, u"txtQuantity:LD"_s,
                      u"txtOrderNum:L"_s, u"txtCustomerDesc:L"_s, u"dpDateDue:D"_s, u"frameAction:D"_s,
                      u"dpDateStart:D"_s, u"dpTimeStart:D"_s, u"dpTimeEnd:D"_s}));
    // The branch list: open for External with the branch setting, locked otherwise.
    EXPECT_EQ(differences(Rules::RefreshLocks({u"Completed"_s, u"External"_s}, settings(false, true, false))),
              QStringList{u"cboBranches:"_s});
    // An empty result means that nothing moved from the creation states, so the branch list is
    // still read-only.
    EXPECT_TRUE(differences(Rules::RefreshLocks({u"Completed"_s, u"Supplier"_s}, settings(false, true, false))).isEmpty());
    EXPECT_TRUE(differences(Rules::RefreshLocks({u"Completed"_s, u"External"_s}, settings(false, false, false))).isEmpty());
}

// With on-site maintenance at an ordinary branch, a new order cannot stay a Supplier one. The
// effect moves the type list to External and carries out that choice as well, including the cash
// customer.
TEST(WorkOrderWindowRules, SupplierForANewOrderFallsBackToExternal)
{
    const Rules::TypeEffect effect =
        Rules::TypeChosen({u"Supplier"_s, true, u"New"_s, false}, settings(false, true, true, u"CASH"_s));
    // Index 1 is External and 2 is Supplier. The test stops here on a mismatch, as the later
    // checks describe the result of the fallback.
    ASSERT_EQ(effect.TypeIndex, 1);
    EXPECT_EQ(effect.CustomerFill, Rules::TypeEffect::Customer::CashAccount);
    EXPECT_EQ(effect.IsCashCustomer, true);
    EXPECT_TRUE(effect.ItemPlaceholder);
    ControlStates states = creation();
    // The list contains the changes of both steps, so the order in which they are applied decides
    // the final state of a control that both of them touch.
    ApplyChanges(states, effect.Changes);
    // The supplier step runs after the nested External one.
    EXPECT_TRUE(states[u"txtItemCode"_s].Locked);
    EXPECT_FALSE(states[u"txtCustomerDesc"_s].Enabled);
    EXPECT_FALSE(states[u"txtEmail"_s].Enabled);
    EXPECT_FALSE(states[u"cboBranches"_s].Locked);
    // A stored supplier work order keeps its type.
    EXPECT_FALSE(Rules::TypeChosen({u"Supplier"_s, false, u"Workshop"_s, false}, settings(false, true, true)).TypeIndex);
}

// An Internal order at an ordinary branch with on-site maintenance has no customer and is supplied
// by the maintenance branch. The later calls vary whether the order is new and its status to show
// when that stops.
TEST(WorkOrderWindowRules, OnSiteInternalTakesTheBranchMaintenanceSupplier)
{
    const WorkOrderSettings onSite = settings(false, true, true, u"CASH"_s);
    Rules::TypeEffect effect = Rules::TypeChosen({u"Internal"_s, true, u"New"_s, true}, onSite);
    EXPECT_EQ(effect.CustomerFill, Rules::TypeEffect::Customer::Remove);
    EXPECT_EQ(effect.IsCashCustomer, false);
    EXPECT_TRUE(effect.MaintenanceSupplier);
    EXPECT_TRUE(effect.ClearItem);
    EXPECT_TRUE(effect.SelectUserBranch);
    ControlStates states = creation();
    // Hidden by hand first, because a control is visible by default and the check below would pass
    // even if the changes never showed the button.
    states[u"btnSearchItem"_s].Visible = false;
    ApplyChanges(states, effect.Changes);
    EXPECT_TRUE(states[u"btnSearchItem"_s].Visible);
    EXPECT_TRUE(states[u"cboBranches"_s].Locked);
    EXPECT_TRUE(states[u"txtItemDescription"_s].Locked);
    EXPECT_FALSE(states[u"btnSelectCustomer"_s].Enabled);

    // An order that is already stored but still has status New gets the supplier again, yet keeps
    // its item. Once it is in Workshop the supplier is left alone too.
    effect = Rules::TypeChosen({u"Internal"_s, false, u"New"_s, false}, onSite);
    EXPECT_TRUE(effect.MaintenanceSupplier);
    EXPECT_FALSE(effect.ClearItem);
    effect = Rules::TypeChosen({u"Internal"_s, false, u"Workshop"_s, false}, onSite);
    EXPECT_FALSE(effect.MaintenanceSupplier);

    // At a maintenance branch, or without on-site maintenance, Internal only locks the item.
    effect = Rules::TypeChosen({u"Internal"_s, true, u"New"_s, false}, settings(true, true, true));
    EXPECT_EQ(effect.CustomerFill, Rules::TypeEffect::Customer::Keep);
    EXPECT_FALSE(effect.MaintenanceSupplier);
    // Looks for the Hide entry in the list itself, since here the requested change matters and not
    // a final state.
    EXPECT_NE(std::find(effect.Changes.begin(), effect.Changes.end(), ControlChange{u"btnSearchItem"_s, ControlChange::Hide}),
              effect.Changes.end());
}

// The first two calls differ only in the cash account code. Without one the customer is cleared
// and the branch left as it is; with one the cash account is filled in and the user's branch
// selected.
TEST(WorkOrderWindowRules, ExternalForANewOrderStartsFromTheCashAccountOrNobody)
{
    Rules::TypeEffect effect = Rules::TypeChosen({u"External"_s, true, u"New"_s, true}, settings(false, true, false));
    EXPECT_EQ(effect.CustomerFill, Rules::TypeEffect::Customer::Clear);
    EXPECT_EQ(effect.IsCashCustomer, false);
    EXPECT_FALSE(effect.SelectUserBranch);
    EXPECT_TRUE(effect.ClearSupplier);
    effect = Rules::TypeChosen({u"External"_s, true, u"New"_s, true}, settings(false, true, false, u"CASH"_s));
    EXPECT_EQ(effect.CustomerFill, Rules::TypeEffect::Customer::CashAccount);
    EXPECT_TRUE(effect.SelectUserBranch);
    // A stored work order keeps its customer and item.
    effect = Rules::TypeChosen({u"External"_s, false, u"Workshop"_s, true}, settings(false, true, false, u"CASH"_s));
    EXPECT_EQ(effect.CustomerFill, Rules::TypeEffect::Customer::Keep);
    EXPECT_FALSE(effect.IsCashCustomer);
    EXPECT_FALSE(effect.ItemPlaceholder);
}

// Covers the rules that return a single value, mostly by changing one argument at a time so that
// each condition is seen to matter.
TEST(WorkOrderWindowRules, SmallRules)
{
    // Either a maintenance branch or the branch setting makes a new order start at index 1,
    // External; with neither it starts at 0.
    struct { bool maintenance, openAtBranch; int index; } types[]{{true, false, 1}, {false, true, 1}, {false, false, 0}};
    for (const auto& t : types)
        EXPECT_EQ(Rules::NewOrderTypeIndex(settings(t.maintenance, t.openAtBranch, false)), t.index);
    EXPECT_TRUE(Rules::TypeListUnlockedForNew(settings(false, false, true)));
    EXPECT_FALSE(Rules::TypeListUnlockedForNew(settings(true, false, true)));
    EXPECT_EQ(Rules::TypeIndex(u"Supplier"_s), 2);
    // A text that is not in the type list gives -1, so callers must not use the result as an index
    // unchecked.
    EXPECT_EQ(Rules::TypeIndex(u"Other"_s), -1);

    // A branch choice: a maintenance entry, any with the branch setting, or the user's own.
    EXPECT_TRUE(Rules::BranchChoiceAllowed(true, false, settings(false, false, false)));
    EXPECT_TRUE(Rules::BranchChoiceAllowed(false, false, settings(false, true, false)));
    EXPECT_TRUE(Rules::BranchChoiceAllowed(false, true, settings(false, false, false)));
    // Neither a maintenance branch nor on-site maintenance is enough by itself to allow another
    // branch.
    EXPECT_FALSE(Rules::BranchChoiceAllowed(false, false, settings(true, false, true)));

    // The tick is refused when three things meet: type Internal, an ordinary branch, and both the
    // branch setting and on-site maintenance on. The next three lines each change one of them and
    // allow it.
    EXPECT_FALSE(Rules::QuoteMayStayTicked(u"Internal"_s, settings(false, true, true)));
    EXPECT_TRUE(Rules::QuoteMayStayTicked(u"External"_s, settings(false, true, true)));
    EXPECT_TRUE(Rules::QuoteMayStayTicked(u"Internal"_s, settings(true, true, true)));
    EXPECT_TRUE(Rules::QuoteMayStayTicked(u"Internal"_s, settings(false, false, true)));
    EXPECT_EQ(Rules::JobCardCaption(true, false), u"Quotation Processing"_s);
    EXPECT_EQ(Rules::JobCardCaption(true, true), u"Job Card Processing"_s);

    const Currency hundred = Currency::fromInt(100);
    // With 40 paid of 100 there are 60 left to pay. The following lines fail for one reason each:
    // nothing left to pay, the last flag off, or a type of Internal.
    EXPECT_TRUE(Rules::PaymentEnabled(hundred, Currency::fromInt(40), u"External"_s, true));
    EXPECT_FALSE(Rules::PaymentEnabled(hundred, hundred, u"External"_s, true));
    EXPECT_FALSE(Rules::PaymentEnabled(hundred, Currency(), u"External"_s, false));
    EXPECT_FALSE(Rules::PaymentEnabled(hundred, Currency(), u"Internal"_s, true));
    EXPECT_TRUE(Rules::QuotationAcceptEnabled(u"Quotation"_s, hundred, false));
    // A quotation without an amount cannot be accepted, even though its status is right.
    EXPECT_FALSE(Rules::QuotationAcceptEnabled(u"Quotation"_s, Currency(), false));
    EXPECT_FALSE(Rules::QuotationAcceptEnabled(u"Quotation"_s, hundred, true));
    EXPECT_FALSE(Rules::BlankJobCardEnabled(u"Cash - Outstanding"_s));
    EXPECT_TRUE(Rules::BlankJobCardEnabled(u"Completed"_s));
    // For External the result is the opposite of the flag, while Internal stays ticked with the
    // same flag set.
    EXPECT_FALSE(Rules::MultipleJobCardsTicked(u"External"_s, true));
    EXPECT_TRUE(Rules::MultipleJobCardsTicked(u"External"_s, false));
    EXPECT_TRUE(Rules::MultipleJobCardsTicked(u"Internal"_s, true));

    // Cash - Outstanding turns into Invoiced once the amount is zero. With 10 left it stays, and a
    // status such as Workshop passes through even at zero.
    EXPECT_EQ(Rules::SavedStatus(u"Cash - Outstanding"_s, Currency()), u"Invoiced"_s);
    EXPECT_EQ(Rules::SavedStatus(u"Cash - Outstanding"_s, Currency::fromInt(10)), u"Cash - Outstanding"_s);
    EXPECT_EQ(Rules::SavedStatus(u"Workshop"_s, Currency()), u"Workshop"_s);
    // An External order is saved as transferred whatever the flags say. For Internal the third
    // argument decides between the two cases, and an order already transferred stays so.
    EXPECT_TRUE(Rules::SavedTransferred(false, u"External"_s, false, false));
    EXPECT_TRUE(Rules::SavedTransferred(false, u"Internal"_s, true, true));
    EXPECT_FALSE(Rules::SavedTransferred(false, u"Internal"_s, false, true));
    EXPECT_TRUE(Rules::SavedTransferred(true, u"Supplier"_s, false, false));
}

// A separate fixture, because these lookups query tables while the rules above need no database.
class WorkOrderWindowLookups : public test::WorkOrderDatabase {};

// The answer is no only for a customer found with the corporate flag set. A missing flag and an
// unknown code both count as cash.
TEST_F(WorkOrderWindowLookups, CashCustomerIsAnyButACorporateOne)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                      "('CORP', 'Big Co', True), ('WALK', 'Walk-in', False), ('C_1', 'Odd code', True)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('NUL', 'No flag')"_s);
    // Sets the flag to NULL explicitly, so the test does not depend on the default the column
    // gives when the insert leaves it out.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = NULL WHERE Number = 'NUL'"_s);
    EXPECT_FALSE(IsCashCustomerCode(u"CORP"_s));
    // The code is found regardless of letter case, so "corp" must hit the corporate CORP row.
    EXPECT_FALSE(IsCashCustomerCode(u"corp"_s));
    EXPECT_TRUE(IsCashCustomerCode(u"WALK"_s));
    EXPECT_TRUE(IsCashCustomerCode(u"NUL"_s));
    EXPECT_TRUE(IsCashCustomerCode(u"NOBODY"_s));
    // A wildcard in the code matches only itself.
    EXPECT_TRUE(IsCashCustomerCode(u"C%"_s));
    EXPECT_FALSE(IsCashCustomerCode(u"C_1"_s));
}

// Order 5 has two lines, one with a NULL and one with an empty invoice number, and neither counts
// as invoiced. Order 7 has no lines at all and gives false as well.
TEST_F(WorkOrderWindowLookups, InvoicedLinesAreThoseWithAnInvoiceNumber)
{
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, InvNum) VALUES (5, NULL), (5, ''), (6, 'INV9')"_s);
    EXPECT_FALSE(HasInvoicedLines(5));
    EXPECT_TRUE(HasInvoicedLines(6));
    EXPECT_FALSE(HasInvoicedLines(7));
}

} // namespace
} // namespace qb
