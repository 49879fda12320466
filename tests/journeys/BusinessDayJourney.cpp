// The rental business day as its users run it. After the first day's set-up anna is made the
// branch's dedicated cashier and the supervisor sam opens his shift with anna under it; anna's
// sign-in opens her till shift. The till settings get their return-fee charges and a second
// trailer is added to the items. A new customer's contract takes both trailers, its deposit paid
// at the till in cash; they go on rent, the clock moves on and one comes back on time, the other a
// day late with its fee; the balance is paid by card and "Update" invoices the contract. A
// consumable is made and sold at the point of sale for cash, and one is brought back for its money.
// Anna counts her till one coin short and cashes her shift up, the shift summary on screen; with
// the company on its own books, sam signs in and cashes the shift up. The figures are checked
// against the stored rows.
//
// And the same day posted: once anna has cashed up, the office has the supervisor's cash-up post
// shortages and overs, links the workstation to a Pastel Partner company folder and sets the
// till's, the short/over and the deposit accounts in the Pastel set-up; sam's cash-up posts the
// shift, and the company folder, read back through the library, holds the contract's invoice, the
// deposit and card receipts, one cash-sale invoice of the shop's sale and refund, and the
// short/over journal of -1.00, each for what its stored money document holds.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/PackageLink.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/SupervisorSetUp.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "ledgerlink/pastel/history/HistoryHeaders.h"
#include "ledgerlink/pastel/history/HistoryLines.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

double money(const QString& sql) { return companyValue(sql).toDouble(); }

constexpr double Deposit = 250.0;
constexpr double LateFee = 115.0;  // the delivery charge, 100.00 and its tax
// The cash the till takes: the deposit and three pairs of gloves, less the pair brought back.
constexpr double CashTaken = Deposit + 3 * 23.0 - 23.0;

// What the contract's lines charge, as stored.
double hire()
{
    return money(QStringLiteral("SELECT SUM(ItemPrice) FROM Bookings INNER JOIN Groups ON Bookings.GroupNumber = "
                                "Groups.[Number] WHERE Groups.OrderNum = 'PO-126'"));
}

QString amount(double value) { return QString::number(value, 'f', 2); }

int rows(const QString& sql) { return companyValue(sql).toInt32(); }

// The slip on screen, pictured and exported to a PDF kept beside the journey's pictures; its text
// holds `title` when the system has a PDF reader. A message the till shows once the slip is closed
// contains `then`, when given.
void queueSlipToPdf(Journey& j, const QString& what, const QString& file, const QString& title,
                    const QString& then = {})
{
    j.when(QStringLiteral("frmCRViewer"), what, [&j, what, file, title, then](QWidget& w) {
        j.screenshot(w, what);
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/business-day");
        QDir().mkpath(folder);
        const QString pdf = folder + u'/' + file;
        QFile::remove(pdf);
        test::prompts().expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (!reader.isEmpty() && QFile::exists(pdf)) {
            QProcess p;
            p.start(reader, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            p.waitForFinished(30000);
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            EXPECT_TRUE(text.contains(title)) << text.toStdString();
        }
        if (!then.isEmpty())
            test::prompts().expectMsgBox(ui::TextMatch::contains(then));
        j.pressEscape(w);
    });
}

// Setup > Company POS: the charges the return fees are raised under, the delivery charge for each,
// picked from the charge list.
void queueReturnFeeCharges(Journey& j)
{
    j.inMain(QStringLiteral("till settings"),
             [&j](QWidget& w) { j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company POS")}); });
    for (const char* picker : {"btnLateReturn", "btnReplacement", "btnRepair", "btnHygieneCode"}) {
        const QString name = QString::fromLatin1(picker);
        j.when(QStringLiteral("frmSetupCompanyPOS"), QStringLiteral("pick for ") + name,
               [&j, name](QWidget& w) { j.click(j.find(w, name)); });
        j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("charge for ") + name, [&j](QWidget& w) {
            j.clickCell(w, QStringLiteral("DEL"));
            j.click(w, QStringLiteral("Accept"));
        });
    }
    j.when(QStringLiteral("frmSetupCompanyPOS"), QStringLiteral("return fee charges"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtLateReturnCode"))), QStringLiteral("DEL"));
        j.screenshot(w, QStringLiteral("return fee charges"));
        test::prompts().expectMsgBox(QStringLiteral("The program has to be restarted before some changes will take effect."));
        j.click(w, QStringLiteral("Accept"));
    });
}

// The tool bar's item list: a second trailer, TRL2 at 100.00 a day, for the day's contract.
void queueSecondTrailer(Journey& j)
{
    j.inMain(QStringLiteral("items"), [&j](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Items")); });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item list"),
           [&j](QWidget& w) { j.click(w, QStringLiteral("Add New")); });
    j.when(QStringLiteral("frmAddItem"), QStringLiteral("second trailer"), [&j](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Code")), QStringLiteral("TRL2"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Item Category")), QStringLiteral("1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Item Sub Category")), QStringLiteral("1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Plant Number")), QStringLiteral("P200"));
        j.clickTab(w, QStringLiteral("Financial"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Per Day")), QStringLiteral("100"));
        j.screenshot(w, QStringLiteral("second trailer"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("second trailer listed"), [&j](QWidget& w) {
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM Item WHERE Code = 'TRL2' AND Price1 = 100 AND Branch = "
                                      "(SELECT Branch FROM Item WHERE Code = 'TRL1')")),
                  1);
        j.screenshot(w, QStringLiteral("both trailers"));
        j.click(w, QStringLiteral("Close"));
    });
}

