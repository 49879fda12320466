/*
 * Checks how a TenderPanel reacts to a chosen tender, a picked cashbook entry type and a typed
 * amount, for its departure, deposit and dialog options. TenderChange drives most of it: it sets
 * the layout, clears the references and looks up the entry type that BranchDetails assigns to the
 * tender. ReceivedChanged compares the typed text with the amount from SetPaymentDue, which
 * therefore has to be set first, and updates the change and whether the payment can be accepted.
 * The entry type tests need the database fixture, while the amount tests run without it.
 */
#include "pos/TenderPanel.h"

#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Each code is the tender number plus one, so a test can tell the two apart: tender 1 (card) maps
// to entry type 2.
BranchDetails branchWithEntryTypes()
{
    BranchDetails b;
    b.CBETCash = 1;
    b.CBETCreditCard = 2;
    b.CBETCheque = 3;
    b.CBETBankTransfer = 4;
    return b;
}

// Provides entry types 1, 2 and 7 only. Types 3 and 4 are assigned by the branch but have no row,
// which lets a test reach the lookup that finds nothing, and 7 belongs to no tender, so it can
// only come from an explicit choice.
class TenderPanelTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        test::PosFixture::SetUp();
        // Emptying the table first guarantees that type 3 is missing, whatever the base fixture
        // put there.
        ExecuteCompanySql(u"DELETE FROM CashbookEntryType"_s);
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC, CBAcc) "
                          u"VALUES (1, 'Cash Takings', 'D', '8400001')"_s);
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC, CBAcc) "
                          u"VALUES (2, 'Card Takings', 'D', '8400002')"_s);
        ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description, DC, CBAcc) "
                          u"VALUES (7, 'Refunds', 'C', '8500000')"_s);
    }
};

TEST_F(TenderPanelTest, EachTenderGivesItsFieldsAndResetsTheLists)
{
    // A null caption means it is not compared. One panel runs through all the rows, so a caption
    // hidden by the current tender may still hold the text of an earlier one.
    const struct {
        int tender;
        bool number1, label2, cardList, bankList;
        const char* caption1;
        const char* caption2;
    } cases[] = {
        {1, true, true, true, false, "Credit Card Number :", "Credit Card Type :"},
        {2, true, false, false, false, "Cheque Number :", nullptr},
        {3, true, true, false, true, "Bank Account Number :", "Bank Type :"},
        {0, false, false, false, false, nullptr, nullptr},
    };
    for (const TenderPanelOptions& options :
         {TenderPanelOptions::Departure(), TenderPanelOptions::Deposit(), TenderPanelOptions::Dialog()}) {
        TenderPanel panel(options, branchWithEntryTypes(), true);
        for (const auto& c : cases) {
            // These are set again before each change; otherwise the checks for an empty number and
            // index 0 would pass from the second row on without any reset taking place.
            panel.SetNumber1(u"12345"_s);
            panel.SetCardTypeIndex(3);
            panel.SetBankTypeIndex(4);
            panel.TenderChange(c.tender);
            const TenderPanelLayout& l = panel.Layout();
            EXPECT_EQ(l.number1, c.number1) << c.tender;
            EXPECT_EQ(l.label2, c.label2) << c.tender;
            EXPECT_EQ(l.cardList, c.cardList) << c.tender;
            EXPECT_EQ(l.bankList, c.bankList) << c.tender;
            if (c.caption1) {
                EXPECT_EQ(l.caption1, QString::fromUtf8(c.caption1));
            }
            if (c.caption2) {
                EXPECT_EQ(l.caption2, QString::fromUtf8(c.caption2));
            }
            EXPECT_TRUE(panel.Number1().isEmpty());
            EXPECT_EQ(panel.CardTypeIndex(), 0);
            EXPECT_EQ(panel.BankTypeIndex(), 0);
        }
        // No selection keeps the layout of the last tender.
        panel.TenderChange(3);
        // The bank list stays visible from tender 3, but the entry type does not stay: it falls
        // back to 0 with an empty description.
        panel.TenderChange(-1);
        EXPECT_TRUE(panel.Layout().bankList);
        EXPECT_EQ(panel.CashbookEntryText(), u"0"_s);
        EXPECT_TRUE(panel.CashbookDescription().isEmpty());
    }
}

