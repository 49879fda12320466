// Setting up the Pastel Partner link. After the first day's set-up a Pastel Partner company
// folder holds two ledger accounts and the first day's customer, and the branch user, allowed to
// post to the package, opens Setup > Interfaces > Pastel on a workstation not yet linked: Yes, the
// folder picked through the window's folder button, Accept, and the restart signs her out. Signed
// in again she is warned that the company still names its own ledger and sets it to Pastel in the
// company set-up; then the cash sales account is picked from the customer browser, the daily
// takings account from the package's balance sheet accounts, the discount account and the
// receipts journal's entry type typed, and Accept signs her out once more. Signed in again, the
// window shows the accounts and the entry type as stored, with their descriptions from the package.

#include "journeys/ChartBarMenu.h"
#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/PackageLink.h"
#include "journeys/ProgramUnderTest.h"

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/LoadLedgerlink.h"
#include "core/clsCaptions.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "ledgerlink/Supplier.h"
#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/pastel/history/AccountDocuments.h"
#include "ledgerlink/pastel/history/HistoryHeaders.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/journals/Journal.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordAlignment.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "platform/system/Drives.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

using namespace ledgerlink::test;

const QString BranchName = QStringLiteral("Stellenbosch,  Winelands");
constexpr int Version = 14;
constexpr std::uint16_t LedgerLength = 594;
// The journal batch that commission transfers go to.
constexpr std::int16_t CommissionEntryType = 6;

QDate yearStart()
{
    const QDate today = clock::today();
    return QDate(today.year() - (today.month() < 3 ? 1 : 0), 3, 1);
}

