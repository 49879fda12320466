/*
 * Checks how a customer's credit note is paid out: the limits on linking it to an invoice, the
 * amount on offer, the payout document and its slip. A payout object is given the customer, then
 * the credit note, then an answer to the link question if the note has no link, and then it saves
 * with the tender held by the panel. Saving adds a transaction of type 18 or 19, and also changes
 * the note, a linked invoice and the customer's balance. The tests read those rows back from the
 * company database, so a wrong sign or a missed row shows up.
 */
#include "pos/CreditNotePayout.h"

#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "pos/PosCreditNoteFixture.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

// For a note of 150, the first case fails one limit: 0 + 150 fits in 500, but 100 - 0 - 150 is
// below zero. The second fails both, as 400 + 150 exceeds 500 and 500 - 400 - 150 is -50. Lists
// are compared whole, so the order of the messages counts too.
TEST(CreditNoteLinkLimits, BothLimitsAreTested)
{
    const struct {
        const char *invoiceTotal, *credited, *outstanding;
        QStringList messages;
    } cases[] = {
        {"500", "0", "100", {u"Outstanding amount less than total credit notes"_s}},
        {"500", "400", "500",
         {u"Total value of Credit Notes more than Invoice value"_s, u"Outstanding amount less than total credit notes"_s}},
        {"500", "100", "250", {}},   // 150 + 100 <= 500 and 250 - 100 - 150 = 0
    };
    for (const auto& c : cases) {
        const InvoiceFigures invoice{money("0"), money(c.outstanding), money(c.credited)};
        EXPECT_EQ(LinkLimitMessages(money("150"), money(c.invoiceTotal), invoice), c.messages) << c.credited;
    }
}

class CreditNotePayoutTest : public test::PosCreditNoteFixture {
protected:
    void SetUp() override
    {
        PosCreditNoteFixture::SetUp();
        payout.ChooseCustomer(u"ACC1"_s, u"Acme"_s);
    }

    // A header row of the customer; its id.
    static std::int32_t row(int type, const char* number, const char* price1, const char* received,
                            const char* outstanding, const char* credited = "NULL", std::int32_t link = 0)
    {
        // The amounts go into the SQL unquoted, so a caller can pass NULL as text for a column
        // that should be empty. The one number given fills both InvoiceNum and DocumentNum.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, CustCode, InvoiceNum, DocumentNum, Price1, "
                          u"ReceivedTotal, Outstanding, CreditNoteAmount, LinkTrans, GroupNum, PaymentDate) VALUES ("_s +
                          QString::number(type) + u", 'ACC1', '"_s + QString::fromUtf8(number) + u"', '"_s +
                          QString::fromUtf8(number) + u"', "_s + QString::fromUtf8(price1) + u", "_s +
                          QString::fromUtf8(received) + u", "_s + QString::fromUtf8(outstanding) + u", "_s +
                          QString::fromUtf8(credited) + u", "_s + QString::number(link) + u", 0, '2024-06-01')"_s);
        // Relies on the row just inserted having the highest ID in the table.
        return text(u"SELECT MAX(ID) FROM TransactionHeader"_s).toInt();
    }
    static QString column(const char* name, std::int32_t id)
    {
        return text(u"SELECT "_s + QString::fromUtf8(name) + u" FROM TransactionHeader WHERE ID = "_s +
                    QString::number(id));
    }
    static QString balance() { return text(u"SELECT Balance FROM CustomerAccount WHERE Code = 'ACC1'"_s); }

    // Copies the row's figures as they are at the time of the call. Later changes to the row do
    // not reach the choice, which the test with two tills depends on.
    static CreditNoteChoice choice(std::int32_t id)
    {
        return {id, column("InvoiceNum", id), money(column("Price1", id).toUtf8().constData()),
                money(column("Outstanding", id).toUtf8().constData()), column("LinkTrans", id).toInt()};
    }

    RefundTenderPanel panel = RefundTenderPanel::CreditNote();
    CreditNotePayout payout;
};

