/*
 * Checks how a refund panel settles on a payment type and what it then hands to a transaction
 * document. The tests set the kind first and apply a payment type second, because the kind can
 * overrule the index asked for. One test reads back the settled index, the captions and the
 * cleared inputs; the other follows the cashbook entry type from the branch defaults through a
 * pick to ApplyTo.
 */
#include "pos/RefundTenderPanel.h"

#include "pos/PosFixture.h"
#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

class RefundTenderPanelTest : public test::PosFixture {
protected:
    // Differing non-zero entry types make it visible which default was taken: the cash one shows
    // up as "3" below, distinct from the "0" of an Account panel.
    static BranchDetails branch()
    {
        BranchDetails b;
        b.CBETCash = 3;
        b.CBETBankTransfer = 9;
        return b;
    }
};

TEST_F(RefundTenderPanelTest, TheKindKeepsItsOwnPaymentType)
{
    // picked is the index asked for, settled the one the panel ends on. Account turns 0 into 4,
    // SupplierAccount turns 2 into 6, and CashSalesAccount turns 4 back to 0.
    const struct {
        PayoutKind kind;
        int picked;
        int settled;
        const char *caption1, *caption2;
    } cases[] = {
        {PayoutKind::CashSalesAccount, 1, 1, "Credit Card Number :", "Credit Card Type :"},
        {PayoutKind::CashSalesAccount, 2, 2, "Cheque Number :", ""},
        {PayoutKind::CashSalesAccount, 4, 0, "", ""},
        {PayoutKind::Account, 0, 4, "", ""},
        {PayoutKind::Account, 5, 4, "", ""},   // to Cash, and from there to Account
        {PayoutKind::SupplierAccount, 2, 6, "", ""},
        {PayoutKind::SupplierCash, 5, 5, "", ""},
    };
    for (const auto& c : cases) {
        RefundTenderPanel panel(branch(), false);
        panel.SetKind(c.kind);
        // Leftovers of an earlier choice: applying a type must clear the number and put the card
        // type back to index 0, also for types without captions.
        panel.PaymentNumber = u"1234"_s;
        panel.CardTypeIndex = 3;
        panel.ApplyPaymentType(c.picked);
        EXPECT_EQ(panel.PaymentTypeIndex(), c.settled) << c.picked;
        EXPECT_EQ(panel.Fields().first, QString::fromUtf8(c.caption1)) << c.picked;
        EXPECT_EQ(panel.Fields().second, QString::fromUtf8(c.caption2)) << c.picked;
        EXPECT_EQ(panel.PaymentNumber, QString()) << c.picked;
        EXPECT_EQ(panel.CardTypeIndex, 0);
        EXPECT_EQ(panel.CardTypeText, u"VISA"_s);
        EXPECT_EQ(panel.BankTypeText, u"ABSA"_s);
    }
    // The credit-note windows' panel: four types, fields shown without a kind.
    RefundTenderPanel note = RefundTenderPanel::CreditNote();
    EXPECT_EQ(note.PaymentTypeTexts(), (QStringList{u"Cash"_s, u"Credit Card"_s, u"Cheque"_s, u"Bank Transfer"_s}));
    note.ApplyPaymentType(3);
    EXPECT_EQ(note.Fields().first, u"Bank Account Number :"_s);
    EXPECT_TRUE(note.BankListShown());
    EXPECT_EQ(note.CBET(), u"0"_s);
}

TEST_F(RefundTenderPanelTest, CashbookEntryAndWhatTheDocumentGets)
{
    RefundTenderPanel panel(branch(), true);
    panel.SetKind(PayoutKind::CashSalesAccount);
    panel.ApplyPaymentType(0);
    EXPECT_EQ(panel.CBET(), u"3"_s);
    EXPECT_EQ(panel.CBDescription(), u"Details not found"_s);
    EXPECT_EQ(panel.CBAccount(), u"0000/000"_s);
    EXPECT_TRUE(panel.CBETSelectEnabled());
    panel.ChooseCashbookEntryType(QString(), u"1000/000"_s, u"Bank"_s);   // cancelled pick
    // The empty code leaves the branch's 3 in place; the next call has a code and replaces it with
    // 12.
    EXPECT_EQ(panel.CBET(), u"3"_s);
    panel.ChooseCashbookEntryType(u"12"_s, u"1000/000"_s, u"Bank"_s);
    EXPECT_EQ(panel.CBET(), u"12"_s);
    EXPECT_EQ(panel.CBDescription(), u"Bank"_s);

    // The same panel changes kind: the picked 12 must fall back to 0, and neither the entry type
    // nor the payment type can be changed any more.
    panel.SetKind(PayoutKind::Account);
    panel.ApplyPaymentType(4);
    EXPECT_EQ(panel.CBET(), u"0"_s);
    EXPECT_FALSE(panel.CBETSelectEnabled());
    EXPECT_FALSE(panel.PaymentTypeEnabled());

    // The document's payment type is not the panel index: index 3 gives 0 with entry type 0, but 6
    // with entry type 1.
    const struct {
        int index;
        const char* entryType;
        int paymentType;
    } cases[] = {{3, "0", 0}, {3, "1", 6}, {4, "0", 1}, {6, "0", 8}, {1, "0", 0}};
    for (const auto& c : cases) {
        RefundTenderPanel p(branch(), false);
        p.SetKind(c.index >= 4 ? (c.index == 4 ? PayoutKind::Account : PayoutKind::SupplierAccount)
                               : PayoutKind::CashSalesAccount);
        p.ApplyPaymentType(c.index);
        // Called after ApplyPaymentType, which sets the entry type itself and would overwrite an
        // earlier pick.
        p.ChooseCashbookEntryType(QString::fromUtf8(c.entryType), QString(), QString());
        p.PaymentNumber = u"77"_s;
        clsTransaction d;
        p.ApplyTo(d, money("-40"));
        EXPECT_EQ(d.PaymentType(), c.paymentType) << c.index << c.entryType;
        // The index decides which amount field must carry the -40, with its sign unchanged.
        const Currency field = c.index == 3 ? d.BankTransferAmount()
                               : c.index == 4 ? d.AccountAmount()
                               : c.index == 6 ? d.InHouseAmount()
                                              : d.CreditCardAmount();
        EXPECT_EQ(field, money("-40")) << c.index;
        if (c.index == 1) {
            EXPECT_EQ(d.CreditCardNumber(), u"77"_s);
        }
    }
}

} // namespace
} // namespace qb
