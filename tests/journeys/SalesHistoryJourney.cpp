// The sales history as the office reads it after a day at the till: anna's till sale and the
// contract invoice of her shift are seeded (no built window rings them up here); Reports > Sales
// History > POS Sales History, this month, Daily Summary, shows the department's day in the
// viewer (the seeded invoice carries no tax amount of its own), then again without the contracts; "POS Sales Status" writes the status page; then the
// Item Sales History lists the invoice.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "controls/frmCRViewer.h"
#include "core/modDataAccess.h"
#include "core/modPOS.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "reports/crSalesHistory/crSalesHistory.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// A till sale of 115.00 (15.00 tax) on anna's shift.
void seedTillSale()
{
    // The header and its one line are filled separately and must agree: 115 inclusive at 15
    // percent is 100 net plus 15 tax, since 115 / 1.15 = 100. Later steps look for these figures.
    clsTransaction sale;
    sale.setTransactionType(0);
    sale.setPaymentType(1);
    sale.setShiftNumber(QStringLiteral("SFT00001"));
    sale.setInvoiceNum(QStringLiteral("TILL0001"));
    auto lines = std::make_shared<collTransactionLines>();
    auto line = std::make_shared<clsTransactionLine>();
    line->setRate(GetRateByCode(QStringLiteral("DEL")));
    // The 115 set next is for the whole line, not per piece: the status page is expected to show 2
    // items sold and a total of 115.00, not 230.00.
    line->setQty(Currency::fromInt(2));
    line->setInclAmount(Currency::fromInt(115));
    line->setTaxPerc(Currency::fromInt(15));
    line->setTaxCode(1);
    lines->AddLine(line);
    sale.setLines(lines);
    sale.setPrice1(Currency::fromInt(115));
    sale.setTaxAmount(Currency::fromInt(15));
    SavePOSTransaction(sale);
}

// The bytes are returned by value, so a constData() pointer taken from the result lasts only to
// the end of the full expression. It can go straight into a call but must not be kept in a
// variable.
QByteArray shown(const QString& text) { return text.toUtf8(); }

