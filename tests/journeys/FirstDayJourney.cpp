// The first day of a rental business, on a fresh copy of the delivered database.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QDebug>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>

namespace qb::journey {
namespace {

using ui::TextMatch;


TEST(Journeys, FirstDay)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("first-day"));
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the item"), [&](QWidget& w) {
        auto* chart = qobject_cast<frmGridItem*>(&w);
        if (!chart)
            chart = w.findChild<frmGridItem*>();
        ASSERT_NE(chart, nullptr);
        ASSERT_FALSE(chart->ItemRows().Rows().empty());
        QWidget& strip = j.find(w, QStringLiteral("frameDown"));
        ASSERT_EQ(chart->ItemRows().Rows().size(), 1u);
        EXPECT_EQ(chart->RowLabel(0), QStringLiteral("TRL1"));
        EXPECT_EQ(chart->ItemRows().Rows().front().Branch, 0xC08000);
        // Drawn on the branch's blue, in white.
        const QImage picture = strip.grab().toImage();
        QRect fill;
        int branch = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == QColor(0x00, 0x80, 0xC0)) {
                    ++branch;
                    fill |= QRect(x, y, 1, 1);
                }
        int white = 0;
        for (int y = fill.top(); y <= fill.bottom(); ++y)
            for (int x = fill.left(); x <= fill.right(); ++x)
                white += picture.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
        EXPECT_GT(branch, 200) << "the label is not drawn on the branch colour";
        EXPECT_GT(white, 10) << "the label's text is not white on the branch colour";
    });
    // A customer with a site and a person.
    j.inMain(QStringLiteral("main window before the customer"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Edit Customers"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers"), [&](QWidget& w) {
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
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Edit"));
    });
    // A stored customer's window shows the site that its save made from the postal address
    // (checked in the database below).
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer to edit"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Site Details"));
        j.screenshot(w, QStringLiteral("customer's site"));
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
        const QString code =
            companyValue(QStringLiteral("SELECT Number FROM CustomerMaster WHERE Description = 'Brink, Pieter'")).toString();
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Site FROM CustDeliveryAddresses WHERE ClientCode = '%1' "
                                              "ORDER BY ID").arg(code))
                      .toString(),
                  QStringLiteral("PO Box 12"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM CustDeliveryAddresses WHERE ClientCode = '%1' "
                                              "AND Site = 'Farm Gate' AND Contact = 'Jan Brink'").arg(code))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Persons WHERE CustCode = '%1' "
                                              "AND IdNumber = '8001015009087' AND FirstName = 'Marie'").arg(code))
                      .toInt32(),
                  1);
    });
    // The entries of the chart's menus that open windows, opened and closed in turn: none may end
    // the program or open an empty window. What they say instead of opening is recorded, not
    // scripted.
    QStringList said;
    const QStringList entries{
        QStringLiteral("Edit|Item"), QStringLiteral("Edit|Customers"), QStringLiteral("Edit|Charges"),
        QStringLiteral("Edit|Item Tariffs"), QStringLiteral("Edit|Item Category / Sub-Category"),
        QStringLiteral("Edit|Areas"), QStringLiteral("Edit|Subhire Price Matrices"), QStringLiteral("Edit|Branches"),
        QStringLiteral("Modify|Renumber Item"), QStringLiteral("Modify|Update Item Tariff"),
        QStringLiteral("Modify|Bulk creating of Hire Items"), QStringLiteral("Process|Item Adjustment"),
        QStringLiteral("Process|Input Hour Readings (Customer)"), QStringLiteral("Process|Input Hour Readings (Supplier)"),
        QStringLiteral("Process|Price Matrices Update"), QStringLiteral("Reports|Audit Log By User"),
        QStringLiteral("Setup|Company"), QStringLiteral("Setup|User Defined Fields"),
        QStringLiteral("Setup|Users / Passwords"), QStringLiteral("Setup|Database Set"),
        QStringLiteral("Setup|Workstation and Printers"), QStringLiteral("Setup|Rental Day Limits"),
        QStringLiteral("Setup|Company Hire Contract"), QStringLiteral("Help|About")};
    for (const QString& entry : entries) {
        const QStringList path = entry.split(u'|');
        j.when(QStringLiteral("frmGridItem"), path.join(u' '), [&, path](QWidget& w) {
            prompts.setFailureHandler([&said](const QString& message) { said << message; });
            j.menu(w, path);
        });
        j.whenAny(QStringLiteral("*"), path.last() + QStringLiteral(" opened"), [&, path](QWidget& w) {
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
    QStringList disabledButtons;
    QStringList dropDownButtons;  // their entries are swept by their own windows' journeys
    const auto sweepButton = [&](const QString& tip) {
        auto before = std::make_shared<QList<QPointer<QWidget>>>();
        j.inMain(tip, [&, tip, before](QWidget& w) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    *before << top;
            for (QMdiSubWindow* sub : w.findChildren<QMdiSubWindow*>())
                if (sub->isVisible())
                    *before << sub;
            prompts.setFailureHandler([&said, tip](const QString& message) { said << tip + QStringLiteral(": ") + message; });
            j.toolbar(w, tip);
        });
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
            QList<QWidget*> fresh;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && !before->contains(top) && !qobject_cast<QMenu*>(top))
                    fresh << top;
            for (QMdiSubWindow* sub : w.findChildren<QMdiSubWindow*>())
                if (sub->isVisible() && !before->contains(sub))
                    fresh << sub;
            for (QWidget* window : fresh) {
                j.screenshot(*window, tip + QStringLiteral(" window"));
                window->close();
            }
            const bool spoke = std::any_of(said.cbegin(), said.cend(), [&](const QString& m) { return m.startsWith(tip + u':'); });
            // Zoom To Today moves the chart; it opens no window.
            if (!*opened && fresh.isEmpty() && !spoke && tip != QStringLiteral("Zoom To Today"))
                openedNothing << tip;
        });
    };
    j.inMain(QStringLiteral("tool bar"), [&](QWidget& w) {
        prompts.setFailureHandler([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
        auto* bar = w.findChild<QToolBar*>(QStringLiteral("ToolbarMain"));
        ASSERT_NE(bar, nullptr);
        for (QAction* action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (action->menu() || (tool && tool->menu()))
                dropDownButtons << action->toolTip();
            else if (!action->isEnabled())
                disabledButtons << action->toolTip();
            else
                sweepButton(action->toolTip());
        }
    });
    program.start(j);
    for (const QString& message : said)
        std::cout << "  said instead of opening: " << message.toStdString() << '\n';
    for (const QString& tip : dropDownButtons)
        std::cout << "  tool bar drop-down button not swept: " << tip.toStdString() << '\n';
    for (const QString& tip : disabledButtons)
        std::cout << "  tool bar button disabled: " << tip.toStdString() << '\n';
    for (const QString& tip : openedNothing)
        ADD_FAILURE() << "the tool bar button \"" << tip.toStdString() << "\" opens nothing and says nothing";
}

} // namespace
} // namespace qb::journey
