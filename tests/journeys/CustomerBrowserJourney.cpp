// The customer browser as the counter uses it: opened from the tool bar with an empty list, a
// customer added (a passport holder, his own description kept), the customers listed by name and
// scrolled to the end (each once), then the new one found by the beginning of its name and edited:
// a second site, a person and a note added; opened again, all three are listed.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "core/CompanyConnection.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qb::journey {
namespace {

// The customers the list shows, by name.
std::multiset<QString> namesShown(Journey& j, QWidget& browser)
{
    // A multiset keeps repeated names, so a customer listed twice is counted twice and the test
    // can notice it.
    std::multiset<QString> names;
    // A row comes as its cells joined by " | ", and the part before the first separator is the
    // name: "Customer 007 | 021 555 007" gives "Customer 007". The prefixes let through the seeded
    // customers and the one added by hand, and leave out other rows.
    for (const QString& row : j.rowsShown(browser, QStringLiteral("fgCustomers")))
        if (row.startsWith(u"Customer ") || row.startsWith(u"Brink"))
            names.insert(row.section(QStringLiteral(" | "), 0, 0));
    return names;
}

TEST(Journeys, CustomerBrowser)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("customer-browser"));
    queueFirstDaySetUp(j);
    j.inMain(QStringLiteral("customers seeded"), [&](QWidget& w) {
        // One transaction covers all the inserts. It is committed before the tool bar opens the
        // browser, so the browser finds the customers complete.
        db::TransactionGuard guard(CompanyConnection());
        // The number is padded to three digits and fills all three places: 7 gives C007, Customer
        // 007 and 021 555 007. Padding also keeps the names in number order when sorted as text.
        // The 44 here and the one added later make the 45 expected below.
        for (int i = 1; i <= 44; ++i)
            ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Telephone) VALUES "
                                             "('C%1', 'Customer %1', '021 555 %1')")
                                  .arg(i, 3, 10, QChar(u'0')));
        guard.commit();
        j.toolbar(w, QStringLiteral("Edit Customers"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("browser opened"), [&](QWidget& w) {
        EXPECT_TRUE(namesShown(j, w).empty()) << "the browser opens with an empty list";
        j.screenshot(w, QStringLiteral("opened"));
        j.click(w, QStringLiteral("Add New <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&](QWidget& w) {
        typeFirstCustomer(j, w);
        // A passport, not an RSA identity number: its origin goes in the box that unticking shows.
        j.click(j.find(w, QStringLiteral("chkRsaId")));
        // The box is looked up only after the click above, since it is that click that brings it
        // into view.
        j.typeInto(j.boxBeside(w, QStringLiteral("ID Origin")), QStringLiteral("Namibia"));
        // Names typed again leave the description and initials the user typed alone.
        j.typeInto(j.boxBeside(w, QStringLiteral("Initials  *")), QStringLiteral("PJ"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name  *")), QStringLiteral("Pieter"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name  *")), QStringLiteral("Brink"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDescription"))), QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtInitials"))), QStringLiteral("PJ"));
        j.screenshot(w, QStringLiteral("passport customer typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("listed by name"), [&](QWidget& w) {
        // The new customer is listed by its number at once.
        EXPECT_TRUE(listShows(j, w, QStringLiteral("fgCustomers"), QStringLiteral("Brink, Pieter")))
            << j.rowsShown(w, QStringLiteral("fgCustomers")).join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("new customer listed"));
        // An empty search text lists everyone by description, which gives the full list to scroll
        // through.
        searchCustomers(j, w, QString(), QStringLiteral("Description"));
        EXPECT_EQ(namesShown(j, w).size(), 30u) << "the first page is 30 customers";
        // The wheel over the list scrolls it to its end; each page is read as it comes into view.
        auto* view = j.find(w, QStringLiteral("fgCustomers")).findChild<QTableView*>();
        // Stops this step before the view is used below; the test body itself goes on.
        ASSERT_NE(view, nullptr);
        QScrollBar* bar = view->verticalScrollBar();
        // Both conditions are needed. The end of the bar may be only the end of the rows read so
        // far, and all 45 may be loaded before the bar has reached the bottom. The limit of 40
        // notches ends the loop if rows stop coming, and the count after it then fails.
        for (int notch = 0; notch < 40 && (bar->value() < bar->maximum() || namesShown(j, w).size() < 45); ++notch) {
            QApplication::processEvents();   // the list lays out the rows just read
            const QPointF local = QRectF(view->viewport()->rect()).center();
            // An angle of -120 is one notch of an ordinary wheel, turned to scroll down. The event
            // goes to the viewport, where a Qt scroll area takes its wheel events.
            QWheelEvent wheel(local, view->viewport()->mapToGlobal(local), QPoint(0, 0), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &wheel);
        }
        const std::multiset<QString> names = namesShown(j, w);
        EXPECT_EQ(names.size(), 45u);
        // The count alone is not enough: one customer read twice and another missed at a page
        // boundary would still make 45. A set drops the repeat and would hold 44.
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), 45u) << "a customer is listed twice";
        j.screenshot(w, QStringLiteral("scrolled to the end"));
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        const std::multiset<QString> found = namesShown(j, w);
        // The first name in sorted order is compared, and an empty result gives an empty string
        // instead of reading past the end. "Brink" sorts before "Customer", so this does not prove
        // that the other customers are gone.
        EXPECT_EQ(found.empty() ? QString() : *found.begin(), QStringLiteral("Brink, Pieter"));
        j.screenshot(w, QStringLiteral("found by its name"));
        // Selects the row that Edit then works on.
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer to edit"), [&](QWidget& w) {
        // The window was closed and opened again, so these values come from what was stored, the
        // origin of the passport included.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDescription"))), QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("ID Origin"))), QStringLiteral("Namibia"));
        j.clickTab(w, QStringLiteral("Site Details"));
        j.click(j.find(w, QStringLiteral("btnAdd")));
    });
    // The function passed in is what happens after the site and person are entered: back to the
    // General tab of the customer and on to the notes.
    queueSecondSiteAndPerson(j, [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("General"));
        // The button may lie outside the visible part of the tab, so it is scrolled into view
        // before the click.
        j.scrollIntoView(j.find(w, QStringLiteral("btnNotes")));
        j.click(j.find(w, QStringLiteral("btnNotes")));
    });
    // Makes a check that can be run later, so the list name and text are copied into it. It serves
    // as the condition of a waiting step and is also called directly on a window.
    const auto listed = [&j](const QString& list, const QString& text) {
        return [&j, list, text](QWidget& w) { return listShows(j, w, list, text); };
    };
    j.when(QStringLiteral("frmSetupCustomerNote"), QStringLiteral("notes"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddCustomerNote"), QStringLiteral("new note"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtNote")), QStringLiteral("Gate code 4411"));
        j.screenshot(w, QStringLiteral("note typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The notes window was already there before the note was typed, so its presence alone says
    // nothing; the step waits until the note is in the list.
    j.whenReady(QStringLiteral("frmSetupCustomerNote"), QStringLiteral("note listed"),
                listed(QStringLiteral("cfgCustomerNote"), QStringLiteral("Gate code 4411")), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("note listed"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer with its site, person and note"), [&](QWidget& w) {
        // Accepts the customer as a whole after the additions, before the browser is used to open
        // it afresh.
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("browser after the edit"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer opened again"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Site Details"));
        // Read from a newly opened window, so the site, and the person and note after it, must
        // have been stored and not merely kept on screen.
        EXPECT_TRUE(listed(QStringLiteral("cfgCustDelivAddress"), QStringLiteral("Farm Gate"))(w));
        j.screenshot(w, QStringLiteral("sites again"));
        j.clickTab(w, QStringLiteral("Private Customer"));
        EXPECT_TRUE(listed(QStringLiteral("cfgPersons"), QStringLiteral("Marie"))(w));
        j.screenshot(w, QStringLiteral("persons again"));
        j.clickTab(w, QStringLiteral("General"));
        j.scrollIntoView(j.find(w, QStringLiteral("btnNotes")));
        j.click(j.find(w, QStringLiteral("btnNotes")));
    });
    j.when(QStringLiteral("frmSetupCustomerNote"), QStringLiteral("notes again"), [&](QWidget& w) {
        EXPECT_TRUE(listed(QStringLiteral("cfgCustomerNote"), QStringLiteral("Gate code 4411"))(w));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer closed"), [&](QWidget& w) {
        // This visit was only for looking, so it ends with Cancel. The windows close from the
        // inside out: notes, customer, browser.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("browser closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