TEST(Journeys, SalesHistory)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("sales-history"));
    // Both are shared between steps: the seeding step fills department for the viewer checks, and
    // the document opener, which outlives the step that installs it, holds its own reference to
    // pages.
    auto pages = std::make_shared<QStringList>();
    auto department = std::make_shared<QString>();
    const QDate today = clock::today();
    const QDate first(today.year(), today.month(), 1);

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // The shift is opened first because the till sale is booked on it by number, and the contract
    // records go in before their invoice.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("the day's sales"), [&](QWidget& w) {
        openAnnasShift();
        seedInvoicedContractRecords();
        seedContractInvoice();
        seedTillSale();
        // The Item Sales History step expects the figures of this row: 1000 inclusive holds 1000 *
        // 15 / 115 = 130.43 tax, leaving 869.57 net. The date goes through SqlDate because the
        // statement is built as text, without parameters.
        ExecuteCompanySql(QStringLiteral("INSERT INTO History (Inv_Id, Inv_Date, Client_Code, Inv_Total, Tax_Total) "
                                         "VALUES ('INV000001', ") +
                          SqlDate(DateTime::fromDate(today)) + QStringLiteral(", 'KAYA01', 1000, 130.43)"));
        // The id is looked up by name, so the test does not depend on the number the user was
        // given at set-up.
        const std::int32_t anna =
            companyValue(QStringLiteral("SELECT UserId FROM Users WHERE UserName = 'anna'")).toInt32();
        crSalesHistory lookUp;
        *department = CashierDepartmentName(lookUp.GetCashierDepartment(anna));
        // A document the program opens is read into pages instead. A file that cannot be read adds
        // nothing, and the step waiting for the status page would then not become ready.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Sales History"), QStringLiteral("POS Sales History")});
    });
    j.when(QStringLiteral("frmSalesHistory"), QStringLiteral("daily summary"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Sales History - POS"));
        EXPECT_FALSE(j.find(w, QStringLiteral("frameRate")).isVisible());
        // This month: the start's day stepped down to the 1st, then its month up to this one.
        auto& start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("DTPickerStart")));
        j.click(start);
        // Home goes to the first section of the field, which has to be the day for the loops below
        // to work.
        QTest::keyClick(&start, Qt::Key_Home);
        // From the 31st it takes 30 presses to reach the 1st. The bound ends the loop if the keys
        // have no effect, and the date check below then fails.
        for (int i = 0; i < 31 && start.date().day() > 1; ++i)
            QTest::keyClick(&start, Qt::Key_Down);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&start, Qt::Key_Right);
        // With the day already at 1, each press goes from the 1st of one month to the 1st of the
        // next and can land exactly on the wanted date: from 1 January, 11 presses reach 1
        // December.
        for (int i = 0; i < 12 && start.date() < first; ++i)
            QTest::keyClick(&start, Qt::Key_Up);
        EXPECT_EQ(start.date(), first);
        EXPECT_EQ(static_cast<QDateEdit&>(j.find(w, QStringLiteral("DTPickerEnd"))).date(), today);
        j.click(j.find(w, QStringLiteral("optDailySummary")));
        j.screenshot(w, QStringLiteral("this month daily summary"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("department rows"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("POS Sales History Report - Daily Summary"));
        // 1115.00 is the invoice's 1000 plus the till's 115, and 1100.00 is the same 1000 plus 100
        // net. The 130.43 of the History row plays no part in this report.
        expectShown(w, {"POS Sales History Report - Daily Summary", shown(*department).constData(), "1115.00",
                        "1100.00", "15.00"});
        j.screenshot(w, QStringLiteral("daily summary"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmSalesHistory"), QStringLiteral("excluding contracts"), [&](QWidget& w) {
        // A click toggles the box, so the check after it also shows that the box started clear.
        j.click(j.find(w, QStringLiteral("chkOnlyCash")));
        EXPECT_TRUE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkOnlyCash"))).isChecked());
        j.screenshot(w, QStringLiteral("excluding contracts"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("till sale only"), [&](QWidget& w) {
        // The invoice's 1000 has dropped out of both amounts: 1100.00 becomes 100.00 and 1115.00
        // becomes 115.00, while the tax is unchanged.
        expectShown(w, {shown(*department).constData(), "100.00", "15.00", "115.00"});
        j.screenshot(w, QStringLiteral("till sale only"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmSalesHistory"), QStringLiteral("status page"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("optPOSSalesStatus")));
        EXPECT_FALSE(j.find(w, QStringLiteral("chkOnlyCash")).isVisible());
        j.screenshot(w, QStringLiteral("status option"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The options window is already known to the journey when Accept is clicked, so its name alone
    // would not tell that the page is written. The condition holds the step back until the opener
    // has a page, which first() needs.
    j.whenReady(QStringLiteral("frmSalesHistory"), QStringLiteral("status page written"),
                [pages](QWidget&) { return !pages->isEmpty(); },
                [&](QWidget& w) {
                    const QString page = pages->first();
                    EXPECT_TRUE(page.contains(QStringLiteral("<b>POS Sales Status Report</b>")));
                    // The till sale only: the contract invoice is no point-of-sale sale.
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align = 'left'><b>Total Incl: 115.00</b></td>")))
                        << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align = 'left'><b>Items Sold: 2</b></td>")));
                    EXPECT_TRUE(page.contains(QStringLiteral("anna")));
                    // The page was caught by the opener, so it is rendered here in a browser of
                    // the test's own, just for the picture.
                    QTextBrowser browser;
                    browser.setObjectName(QStringLiteral("TempReport"));
                    browser.resize(900, 520);
                    browser.setHtml(page);
                    j.screenshot(browser, QStringLiteral("status page"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("item sales menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Sales History"), QStringLiteral("Item Sales History")});
    });
    // Both menu entries lead to this window. The title and the disabled or hidden options tell
    // this use from the point-of-sale one.
    j.when(QStringLiteral("frmSalesHistory"), QStringLiteral("item sales"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Sales History"));
        EXPECT_FALSE(j.find(w, QStringLiteral("optDailySummary")).isEnabled());
        EXPECT_FALSE(j.find(w, QStringLiteral("chkOnlyCash")).isVisible());
        j.screenshot(w, QStringLiteral("item sales options"));
        // The dates are left as the window opened them; the invoice is dated today and has to fall
        // within them.
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("item sales"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Item Sales History"));
        expectShown(w, {"Item Sales History", "INV000001", "KAYA01", "869.57", "130.43", "1000.00"});
        j.screenshot(w, QStringLiteral("item sales history"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmSalesHistory"), QStringLiteral("closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {
        // Without this the opener would go on collecting documents into pages after the journey.
        setDocumentOpener(nullptr);
    });
    program.start(j);
}

} // namespace
} // namespace qb::journey
