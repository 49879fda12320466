/*
 * Checks the rules behind a till payout: the messages shown when payouts start, the role that a
 * user's rights give, and the choice of who is paid. One PayoutKinds object sets the tender on a
 * RefundTenderPanel it was built with. A kind has to be chosen first; picks or typed values then
 * fill Entries, and CanAcceptPayout and Counterparty read the result from the current kind.
 */
#include "pos/PayoutKinds.h"

#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(PayoutActivation, ShiftThenSupplierNumberFormat)
{
    const QString noShift = u"'Ann' , no shift has been opened yet.\n\nPlease consult your supervisor for further information."_s;
    // The two format texts differ only in the space before Setup, which lets a case tell the
    // length check from the check of the third character.
    const QString tooShort = u"Next Supplier Invoice Number incorrect. Must be in format AANNNNNN.Setup Company Financial."_s;
    const QString letter = u"Next Supplier Invoice Number incorrect. Must be in format AANNNNNN. Setup Company Financial."_s;
    // AB00012 has seven characters and AB0001234 nine, so both miss the length of eight. ABC00123
    // has eight but a letter in third place.
    const struct {
        const char* shift;
        const char* next;
        QStringList messages;
    } cases[] = {
        {"S1", "AB000123", {}},
        {"S1", "AB1XYZ..", {}},   // only the length and the third character count
        {"S1", "AB00012", {tooShort}},
        {"S1", "AB0001234", {tooShort}},
        {"S1", "ABC00123", {letter}},
        {"", "AB000123", {noShift}},
        {"", "ABC00123", {noShift, letter}},   // the number is checked whatever the shift found
    };
    for (const auto& c : cases)
        EXPECT_EQ(PayoutActivationMessages(QString::fromUtf8(c.shift), u"Ann"_s, QString::fromUtf8(c.next)), c.messages)
            << c.shift << " " << c.next;
}

TEST(PayoutItemProfile, FirstRightHeldWins)
{
    // Each right is one bit, so a user can hold several. Dropping the winner from case to case
    // shows the order Bar, Shop, Supervisor, with FrontDesk when none is held.
    const std::int32_t profileB = 1 << 11, supervisor = 1 << 12, shop = 1 << 13;
    const struct {
        std::int32_t rights;
        TillRole role;
    } cases[] = {
        {profileB | shop | supervisor, TillRole::Bar},
        {shop | supervisor, TillRole::Shop},
        {supervisor, TillRole::Supervisor},
        {0, TillRole::FrontDesk},
    };
    for (const auto& c : cases) {
        clsUser user;
        user.setPermission(c.rights);
        EXPECT_EQ(TillRoleOf(&user), c.role) << c.rights;
    }
    // A null user is a valid argument and gets the same role as a user without rights.
    EXPECT_EQ(TillRoleOf(nullptr), TillRole::FrontDesk);
}

class PayoutKindsTest : public test::PosFixture {
protected:
    // The panel is declared before kinds because kinds is built with it, and members are built in
    // declaration order.
    RefundTenderPanel panel{BranchDetails{}, false};
    PayoutKinds kinds{panel};
};

TEST_F(PayoutKindsTest, EachKindSetsTenderFilterAndHint)
{
    const struct {
        const char* name;
        std::function<void(PayoutKinds&)> choose;
        PayoutChoice choice;
        int paymentType;
        int filter;
        bool info;
    } cases[] = {
        {"cash", [](PayoutKinds& k) { k.ChooseCash(); }, PayoutChoice::Cash, 5, PayoutKinds::PayoutItemsFilter, false},
        {"cash sales", [](PayoutKinds& k) { k.ChooseCashSalesAccount(u"CASH"_s, u"Cash sales"_s); }, PayoutChoice::Cash,
         0, PayoutKinds::ProfileFilter, false},
        {"account", [](PayoutKinds& k) { k.ChooseAccount(); }, PayoutChoice::Account, 4, PayoutKinds::ProfileFilter, true},
        {"supplier account", [](PayoutKinds& k) { k.ChooseSupplierAccount(); }, PayoutChoice::SupplierAccount, 6,
         PayoutKinds::PayoutItemsFilter, false},
    };
    // One object runs through all the cases, so each choice must also replace what the one before
    // it left: the hint that account turns on is off again for supplier account.
    for (const auto& c : cases) {
        // Filled again for each case, since the previous choice emptied the supplier code and the
        // search.
        kinds.Entries.AccSuppCode = u"OLD"_s;
        kinds.Entries.CCSearchCode = u"C1"_s;
        kinds.Entries.SearchFor = u"bolt"_s;
        c.choose(kinds);
        EXPECT_EQ(kinds.Choice(), c.choice) << c.name;
        EXPECT_EQ(panel.PaymentTypeIndex(), c.paymentType) << c.name;
        EXPECT_EQ(kinds.FilterEntry(), c.filter) << c.name;
        EXPECT_EQ(kinds.InfoShown(), c.info) << c.name;
        // Every choice clears the kind boxes and the search but keeps the account customer.
        EXPECT_EQ(kinds.Entries.AccSuppCode, QString()) << c.name;
        EXPECT_EQ(kinds.Entries.SearchFor, QString()) << c.name;
        EXPECT_EQ(kinds.Entries.CCSearchCode, u"C1"_s) << c.name;
    }
}

