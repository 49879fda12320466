// The first day of a rental business, on a fresh copy of the delivered database.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

namespace qb::journey {
namespace {

using ui::TextMatch;


// Tax used by the company, a second own code "2" (10 %), then Modify > Replace Tax Type Code: the pre-update report of the
// charges moving from 1 to 2 shows "DEL" with its price and mark-up under both codes, then the
// replacement; the charge window shows code 2 with the price and mark-up the report gave.
void queueTaxCodeReplacement(Journey& j)
{
    auto& prompts = test::prompts();
    // The steps run after this function has returned, so what they pass on lives in shared
    // pointers held by the lambdas. The report step fills the cells, and the charge window step at
    // the end compares against them.
    auto page = std::make_shared<QString>();
    auto reported = std::make_shared<QStringList>();   // the cells of DEL's row
    // The company charges tax, so that the charge window shows the charge's own code. The change
    // reloads the company and signs the user out: the branch's user signs in again. The user list's
    // Add is pressed once more to see that the window keeps nothing of anna for the next user.
    queueBranchUserSignIn(j, true);
    // The callback works inside the company set-up window. The notice is announced there because
    // it comes up later, when the set-up is accepted.
    queueCompanySetUp(j, [&j, &prompts](QWidget&, const CompanyControl& reach) {
        j.click(reach(QStringLiteral("radUseTax")));
        prompts.expectMsgBox(QStringLiteral("The program has to be restarted before some changes will take effect."))
            .withTitle(QStringLiteral("Setup Finished"));
    });
    // A main window that offers File > Login is taken as the sign that the user has been signed
    // out. Waiting for the entry itself keeps the menu click from arriving while the company is
    // still being reloaded.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out after the tax change"), loginOffered, [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    queueSignIn(j, QStringLiteral("signed in with tax"));
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the second tax code"), [&j](QWidget& w) {
        // The tax setting must have reached the database before the steps go on, since the last
        // charge window is expected to show the charge's own code.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT TaxAllow FROM Parameter")).toBool(), true);
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Kestra")});
    });
    j.when(QStringLiteral("frmSetupKestraTax"), QStringLiteral("own tax codes before the second"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddKestraTax"), QStringLiteral("second tax code"), [&j](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Tax Code :")), QStringLiteral("2"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Tax Description :")), QStringLiteral("Low"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Tax Percentage :")), QStringLiteral("10"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupKestraTax"), QStringLiteral("second tax code listed"), [&j](QWidget& w) {
        // The whole list is compared, so a doubled or missing code fails here and not later in the
        // choice of codes. The replacement window builds its entries from the same three parts: 2,
        // Low and 10 become "2 - Low (10%)".
        EXPECT_EQ(j.rowsShown(w), (QStringList{QStringLiteral("1 | VAT | 15"), QStringLiteral("2 | Low | 10")}));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the replacement"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Modify"), QStringLiteral("Replace Tax Type Code")});
    });
    j.when(QStringLiteral("frmUpdateTaxCode"), QStringLiteral("replace tax code"), [&j, &prompts, page, reported](QWidget& w) {
        j.choose(j.boxBeside(w, QStringLiteral("Current Tax Code")), QStringLiteral("1 - VAT (15%)"));
        j.choose(j.boxBeside(w, QStringLiteral("New Tax Code")), QStringLiteral("2 - Low (10%)"));
        j.click(w, QStringLiteral("Charges"));
        j.screenshot(w, QStringLiteral("codes chosen"));
        // Takes the place of the program that would show the report and keeps the file's text
        // instead. If the file cannot be read, page stays empty and the check on its heading
        // fails.
        setDocumentOpener([page](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *page = QString::fromUtf8(file.readAll());
        });
        prompts.expectMsgBox(QStringLiteral("Charges Tax Type Report Completed")).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Pre-Update Report"));
        // Taken away again right after the click, so that documents opened by later steps do not
        // end up in page.
        setDocumentOpener(nullptr);
        EXPECT_TRUE(page->contains(QStringLiteral("Change Tax Code from: 1 - VAT (15%) to: 2 - Low (10%)")));
        // In this report the whole row stands on one line. It is found by the cell that holds
        // exactly DEL, so a description that merely contains these letters does not match.
        for (const QString& line : page->split(u'\n'))
            if (line.contains(QStringLiteral(">DEL<"))) {
                QString cells = line;
                // The opening tags are stripped and the closing ones serve as separators in the
                // split below. Any other markup left in a cell would stay in its text and spoil
                // the comparison.
                cells.remove(QRegularExpression(QStringLiteral("<td[^>]*><font size = 2>")));
                cells.remove(QStringLiteral("<tr>")).remove(QStringLiteral("</tr>")).remove(u'\r');
                *reported = cells.split(QStringLiteral("</font></td>"));
                // The closing tag behind the last cell makes split() return one empty part more:
                // 12 cells give 13 parts. The surplus part is dropped so that the count below is
                // that of the columns.
                reported->removeLast();   // after the last cell
            }
        // CODE, DESCRIPTION, EXTERNAL, COST, MARKUP %, NEW MU %, SELL excl, NEW excl, TAX, NEW TAX,
        // SELL incl, NEW incl.
        ASSERT_EQ(reported->size(), 12) << page->toStdString();
        EXPECT_EQ(reported->at(0), QStringLiteral("DEL"));
        // The price with tax stays and the price without it is worked back. Under code 1, 115.00 /
        // 1.15 is 100.00 and the tax 15.00; under code 2, 115.00 / 1.10 is 104.55 and the tax
        // 10.45.
        EXPECT_EQ(reported->mid(6), (QStringList{QStringLiteral("100.00"), QStringLiteral("104.55"), QStringLiteral("15.00"),
                                                 QStringLiteral("10.45"), QStringLiteral("115.00"), QStringLiteral("115.00")}));
        // The report was caught instead of shown, so it is rendered here for the picture alone.
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(1280, 300);
        browser.setHtml(*page);
        j.screenshot(browser, QStringLiteral("pre-update report"));

        // The question and the closing message both belong to the Update Tax Code click and are
        // announced before it, in the order in which they appear.
        prompts.expectMsgBox(TextMatch::contains(QStringLiteral("Would you like to proceed with the process of replacing")))
            .answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Process Completed...")).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Update Tax Code"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the replacement"), [&j](QWidget& w) {
        // The code is checked in the database first, so that a wrong value in the charge window
        // can be told from a replacement that did not take place.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT TaxCode FROM Rates WHERE Code = 'DEL'")).toInt32(), 2);
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")});
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges after the replacement"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("charge after the replacement"), [&j, reported](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Sales Tax Code"))), QStringLiteral("2 - Low (10%)"));
        // Cell 10 is the old price with tax, which the replacement must leave alone; cells 7 and 5
        // are the new price without tax and the new mark-up. value() yields an empty string for a
        // cell that is not there, where at() requires a valid index.
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Charge Incl"))), reported->value(10));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Charge Excl"))), reported->value(7));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtMarkup"))), reported->value(5));
        // Cancel leaves the charge as the replacement stored it, which the cost increase queued
        // after this builds on.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges closed"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
}

