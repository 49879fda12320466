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
#include "journeys/ProgramUnderTest.h"

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/LoadLedgerlink.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/pastel/history/HistoryHeaders.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "platform/system/Drives.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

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
    addNoticeRows(folder);
}

QString firstCustomerCode()
{
    return companyValue(QStringLiteral("SELECT [Number] FROM CustomerMaster WHERE Description = 'Brink, Pieter'"))
        .toString();
}

void queueSignInAgain(Journey& j, const QString& what, bool openSetUp = true)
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

// Notice is given on lets: the company turns to letting property for a while (the chart opened at
// the next sign-in follows it), and the first day's customer's invoiced let of the trailer bay, six
// days long, gets notice from its bar menu: two days earlier and a credit note of 50.00, which the
// package takes at once. The bar ends on the new date, the credit note stands against the
// customer, and the company folder's history of the customer holds it. The company then hires
// again, signed in anew on the chart.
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
        turnTo(business::EquipmentHire);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    queueSignInAgain(j, QStringLiteral("hiring again"), false);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("hire chart again"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("hire chart again"));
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
        makePackageCompany(folder, *code);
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
    queueGiveNotice(j, code, folder);
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
