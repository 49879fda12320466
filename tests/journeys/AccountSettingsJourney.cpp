// The customer-account settings of a property company: Edit > Foreign Currency (offered as to a
// company posting to an accounting package), the dollar added
// as "usd" (shown and stored as USD) and, opened again, given today's buy and sell rates; Edit >
// Payment Terms, "c30" typed as a code (the box keeps C3) for thirty days; Setup > Company's
// settlement-discount button, the company's bands 0 to 30 and 31 to 60 added; Edit > Customer
// Settlement Discount Matrix, the corporate customer Kaya Builders picked (the browser lists only
// corporate customers) and its two bands given 2.5 % and 1 %. Each window opened again shows what
// was entered.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "controls/ctlFlexGrid.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The cast is unchecked, so the control named fgScale must be a ctlFlexGrid in whichever window is
// passed.
ctlFlexGrid& scaleGrid(Journey& j, QWidget& w) { return static_cast<ctlFlexGrid&>(j.find(w, QStringLiteral("fgScale"))); }

// Clicks one cell of the scale, as the user does where several cells show the same number.
void clickScaleCell(Journey& j, QWidget& w, int row, int col)
{
    // Rows are counted as the grid counts them, heading included: with one heading row, row 2 is
    // row 1 of the view's model.
    ctlFlexGrid& grid = scaleGrid(j, w);
    QTableView* view = grid.flexGrid();
    // The fixed heading row is the view's header, so the view counts the data rows from 0.
    const QModelIndex index = view->model()->index(row - grid.FixedRows(), col);
    // Scrolling comes first because visualRect gives the cell's place in the viewport as it stands
    // now, and the click below uses that place.
    view->scrollTo(index);
    const QRect r = view->visualRect(index);
    // An index that is hidden or does not exist has an empty rectangle. Failing here names the
    // cell, where a click at the rectangle's centre would land somewhere else.
    if (r.isEmpty()) {
        j.fail(QStringLiteral("the scale's cell %1,%2 cannot be seen").arg(row).arg(col));
        return;
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

// The data rows of the scale, cells joined by blanks.
QStringList scaleRows(Journey& j, QWidget& w)
{
    const ctlFlexGrid& grid = scaleGrid(j, w);
    QStringList out;
    // Row 0 holds the headings, so a scale without bands gives an empty list.
    for (int r = 1; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        out << cells.join(u' ');
    }
    return out;
}

// The edit box is found by its name and not by its cell, so the click beforehand decides which
// cell receives the text.
void typeIntoCell(Journey& j, QWidget& w, int row, int col, const QString& text)
{
    clickScaleCell(j, w, row, col);
    j.typeInto(j.find(w, QStringLiteral("txtCell")), text);
}

// The chart offers Foreign Currency to an equipment-hire company that posts to Xero or Evolution;
// no accounting package runs here, so the entry is shown as that chart shows it.
void offerForeignCurrency(QWidget& chart)
{
    // The search starts from the top-level window, as the menu's actions need not belong to the
    // chart itself. text() returns a copy, so taking the mnemonic ampersand out of it for the
    // comparison leaves the menu entry unchanged.
    for (QAction* a : chart.window()->findChildren<QAction*>())
        if (a->text().remove(u'&') == QStringLiteral("Foreign Currency"))
            a->setVisible(true);
}

// Queues the choice of the corporate customer in the browser; the step before it must be the one
// that presses the scale window's search button.
void queuePickKaya(Journey& j, const QString& what)
{
    j.when(QStringLiteral("frmCustomerBrowser"), what, [&j](QWidget& w) {
        // The letter K fits both Kaya Builders and Kim Private, so Kim's absence below is due to
        // the corporate filter and not to the search text.
        searchCustomers(j, w, QStringLiteral("K"), QStringLiteral("Description"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("fgCustomers"));
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"Kaya Builders"); }))
            << rows.join(u'\n').toStdString();
        EXPECT_FALSE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"Kim Private"); }))
            << "only corporate customers are offered";
        j.clickCell(w, QStringLiteral("Kaya Builders"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
}

TEST(Journeys, AccountSettings)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("account-settings"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    queuePropertyCompany(j);

    // Foreign currencies.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the currencies"), [&](QWidget& w) {
        // One corporate and one private customer, added in the first chart step, well before the
        // customer browser is opened.
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                                         "('KAYA01', 'Kaya Builders', True)"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES "
                                         "('KIM001', 'Kim Private', False)"));
        // Has to come before the menu call, which picks the entry as a user would.
        offerForeignCurrency(w);
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Foreign Currency")});
    });
    j.when(QStringLiteral("frmSetupCurrencyExchange"), QStringLiteral("currencies"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("currencies listed"));
        // The delivered list may hold the dollar already: the user deletes it to add their own.
        if (j.rowsShown(w).join(u'\n').contains(QStringLiteral("USD"))) {
            j.clickCell(w, QStringLiteral("USD"));
            // Queued inside the branch because the question comes up only when there is a dollar
            // to delete.
            prompts.expectMsgBox("Are you sure you want to delete this entry ?").withTitle("Confirm Deletion").answer(ui::vbYes);
            j.click(w, QStringLiteral("Delete"));
            EXPECT_FALSE(j.rowsShown(w).join(u'\n').contains(QStringLiteral("USD")));
        }
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddCurrencyExchange"), QStringLiteral("new currency"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Add Foreign Currency"));
        j.typeInto(j.find(w, QStringLiteral("txtCode")), QStringLiteral("usd"));
        // The box turns the letters to capitals while they are typed, before anything is saved.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCode"))), QStringLiteral("USD"));
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("US Dollar"));
        j.typeInto(j.find(w, QStringLiteral("txtSymbol")), QStringLiteral("$"));
        j.screenshot(w, QStringLiteral("dollar typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupCurrencyExchange"), QStringLiteral("dollar listed"), [&](QWidget& w) {
        // On a list, contains compares whole rows, so the row must consist of exactly the code and
        // the description.
        EXPECT_TRUE(j.rowsShown(w).contains(QStringLiteral("USD | US Dollar"))) << j.rowsShown(w).join(u'\n').toStdString();
        // The new currency is already selected after the dialog closes, so Edit can follow without
        // a click on its row.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCode"))), QStringLiteral("USD"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddCurrencyExchange"), QStringLiteral("dollar without rates"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit Foreign Currency"));
        j.click(w, QStringLiteral("Add Exchange Rate"));
    });
    j.when(QStringLiteral("frmAddExchangeRate"), QStringLiteral("today's rate"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Add Exchange Rate"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCurrencyCode"))), QStringLiteral("USD"));
        j.typeInto(j.find(w, QStringLiteral("txtBuyRate")), QStringLiteral("18.25"));
        j.typeInto(j.find(w, QStringLiteral("txtSellRate")), QStringLiteral("0.0548"));
        j.screenshot(w, QStringLiteral("rates typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmAddCurrencyExchange"), QStringLiteral("dollar's rate listed"), [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w);
        // Guards the access to rows[0]. A failed ASSERT leaves this lambda only, so the dialog
        // would then stay open.
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        // Matches a part of the row, so whatever else the row shows beside the two rates does not
        // matter.
        EXPECT_TRUE(rows[0].contains(QStringLiteral("18.25 | 0.0548"))) << rows[0].toStdString();
        j.screenshot(w, QStringLiteral("rate listed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupCurrencyExchange"), QStringLiteral("currencies after the rate"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ExchangeRate WHERE FCCode = 'USD'")).toInt32(), 1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT BuyRate FROM ExchangeRate WHERE FCCode = 'USD'")).toDouble(), 18.25);
        // 0.0548 has no exact binary form, but the typed text and this literal round to the same
        // double. The comparison therefore holds only if the rate is stored at full double
        // precision.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT SellRate FROM ExchangeRate WHERE FCCode = 'USD'")).toDouble(), 0.0548);
        // No date was typed, so the rate must have taken today's by itself.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT RateDate FROM ExchangeRate WHERE FCCode = 'USD'")).toDate().date(),
                  clock::today());
        j.click(w, QStringLiteral("Close"));
    });

    // Payment terms.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the payment terms"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Payment Terms")});
    });
    j.when(QStringLiteral("frmSetupPaymentTerms"), QStringLiteral("no terms"), [&](QWidget& w) {
        // Starting from no terms allows the later steps to compare the whole list with a single
        // row.
        EXPECT_TRUE(j.rowsShown(w).isEmpty());
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddPaymentTerms"), QStringLiteral("new terms"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Add Payment Terms"));
        j.typeInto(j.find(w, QStringLiteral("txtPTCode")), QStringLiteral("c30"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPTCode"))), QStringLiteral("C3")) << "a code holds two characters";
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("Thirty days"));
        j.screenshot(w, QStringLiteral("terms typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupPaymentTerms"), QStringLiteral("terms listed"), [&](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w), QStringList{QStringLiteral("C3 | Thirty days")});
        j.screenshot(w, QStringLiteral("terms listed"));
        j.click(w, QStringLiteral("Close"));
    });

    // The company's bands, from the company set-up.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the company set-up"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company")});
    });
    // Opens the discount scale from the company set-up. Kept as a named lambda because two steps
    // use it, once to enter the bands and once to see them again.
    const auto openCompanyScale = [&](QWidget& w) {
        auto& tabs = static_cast<QTabWidget&>(j.find(w, QStringLiteral("SSTab1")));
        QWidget& scale = j.find(w, QStringLiteral("btnSetupSettlementDiscount"));
        // The button may lie on a tab page that is not showing, where it could not be clicked. The
        // page that contains it is found through its ancestors, and its tab is clicked unless it
        // is already current.
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.widget(i)->isAncestorOf(&scale) && tabs.currentIndex() != i)
                j.clickTab(w, tabs.tabText(i));
        j.scrollIntoView(scale);
        j.click(scale);
    };
    j.when(QStringLiteral("frmSetupCompany"), QStringLiteral("company set-up"), openCompanyScale);
    j.when(QStringLiteral("frmSettlementDiscountScale"), QStringLiteral("company scale"), [&](QWidget& w) {
        EXPECT_TRUE(scaleRows(j, w).isEmpty());
        j.click(w, QStringLiteral("Add"));
        // The cells are the band's number, its first day and its last day. The first band starts
        // at 0, and its end is proposed as one day later, 1.
        EXPECT_EQ(scaleRows(j, w), QStringList{QStringLiteral("0 0 1")});
        // The end must be typed before the next Add, because the next band starts from it: 30 + 1
        // = 31, with 31 + 1 = 32 proposed as its end.
        typeIntoCell(j, w, 1, 2, QStringLiteral("30"));
        j.click(w, QStringLiteral("Add"));
        EXPECT_EQ(scaleRows(j, w), (QStringList{QStringLiteral("0 0 30"), QStringLiteral("1 31 32")}));
        // Replaces the proposed 32, so the second band runs from 31 to 60.
        typeIntoCell(j, w, 2, 2, QStringLiteral("60"));
        j.screenshot(w, QStringLiteral("company bands typed"));
        prompts.expectMsgBox("Changes Saved Successfully!");
        j.click(w, QStringLiteral("Accept"));
        // The bands are in the table while the scale window is still open; it stays open after
        // saving and is closed with Escape.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SetupSettlementDiscount")).toInt32(), 2);
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmSetupCompany"), QStringLiteral("company set-up after the scale"), [&](QWidget& w) {
        // Cancelling does not lose the bands, as the scale window has already stored them itself.
        j.click(w, QStringLiteral("Cancel"));
    });

    // A corporate customer's percentages.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the customer scale"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Customer Settlement Discount Matrix")});
    });
    j.when(QStringLiteral("frmSettlementDiscountScale"), QStringLiteral("customer scale"), [&](QWidget& w) {
        // This is the same window as the company scale, opened for a customer: until one is
        // picked, no band can be added.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnAdd")).isEnabled());
        j.screenshot(w, QStringLiteral("no customer yet"));
        j.click(j.find(w, QStringLiteral("btnSearch")));
    });
    queuePickKaya(j, QStringLiteral("corporate customers"));
    j.when(QStringLiteral("frmSettlementDiscountScale"), QStringLiteral("kaya's bands"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCustCode"))), QStringLiteral("KAYA01"));
        // The customer starts with the company's two bands, plus a fourth cell for the percentage,
        // which is 0 until one is typed.
        EXPECT_EQ(scaleRows(j, w), (QStringList{QStringLiteral("0 0 30 0"), QStringLiteral("1 31 60 0")}));
        // Column 3 is the percentage; the band limits before it are left as the company set them.
        typeIntoCell(j, w, 1, 3, QStringLiteral("2.5"));
        typeIntoCell(j, w, 2, 3, QStringLiteral("1"));
        clickScaleCell(j, w, 1, 0);
        j.screenshot(w, QStringLiteral("percentages typed"));
        prompts.expectMsgBox("Changes Saved Successfully!");
        j.click(w, QStringLiteral("Accept"));
        // One row is stored for each of the two bands.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM CustomerSettlementDiscount WHERE CustCode = "
                                              "'KAYA01'"))
                      .toInt32(),
                  2);
        j.pressEscape(w);
    });

    // Each opened again.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the currencies again"), [&](QWidget& w) {
        // Shown anew before the menu is used again, rather than counting on the entry having
        // stayed visible since the first visit.
        offerForeignCurrency(w);
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Foreign Currency")});
    });
    j.when(QStringLiteral("frmSetupCurrencyExchange"), QStringLiteral("currencies again"), [&](QWidget& w) {
        EXPECT_TRUE(j.rowsShown(w).contains(QStringLiteral("USD | US Dollar")));
        // The window has been opened afresh and may list other currencies, so the dollar is
        // selected explicitly before Edit.
        j.clickCell(w, QStringLiteral("USD"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddCurrencyExchange"), QStringLiteral("dollar again"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtSymbol"))), QStringLiteral("$"));
        const QStringList rows = j.rowsShown(w);
        // The size is tested first, so an empty list fails the check without rows[0] being read.
        EXPECT_TRUE(rows.size() == 1 && rows[0].contains(QStringLiteral("18.25 | 0.0548"))) << rows.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("dollar opened again"));
        // Cancel, because this second visit is there to look and not to change anything.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSetupCurrencyExchange"), QStringLiteral("currencies closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the terms again"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Payment Terms")});
    });
    j.when(QStringLiteral("frmSetupPaymentTerms"), QStringLiteral("terms again"), [&](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w), QStringList{QStringLiteral("C3 | Thirty days")});
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the company scale again"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company")});
    });
    j.when(QStringLiteral("frmSetupCompany"), QStringLiteral("company set-up again"), openCompanyScale);
    j.when(QStringLiteral("frmSettlementDiscountScale"), QStringLiteral("company scale again"), [&](QWidget& w) {
        // The company's rows still have three cells: the percentages entered for Kaya Builders
        // have not touched the company's own scale.
        EXPECT_EQ(scaleRows(j, w), (QStringList{QStringLiteral("0 0 30"), QStringLiteral("1 31 60")}));
        j.screenshot(w, QStringLiteral("company scale opened again"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmSetupCompany"), QStringLiteral("company set-up closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the customer scale again"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Customer Settlement Discount Matrix")});
    });
    j.when(QStringLiteral("frmSettlementDiscountScale"), QStringLiteral("customer scale again"), [&](QWidget& w) {
        // The window does not remember the customer from last time, so Kaya Builders is picked
        // again to load the stored bands.
        j.click(j.find(w, QStringLiteral("btnSearch")));
    });
    queuePickKaya(j, QStringLiteral("corporate customers again"));
    j.when(QStringLiteral("frmSettlementDiscountScale"), QStringLiteral("kaya's bands again"), [&](QWidget& w) {
        // The percentages come back as typed, 2.5 and 1, with no zeros added, now read from the
        // database for a newly picked customer.
        EXPECT_EQ(scaleRows(j, w), (QStringList{QStringLiteral("0 0 30 2.5"), QStringLiteral("1 31 60 1")}));
        j.screenshot(w, QStringLiteral("customer scale opened again"));
        j.pressEscape(w);
    });
    // An empty last step: the journey reaches it once the windows before it are closed and the
    // main window is back.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    // Everything above was only queued; the program starts here and meets the steps in that order.
    program.start(j);
}

} // namespace
} // namespace qb::journey