// An account with its financial category (80 and below the balance sheet, above it the income
// statement) and no sub-accounts.
std::vector<std::uint8_t> ledgerAccount(const char* number, const char* description, std::int16_t category)
{
    RecordBytes r(LedgerLength, ' ');
    r.text(0, number).text(7, description).int16(47, category).int16(49, 0);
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

// The texts of the company's tax types, the journal window's tax lists: type 1 "Standard".
void addTaxTexts(const CompanyFolder& company)
{
    RecordBytes texts(2620, ' ');
    texts.text(640, "Standard");
    InsertRecords(company.file(QStringLiteral("acctdesc.dat")), 2620, {texts.bytes()});
}

// The package's own customers and supplier that the imports copy in: two customers the program
// has never seen and one supplier.
void addImportedAccounts(const QString& folder)
{
    const std::pair<const char*, const char*> customers[] = {{"DLAM01", "Dlamini, Thandi"},
                                                             {"KRUG01", "Kruger Plant Hire"}};
    for (const auto& [number, description] : customers) {
        ledgerlink::lib::clsCustomerVer14 customer;
        customer.SetDataPath(folder);
        customer.NewCustomer();
        customer.setNumber(QString::fromLatin1(number));
        customer.setDescription(QString::fromLatin1(description));
        customer.Save();
    }
    ledgerlink::lib::Supplier supplier;
    supplier.SetDataPath(folder);
    supplier.NewSupplier();
    supplier.setNumber(QStringLiteral("BOL001"));
    supplier.setDescription(QStringLiteral("Boland Steel"));
    supplier.setTelephone(QStringLiteral("021 555 0199"));
    supplier.Save();
}

// What the package needs to take a credit note on the trailer: its stock item, the store the
// program's users sell from, and the company's shared document series (the company numbers its
// documents for all users alike) with its next credit note.
void addNoticeRows(const QString& folder)
{
    RecordBytes store(458, ' ');
    store.text(0, "001").byte(43, 0);
    InsertRecords(folder + QStringLiteral("\\accstore.dat"), 458, {store.bytes()});
    RecordBytes shared(717, ' ');
    // Next numbers stand in eight-character slots from byte 88, credit notes fourth.
    shared.byte(8, 255).text(9, "SHARED    ").text(88 + 8 * 3, "CN000001");
    InsertRecords(folder + QStringLiteral("\\accuser.dat"), 717, {shared.bytes()});
    ledgerlink::lib::clsInventoryVer1216 item;
    item.SetDataPath(folder);
    item.NewInventory();
    item.setCode(QStringLiteral("TRL1"));
    item.setDesc(QStringLiteral("Box trailer"));
    item.setUnitSize(QStringLiteral("EA"));
    item.setPhysical(false);
    item.Save();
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
    addTaxTexts(company);
    RecordBytes user(717, ' ');
    user.byte(8, 1).text(9, "OFFICE    ");
    InsertRecords(company.file(QStringLiteral("accuser.dat")), 717, {user.bytes()});
    InsertRecords(company.file(QStringLiteral("accmas.dat")), LedgerLength,
                  {ledgerAccount("1000000", "Bank", 50), ledgerAccount("8400000", "Sales", 90)});
    addImportedAccounts(folder);
    addNoticeRows(folder);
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

// Process > Journals: 100.00 from the sales account to the first day's customer under the
// receipts entry type, picked from the package's list; the window clears for the next journal,
// the journal statement lists it once with its two references, and the package user's batch of
// that entry type holds its two lines.
void queueManualJournal(Journey& j, const QString& folder, const std::shared_ptr<QString>& code)
{
    // Equipment hire offers no journals: the company is run as vehicle hire for them, and given
    // back its own business at the end.
    const auto runAs = [&j](std::int32_t business, const QString& what) {
        j.when(QStringLiteral("frmGridItem"), what, [&j, business](QWidget& w) {
            BusinessType() = business;
            Captions() = std::make_unique<clsCaptions>();
            j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
        });
        queueSignInAgain(j, what, false);
    };
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("package user"), [](QWidget&) {
        // Anna posts as the package's user 1, read when she signs in again.
        ExecuteCompanySql(QStringLiteral("UPDATE Users SET PasCustUserId = 1 WHERE UserName = 'anna'"));
    });
    runAs(business::VehicleHire, QStringLiteral("journals as vehicle hire"));
    auto pages = std::make_shared<QStringList>();
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("journals opened"), [&j, pages](QWidget& w) {
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Journals")});
    });
    j.when(QStringLiteral("frmProcessingJournals"), QStringLiteral("journal window"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Processing Journals"));
        auto& tax = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboTaxType(1)")));
        EXPECT_EQ(tax.count(), 2);
        EXPECT_EQ(tax.itemText(1), QStringLiteral("1 - Standard (15.00%)"));
        j.screenshot(w, QStringLiteral("journal window"));
        j.click(j.find(w, QStringLiteral("btnEntryType")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("journal entry types"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("entry types"));
        j.clickCell(w, QStringLiteral("Receipts"), true);
    });
    j.when(QStringLiteral("frmProcessingJournals"), QStringLiteral("debit account"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtEntryType"))), QStringLiteral("5 - Receipts"));
        j.click(j.find(w, QStringLiteral("btnAccount(0)")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("ledger accounts"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("Sales"), true);
    });
    j.when(QStringLiteral("frmProcessingJournals"), QStringLiteral("credit account"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAccount(0)"))), QStringLiteral("8400/000 - Sales"));
        j.choose(j.find(w, QStringLiteral("cboAccountType(1)")), QStringLiteral("C"));
        j.click(j.find(w, QStringLiteral("btnAccount(1)")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("journal customer"), [&j](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmProcessingJournals"), QStringLiteral("journal filled"), [&j, code](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAccount(1)"))), *code + QStringLiteral(" - Brink, Pieter"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Description :")), QStringLiteral("Deposit to the account"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Amount :")), QStringLiteral("100.00"));
        j.choose(j.find(w, QStringLiteral("cboTaxType(1)")), QStringLiteral("1 - Standard (15.00%)"));
        j.screenshot(w, QStringLiteral("journal filled"));
        j.click(w, QStringLiteral("Update"));
    });
    j.when(QStringLiteral("frmProcessingJournals"), QStringLiteral("journal posted"), [&j, folder, code](QWidget& w) {
        // Cleared for the next journal; the entry type stays.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtEntryType"))), QStringLiteral("5 - Receipts"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAccount(0)"))), QString());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAccount(1)"))), QString());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboAccountType(1)"))), QStringLiteral("G"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAmount"))), QStringLiteral("0.00"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM JournalProcessing WHERE DAccountReference = 1 AND "
                                              "CAccountReference = 2 AND Amount = 100")).toInt32(), 1);
        const auto user = static_cast<std::int16_t>(
            companyValue(QStringLiteral("SELECT PasCustUserId FROM Users WHERE UserName = 'anna'")).toInt32());
        EXPECT_EQ(journalBatchLines(folder, Version, 5, user),
                  (QStringList{QStringLiteral("G 8400000 RAZ00001 100.00"), QStringLiteral("D ") + *code +
                                                                                 QStringLiteral(" RAZ00002 -100.00")}));
        j.screenshot(w, QStringLiteral("cleared for the next"));
        j.click(w, QStringLiteral("View Journal History"));
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("journal history"), [&j](QWidget& w) {
        // This month's journals.
        const QDate today = clock::today();
        const QString month = QLocale(QLocale::English).monthName(today.month());
        const QString year = QString::number(today.year());
        j.choose(j.find(w, QStringLiteral("cboMonthFrom")), month);
        j.choose(j.find(w, QStringLiteral("cboYearFrom")), year);
        j.choose(j.find(w, QStringLiteral("cboMonthTo")), month);
        j.choose(j.find(w, QStringLiteral("cboYearTo")), year);
        j.screenshot(w, QStringLiteral("journal history"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QStringLiteral("frmReportHistory"), QStringLiteral("journal statement"),
                [pages](QWidget&) { return !pages->isEmpty(); }, [&j, pages](QWidget& w) {
                    const QString page = pages->first();
                    EXPECT_EQ(page.count(QStringLiteral("RAZ00001")), 1) << page.toStdString();
                    EXPECT_EQ(page.count(QStringLiteral("RAZ00002")), 1);
                    EXPECT_TRUE(page.contains(QStringLiteral("100.00")));
                    EXPECT_TRUE(page.contains(QStringLiteral("Deposit to the account")));
                    QTextBrowser browser;
                    browser.setObjectName(QStringLiteral("TempReport"));
                    browser.resize(1000, 420);
                    browser.setHtml(page);
                    j.screenshot(browser, QStringLiteral("journal statement"));
                    setDocumentOpener(nullptr);
                    j.click(w, QStringLiteral("Close"));
                });
    j.when(QStringLiteral("frmProcessingJournals"), QStringLiteral("journal window closed"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    runAs(business::EquipmentHire, QStringLiteral("equipment hire again"));
}

// From the chart: Modify > "Import Customers" copies the package's customers in, the customer
// browser lists the two new ones by name, "Import Customers Filtered" finds one by its code and
// imports it again, and "Import Suppliers" copies the supplier; back on the chart.
void queuePackageImports(Journey& j)
{
    auto& prompts = test::prompts();
    // A run lets events through while it goes: the next step waits for its label.
    const auto finished = [](const char* done) {
        return [done](QWidget& w) {
            const auto* label = w.findChild<QLabel*>(QStringLiteral("lblProgress"));
            return label && label->text() == QLatin1String(done);
        };
    };
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the imports"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Modify"), QStringLiteral("Import Customers")});
    });
    j.when(QStringLiteral("frmCustomerFromPastel"), QStringLiteral("customer import"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("customer import"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the process of Importing \nCustomers from Pastel ?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Start"));
    });
    j.whenReady(QStringLiteral("frmCustomerFromPastel"), QStringLiteral("customers imported"),
                finished("Importing Completed"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProgress"))), QStringLiteral("Importing Completed"));
        j.screenshot(w, QStringLiteral("customers imported"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("customer browser"), [&j](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("imported customers listed"), [&j](QWidget& w) {
        searchCustomers(j, w, QString(), QStringLiteral("Description"));
        const QString rows = j.rowsShown(w).join(u'\n');
        for (const char* name : {"Dlamini, Thandi", "Kruger Plant Hire", "Brink, Pieter"})
            EXPECT_TRUE(rows.contains(QString::fromLatin1(name))) << name << "\n" << rows.toStdString();
        EXPECT_TRUE(rows.contains(QStringLiteral("DLAM01")) && rows.contains(QStringLiteral("KRUG01")))
            << rows.toStdString();
        j.screenshot(w, QStringLiteral("imported customers"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the browser"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Modify"), QStringLiteral("Import Customers Filtered")});
    });
    j.when(QStringLiteral("frmCustomersFromPastelCustom"), QStringLiteral("filtered import"), [&](QWidget& w) {
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the Loading process of \nCustomers ?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Load Customers"));
    });
    j.whenReady(QStringLiteral("frmCustomersFromPastelCustom"), QStringLiteral("package customers loaded"),
                finished("Importing Completed"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboSearchBy")), QStringLiteral("Code"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Search For")), QStringLiteral("KRUG"));
        j.tickRow(w, QStringLiteral("lvCustomers"), QStringLiteral("KRUG01"));
        j.screenshot(w, QStringLiteral("filtered customer ticked"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the process of Importing \nthe Selected Customers?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Start"));
    });
    j.whenReady(QStringLiteral("frmCustomersFromPastelCustom"), QStringLiteral("filtered customer imported"),
                [&j](QWidget& w) {
                    const auto* label = w.findChild<QLabel*>(QStringLiteral("lblProgress"));
                    return label && label->text() == QStringLiteral("Importing Completed") &&
                           j.find(w, QStringLiteral("btnStart")).isEnabled();
                },
                [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProgress"))), QStringLiteral("Importing Completed"));
        // Imported again, the customer keeps its one row.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM CustomerMaster WHERE [Number] = 'KRUG01'")).toInt32(), 1);
        j.screenshot(w, QStringLiteral("filtered customer imported"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the supplier import"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Modify"), QStringLiteral("Import Suppliers")});
    });
    j.when(QStringLiteral("frmSuppliersFromPastel"), QStringLiteral("supplier import"), [&](QWidget& w) {
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the process of Importing \nSuppliers ?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Start"));
    });
    j.whenReady(QStringLiteral("frmSuppliersFromPastel"), QStringLiteral("supplier imported"),
                finished("Importing Completed"), [&j](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Description FROM SupplierMaster WHERE [Number] = 'BOL001'")).toString(),
                  QStringLiteral("Boland Steel"));
        j.screenshot(w, QStringLiteral("supplier imported"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the imports"), [](QWidget&) {});
}

// Notice is given on lets: the company turns to letting property for a while (the chart opened at
// the next sign-in follows it), and the first day's customer's invoiced let of the trailer bay, six
// days long, gets notice from its bar menu: two days earlier and a credit note of 50.00, which the
// package takes at once. The bar ends on the new date, the credit note stands against the
// customer, and the company folder's history of the customer holds it. The let's owner then sends
// the invoice of its sub-hire: Update > Supplier on the bar files it in the package, which gives
// it no number (its series has none for supplier documents), and the commission on the let
// follows it into the company's journal. The bar then offers the document to be taken back, not
// updated again; Unupdate > Supplier takes its history line alone and its commission back out of
// the journal, and the bar offers Update > Supplier again. The company then hires again, signed
// in anew on the chart.
void queueGiveNotice(Journey& j, const std::shared_ptr<QString>& code, const QString& folder)
{
    auto barWidth = std::make_shared<int>(0);
    // The let starts on the day the chart is first seen.
    auto first = std::make_shared<QDate>();
    const auto firstBar = [](QWidget& w) {
        auto* chart = qobject_cast<frmGridItem*>(&w);
        return chart ? chart : w.findChild<frmGridItem*>();
    };
    const auto turnTo = [](std::int32_t businessType) {
        BusinessType() = businessType;
        Captions() = std::make_unique<clsCaptions>();
    };
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before letting"), [&j, code, first, turnTo](QWidget& w) {
        *first = clock::today();
        const QDate start = *first;
        // The let as its booking window and the month's invoicing leave it; the trailer's package
        // item and the user's package account as their set-ups would.
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET PastelCode = 'TRL1' WHERE Code = 'TRL1'"));
        ExecuteCompanySql(QStringLiteral("UPDATE Users SET PasCustUserId = 1 WHERE UserName = 'anna'"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, "
                                         "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, "
                                         "DepartureTime, CreationTimestamp, Invoiced, InvoiceNum, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyMain, QtyTotal, TaxCode, TaxPerc, "
                                         "BranchID) VALUES (1, 'TRL1', 1500, 250, 'A', ") +
                          SqlString(*code) + QStringLiteral(", 'Brink, Pieter', ") +
                          SqlDate(DateTime::fromDate(start)) + QStringLiteral(", #08:00:00#, ") +
                          SqlDate(DateTime::fromDate(start.addDays(6))) + QStringLiteral(", #17:00:00#, ") +
                          SqlDate(DateTime::fromDate(start)) + QStringLiteral(", True, 'IN000001', 6, ") +
                          SqlDate(DateTime::fromDate(start)) +
                          QStringLiteral(", 0, 1, 1, 1, 15, (SELECT Branch FROM Item WHERE Code = 'TRL1'))"));
        turnTo(business::PropertyManagement);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    queueSignInAgain(j, QStringLiteral("letting"), false);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("let on the chart"), [&j, barWidth, firstBar](QWidget& w) {
        frmGridItem* chart = firstBar(w);
        ASSERT_NE(chart, nullptr);
        ASSERT_FALSE(chart->DrawnBars().empty());
        *barWidth = chart->BarRect(chart->DrawnBars().front()).width();
        j.screenshot(w, QStringLiteral("let before the notice"));
        chooseOnFirstBar(j, w, {QStringLiteral("Give Notice")});
    });
    j.when(QStringLiteral("frmIssueCreditNote"), QStringLiteral("notice"), [&j, first](QWidget& w) {
        const QDate start = *first;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Give Notice"));
        auto& end = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateEnd")));
        EXPECT_EQ(end.date(), start.addDays(6));
        // Two days earlier, a day at a time on the day of the date.
        j.click(end);
        QTest::keyClick(&end, Qt::Key_Home);
        for (int day = 0; day < 6 && end.date() > start.addDays(4); ++day)
            QTest::keyClick(&end, Qt::Key_Down);
        EXPECT_EQ(end.date(), start.addDays(4));
        j.click(j.find(w, QStringLiteral("chkIssueCreditNote")));
        // The company charges no tax: the amount is as it stands.
        j.typeInto(j.boxBeside(w, QStringLiteral("Amount")), QStringLiteral("50"));
        j.screenshot(w, QStringLiteral("notice with a credit note"));
        test::prompts()
            .expectMsgBox(QStringLiteral("Kestra is about to import this credit note into Pastel.\r\n\r\nDo you wish to continue ?"))
            .answer(ui::vbYes);
        test::prompts().expectMsgBox(QStringLiteral("Credit note import was successful.")).withTitle(QStringLiteral("Credit Note Import Successful"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("after the notice"),
           [&j, code, folder, first, barWidth, firstBar, turnTo](QWidget& w) {
        const QDate start = *first;
        frmGridItem* chart = firstBar(w);
        ASSERT_NE(chart, nullptr);
        ASSERT_FALSE(chart->DrawnBars().empty());
        // Two of its six days fewer.
        const int width = chart->BarRect(chart->DrawnBars().front()).width();
        EXPECT_LT(width, *barWidth);
        EXPECT_NEAR(static_cast<double>(width) / *barWidth, 4.0 / 6.0, 0.1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT DepartureDate FROM Bookings WHERE BookingNumber = 1")).toDate().date(),
                  start.addDays(4));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT DocumentNum FROM CreditNoteHistory WHERE ResNum = 1 AND ClientCode = ") +
                               SqlString(*code))
                      .toString(),
                  QStringLiteral("CN000001"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Amount FROM CreditNoteHistory WHERE ResNum = 1")).toCurrency(),
                  Currency::fromInt(50));
        ledgerlink::lib::HistoryHeaders history;
        history.SetDataPath(folder);
        history.LoadAllHistoryHeadersForCustomer(*code);
        ASSERT_EQ(history.Count(), 1);
        const auto note = history.Item(Variant(std::int32_t{1}));
        // A customer credit note, in the company's interface mode.
        EXPECT_EQ(note->DocumentType(), 104);
        EXPECT_EQ(note->DocumentNumber().trimmed(), QStringLiteral("CN000001"));
        EXPECT_EQ(note->OrderNumber().trimmed(), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(note->Total(), 50.0);
        j.screenshot(w, QStringLiteral("let after the notice"));
        // The owner's sub-hire of the let at 200.00, as the let's window leaves it, the commission
        // accounts and entry type as the set-up would, and the package's two accounts for them.
        // anna files supplier documents as package user 1; the company's shared series holds no
        // supplier invoice number, so the package files hers without one.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Subhires ([Number], SupplierCode, DateStart, DateEnd, Price, "
                                         "DurationCharged) VALUES (1, 'BOL001', ") +
                          SqlDate(DateTime::fromDate(start)) + QStringLiteral(", ") +
                          SqlDate(DateTime::fromDate(start.addDays(4))) + QStringLiteral(", 200, 1)"));
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET SubhireNum = 1 WHERE BookingNumber = 1"));
        ExecuteCompanySql(QStringLiteral("UPDATE Users SET PasSuppUserId = 1 WHERE UserName = 'anna'"));
        clsPastelParameter settings;
        settings.setForceTPInterface(true);
        settings.setTPInterfaceToForce(0);
        settings.Load();
        settings.setCommissionControlAcc(QStringLiteral("8500/000"));
        settings.setCommissionIncomeAcc(QStringLiteral("8600/000"));
        settings.setETCommissionTransfer(CommissionEntryType);
        settings.SaveOrRaise();
        InsertRecords(CompanyFolder(folder, Version).file(QStringLiteral("accmas.dat")), LedgerLength,
                      {ledgerAccount("8500000", "Commission control", 90), ledgerAccount("8600000", "Commission", 90)});
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    queueSignInAgain(j, QStringLiteral("owner's invoice"), false);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("let with its owner's sub-hire"), [&j](QWidget& w) {
        test::prompts().expectMsgBox(QStringLiteral("Supplier invoice ") + Captions()->UpdateCaption().toLower() +
                                     QStringLiteral(" completed successfully."));
        chooseOnFirstBar(j, w, {QStringLiteral("Update"), QStringLiteral("Supplier")});
    });
    // The command runs once the bar menu has closed.
    const auto updated = [](QWidget&) {
        return companyValue(QStringLiteral("SELECT COUNT(*) FROM Subhires WHERE [Number] = 1 AND Invoiced = True"))
                   .toInt32() == 1;
    };
    j.whenReady(QStringLiteral("frmGridItem"), QStringLiteral("after the owner's invoice"), updated,
                [&j, folder, turnTo](QWidget& w) {
        // The package filed the owner's document without a number; its commission followed it into
        // the company's journal.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT InvoiceNum FROM Subhires WHERE [Number] = 1")).toString(), QString());
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = '' AND "
                                              "Client_Code = 'BOL001'"))
                      .toInt32(),
                  1);
        ledgerlink::lib::AccountDocuments documents;
        documents.SetDataPath(folder);
        const auto filed = documents.Documents(QStringLiteral("BOL001"), QStringLiteral("1"), 8);
        ASSERT_EQ(filed.size(), 1u);
        EXPECT_EQ(filed[0].number, QString());
        EXPECT_EQ(filed[0].amount, Currency::fromInt(200));
        // 1,500.00 earned on the let less 200.00 due to its owner, each way.
        EXPECT_EQ(journalBatchLines(folder, Version, CommissionEntryType, 0),
                  (QStringList{QStringLiteral("G 8500000 NCT00001 -1300.00"),
                               QStringLiteral("G 8600000 NCT00001 1300.00")}));
        j.screenshot(w, QStringLiteral("let after the owner's invoice"));
        // The owner's document of another let, filed without a number a week before, alike in its
        // amount.
        ExecuteCompanySql(QStringLiteral("INSERT INTO SupplierHistory (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, "
                                         "Inv_Total, DocType) VALUES ('', ") +
                          SqlDate(DateTime::fromDate(clock::today().addDays(-7))) +
                          QStringLiteral(", 'ItemGrid', 'BOL001', 0, 200, 8)"));
        // Both invoices of the let are filed: nothing is left to update, and the owner's document
        // may be taken back.
        EXPECT_FALSE(offeredOnFirstBar(j, w).contains(QStringLiteral("Update")));
        EXPECT_TRUE(offeredOnFirstBar(j, w, {QStringLiteral("Unupdate")}).contains(QStringLiteral("Supplier")));
        test::prompts().expectMsgBox(QStringLiteral("Unupdate completed successfully."));
        chooseOnFirstBar(j, w, {QStringLiteral("Unupdate"), QStringLiteral("Supplier")});
    });
    const auto takenBack = [](QWidget&) {
        return companyValue(QStringLiteral("SELECT COUNT(*) FROM Subhires WHERE [Number] = 1 AND Invoiced = False"))
                   .toInt32() == 1;
    };
    j.whenReady(QStringLiteral("frmGridItem"), QStringLiteral("after the owner's invoice is taken back"), takenBack,
                [&j, folder, turnTo](QWidget& w) {
        // Its own history line went, the other let's stayed; its commission came back out of the
        // journal, and its document is offered to be updated again.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = '' AND "
                                              "Client_Code = 'BOL001' AND Inv_Date = ") +
                               SqlDate(DateTime::fromDate(clock::today().addDays(-7))))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SupplierHistory")).toInt32(), 1);
        EXPECT_EQ(journalBatchLines(folder, Version, CommissionEntryType, 0),
                  (QStringList{QStringLiteral("G 8500000 NCT00001 -1300.00"), QStringLiteral("G 8600000 NCT00001 1300.00"),
                               QStringLiteral("G 8500000 NCT00001 1300.00"),
                               QStringLiteral("G 8600000 NCT00001 -1300.00")}));
        EXPECT_TRUE(offeredOnFirstBar(j, w, {QStringLiteral("Update")}).contains(QStringLiteral("Supplier")));
        j.screenshot(w, QStringLiteral("let after the owner's invoice is taken back"));
        turnTo(business::EquipmentHire);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    queueSignInAgain(j, QStringLiteral("hiring again"), false);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("hire chart again"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("hire chart again"));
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

// Whether a record of the package's file begins with the text.
bool packageHolds(const QString& path, std::uint16_t length, const QByteArray& start)
{
    std::vector<std::uint8_t> name = ledgerlink::lib::AnsiText::zeroEnded(path, 256);
    std::uint8_t pos[128] = {};
    std::uint8_t key[256] = {};
    std::uint32_t n = 0;
    if (ledgerlink::lib::BTRCALL(ledgerlink::lib::btr::Open, pos, key, &n, name.data(), 0, 0) != ledgerlink::lib::btr::Success)
        return false;
    std::vector<std::uint8_t> record(length);
    bool found = false;
    for (auto op = ledgerlink::lib::btr::StepFirst; !found; op = ledgerlink::lib::btr::StepNext) {
        n = length;
        if (ledgerlink::lib::BTRCALL(op, pos, record.data(), &n, key, 0, 0) != ledgerlink::lib::btr::Success)
            break;
        found = std::equal(start.begin(), start.end(), record.begin());
    }
    ledgerlink::lib::BTRCALL(ledgerlink::lib::btr::Close, pos, nullptr, &n, key, 0, 0);
    return found;
}

// The package's group for hired goods, unless an earlier step gave it one; its items take the
// standard tax type for sales and purchases.
void givePackageHireGroup(const QString& folder)
{
    const QString groups = folder + QStringLiteral("\\accgrp.dat");
    if (packageHolds(groups, 86, QByteArrayLiteral("HIR")))
        return;
    RecordBytes group(86, ' ');
    group.text(0, "HIR").text(3, "Hire items").int16(82, 1).int16(84, 1);
    InsertRecords(groups, 86, {group.bytes()});
}

// From the chart: Modify > "Import Charges to Pastel", its "Items Not Linked List" and "Re-Generate
// List" check every charge against the package and list the charges it lacks, each with its row
// on the page. They are sent to it, under the branch's store and the package's hire group, and a
// second check lists no charge as unlinked and no row on its page.
void queueChargesToPackage(Journey& j, const QString& folder)
{
    auto& prompts = test::prompts();
    auto pages = std::make_shared<QStringList>();
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the charges"), [&j, folder, pages](QWidget& w) {
        givePackageHireGroup(folder);
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        j.menu(w, {QStringLiteral("Modify"), QStringLiteral("Import Charges to Pastel")});
    });
    const auto regenerate = [&j](QWidget& w) {
        j.click(w, QStringLiteral("Items Not Linked List"));
        j.click(w, QStringLiteral("Re-Generate List"));
    };
    // A run lets events through while it goes: the next step waits for its buttons and full bar.
    const auto finished = [&j](QWidget& w) {
        const auto& bar = static_cast<QProgressBar&>(j.find(w, QStringLiteral("prgSupervisorGeneral")));
        return j.find(w, QStringLiteral("btnImportInventory")).isEnabled() && bar.value() == bar.maximum();
    };
    const auto shootPage = [&j](const QString& page, const QString& what) {
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 360);
        browser.setHtml(page);
        j.screenshot(browser, what);
    };
    const auto unlinkedShown = [] {
        QStringList codes;
        const auto rs = OpenCompanyRecordset(QStringLiteral("SELECT Code FROM Rates WHERE NotLinkedToPastel = True "
                                                            "AND Code NOT LIKE 'ZGR%' ORDER BY Code"),
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            codes << rs->value(QStringLiteral("Code")).toString();
        return codes;
    };
    j.when(QStringLiteral("frmChargesToPastel"), QStringLiteral("charges window"), [&j, regenerate](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Update Charges/Items to Pastel"));
        j.screenshot(w, QStringLiteral("charges window"));
        regenerate(w);
    });
    auto unlinked = std::make_shared<QStringList>();
    j.whenReady(QStringLiteral("frmChargesToPastel"), QStringLiteral("charges not linked"), finished,
                [&, pages, unlinked, shootPage, unlinkedShown](QWidget& w) {
        ASSERT_EQ(pages->size(), 1);
        const QString page = pages->takeFirst();
        shootPage(page, QStringLiteral("charges not linked page"));
        *unlinked = unlinkedShown();
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvRates"));
        ASSERT_EQ(rows.size(), unlinked->size()) << rows.join(u'\n').toStdString();
        for (const QString& code : *unlinked)
            EXPECT_TRUE(page.contains(QStringLiteral("<td>") + code + QStringLiteral("</td>"))) << code.toStdString();
        EXPECT_EQ(page.count(QStringLiteral("<td>New</td>")), unlinked->size());
        j.screenshot(w, QStringLiteral("charges not linked"));
        if (rows.isEmpty())
            return;
        j.click(w, QStringLiteral("Select All"));
        auto& groups = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboInvGroup")));
        const int hire = groups.findText(QStringLiteral("HIR   -   "), Qt::MatchStartsWith);
        ASSERT_GE(hire, 0);
        j.choose(groups, groups.itemText(hire));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Update Completed"));
        j.click(w, QStringLiteral("Update"));
    });
    j.whenReady(QStringLiteral("frmChargesToPastel"), QStringLiteral("charges sent"), finished,
                [&j, regenerate, pages, unlinked, folder](QWidget& w) {
        // Every charge sent stands in the package under its code and the hire group; no failure page.
        EXPECT_TRUE(pages->isEmpty()) << pages->join(u'\n').toStdString();
        pages->clear();
        for (const QString& code : *unlinked) {
            ledgerlink::lib::clsInventoryVer1216 item;
            item.SetDataPath(folder);
            item.LoadFromCode(code);
            EXPECT_EQ(item.Code().trimmed(), code);
            item.setStoreCode(QStringLiteral("001"));
            EXPECT_EQ(item.Group().trimmed(), QStringLiteral("HIR"));
        }
        regenerate(w);
    });
    j.whenReady(QStringLiteral("frmChargesToPastel"), QStringLiteral("every charge linked"), finished,
                [&j, pages, shootPage, unlinkedShown](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w, QStringLiteral("lvRates")), QStringList());
        EXPECT_EQ(unlinkedShown(), QStringList());
        ASSERT_EQ(pages->size(), 1);
        EXPECT_FALSE(pages->front().contains(QStringLiteral("<td>New</td>")));
        shootPage(pages->front(), QStringLiteral("every charge linked page"));
        j.screenshot(w, QStringLiteral("every charge linked"));
        if (SyncWatch* watch = syncWatch())
            watch->keepPages();
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the charges"), [](QWidget&) {});
}

// Edit > Charges: a new charge "KEG" saved with "Create Item In Pastel" ticked opens "Import
// Inventory Item" on its code; with the package's inventory group chosen and every store ticked,
// Accept makes the package's item. Opened again, the charge shows its package code, and the
// company folder holds the item under that code.
void queueChargeToPackageItem(Journey& j, const QString& folder)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the new charge"), [&j, folder](QWidget& w) {
        // The company's stores are already listed.
        givePackageHireGroup(folder);
        EXPECT_GE(companyValue(QStringLiteral("SELECT COUNT(*) FROM Warehouse")).toInt32(), 1);
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")});
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges before the keg"),
           [&j](QWidget& w) { j.click(w, QStringLiteral("Add New")); });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("keg charge"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtCode")), QStringLiteral("KEG"));
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("Keg of lager"));
        j.typeInto(j.find(w, QStringLiteral("txtCostPrice")), QStringLiteral("310"));
        j.typeInto(j.find(w, QStringLiteral("txtRate")), QStringLiteral("460"));
        EXPECT_TRUE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkCreatePastel"))).isChecked());
        j.screenshot(w, QStringLiteral("charge for the package"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPastelInvImport"), QStringLiteral("package item for the charge"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Code"))), QStringLiteral("KEG"));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Description"))), QStringLiteral("Keg of lager"));
        j.choose(j.find(w, QStringLiteral("cboInvGroup")), QStringLiteral("HIR   -   Hire items"));
        j.screenshot(w, QStringLiteral("package item"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("keg listed"), [&j, folder](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT PastelCode FROM Rates WHERE Code = 'KEG'")).toString(),
                  QStringLiteral("KEG"));
        ledgerlink::lib::clsInventoryVer1216 item;
        item.SetDataPath(folder);
        item.LoadFromCode(QStringLiteral("KEG"));
        EXPECT_EQ(item.Code(), QStringLiteral("KEG"));
        EXPECT_EQ(item.Desc(), QStringLiteral("Keg of lager"));
        // The group and the prices stand in the item's record for the store; the charge is not
        // taxed, so its rate is its price without tax.
        item.setStoreCode(companyValue(QStringLiteral("SELECT WHCode FROM Warehouse")).toString());
        EXPECT_EQ(item.Group(), QStringLiteral("HIR"));
        EXPECT_DOUBLE_EQ(item.SellExcl(0), 460.0);
        EXPECT_DOUBLE_EQ(item.LastPurchAmount(), 310.0);
        j.clickCell(w, QStringLiteral("KEG"), true);
    });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("keg linked"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPastelInvCode"))), QStringLiteral("KEG"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblPastelInvDesc"))), QStringLiteral("Keg of lager"));
        j.screenshot(w, QStringLiteral("charge linked"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges after the keg"),
           [&j](QWidget& w) { j.click(w, QStringLiteral("Close")); });
}

