/*
 * Queues the scripted window steps of a first working day in the booking program: tax code,
 * charge, category, branch, supplier and item, then the first branch user and the sign-in that
 * follows. The functions hand the Journey steps made of a window name, a label and a lambda that
 * drives the window's controls. The same window name comes back several times with different work,
 * so the order of the queue calls has to match the order in which the program opens its windows.
 * Values typed in one step are looked for in later ones, on screen and in the company database.
 * queueFirstDaySetUp has to come before queueBranchUserSignIn, which picks the branch it creates
 * and ends by expecting its item on the chart.
 */
#include "journeys/FirstDaySetUp.h"

#include "journeys/Journey.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

#include <utility>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {

using ui::TextMatch;

// The booking number comes as a shared pointer because it is read when the find step runs, not
// when it is queued. An earlier step can therefore still fill it in, but the pointer itself must
// not be null.
void queueFindBooking(Journey& j, const std::shared_ptr<std::int32_t>& number, const QString& what)
{
    j.when(QStringLiteral("frmGridItem"), what, [&j](QWidget& w) { j.click(w, QStringLiteral("Find")); });
    j.when(QStringLiteral("frmFind"), what + QStringLiteral(" find"), [&j, number](QWidget& w) {
        // The search kind is taken by position, the first entry of the list, so this relies on the
        // booking number being searchable under entry 0.
        auto& kind = j.find(w, QStringLiteral("cboSearchBy"));
        j.choose(kind, static_cast<QComboBox&>(kind).itemText(0));
        j.typeInto(j.find(w, QStringLiteral("txtSearchNumber")), QString::number(*number));
        j.click(w, QStringLiteral("Search"));
    });
}

// Gives the first field of the first row, or a default Variant when the query finds no row. The
// COUNT(*) queries in the steps return a row even when nothing matches, so a missing record shows
// there as 0.
Variant companyValue(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->eof() ? Variant() : rs->field(0).value();
}

// Starts from the chart and opens the company set-up through its menu. The callback is optional
// and gets the open window together with a function that brings a control into view; it runs
// before Accept, so what it types is accepted along with the numbers below.
void queueCompanySetUp(Journey& j, const std::function<void(QWidget& setUp, const CompanyControl& reach)>& more)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the company set-up"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company")});
    });
    // The callback is captured by copy because the caller's function object may be gone by the
    // time the step runs.
    j.when(QStringLiteral("frmSetupCompany"), QStringLiteral("company set-up"), [&j, more](QWidget& w) {
        // The cast is unchecked: the control found under this name has to be a QTabWidget.
        auto& tabs = static_cast<QTabWidget&>(j.find(w, QStringLiteral("SSTab1")));
        // Brings a control into view the way a user would and returns it. It clicks the tab whose
        // page contains the control, unless that page is already in front, then scrolls every
        // scroll area among the control's parents. It captures this step's locals by reference, so
        // a callback may use it during the call but must not keep it for a later step.
        const CompanyControl reach = [&](const QString& name) -> QWidget& {
            QWidget& box = j.find(w, name);
            for (int i = 0; i < tabs.count(); ++i)
                if (tabs.widget(i)->isAncestorOf(&box) && tabs.currentIndex() != i)
                    j.clickTab(w, tabs.tabText(i));
            // The user scrolls the page to it.
            for (QWidget* p = box.parentWidget(); p; p = p->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(p))
                    area->ensureWidgetVisible(&box);
            return box;
        };
        j.typeInto(reach(QStringLiteral("txtSuppInvNum")), QStringLiteral("SU000001"));
        j.typeInto(reach(QStringLiteral("txtInvoiceAdjective")), QStringLiteral("TI"));
        j.typeInto(reach(QStringLiteral("txtCustInvNum")), QStringLiteral("IN000001"));
        j.typeInto(reach(QStringLiteral("txtCustCNNum")), QStringLiteral("CN000001"));
        // An empty std::function throws when called, so a caller that passes none is caught here.
        if (more)
            more(w, reach);
        j.click(w, QStringLiteral("Accept"));
    });
}

