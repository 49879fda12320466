/*
 * Checks how a payment kind from 0 to 3 decides what a TenderDetails shows and what ends up in a
 * transaction. A test picks the kind with PaymentTypeChange, enters references through the
 * setters, then passes Input() and an amount to the static WriteTender, which fills a
 * clsTransaction. The order matters, because a change of kind drops the payment number entered
 * before it. The last test covers the list loaders, where the options decide whether entries
 * already held survive.
 */
#include "pos/TenderDetails.h"

#include "transactions/clsTransaction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(TenderDetailsTest, EachKindShowsItsFieldsAndFillsOneAmountAndItsReferences)
{
    const struct {
        int kind;
        bool number, label2, card, bank;
        const char *caption1, *caption2;
        double cash, card_, cheque, transfer;
        const char *cardNumber, *cardType, *chequeNumber, *account, *bankType;
    } cases[] = {
        {0, false, false, false, false, "Payment Number 1 :", "Payment Number 2 :", 50, 0, 0, 0, "", "", "", "", ""},
        {1, true, true, true, false, "Credit Card Number :", "Credit Card Type :", 0, 50, 0, 0, "N1", "Diners", "", "",
         ""},
        {2, true, false, false, false, "Cheque Number :", "Payment Number 2 :", 0, 0, 50, 0, "", "", "N1", "", ""},
        {3, true, true, false, true, "Bank Account Number :", "Bank Type :", 0, 0, 0, 50, "", "", "", "N1",
         "Post Bank"},
    };
    for (const auto& c : cases) {
        // A new object for each row keeps the caption checks independent: a hidden caption keeps
        // its text, so a shared object could carry a caption from one row into the next.
        TenderDetails tender(TenderDetailsOptions::Arrears());
        tender.PaymentTypeChange(c.kind);
        EXPECT_EQ(tender.Layout().number1, c.number) << c.kind;
        EXPECT_EQ(tender.Layout().label2, c.label2) << c.kind;
        EXPECT_EQ(tender.Layout().cardList, c.card) << c.kind;
        EXPECT_EQ(tender.Layout().bankList, c.bank) << c.kind;
        EXPECT_EQ(tender.Layout().caption1, QString::fromUtf8(c.caption1)) << c.kind;
        EXPECT_EQ(tender.Layout().caption2, QString::fromUtf8(c.caption2)) << c.kind;
        // All three references are set whatever the kind, so the checks below prove that
        // WriteTender leaves out those that don't belong. With kind 2, N1 goes to ChequeNumber
        // while Diners and Post Bank are dropped; with kind 0 all three are.
        tender.SetPaymentNumber(u"N1"_s);
        tender.SetCardType(u"Diners"_s);       // typed, not one of the items
        tender.SetBank(u"Post Bank"_s);
        clsTransaction x;
        // Starting from 4 shows that WriteTender itself overwrites the payment type. It becomes 0
        // for each of the four kinds, so only the filled amount tells them apart.
        x.setPaymentType(4);
        TenderDetails::WriteTender(x, tender.Input(), Currency::fromInt(50));
        EXPECT_EQ(x.PaymentType(), 0);
        EXPECT_EQ(x.CashAmount().toDouble(), c.cash) << c.kind;
        EXPECT_EQ(x.CreditCardAmount().toDouble(), c.card_) << c.kind;
        EXPECT_EQ(x.ChequeAmount().toDouble(), c.cheque) << c.kind;
        EXPECT_EQ(x.BankTransferAmount().toDouble(), c.transfer) << c.kind;
        EXPECT_EQ(x.CreditCardNumber(), QString::fromUtf8(c.cardNumber)) << c.kind;
        EXPECT_EQ(x.CreditCardType(), QString::fromUtf8(c.cardType)) << c.kind;
        EXPECT_EQ(x.ChequeNumber(), QString::fromUtf8(c.chequeNumber)) << c.kind;
        EXPECT_EQ(x.BankAccountNumber(), QString::fromUtf8(c.account)) << c.kind;
        EXPECT_EQ(x.BankType(), QString::fromUtf8(c.bankType)) << c.kind;
    }
}

TEST(TenderDetailsTest, AChangeOfKindStartsTheReferencesAfresh)
{
    TenderDetails tender;
    tender.PaymentTypeChange(1);
    tender.SetPaymentNumber(u"4111"_s);
    tender.SetCardType(u"Other"_s);
    tender.PaymentTypeChange(2);
    EXPECT_TRUE(tender.Input().PaymentNumber.isEmpty());
    clsTransaction x;
    TenderDetails::WriteTender(x, tender.Input(), Currency::fromInt(9));
    EXPECT_TRUE(x.CreditCardNumber().isEmpty());
    EXPECT_TRUE(x.CreditCardType().isEmpty());
    EXPECT_EQ(x.ChequeAmount(), Currency::fromInt(9));

    // Untouched lists give their first items.
    for (int kind : {1, 3}) {
        // The card type "Other" entered earlier does not return when kind 1 is chosen again: the
        // result is VISA, the first item.
        tender.PaymentTypeChange(kind);
        clsTransaction y;
        TenderDetails::WriteTender(y, tender.Input(), Currency::fromInt(1));
        EXPECT_EQ(kind == 1 ? y.CreditCardType() : y.BankType(), kind == 1 ? u"VISA"_s : u"ABSA"_s);
    }
    tender.Reset();
    EXPECT_EQ(tender.PaymentType(), 0);
    EXPECT_FALSE(tender.Layout().number1);
    EXPECT_EQ(tender.Layout().caption1, u"Bank Account Number :"_s);  // a hidden caption keeps its text
}

TEST(TenderDetailsTest, TheDepositCopysFillersEmptyTheirListFirst)
{
    // With one entry already held, the deposit options return just the bank list, while the
    // arrears options append four payment types after "old", giving five.
    const QStringList held{u"old"_s};
    EXPECT_EQ(TenderDetails(TenderDetailsOptions::Deposit()).LoadBanks(held), TenderDetails::BankTypes());
    EXPECT_EQ(TenderDetails(TenderDetailsOptions::Arrears()).LoadPaymentTypes(held),
              (QStringList{u"old"_s, u"Cash"_s, u"Credit Card"_s, u"Cheque"_s, u"Bank Transfer"_s}));
}

} // namespace
} // namespace qb
