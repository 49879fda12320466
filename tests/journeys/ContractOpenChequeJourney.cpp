// An open cheque in place of a deposit, as the counter takes it: a new contract for a customer who
// must leave a deposit takes the trailer, the cheque's number, account and bank are typed on the
// deposit tab and saved (an account number longer than the contract keeps refused as its box is
// left); the contract opened again from the toolbar shows the cheque, its numbers with their
// leading zeros, keeps it through a second save, and the trailer goes on rent against it.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The cheque as the contract row holds it: "open", its number and account as typed, and the bank.
QString storedCheque()
{
    const auto value = [](const char* column) {
        return companyValue(QStringLiteral("SELECT %1 FROM Groups WHERE OrderNum = 'PO-77'").arg(QLatin1String(column)));
    };
    QStringList parts{value("IsOpenCheque").toBool() ? QStringLiteral("open") : QStringLiteral("none")};
    for (const char* column : {"ChequeNumberText", "AccountNumberText", "BankName"})
        parts << value(column).toString();
    return parts.join(u' ');
}

const QString Cheque = QStringLiteral("open 0100234 062000124 Boland Bank");

TEST(Journeys, AnOpenChequeIsKeptOnTheContract)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-open-cheque"));
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("shift and charges"), [&](QWidget&) {
        // Seeded as the item actions journey seeds them: no window opens a cashier's shift or
        // names the return-fee charges yet.
        openAnnasShift();
        ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET LateReturnRateCode = 'DEL', ReplacementRateCode = "
                                         "'DEL', RepairRateCode = 'DEL'"));
        POSParameter()->RefreshProps();
    });
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contract Cash - New / Edit"));
    });
    // A new customer leaves a deposit, or an open cheque, before anything goes out.
    queueContractCustomer(j);
    queueNewContractAtSite(j);
    j.when(QStringLiteral("frmGroups"), QStringLiteral("new contract"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Order Number :")), QStringLiteral("PO-77"));
        j.clickTab(w, QStringLiteral("Hire Item"));
        j.click(w, QStringLiteral("Add New <F3>"));
    });
    j.when(QStringLiteral("frmSelectItemListView"), QStringLiteral("pick the trailer"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("TRL1"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("open cheque typed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Save"));
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Deposits"));
        auto& openCheque = static_cast<QAbstractButton&>(j.find(w, QStringLiteral("chkOpenCheque")));
        EXPECT_FALSE(openCheque.isChecked());
        j.click(openCheque);
        j.typeInto(j.boxBeside(w, QStringLiteral("Cheque Number :")), QStringLiteral("0100234"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Account Number :")), QString(31, u'4'));
        test::prompts().expectMsgBox("The account number can hold at most 30 digits.").withTitle("Invalid Input");
        j.click(j.boxBeside(w, QStringLiteral("Bank Name :")));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("long account number refused"), [&](QWidget& w) {
        QWidget& account = j.boxBeside(w, QStringLiteral("Account Number :"));
        EXPECT_TRUE(account.hasFocus());
        EXPECT_EQ(shownText(account), QString(31, u'4'));
        j.typeInto(account, QStringLiteral("062000124"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Bank Name :")), QStringLiteral("Boland Bank"));
        j.screenshot(w, QStringLiteral("open cheque typed"));
        j.click(w, QStringLiteral("Save"));
        EXPECT_EQ(storedCheque(), Cheque);
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the contract"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("contract again"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    // Without a pick the window opens on the branch's last contract, the one just made.
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("cheque shown again"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtOrderNum"))), QStringLiteral("PO-77"));
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Deposits"));
        EXPECT_TRUE(static_cast<QAbstractButton&>(j.find(w, QStringLiteral("chkOpenCheque"))).isChecked());
        EXPECT_TRUE(j.find(w, QStringLiteral("frameOpenCheque")).isVisible());
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Cheque Number :"))), QStringLiteral("0100234"));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Account Number :"))), QStringLiteral("062000124"));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Bank Name :"))), QStringLiteral("Boland Bank"));
        j.screenshot(w, QStringLiteral("cheque shown again"));
        // A second save writes the cheque back, not blanks over it.
        j.click(w, QStringLiteral("Save"));
        EXPECT_EQ(storedCheque(), Cheque);
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Hire Item"));
        j.click(w, QStringLiteral("On Rent <F8>"));
        j.click(w, QStringLiteral("Apply Selection <F2>"));
    });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("on rent date"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("on rent against the cheque"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Groups WHERE OrderNum = 'PO-77'")).toString(),
                  QStringLiteral("L"));
        EXPECT_EQ(storedCheque(), Cheque);
        j.screenshot(w, QStringLiteral("on rent against the cheque"));
        j.click(w, QStringLiteral("Save"));
        EXPECT_EQ(storedCheque(), Cheque);
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
