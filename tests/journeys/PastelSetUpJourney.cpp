// Setting up the Pastel Partner link. After the first day's set-up the office links a database
// set to a Pastel Partner company folder holding two ledger accounts and the first day's
// customer, and the branch user, allowed to post to the package, opens Setup > Interfaces >
// Pastel: the cash sales account is picked from the customer browser, the daily takings account
// from the package's balance sheet accounts, the discount account and the receipts journal's entry
// type typed, and Accept signs the user out. Signed in again, the window shows the accounts and
// the entry type as stored, with their descriptions from the package.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "core/LoadLedgerlink.h"
#include "core/modDataAccess.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

using namespace ledgerlink::test;

const QString SetName = QStringLiteral("Winelands Pastel");
const QString BranchName = QStringLiteral("Stellenbosch,  Winelands");
constexpr int Version = 14;
constexpr std::uint16_t LedgerLength = 594;

QDate yearStart()
{
    const QDate today = clock::today();
    return QDate(today.year() - (today.month() < 3 ? 1 : 0), 3, 1);
}

// An account with its financial category: 80 and below the balance sheet, above it the income
// statement.
std::vector<std::uint8_t> ledgerAccount(const char* number, const char* description, std::int16_t category)
{
    RecordBytes r(LedgerLength, ' ');
    r.text(0, number).text(7, description).int16(47, category);
    return r.bytes();
}

// The ledger parameters with entry type 5 named, at its place among the entry types' names.
std::vector<std::uint8_t> ledgerParameters()
{
    std::vector<std::uint8_t> record = LedgerRecord(4044, true, yearStart());
    const char* receipts = "Receipts            ";
    std::copy(receipts, receipts + 20, record.begin() + 1444);
    return record;
}

// The package company: its year from 1 March, one package user, the customer under the code the
// program gave it, a bank and a sales account, and the receipts entry type.
void makePackageCompany(const QString& folder, const QString& code)
{
    const CompanyFolder company(folder, Version);
    QFile::remove(folder + QStringLiteral("/accprmsy.dat"));
    NewerCompany(folder, {0x8C, 0x20});
    WriteDataFile(company.file(QStringLiteral("accprmgl.dat")), 4044, {ledgerParameters()});
    RecordBytes tax(2757);
    tax.int16(18, 1500);
    InsertRecords(company.file(QStringLiteral("accprmtx.dat")), 2757, {tax.bytes()});
    InsertRecords(company.file(QStringLiteral("accprmst.dat")), 1159, {RecordBytes(1159).bytes()});
    RecordBytes user(717, ' ');
    user.byte(8, 1).text(9, "OFFICE    ");
    InsertRecords(company.file(QStringLiteral("accuser.dat")), 717, {user.bytes()});
    InsertRecords(company.file(QStringLiteral("accmas.dat")), LedgerLength,
                  {ledgerAccount("1000000", "Bank", 50), ledgerAccount("8400000", "Sales", 90)});

    ledgerlink::lib::clsCustomerVer14 customer;
    customer.SetDataPath(folder);
    customer.NewCustomer();
    customer.setNumber(code);
    customer.setDescription(QStringLiteral("Brink, Pieter"));
    customer.Save();
}

QString firstCustomerCode()
{
    return companyValue(QStringLiteral("SELECT [Number] FROM CustomerMaster WHERE Description = 'Brink, Pieter'"))
        .toString();
}

void queueSignInOnTheSet(Journey& j, const QString& what, bool openSetUp = true)
{
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), what + QStringLiteral(": signed out"), loginOffered, [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), what + QStringLiteral(": sign in"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("anna1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), what + QStringLiteral(": branch"), [&j](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboBranches")), BranchName);
        j.click(w, QStringLiteral("Accept"));
    });
    if (!openSetUp)
        return;
    j.when(QStringLiteral("frmGridItem"), what + QStringLiteral(": Pastel set-up"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Pastel")});
    });
}