// The filter text goes in before the option is clicked, so the click finds the text already in
// place. The option is passed on as the caption to click.
void searchCustomers(Journey& j, QWidget& browser, const QString& start, const QString& option)
{
    j.typeInto(j.find(browser, QStringLiteral("txtFilter")), start);
    j.click(browser, option);
}

// A row counts when it contains the text anywhere, so part of a cell is enough. A list without
// rows gives false, which lets the function serve as a wait condition while a window is still
// filling.
bool listShows(Journey& j, QWidget& window, const QString& list, const QString& text)
{
    const QStringList rows = j.rowsShown(window, list);
    return std::any_of(rows.begin(), rows.end(), [&](const QString& r) { return r.contains(text); });
}

// Expects the new-site window to be opened by the step queued before it. After the site and the
// person are added, the customer window is handed to the callback, which decides how that window
// is left. Unlike the callback of the company set-up, this one is called without a check and must
// not be empty.
void queueSecondSiteAndPerson(Journey& j, const std::function<void(QWidget&)>& then)
{
    j.when(QStringLiteral("frmAddCustDelivAddress"), QStringLiteral("new site"), [&j](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Site Description:")), QStringLiteral("Farm Gate"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Contact Person:")), QStringLiteral("Jan Brink"));
        j.typeInto(j.find(w, QStringLiteral("txtDelivAddress_0")), QStringLiteral("Koelenhof Road"));
        j.screenshot(w, QStringLiteral("site typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The window shows the site once it is back in front.
    j.whenReady(
        QStringLiteral("frmAddCustomer"), QStringLiteral("customer with two sites"),
        [&j](QWidget& w) { return listShows(j, w, QStringLiteral("cfgCustDelivAddress"), QStringLiteral("Farm Gate")); },
        [&j](QWidget& w) {
            j.screenshot(w, QStringLiteral("two sites"));
            j.clickTab(w, QStringLiteral("Private Customer"));
            // Found by its control name, after the tab click that brings the private customer page
            // forward.
            j.click(j.find(w, QStringLiteral("btnAddPerson")));
        });
    j.when(QStringLiteral("frmAddPerson"), QStringLiteral("new person"), [&j](QWidget& w) {
        // The first six digits, 800101, read as year, month and day give 1 January 1980, the date
        // expected below. Another number here needs another expected date. Day and month are both
        // 01, so the check does not tell their order apart.
        j.typeInto(j.boxBeside(w, QStringLiteral("ID Number")), QStringLiteral("8001015009087"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Initials")), QStringLiteral("M"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Brink"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Marie"));
        // The birth date read from the ID number, in the regional short date.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("dpDateOfBirth"))), QStringLiteral("01/01/1980"));
        j.screenshot(w, QStringLiteral("person typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The wait is on the new person's first name, because the same window was already matched once
    // for the site and its name alone would not show that the person has arrived.
    j.whenReady(
        QStringLiteral("frmAddCustomer"), QStringLiteral("customer with a person"),
        [&j](QWidget& w) { return listShows(j, w, QStringLiteral("cfgPersons"), QStringLiteral("Marie")); },
        [&j, then](QWidget& w) {
            j.screenshot(w, QStringLiteral("person listed"));
            then(w);
        });
}

// Fills an open customer window but does not accept it; the calling step does that. The ID number
// is left to the caller so that different tests can type different ones.
void typeFirstCustomer(Journey& j, QWidget& w, const QString& idNumber)
{
    // Pairs of caption and text. The captions have two spaces before the star, while those of the
    // branch window have one, so the spacing needs to stay as it is on each form.
    const std::pair<const char*, const char*> fields[] = {
        {"First Name  *", "Pieter"}, {"Last Name  *", "Brink"}, {"Initials  *", "P"},
        {"Contact Person  *", "Pieter Brink"}, {"Telephone No  *", "0218871234"},
        {"Mobile Phone  *", "0821234567"}, {"Postal Address  *", "PO Box 12"},
        {"Description  *", "Brink, Pieter"}};
    for (const auto& [label, text] : fields)
        j.typeInto(j.boxBeside(w, QString::fromLatin1(label)), QString::fromLatin1(text));
    // The postal address asks for two lines.
    j.typeInto(j.find(w, QStringLiteral("txtAddress_1")), QStringLiteral("Stellenbosch"));
    // Clicked after both address lines are typed, so that the second line is there to be copied
    // too.
    j.click(w, QStringLiteral("Copy Postal Address to Physical"));
    j.typeInto(j.boxBeside(w, QStringLiteral("ID Number  *")), idNumber);
}

namespace {

// City and branch as typed in the new branch window, joined by a comma and two spaces. The choice
// lists are searched for this exact text, so it has to change together with what that step types.
const QString BranchName = QStringLiteral("Stellenbosch,  Winelands");

// A step may be given the chart itself or a window that holds it, so the widget is tried first and
// its children after that. One of the two has to be a chart.
frmGridItem& chartIn(QWidget& w)
{
    auto* chart = qobject_cast<frmGridItem*>(&w);
    if (!chart)
        chart = w.findChild<frmGridItem*>();
    EXPECT_NE(chart, nullptr);
    return *chart;
}

} // namespace

// Signs in with the password, at the branch the choice offers.
void queueSignIn(Journey& j, const QString& what)
{
    j.when(QStringLiteral("frmAuth"), what, [&j](QWidget& w) {
        // Just the password is typed; the user name stays as the window shows it. It has to be the
        // same password that queueBranchUserSignIn gives the new user.
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("anna1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), what + QStringLiteral(": branch"), [&j](QWidget& w) {
        auto& branches = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboBranches")));
        // The offered entries are collected so that a failure message can list them next to the
        // missing branch.
        QStringList offered;
        for (int i = 0; i < branches.count(); ++i)
            offered << branches.itemText(i);
        EXPECT_TRUE(offered.contains(BranchName)) << offered.join(u'|').toStdString();
        j.choose(branches, BranchName);
        j.click(w, QStringLiteral("Accept"));
    });
    // The chart fills from a timer once it is shown.
    const auto filled = [](QWidget& w) { return !chartIn(w).ItemRows().Rows().empty(); };
    j.whenReady(QStringLiteral("frmGridItem"), what + QStringLiteral(": chart"), filled, [&j](QWidget& w) {
        frmGridItem& chart = chartIn(w);
        // The wait above ends at the first row, while this asks for exactly one. ASSERT leaves the
        // step at once when the count differs, so the label is not read from a row that may not
        // exist.
        ASSERT_EQ(chart.ItemRows().Rows().size(), 1u);
        EXPECT_EQ(chart.RowLabel(0), QStringLiteral("TRL1"));
        j.screenshot(w, QStringLiteral("signed in at the branch"));
    });
}

// Starts at the chart, adds the user through the set-up menu and ends signed in as that user. With
// showSecondAdd the user window is opened once more and cancelled before the set-up closes.
void queueBranchUserSignIn(Journey& j, bool showSecondAdd)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the user"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("new user"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("anna"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("anna1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Anna"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Louw"));
        // The branch has to exist by now; queueFirstDaySetUp creates it.
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), BranchName);
        // A new user loads the item grid, so that the chart shows the branch's items after sign-in.
        EXPECT_TRUE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkLoadGrid"))).isChecked());
        j.screenshot(w, QStringLiteral("user typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The flag is copied into the step because it is a parameter of this function and would be
    // gone when the step runs. The Journey is itself a reference, so capturing it by reference
    // reaches the caller's object.
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("user listed"), [&j, showSecondAdd](QWidget& w) {
        // The branch number 12615680 is 0xC08000 in decimal, the colour answered when the branch
        // was added. The two have to change together.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'anna' AND BranchID = 12615680 AND LoadGrid = True"))
                      .toInt32(),
                  1);
        const QStringList rows = j.rowsShown(w);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"anna"); }))
            << rows.join(u'\n').toStdString();
        // This choice has to agree with the block below: Add opens a window that the extra steps
        // handle, while Close leads straight on to the signed-out main window.
        j.click(w, showSecondAdd ? QStringLiteral("Add") : QStringLiteral("Close"));
    });
    if (showSecondAdd) {
        // The same user window again: a clean page, nothing of anna's kept.
        j.when(QStringLiteral("frmAddUser"), QStringLiteral("second new user"), [&j](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Add user"));
            // QString compares a null string equal to an empty one, so a blank box passes
            // whichever of the two it gives back.
            for (const char* caption : {"User Name", "First Name", "Last Name"})
                EXPECT_EQ(shownText(j.boxBeside(w, QString::fromLatin1(caption))), QString()) << caption;
            EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Branch"))), QString());
            EXPECT_TRUE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkLoadGrid"))).isChecked());
            j.screenshot(w, QStringLiteral("second new user"));
            // Cancelled so that the user set-up gets no second user from this window.
            j.click(w, QStringLiteral("Cancel"));
        });
        j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users after the second add"),
               [&j](QWidget& w) { j.click(w, QStringLiteral("Close")); });
    }
    // Closing the user set-up after the first user reloads the company database and signs the
    // built-in user out. The sign-in dialog then opens by itself once the main window is the
    // active one again, as the window manager makes it when the set-up closes: the user signs in
    // with a password, at the branch.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    // No window name is given here, so the File menu offering Login is what marks the moment to
    // act.
    j.whenReady(QString(), QStringLiteral("signed out after the first user"), loginOffered, [](QWidget& w) {
        QApplication::setActiveWindow(w.window());
    });
    queueSignIn(j, QStringLiteral("sign in"));
}

