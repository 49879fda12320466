// A customer's account as the accounting package keeps it. After the first day's set-up the
// office links a database set to a Pastel Partner company folder, chooses that set from the tool
// bar, signs in as a user who posts to the package, opens the first day's customer and shows its
// package statement on screen: the balance brought forward and the customer's three transactions,
// exported to a PDF file and read back.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/PackageLink.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "core/modDataAccess.h"

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"

#include "core/LoadLedgerlink.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace qb::journey {
namespace {

using namespace ledgerlink::test;

const QString SetName = QStringLiteral("Winelands Pastel");
const QString BranchName = QStringLiteral("Stellenbosch,  Winelands");
constexpr int Version = 14;

struct Transaction {
    int day;
    const char* reference;
    double amount;
    const char* description;
};
// This year's period 1 (March): two invoices and a payment between them.
const Transaction Transactions[] = {{4, "IN000101", 862.50, "Trailer hire"},
                                    {8, "RC000044", -1250.00, "Payment received"},
                                    {12, "IN000102", 230.00, "Delivery"}};
constexpr double BroughtForward = 1250.00;

void putDouble(std::vector<std::uint8_t>& r, std::size_t at, double v) { std::memcpy(r.data() + at, &v, 8); }

// The package's financial year runs from 1 March.
QDate yearStart()
{
    const QDate today = clock::today();
    return QDate(today.year() - (today.month() < 3 ? 1 : 0), 3, 1);
}

// A Pastel Partner company folder as the package leaves it for this financial year (from 1 March,
// a month a period): tax type 1 at 15 %, one package user, and the customer with last year's
// balance and this year's three transactions.
void makePackageCompany(const QString& folder, const QString& code)
{
    const CompanyFolder company(folder, Version);
    QFile::remove(folder + QStringLiteral("/accprmsy.dat"));
    NewerCompany(folder, {0x8C, 0x20});
    WriteDataFile(company.file(QStringLiteral("accprmgl.dat")), 4044, {LedgerRecord(4044, true, yearStart())});
    RecordBytes tax(2757);
    tax.int16(18, 1500);
    InsertRecords(company.file(QStringLiteral("accprmtx.dat")), 2757, {tax.bytes()});
    InsertRecords(company.file(QStringLiteral("accprmst.dat")), 1159, {RecordBytes(1159).bytes()});
    RecordBytes user(717, ' ');
    user.byte(8, 1).text(9, "OFFICE    ");
    InsertRecords(company.file(QStringLiteral("accuser.dat")), 717, {user.bytes()});

    ledgerlink::lib::clsCustomerVer14 customer;
    customer.SetDataPath(folder);
    customer.NewCustomer();
    customer.setNumber(code);
    customer.setDescription(QStringLiteral("Brink, Pieter"));
    customer.setAddress(1, QStringLiteral("PO Box 12"));
    customer.setAddress(2, QStringLiteral("Stellenbosch"));
    customer.Save();
    // Last year's closing balance, in its final period.
    ledgerlink::lib::clsBtrvAPI client;
    client.OpenConnection(company.file(QStringLiteral("accmasd.dat")), QString());
    ASSERT_TRUE(client.GetEqual(code.leftJustified(6, u' '), 0));
    ledgerlink::ByteArray record = client.Record();
    putDouble(record.bytes, 152 + 8 * 12, BroughtForward);
    client.Update(record);
    ASSERT_EQ(client.LastStatus(), 0);
    client.CloseConnection();

    std::vector<std::vector<std::uint8_t>> rows;
    for (const Transaction& t : Transactions) {
        std::vector<std::uint8_t> r(160, ' ');
        r[0] = 'D';
        const QByteArray account = code.toLatin1();
        std::memcpy(r.data() + 1, account.constData(), static_cast<std::size_t>(account.size()));
        // The file counts this year's periods from 101.
        r[13] = 101;
        r[14] = 0;
        const ledgerlink::ByteArray date = ledgerlink::lib::DateToPastelDate(yearStart().addDays(t.day - 1));
        std::copy(date.bytes.begin(), date.bytes.end(), r.begin() + 15);
        std::memcpy(r.data() + 21, t.reference, std::strlen(t.reference));
        putDouble(r, 34, t.amount);
        std::memcpy(r.data() + 84, t.description, std::strlen(t.description));
        rows.push_back(r);
    }
    InsertRecords(company.file(QStringLiteral("acctrn.dat")), 160, rows);
}

QString firstCustomerCode()
{
    return companyValue(QStringLiteral("SELECT [Number] FROM CustomerMaster WHERE Description = 'Brink, Pieter'"))
        .toString();
}

QString pdfText(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Journeys, PackageStatement)
{
    installLedgerlinkBesideProgram();
    ProgramUnderTest program;
    Journey j(QStringLiteral("package-statement"));
    auto& prompts = test::prompts();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Pastel Customer Statement.pdf"));
    const QString folder = test::scratchFolder() + QStringLiteral("/Winelands");

    queueFirstDaySetUp(j);
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    queueContractCustomer(j);
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer made"), [&](QWidget& w) {
        EXPECT_FALSE(firstCustomerCode().isEmpty());
        j.pressEscape(w);
    });
    queueBranchUserSignIn(j);

    // The package company the office keeps its books in, with the customer under the same code.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the database set"), [&](QWidget& w) {
        makePackageCompany(folder, firstCustomerCode());
        // The package already keeps the customer: the sign-in's synchronisation has nothing to send.
        ExecuteCompanySql(QStringLiteral("UPDATE CustomerMaster SET ToPastel = True, UpdatePastel = True"));
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Database Set")});
    });
    j.when(QStringLiteral("frmSetupDatabaseSet"), QStringLiteral("database sets"), [&](QWidget& w) {
        j.click(w, QStringLiteral("New"));
        j.typeInto(j.find(w, QStringLiteral("txtAddNew")), SetName);
        j.choose(j.boxBeside(w, QStringLiteral("Interface :")), QStringLiteral("Pastel"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Kestra Database:")), program.databasePath());
        j.typeInto(j.boxBeside(w, QStringLiteral("Pastel Company Path")), folder);
        j.screenshot(w, QStringLiteral("set typed"));
        j.click(w, QStringLiteral("Save"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboDatabaseSet"))), SetName);
        j.screenshot(w, QStringLiteral("set saved"));
        j.click(w, QStringLiteral("Close"));
    });
    // The company's books are kept in the package from now on: its default interface says so.
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        j.choose(reach(QStringLiteral("cboInterface")), QStringLiteral("Pastel"));
    });
    j.inMain(QStringLiteral("database set arrow"), [&](QWidget& w) {
        prompts.expectMsgBox(QStringLiteral("Select Database Set: '") + SetName + QStringLiteral("' ?")).answer(ui::vbYes);
        j.toolbar(w, QStringLiteral("Database Set"), SetName);
    });
    // The set's reload signs everyone out: anna signs in again, now posting to the package.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out on the set"), loginOffered, [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("set chosen"));
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("sign in on the set"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("anna1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), QStringLiteral("branch on the set"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboBranches")), BranchName);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart on the set"), [&](QWidget& w) {
        QStringList status;
        for (QLabel* l : w.window()->findChildren<QLabel*>())
            if (l->isVisible())
                status << l->text();
        EXPECT_TRUE(status.contains(QStringLiteral("Pastel Path : ") + folder)) << status.join(u'|').toStdString();
        j.screenshot(w, QStringLiteral("signed in on the set"));
    });
    j.inMain(QStringLiteral("customers on the set"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer listed"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.screenshot(w, QStringLiteral("customer found"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer's statement"), [&](QWidget& w) {
        // The printer list shows with the outstanding views.
        j.clickTab(w, QStringLiteral("Contract Details"));
        j.click(w, QStringLiteral("Outstanding Contract Balances"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("customer window"));
        j.click(w, QStringLiteral("Pastel Customer Statement"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("statement in the viewer"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("statement shown"));
        expectShown(w, {"BROUGHT FORWARD", "IN000101", "RC000044", "IN000102", "Brink, Pieter", "PO Box 12",
                        "1250.00", "862.50", "230.00", "TOTAL DUE", "1092.50"});
        prompts.expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(pdf));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer after the statement"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("browser closed"), [&](QWidget& w) {
        j.pressEscape(w);
    });
    j.inMain(QStringLiteral("statement read back"), [&](QWidget&) {
        const QString text = pdfText(pdf);
        if (text.isEmpty())
            return;
        const QString start = yearStart().toString(regional().shortDateFormat);
        EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(start) + QStringLiteral("\\s+BROUGHT FORWARD"))))
            << text.toStdString();
        for (const char* expected : {"IN000101", "Trailer hire", "862.50", "RC000044", "Payment received", "1250.00",
                                     "IN000102", "Delivery", "230.00", "TOTAL DUE", "1092.50"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
        // Kept beside the screenshots for a reviewer.
        const QString keep = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/package-statement");
        QDir().mkpath(keep);
        QFile::remove(keep + QStringLiteral("/Pastel Customer Statement.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/Pastel Customer Statement.pdf"));
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
