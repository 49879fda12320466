// Linking the workstation to Evolution and then to Xero: after the first day's set-up the
// administrator opens Setup > Interfaces > Evolution, types the connection to an Evolution
// company of our own, ticks the interface and accepts; signed in again, the window opens on
// Evolution with every tab, the deposit control account is picked from the company's accounts
// and the tabs are completed, and on reopening the account is shown again. Then Setup >
// Interfaces > Xero: the cache settings of a Xero store of our own, with two organisations for
// the client id typed, the second chosen, accepted and shown again after the next sign-in.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/LoadLedgerlink.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "ledgerlink/xero/store/KesXeroData.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "support/BuiltFiles.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Builds small Evolution and Xero stores in scratch folders, then links the workstation to one
// after the other through the set-up windows. Accepting a link signs the user out, so each link is
// followed by a wait for the login menu, a check of what was stored and a new sign-in, and the
// window is then opened again to see the values kept. Messages are queued just before the action
// that brings them up. The last part saves a charge while Xero is the interface and cancels the
// import window that follows. The seeded accounts and organisations supply the values checked
// throughout.
const QString Restart = QStringLiteral("The program has to be restarted before the changes will take effect.");

// The choice of interface belongs to the workstation's user and is read from the registry, unlike
// the accounts and the organisation, which the steps read from the company database.
QString interfaceChoice()
{
    return GetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"),
                            QStringLiteral("Third Party Interface"))
        .toString();
}

// The cast is not checked at run time, so the name must be that of a line edit.
QString text(Journey& j, QWidget& w, const char* name)
{
    return static_cast<QLineEdit&>(j.find(w, QString::fromLatin1(name))).text();
}

// Goes through the journey's typing and does not set the text directly, so that the window reacts
// as it would to a user.
void type(Journey& j, QWidget& w, const char* name, const QString& value)
{
    j.typeInto(j.find(w, QString::fromLatin1(name)), value);
}

// Tells a linked window from one not yet linked: a single disabled tab is enough for false.
bool allTabsEnabled(QWidget& w)
{
    auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("tabMain"));
    // The test of the pointer ends the loop before it starts when the window has no such tab
    // widget, and the last line then returns false.
    for (int i = 0; tabs && i < tabs->count(); ++i)
        if (!tabs->isTabEnabled(i))
            return false;
    return tabs != nullptr;
}