TEST_F(TenderPanelTest, TillWindowsShowTheBranchEntryTypeOnlyWhenPostingUnderIt)
{
    TenderPanel posting(TenderPanelOptions::Deposit(), branchWithEntryTypes(), true);
    // Tender 1 leads to the branch's type 2 and from there to its row. The stored account 8400002
    // is shown as 8400/002, with a slash after the fourth digit.
    posting.TenderChange(1);
    EXPECT_EQ(posting.CashbookEntryType(), 2);
    EXPECT_EQ(posting.CashbookDescription(), u"Card Takings"_s);
    EXPECT_EQ(posting.CashbookAccount(), u"8400/002"_s);

    // A picked entry type lasts until the tender changes.
    posting.EntryTypeChosen(u"07"_s, u"8500/000"_s, u"Refunds"_s);
    EXPECT_EQ(posting.CashbookEntryType(), 7);
    posting.EntryTypeChosen(QString(), QString(), QString());
    EXPECT_EQ(posting.CashbookEntryType(), 7);
    posting.TenderChange(0);
    EXPECT_EQ(posting.CashbookEntryType(), 1);

    // An entry type without its row.
    posting.TenderChange(2);
    EXPECT_EQ(posting.CashbookEntryText(), u"3"_s);
    EXPECT_EQ(posting.CashbookDescription(), u"Details not found"_s);
    EXPECT_EQ(posting.CashbookAccount(), u"0000/000"_s);

    // With the last argument false, even tenders 0 and 1, whose types do have rows, give 0 and
    // empty texts.
    TenderPanel off(TenderPanelOptions::Departure(), branchWithEntryTypes(), false);
    for (int tender : {0, 1, 2, 3}) {
        off.TenderChange(tender);
        EXPECT_EQ(off.CashbookEntryText(), u"0"_s);
        EXPECT_TRUE(off.CashbookAccount().isEmpty() && off.CashbookDescription().isEmpty());
    }
    EXPECT_TRUE(TenderPanel::ShowsCashbookFrame(true, false));
    EXPECT_FALSE(TenderPanel::ShowsCashbookFrame(true, true));
    EXPECT_FALSE(TenderPanel::ShowsCashbookFrame(false, false));
}

TEST_F(TenderPanelTest, DialogKeepsTheCallersEntryTypeThroughItsOwnFirstChange)
{
    // Shown even when the till windows would not post under it.
    TenderPanel dialog(TenderPanelOptions::Dialog(), branchWithEntryTypes(), false);
    // The caller's type has to be set before the first TenderChange, which would otherwise bring
    // in the branch's type 1 for tender 0. Only that first change spares it: the later return to
    // tender 0 gives 1, not 7.
    dialog.SetCBEntryType(7);
    dialog.TenderChange(0);
    EXPECT_EQ(dialog.CashbookEntryType(), 7);
    EXPECT_EQ(dialog.CashbookDescription(), u"Refunds"_s);
    dialog.TenderChange(1);
    EXPECT_EQ(dialog.CBEntryType(), 2);
    dialog.TenderChange(0);
    EXPECT_EQ(dialog.CBEntryType(), 1);
    EXPECT_EQ(dialog.CashbookEntryType(), 1);
}