// The tool bar's new-contract road: the first day's customer made in the customer browser, a new
// contract at the customer's site with the trailers TRL1 and TRL2 added, saved, and a 250.00
// deposit raised and paid at the till in cash; the trailers put on rent and returned, TRL1 late,
// and the balance paid by card ("Contract Payment"), each slip on screen.
void queueContractWithDeposit(Journey& j, const std::shared_ptr<QString>& cardDue)
{
    j.inMain(QStringLiteral("new contract"),
             [&j](QWidget& w) { j.toolbar(w, QStringLiteral("Contract Cash - New / Edit")); });
    queueContractCustomer(j);
    queueNewContractAtSite(j);
    j.when(QStringLiteral("frmGroups"), QStringLiteral("contract for the day"), [&j](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Order Number :")), QStringLiteral("PO-126"));
        // A hire from the Friday to the Tuesday after: two weekdays charged.
        auto& end = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpEndDate")));
        const QDate start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpStartDate"))).date();
        j.click(end);
        QTest::keyClick(&end, Qt::Key_Home);
        for (int day = 0; day < 10 && end.date() < start.addDays(4); ++day)
            QTest::keyClick(&end, Qt::Key_Up);
        EXPECT_EQ(end.date(), start.addDays(4));
        j.clickTab(w, QStringLiteral("Hire Item"));
        j.click(w, QStringLiteral("Add New <F3>"));
    });
    j.when(QStringLiteral("frmSelectItemListView"), QStringLiteral("trailer"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("TRL1"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("first line"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add New <F3>"));
    });
    j.when(QStringLiteral("frmSelectItemListView"), QStringLiteral("second trailer"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("TRL2"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("deposit raised"), [&j](QWidget& w) {
        const QString lines = j.rowsShown(w, QStringLiteral("lvBookings")).join(u'\n');
        EXPECT_TRUE(lines.contains(QStringLiteral("TRL1")) && lines.contains(QStringLiteral("TRL2"))) << lines.toStdString();
        j.click(w, QStringLiteral("Save"));
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM Groups WHERE OrderNum = 'PO-126'")), 1);
        j.screenshot(w, QStringLiteral("contract saved"));
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Deposits"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Deposit Amount :")), QStringLiteral("250"));
        j.click(j.find(w, QStringLiteral("btnDepRaise")));
        j.screenshot(w, QStringLiteral("deposit raised"));
        j.click(w, QStringLiteral("Pay Deposit"));
    });
    j.when(QStringLiteral("frmPOSDeposits"), QStringLiteral("deposit at the till"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("250.00"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Payment Received :")), QStringLiteral("250"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("deposit window"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    queueSlipToPdf(j, QStringLiteral("deposit slip"), QStringLiteral("Deposit Receipt.pdf"),
                   QStringLiteral("DEPOSIT RECEIPT"));
    j.when(QStringLiteral("frmGroups"), QStringLiteral("deposit paid"), [&j](QWidget& w) {
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 3 AND Price1 = "
                                      "250 AND CashAmount = 250 AND ShiftNumber = 'SFT00001'")),
                  1);
        j.screenshot(w, QStringLiteral("deposit paid"));
        if (j.find(w, QStringLiteral("btnEdit")).isVisible())
            j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Hire Item"));
        j.click(w, QStringLiteral("On Rent <F8>"));
        j.click(w, QStringLiteral("Apply Selection <F2>"));
    });
    // Each line put on rent asks its own date.
    for (const char* line : {"on rent date", "second on rent date"}) {
        j.when(QStringLiteral("frmDateSelection"), QString::fromLatin1(line), [&j, line](QWidget& w) {
            j.screenshot(w, QString::fromLatin1(line));
            j.click(w, QStringLiteral("Accept"));
        });
    }
    j.when(QStringLiteral("frmGroups"), QStringLiteral("on rent"), [&j](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Groups WHERE OrderNum = 'PO-126'")).toString(),
                  QStringLiteral("L"));
        j.screenshot(w, QStringLiteral("trailers on rent"));
        // The Tuesday the hire ends: TRL2 comes back on time.
        clock::pin(DateTime::fromDate(clock::today().addDays(4), QTime(10, 30)));
        j.click(j.find(w, QStringLiteral("btnReturn")));
        j.tickRow(w, QStringLiteral("lvBookings"), QStringLiteral("TRL2"));
        j.click(w, QStringLiteral("Apply Selection <F2>"));
    });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("returned on time"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Select Return Date"));
        j.screenshot(w, QStringLiteral("returned on time"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("one back"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("one trailer back"));
        // The Wednesday after: TRL1 comes back a day after it was due.
        clock::pin(DateTime::fromDate(clock::today().addDays(1), QTime(10, 30)));
        if (j.find(w, QStringLiteral("btnEdit")).isVisible())
            j.click(w, QStringLiteral("Edit"));
        j.click(j.find(w, QStringLiteral("btnReturn")));
        j.click(w, QStringLiteral("Select All<F5>"));
        j.click(w, QStringLiteral("Apply Selection <F2>"));
    });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("returned a day late"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Select Return Date"));
        j.click(j.find(w, QStringLiteral("chkLateReturn")));
        j.click(j.find(w, QStringLiteral("radExtraFee")));
        j.screenshot(w, QStringLiteral("returned late with a fee"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("finalised"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Finalise Contract"));
        EXPECT_TRUE(j.find(w, QStringLiteral("lblInvoiceAndPayments")).isVisible());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTotalDue"))), amount(hire() + LateFee - Deposit));
        j.screenshot(w, QStringLiteral("finalise with the deposit"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSDepartures"), QStringLiteral("balance by card"), [&j, cardDue](QWidget& w) {
        *cardDue = shownText(j.find(w, QStringLiteral("txtPaymentDue")));
        // The hire and the late-return fee, less the deposit.
        EXPECT_EQ(*cardDue, amount(hire() + LateFee - Deposit));
        j.choose(j.find(w, QStringLiteral("cboPaymentType")), QStringLiteral("Credit Card"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentReceived"))), *cardDue);
        j.typeInto(j.boxBeside(w, QStringLiteral("Credit Card Number :")), QStringLiteral("4111 0000"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("card payment"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    queueSlipToPdf(j, QStringLiteral("card slip"), QStringLiteral("Contract Payment.pdf"), QStringLiteral("Credit Card"),
                   QStringLiteral(" change : 0.00"));
    j.when(QStringLiteral("frmGroups"), QStringLiteral("returned and paid"), [&j, cardDue](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Groups WHERE OrderNum = 'PO-126'")).toString(),
                  QStringLiteral("A"));
        EXPECT_EQ(money(QStringLiteral("SELECT SUM(CreditCardAmount) FROM TransactionHeader WHERE TransactionType = 1 "
                                       "AND ShiftNumber = 'SFT00001'")),
                  cardDue->toDouble());
        j.screenshot(w, QStringLiteral("returned and paid"));
        j.click(w, QStringLiteral("Save"));
        test::prompts().expectMsgBox(QStringLiteral("Update Contract invoice ?")).answer(ui::vbYes);
        test::prompts().expectMsgBox(QStringLiteral("Contract invoice update completed successfully."));
        j.click(w, QStringLiteral("Update"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("invoiced"), [&j](QWidget& w) {
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14")), 1);
        j.screenshot(w, QStringLiteral("invoiced"));
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the contract"),
           [&j](QWidget& w) { j.click(w, QStringLiteral("Close")); });
}

// Edit > Charges: the consumable "GLV" (work gloves, 23.00 with VAT) sold at the front desk and in
// the shop.
void queueConsumable(Journey& j)
{
    j.inMain(QStringLiteral("charges for the shop"),
             [&j](QWidget& w) { j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")}); });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("consumable"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtCode")), QStringLiteral("GLV"));
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("Work gloves"));
        // The company allows no tax of its own: the first taxed code chosen ticks the charge's
        // hidden "Allow" box, which fills the list again with entry 0 chosen; chosen again, it holds.
        j.choose(j.boxBeside(w, QStringLiteral("Sales Tax Code")), QStringLiteral("1 - VAT (15%)"), 2);
        j.typeInto(j.boxBeside(w, QStringLiteral("Rate Incl")), QStringLiteral("23"));
        j.clickTab(w, QStringLiteral("Properties"));
        for (QCheckBox* box : w.findChildren<QCheckBox*>(QStringLiteral("chkItem")))
            if (box->text() == QStringLiteral("POS Item") || box->text() == QStringLiteral("Shop Item"))
                j.click(*box);
        j.screenshot(w, QStringLiteral("sold at the till"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("consumable listed"), [&j](QWidget& w) {
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM Rates WHERE Code = 'GLV' AND POSItem = True AND ShopItem = "
                                      "True AND TaxCode = 1 AND Rate = 23")),
                  1);
        j.click(w, QStringLiteral("Close"));
    });
}

// POS: three pairs of gloves for cash, paid exactly.
void queueShopSale(Journey& j)
{
    auto& prompts = test::prompts();
    const auto charges = [&j](QWidget& w) { return !j.rowsShown(w, QStringLiteral("lvAvailableItems")).isEmpty(); };
    j.inMain(QStringLiteral("shop"), [&j](QWidget& w) { j.toolbar(w, QStringLiteral("POS")); });
    j.whenReady(QStringLiteral("frmPOSSales"), QStringLiteral("sale window"), charges, [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SFT00001"));
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        j.typeInto(search, QStringLiteral("GLV"));
        j.pressEnter(search);
        j.click(j.find(w, QStringLiteral("btnForward")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("three pairs"), [&j](QWidget& w) {
        auto& quantity = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemQty")));
        quantity.selectAll();
        j.typeInto(quantity, QStringLiteral("3"));
        j.screenshot(w, QStringLiteral("three pairs"));
        j.click(j.find(w, QStringLiteral("btnQtyAccept")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("cash for the gloves"), [&j, &prompts](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("69.00"));
        auto& received = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtPaymentReceived")));
        received.selectAll();
        j.typeInto(received, QStringLiteral("69.00"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("gloves for cash"));
        prompts.expectMsgBox(QStringLiteral("Customer change : 0.00"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("sale slip"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("sale slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("sale saved"), [&j](QWidget& w) {
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 0 AND PaymentType "
                                      "= 0 AND Price1 = 69 AND ShiftNumber = 'SFT00001'")),
                  1);
        // The customer brings one pair back: a sale of minus one pays the money out.
        j.click(w, QStringLiteral("<F3> - New"));
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        j.typeInto(search, QStringLiteral("GLV"));
        j.pressEnter(search);
        j.click(j.find(w, QStringLiteral("btnForward")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("one pair back"), [&j](QWidget& w) {
        auto& quantity = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemQty")));
        quantity.selectAll();
        j.typeInto(quantity, QStringLiteral("-1"));
        j.click(j.find(w, QStringLiteral("btnQtyAccept")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("cash back"), [&j, &prompts](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("-23.00"));
        auto& received = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtPaymentReceived")));
        received.selectAll();
        j.typeInto(received, QStringLiteral("-23.00"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("one pair refunded"));
        prompts.expectMsgBox(QStringLiteral("Customer change : 0.00"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("refund slip"), [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("refund slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("refund saved"), [&j](QWidget& w) {
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 0 AND PaymentType "
                                      "= 0 AND Price1 = -23 AND CashAmount = -23 AND ShiftNumber = 'SFT00001'")),
                  1);
        j.click(w, QStringLiteral("Close"));
    });
}

// Anna's till counted one 1.00 coin short of the cash it should hold, and her shift cashed up;
// the shift summary on screen.
void queueTillCashUp(Journey& j, const std::shared_ptr<QStringList>& pages, const std::shared_ptr<QString>& cardDue)
{
    j.inMain(QStringLiteral("till cash-up"),
             [&j](QWidget& w) { j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Shift Cash Up")); });
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("shift to count"), [&j, cardDue](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNumberDesc"))), QStringLiteral("SFT00001"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftStatus"))), QStringLiteral("OPEN"));
        // The money taken and the contract's invoice.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtShiftTotal"))),
                  amount(CashTaken + cardDue->toDouble() + hire() + LateFee));
        j.choose(j.find(w, QStringLiteral("ComboTransactionType")), QStringLiteral("All Transactions"));
        const QStringList documents = j.rowsShown(w, QStringLiteral("fgTransactions"));
        EXPECT_EQ(documents.size(), 6) << documents.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("shift to count"));
        j.click(w, QStringLiteral("Money Count"));
    });
    j.when(QStringLiteral("frmMoneyCount"), QStringLiteral("money count"), [&j, cardDue](QWidget& w) {
        // 200.00, 50.00, two 20.00 and 5.00: one 1.00 coin short of the 296.00 taken.
        const std::pair<int, const char*> counted[] = {{0, "1"}, {2, "1"}, {3, "2"}, {5, "1"}};
        for (const auto& [index, qty] : counted) {
            auto& box = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtQty%1").arg(index)));
            j.click(box);
            box.selectAll();
            j.typeInto(box, QString::fromLatin1(qty));
        }
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCashAmount"))), amount(CashTaken - 1.0));
        // The card slips add up to the contract's card payment.
        j.typeInto(j.find(w, QStringLiteral("txtCreditCardAmount")), *cardDue);
        j.screenshot(w, QStringLiteral("counted"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSCashUp"), QStringLiteral("short"), [&j, pages](QWidget& w) {
        j.screenshot(w, QStringLiteral("one coin short"));
        j.click(w, QStringLiteral("Cash Up"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftStatus"))), QStringLiteral("CLOSED"));
        j.screenshot(w, QStringLiteral("cashed up"));
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLatin1(file.readAll());
        });
        j.click(w, QStringLiteral("Shift Summary"));
        setDocumentOpener(nullptr);
        EXPECT_FALSE(pages->isEmpty());
        if (!pages->isEmpty()) {
            QTextBrowser browser;
            browser.setObjectName(QStringLiteral("TempReport"));
            browser.resize(900, 700);
            browser.setHtml(pages->last());
            j.screenshot(browser, QStringLiteral("shift summary"));
        }
        j.click(w, QStringLiteral("Close"));
    });
}

// Setup > Company: the delivered company already keeps its own books. An invoice adjective typed
// as the invoice series' letters is refused with the page of its box shown, the box focused;
// typed again, the save goes.
void queueOwnBooks(Journey& j)
{
    queueCompanySetUp(j, [&j](QWidget& w, const CompanyControl& reach) {
        EXPECT_EQ(shownText(reach(QStringLiteral("cboInterface"))), QStringLiteral("Kestra"));
        // The box is full and masked: the old letters are rubbed out before the new ones.
        QWidget& adjective = reach(QStringLiteral("txtInvoiceAdjective"));
        j.click(adjective);
        QTest::keyClick(&adjective, Qt::Key_End);
        QTest::keyClick(&adjective, Qt::Key_Backspace);
        QTest::keyClick(&adjective, Qt::Key_Backspace);
        QTest::keyClicks(&adjective, QStringLiteral("IN"));
        EXPECT_EQ(shownText(adjective), QStringLiteral("IN"));
        j.clickTab(w, QStringLiteral("Company Details"));
    });
    j.when(QStringLiteral("frmPOSDialogBox"), QStringLiteral("adjective refused"), [&j](QWidget& w) {
        const QString said = shownText(j.find(w, QStringLiteral("txtPrompt")));
        EXPECT_TRUE(said.contains(QStringLiteral("Invoice Adjective can not be the same as the first 2 characters of the Invoice number")))
            << said.toStdString();
        QWidget* setUp = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("frmSetupCompany") && top->isVisible())
                setUp = top;
        ASSERT_NE(setUp, nullptr);
        auto& tabs = static_cast<QTabWidget&>(j.find(*setUp, QStringLiteral("SSTab1")));
        EXPECT_TRUE(tabs.currentWidget()->isAncestorOf(&j.find(*setUp, QStringLiteral("txtInvoiceAdjective"))))
            << tabs.tabText(tabs.currentIndex()).toStdString();
        j.screenshot(*setUp, QStringLiteral("refused number's page"));
        j.click(w, QStringLiteral("Ok"));
    });
    j.when(QStringLiteral("frmSetupCompany"), QStringLiteral("adjective again"), [&j](QWidget& w) {
        QWidget& box = j.find(w, QStringLiteral("txtInvoiceAdjective"));
        EXPECT_EQ(w.focusWidget(), &box);
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, QStringLiteral("TI"));
        EXPECT_EQ(shownText(box), QStringLiteral("TI"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("own books"), [](QWidget&) {
        EXPECT_EQ(rows(QStringLiteral("SELECT Interface FROM Parameter")), 0);
    });
}

// Anna logs off; sam signs in at his desk and cashes the closed shift up into the own books.
void queueSupervisorCashUp(Journey& j, const std::shared_ptr<QStringList>& pages)
{
    auto& prompts = test::prompts();
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("cashier logs off"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out for the cash-up"), loginOffered, [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("supervisor back"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("sam1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor cash-up"), [&j, &prompts, pages](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
        j.clickCell(w, QStringLiteral("SFT00001"));
        j.screenshot(w, QStringLiteral("closed shift"));
        prompts.expectMsgBox(QStringLiteral("Batch Shift selected.Continue Cashup?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Continue Cashup?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Supervisor Shift Cashup"));
        const QStringList results = j.rowsShown(w, QStringLiteral("FgImportStatus"));
        EXPECT_TRUE(results.join(u'\n').contains(QStringLiteral("SFT00001 | Successful"))) << results.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("cashed up"));
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        const auto before = pages->size();
        j.click(w, QStringLiteral("Report"));
        setDocumentOpener(nullptr);
        EXPECT_EQ(pages->size(), before + 1);
        if (pages->size() > before) {
            QTextBrowser browser;
            browser.setObjectName(QStringLiteral("TempReport"));
            browser.resize(900, 700);
            browser.setHtml(pages->last());
            j.screenshot(browser, QStringLiteral("cash audit report"));
        }
    });
    j.whenReady(QString(), QStringLiteral("supervisor signed out"), loginOffered, [&j](QWidget& w) {
        j.screenshot(w, QStringLiteral("signed out"));
    });
}

// The day at the till, from the first day's set-up to anna's cash-up of her shift.
void queueTheDay(Journey& j, const std::shared_ptr<QString>& cardDue, const std::shared_ptr<QStringList>& pages)
{
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    queueAnnaCashier(j);
    queueSupervisorSignIn(j);
    queueSupervisorShift(j);
    queueReturnFeeCharges(j);
    queueSecondTrailer(j);
    queueContractWithDeposit(j, cardDue);
    queueConsumable(j);
    queueShopSale(j);
    queueTillCashUp(j, pages, cardDue);
}

// The day's figures, from the stored rows.
void checkTheDay(double card)
{
    const auto shift = [](const char* sql) { return money(QString::fromLatin1(sql)); };
    // The till should hold the deposit and the sale in cash and the balance on card; one 1.00
    // coin short. The shift's total adds the contract's invoice to the money taken.
    EXPECT_EQ(shift("SELECT SUM(CashAmount) FROM TransactionHeader WHERE ShiftNumber = 'SFT00001'"), CashTaken);
    EXPECT_EQ(shift("SELECT SUM(CreditCardAmount) FROM TransactionHeader WHERE ShiftNumber = 'SFT00001'"), card);
    EXPECT_EQ(shift("SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'SFT00001'"), CashTaken + card + hire() + LateFee);
    EXPECT_EQ(shift("SELECT ShortOver FROM TransactionShift WHERE ShiftNumber = 'SFT00001'"), -1.0);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND Status = "
                                  "False AND CashUpStatus = True")),
              1);
    // The invoice: the lines' hire and the late-return fee; paid by the deposit and the card. Each
    // line charges its rate for the days charged, the weekend free.
    const auto line = [](const char* item) {
        return money(QStringLiteral("SELECT ItemPrice FROM Bookings INNER JOIN Groups ON Bookings.GroupNumber = "
                                    "Groups.[Number] WHERE Groups.OrderNum = 'PO-126' AND Bookings.ItemCode = '%1'")
                         .arg(QLatin1String(item)));
    };
    EXPECT_EQ(line("TRL1"), 2 * 250.0);
    EXPECT_EQ(line("TRL2"), 2 * 100.0);
    EXPECT_EQ(shift("SELECT Price1 FROM TransactionHeader WHERE TransactionType = 14"), hire() + LateFee);
    EXPECT_EQ(card + Deposit, hire() + LateFee);
    // Paid in full: the customer owes nothing.
    EXPECT_EQ(money(QStringLiteral("SELECT Balance FROM CustomerAccount WHERE Code = (SELECT ClientCode FROM Groups WHERE "
                                   "OrderNum = 'PO-126')")),
              0.0);
    // The deposit paid in cash went onto the invoice at finalising.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 5 AND Price1 = 250 "
                                  "AND ShiftNumber = 'SFT00001'")),
              1);
    // The invoice in the own books: its history total and tax agree with its history lines.
    const QString invoice =
        companyValue(QStringLiteral("SELECT DocumentNum FROM TransactionHeader WHERE TransactionType = 14")).toString();
    const auto of = [&invoice](const char* sql) {
        return money(QString::fromLatin1(sql).arg(invoice));
    };
    EXPECT_EQ(of("SELECT Inv_Total FROM History WHERE Inv_Id = '%1'"), hire() + LateFee);
    EXPECT_EQ(of("SELECT SUM(Amount) FROM InvoiceHistory WHERE DocumentNum = '%1'"), hire() + LateFee);
    EXPECT_EQ(of("SELECT Tax_Total FROM History WHERE Inv_Id = '%1'"),
              of("SELECT SUM(TaxTotal) FROM InvoiceHistory WHERE DocumentNum = '%1'"));
    // The invoice's tax is what its lines' tax codes give: the fee's 15 % at least.
    const double lineTax = money(QStringLiteral(
        "SELECT SUM(TransactionLines.InclAmount * KestraTax.TaxPercentage / (100 + KestraTax.TaxPercentage)) FROM "
        "TransactionLines INNER JOIN KestraTax ON TransactionLines.TaxCode = KestraTax.TaxCode WHERE "
        "TransactionLines.TransId = (SELECT ID FROM TransactionHeader WHERE TransactionType = 14)"));
    EXPECT_GE(lineTax, 15.0);
    EXPECT_NEAR(of("SELECT Tax_Total FROM History WHERE Inv_Id = '%1'"), lineTax, 0.005);
    // Every document of the day is anna's shift's; the receipts are numbered without a gap.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE ShiftNumber <> 'SFT00001' OR "
                                  "ShiftNumber IS NULL")),
              0);
    QStringList receipts;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        QStringLiteral("SELECT DocumentNum FROM TransactionHeader WHERE DocumentNum LIKE 'REC%' ORDER BY ID"),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        receipts << rs->field(0).value().toString();
    rs->close();
    EXPECT_EQ(receipts, (QStringList{QStringLiteral("REC00001"), QStringLiteral("REC00002"), QStringLiteral("REC00003"),
                                      QStringLiteral("REC00004")}));
    // The cash-up into the own books marked every money document of the shift.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = False AND "
                                  "TransactionType IN (0, 1, 3, 14)")),
              0);
}

// Setup > Company POS: the supervisor's cash-up posts the till's shortages and overs.
void queueShortOverPosting(Journey& j)
{
    j.inMain(QStringLiteral("till settings for the package"),
             [&j](QWidget& w) { j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company POS")}); });
    j.when(QStringLiteral("frmSetupCompanyPOS"), QStringLiteral("short and over posted"), [&j](QWidget& w) {
        auto& posting = static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkShortOverPosting")));
        j.click(posting);
        EXPECT_TRUE(posting.isChecked());
        j.screenshot(w, QStringLiteral("short and over posted"));
        test::prompts().expectMsgBox(QStringLiteral("The program has to be restarted before some changes will take effect."));
        j.click(w, QStringLiteral("Accept"));
    });
}

// The Pastel set-up's POS tab: the short/over account and its journal's entry type; then the
// Deposits tab: the control account deposits are held in, and their entry types.
void fillShortOverAndDepositAccounts(Journey& j, QWidget& w)
{
    j.typeInto(j.find(w, QStringLiteral("txtShortOverAcc")), QStringLiteral("4500/000"));
    j.typeInto(j.find(w, QStringLiteral("txtETAccountShortOverNum")), QStringLiteral("5"));
    j.screenshot(w, QStringLiteral("short and over account"));
    j.clickTab(w, QStringLiteral("Deposits"));
    j.typeInto(j.find(w, QStringLiteral("txtDepControl")), QStringLiteral("2100/000"));
    for (const char* entryType : {"txtETDepReceived", "txtETDepRefund", "txtETDepApplied"})
        j.typeInto(j.find(w, QString::fromLatin1(entryType)), QStringLiteral("5"));
    j.screenshot(w, QStringLiteral("deposit accounts"));
}

// The company folder after sam's cash-up, read back through the library, against the stored
// money documents of anna's shift.
void checkTheDayInThePackage(const QString& folder)
{
    namespace lib = ledgerlink::lib;
    using namespace Qt::StringLiterals;
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND "
                                  "CashUpStatus = True")),
              1);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE SupervisorCashupStatus = False AND "
                                  "TransactionType IN (0, 1, 3, 5, 14)")),
              0);
    const auto stored = [](const char* where) {
        return money(QStringLiteral("SELECT SUM(Price1) FROM TransactionHeader WHERE ShiftNumber = 'SFT00001' AND ") +
                     QLatin1String(where));
    };
    const QString customer = companyValue(QStringLiteral("SELECT ClientCode FROM Groups WHERE OrderNum = 'PO-126'")).toString();
    ASSERT_FALSE(customer.isEmpty());

    // The contract's invoice: the hire and the late-return fee.
    lib::HistoryHeaders contract;
    contract.SetDataPath(folder);
    contract.LoadAllHistoryHeadersForCustomer(customer);
    ASSERT_EQ(contract.Count(), 1);
    const auto invoice = contract.Item(Variant(std::int32_t{1}));
    EXPECT_EQ(invoice->DocumentType() % 100, 3);
    // The package keeps a document's total without its tax.
    EXPECT_DOUBLE_EQ(invoice->Total() + invoice->TotalTax(), stored("TransactionType = 14"));
    EXPECT_DOUBLE_EQ(invoice->Total() + invoice->TotalTax(), hire() + LateFee);
    EXPECT_DOUBLE_EQ(invoice->TotalTax(), money(QStringLiteral("SELECT Tax_Total FROM History WHERE Inv_Id = (SELECT "
                                                               "DocumentNum FROM TransactionHeader WHERE TransactionType = 14)")));

    // The shop's sale and the pair brought back: one cash-sale invoice of two pairs, its number
    // kept on the shift.
    lib::HistoryHeaders till;
    till.SetDataPath(folder);
    till.LoadAllHistoryHeadersForCustomer(QStringLiteral("CASH01"));
    ASSERT_EQ(till.Count(), 1);
    const auto cashSale = till.Item(Variant(std::int32_t{1}));
    EXPECT_EQ(cashSale->DocumentNumber().trimmed(),
              companyValue(QStringLiteral("SELECT InvoiceNum FROM TransactionShift WHERE ShiftNumber = 'SFT00001'")).toString());
    EXPECT_DOUBLE_EQ(cashSale->Total() + cashSale->TotalTax(), stored("TransactionType = 0"));
    EXPECT_DOUBLE_EQ(cashSale->Total() + cashSale->TotalTax(), 2 * 23.0);
    lib::HistoryLines lines;
    lines.SetDataPath(folder);
    lines.LoadAllHistoryLinesForDocument(cashSale->DocumentNumber().trimmed());
    QStringList items;
    for (std::int16_t i = 1; i <= lines.Count(); ++i) {
        const auto line = lines.Item(Variant(std::int32_t{i}));
        // The remarks stand as lines of their own.
        if (line->ItemCode().trimmed() != u"'")
            items << line->ItemCode().trimmed() + u' ' + QString::number(line->Qty()) + u' ' +
                         QString::number(line->InclusivePrice(), 'f', 2);
    }
    EXPECT_EQ(items.join(u'|').toStdString(), "GLV 2 23.00");

    // The receipts batch: the deposit held on the contract and applied to its invoice, and the
    // card payment against the customer.
    const QStringList batch = journalBatchLines(folder, PackageVersion, 5, 1);
    const QString all = batch.join(u'\n');
    const auto line = [](const QString& kind, const QString& account, const QString& reference, double value) {
        return kind + u' ' + account + u' ' + reference + u' ' + amount(value);
    };
    const QString held = QStringLiteral("ND%1").arg(rows(QStringLiteral("SELECT [Number] FROM Groups WHERE OrderNum = 'PO-126'")),
                                                    6, 10, QLatin1Char('0'));
    EXPECT_TRUE(batch.contains(line(u"G"_s, u"2100000"_s, held, -stored("TransactionType = 3")))) << all.toStdString();
    EXPECT_TRUE(batch.contains(line(u"G"_s, u"2100000"_s, held, stored("TransactionType = 5")))) << all.toStdString();
    EXPECT_TRUE(batch.contains(line(u"D"_s, customer, held, -stored("TransactionType = 5")))) << all.toStdString();
    const QString receipt =
        companyValue(QStringLiteral("SELECT DocumentNum FROM TransactionHeader WHERE TransactionType = 1")).toString();
    EXPECT_TRUE(batch.contains(line(u"D"_s, customer, receipt, -stored("TransactionType = 1")))) << all.toStdString();
    // The cash-sale invoice paid by the till, and the takings, cash and card, into the daily
    // takings account.
    EXPECT_TRUE(batch.contains(line(u"D"_s, u"CASH01"_s, u"SFT00001"_s, -stored("TransactionType = 0")))) << all.toStdString();
    const double takings = money(QStringLiteral("SELECT SUM(CashAmount) + SUM(CreditCardAmount) FROM TransactionHeader "
                                                "WHERE ShiftNumber = 'SFT00001'"));
    EXPECT_EQ(takings, CashTaken + stored("TransactionType = 1"));
    EXPECT_TRUE(batch.contains(line(u"G"_s, u"1000000"_s, u"SFT00001"_s, takings))) << all.toStdString();
    const double shortOver = money(QStringLiteral("SELECT ShortOver FROM TransactionShift WHERE ShiftNumber = 'SFT00001'"));
    EXPECT_EQ(shortOver, -1.0);
    // The till's one coin short: charged to the short/over account and taken off the takings.
    EXPECT_TRUE(batch.contains(line(u"G"_s, u"4500000"_s, u"SFT00001"_s, -shortOver))) << all.toStdString();
    EXPECT_TRUE(batch.contains(line(u"G"_s, u"1000000"_s, u"SFT00001"_s, shortOver))) << all.toStdString();
    EXPECT_EQ(batch.size(), 8) << all.toStdString();
}

} // namespace

TEST(Journeys, BusinessDay)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("business-day"));

    auto cardDue = std::make_shared<QString>();
    auto pages = std::make_shared<QStringList>();
    queueTheDay(j, cardDue, pages);
    queueOwnBooks(j);
    queueSupervisorCashUp(j, pages);
    j.inMain(QStringLiteral("the day's figures"), [cardDue](QWidget&) { checkTheDay(cardDue->toDouble()); });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

TEST(Journeys, BusinessDayPosted)
{
    installLedgerlinkBesideProgram();
    ProgramUnderTest program;
    Journey j(QStringLiteral("business-day-posted"));
    const QString folder = test::scratchFolder() + QStringLiteral("/Winelands");

    auto cardDue = std::make_shared<QString>();
    auto pages = std::make_shared<QStringList>();
    queueTheDay(j, cardDue, pages);
    queueShortOverPosting(j);
    queueShiftPackageLink(
        j, program, folder,
        [] {
            return QStringList{
                companyValue(QStringLiteral("SELECT ClientCode FROM Groups WHERE OrderNum = 'PO-126'")).toString()};
        },
        [&j](QWidget& w) { fillShortOverAndDepositAccounts(j, w); });
    queueSupervisorCashUp(j, pages);
    j.inMain(QStringLiteral("the day in the package"), [folder](QWidget&) { checkTheDayInThePackage(folder); });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace qb::journey
