/*
 * Checks how a contract's refundable charges are settled: what was collected, less the damages, is
 * paid back in cash or left on account. The fixture stores the collected amount and the damage
 * lines; a test loads the contract, builds a GroupRefundableCharges on it, may edit the lines
 * through Charges, and calls Update. Results are read from the contract object and from the
 * tables, since both must agree. Slips are printed after Update because they show the document
 * numbers it assigned.
 */
#include "contracts/creditnote/GroupRefundableCharges.h"

#include "contracts/CreditNoteFixture.h"
#include "core/clsCaptions.h"
#include "platform/types/Error.h"
#include "transactions/clsTransactionLine.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {
using test::cur;

// Contract 200 collected 230.00 as a contract cost of the refundable charge REF; its damages are a
// line of 115.00 and a remark line, both of charge DMG.
class GroupRefundableChargesTest : public test::CreditNoteFixture {
protected:
    void SetUp() override
    {
        CreditNoteFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, RefundableChargeItem, "
                          u"PhysicalQty) VALUES ('REF', 'Site deposit', False, 0, 230, True, 1), "
                          u"('DMG', 'Damage', True, 1, 100, False, 2)"_s);
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "
                          u"VALUES (200, 0, 'REF', 1, 230, 230, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO ReservationRefundableCharges (ResNum, Type, RateCode, Qty, Amount, Remarks) "
                          u"VALUES (200, 0, 'DMG', 1, 115, 'Broken rail'), (200, 1, 'DMG', 1, 0, 'Checked')"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00010', ChargesUpdateMethod = 0"_s);
        // The row was changed directly in SQL, so the shared parameter object has to read it
        // again.
        Parameters()->Refresh();
        // Printing is caught here instead of shown: one joined text and one header height per
        // slip, so the same index in printed and bands means the same slip.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            printed << r.report->layoutPages().texts().join(u'|');
            bands.push_back(static_cast<int>(r.report->section(u"ReportHeader"_s).height));
        });
    }
    std::vector<int> bands;
};

TEST_F(GroupRefundableChargesTest, CashAndAccountPayouts)
{
    struct Case {
        bool cash;
        bool withLines;
        const char* invNum;
        int documents;
        const char* refund;
    };
    // 230 collected less 115 damages leaves 115, and without damages the full 230 goes back. Cash
    // adds a refund document of type 11, and charge lines add an invoice. The cases with lines
    // come first because the later ones delete the lines and nothing puts them back.
    const Case cases[] = {{true, true, "INV00010", 2, "-115"},
                          {false, true, "INV00010", 1, "<none>"},
                          {true, false, "Not invoiced", 1, "-230"},
                          {false, false, "Not invoiced", 0, "<none>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invNum);
        SCOPED_TRACE(c.cash);
        // The previous case left the contract settled, and a settled contract cannot be updated
        // again.
        ExecuteCompanySql(u"UPDATE Groups SET RefundableChargesUpdated = False, MunicipalInvNum = '', "
                          u"RefundableChargesInvNum = ''"_s);
        for (const char* table : {"TransactionLines", "TransactionHeader", "History", "InvoiceHistory", "AuditLog"})
            ExecuteCompanySql(u"DELETE FROM "_s + QLatin1String(table));
        // Puts the counter back so that every invoiced case expects the same number.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00010'"_s);
        if (!c.withLines)
            ExecuteCompanySql(u"DELETE FROM ReservationRefundableCharges"_s);
        auto g = contract();
        GroupRefundableCharges s(*g);
        EXPECT_EQ(s.CollectedAmount(), cur(230));
        s.Update(c.cash);
        EXPECT_TRUE(g->RefundableChargesUpdated());
        EXPECT_EQ(g->RefundableChargesInvNum(), QString::fromLatin1(c.invNum));
        // The contract keeps the number of its refund document in MunicipalInvNum.
        EXPECT_EQ(g->MunicipalInvNum(), s.RefundDocumentNumber());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), c.documents);
        EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 11 AND GroupNum = 200"_s),
                  QString::fromLatin1(c.refund));
        EXPECT_EQ(text(u"SELECT RefundableChargesInvNum FROM Groups WHERE [Number] = 200"_s), QString::fromLatin1(c.invNum));
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM History"_s), c.withLines ? 1 : 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog"_s), c.withLines ? 1 : 0);
        if (c.withLines) {
            EXPECT_EQ(text(u"SELECT Region FROM History"_s), u"ItemGrid"_s);
            EXPECT_EQ(text(u"SELECT GroupNumber FROM InvoiceHistory"_s), u"200"_s);
            EXPECT_EQ(text(u"SELECT Price2 FROM TransactionHeader WHERE TransactionType = 16"_s), u"230"_s);
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionLines"_s), 1);   // the remark line is not invoiced
            // The counter moves by one even when a cash refund is written as well, so the refund
            // does not use up an invoice number.
            EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"INV00011"_s);
        }
    }
}

