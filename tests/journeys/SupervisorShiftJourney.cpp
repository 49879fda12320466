// The supervisor's desk: after the first day's set-up and anna's sign-in, anna's till shift holds
// a cash sale and a card payment. The supervisor sam is made with the "Supervisor Cashup" right
// and signs in; "Supervisor Shift Cashup" opens without a supervisor shift. Anna is added to its
// users and Accept opens SUP00001; her shift is listed under its till location with its total,
// selected it lists its documents; one of a sale's two lines is voided from its details and its
// transaction summary slip shown, the card payment is voided from its row's menu and its receipt
// reprinted on screen, the shift's pre-import summary page and the Z reading are opened from the
// menus, and the shift's menu closes it. With no accounting package linked, "Supervisor Shift
// Cashup" cashes the shift up: the import status lists it, the supervisor shift closes, and
// "Report" shows the cash audit report and leaves the desk, signing sam out.
//
// And a shift posted to the package: the office links a database set to a Pastel Partner company
// folder and sets the till's accounts in the Pastel set-up; anna's closed shift holds a cash sale
// and an account payment, and sam's "Supervisor Shift Cashup" posts them: the import status reads
// "Successful", the shift is cashed up, and the company's receipts batch holds the payment.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/PackageLink.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/SupervisorSetUp.h"
#include "journeys/ViewerPage.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "platform/system/Regional.h"
#include "platform/ui/ScriptedPrompts.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QTextBrowser>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

void seedAnnasDocuments()
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType, DocumentNum) VALUES ('SFT00001', 0, 0, 120, False, "
                                     "'', 9, 'REC000001')"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType, DocumentNum) VALUES ('SFT00001', 1, 0, 250, False, "
                                     "'KAYA01', 9, 'REC000002')"));
    // A sale not yet cashed up, two of one charge.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType) VALUES ('SFT00001', 0, 0, 40, False, '', 9)"));
    const QString rate = companyValue(QStringLiteral("SELECT Code FROM Rates")).toString();
    const std::int32_t sale = companyValue(QStringLiteral("SELECT MAX(ID) FROM TransactionHeader")).toInt32();
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES (?, ?, 2, 40)"),
                      {Variant(sale), Variant(rate)});
}

