// The customer browser as the counter uses it: opened from the tool bar with an empty list, the
// customers listed by name and scrolled to the end (each once), then one found by the beginning
// of its name and opened for editing.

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

#include <set>

namespace qb::journey {
namespace {

// The customers the list shows, by name.
std::multiset<QString> namesShown(Journey& j, QWidget& browser)
{
    std::multiset<QString> names;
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
        db::TransactionGuard guard(CompanyConnection());
        for (int i = 1; i <= 44; ++i)
            ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Telephone) VALUES "
                                             "('C%1', 'Customer %1', '021 555 %1')")
                                  .arg(i, 3, 10, QChar(u'0')));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Telephone, Address1) VALUES "
                                         "('BR0001', 'Brink, Pieter', '0218871234', 'PO Box 12')"));
        guard.commit();
        j.toolbar(w, QStringLiteral("Edit Customers"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("browser opened"), [&](QWidget& w) {
        EXPECT_TRUE(namesShown(j, w).empty()) << "the browser opens with an empty list";
        j.screenshot(w, QStringLiteral("opened"));
        j.click(w, QStringLiteral("Description"));
        EXPECT_EQ(namesShown(j, w).size(), 30u) << "the first page is 30 customers";
        // The wheel over the list scrolls it to its end; each page is read as it comes into view.
        auto* view = j.find(w, QStringLiteral("fgCustomers")).findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        QScrollBar* bar = view->verticalScrollBar();
        for (int notch = 0; notch < 40 && (bar->value() < bar->maximum() || namesShown(j, w).size() < 45); ++notch) {
            QApplication::processEvents();   // the list lays out the rows just read
            const QPointF local = QRectF(view->viewport()->rect()).center();
            QWheelEvent wheel(local, view->viewport()->mapToGlobal(local), QPoint(0, 0), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &wheel);
        }
        const std::multiset<QString> names = namesShown(j, w);
        EXPECT_EQ(names.size(), 45u);
        EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), 45u) << "a customer is listed twice";
        j.screenshot(w, QStringLiteral("scrolled to the end"));
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        EXPECT_EQ(namesShown(j, w).begin() == namesShown(j, w).end() ? QString() : *namesShown(j, w).begin(),
                  QStringLiteral("Brink, Pieter"));
        j.screenshot(w, QStringLiteral("found by its name"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer to edit"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDescription"))), QStringLiteral("Brink, Pieter"));
        j.screenshot(w, QStringLiteral("customer opened"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("browser after the edit"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