// The linked invoice gives back what is paid out: its received total falls from 500 to 300 and its
// outstanding amount rises from 0 to 200. The note moves the other way and ends with nothing
// outstanding. The customer's balance grows by the 200 paid, from 500 to 700.
TEST_F(CreditNotePayoutTest, LinkedCreditNotePaidOutInFull)
{
    const std::int32_t invoice = row(0, "INV1", "500", "500", "0", "200");
    const std::int32_t note = row(7, "CN000001", "-200", "0", "200", "NULL", invoice);
    payout.ChooseCreditNote(choice(note));
    EXPECT_FALSE(payout.NeedsLinkQuestion());
    EXPECT_EQ(payout.AvailableAmount, money("200"));
    panel.ApplyPaymentType(0);
    const SavedCreditNotePayout saved = payout.SaveCreditNotePayout(panel, money("200"));
    ASSERT_FALSE(saved.refused);
    EXPECT_EQ(saved.PayoutNumber, u"PRN00001"_s);
    EXPECT_EQ(column("TransactionType", saved.Id), u"18"_s);
    // The payout document carries its amount as a negative, while the note's ReceivedTotal below
    // counts the same money as a positive.
    EXPECT_EQ(column("Price1", saved.Id), u"-200"_s);
    EXPECT_EQ(column("CashAmount", saved.Id), u"-200"_s);
    EXPECT_EQ(column("PaymentType", saved.Id), u"0"_s);
    EXPECT_EQ(column("InvoiceNum", saved.Id), u"CN000001"_s);
    EXPECT_EQ(column("LinkTrans", saved.Id), QString::number(note));
    EXPECT_EQ(column("ShiftNumber", saved.Id), u"SFT00003"_s);
    EXPECT_EQ(column("ReceivedTotal", invoice), u"300"_s);
    EXPECT_EQ(column("Outstanding", invoice), u"200"_s);
    EXPECT_EQ(column("ReceivedTotal", note), u"200"_s);
    EXPECT_EQ(column("Outstanding", note), u"0"_s);
    EXPECT_EQ(balance(), u"700"_s);
}

TEST_F(CreditNotePayoutTest, OfferedUpToWhatTheInvoiceReceived)
{
    const std::int32_t invoice = row(0, "INV1", "500", "150", "350", "200");
    const std::int32_t note = row(7, "CN000001", "-200", "0", "200", "NULL", invoice);
    payout.ChooseCreditNote(choice(note));
    // The note still has 200 outstanding, but its invoice has received just 150, and the lower
    // figure is what can be paid out.
    EXPECT_EQ(payout.AvailableAmount, money("150"));
    // The limit itself is allowed, a cent above it is not, and zero is refused.
    EXPECT_TRUE(CreditNotePayout::PayoutAmountAllowed(money("150"), payout.AvailableAmount));
    EXPECT_FALSE(CreditNotePayout::PayoutAmountAllowed(money("150.01"), payout.AvailableAmount));
    EXPECT_FALSE(CreditNotePayout::PayoutAmountAllowed(money("0"), payout.AvailableAmount));
    // Half paid: the other half stays as its balance.
    payout.SaveCreditNotePayout(panel, money("100"));
    EXPECT_EQ(column("Outstanding", note), u"100"_s);
    EXPECT_EQ(column("ReceivedTotal", note), u"100"_s);
}

TEST_F(CreditNotePayoutTest, UnlinkedCreditNoteClosesWhenPaid)
{
    const std::int32_t invoice = row(0, "INV1", "500", "500", "0");
    const std::int32_t note = row(7, "CN000001", "-150", "0", "40");
    payout.ChooseCreditNote(choice(note));
    ASSERT_TRUE(payout.NeedsLinkQuestion());
    // Declining the link has to come before the save, since it is what sets the amount on offer
    // for an unlinked note.
    payout.DeclineLink();
    EXPECT_EQ(payout.AvailableAmount, money("150"));   // the whole total, whatever its balance
    payout.SaveCreditNotePayout(panel, money("100"));
    // -1 marks a note whose link was declined, as distinct from 0 for one not yet linked.
    EXPECT_EQ(column("LinkTrans", note), u"-1"_s);
    EXPECT_EQ(column("ReceivedTotal", note), u"100"_s);
    // Paying 100 of 150 closes the note completely. A linked note would have kept the remainder as
    // its balance, as the test before this one shows.
    EXPECT_EQ(column("Outstanding", note), u"0"_s);
    // With no link, the payout must leave the customer's invoice alone.
    EXPECT_EQ(column("ReceivedTotal", invoice), u"500"_s);
    EXPECT_EQ(balance(), u"600"_s);
}