// The sale's lines: one of the two voided, with a reason; the document and shift totals fall.
// Its transaction summary slip is printed last.
void voidOneLine(Journey& j, QWidget& w)
{
    const QString saleId = companyValue(QStringLiteral("SELECT MAX(ID) FROM TransactionHeader")).toString();
    rightClickRow(j, j.find(w, QStringLiteral("FgHeader")), 0, saleId);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the sale's row opens no menu";
    QAction* details = nullptr;
    for (QAction* a : menu->actions())
        if (a->isVisible() && a->text() == QStringLiteral("Transaction Details"))
            details = a;
    ASSERT_NE(details, nullptr);
    j.screenshot(*menu, QStringLiteral("transaction menu"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(details).center());
    ASSERT_TRUE(j.find(w, QStringLiteral("FrameTransDetails")).isVisible());
    QWidget& lines = j.find(w, QStringLiteral("FgTransDetails"));
    EXPECT_TRUE(j.rowsShown(w, QStringLiteral("FgTransDetails")).join(u'\n').contains(QStringLiteral("| 2 | 40.00")))
        << j.rowsShown(w, QStringLiteral("FgTransDetails")).join(u'\n').toStdString();
    j.screenshot(w, QStringLiteral("sale's lines"));
    const QString rate = companyValue(QStringLiteral("SELECT Rate FROM TransactionLines WHERE TransID = ") + saleId).toString();
    rightClickRow(j, lines, 0, rate);
    auto* voidMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(voidMenu, nullptr) << "the line opens no menu";
    test::prompts().expectInputBox(QStringLiteral("Please provide a reason for this void.")).answer("customer's mistake");
    test::prompts().expectMsgBox(QStringLiteral("Void Successful"));
    QTest::mouseClick(voidMenu, Qt::LeftButton, {}, voidMenu->actionGeometry(voidMenu->actions().front()).center());
    const QString shown = j.rowsShown(w, QStringLiteral("FgTransDetails")).join(u'\n');
    EXPECT_TRUE(shown.contains(QStringLiteral("| -1 | 20.00"))) << shown.toStdString();
    EXPECT_TRUE(j.rowsShown(w, QStringLiteral("FgHeader")).join(u'\n').contains(QStringLiteral("Sales | 20.00")));
    EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftTotal"))), QStringLiteral("390.00"));
    j.screenshot(w, QStringLiteral("line voided"));
    // No supervisor printer is set up here: the slip is shown on screen.
    test::prompts().expectMsgBox(QStringLiteral("Print failed."));
    j.click(w, QStringLiteral("Transaction Summary Print"));
}

// Anna's card payment voided from its row's menu: its "TRANSACTION VOID" row follows it.
void voidThePayment(Journey& j, QWidget& w)
{
    const QString paymentId =
        companyValue(QStringLiteral("SELECT ID FROM TransactionHeader WHERE DocumentNum = 'REC000002'")).toString();
    rightClickRow(j, j.find(w, QStringLiteral("FgHeader")), 0, paymentId);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "the payment's row opens no menu";
    QAction* voidPayment = nullptr;
    for (QAction* a : menu->actions())
        if (a->isVisible() && a->text() == QStringLiteral("Void Account Payment"))
            voidPayment = a;
    ASSERT_NE(voidPayment, nullptr) << "no void offered for the payment";
    j.screenshot(*menu, QStringLiteral("payment menu"));
    test::prompts().expectMsgBox(QStringLiteral("Please make sure all invoices are unupdated before voiding the transaction."));
    test::prompts().expectInputBox(QStringLiteral("Reason for voiding the current payment.")).answer("paid twice");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(voidPayment).center());
    j.clickCell(w, QStringLiteral("SFT00001"));
    const QString documents = j.rowsShown(w, QStringLiteral("FgHeader")).join(u'\n');
    EXPECT_TRUE(documents.contains(QStringLiteral("TRANSACTION VOID | -250.00"))) << documents.toStdString();
    j.screenshot(w, QStringLiteral("payment voided"));
}

// The package company of the posted shift: its year from 1 March, its one user, a bank and a
// sales account, the store the tills sell from, the charges as service items, and the
// cash sales customer and the paying customer under the program's codes.
constexpr int PackageVersion = 14;
constexpr std::uint16_t LedgerLength = 594;
const QString PostingBranch = QStringLiteral("Stellenbosch,  Winelands");

QDate packageYearStart()
{
    const QDate today = clock::today();
    return QDate(today.year() - (today.month() < 3 ? 1 : 0), 3, 1);
}

std::vector<std::uint8_t> ledgerAccount(const char* number, const char* description, std::int16_t category)
{
    ledgerlink::test::RecordBytes r(LedgerLength, ' ');
    r.text(0, number).text(7, description).int16(47, category).int16(49, 0);
    return r.bytes();
}

