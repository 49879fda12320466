/*
 * Checks the rules behind taking a payment: which fields each tender shows, how received amounts
 * are checked and formatted, and what is written to the transaction. The functions work on plain
 * values, so no fixture or database is needed. The tender kind is a number that follows the order
 * of PaymentTypes, from 0 for cash to 3 for bank transfer, and the layouts and the written
 * document both depend on it.
 */
#include "pos/PaymentTender.h"

#include "transactions/clsTransaction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The parse result is used unchecked, so the text must be a valid amount.
Currency m(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

TEST(PaymentTenderTest, EachPaymentTypeShowsItsOwnFields)
{
    // The order matters as much as the names, because the position in this list is the kind used
    // in the other tests.
    EXPECT_EQ(PaymentTender::PaymentTypes(), (QStringList{u"Cash"_s, u"Credit Card"_s, u"Cheque"_s, u"Bank Transfer"_s}));
    EXPECT_EQ(PaymentTender::CreditCardTypes().first(), u"VISA"_s);
    EXPECT_EQ(PaymentTender::BankTypes().first(), u"ABSA"_s);
    struct Case {
        int kind;
        bool number1, label2, cardList, bankList;
        const char* caption1;
        const char* caption2;
    };
    const Case cases[] = {
        {-1, false, false, false, false, "", ""},
        {0, false, false, false, false, "", ""},
        {1, true, true, true, false, "Credit Card Number :", "Credit Card Type :"},
        {2, true, false, false, false, "Cheque Number :", ""},
        {3, true, true, false, true, "Bank Account Number :", "Bank Type :"},
    };
    for (const Case& c : cases) {
        const TenderPanelLayout l = PaymentTender::LayoutFor(c.kind);
        EXPECT_EQ(l.number1, c.number1) << c.kind;
        EXPECT_EQ(l.label2, c.label2) << c.kind;
        EXPECT_EQ(l.cardList, c.cardList) << c.kind;
        EXPECT_EQ(l.bankList, c.bankList) << c.kind;
        // Captions are compared only where the number field shows, so the empty captions of the
        // first two rows are not checked. For a cheque the second caption must really be empty.
        if (c.number1) {
            EXPECT_EQ(l.caption1, QString::fromUtf8(c.caption1));
            EXPECT_EQ(l.caption2, QString::fromUtf8(c.caption2));
        }
    }
}

TEST(PaymentTenderTest, TheAccommodationAmountGivesChangeAndNeverFallsBelowTheAllocation)
{
    EXPECT_EQ(PaymentTender::ChangeFor(u"150"_s, m("100")), m("50"));
    // Too little money gives a negative change, 80 - 100 = -20. Only text that is not an amount,
    // or no text, gives no value at all.
    EXPECT_EQ(PaymentTender::ChangeFor(u"80"_s, m("100")), m("-20"));
    EXPECT_FALSE(PaymentTender::ChangeFor(u"abc"_s, m("100")).has_value());
    EXPECT_FALSE(PaymentTender::ChangeFor(QString(), m("100")).has_value());

    // An amount of 80 against an allocation of 100 is raised to 100.00 and flagged, so the caller
    // can tell the user about it.
    const ReceivedAfterCheck low = PaymentTender::AccomReceivedOnLeaving(u"80.00"_s, m("100"));
    EXPECT_TRUE(low.BelowAllocated);
    EXPECT_EQ(low.Text, u"100.00"_s);
    // A single cent short is enough to raise the flag.
    const ReceivedAfterCheck empty = PaymentTender::AccomReceivedOnLeaving(u"0.00"_s, m("0.01"));
    EXPECT_TRUE(empty.BelowAllocated);
    const ReceivedAfterCheck enough = PaymentTender::AccomReceivedOnLeaving(u"100.00"_s, m("100"));
    EXPECT_FALSE(enough.BelowAllocated);
    EXPECT_EQ(enough.Text, u"100.00"_s);
}

TEST(PaymentTenderTest, APrePaymentNeedsAnAmountAboveZero)
{
    // Empty and unreadable text count the same as zero or less, and 0.01 is already enough.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"abc", false}, {"0", false}, {"-5", false}, {"0.01", true}, {"250", true}};
    for (const auto& [text, enabled] : cases)
        EXPECT_EQ(PaymentTender::PrePaymentAcceptEnabled(QString::fromUtf8(text)), enabled) << text;
    EXPECT_EQ(PaymentTender::PrePaymentReceivedOnLeaving(u"7"_s), u"7.00"_s);
    // Text that is not an amount is left as typed; only a valid one is given two decimals.
    EXPECT_EQ(PaymentTender::PrePaymentReceivedOnLeaving(u"abc"_s), u"abc"_s);
    EXPECT_EQ(PaymentTender::NoShiftMessage(u"anna"_s),
              u"'anna' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further information."_s);
}

TEST(PaymentTenderTest, TheDocumentCarriesOnlyTheChosenTendersAmount)
{
    // The details for the different tenders are filled in together, so the loop shows that
    // WriteTender picks out only those of the chosen kind.
    PaymentTenderDetails d;
    d.PaymentNumber = u"4111"_s;
    d.CardType = u"MasterCard"_s;
    d.BankType = u"Nedbank"_s;
    d.PaymentDate = DateTime::fromDate(QDate(2026, 3, 4));
    d.ShiftNumber = u"SFT00003"_s;
    d.CustCode = u"O'BRIEN"_s;
    for (int kind = 0; kind <= 3; ++kind) {
        d.Kind = kind;
        // A new transaction for each kind keeps the previous tender's amount from lingering.
        clsTransaction x;
        PaymentTender::WriteTender(x, d, m("250"));
        const Currency none;
        EXPECT_EQ(x.CashAmount(), kind == 0 ? m("250") : none) << kind;
        EXPECT_EQ(x.CreditCardAmount(), kind == 1 ? m("250") : none) << kind;
        EXPECT_EQ(x.ChequeAmount(), kind == 2 ? m("250") : none) << kind;
        EXPECT_EQ(x.BankTransferAmount(), kind == 3 ? m("250") : none) << kind;
        EXPECT_EQ(x.CreditCardType(), kind == 1 ? u"MasterCard"_s : QString()) << kind;
        EXPECT_EQ(x.BankType(), kind == 3 ? u"Nedbank"_s : QString()) << kind;
        EXPECT_EQ(x.ChequeNumber(), kind == 2 ? u"4111"_s : QString()) << kind;
        // From here on the values are the same for each kind, and the apostrophe in the customer
        // code must arrive unchanged.
        EXPECT_EQ(x.Price1(), m("250"));
        EXPECT_EQ(x.PaymentType(), 0);
        EXPECT_FALSE(x.Status());
        EXPECT_EQ(x.ShiftNumber(), u"SFT00003"_s);
        EXPECT_EQ(x.CustCode(), u"O'BRIEN"_s);
        EXPECT_EQ(x.PaymentDate().date(), QDate(2026, 3, 4));
    }
}

} // namespace
} // namespace qb::test
