// A special for today and a special price for the delivery charge, set up from the chart's Edit
// menu, and the price a booking's additional charge then takes; a customer's discount on a
// sub-category of items, and the discount a booking of such an item takes.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/AddCostEditing.h"
#include "controls/ctlFlexGrid.h"
#include "core/modGeneral/Printing.h"
#include "items/MatrixLookups.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Sets prices and discounts through the program's own windows and checks each at three points: in
// the grid as it is typed, in the company database after Accept, and in the lookup a booking uses.
// The special must exist before a price can be tied to it, and the customer before a discount can
// be, so the steps build on one another in the order queued. The last steps open the two printed
// lists and use what the earlier ones saved. Nothing runs until program.start plays the queue.
TEST(Journeys, PriceMatrix)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("price-matrix"));
    queueFirstDaySetUp(j);

    // A special running today.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the special"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Specials (POS)")});
    });
    j.when(QStringLiteral("frmSetupSpecials"), QStringLiteral("no specials"), [&](QWidget& w) {
        // An empty list at the start means that the single row expected after saving can only be
        // the new special.
        EXPECT_TRUE(j.rowsShown(w).isEmpty());
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmEditSpecial"), QStringLiteral("new special"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Description")), QStringLiteral("Winter Deal"));
        // Add puts a schedule row marked Daily into the grid, and clicking that cell brings up the
        // combo box for its type. No dates are entered, so the row's own dates must include today
        // for the price check further on to hold.
        j.click(w, QStringLiteral("Add"));
        j.clickCell(w, QStringLiteral("Daily"));
        j.choose(j.find(w, QStringLiteral("cboScheduleType")), QStringLiteral("Date-To-Date"));
        j.screenshot(w, QStringLiteral("special typed"));
        // The heading follows the chosen type: with Date-To-Date the start column asks for a date.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblTimeStartH"))), QStringLiteral("Date Start"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupSpecials"), QStringLiteral("special listed"), [&](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w), QStringList{QStringLiteral("Winter Deal | Active")});
        // Looks behind the grid: the join finds a schedule row only if it is tied to this special
        // and carries the type stored for the choice made above.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SpecialScheduleItems INNER JOIN Specials ON "
                                              "Specials.Id = SpecialScheduleItems.SpecialId WHERE "
                                              "Specials.Description = 'Winter Deal' AND Type = 5"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Close"));
    });

    // The delivery charge at 92.00 while the special runs.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the prices"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charge Price Matrices")});
    });
    j.when(QStringLiteral("frmSetupRatePriceMatrices"), QStringLiteral("charge prices"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Special Prices"));
        // The special is picked before any charge is added, because the prices entered on this tab
        // belong to the special shown.
        j.click(j.find(w, QStringLiteral("btnSelectSpecial")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("specials to choose"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Winter Deal"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupRatePriceMatrices"), QStringLiteral("special chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblSpecialDescription"))), QStringLiteral("Winter Deal"));
        j.click(w, QStringLiteral("Add"));
    });
    // The same frmSelectAgent window serves for specials, charges and item categories; which list
    // it holds depends on the button that opened it.
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("charges to choose"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("DEL"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupRatePriceMatrices"), QStringLiteral("charge added"), [&](QWidget& w) {
        // The added charge starts from its normal price: 100.00 before tax, 15.00 tax, 115.00 with
        // tax.
        EXPECT_EQ(j.rowsShown(w),
                  QStringList{QStringLiteral("DEL | Delivery | 100.00 | 15.00 | 115.00")});
        // Clicking the price with tax opens the txtCell editor on it, so the new figure is entered
        // with tax included.
        j.clickCell(w, QStringLiteral("115.00"));
        j.typeInto(j.find(w, QStringLiteral("txtCell")), QStringLiteral("92"));
        j.screenshot(w, QStringLiteral("special price typed"));
        // The other columns are worked back while the cell is still being edited: 92 / 1.15 =
        // 80.00 and 92 - 80 = 12.00. The typed cell reads 92, not 92.00, as it is not yet
        // formatted.
        EXPECT_EQ(j.rowsShown(w),
                  QStringList{QStringLiteral("DEL | Delivery | 80.00 | 12.00 | 92")});
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the prices"), [&](QWidget& w) {
        // What is stored is the price with tax, the figure typed. The second check goes through
        // the pricing of a new charge line, and so also proves that the special counts as running
        // now.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT InclUnitPrice FROM SpecialRatePrices WHERE RateCode = 'DEL'"))
                      .toCurrency(),
                  Currency::fromInt(92));
        // No built window shows a booking's additional charges yet: the line the booking's cost
        // editor makes for the charge is priced by the special while it runs.
        EXPECT_EQ(NewPricedChargeLine(QStringLiteral("DEL"), QStringLiteral("CASH"))->Amount(), Currency::fromInt(92));
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Item Discount Matrices")});
    });

    // A customer's 10 % on the box trailers, the customer made from the browser the window opens.
    j.when(QStringLiteral("frmSetupItemPriceMatrices"), QStringLiteral("item discounts"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("btnSelectCustomer")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers to choose"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&](QWidget& w) {
        // The labels are matched as the window prints them, with two spaces and an asterisk, so a
        // change to a caption there needs the same change here.
        const std::pair<const char*, const char*> fields[] = {
            {"First Name  *", "Anna"}, {"Last Name  *", "Smit"}, {"Initials  *", "A"},
            {"Contact Person  *", "Anna Smit"}, {"Telephone No  *", "0218870000"},
            {"Mobile Phone  *", "0820000000"}, {"Postal Address  *", "PO Box 7"},
            {"Description  *", "Smit, Anna"}};
        for (const auto& [label, text] : fields)
            j.typeInto(j.boxBeside(w, QString::fromLatin1(label)), QString::fromLatin1(text));
        j.typeInto(j.find(w, QStringLiteral("txtAddress_1")), QStringLiteral("Paarl"));
        // Copies what has been entered so far, so the postal address and its second line must be
        // filled in first.
        j.click(w, QStringLiteral("Copy Postal Address to Physical"));
        j.click(j.find(w, QStringLiteral("chkRsaId")));
        j.typeInto(j.boxBeside(w, QStringLiteral("ID Number  *")), QStringLiteral("A7654321"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer to choose"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Smit"), QStringLiteral("Description"));
        // Other customers may match the search too, so the rows are searched for her name and not
        // compared as a whole.
        EXPECT_TRUE(j.rowsShown(w).join(u'\n').contains(u"Smit, Anna"));
        j.clickCell(w, QStringLiteral("Smit, Anna"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmSetupItemPriceMatrices"), QStringLiteral("customer chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCustomerDesc"))), QStringLiteral("Smit, Anna"));
        j.click(w, QStringLiteral("Add"));
    });
    // An item discount is chosen in two windows: the category here, then its sub-category in
    // frmSelect. Together they give the one code 01001 in the grid.
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("item categories"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Trailers"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSelect"), QStringLiteral("sub-categories"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Box Trailer"));
        j.click(w, QStringLiteral("Select"));
    });
    j.when(QStringLiteral("frmSetupItemPriceMatrices"), QStringLiteral("discount added"), [&](QWidget& w) {
        // A new discount starts at 0.00, and that text is also what the next click uses to find
        // the cell.
        EXPECT_EQ(j.rowsShown(w), QStringList{QStringLiteral("01001 | Trailers, Box Trailer | 0.00")});
        j.clickCell(w, QStringLiteral("0.00"));
        j.typeInto(j.find(w, QStringLiteral("txtCell")), QStringLiteral("10"));
        j.screenshot(w, QStringLiteral("discount typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the discount"), [&](QWidget&) {
        // The program gave the customer her number, so it is read back by description before it is
        // used in the queries.
        const QString customer =
            companyValue(QStringLiteral("SELECT Number FROM CustomerMaster WHERE Description = 'Smit, Anna'")).toString();
        // In this table the InclUnitPrice column holds the discount percentage and RateCode the
        // sub-category's code: 10 here means 10 %, not an amount of money.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT InclUnitPrice FROM CustomerItemPrices WHERE CustomerCode = '%1' "
                                              "AND RateCode = '01001'").arg(customer))
                      .toCurrency(),
                  Currency::fromInt(10));
        // The discount a booking of the trailer for her takes.
        EXPECT_EQ(ItemMatrixPrice(QStringLiteral("TRL1"), customer, QString()), Currency::fromInt(10));
    });

    // The matrices listed: the item discounts at once, the charge prices through their window.
    QStringList shown;
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the discount list"), [&](QWidget& w) {
        // Keeps just the path; the file is read in the next step. The list is captured by
        // reference, so the opener must be removed before this test returns.
        setDocumentOpener([&shown](const QString& path) { shown << path; });
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("List"), QStringLiteral("Item Customer Discount (Discount Matrices)")});
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the discount list"), [&](QWidget& w) {
        // A failed ASSERT leaves this step's function only, so the second list would then not be
        // requested from the menu.
        ASSERT_EQ(shown.size(), 1);
        QFile page(shown.front());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("Smit, Anna"))) << text.toStdString();
        // The whole cell is compared, which fixes the alignment as well: codes to the left,
        // figures to the right with two decimals.
        EXPECT_TRUE(text.contains(QStringLiteral("<td align = 'left'><font size = 2>01001</font></td>")));
        EXPECT_TRUE(text.contains(QStringLiteral("<td align = 'right'><font size = 2>10.00</font></td>")));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("List"), QStringLiteral("Charge Customer Prices (Price Matrices)")});
    });
    j.when(QStringLiteral("frmReportDiscountMatrix"), QStringLiteral("charge price list"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
        // Counted straight after the click, so the document must have been opened by the time
        // Accept returns. The window stays up and is closed with Cancel.
        EXPECT_EQ(shown.size(), 2);
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("lists shown"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
}

} // namespace
} // namespace qb::journey
