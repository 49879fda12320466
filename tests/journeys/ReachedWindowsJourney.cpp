// A till window that the contract window only now opens: on a returned hire contract, not yet
// invoiced, the cashier presses "Return Consumables" on the payment tab and gets the pay-out window
// fixed on the contract's in-house group, its kind locked, the contract, its customer and its
// deposit container filled in, and the shop items to choose from; Accept says that such a return
// is not recorded yet. Before that the documents setup turns on the price-matrix discount, and the
// contract's Summary then shows the statement with the discount columns.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "core/clsPastelParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/ui/widgets/QtPrompts.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

TEST(Journeys, ReturnConsumablesOpensThePayoutWindowOnTheContract)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("reached-windows"));
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("documents setup"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Documents")});
    });
    j.when(QStringLiteral("frmSetupDocuments"), QStringLiteral("matrix discount"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("chkDisplayMXDiscount")));
        j.screenshot(w, QStringLiteral("matrix discount ticked"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("shift and contract"), [&](QWidget& w) {
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT DisplayMXDiscount FROM Parameter")).toBool());
        openAnnasShift();
        seedOnRentContract();
        // Consumables come back once the hire is returned, before the contract is invoiced.
        ExecuteCompanySql(QStringLiteral("UPDATE Groups SET Status = 'A' WHERE [Number] = 1"));
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET Status = 'A' WHERE GroupNumber = 1"));
        // The trailer's matrix price of 100.00 a day less 12.5 %.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET PricePerItemMX = 100, DiscountPercMX = 12.5, "
                                         "PricePerItem = 87.5 WHERE BookingNumber = 1"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, Item, "
                                         "PayoutItem, Blocked, POSItem, ShopItem, BarItem) VALUES ('GLOVES', "
                                         "'Work gloves', True, 1, 23, False, False, False, True, True, True)"));
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextSuppInvNum = 'SI000001'"));
        Parameters()->Refresh();
        if (!PastelParameters())
            PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->setCashPurchaseAcc(QStringLiteral("MNT01"));
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("payment tab"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Payment"));
        j.screenshot(w, QStringLiteral("payment tab"));
        j.click(w, QStringLiteral("Return Consumables"));
    });
    j.when(QStringLiteral("frmPOSPayouts"), QStringLiteral("contract return"), [&](QWidget& w) {
        auto& inHouse = static_cast<QAbstractButton&>(j.find(w, QStringLiteral("radInHouseGroup")));
        EXPECT_TRUE(inHouse.isChecked());
        for (const char* locked : {"radCash", "radAccount", "radAccSupp", "radInHouseGroup", "cboFilter", "btnNew"})
            EXPECT_FALSE(j.find(w, QString::fromLatin1(locked)).isEnabled()) << locked;
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtGroupNumber"))), QStringLiteral("1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtGroupCustomerCode"))), QStringLiteral("KAYA01"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtInHouseResNum"))), QStringLiteral("2"));
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("contract return"));
        j.clickCell(w, QStringLiteral("GLOVES"));
        j.click(j.find(w, QStringLiteral("btnSelect")));
    });
    j.when(QStringLiteral("frmInput"), QStringLiteral("gloves quantity"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("gloves quantity"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSPayouts"), QStringLiteral("gloves chosen"), [&](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvSelectedItems")).value(0).section(QStringLiteral(" | "), 1, 3),
                  QStringLiteral("GLOVES | Work gloves | 23.00"));
        EXPECT_TRUE(j.find(w, QStringLiteral("btnAccept")).isEnabled());
        j.screenshot(w, QStringLiteral("gloves chosen"));
        // Accept tells the cashier that the return is not recorded, rather than looking taken.
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral("not recorded yet: nothing has been saved")))
            .withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Accept"));
        prompts.verifyDone();
        const ui::RecordedPrompt& told = prompts.recorded().back();
        EXPECT_EQ(told.icon, ui::Icon::Information);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader")).toInt32(), 0);
        // The message as the program's message box shows it.
        ui::MessageBoxRequest request{told.text, told.title, ui::MessageBoxStyle::decode(ui::vbInformation)};
        std::unique_ptr<QMessageBox> box(ui::QtPrompts::buildMessageBox(request, nullptr));
        box->setObjectName(QStringLiteral("ContractReturnNotRecorded"));
        box->show();
        j.screenshot(*box, QStringLiteral("contract return not recorded"));
        box->hide();
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("back on the contract"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("back on the contract"));
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Summary"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("summary with the discount"), [&](QWidget& w) {
        expectShown(w, {"Proforma Invoice", "List Price", "Disc %", "100.00", "12.50", "87.50", "700.00"});
        j.screenshot(w, QStringLiteral("summary with the discount"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
