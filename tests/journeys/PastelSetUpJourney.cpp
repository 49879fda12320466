// Setting up the Pastel Partner link. After the first day's set-up a Pastel Partner company
// folder holds two ledger accounts and the first day's customer, and the branch user, allowed to
// post to the package, opens Setup > Interfaces > Pastel on a workstation not yet linked: Yes, the
// folder picked through the window's folder button, Accept, and the restart signs her out. Signed
// in again she is warned that the company still names its own ledger and sets it to Pastel in the
// company set-up; then the cash sales account is picked from the customer browser, the daily
// takings account from the package's balance sheet accounts, the discount account and the
// receipts journal's entry type typed, and Accept signs her out once more. Signed in again, the
// window shows the accounts and the entry type as stored, with their descriptions from the package.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "core/LoadLedgerlink.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "platform/system/Drives.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

using namespace ledgerlink::test;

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

// The package company: its year from 1 March, one package user, a bank and a sales account, and
// the receipts entry type. The first day's customer reaches it through the synchronisation at the
// first sign-in on the link.
void makePackageCompany(const QString& folder)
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
}

QString firstCustomerCode()
{
    return companyValue(QStringLiteral("SELECT [Number] FROM CustomerMaster WHERE Description = 'Brink, Pieter'"))
        .toString();
}

// The synchronisation window runs its steps in one go at each sign-in on the link, repainting its
// caption at each: the journey cannot act while it runs, so it notes each run's captions as they
// are painted and takes the window's picture as it hides itself. The failure page it opens is kept.
class SyncWatch : public QObject {
public:
    explicit SyncWatch(Journey& j) : m_j(j) { qApp->installEventFilter(this); }
    // The program installs its own opener as it starts: this one is put in its place later.
    void keepPages()
    {
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
    }
    ~SyncWatch() override
    {
        qApp->removeEventFilter(this);
        setDocumentOpener(nullptr);
    }

    // Each run's package line, then its step captions.
    std::vector<QStringList> runs;
    QStringList pages;
    // A customer the package refuses waits to be sent: every sign-in on the link tells of it.
    QString refusal;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window()->objectName() != QStringLiteral("frmUpdating"))
            return false;
        if (e->type() == QEvent::Show && w->isWindow()) {
            runs.push_back({});
        } else if (e->type() == QEvent::Paint && !runs.empty()) {
            QStringList& run = runs.back();
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() && !run.contains(label->text()))
                run << label->text();
        } else if (e->type() == QEvent::Hide && w->isWindow() && !runs.empty()) {
            m_j.screenshot(*w, QStringLiteral("synchronised %1").arg(runs.size()));
        }
        return false;
    }

private:
    Journey& m_j;
};

SyncWatch*& syncWatch()
{
    static SyncWatch* watch = nullptr;
    return watch;
}

void queueSignInAgain(Journey& j, const QString& what, bool openSetUp = true)
{
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), what + QStringLiteral(": signed out"), loginOffered, [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    auto runsBefore = std::make_shared<std::size_t>(0);
    j.when(QStringLiteral("frmAuth"), what + QStringLiteral(": sign in"), [&j, runsBefore](QWidget& w) {
        if (SyncWatch* watch = syncWatch()) {
            *runsBefore = watch->runs.size();
            // The package's refusal, told while the window sends the customer.
            if (!watch->refusal.isEmpty())
                test::prompts().expectMsgBox(QStringLiteral("Error 23100 - ") + watch->refusal).answer(ui::vbOK);
        }
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("anna1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), what + QStringLiteral(": branch"), [&j](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboBranches")), BranchName);
        j.click(w, QStringLiteral("Accept"));
    });
    // On the link every sign-in synchronises with the package.
    j.when(QStringLiteral("frmGridItem"), what + QStringLiteral(": synchronised"), [runsBefore](QWidget&) {
        const SyncWatch* watch = syncWatch();
        if (!watch || GetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"),
                                       QStringLiteral("Third Party Interface")).toString() != QStringLiteral("Pastel"))
            return;
        ASSERT_EQ(watch->runs.size(), *runsBefore + 1);
        const QStringList& run = watch->runs.back();
        EXPECT_TRUE(run.contains(QStringLiteral("Updating Pastel..."))) << run.join(u'\n').toStdString();
    });
    if (!openSetUp)
        return;
    j.when(QStringLiteral("frmGridItem"), what + QStringLiteral(": Pastel set-up"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Pastel")});
    });
}

