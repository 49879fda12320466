// A credit note against a contract's invoice, as the counter drives it: the contract window's
// "Credit Note" shows the earlier credit notes first, then the invoice lines; the user gives back
// part of the delivery charge, the customer had paid in full, so the difference is paid out at the
// till with its refund receipt and the credit note is printed on screen. The contract window's
// button is wired by its own change, so the journey opens the credit note through the same opener
// the button calls; the invoiced contract is seeded as records, since no built window invoices one
// yet.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/windows/creditnote/frmContractCreditNote.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modPOS.h"
#include "support/ScriptedPromptsFixture.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace qb::journey {
namespace {

// Contract 1 of anna's branch, returned, invoiced at 1,000.00 (the delivery charge) and paid in
// full through its deposit container line.
// The share of the widget's pixels that are nearly black, as the user sees them.
double darkShare(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    qsizetype dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.pixelColor(x, y).lightness() < 40 ? 1 : 0;
    const qsizetype all = qsizetype(image.width()) * image.height();
    return all == 0 ? 1.0 : double(dark) / double(all);
}

void seedInvoicedContract()
{
    seedInvoicedContractRecords();
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextCNNum = 'CN000001'"));
    Parameters()->Refresh();
    seedContractInvoice();
}

TEST(Journeys, ContractCreditNoteWithARefundAtTheTill)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-credit-note"));
    auto& prompts = test::prompts();
    std::unique_ptr<clsGroupReservation> contract;
    std::optional<ContractCreditNoteResult> result;

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("the invoiced contract"), [&](QWidget& w) {
        openAnnasShift();
        seedInvoicedContract();
        contract = std::make_unique<clsGroupReservation>();
        contract->setNumber(1);
        // What the contract window's "Credit Note" button runs.
        result = ShowContractCreditNote(*contract, &w);
    });
    j.when(QStringLiteral("frmReprintCN"), QStringLiteral("earlier credit notes"), [&](QWidget& w) {
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvCreditNote")).isEmpty());
        j.screenshot(w, QStringLiteral("none yet"));
        j.click(w, QStringLiteral("Create Credit Note"));
    });
    j.when(QStringLiteral("frmContractCreditNote"), QStringLiteral("the invoice lines"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCustomerDescription"))),
                  QStringLiteral("C A S H KAYA01 - Kaya Builders"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lbRateCode_0"))), QStringLiteral("DEL"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblInvoiceTotal"))), QStringLiteral("1000.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblDue"))), QStringLiteral("0.00"));
        j.screenshot(w, QStringLiteral("opened"));
        j.typeInto(j.find(w, QStringLiteral("txtAllocation_0")), QStringLiteral("250"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblNewTotal_0"))), QStringLiteral("750.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNIncl"))), QStringLiteral("250.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRefundH"))), QStringLiteral("Cash Refund Due"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblRefund"))), QStringLiteral("-250.00"));
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("250 given back"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the Credit Note processing?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Accept"));
    });
    queueCreditNoteSlips(j);
    j.when(QStringLiteral("frmContractCreditNote"), QStringLiteral("accepted"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("btnCancel"))), QStringLiteral("Close"));
        EXPECT_TRUE(j.find(w, QStringLiteral("btnReprint")).isVisible());
        // The note's totals stay shown, and agree with its line.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNIncl"))), QStringLiteral("250.00"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNExcl"))), QStringLiteral("217.39"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNTax"))), QStringLiteral("32.61"));
        EXPECT_LT(darkShare(j.find(w, QStringLiteral("txtAllocationQty_0"))), 0.3) << "the quantity box is drawn black";
        j.screenshot(w, QStringLiteral("accepted"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("credit note and refund stored"), [&](QWidget&) {
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->CNNumber, QStringLiteral("CN000001"));
        EXPECT_EQ(result->CNAmount, Currency::fromInt(-250));
        EXPECT_EQ(result->CNRefundAmount, Currency::fromInt(250));
        EXPECT_FALSE(result->CNIsRefundDue);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 15 AND "
                                              "GroupNum = 1 AND Price1 = -250 AND DocumentNum = 'CN000001'"))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 18 AND "
                                              "GroupNum = 1 AND Price1 = -250 AND CashAmount = -250"))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM CreditNoteHistory WHERE DocumentNum = 'CN000001'"))
                      .toInt32(),
                  1);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