// The folders, the predicate and the prompts are locals that the steps capture by reference; they
// outlive the steps because program.start is called at the end of this function.
TEST(Journeys, EvolutionXeroSetUp)
{
    // The accounting-link library beside the program, as the installation puts it.
    ASSERT_TRUE(test::linkBuiltFile(QString::fromLatin1(ledgerlink::LedgerlinkFileName)));
    ProgramUnderTest program;
    Journey j(QStringLiteral("evolution-xero-set-up"));
    auto& prompts = test::prompts();

    // The Evolution company "Rentals" with its common database on a server that is a folder here,
    // with two ledger accounts.
    const QString evolution = QDir(test::scratchFolder()).filePath(QStringLiteral("evolution"));
    // The folder plays the part of the server, so it must exist before the databases are created
    // in it.
    QDir().mkpath(evolution);
    {
        // The company and the common database are both created before the journey starts. The
        // block limits the life of the connection, so the test holds none while the program runs.
        const db::ConnectionPtr company =
            ledgerlink::lib::evo::CreateEvoCompanyDatabase(evolution, QStringLiteral("Rentals"), QStringLiteral("pw"));
        ledgerlink::lib::evo::CreateEvoCommonDatabase(evolution, QStringLiteral("SageCommon"), QStringLiteral("pw"));
        company->execute(QStringLiteral("INSERT INTO _etblSystem (cIdentity, cValue) VALUES ('Ver_App', '7')"));
        // Account 2200 is picked from the list later on, and 8400 is typed by hand. Both are
        // active, so two rows are expected in the account window.
        company->execute(QStringLiteral("INSERT INTO Accounts (AccountLink, Account, Master_Sub_Account, Description, "
                                        "iAccountType, ActiveAccount) VALUES (1, '2200', '2200', 'Deposits Held', 2, 1)"));
        company->execute(QStringLiteral("INSERT INTO Accounts (AccountLink, Account, Master_Sub_Account, Description, "
                                        "iAccountType, ActiveAccount) VALUES (2, '8400', '8400', 'Bank Current', 4, 1)"));
        company->close();
    }
    // The Xero store with two organisations for the client id and one for another.
    const QString xero = QDir(test::scratchFolder()).filePath(QStringLiteral("xero"));
    // As with Evolution, the path of this folder is later typed as the server's name.
    QDir().mkpath(xero);
    {
        const db::ConnectionPtr store =
            ledgerlink::lib::xero::CreateXeroStore(xero, QStringLiteral("XeroCache"), QStringLiteral("pw"));
        // Two organisations share CLIENT-7 and the third has CLIENT-9, so a list of two shows that
        // the client id filters.
        for (const char* row : {"('T-WINE', 'Winelands Hire', True, 'CLIENT-7')",
                                "('T-STEL', 'Stellenbosch Hire', True, 'CLIENT-7')",
                                "('T-OTHER', 'Other Client', True, 'CLIENT-9')"})
            store->execute(QStringLiteral("INSERT INTO Tenants (TenantID, TenantName, active, XeroAPIClientID) VALUES ") +
                           QLatin1String(row));
        store->close();
    }

    // The company's default interface stays the own ledger: each sign-in on a package says so.
    const auto notDefault = ui::TextMatch::contains(QStringLiteral("Interface Not Set To Kestra"));

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // After a link is accepted the main window stays but its menu changes, so File > Login being
    // offered is taken as the sign that the user is signed out. It is used after each of the three
    // accepted set-ups.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };

    // Evolution, typed on a workstation that is not yet linked to it.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before Evolution"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Evolution")});
    });
    j.when(QStringLiteral("frmSetupEvolution"), QStringLiteral("Evolution not yet linked"), [&](QWidget& w) {
        // Without a link some tabs are closed and the connection fields cannot be typed into.
        EXPECT_FALSE(allTabsEnabled(w));
        EXPECT_FALSE(j.find(w, QStringLiteral("txtSQLServer")).isEnabled());
        j.screenshot(w, QStringLiteral("evolution window before the link"));
        // The tick has to come before the typing, as the server field is disabled until then.
        j.click(j.find(w, QStringLiteral("chkInterfaceEnabled")));
        type(j, w, "txtSQLServer", evolution);
        type(j, w, "txtSQLUser", QStringLiteral("sa"));
        type(j, w, "txtSQLPass", QStringLiteral("pw"));
        type(j, w, "txtEvoCompany", QStringLiteral("Rentals"));
        j.screenshot(w, QStringLiteral("evolution connection typed"));
        // Queued before Accept, because the message appears while the click is still being
        // handled.
        prompts.expectMsgBox(Restart).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QString(), QStringLiteral("signed out on Evolution"), loginOffered, [&](QWidget& w) {
        // The registry already names the new interface while the user is signed out, so the next
        // sign-in starts on it.
        EXPECT_EQ(interfaceChoice(), QStringLiteral("PastelEVO"));
        // This message belongs to the sign-in that follows, so it is queued before the login
        // window is opened.
        prompts.expectMsgBox(notDefault);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    queueSignIn(j, QStringLiteral("sign in on Evolution"));

    // On Evolution: every tab, the deposit control account picked from the company's accounts.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart on Evolution"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Evolution")});
    });
    j.when(QStringLiteral("frmSetupEvolution"), QStringLiteral("Evolution linked"), [&](QWidget& w) {
        // With the link in force the same window opens with its tabs enabled and shows the
        // connection typed before.
        EXPECT_TRUE(allTabsEnabled(w));
        EXPECT_EQ(text(j, w, "txtSQLServer"), evolution);
        EXPECT_EQ(text(j, w, "txtEvoCompany"), QStringLiteral("Rentals"));
        j.screenshot(w, QStringLiteral("evolution general tab"));
        // These four tabs are pictured as they stand; Charges is visited again further down to
        // fill in its account.
        for (const char* tab : {"Customers", "Suppliers", "Maintenance", "Charges"}) {
            j.clickTab(w, QString::fromLatin1(tab));
            j.screenshot(w, QStringLiteral("evolution tab ") + QString::fromLatin1(tab));
        }
        j.clickTab(w, QStringLiteral("Deposits"));
        // The search opens a window of its own, so this step ends here and the next one works in
        // the account list.
        j.click(j.find(w, QStringLiteral("btnSearchDepControl")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("Evolution accounts"), [&](QWidget& w) {
        // One row for each account seeded in the Evolution company, which shows that the list
        // comes from that database.
        const QStringList rows = j.rowsShown(w);
        EXPECT_EQ(rows.size(), 2) << rows.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("evolution accounts"));
        j.clickCell(w, QStringLiteral("2200"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupEvolution"), QStringLiteral("deposit account picked"), [&](QWidget& w) {
        // The field receives the account's number, 2200, and not its key in the accounts table,
        // which is 1.
        EXPECT_EQ(text(j, w, "txtDepControlAcc"), QStringLiteral("2200"));
        // This account is typed and not picked, so both ways of filling a field are checked when
        // the window is reopened.
        type(j, w, "txtDepRefundDue", QStringLiteral("8400"));
        j.screenshot(w, QStringLiteral("evolution deposits tab"));
        j.clickTab(w, QStringLiteral("POS"));
        type(j, w, "txtPOSCashCust", QStringLiteral("CASH"));
        type(j, w, "txtPOSCashOnHandAcc", QStringLiteral("8400"));
        type(j, w, "txtPosRecControl", QStringLiteral("2200"));
        type(j, w, "txtPOSPayControl", QStringLiteral("2200"));
        j.screenshot(w, QStringLiteral("evolution POS tab"));
        j.clickTab(w, QStringLiteral("Receipts"));
        // The ten fields are named txtRecAcc_0 to txtRecAcc_9. The pointer passed for each name
        // comes from a temporary that lives until the call ends, so it must not be kept beyond
        // that.
        for (int row = 0; row < 10; ++row)
            type(j, w, QStringLiteral("txtRecAcc_%1").arg(row).toLatin1().constData(), QStringLiteral("8400"));
        j.screenshot(w, QStringLiteral("evolution receipts tab"));
        j.clickTab(w, QStringLiteral("Charges"));
        type(j, w, "txtChargeRefundAcc", QStringLiteral("2200"));
        j.clickTab(w, QStringLiteral("Cashup"));
        j.screenshot(w, QStringLiteral("evolution cashup tab"));
        // Accepting changes on a workstation that is already linked asks for the restart too, so
        // the message is expected a second time.
        prompts.expectMsgBox(Restart).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QString(), QStringLiteral("signed out after the Evolution tabs"), loginOffered, [&](QWidget& w) {
        // The picked account must have reached the company database, before the window is opened
        // again to show it.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ControlAcc FROM DepositParameterEvo")).toString(),
                  QStringLiteral("2200"));
        prompts.expectMsgBox(notDefault);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    queueSignIn(j, QStringLiteral("sign in after the Evolution tabs"));
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the Evolution tabs"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Evolution")});
    });
    j.when(QStringLiteral("frmSetupEvolution"), QStringLiteral("Evolution reopened"), [&](QWidget& w) {
        EXPECT_TRUE(allTabsEnabled(w));
        j.clickTab(w, QStringLiteral("Deposits"));
        // The first value was picked from the list and the second typed; both must come back after
        // a new sign-in.
        EXPECT_EQ(text(j, w, "txtDepControlAcc"), QStringLiteral("2200"));
        EXPECT_EQ(text(j, w, "txtDepRefundDue"), QStringLiteral("8400"));
        j.screenshot(w, QStringLiteral("evolution deposits reopened"));
        // Cancel changes nothing, so no restart message is queued and the journey goes on from the
        // chart without signing in again.
        j.click(w, QStringLiteral("Cancel"));
    });

    // Xero: the cache settings typed, the second of the client id's organisations chosen.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before Xero"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Xero")});
    });
    j.when(QStringLiteral("frmSetupXero"), QStringLiteral("Xero not yet linked"), [&](QWidget& w) {
        // The link to Evolution does not carry over: the Xero window starts with tabs closed until
        // it is linked itself.
        EXPECT_FALSE(allTabsEnabled(w));
        j.click(j.find(w, QStringLiteral("chkInterfaceEnabled")));
        // The client id and the connection are typed before the organisations are asked for, since
        // the list is read from that store for that id.
        type(j, w, "txtXeroAPIClientID", QStringLiteral("CLIENT-7"));
        type(j, w, "txtSQLServer", xero);
        type(j, w, "txtSQLUser", QStringLiteral("sa"));
        type(j, w, "txtSQLPass", QStringLiteral("pw"));
        type(j, w, "txtCacheDBName", QStringLiteral("XeroCache"));
        // The list is filled as it takes the focus.
        auto& tenants = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboTenants")));
        j.click(tenants);
        // Two of the three seeded organisations; the one under CLIENT-9 must not be offered.
        EXPECT_EQ(tenants.count(), 2);
        // The click has opened the drop-down list. Escape goes to the list's own view, so that the
        // list closes and the set-up window stays open.
        j.pressEscape(*tenants.view());
        // The second organisation is chosen, so that a window which merely kept the first entry
        // would fail the later checks.
        j.choose(tenants, QStringLiteral("Stellenbosch Hire"));
        j.screenshot(w, QStringLiteral("xero settings typed"));
        prompts.expectMsgBox(Restart).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QString(), QStringLiteral("signed out on Xero"), loginOffered, [&](QWidget& w) {
        // The same registry value that held "PastelEVO" now holds "Xero": a workstation has one
        // interface at a time.
        EXPECT_EQ(interfaceChoice(), QStringLiteral("Xero"));
        // The organisation is stored by its id, not by the name shown: "Stellenbosch Hire" was
        // seeded as T-STEL.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT XeroTenantID FROM XeroSettings")).toString(),
                  QStringLiteral("T-STEL"));
        // The password must not be stored as it was typed, while the reopened window further down
        // has to show "pw" again.
        EXPECT_NE(companyValue(QStringLiteral("SELECT ServerPass FROM XeroSettings")).toString(), QStringLiteral("pw"));
        prompts.expectMsgBox(notDefault);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    queueSignIn(j, QStringLiteral("sign in on Xero"));
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart on Xero"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Xero")});
    });
    j.when(QStringLiteral("frmSetupXero"), QStringLiteral("Xero reopened"), [&](QWidget& w) {
        EXPECT_TRUE(allTabsEnabled(w));
        // The name is found again from the stored id T-STEL, without the list being clicked first.
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboTenants"))).currentText(),
                  QStringLiteral("Stellenbosch Hire"));
        // Together with the check on the stored value, this shows that the password is changed on
        // saving and turned back on loading.
        EXPECT_EQ(text(j, w, "txtSQLPass"), QStringLiteral("pw"));
        j.screenshot(w, QStringLiteral("xero reopened"));
        j.click(w, QStringLiteral("Cancel"));
    });
    // Edit > Charges on Xero: a new charge saved with "Create Item In Xero" ticked opens "Import
    // Xero Inventory Item" on the charge's code, description and price. Cancelled, the charge stays
    // without a Xero code.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the Xero charge"),
           [&](QWidget& w) { j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")}); });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges on Xero"),
           [&](QWidget& w) { j.click(w, QStringLiteral("Add New")); });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("charge for Xero"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtCode")), QStringLiteral("BEER"));
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("Beer 340 ml"));
        // Typed as 23 and expected as "23.00" in the import window, so the price is formatted on
        // the way.
        j.typeInto(j.find(w, QStringLiteral("txtRate")), QStringLiteral("23"));
        auto& create = static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkCreatePastel")));
        // The caption follows the interface in force, though the control's name stays the same.
        EXPECT_EQ(create.text(), QStringLiteral("Create Item In Xero"));
        // A click would clear a box that is already ticked, so it is clicked only when it is not.
        if (!create.isChecked())
            j.click(create);
        j.screenshot(w, QStringLiteral("charge for xero"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmImportInvXero"), QStringLiteral("xero item for the charge"), [&](QWidget& w) {
        // The three fields must arrive filled from the charge just accepted, with nothing typed in
        // this window.
        EXPECT_EQ(text(j, w, "txtInvCode"), QStringLiteral("BEER"));
        EXPECT_EQ(text(j, w, "txtInvDescription"), QStringLiteral("Beer 340 ml"));
        EXPECT_EQ(text(j, w, "txtSalePrice"), QStringLiteral("23.00"));
        j.screenshot(w, QStringLiteral("xero item"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("xero charge listed"), [&](QWidget& w) {
        // The charge is kept although the import window was cancelled.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Description FROM Rates WHERE Code = 'BEER'")).toString(),
                  QStringLiteral("Beer 340 ml"));
        // The charge's link to the accounting package is held in PastelCode for Xero as well, and
        // it stays empty because no item was made.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT PastelCode FROM Rates WHERE Code = 'BEER'")).toString(), QString());
        j.click(w, QStringLiteral("Close"));
    });
    // The chart has to be reached once more, so the charges window must have closed before the
    // journey ends.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the Xero charge"), [](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
