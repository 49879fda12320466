/*
 * Checks the rules of tendering a sale: the change, whether the sale may be accepted, and the
 * payment and cashbook types each tender leads to. The first group of tests calls static functions
 * on plain values and needs no database. The last test looks sales codes up in the Agents table
 * and so runs on PosFixture. Amounts go in and come out as text, so unreadable input is part of
 * the contract.
 */
#include "pos/SaleTender.h"

#include "core/BranchDetails.h"
#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(SaleTenderRules, ChangeAndAccept)
{
    // With 95.00 due, 100 gives 5.00 change. 90 is too little: the change shows 0.00 instead of
    // -5.00, and the sale is refused. The exact amount is enough.
    const struct {
        const char* received;
        const char* change;
        bool accept;
    } cases[] = {{"100", "5.00", true}, {"90", "0.00", false}, {"95.00", "0.00", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(SaleTender::UpdateChange(u"95.00"_s, QString::fromUtf8(c.received)), QString::fromUtf8(c.change));
        const auto answer = SaleTender::CanAcceptSale({.lineCount = 1,
                                                       .tender = Tender::Cash,
                                                       .paymentDue = u"95.00"_s,
                                                       .paymentReceived = QString::fromUtf8(c.received)});
        EXPECT_EQ(answer.accept, c.accept) << c.received;
    }
    // Text that is not a number, on either side, gives no change at all, which callers can tell
    // from a change of "0.00".
    EXPECT_FALSE(SaleTender::UpdateChange(u"95.00"_s, u"abc"_s));
    EXPECT_FALSE(SaleTender::UpdateChange(u""_s, u"10"_s));
    EXPECT_FALSE(SaleTender::CanAcceptSale({.lineCount = 1, .paymentDue = u"1"_s, .paymentReceived = u"x"_s}).accept);
    // 5 covers the 0 due, so it is the missing lines that refuse this sale.
    EXPECT_FALSE(SaleTender::CanAcceptSale({.lineCount = 0, .paymentDue = u"0"_s, .paymentReceived = u"5"_s}).accept);
}

TEST(SaleTenderRules, AccountNeedsACustomerWhateverTheAmounts)
{
    // 0.00 received against 500.00 due does not matter on account; naming the customer alone turns
    // the refusal into acceptance.
    SaleTender::AcceptState s{.lineCount = 2, .tender = Tender::Account, .paymentDue = u"500.00"_s,
                              .paymentReceived = u"0.00"_s};
    EXPECT_FALSE(SaleTender::CanAcceptSale(s).accept);
    s.customerCode = u"ACC001"_s;
    EXPECT_TRUE(SaleTender::CanAcceptSale(s).accept);
}

TEST(SaleTenderRules, SalesCodeRequired)
{
    SaleTender::AcceptState s{.lineCount = 1, .tender = Tender::Cash, .paymentDue = u"1"_s,
                              .paymentReceived = u"5"_s, .salesCodeRequired = true};
    // The separate salesCodeMissing flag tells this refusal from the others, so that the caller
    // can show the matching message.
    const auto refused = SaleTender::CanAcceptSale(s);
    EXPECT_FALSE(refused.accept);
    EXPECT_TRUE(refused.salesCodeMissing);
    EXPECT_EQ(SaleTender::SalesCodeRequiredMessage(), u"Sales code required"_s);
    s.salesCodeExists = true;
    EXPECT_TRUE(SaleTender::CanAcceptSale(s).accept);
    // No lines: no question.
    s.salesCodeExists = false;
    s.lineCount = 0;
    EXPECT_FALSE(SaleTender::CanAcceptSale(s).salesCodeMissing);
}

TEST(SaleTenderRules, PaymentTypesAndEntryTypes)
{
    EXPECT_EQ(SaleTender::PaymentTypeFor(Tender::Cash, 3), 0);
    EXPECT_EQ(SaleTender::PaymentTypeFor(Tender::BankTransfer, 0), 0);
    EXPECT_EQ(SaleTender::PaymentTypeFor(Tender::BankTransfer, 1), 6);
    EXPECT_EQ(SaleTender::PaymentTypeFor(Tender::Account, 0), 1);
    BranchDetails branch;
    // Four different values, so that a tender reading another tender's field is caught.
    branch.CBETCash = 1;
    branch.CBETCreditCard = 2;
    branch.CBETCheque = 3;
    branch.CBETBankTransfer = 4;
    EXPECT_EQ(SaleTender::DefaultCashbookEntryType(Tender::Cheque, branch), 3);
    EXPECT_EQ(SaleTender::DefaultCashbookEntryType(Tender::BankTransfer, branch), 4);
    // An account sale has no cashbook entry type of its own and gets 0.
    EXPECT_EQ(SaleTender::DefaultCashbookEntryType(Tender::Account, branch), 0);
    // Cash starts at zero for the cashier to type, while a cheque is taken to cover the whole
    // amount due.
    EXPECT_EQ(SaleTender::ReceivedOnChoosing(Tender::Cash, u"12.00"_s), u"0.00"_s);
    EXPECT_EQ(SaleTender::ReceivedOnChoosing(Tender::Cheque, u"12.00"_s), u"12.00"_s);
}

class SalesCodeLookup : public test::PosFixture {};

TEST_F(SalesCodeLookup, TheWholeCodeNamesAnAgent)
{
    // The lookup trims the text, ignores case and copes with a quote, but wants the full code. "%"
    // and "JS0_" would find JS01 if they were used as patterns, so both must be taken literally.
    ExecuteCompanySql(u"INSERT INTO Agents (AgentCode, Description) VALUES ('JS01', 'John'), ('O''B', 'Obi')"_s);
    EXPECT_TRUE(SaleTender::SalesCodeExists(u" js01 "_s));
    EXPECT_TRUE(SaleTender::SalesCodeExists(u"O'B"_s));
    EXPECT_FALSE(SaleTender::SalesCodeExists(u"JS"_s));
    EXPECT_FALSE(SaleTender::SalesCodeExists(u"%"_s));
    EXPECT_FALSE(SaleTender::SalesCodeExists(u"JS0_"_s));
    EXPECT_FALSE(SaleTender::SalesCodeExists(u"  "_s));
}

} // namespace
} // namespace qb
