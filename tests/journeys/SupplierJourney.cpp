// A property company's suppliers: a category and a service added to their lists from the chart's
// Edit menu, a landlord added through the tool bar's supplier list with that category, the service
// added through its list entry and bank details typed; listed and opened again, all shown; then
// the supplier reports "List All" and "Categories And Services" on screen.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Adds one row to a category or service list in its set-up mode.
void addListEntry(Journey& j, const QString& window, const QString& code, const QString& name)
{
    // The step is only queued here and runs after this function has returned, so the strings are
    // captured by value. The journey is captured by reference and must outlive the run.
    j.when(window, window + QStringLiteral(" set up"), [&j, window, code, name](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Code")), code);
        j.typeInto(j.boxBeside(w, QStringLiteral("Name")), name);
        j.click(w, QStringLiteral("Save"));
        // The rows are joined into one text, so the code may stand in any row or column. On a
        // failure the whole list is printed.
        EXPECT_TRUE(j.rowsShown(w).join(u'\n').contains(code)) << j.rowsShown(w).join(u'\n').toStdString();
        j.screenshot(w, window + QStringLiteral(" entry added"));
        // The window has to close before the next queued step, which waits for the chart.
        j.click(w, QStringLiteral("Close"));
    });
}

// The body first queues steps and only then starts the program. Each step names the window it
// waits for and a label that tells apart repeated visits to the same window, so the steps must
// stand in the order in which the windows come up. Checks on stored data sit inside the steps
// because the data does not exist while the queue is being built.
TEST(Journeys, Suppliers)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("suppliers"));
    queueFirstDaySetUp(j);
    queuePropertyCompany(j);
    // Signed in again, the chart's menus are those of a property company.
    queueBranchUserSignIn(j);

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the categories"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Supplier Categories")});
    });
    addListEntry(j, QStringLiteral("frmSupplierCategories"), QStringLiteral("PLM"), QStringLiteral("Plumbing"));
    // The category is looked up in the company's data one step later, when its list has been
    // closed and the chart is back. This proves that the entry was stored and not merely shown in
    // the grid.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the services"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Description FROM SupplierCategories WHERE Code = 'PLM'")).toString(),
                  QStringLiteral("Plumbing"));
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Supplier Services")});
    });
    addListEntry(j, QStringLiteral("frmSupplierServices"), QStringLiteral("DRN"), QStringLiteral("Drain Clearing"));

    j.inMain(QStringLiteral("tool bar's suppliers"), [&](QWidget& w) {
        // A count of exactly 1 fails both when the service was not stored and when it was stored
        // twice.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SupplierServices WHERE Code = 'DRN'")).toInt32(), 1);
        j.toolbar(w, QStringLiteral("Edit Suppliers"));
    });
    j.when(QStringLiteral("frmSuppliers"), QStringLiteral("supplier list"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddSupplier"), QStringLiteral("new landlord"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Account Code")), QStringLiteral("LL01"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Description")), QStringLiteral("Harbour Property Owners"));
        j.choose(j.find(w, QStringLiteral("cboType")), QStringLiteral("Landlord / Proprietor"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Telephone No")), QStringLiteral("0214190000"));
        // The search button opens the category list, so the landlord's window is left unsaved here
        // and taken up again two steps later.
        j.click(j.find(w, QStringLiteral("btnSearchCategory")));
    });
    // This is the window that addListEntry filled, now opened for picking: a row is clicked and
    // Select takes the place of Add and Save.
    j.when(QStringLiteral("frmSupplierCategories"), QStringLiteral("category to pick"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("category pick"));
        j.clickCell(w, QStringLiteral("PLM"));
        j.click(w, QStringLiteral("Select"));
    });
    j.when(QStringLiteral("frmAddSupplier"), QStringLiteral("category picked"), [&](QWidget& w) {
        // The box shows code and name together, so PLM and Plumbing become "PLM - Plumbing".
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCategory"))), QStringLiteral("PLM - Plumbing"));
        // This entry of the combo box is a command: choosing it opens the list of services.
        j.choose(j.find(w, QStringLiteral("cboServices")), QStringLiteral("Add To List..."));
    });
    j.when(QStringLiteral("frmSupplierServices"), QStringLiteral("services to add"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Add Services To Suppliers List"));
        j.screenshot(w, QStringLiteral("services to add"));
        j.clickCell(w, QStringLiteral("DRN"));
        j.click(w, QStringLiteral("Select"));
        // Select moves DRN out of the list but leaves the window open, hence the separate Close.
        // DRN was the one service added, so nothing may remain. Cell separators and spaces are
        // removed first, which lets a blank row count as empty.
        EXPECT_TRUE(j.rowsShown(w).join(QString()).remove(u'|').trimmed().isEmpty());
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmAddSupplier"), QStringLiteral("service added"), [&](QWidget& w) {
        auto& services = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboServices")));
        // findText gives a zero-based index, or -1 when the text is missing. The value 2 therefore
        // checks that the service is present and also that it comes third, after two other
        // entries.
        EXPECT_EQ(services.findText(QStringLiteral("DRN - Drain Clearing")), 2);
        j.screenshot(w, QStringLiteral("landlord typed"));
        j.clickTab(w, QStringLiteral("Bank Details"));
        j.click(j.find(w, QStringLiteral("chkElectronicPayment")));
        // Only two digits are typed, to show that the box fills the code up with zeros.
        j.typeInto(j.find(w, QStringLiteral("txtTransactionCode")), QStringLiteral("12"));
        j.typeInto(j.find(w, QStringLiteral("txtBranchNumber")), QStringLiteral("632005"));
        j.typeInto(j.find(w, QStringLiteral("txtAccountNumber")), QStringLiteral("4071234567"));
        // Typed in small letters on purpose: the stored name is expected in capitals.
        j.typeInto(j.find(w, QStringLiteral("txtAccountName")), QStringLiteral("harbour owners"));
        j.choose(j.find(w, QStringLiteral("cboAccountType")), QStringLiteral("2 = Savings"));
        // The code is padded to seven digits before anything is saved: 12 becomes 0000012, five
        // zeros and the two digits typed.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtTransactionCode"))), QStringLiteral("0000012"));
        j.screenshot(w, QStringLiteral("bank details typed"));
        j.click(w, QStringLiteral("Save"));
    });
    j.when(QStringLiteral("frmSuppliers"), QStringLiteral("landlord listed"), [&](QWidget& w) {
        // One row ties the supplier to both the category and the service, so a single count proves
        // that both choices were saved together.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SupplierCategoriesServices WHERE SuppCode = 'LL01' "
                                              "AND CategoryCode = 'PLM' AND ServiceCode = 'DRN'"))
                      .toInt32(),
                  1);
        // SupplierOrCustomer = 0 picks the supplier's row, as the code column serves suppliers and
        // customers alike. Spaces around the stored name are ignored by the comparison.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT AccountName FROM BankDetails WHERE SupplierCustomerCode = 'LL01' "
                                              "AND SupplierOrCustomer = 0"))
                      .toString()
                      .trimmed(),
                  QStringLiteral("HARBOUR OWNERS"));
        j.screenshot(w, QStringLiteral("landlord listed"));
        // The row must be selected first, because Edit opens the supplier that is current in the
        // list.
        j.clickCell(w, QStringLiteral("LL01"));
        j.click(w, QStringLiteral("Edit"));
    });
    // The window is opened afresh, so these values have been through a save and a load, unlike
    // those checked while typing.
    j.when(QStringLiteral("frmAddSupplier"), QStringLiteral("landlord again"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDescription"))), QStringLiteral("Harbour Property Owners"));
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboType"))).currentText(),
                  QStringLiteral("Landlord / Proprietor"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCategory"))), QStringLiteral("PLM - Plumbing"));
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboServices"))).findText(QStringLiteral("DRN - Drain Clearing")), 2);
        j.screenshot(w, QStringLiteral("landlord shown again"));
        j.clickTab(w, QStringLiteral("Bank Details"));
        EXPECT_TRUE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkElectronicPayment"))).isChecked());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtTransactionCode"))), QStringLiteral("0000012"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBranchNumber"))), QStringLiteral("632005"));
        // The ten digits typed come back padded to nineteen, with nine zeros in front. The
        // six-digit branch number above comes back unchanged.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAccountNumber"))), QStringLiteral("0000000004071234567"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtAccountName"))), QStringLiteral("HARBOUR OWNERS"));
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboAccountType"))).currentText(),
                  QStringLiteral("2 = Savings"));
        j.screenshot(w, QStringLiteral("bank details shown again"));
        // Cancel leaves the supplier as it was saved, since this visit only reads.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmSuppliers"), QStringLiteral("list to close"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });

    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the supplier listing"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Suppliers"), QStringLiteral("List All")});
    });
    // "List All" goes straight to the viewer, with no options window in between. Escape closes the
    // viewer and brings the chart back for the next menu.
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("all suppliers"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("List All Suppliers"));
        j.screenshot(w, QStringLiteral("all suppliers"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for categories and services"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Suppliers"), QStringLiteral("Categories And Services")});
    });
    // This report asks for its options first, and Accept is pressed with them as they stand.
    j.when(QStringLiteral("frmSupplierReports"), QStringLiteral("report options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Supplier Categories & Services"));
        j.screenshot(w, QStringLiteral("report options"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("categories and services"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Supplier Categories And Services"));
        j.screenshot(w, QStringLiteral("categories and services"));
        j.pressEscape(w);
    });
    // The options window is still there once the viewer has closed, so it needs a step of its own
    // before the main window can be reached.
    j.when(QStringLiteral("frmSupplierReports"), QStringLiteral("options to close"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // An empty step still has a use: the journey is complete only when the main window is reached
    // again.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