// Modify > "Import/Update Inventory from Pastel": a tent the package holds and the company has no
// charge for is listed with the package's other items; ticked alone and imported, it becomes a
// charge under its code and description, and no other charge changes.
void queueInventoryImport(Journey& j, const QString& folder)
{
    auto& prompts = test::prompts();
    auto descriptions = std::make_shared<QString>();
    const auto chargeDescriptions = [] {
        QStringList out;
        const auto rs = OpenCompanyRecordset(QStringLiteral("SELECT Code, Description FROM Rates WHERE Code <> 'TENT' "
                                                            "ORDER BY Code"),
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(QStringLiteral("Code")).toString() + u'=' + rs->value(QStringLiteral("Description")).toString();
        return out.join(u',');
    };
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the inventory import"),
           [&j, folder, descriptions, chargeDescriptions](QWidget& w) {
        ledgerlink::lib::clsInventoryVer1216 tent;
        tent.SetDataPath(folder);
        tent.NewInventory();
        tent.setCode(QStringLiteral("TENT"));
        tent.setDesc(QStringLiteral("Frame tent 6 x 12"));
        tent.setStoreCode(companyValue(QStringLiteral("SELECT WHCode FROM Warehouse")).toString());
        tent.Save();
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Rates WHERE Code = 'TENT'")).toInt32(), 0);
        *descriptions = chargeDescriptions();
        j.menu(w, {QStringLiteral("Modify"), QStringLiteral("Import/Update Inventory from Pastel")});
    });
    j.when(QStringLiteral("frmPastelInventory"), QStringLiteral("package inventory"), [&j, &prompts](QWidget& w) {
        j.click(w, QStringLiteral("Load Inventory"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvPastelInventory"));
        EXPECT_TRUE(rows.filter(QStringLiteral("TENT")).size() == 1) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows.filter(QStringLiteral("KEG")).size() == 1) << rows.join(u'\n').toStdString();
        j.click(w, QStringLiteral("Select None"));
        j.tickRow(w, QStringLiteral("lvPastelInventory"), QStringLiteral("TENT"));
        j.screenshot(w, QStringLiteral("package inventory"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the process of Updating \r\nthe Inventory from Pastel?"))
            .answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Inventory import completed."));
        j.click(w, QStringLiteral("Import Inventory"));
    });
    const auto imported = [&j](QWidget& w) {
        return shownText(j.find(w, QStringLiteral("lblProgressFullPerc"))) == QStringLiteral("100 %") &&
               j.find(w, QStringLiteral("btnCancel")).isEnabled();
    };
    j.whenReady(QStringLiteral("frmPastelInventory"), QStringLiteral("tent imported"), imported,
                [&j, descriptions, chargeDescriptions](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Description FROM Rates WHERE Code = 'TENT'")).toString(),
                  QStringLiteral("Frame tent 6 x 12"));
        EXPECT_EQ(chargeDescriptions(), *descriptions);
        j.screenshot(w, QStringLiteral("tent imported"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the inventory import"), [](QWidget&) {});
}

TEST(Journeys, PastelSetUp)
{
    installLedgerlinkBesideProgram();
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
        // A long mount point shows cut in the middle, whole in its tip.
        QWidget& drive = j.boxBeside(w, QStringLiteral("Drive"));
        EXPECT_EQ(drive.toolTip(), packageDisk + u'/');
        EXPECT_TRUE(shownText(drive).endsWith(QStringLiteral("/disk/"))) << shownText(drive).toStdString();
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
    queueManualJournal(j, folder, code);
    queuePackageImports(j);
    queueChargesToPackage(j, folder);
    queueGiveNotice(j, code, folder);
    queueChargeToPackageItem(j, folder);
    queueInventoryImport(j, folder);
    program.start(j);
    syncWatch() = nullptr;
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