// The cost of the first day's counter charge raised by 10 % with its selling price rounded up to
// the company's step: the charge made a point-of-sale item with a cost, the step set in the company
// set-up, then Modify > Update Prices > "Increase Cost price by Percentage": the pre-update report
// shows the old and new cost and price, the update ends with "Update Completed" and the charge
// window shows the new cost and price the report gave.
void queueCostPriceIncrease(Journey& j)
{
    auto& prompts = test::prompts();
    // Shared for the same reason as in the tax journey: one step writes the row, and a later one
    // reads it after this function has ended.
    auto reported = std::make_shared<QStringList>();   // the cells of DEL's row
    queueCompanySetUp(j, [&j](QWidget&, const CompanyControl& reach) {
        // The step decides the final price: what comes to 114.47 has to end on a multiple of 0.50.
        j.typeInto(reach(QStringLiteral("txtRoundSellingTo")), QStringLiteral("0.50"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the cost"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")});
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges before the cost"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("charge given a cost"), [&j](QWidget& w) {
        j.clickTab(w, QStringLiteral("Properties"));
        // A click toggles the box, so it is pressed only when it is off; a second press would take
        // the charge out of the point-of-sale items.
        if (!j.button(w, QStringLiteral("POS Item")).isChecked())
            j.click(w, QStringLiteral("POS Item"));
        // The cost box is looked for on the General page, so the journey returns there before
        // typing.
        j.clickTab(w, QStringLiteral("General"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Cost Price Excl")), QStringLiteral("47.30"));
        j.screenshot(w, QStringLiteral("charge with a cost"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges with the cost"), [&j](QWidget& w) {
        // Compared as Currency and not as a double, so the amount has to be 47.3 itself and not
        // merely close to it.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT CostPrice FROM Rates WHERE Code = 'DEL'")).toCurrency(),
                  *Currency::parseStored(u"47.3"));
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT POSItem FROM Rates WHERE Code = 'DEL'")).toBool());
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the cost increase"), [&j](QWidget& w) {
        // The rounding checked in the next step rests on this value, so it is confirmed before the
        // update window opens.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT RoundSellingTo FROM Parameter")).toCurrency(),
                  *Currency::parseStored(u"0.5"));
        j.menu(w, {QStringLiteral("Modify"), QStringLiteral("Update Prices"), QStringLiteral("Increase Cost price by Percentage")});
    });
    j.when(QStringLiteral("frmUpdateChargeCostPrice"), QStringLiteral("cost increase"), [&j, &prompts, reported](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Cost %")), QStringLiteral("10"));
        // Rounding is switched on before the report is asked for, because the report's new prices
        // are expected to be rounded already.
        j.click(w, QStringLiteral("Round Selling Price"));
        j.click(w, QStringLiteral("Show Full Report"));
        j.screenshot(w, QStringLiteral("cost increase chosen"));
        // This page is needed within the step only. The opener still shares ownership, as it is
        // called from inside the report click.
        auto page = std::make_shared<QString>();
        setDocumentOpener([page](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *page = QString::fromUtf8(file.readAll());
        });
        j.click(w, QStringLiteral("Pre-Update Report"));
        setDocumentOpener(nullptr);
        const QStringList lines = page->split(u'\n');
        // Here the row is spread over lines, one cell to a line, so the row is found by its first
        // cell. indexOf() wants the expression to match the whole line, hence the wildcards at
        // both ends.
        const int row = static_cast<int>(lines.indexOf(QRegularExpression(QStringLiteral(".*>DEL<.*"))));
        ASSERT_GT(row, 0) << page->toStdString();
        // The second condition keeps a page that breaks off early from being read past its end;
        // the row then comes out short, and the check on its size reports it.
        for (int i = row; i < row + 13 && i < lines.size(); ++i) {
            QString cell = lines[i];
            // The pattern allows any number of blanks before the 2, none included, since cells
            // written either way have to come out clean.
            cell.remove(QRegularExpression(QStringLiteral("<td[^>]*><font size = *2>"))).remove(QStringLiteral("</font></td>"));
            *reported << cell.remove(u'\r');
        }
        // CODE, DESCRIPTION, EXTERNAL, LAST COST, NEW COST, Markup %, NEW MU %, SEL excl, NEW SEL, TAX, NEW TAX,
        // SEL incl, NEW SEL i.
        ASSERT_EQ(reported->size(), 13);
        // 47.30 raised by 10 % is 52.03. The cells are taken as printed, so two decimals are part
        // of the check.
        EXPECT_EQ(reported->mid(3, 2), (QStringList{QStringLiteral("47.30"), QStringLiteral("52.03")}));
        // The price on file as the charge window left it.
        EXPECT_EQ(reported->at(11),
                  QString::number(companyValue(QStringLiteral("SELECT Rate FROM Rates WHERE Code = 'DEL'")).toDouble(), 'f', 2));
        const double newIncl = reported->at(12).toDouble();
        // The price is turned into cents and divided by the step of 50: 114.50 gives 11450, which
        // is 229 steps with no remainder, while an unrounded 114.47 would leave 47.
        EXPECT_EQ(std::fmod(newIncl * 100, 50), 0.0) << "not rounded to the step: " << newIncl;
        // 52.03 at 100 % is 104.06, 114.47 with tax, rounded up to 114.50.
        EXPECT_EQ(reported->at(12), QStringLiteral("114.50"));
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(1280, 300);
        browser.setHtml(*page);
        j.screenshot(browser, QStringLiteral("cost pre-update report"));

        // As with the tax codes, question and result are announced before the click that brings
        // them up.
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed?")).answer(ui::vbYes);
        prompts.expectMsgBox(QStringLiteral("Update Completed")).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Update Charge Cost Prices"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the cost increase"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")});
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges after the cost increase"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("charge after the cost increase"), [&j, reported](QWidget& w) {
        // Cells 4, 12 and 6 are the new cost, the new price with tax and the new mark-up, so the
        // window has to show what the report promised before the update ran.
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Cost Price Excl"))), reported->value(4));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Charge Incl"))), reported->value(12));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtMarkup"))), reported->value(6));
        j.screenshot(w, QStringLiteral("charge after the cost increase"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges closed after the cost increase"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
}

// Setup > Company, page "Financial": the delivered database numbers no documents, so the first day
// types the next invoice, credit note and supplier purchase note numbers and the invoice adjective.
void queueNumberSeries(Journey& j)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the number series"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company")});
    });
    j.when(QStringLiteral("frmSetupCompany"), QStringLiteral("number series"), [&j](QWidget& w) {
        j.clickTab(w, QStringLiteral("Financial"));
        // The two lists run in parallel: the box at a position takes the text at the same position
        // of the other list. A new entry has to be put into both at the same place.
        const QStringList boxes{QStringLiteral("txtCustInvNum"), QStringLiteral("txtInvoiceAdjective"),
                                QStringLiteral("txtCustCNNum"), QStringLiteral("txtSuppInvNum")};
        const QStringList numbers{QStringLiteral("IN000001"), QStringLiteral("TI"), QStringLiteral("CN000001"),
                                  QStringLiteral("SU000001")};
        for (int i = 0; i < boxes.size(); ++i) {
            QWidget& box = j.find(w, boxes[i]);
            // An empty box is a condition of this step as well as a finding: nothing is selected
            // before typing, so text already there would mix with the new number.
            EXPECT_TRUE(shownText(box).trimmed().isEmpty()) << boxes[i].toStdString();
            // The page can be longer than the window, so the box is brought into view before it is
            // typed into.
            j.scrollIntoView(box);
            j.typeInto(box, numbers[i]);
        }
        j.screenshot(w, QStringLiteral("number series typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("number series stored"), [](QWidget&) {
        // Read back from the database and not from the window, which shows what was typed whether
        // it was stored or not. trimmed() leaves padding in the stored text out of the comparison.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT NextCustInvNum FROM Parameter")).toString().trimmed(),
                  QStringLiteral("IN000001"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT NextCNNum FROM Parameter")).toString().trimmed(),
                  QStringLiteral("CN000001"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT NextSuppInvNum FROM Parameter")).toString().trimmed(),
                  QStringLiteral("SU000001"));
    });
}

// The first sale on account, at the till of anna's shift: the charge sold to the first day's
// customer, picked in the customer browser, is accepted and takes the first invoice number of the
// series the company typed.
void queueAccountSale(Journey& j)
{
    auto& prompts = test::prompts();
    j.inMain(QStringLiteral("till for the account sale"), [&j](QWidget& w) {
        // The shift is opened before the till is, since the sale has to be made within one.
        openAnnasShift();
        j.toolbar(w, QStringLiteral("POS"));
    });
    const auto charges = [&j](QWidget& w) { return !j.rowsShown(w, QStringLiteral("lvAvailableItems")).isEmpty(); };
    j.whenReady(QStringLiteral("frmPOSSales"), QStringLiteral("till"), charges, [&j](QWidget& w) {
        QWidget& search = j.find(w, QStringLiteral("txtSearch"));
        j.typeInto(search, QStringLiteral("DEL"));
        j.pressEnter(search);
        j.click(j.find(w, QStringLiteral("btnForward")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("one on account"), [&j](QWidget& w) {
        auto& quantity = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtItemQty")));
        quantity.selectAll();
        j.typeInto(quantity, QStringLiteral("1"));
        j.click(j.find(w, QStringLiteral("btnQtyAccept")));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("account tender"), [&j](QWidget& w) {
        // The tender is changed before the browse button is pressed, because the customer has to
        // be picked for an account payment.
        j.choose(j.find(w, QStringLiteral("cboPaymentType")), QStringLiteral("Account"));
        j.click(j.find(w, QStringLiteral("btnBrowse")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer on account"), [&j](QWidget& w) {
        // The browser starts without rows, so the list must be searched before there is a cell to
        // click.
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.screenshot(w, QStringLiteral("customer on account"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("account sale ready"), [&j, &prompts](QWidget& w) {
        // Shows that the customer picked in the other window has arrived in the sale; accepting
        // without it would test a different case.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentNumber2"))), QStringLiteral("Brink, Pieter"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("account sale ready"));
        // The change message is expected on an account sale too, with nothing to give back.
        prompts.expectMsgBox(QStringLiteral("Customer change : 0.00"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    // This sale is expected to bring up two slips in turn, so one viewer step is queued for each.
    // The lambda copies the pointer, as the loop variable is gone when the step runs; the literals
    // themselves last for the whole program.
    for (const char* slip : {"first account slip", "second account slip"})
        j.when(QStringLiteral("frmCRViewer"), QString::fromUtf8(slip), [&j, slip](QWidget& w) {
            j.screenshot(w, QString::fromUtf8(slip));
            j.pressEscape(w);
        });
    j.when(QStringLiteral("frmPOSSales"), QStringLiteral("account sale accepted"), [&j](QWidget& w) {
        // The join ties the sale to the customer by code and then checks the name, since the code
        // was given by the program and is not known here. One row means that the sale was stored
        // once.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader INNER JOIN CustomerMaster ON "
                                              "TransactionHeader.CustCode = CustomerMaster.Number WHERE "
                                              "TransactionHeader.PaymentType = 1 AND TransactionHeader.InvoiceNum = "
                                              "'IN000001' AND CustomerMaster.Description = 'Brink, Pieter'"))
                      .toInt32(),
                  1);
        // The series moves on by exactly one, from IN000001 to IN000002: two slips were shown, yet
        // one number was used up.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT NextCustInvNum FROM Parameter")).toString().trimmed(),
                  QStringLiteral("IN000002"));
        j.screenshot(w, QStringLiteral("account sale accepted"));
        j.click(w, QStringLiteral("Close"));
    });
}

// Builds up one company step by step, so the order matters: the account sale needs the number
// series and the customer, and the cost increase reckons with the tax code set before it. The
// sweeps over menus and tool bar come last, when there is data for the windows to show. The lists
// they fill are locals of this test and are read after start() has returned.
TEST(Journeys, FirstDay)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("first-day"));
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the item"), [&](QWidget& w) {
        // The step may be handed the chart itself or a window that contains it, so both are tried.
        // The assertions that follow leave this step early and do not end the whole journey.
        auto* chart = qobject_cast<frmGridItem*>(&w);
        if (!chart)
            chart = w.findChild<frmGridItem*>();
        ASSERT_NE(chart, nullptr);
        ASSERT_FALSE(chart->ItemRows().Rows().empty());
        QWidget& strip = j.find(w, QStringLiteral("frameDown"));
        ASSERT_EQ(chart->ItemRows().Rows().size(), 1u);
        EXPECT_EQ(chart->RowLabel(0), QStringLiteral("TRL1"));
        // The number keeps blue in its highest byte and red in its lowest: C0 blue, 80 green, 00
        // red. The pixel search below looks for the same colour written as red, green, blue.
        EXPECT_EQ(chart->ItemRows().Rows().front().Branch, 0xC08000);
        // Drawn on the branch's blue, in white.
        const QImage picture = strip.grab().toImage();
        // Grows to the smallest rectangle around the pixels in the branch colour. An empty
        // rectangle joined with a single pixel becomes that pixel, so the first hit needs no
        // special case.
        QRect fill;
        int branch = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == QColor(0x00, 0x80, 0xC0)) {
                    ++branch;
                    fill |= QRect(x, y, 1, 1);
                }
        int white = 0;
        // White is counted inside the coloured area only, so the strip's own background cannot
        // pass for text. If no pixel matched, the empty rectangle ends before it begins, the loops
        // do not run and both checks fail.
        for (int y = fill.top(); y <= fill.bottom(); ++y)
            for (int x = fill.left(); x <= fill.right(); ++x)
                white += picture.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        // The limits are loose on purpose of the drawing: letter edges blended between the two
        // colours count for neither, and their number varies with the font.
        EXPECT_GT(branch, 200) << "the label is not drawn on the branch colour";
        EXPECT_GT(white, 10) << "the label's text is not white on the branch colour";
    });
    queueNumberSeries(j);
    // A customer with a site and a person.
    j.inMain(QStringLiteral("main window before the customer"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Edit Customers"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers"), [&](QWidget& w) {
        // Nothing is listed before a search, so the later steps search for the customer first and
        // then click the row.
        EXPECT_TRUE(j.rowsShown(w).isEmpty()) << "the browser opens with an empty list";
        j.click(w, QStringLiteral("Add New <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&](QWidget& w) {
        typeFirstCustomer(j, w);
        j.screenshot(w, QStringLiteral("customer typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the save"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        const QStringList rows = j.rowsShown(w);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"Brink"); }))
            << rows.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("customer listed"));
        // The row is picked before Edit, so that the window opens on this customer.
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Edit"));
    });
    // A stored customer's window shows the site that its save made from the postal address
    // (checked in the database below).
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer to edit"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Site Details"));
        j.screenshot(w, QStringLiteral("customer's site"));
        // Opens the entry of a further site, where the helper queued next takes over.
        j.click(j.find(w, QStringLiteral("btnAdd")));
    });
    // A second site and a person.
    queueSecondSiteAndPerson(j, [&](QWidget& w) { j.click(w, QStringLiteral("Accept")); });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the edit"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("the customer stored"), [&](QWidget&) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM CustomerMaster WHERE Description = 'Brink, Pieter'"))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Address2 FROM CustomerMaster WHERE Description = 'Brink, Pieter'"))
                      .toString(),
                  QStringLiteral("Stellenbosch"));
        // The program assigned the customer's number, so it is looked up by name and then used to
        // find the sites and the person.
        const QString code =
            companyValue(QStringLiteral("SELECT Number FROM CustomerMaster WHERE Description = 'Brink, Pieter'")).toString();
        // Ordered by ID, the site made by the first save comes before the one added during the
        // edit, so the value read has to be the postal address and not Farm Gate.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Site FROM CustDeliveryAddresses WHERE ClientCode = '%1' "
                                              "ORDER BY ID").arg(code))
                      .toString(),
                  QStringLiteral("PO Box 12"));
        // Name, contact and customer code are checked in one condition, so a site stored without
        // its contact or under another customer is not counted.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM CustDeliveryAddresses WHERE ClientCode = '%1' "
                                              "AND Site = 'Farm Gate' AND Contact = 'Jan Brink'").arg(code))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Persons WHERE CustCode = '%1' "
                                              "AND IdNumber = '8001015009087' AND FirstName = 'Marie'").arg(code))
                      .toInt32(),
                  1);
    });
    queueTaxCodeReplacement(j);
    // Has to follow the tax code replacement: the expected 114.47 is 104.06 with the 10 % of code
    // 2 on top, and 15 % would give another price.
    queueCostPriceIncrease(j);
    queueAccountSale(j);
    // The entries of the chart's menus that open windows, opened and closed in turn: none may end
    // the program or open an empty window. What they say instead of opening is recorded, not
    // scripted.
    QStringList said;
    // An entry is written as menu and item with a bar between them, so "Edit|Item" is split into
    // the path Edit, Item. The bar is used because some captions contain a slash or brackets
    // themselves.
    const QStringList entries{
        QStringLiteral("File|Backup Database"), QStringLiteral("Edit|Item"), QStringLiteral("Edit|Customers"),
        QStringLiteral("Edit|Charges"), QStringLiteral("Edit|Item Tariffs"), QStringLiteral("Edit|Item Category / Sub-Category"),
        QStringLiteral("Edit|Areas"), QStringLiteral("Edit|Subhire Price Matrices"), QStringLiteral("Edit|Branches"),
        QStringLiteral("Modify|Renumber Item"), QStringLiteral("Modify|Update Item Tariff"),
        QStringLiteral("Modify|Bulk creating of Hire Items"), QStringLiteral("Process|Item Adjustment"),
        QStringLiteral("Process|Input Hour Readings (Customer)"), QStringLiteral("Process|Input Hour Readings (Supplier)"),
        QStringLiteral("Process|Price Matrices Update"), QStringLiteral("Reports|Audit Log By User"),
        QStringLiteral("Setup|Company"), QStringLiteral("Setup|User Defined Fields"),
        QStringLiteral("Setup|Users / Passwords"), QStringLiteral("Setup|Database Set"),
        QStringLiteral("Setup|Workstation and Printers"), QStringLiteral("Setup|Rental Day Limits"),
        QStringLiteral("Setup|Company Hire Contract"), QStringLiteral("Help|About")};
    // Two steps are queued for an entry, one that opens it and one that takes whatever window came
    // up. The path is copied into the lambdas, as the loop's own variable is gone by the time they
    // run.
    for (const QString& entry : entries) {
        const QStringList path = entry.split(u'|');
        j.when(QStringLiteral("frmGridItem"), path.join(u' '), [&, path](QWidget& w) {
            // From here on a message that was not announced is noted in said and does not fail the
            // test. The handler stays in force until another one is set, which the tool bar step
            // does first.
            prompts.setFailureHandler([&said](const QString& message) { said << message; });
            j.menu(w, path);
        });
        j.whenAny(QStringLiteral("*"), path.last() + QStringLiteral(" opened"), [&, path](QWidget& w) {
            // Counts the visible widgets inside the window. A window with two or fewer is taken as
            // empty: a bare frame may have a couple of children, but nothing to work with.
            int shown = 0;
            for (QWidget* child : w.findChildren<QWidget*>())
                shown += child->isVisible() ? 1 : 0;
            EXPECT_GT(shown, 2) << path.join(u'>').toStdString() << " opens an empty window";
            w.close();
        }, 1500);
    }
    // Every button of the main window's tool bar, clicked and its window closed in turn: none may
    // end the program or open an empty window. One that opens nothing and says nothing is a known
    // defect or a failure.
    QStringList openedNothing;
    // Filled while the journey runs and reported at the end, so that buttons left out of the sweep
    // are still named in the output.
    QStringList disabledButtons;
    QStringList dropDownButtons;  // their entries are swept by their own windows' journeys
    // Queues the steps for one button: note what is open and press it, take the window that comes
    // up, then clear away the rest. It is called from a step that is already running, so these
    // steps join the journey while it is under way.
    const auto sweepButton = [&](const QString& tip) {
        // Weak pointers, because a noted window may be destroyed before the comparison. Its entry
        // then turns null; a plain address could match a new window created in the same place and
        // hide it.
        auto before = std::make_shared<QList<QPointer<QWidget>>>();
        j.inMain(tip, [&, tip, before](QWidget& w) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    *before << top;
            // Windows inside the main window are its children and do not appear among the
            // top-level widgets, so they are gathered separately. The closing step searches the
            // same two places.
            for (QMdiSubWindow* sub : w.findChildren<QMdiSubWindow*>())
                if (sub->isVisible())
                    *before << sub;
            // The button's tip and a colon go in front of the message, so that the closing step
            // can tell which button spoke.
            prompts.setFailureHandler([&said, tip](const QString& message) { said << tip + QStringLiteral(": ") + message; });
            j.toolbar(w, tip);
        });
        // Shared between two steps that run one after the other: it stays false when the button
        // brings up no window for the step below.
        auto opened = std::make_shared<bool>(false);
        j.whenAny(QStringLiteral("*"), tip + QStringLiteral(" opened"), [&, tip, opened](QWidget& w) {
            *opened = true;
            int shown = 0;
            for (QWidget* child : w.findChildren<QWidget*>())
                shown += child->isVisible() ? 1 : 0;
            EXPECT_GT(shown, 2) << tip.toStdString() << " opens an empty window";
            w.close();
        }, 1500);
        // The contract search opens its picker before the contract window: both are closed.
        if (tip == QStringLiteral("Contract - Edit"))
            j.whenAny(QStringLiteral("frmGroups"), tip + QStringLiteral(" behind the picker"),
                      [](QWidget& w) { w.close(); }, 1500);
        j.inMain(tip + QStringLiteral(" closed"), [&, tip, before, opened](QWidget& w) {
            // Gathers the windows that are visible now and were not there before the click: those
            // that the steps in between did not take or did not get closed. A menu is a top-level
            // widget too, but does not count as an opened window.
            QList<QWidget*> fresh;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && !before->contains(top) && !qobject_cast<QMenu*>(top))
                    fresh << top;
            for (QMdiSubWindow* sub : w.findChildren<QMdiSubWindow*>())
                if (sub->isVisible() && !before->contains(sub))
                    fresh << sub;
            // What is left over is pictured and closed, so that the next button starts without
            // windows of this one.
            for (QWidget* window : fresh) {
                j.screenshot(*window, tip + QStringLiteral(" window"));
                window->close();
            }
            // The colon is part of the comparison, so a tip that is the beginning of a longer one
            // does not claim the other button's messages.
            const bool spoke = std::any_of(said.cbegin(), said.cend(), [&](const QString& m) { return m.startsWith(tip + u':'); });
            // Zoom To Today moves the chart; it opens no window.
            if (!*opened && fresh.isEmpty() && !spoke && tip != QStringLiteral("Zoom To Today"))
                openedNothing << tip;
        });
    };
    // The tool bar is read within a step because the actions exist once the program is running;
    // their number and state are not known while the journey is being queued.
    j.inMain(QStringLiteral("tool bar"), [&](QWidget& w) {
        // Ends the lenient treatment from the menu sweep: an unannounced message is a failure
        // again until the first button's step sets its own handler.
        prompts.setFailureHandler([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
        auto* bar = w.findChild<QToolBar*>(QStringLiteral("ToolbarMain"));
        ASSERT_NE(bar, nullptr);
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            // The widget for an action need not be a tool button, so the cast may give null and is
            // tested before its menu is asked for.
            auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            // The menu can hang on the action or on its button, so both are asked. This comes
            // before the enabled test, so a disabled drop-down button is listed as a drop-down.
            if (action->menu() || (tool && tool->menu()))
                dropDownButtons << action->toolTip();
            else if (!action->isEnabled())
                disabledButtons << action->toolTip();
            else
                sweepButton(action->toolTip());
        }
    });
    // Runs everything queued above and the steps added on the way. The four lists are complete
    // only after it returns.
    program.start(j);
    for (const QString& message : said)
        std::cout << "  said instead of opening: " << message.toStdString() << '\n';
    for (const QString& tip : dropDownButtons)
        std::cout << "  tool bar drop-down button not swept: " << tip.toStdString() << '\n';
    for (const QString& tip : disabledButtons)
        std::cout << "  tool bar button disabled: " << tip.toStdString() << '\n';
    // The lists before this one are printed for information; a button that did nothing at all
    // fails the test. The failures are raised one by one, so a single run names every such button.
    for (const QString& tip : openedNothing)
        ADD_FAILURE() << "the tool bar button \"" << tip.toStdString() << "\" opens nothing and says nothing";
}

} // namespace
} // namespace qb::journey