// After the set-up: the first day's customer, created before the link, stands in the package
// company, read back from its folder. A customer whose code is too long for the package is then
// refused at the next sign-in, told and listed on the failure page with the package's reason, and
// waits to be sent again.
void queueSynchronisation(Journey& j, const QString& folder, const std::shared_ptr<QString>& code)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("first day's customer in the package"), [&j, folder, code](QWidget& w) {
        SyncWatch& watch = *syncWatch();
        ASSERT_FALSE(watch.runs.empty());
        const QStringList& first = watch.runs.front();
        EXPECT_EQ(first.value(0), QStringLiteral("Updating Pastel..."));
        EXPECT_TRUE(first.contains(QStringLiteral("Updating Agents 1 of 15")));
        EXPECT_TRUE(first.contains(QStringLiteral("Creating Customers 6 of 15"))) << first.join(u'\n').toStdString();
        EXPECT_EQ(first.last(), QStringLiteral("Updating Default Open Item 14 of 15"));
        EXPECT_TRUE(watch.pages.isEmpty());

        ledgerlink::lib::clsCustomerVer14 customer;
        customer.SetDataPath(folder);
        customer.LoadFromID(*code);
        EXPECT_EQ(customer.Number().trimmed(), *code);
        EXPECT_EQ(customer.Description().trimmed(), QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM CustomerMaster WHERE ToPastel = False")).toInt32(), 0);

        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, ToPastel, UpdatePastel) "
                                         "VALUES ('BRINK07', 'Brink Family Trust', False, False)"));
        watch.refusal = QStringLiteral("The Pastel Customer Code cannot be longer than 6 characters.");
        watch.keepPages();
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    queueSignInAgain(j, QStringLiteral("with a customer the package refuses"), false);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("failure list"), [&j](QWidget&) {
        SyncWatch& watch = *syncWatch();
        ASSERT_EQ(watch.pages.size(), 1);
        const QString& page = watch.pages.front();
        EXPECT_TRUE(page.contains(QStringLiteral("<h2 align = 'center'>Failure List</h2>")));
        EXPECT_EQ(page.count(QStringLiteral("<td width = 100><font size = 2>BRINK07</font></td>")), 1);
        EXPECT_TRUE(page.contains(QStringLiteral("<td><font size = 2>") + watch.refusal + QStringLiteral("</font></td>")));
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 360);
        browser.setHtml(page);
        j.screenshot(browser, QStringLiteral("failure list"));
        // Sent again at the next sign-in.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ToPastel FROM CustomerMaster WHERE [Number] = 'BRINK07'")).toBool(),
                  false);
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
    // The package's installation folder on a disk of its own, where the folder picker looks.
    const QString packageDisk = test::scratchFolder() + QStringLiteral("/disk");
    const QString folder = packageDisk + QStringLiteral("/Pastel09/Winelands");
    auto code = std::make_shared<QString>();
    const auto interfaceValue = [](const char* name) {
        return GetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QString::fromLatin1(name)).toString();
    };

    queueFirstDaySetUp(j);
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    queueContractCustomer(j);
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer made"), [&](QWidget& w) {
        *code = firstCustomerCode();
        EXPECT_FALSE(code->isEmpty());
        QDir().mkpath(folder);
        makePackageCompany(folder);
        auto disks = std::make_shared<drives::FolderDrives>();
        disks->addDrive(packageDisk, drives::DRIVE_FIXED, 1'000'000'000);
        drives::setDriveSource(disks);
        // Anna posts to the package. (Her user record is linked here: the user editor offers the
        // link only to a user who already has it.)
        ExecuteCompanySql(QStringLiteral("UPDATE Users SET UsePastel = True WHERE UserName = 'anna'"));
        j.pressEscape(w);
    });
    queueBranchUserSignIn(j);
    // The workstation is not linked yet: the window opens on its General tab with No chosen.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the link"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Pastel")});
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("set-up on an unlinked workstation"), [&](QWidget& w) {
        EXPECT_TRUE(static_cast<QRadioButton&>(j.find(w, QStringLiteral("radInterfacePastelNo"))).isChecked());
        j.screenshot(w, QStringLiteral("unlinked"));
        // The folder controls open to the choice of Yes.
        j.click(j.find(w, QStringLiteral("radInterfacePastelYes")));
        j.click(j.find(w, QStringLiteral("btnSetPastelPath(0)")));
    });
    j.when(QStringLiteral("frmPastelPath"), QStringLiteral("company folder picker"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Drive"))), packageDisk + u'/');
        j.clickCell(w, QStringLiteral("Winelands"), true);
        j.screenshot(w, QStringLiteral("company folder"));
        j.click(w, QStringLiteral("Open"));
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("company folder chosen"), [&](QWidget& w) {
        drives::setDriveSource(nullptr);
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Pastel Path"))), folder);
        EXPECT_TRUE(static_cast<QRadioButton&>(j.find(w, QStringLiteral("radInterfacePastelYes"))).isChecked());
        j.screenshot(w, QStringLiteral("linked to the folder"));
        prompts.expectMsgBox(QStringLiteral("The program has to be restarted before the changes will take effect."))
            .withTitle(QStringLiteral("Setup Finished"));
        // Signed in on the link, the program warns that the company still names its own ledger.
        prompts.expectMsgBox(QStringLiteral("Interface Not Set To Kestra (Default At Setup Company).\r\n"
                                            "Please Select The Correct Interface."));
        j.click(w, QStringLiteral("Accept"));
    });
    queueSignInAgain(j, QStringLiteral("on the link"), false);
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        j.choose(reach(QStringLiteral("cboInterface")), QStringLiteral("Pastel"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("company on the link"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Pastel")});
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("set-up opened"), [&](QWidget& w) {
        EXPECT_EQ(interfaceValue("Third Party Interface"), QStringLiteral("Pastel"));
        EXPECT_EQ(interfaceValue("PastelPath"), folder);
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
    queueSignInAgain(j, QStringLiteral("after the set-up"));
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("set-up reopened"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("POS"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashSalesNum"))), *code);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCashSalesDesc"))), QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashOnHandNum"))), QStringLiteral("1000/000"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCashOnHandDesc"))), QStringLiteral("Bank"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblDiscAccDesc"))), QStringLiteral("Sales"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtETAccountPaymentsNum"))), QStringLiteral("5"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblETAccountPaymentsDesc"))), QStringLiteral("Receipts"));
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("POS tab read"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("POS tab as stored"));
        j.click(w, QStringLiteral("Cancel"));
    });
    SyncWatch watch(j);
    syncWatch() = &watch;
    queueSynchronisation(j, folder, code);
    program.start(j);
    syncWatch() = nullptr;
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