TEST_F(PayoutKindsTest, CashSalesAccountFillsHiddenCodeOrRefusesWhenMissing)
{
    // Without a code the choice is refused and nothing is filled in, so even a payout with items
    // cannot be accepted.
    EXPECT_FALSE(kinds.ChooseCashSalesAccount(QString(), QString()));
    EXPECT_EQ(kinds.Entries.CashSearchCode, QString());
    EXPECT_FALSE(kinds.CanAcceptPayout(true));

    ASSERT_TRUE(kinds.ChooseCashSalesAccount(u"CASH"_s, u"Cash sales"_s));
    EXPECT_FALSE(kinds.CashSearchShown());
    EXPECT_EQ(kinds.CashCodeCaption(), Captions()->CustomerCaption() + u" Code :"_s);
    EXPECT_EQ(kinds.Entries.CashSearchCode, u"CASH"_s);
    EXPECT_TRUE(kinds.CanAcceptPayout(true));
    EXPECT_FALSE(kinds.CanAcceptPayout(false));
    // The cash-sales account is a customer, so its code comes back as CustCode; the supplier kinds
    // fill SuppCode instead.
    EXPECT_EQ(kinds.Counterparty().CustCode, u"CASH"_s);
    // A search click with the cash-sales account does nothing.
    EXPECT_FALSE(kinds.SupplierPicked(u"MNT01"_s, u"Maintenance"_s));
    EXPECT_EQ(kinds.Entries.CashSearchCode, u"CASH"_s);
}

TEST_F(PayoutKindsTest, SupplierCashEmptiesTheDefaultSupplierUntilOneIsPicked)
{
    kinds.ChooseCash();
    kinds.Entries.CashSearchCode = u"CASHP"_s;   // as New fills it
    kinds.ChooseSupplierCash();
    EXPECT_TRUE(kinds.CashSearchShown());
    EXPECT_EQ(kinds.CashDescCaption(), Captions()->SupplierCaption() + u" Description :"_s);
    // Changing to supplier cash dropped CASHP, so the default supplier cannot be paid until
    // somebody picks one.
    EXPECT_FALSE(kinds.CanAcceptPayout(true));
    EXPECT_FALSE(kinds.SupplierPicked(QString(), QString()));   // the list closed without a choice
    ASSERT_TRUE(kinds.SupplierPicked(u"MNT01"_s, u"Maintenance"_s));
    EXPECT_TRUE(kinds.CanAcceptPayout(true));
    const PayoutCounterparty party = kinds.Counterparty();
    EXPECT_EQ(party.SuppCode, u"MNT01"_s);
    EXPECT_EQ(party.CustCode, QString());

    // The same pick now fills the AccSupp entries, and Counterparty follows the current kind: it
    // gives MNT02, not the MNT01 picked under supplier cash.
    kinds.ChooseSupplierAccount();
    ASSERT_TRUE(kinds.SupplierPicked(u"MNT02"_s, u"Plumbing"_s));
    EXPECT_EQ(kinds.Entries.AccSuppDesc, u"Plumbing"_s);
    EXPECT_EQ(kinds.Counterparty().SuppCode, u"MNT02"_s);
}

TEST_F(PayoutKindsTest, InactiveCustomerLeavesThePreviousOne)
{
    kinds.ChooseAccount();
    EXPECT_FALSE(kinds.CanAcceptPayout(true));
    ASSERT_TRUE(kinds.CustomerPicked(u"C1"_s, u"First"_s, false));
    // The last argument marks the customer as inactive. Such a pick is refused before either the
    // code or the description changes, so the two still belong together.
    EXPECT_FALSE(kinds.CustomerPicked(u"C2"_s, u"Sleeping"_s, true));
    EXPECT_EQ(kinds.Entries.CCSearchCode, u"C1"_s);
    EXPECT_EQ(kinds.Entries.CCDescription, u"First"_s);
    EXPECT_TRUE(kinds.CanAcceptPayout(true));
    EXPECT_EQ(kinds.Counterparty().CustCode, u"C1"_s);
}

TEST_F(PayoutKindsTest, ContractReturnNeedsItemsAndBothNumbers)
{
    kinds.ChooseCash();
    kinds.EnterContractReturn(u"12"_s, u"C1"_s, u"C1 - First"_s, u"340"_s);
    EXPECT_EQ(kinds.Choice(), PayoutChoice::InHouseGroup);
    EXPECT_EQ(kinds.FilterEntry(), PayoutKinds::ProfileFilter);
    EXPECT_EQ(panel.PaymentTypeIndex(), 5);   // the tender stays as New left it
    EXPECT_FALSE(kinds.CanAcceptPayout(false));
    EXPECT_TRUE(kinds.CanAcceptPayout(true));
    // One missing number is enough to refuse the return, although the items and the other number
    // are still there.
    kinds.Entries.InHouseResNum.clear();
    EXPECT_FALSE(kinds.CanAcceptPayout(true));
}

// Items alone are not enough: a new object has no kind until one of the choices is made.
TEST_F(PayoutKindsTest, NothingChosenNeverAccepts) { EXPECT_FALSE(kinds.CanAcceptPayout(true)); }

} // namespace
} // namespace qb