TEST_F(GroupRefundableChargesTest, ChargesAboveTheCollectedAmountAndNothingLeft)
{
    auto g = contract();
    GroupRefundableCharges s(*g);
    s.Charges()->AddAddCost(0, u"DMG"_s, std::int16_t(1), cur(200), u"Door"_s);
    // 230 - (115 + 200) = -85: the customer owes money. The type 11 document carries the opposite
    // sign of the remaining amount, so it shows 85 here where a refund is negative.
    EXPECT_EQ(s.RemainingAmount(), cur(-85));
    s.Update(true);
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 11"_s), u"85"_s);

    // Charges equal to what was collected: settled, no refund.
    ExecuteCompanySql(u"UPDATE Groups SET RefundableChargesUpdated = False, MunicipalInvNum = ''"_s);
    ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
    // Update stored the added line. Removing it brings the damages back to 115, and another 115
    // makes exactly 230.
    ExecuteCompanySql(u"DELETE FROM ReservationRefundableCharges WHERE Remarks = 'Door'"_s);
    auto again = contract();
    GroupRefundableCharges even(*again);
    even.Charges()->AddAddCost(0, u"DMG"_s, std::int16_t(1), cur(115), u"Rail"_s);
    EXPECT_EQ(even.RemainingAmount(), Currency());
    even.Update(true);
    // A zero balance still marks the contract as settled, although no refund number is given out.
    EXPECT_TRUE(again->RefundableChargesUpdated());
    EXPECT_TRUE(even.RefundDocumentNumber().isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 11"_s), 0);
}

TEST_F(GroupRefundableChargesTest, TwoWorkstationsSettleOnce)
{
    // Both copies are loaded before either one settles, so the second still looks open in memory.
    // Its Update must therefore notice that the stored contract has been settled.
    auto first = contract(), second = contract();
    GroupRefundableCharges a(*first), b(*second);
    a.Update(false);
    EXPECT_THROW(b.Update(true), Error);
    EXPECT_FALSE(second->RefundableChargesUpdated());
    // Just the first invoice exists and one number was used, so the refused attempt left no trace.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"INV00011"_s);
}

TEST_F(GroupRefundableChargesTest, AFailureLeavesNothingAndARetryRemovesTheSameLines)
{
    // The trigger makes SQLite refuse a row that Update writes along the way, which forces a
    // failure in the middle of the settlement.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON InvoiceHistory "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    auto g = contract();
    GroupRefundableCharges s(*g);
    s.Charges()->Remove(1);     // the remark line
    s.Charges()->AddAddCost(0, u"DMG"_s, std::int16_t(1), cur(10), u"Scratch"_s);
    EXPECT_THROW(s.Update(true), Error);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 0);
    // These are the two original rows. The edited set also has two lines, so the count after the
    // retry proves little without the check on Type 1.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE RefundableChargesUpdated = True"_s), 0);
    // The objects in memory have to go back as well as the tables: the settled flag, the next
    // invoice number and the edited charges, or a retry would start from a wrong state.
    EXPECT_FALSE(g->RefundableChargesUpdated());
    EXPECT_EQ(Parameters()->NextCustInvNum().trimmed(), u"INV00010"_s);
    EXPECT_EQ(s.Charges()->Count(), 2);

    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    // The retry uses the same object, so the removal of the remark must have survived the failure.
    // The refund is 230 - 115 - 10 = 105.
    s.Update(true);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationRefundableCharges WHERE Type = 1"_s), 0);
    EXPECT_EQ(text(u"SELECT Price1 FROM TransactionHeader WHERE TransactionType = 11"_s), u"-105"_s);
}