TEST_F(CreditNotePayoutTest, ALinkIsWrittenWithoutAPayout)
{
    const std::int32_t invoice = row(0, "INV1", "500", "300", "500");   // CreditNoteAmount empty
    const std::int32_t note = row(7, "CN000001", "-150", "0", "150");
    payout.ChooseCreditNote(choice(note));
    // The empty CreditNoteAmount counts as zero, so both limits hold: 0 + 150 is within 500, and
    // 500 - 0 - 150 leaves 350.
    EXPECT_EQ(payout.ChooseLinkInvoice(invoice, money("500")), QStringList());
    EXPECT_EQ(payout.AvailableAmount, money("150"));
    // Stores the link by itself: the invoice's credited amount becomes 150 and the note points to
    // the invoice. The note's own amounts stay as they were, and no payout document appears.
    payout.WritePendingLink();
    EXPECT_FALSE(payout.LinkPending);
    EXPECT_EQ(column("CreditNoteAmount", invoice), u"150"_s);
    EXPECT_EQ(column("LinkTrans", note), QString::number(invoice));
    EXPECT_EQ(column("Outstanding", note), u"150"_s);
    EXPECT_EQ(column("ReceivedTotal", note), u"0"_s);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType IN (18, 19)"_s), u"0"_s);

    // A refused link clears the link state and leaves nothing to offer.
    const std::int32_t small = row(0, "INV2", "500", "300", "100", "0");
    const std::int32_t other = row(7, "CN000002", "-150", "0", "150");
    payout.ChooseCreditNote(choice(other));
    // The invoice total would allow the note, but 100 - 0 - 150 is below zero, so exactly one of
    // the two messages comes back.
    EXPECT_EQ(payout.ChooseLinkInvoice(small, money("500")).size(), 1);
    EXPECT_FALSE(payout.LinkPending);
    EXPECT_EQ(payout.LinkInvoiceId, 0);
    EXPECT_EQ(payout.AvailableAmount, Currency());
}

// Paying through a cashbook entry type produces document type 19 instead of 18, and the
// PaymentType stored is 6, not the 3 given to the panel.
TEST_F(CreditNotePayoutTest, EntryTypeAndCentsOfTheDocument)
{
    const std::int32_t invoice = row(0, "INV1", "500", "500", "0", "200");
    const std::int32_t note = row(7, "CN000001", "-200", "0", "200", "NULL", invoice);
    payout.ChooseCreditNote(choice(note));
    panel.ApplyPaymentType(3);
    panel.ChooseCashbookEntryType(u"3"_s, u"1000"_s, u"Bank"_s);
    // 12.345 becomes 12.35, so the half cent rounds up in size; rounding halves to even would give
    // 12.34. The rounded amount must be used for the rows as well: 500 - 12.35 = 487.65 for the
    // invoice and 500 + 12.35 = 512.35 for the balance.
    const SavedCreditNotePayout saved = payout.SaveCreditNotePayout(panel, money("12.345"));
    EXPECT_EQ(saved.TransactionType, 19);
    EXPECT_EQ(column("PaymentType", saved.Id), u"6"_s);
    EXPECT_EQ(column("Price1", saved.Id), u"-12.35"_s);
    // The rows change by the same amount as the document.
    EXPECT_EQ(column("ReceivedTotal", note), u"12.35"_s);
    EXPECT_EQ(column("ReceivedTotal", invoice), u"487.65"_s);
    EXPECT_EQ(balance(), u"512.35"_s);
}