TEST(Journeys, PastelSetUp)
{
    // The accounting-link library beside the program, as the installation puts it.
    const QString library = QString::fromLatin1(ledgerlink::LedgerlinkFileName);
    ASSERT_TRUE(QFile::copy(QDir(qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER")).filePath(library),
                            QDir(test::programFolder()).filePath(library)));
    // The data dictionaries the package's tables are read through, as the installation puts them.
    const QDir built(QDir(qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER")).filePath(QStringLiteral("DDF")));
    for (const QString& version : built.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString to = QDir(test::programFolder()).filePath(QStringLiteral("DDF/") + version);
        QDir().mkpath(to);
        QFile::copy(built.filePath(version + QStringLiteral("/File.DDF")), to + QStringLiteral("/File.DDF"));
    }
    ProgramUnderTest program;
    Journey j(QStringLiteral("pastel-set-up"));
    auto& prompts = test::prompts();
    const QString folder = test::scratchFolder() + QStringLiteral("/Winelands");
    auto code = std::make_shared<QString>();

    queueFirstDaySetUp(j);
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    queueContractCustomer(j);
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer made"), [&](QWidget& w) {
        *code = firstCustomerCode();
        EXPECT_FALSE(code->isEmpty());
        j.pressEscape(w);
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the database set"), [&](QWidget& w) {
        makePackageCompany(folder, *code);
        // Anna posts to the package. (Her user record is linked here: the user editor offers the
        // link only to a user who already has it.)
        ExecuteCompanySql(QStringLiteral("UPDATE Users SET UsePastel = True WHERE UserName = 'anna'"));
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Database Set")});
    });
    j.when(QStringLiteral("frmSetupDatabaseSet"), QStringLiteral("database sets"), [&](QWidget& w) {
        j.click(w, QStringLiteral("New"));
        j.typeInto(j.find(w, QStringLiteral("txtAddNew")), SetName);
        j.choose(j.boxBeside(w, QStringLiteral("Interface :")), QStringLiteral("Pastel"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Kestra Database:")), program.databasePath());
        j.typeInto(j.boxBeside(w, QStringLiteral("Pastel Company Path")), folder);
        j.click(w, QStringLiteral("Save"));
        j.click(w, QStringLiteral("Close"));
    });
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        j.choose(reach(QStringLiteral("cboInterface")), QStringLiteral("Pastel"));
    });
    j.inMain(QStringLiteral("database set arrow"), [&](QWidget& w) {
        prompts.expectMsgBox(QStringLiteral("Select Database Set: '") + SetName + QStringLiteral("' ?")).answer(ui::vbYes);
        j.toolbar(w, QStringLiteral("Database Set"), SetName);
    });
    queueSignInOnTheSet(j, QStringLiteral("on the set"));

    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("set-up opened"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Pastel Company Path"))), folder);
        j.screenshot(w, QStringLiteral("general tab"));
        j.clickTab(w, QStringLiteral("POS"));
        j.click(j.find(w, QStringLiteral("btnBrowseCashSales")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("cash sales customer"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("POS accounts"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashSalesNum"))), *code);
        j.click(j.find(w, QStringLiteral("btnBrowseCashOnHand")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("balance sheet accounts"), [&](QWidget& w) {
        // The folder's balance sheet account only, with its description; the sales account is
        // on the income statement.
        const QStringList rows = j.rowsShown(w);
        EXPECT_EQ(rows, QStringList{QStringLiteral("1000/000 | Bank")});
        j.screenshot(w, QStringLiteral("balance sheet accounts"));
        j.clickCell(w, QStringLiteral("Bank"), true);
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("POS accounts"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashOnHandNum"))), QStringLiteral("1000/000"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCashOnHandDesc"))), QStringLiteral("Bank"));
        j.typeInto(j.find(w, QStringLiteral("txtDiscountAcc")), QStringLiteral("8400/000"));
        j.typeInto(j.find(w, QStringLiteral("txtETAccountPaymentsNum")), QStringLiteral("5"));
        j.screenshot(w, QStringLiteral("POS tab filled"));
        j.click(w, QStringLiteral("Accept"));
    });
    queueSignInOnTheSet(j, QStringLiteral("after the set-up"));
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("set-up reopened"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("POS"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashSalesNum"))), *code);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCashSalesDesc"))), QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashOnHandNum"))), QStringLiteral("1000/000"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCashOnHandDesc"))), QStringLiteral("Bank"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblDiscAccDesc"))), QStringLiteral("Sales"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtETAccountPaymentsNum"))), QStringLiteral("5"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblETAccountPaymentsDesc"))), QStringLiteral("Receipts"));
        j.screenshot(w, QStringLiteral("POS tab as stored"));
        j.click(w, QStringLiteral("Cancel"));
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