// Runs from the start-up date check to the refreshed chart. It ends at the chart, which is where
// queueBranchUserSignIn and queueCompanySetUp begin.
void queueFirstDaySetUp(Journey& j)
{
    // Both prompts and the Journey are references, so the lambdas capturing by reference reach the
    // objects themselves and not locals of this function. Those objects have to outlive the queued
    // steps.
    auto& prompts = test::prompts();
    j.when(QStringLiteral("frmDateCheck"), QStringLiteral("date check"), [&](QWidget& w) {
        // The expected message is registered before the click, since the message box comes up as a
        // result of it and must find its answer waiting.
        prompts.expectMsgBox(TextMatch::contains(QStringLiteral("To make a reservation you must add a item")))
            .withTitle(QStringLiteral("Add Item"));
        j.click(w, QStringLiteral("Next"));
    });
    // The item setup that the start-up opens: its item window opens (it used to crash the program).
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item setup"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddItem"), QStringLiteral("item window at start-up"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item setup closed"), [&](QWidget& w) {
        // The item window was cancelled in the step before, so there is still no item and closing
        // the list brings up this message. After a real item is added, the later Close expects
        // none.
        prompts.expectMsgBox(QStringLiteral("You must add at least one item before you can continue working in Quellbay"))
            .withTitle(QStringLiteral("Add Item"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), QStringLiteral("working branch"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    // The own tax code, with no accounting package linked.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Kestra")});
    });
    j.when(QStringLiteral("frmSetupKestraTax"), QStringLiteral("own tax codes"), [&](QWidget& w) {
        // The list has to start empty, because the check after the new code compares the complete
        // list with a single row.
        EXPECT_TRUE(j.rowsShown(w).isEmpty());
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddKestraTax"), QStringLiteral("new tax code"), [&](QWidget& w) {
        // Code, description and percentage come back together as "1 - VAT (15%)" when the charge
        // picks its tax code, so a change here has to be made there as well.
        j.typeInto(j.boxBeside(w, QStringLiteral("Tax Code :")), QStringLiteral("1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Tax Description :")), QStringLiteral("VAT"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Tax Percentage :")), QStringLiteral("15"));
        j.screenshot(w, QStringLiteral("tax code typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupKestraTax"), QStringLiteral("tax code listed"), [&](QWidget& w) {
        EXPECT_EQ(j.rowsShown(w), QStringList{QStringLiteral("1 | VAT | 15")});
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Tax Description :"))), QStringLiteral("VAT"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the tax code"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")});
    });
    // A charge with a rate and a tax code.
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charges"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddRate"), QStringLiteral("new charge"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtCode")), QStringLiteral("DEL"));
        j.typeInto(j.find(w, QStringLiteral("txtDescription")), QStringLiteral("Delivery"));
        // The company allows no tax of its own: the first taxed code chosen ticks the charge's
        // hidden "Allow" box, which fills the list again with entry 0 chosen; chosen again, it holds.
        j.choose(j.boxBeside(w, QStringLiteral("Sales Tax Code")), QStringLiteral("1 - VAT (15%)"), 2);
        // The rate includes tax: 100 plus 15% is 115. The query in the next step expects this
        // inclusive figure in the Rate column.
        j.typeInto(j.boxBeside(w, QStringLiteral("Rate Incl")), QStringLiteral("115"));
        j.screenshot(w, QStringLiteral("charge typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charge listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Rates WHERE Code = 'DEL' AND TaxCode = 1 "
                                              "AND AllowTax = True AND Rate = 115"))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Close"));
    });
    // A category with a sub-category.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the charge"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Item Category / Sub-Category")});
    });
    j.when(QStringLiteral("frmSetupItemCategory"), QStringLiteral("categories"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddItemCategory"), QStringLiteral("new category"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Description")), QStringLiteral("Trailers"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupItemCategory"), QStringLiteral("category listed"), [&](QWidget& w) {
        // QStringList::contains compares whole rows, so this also fixes the new category's code as
        // 1, the code typed for the item later.
        EXPECT_TRUE(j.rowsShown(w).contains(QStringLiteral("1 | Trailers"))) << j.rowsShown(w).join(u'\n').toStdString();
        // The category's row is clicked first so that the sub-category is added under it.
        j.clickCell(w, QStringLiteral("Trailers"));
        j.click(w, QStringLiteral("Add Sub-Category"));
    });
    j.when(QStringLiteral("frmAddItemCategory"), QStringLiteral("category's sub-categories"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddItemSubCategory"), QStringLiteral("new sub-category"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Description")), QStringLiteral("Box Trailer"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmAddItemCategory"), QStringLiteral("category with its sub-category"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupItemCategory"), QStringLiteral("category with sub-category listed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // A branch, from the chart's Edit menu.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the branch"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches"), [&](QWidget& w) {
        // The answer is queued before the click that leads to the colour prompt. The colour
        // 0xC08000 is 12615680 in decimal, the value by which the later queries find the branch.
        prompts.expect(ui::PromptKind::Colour).answerColour(0xC08000);
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("new branch"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("City *")), QStringLiteral("Stellenbosch"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Branch *")), QStringLiteral("Winelands"));
        j.screenshot(w, QStringLiteral("branch typed"));
        j.click(j.find(w, QStringLiteral("btnSelectCustomer")));
    });
    // The maintenance supplier's search opens the supplier list, where a supplier is added and picked.
    j.when(QStringLiteral("frmSuppliers"), QStringLiteral("supplier list"), [&](QWidget& w) {
        // An empty list may show as no rows or as a first row with blank cells. Such a row reads
        // like " |  | ", and with the bars removed and the spaces trimmed nothing is left of it.
        EXPECT_TRUE(j.rowsShown(w).isEmpty() || j.rowsShown(w).first().remove(u'|').trimmed().isEmpty())
            << j.rowsShown(w).join(u'\n').toStdString();
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddSupplier"), QStringLiteral("new supplier"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Account Code")), QStringLiteral("MNT01"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Description")), QStringLiteral("Cape Trailer Repairs"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Telephone No")), QStringLiteral("0218870000"));
        j.screenshot(w, QStringLiteral("supplier typed"));
        j.click(w, QStringLiteral("Save"));
    });
    j.when(QStringLiteral("frmSuppliers"), QStringLiteral("supplier listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SupplierMaster WHERE Number = 'MNT01'")).toInt32(), 1);
        // The row has to be clicked before Select, so that there is a supplier to hand back to the
        // branch window.
        j.clickCell(w, QStringLiteral("MNT01"));
        j.click(w, QStringLiteral("Select"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("branch with its supplier"), [&](QWidget& w) {
        // The supplier's code arrives in a box named for a customer; it is the code typed in the
        // supplier window, brought back by Select.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustomerCode"))), QStringLiteral("MNT01"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branch listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Branch WHERE City = 'Stellenbosch'")).toInt32(), 1);
        // The branches are looked for among the window's labels, not its rows. Hidden labels are
        // skipped, so the city has to be really on show, and as a label's whole text.
        QStringList cities;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->isVisible())
                cities << l->text();
        EXPECT_TRUE(cities.contains(QStringLiteral("Stellenbosch"))) << cities.join(u'|').toStdString();
        j.click(w, QStringLiteral("Close"));
    });
    // The item, from the tool bar's item list.
    j.inMain(QStringLiteral("main window"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Items")); });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item list"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddItem"), QStringLiteral("new item"), [&](QWidget& w) {
        // This code is the row label that queueSignIn expects on the chart.
        j.typeInto(j.boxBeside(w, QStringLiteral("Code")), QStringLiteral("TRL1"));
        // Signed in at "All Branches" (the built-in user has no sign-out), the item is given its branch here.
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), QStringLiteral("Stellenbosch,  Winelands"));
        // Category and sub-category are typed by code; both are the first ones added above, hence
        // 1 and 1.
        j.typeInto(j.boxBeside(w, QStringLiteral("Item Category")), QStringLiteral("1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Item Sub Category")), QStringLiteral("1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Plant Number")), QStringLiteral("P100"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Manufacturer")), QStringLiteral("Venter"));
        j.screenshot(w, QStringLiteral("general tab filled"));
        // The daily price is typed after the switch to this tab, and the query in the next step
        // expects its 250 in Price1.
        j.clickTab(w, QStringLiteral("Financial"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Per Day")), QStringLiteral("250"));
        j.screenshot(w, QStringLiteral("financial tab filled"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Item WHERE Code = 'TRL1' AND ItemCategoryCode = 1 "
                                              "AND ItemSubCategoryCode = 1 AND Price1 = 250 AND PlantNumber = 'P100'"))
                      .toInt32(),
                  1);
        // The item is the branch's. The list shows the signed-in branch's items only, and the
        // built-in user, signed in at "All Branches", cannot sign out to sign in at the branch.
        // The item is the branch's. The built-in user works at "All Branches" and the list shows it
        // every branch's items, so it closes without asking for an item again.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Item WHERE Code = 'TRL1' AND Branch = 12615680")).toInt32(), 1);
        // The empty list name leaves the choice of list to rowsShown, as the calls without a name
        // do.
        EXPECT_TRUE(listShows(j, w, QString(), QStringLiteral("TRL1"))) << j.rowsShown(w).join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("item listed"));
        j.click(w, QStringLiteral("Close"));
    });
    // The chart shows the item's row by its label, readable on the branch's colour.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before its refresh"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Refresh"));
    });
}

} // namespace qb::journey