// Both payout objects read the note while 200 was still open. After the first pays 150, the second
// still holds its old figure, so the save has to test the amount against the stored row, where 50
// is left.
TEST_F(CreditNotePayoutTest, ASecondTillCannotPayTheSameCreditNoteTwice)
{
    const std::int32_t invoice = row(0, "INV1", "500", "500", "0", "200");
    const std::int32_t note = row(7, "CN000001", "-200", "0", "200", "NULL", invoice);
    CreditNotePayout other;
    other.ChooseCustomer(u"ACC1"_s, u"Acme"_s);
    other.ChooseCreditNote(choice(note));
    payout.ChooseCreditNote(choice(note));
    payout.SaveCreditNotePayout(panel, money("150"));
    const SavedCreditNotePayout second = other.SaveCreditNotePayout(panel, money("100"));
    EXPECT_TRUE(second.refused);
    // The refused save must leave no trace: one document, 50 outstanding and a balance raised by
    // the first 150 alone.
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType IN (18, 19)"_s), u"1"_s);
    EXPECT_EQ(column("Outstanding", note), u"50"_s);
    EXPECT_EQ(balance(), u"650"_s);
    // The same object can go on without choosing the note again, because 50 fits what the row
    // still has.
    EXPECT_FALSE(other.SaveCreditNotePayout(panel, money("50")).refused);
}

TEST_F(CreditNotePayoutTest, TheSlipOfAPayout)
{
    setRegional(RegionalSettings{});
    CurrentUser()->setUserName(u"Anna"_s);
    const auto label = [](const char* name) { return DataReport1().object(QString::fromUtf8(name)).text; };
    const auto shown = [](const char* name) { return DataReport1().object(QString::fromUtf8(name)).visible; };
    // The empty text is the cashbook description. While it is empty the slip prints the payment
    // type, here Cash; once it is filled in below, the description takes that place.
    CreditNotePayoutSlipTexts t{u"PRN00001"_s, u"ACC1"_s, u"Acme"_s, QString(), u"Cash"_s, u"50"_s, QDate(2024, 6, 3)};
    FillCreditNotePayoutSlip(DataReport1(), t);
    EXPECT_EQ(label("lblTitle"), u"CREDIT NOTE PAYOUT"_s);
    EXPECT_EQ(label("lblPaymentDueH"), u"Refund : "_s);
    // The amount is handed over as the plain text 50, and the slip formats it with two decimals.
    EXPECT_EQ(label("lblPaymentDue"), u"50.00"_s);
    EXPECT_EQ(label("lblPaymentType"), u"Cash"_s);
    EXPECT_EQ(label("lblTableTrnDescH") + label("lblTableTrnDesc"), u"Cust Description : Acme"_s);
    EXPECT_EQ(label("lblCustomerH") + label("lblCustomer"), u"Customer Code : ACC1"_s);
    EXPECT_EQ(label("lblDocumentNumCaption") + label("lblDocumentNum"), u"Receipt Number :PRN00001"_s);
    EXPECT_EQ(label("lblShiftNumber"), u"SFT00003"_s);
    EXPECT_EQ(label("lblUser"), u"Anna"_s);
    EXPECT_TRUE(label("lblTaxNum").startsWith(u"VAT :"_s));
    EXPECT_FALSE(DataReport1().Sections(u"Detail"_s).visible);
    for (const char* name : {"lblPaymentReceived", "lblChange", "lblDiscount", "lblTaxTotalH", "lblSignature"})
        EXPECT_FALSE(shown(name)) << name;
    // The second fill must start from a fresh layout, or texts left by the first could hide a
    // label it fails to set.
    DataReport1().unload();
    t.CashbookDescription = u"Petty cash"_s;
    FillCreditNotePayoutSlip(DataReport1(), t);
    EXPECT_EQ(label("lblPaymentType"), u"Petty cash"_s);
    DataReport1().unload();
}

} // namespace
} // namespace qb