void makeShiftPackageCompany(const QString& folder, const QStringList& customers)
{
    using namespace ledgerlink::test;
    const CompanyFolder company(folder, PackageVersion);
    QFile::remove(folder + QStringLiteral("/accprmsy.dat"));
    NewerCompany(folder, {0x8C, 0x20});
    std::vector<std::uint8_t> parameters = LedgerRecord(4044, true, packageYearStart());
    const char* receipts = "Receipts            ";
    std::copy(receipts, receipts + 20, parameters.begin() + 1444);
    WriteDataFile(company.file(QStringLiteral("accprmgl.dat")), 4044, {parameters});
    RecordBytes tax(2757);
    tax.int16(18, 1500);
    InsertRecords(company.file(QStringLiteral("accprmtx.dat")), 2757, {tax.bytes()});
    InsertRecords(company.file(QStringLiteral("accprmst.dat")), 1159, {RecordBytes(1159).bytes()});
    RecordBytes user(717, ' ');
    user.byte(8, 1).text(9, "OFFICE    ");
    InsertRecords(company.file(QStringLiteral("accuser.dat")), 717, {user.bytes()});
    InsertRecords(company.file(QStringLiteral("accmas.dat")), LedgerLength,
                  {ledgerAccount("1000000", "Bank", 50), ledgerAccount("8400000", "Sales", 90)});
    RecordBytes store(458, ' ');
    store.text(0, "001").byte(43, 0);
    InsertRecords(company.file(QStringLiteral("accstore.dat")), 458, {store.bytes()});
    // Every charge as a service item of the package, under its own code.
    ExecuteCompanySql(QStringLiteral("UPDATE Rates SET PastelCode = Code"));
    const db::RecordsetPtr rates = OpenCompanyRecordset(QStringLiteral("SELECT Code, Description FROM Rates"),
                                                        db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rates->eof(); rates->moveNext()) {
        ledgerlink::lib::clsInventoryVer1216 item;
        item.SetDataPath(folder);
        item.NewInventory();
        item.setCode(rates->field(0).value().toString());
        item.setDesc(rates->field(1).value().toString().left(40));
        item.setUnitSize(QStringLiteral("EA"));
        item.setPhysical(false);
        item.Save();
    }
    rates->close();
    for (const QString& code : customers) {
        ledgerlink::lib::clsCustomerVer14 customer;
        customer.SetDataPath(folder);
        customer.NewCustomer();
        customer.setNumber(code);
        customer.setDescription(
            companyValue(QStringLiteral("SELECT Description FROM CustomerMaster WHERE [Number] = ") + SqlString(code))
                .toString());
        customer.Save();
    }
}

// Anna's closed shift: a cash sale of two deliveries and the first day's customer's payment.
void seedPostedShift(const QString& payer)
{
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status, SupervisorShiftNumber) "
                                     "SELECT 'SFT00001', UserId, True, 'SUP00001' FROM Users WHERE UserName = 'anna'"));
    const QString ended = SqlDateTime(DateTime::fromDate(clock::today()));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType, DocumentNum, PaymentDate) VALUES ('SFT00001', 0, 0, 40, "
                                     "False, '', 9, 'REC000001', ") + ended + QStringLiteral(")"));
    const std::int32_t sale = companyValue(QStringLiteral("SELECT MAX(ID) FROM TransactionHeader")).toInt32();
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES (?, 'DEL', 2, 40)"),
                      {Variant(sale)});
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                                     "Status, CustCode, OrderType, DocumentNum, PaymentDate) VALUES ('SFT00001', 1, 0, 250, "
                                     "False, ?, 9, 'REC000002', ") + ended + QStringLiteral(")"),
                      {Variant(payer)});
}

void signInOnTheSet(Journey& j, const QString& what)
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
        j.choose(j.find(w, QStringLiteral("cboBranches")), PostingBranch);
        j.click(w, QStringLiteral("Accept"));
    });
}