TEST_F(GroupRefundableChargesTest, TheThreeSlips)
{
    for (const int business : {2, 4}) {
        SCOPED_TRACE(business);
        BusinessType() = business;
        // Captions are built anew after the business type is set, so they are created under the
        // type being tested.
        Captions() = std::make_unique<clsCaptions>();
        ExecuteCompanySql(u"UPDATE Groups SET RefundableChargesUpdated = False, MunicipalInvNum = ''"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        ExecuteCompanySql(u"DELETE FROM History"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00010'"_s);
        // Emptied on each pass so that indexes 0 to 2 are the slips of this business type, in the
        // order printed below.
        printed.clear();
        bands.clear();
        auto g = contract();
        GroupRefundableCharges s(*g);
        s.Update(true);
        s.PrintCashRefundSlip(s.RefundDocumentNumber(), u"Screen Print"_s);
        s.PrintRefundSlip(u"Screen Print"_s);
        s.PrintChargesInvoiceSlip(u"Screen Print"_s);
        ASSERT_EQ(printed.size(), 3);
        const bool storage = business == 4;
        // The cash slip keeps one header height, while the other two have a taller header for type
        // 4.
        EXPECT_EQ(bands, (std::vector<int>{3060, storage ? 3435 : 3060, storage ? 3435 : 3060}));
        for (const char* t : {"Customer", "Contract Vol #", "200", "Refund Charge :", "115.00", "Refundable Deposit :",
                              "PRD00001", "Signature"})
            EXPECT_TRUE(printed[0].contains(QString::fromLatin1(t))) << t;
        // Together these two checks fix the longest run of dashes at exactly 59.
        EXPECT_TRUE(printed[0].contains(QString(59, u'-')));
        EXPECT_FALSE(printed[0].contains(QString(60, u'-')));
        for (const char* t : {"Refundable Charge", "Group Vol #", "Refunded :", "115.00", "Refund Number :", "PRD00001"})
            EXPECT_TRUE(printed[1].contains(QString::fromLatin1(t))) << t;
        // The search is case sensitive, so "Refund Number :" does not count as REFUND. For type 2
        // at least one of the two texts must be missing.
        EXPECT_EQ(printed[1].contains(u"REFUND"_s) && printed[1].contains(u"Vat :"_s), storage);
        // "Checked" is the remark line: it gets no transaction line but is still printed on the
        // invoice slip.
        for (const char* t : {"Damages / Shortages", "TAX INVOICE", "Excl Total :", "Incl Total :", "DMG - Damage",
                              "Checked", "Document # :", "INV00010"})
            EXPECT_TRUE(printed[2].contains(QString::fromLatin1(t))) << t;
        EXPECT_EQ(printed[2].contains(u"INVOICE Damages / Shortages"_s), storage);
    }
    BusinessType() = 2;
    // A number that is not this contract's refund prints nothing.
    auto g = contract();
    GroupRefundableCharges s(*g);
    // INV00010 does exist, as the charges invoice from the last pass, so finding a document by
    // number is not enough to print it as a refund.
    g->setMunicipalInvNum(u"INV00010"_s);
    printed.clear();
    s.PrintRefundSlip(u"Screen Print"_s);
    EXPECT_TRUE(printed.isEmpty());
}

} // namespace
} // namespace qb