TEST(TenderPanelAmounts, ChangeAndAcceptPerWindow)
{
    // The amount due is 120.00, so 150 gives 150 - 120 = 30.00 change. The order of the rows
    // matters: the deposit panel's 30.00 in the next three rows is left over from the first. The
    // last row shows that an exact payment is accepted with 0.00 change, so it is the amount
    // received, not the change, that must be above zero.
    const struct {
        const char* received;
        const char* departureChange;
        bool departureAccept;
        const char* depositChange;
        bool depositAccept;
    } cases[] = {
        {"150", "30.00", true, "30.00", true},
        {"0", "0.00", false, "30.00", false},  // the deposit window keeps the change shown
        {"-5", "0.00", false, "30.00", false},
        {"abc", "0.00", false, "30.00", false},
        {"120", "0.00", true, "0.00", true},
    };
    TenderPanel departure(TenderPanelOptions::Departure(), BranchDetails{}, false);
    TenderPanel deposit(TenderPanelOptions::Deposit(), BranchDetails{}, false);
    departure.SetPaymentDue(u"120.00"_s);
    deposit.SetPaymentDue(u"120.00"_s);
    for (const auto& c : cases) {
        departure.ReceivedChanged(QString::fromUtf8(c.received));
        deposit.ReceivedChanged(QString::fromUtf8(c.received));
        EXPECT_EQ(departure.Change(), QString::fromUtf8(c.departureChange)) << c.received;
        EXPECT_EQ(departure.AcceptEnabled(), c.departureAccept) << c.received;
        EXPECT_EQ(departure.EnterAccepts(), c.departureAccept) << c.received;
        EXPECT_EQ(deposit.Change(), QString::fromUtf8(c.depositChange)) << c.received;
        EXPECT_EQ(deposit.AcceptEnabled(), c.depositAccept) << c.received;
    }

    // Without the number searched for the departure cannot be accepted.
    departure.SetSearchNumberPresent(false);
    departure.ReceivedChanged(u"150"_s);
    EXPECT_EQ(departure.Change(), u"30.00"_s);
    EXPECT_FALSE(departure.AcceptEnabled());
    EXPECT_FALSE(departure.EnterAccepts());
}

TEST(TenderPanelAmounts, DepartureTakesCardChequeAndTransferForTheAmountDue)
{
    TenderPanel departure(TenderPanelOptions::Departure(), BranchDetails{}, false);
    departure.SetPaymentDue(u"120.00"_s);
    departure.TenderChange(0);
    departure.ReceivedChanged(u"150"_s);
    // Leaving cash replaces the typed 150 with the 120.00 due, so the change drops to 0.00 and the
    // payment can be accepted without typing. Going back to cash sets the amount to 0.00, which
    // has to be typed again before accepting.
    departure.TenderChange(1);
    EXPECT_EQ(departure.PaymentReceived(), u"120.00"_s);
    EXPECT_EQ(departure.Change(), u"0.00"_s);
    EXPECT_TRUE(departure.AcceptEnabled());
    departure.TenderChange(0);
    EXPECT_EQ(departure.PaymentReceived(), u"0.00"_s);
    EXPECT_FALSE(departure.AcceptEnabled());

    TenderPanel deposit(TenderPanelOptions::Deposit(), BranchDetails{}, false);
    deposit.SetPaymentDue(u"120.00"_s);
    deposit.ReceivedChanged(u"150"_s);
    // The deposit panel leaves the amount alone on a change of tender; it even stays "150" as
    // typed, without decimals.
    deposit.TenderChange(1);
    EXPECT_EQ(deposit.PaymentReceived(), u"150"_s);

    // Leaving the field formats a number to two decimals, while text that is not a number, or is
    // empty, comes back unchanged.
    const struct {
        const char* typed;
        const char* left;
    } leaving[] = {{"150", "150.00"}, {"12.5", "12.50"}, {"abc", "abc"}, {"", ""}};
    for (const auto& c : leaving)
        EXPECT_EQ(TenderPanel::ReceivedOnLeaving(QString::fromUtf8(c.typed)), QString::fromUtf8(c.left));

    // The departure panel cuts the 25 digits to 20, while the deposit panel keeps them all.
    departure.SetNumber1(u"1234567890123456789012345"_s);
    EXPECT_EQ(departure.Number1().size(), 20);
    deposit.SetNumber1(u"1234567890123456789012345"_s);
    EXPECT_EQ(deposit.Number1().size(), 25);
}

} // namespace
} // namespace qb