TEST(Journeys, SupervisorShift)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("supervisor-shift"));
    auto pages = std::make_shared<QStringList>();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("anna's shift"), [&](QWidget&) {
        openAnnasShift();
        seedAnnasDocuments();
    });
    queueSupervisorSignIn(j);
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor's desk"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Supervisor Shift Cashup"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblUser"))), QStringLiteral("sam"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QString());
        j.screenshot(w, QStringLiteral("opened"));
        j.click(w, QStringLiteral("Supervisor Open Shift"));
        EXPECT_TRUE(j.find(w, QStringLiteral("FrameSelectUser")).isVisible());
        // Anna holds the item grid: her till is the front desk.
        j.clickCell(w, QStringLiteral("anna (Front Desk)"));
        j.click(w, QStringLiteral("Add User"));
        ASSERT_TRUE(j.rowsShown(w, QStringLiteral("FgSelectedUsers")).join(u'\n').startsWith(QStringLiteral("anna (Front Desk)")));
        j.screenshot(w, QStringLiteral("anna chosen"));
        j.click(w, QStringLiteral("Accept"));
        EXPECT_FALSE(j.find(w, QStringLiteral("FrameSelectUser")).isVisible());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
        const QStringList shifts = j.rowsShown(w, QStringLiteral("FgShift"));
        EXPECT_TRUE(shifts.join(u'\n').contains(QStringLiteral("Front Desk"))) << shifts.join(u'\n').toStdString();
        ASSERT_TRUE(shifts.join(u'\n').contains(QStringLiteral("SFT00001 | anna | 410.00"))) << shifts.join(u'\n').toStdString();
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftTotal"))), QStringLiteral("410.00"));
        j.clickCell(w, QStringLiteral("SFT00001"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblFgHeader"))), QStringLiteral("Transaction (SFT00001)"));
        const QStringList documents = j.rowsShown(w, QStringLiteral("FgHeader"));
        EXPECT_TRUE(documents.join(u'\n').contains(QStringLiteral("Sales | 120.00"))) << documents.join(u'\n').toStdString();
        EXPECT_TRUE(documents.join(u'\n').contains(QStringLiteral("KAYA01"))) << documents.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("anna's shift selected"));
        voidOneLine(j, w);
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("transaction summary slip"), [&](QWidget& w) {
        // The two rung up, the one voided taken off, and the total the sale stands at.
        expectShown(w, {"x2 Delivery", "40.00", "x-1 Delivery", "-20.00", "Total:", "20.00"});
        j.screenshot(w, QStringLiteral("transaction summary slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("slip printed"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("btnTransDetClose")));
        EXPECT_FALSE(j.find(w, QStringLiteral("FrameTransDetails")).isVisible());
        voidThePayment(j, w);
        // The voided payment's receipt reprinted on screen ("Print to :" is "Screen Print").
        const QString paymentId =
            companyValue(QStringLiteral("SELECT ID FROM TransactionHeader WHERE DocumentNum = 'REC000002'")).toString();
        rightClickRow(j, j.find(w, QStringLiteral("FgHeader")), 0, paymentId);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the payment's row opens no menu";
        QAction* reprint = nullptr;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->text() == QStringLiteral("Reprint Receipt"))
                reprint = a;
        ASSERT_NE(reprint, nullptr) << "no reprint offered for the payment";
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(reprint).center());
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("receipt reprinted"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("receipt reprinted"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("menus' pages"), [&](QWidget& w) {
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        rightClickRow(j, j.find(w, QStringLiteral("FgShift")), 1, QStringLiteral("SFT00001"));
        auto* shiftMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(shiftMenu, nullptr) << "the shift's row opens no menu";
        QAction* preImport = nullptr;
        for (QAction* a : shiftMenu->actions())
            if (a->isVisible() && a->text() == QStringLiteral("Shift Pre-Import Summary"))
                preImport = a;
        ASSERT_NE(preImport, nullptr);
        QTest::mouseClick(shiftMenu, Qt::LeftButton, {}, shiftMenu->actionGeometry(preImport).center());
        ASSERT_EQ(pages->size(), 1);
        EXPECT_TRUE(pages->front().contains(QStringLiteral("SFT00001"))) << pages->front().toStdString();
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 700);
        browser.setHtml(pages->front());
        j.screenshot(browser, QStringLiteral("pre-import summary"));
        pages->clear();
        j.menu(w, {QStringLiteral("Credit Note"), QStringLiteral("Shift Summary")});
    });
    j.when(QStringLiteral("frmPOSSupervisor"), QStringLiteral("Z reading"), [&](QWidget& w) {
        const QString shifts = j.rowsShown(w).join(u'\n');
        EXPECT_TRUE(shifts.contains(QStringLiteral("SFT00001"))) << shifts.toStdString();
        j.screenshot(w, QStringLiteral("Z reading"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("back at the desk"), [&](QWidget& w) {
        rightClickRow(j, j.find(w, QStringLiteral("FgShift")), 1, QStringLiteral("SFT00001"));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the shift's row opens no menu";
        QAction* close = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Close Shift"))
                close = a;
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(close->isEnabled());
        j.screenshot(*menu, QStringLiteral("shift menu"));
        test::prompts().expectMsgBox(QStringLiteral("Cash up Shift SFT00001 ?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(QStringLiteral("Shift SFT00001 closed successfully."));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
    });
    // The steps of the right click run the event loop: the next step waits for the close.
    const auto closed = [](QWidget&) {
        return companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                           "Status = False AND ShiftTotal = 140"))
                   .toInt32() == 1;
    };
    j.whenReady(QStringLiteral("frmShiftReceipt"), QStringLiteral("shift closed"), closed, [&](QWidget& w) {
        test::prompts().expectMsgBox(QStringLiteral("Batch Shift selected.Continue Cashup?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(QStringLiteral("Continue Cashup?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Supervisor Shift Cashup"));
        EXPECT_TRUE(j.find(w, QStringLiteral("FrameImport")).isVisible());
        const QStringList results = j.rowsShown(w, QStringLiteral("FgImportStatus"));
        EXPECT_TRUE(results.join(u'\n').contains(QStringLiteral("SFT00001 | Successful"))) << results.join(u'\n').toStdString();
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                              "CashUpStatus = True")).toInt32(), 1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionSupervisorShift WHERE [Number] = "
                                              "'SUP00001' AND Status = True")).toInt32(), 1);
        j.screenshot(w, QStringLiteral("cashed up"));
        j.click(w, QStringLiteral("Report"));
        ASSERT_EQ(pages->size(), 1);
        EXPECT_TRUE(pages->front().contains(QStringLiteral("Supervisor Cash Audit Report")));
        EXPECT_TRUE(pages->front().contains(QStringLiteral("SFT00001 - anna"))) << pages->front().toStdString();
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 700);
        browser.setHtml(pages->front());
        j.screenshot(browser, QStringLiteral("cash audit report"));
        setDocumentOpener(nullptr);
    });
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("supervisor signed out"), loginOffered, [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("signed out"));
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

TEST(Journeys, SupervisorShiftPosted)
{
    installLedgerlinkBesideProgram();
    ProgramUnderTest program;
    Journey j(QStringLiteral("supervisor-shift-posted"));
    auto& prompts = test::prompts();
    const QString folder = test::scratchFolder() + QStringLiteral("/Winelands");
    const QString setName = QStringLiteral("Winelands Pastel");
    auto payer = std::make_shared<QString>();

    queueFirstDaySetUp(j);
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    queueContractCustomer(j);
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer made"), [&](QWidget& w) {
        *payer = companyValue(QStringLiteral("SELECT [Number] FROM CustomerMaster WHERE Description = 'Brink, Pieter'")).toString();
        EXPECT_FALSE(payer->isEmpty());
        j.pressEscape(w);
    });
    queueBranchUserSignIn(j);
    // Sam is made before the link: on a Pastel Partner link the user window adds no users.
    queueSupervisorSignIn(j);
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor opens his shift"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Supervisor Open Shift"));
        j.clickCell(w, QStringLiteral("anna (Front Desk)"));
        j.click(w, QStringLiteral("Add User"));
        j.click(w, QStringLiteral("Accept"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
        j.click(w, QStringLiteral("Close"));
    });
    signInOnTheSet(j, QStringLiteral("anna before the link"));
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the database set"), [&](QWidget& w) {
        // The till's cash sales go to a customer account of their own.
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster ([Number], Description) VALUES ('CASH01', 'Cash Sales')"));
        makeShiftPackageCompany(folder, {*payer, QStringLiteral("CASH01")});
        // The package keeps the customers already, and anna posts to it as its user 1.
        ExecuteCompanySql(QStringLiteral("UPDATE CustomerMaster SET ToPastel = True, UpdatePastel = True"));
        ExecuteCompanySql(QStringLiteral("UPDATE Users SET UsePastel = True, PasCustUserId = 1 WHERE UserName IN ('anna', 'sam')"));
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Database Set")});
    });
    j.when(QStringLiteral("frmSetupDatabaseSet"), QStringLiteral("database sets"), [&](QWidget& w) {
        j.click(w, QStringLiteral("New"));
        j.typeInto(j.find(w, QStringLiteral("txtAddNew")), setName);
        j.choose(j.boxBeside(w, QStringLiteral("Interface :")), QStringLiteral("Pastel"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Kestra Database:")), program.databasePath());
        j.typeInto(j.boxBeside(w, QStringLiteral("Pastel Company Path")), folder);
        j.click(w, QStringLiteral("Save"));
        j.screenshot(w, QStringLiteral("set saved"));
        j.click(w, QStringLiteral("Close"));
    });
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        j.choose(reach(QStringLiteral("cboInterface")), QStringLiteral("Pastel"));
    });
    j.inMain(QStringLiteral("database set arrow"), [&](QWidget& w) {
        prompts.expectMsgBox(QStringLiteral("Select Database Set: '") + setName + QStringLiteral("' ?")).answer(ui::vbYes);
        j.toolbar(w, QStringLiteral("Database Set"), setName);
    });
    signInOnTheSet(j, QStringLiteral("on the set"));
    // The till's accounts in the package: the cash sales customer, the daily takings account and
    // the receipts journal's entry type.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart on the set"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Pastel")});
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("Pastel set-up"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("POS"));
        j.click(j.find(w, QStringLiteral("btnBrowseCashSales")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("cash sales customer"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Ca"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Cash Sales"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("cash sales chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashSalesNum"))), QStringLiteral("CASH01"));
        j.click(j.find(w, QStringLiteral("btnBrowseCashOnHand")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("balance sheet accounts"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Bank"), true);
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("POS accounts"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashOnHandNum"))), QStringLiteral("1000/000"));
        j.typeInto(j.find(w, QStringLiteral("txtDiscountAcc")), QStringLiteral("8400/000"));
        j.typeInto(j.find(w, QStringLiteral("txtETAccountPaymentsNum")), QStringLiteral("5"));
        j.screenshot(w, QStringLiteral("till accounts"));
        j.click(w, QStringLiteral("Accept"));
    });
    signInOnTheSet(j, QStringLiteral("after the set-up"));
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("anna's shift"), [&](QWidget& w) {
        seedPostedShift(*payer);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out for the supervisor"), loginOffered, [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("supervisor signs in on the set"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("sam1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor's desk on the link"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
        const QStringList shifts = j.rowsShown(w, QStringLiteral("FgShift"));
        ASSERT_TRUE(shifts.join(u'\n').contains(QStringLiteral("SFT00001 | anna | 290.00"))) << shifts.join(u'\n').toStdString();
        j.clickCell(w, QStringLiteral("SFT00001"));
        j.screenshot(w, QStringLiteral("anna's shift"));
        rightClickRow(j, j.find(w, QStringLiteral("FgShift")), 1, QStringLiteral("SFT00001"));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the shift's row opens no menu";
        QAction* close = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Close Shift"))
                close = a;
        ASSERT_NE(close, nullptr);
        prompts.expectMsgBox(QStringLiteral("Cash up Shift SFT00001 ?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Shift SFT00001 closed successfully."));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
    });
    const auto closed = [](QWidget&) {
        return companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                           "Status = False")).toInt32() == 1;
    };
    j.whenReady(QStringLiteral("frmShiftReceipt"), QStringLiteral("posted"), closed, [&](QWidget& w) {
        prompts.expectMsgBox(QStringLiteral("Batch Shift selected.Continue Cashup?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Continue Cashup?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Supervisor Shift Cashup"));
        const QStringList results = j.rowsShown(w, QStringLiteral("FgImportStatus"));
        EXPECT_TRUE(results.join(u'\n').contains(QStringLiteral("SFT00001 | Successful"))) << results.join(u'\n').toStdString();
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                              "CashUpStatus = True")).toInt32(), 1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber = 'SFT00001' AND "
                                              "SupervisorCashupStatus = False")).toInt32(), 0);
        // The payment's journal in the receipts batch of sam's package user.
        const QStringList batch = journalBatchLines(folder, PackageVersion, 5, 1);
        EXPECT_TRUE(batch.filter(*payer).join(u'\n').contains(QStringLiteral("-250.00"))) << batch.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("posted"));
        j.click(w, QStringLiteral("Close"));
    });
    j.whenReady(QString(), QStringLiteral("supervisor left"), loginOffered, [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("signed out"));
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
