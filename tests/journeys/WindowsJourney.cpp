// The built windows as a new user works in them after the first day's set-up: the chart's panels,
// wheel and Find dialog, the lists of the set-up windows read whole, the price increase window's
// report refused without a percentage and the mouse still working after it, the database-set
// arrow with no sets, and the customer window's ID check and billing interval.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/windows/frmMDIMain.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

frmGridItem* chartIn(QWidget& w)
{
    auto* chart = qobject_cast<frmGridItem*>(&w);
    return chart ? chart : w.findChild<frmGridItem*>();
}

QRect inWindow(const QWidget& widget)
{
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// The headings and cell texts of the window's lists that their columns do not show whole.
QStringList cutCells(QWidget& window)
{
    QStringList cut;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        const QHeaderView* header = nullptr;
        if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        else if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        if (!header || !view->isVisible() || !view->model())
            continue;
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
                continue;
            const int width = header->sectionSize(c);
            const QString heading = model->headerData(c, Qt::Horizontal).toString();
            if (header->fontMetrics().horizontalAdvance(heading) + 6 > width)
                cut << view->objectName() + QStringLiteral(" heading \"") + heading + u'"';
            for (int r = 0; r < std::min(model->rowCount(view->rootIndex()), 20); ++r) {
                const QString text = model->data(model->index(r, c, view->rootIndex())).toString().trimmed();
                if (view->fontMetrics().horizontalAdvance(text) + 6 > width)
                    cut << view->objectName() + QStringLiteral(" cell \"") + text + u'"';
            }
        }
    }
    return cut;
}

// A wheel turned one notch over the widget's centre.
void turnWheel(QWidget& widget, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF local = QRectF(widget.rect()).center();
    QWheelEvent wheel(local, widget.mapToGlobal(local), QPoint(0, 0), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

TEST(Journeys, Windows)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("windows"));
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);

    // The chart's menus are the frame's menu bar: one row, above the tool bar, none in the chart.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("one menu row"), [&](QWidget& w) {
        auto* main = qobject_cast<QMainWindow*>(w.window());
        ASSERT_NE(main, nullptr);
        auto* bar = qobject_cast<QMenuBar*>(main->menuWidget());
        ASSERT_NE(bar, nullptr);
        QStringList shown;
        for (QAction* a : bar->actions())
            if (a->isVisible())
                shown << a->text().remove(u'&');
        EXPECT_EQ(shown.join(u' '), QStringLiteral("File Edit Modify Process Reports Setup Help"));
        int visibleBars = 0;
        for (QMenuBar* b : main->findChildren<QMenuBar*>())
            visibleBars += b->isVisible() ? 1 : 0;
        EXPECT_EQ(visibleBars, 1);
        auto* tools = main->findChild<QToolBar*>(QStringLiteral("ToolbarMain"));
        ASSERT_NE(tools, nullptr);
        EXPECT_LE(bar->geometry().bottom(), tools->geometry().top());
        j.screenshot(*main, QStringLiteral("one menu row"));
    });

    // The description panel slides out over the dates of the days it covers as well as their
    // cells, so that the dates left in view stand over their own columns; a second click closes it.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("description panel"), [&](QWidget& w) {
        frmGridItem* chart = chartIn(w);
        ASSERT_NE(chart, nullptr);
        // The slide's ticks are run here: waiting in an event loop would run the next steps.
        const auto slide = [chart] {
            for (int tick = 0; chart->tmrItemDesc->isActive() && tick < 50; ++tick)
                chart->tmrItemDesc_Timer();
        };
        j.click(j.find(w, QStringLiteral("imgAniOpenClose")));
        slide();
        const QRect panel = inWindow(*chart->frameItemDesc);
        const QRect header = inWindow(*chart->frameAcross);
        EXPECT_TRUE(chart->frameItemDesc->isVisible());
        EXPECT_LE(panel.top(), header.top()) << "the dates under the panel still show";
        EXPECT_GE(panel.bottom(), inWindow(*chart->frameGrid).bottom());
        j.screenshot(w, QStringLiteral("description panel open"));
        j.click(j.find(w, QStringLiteral("imgAniOpenClose")));
        slide();
        EXPECT_FALSE(chart->frameItemDesc->isVisible());
    });
    // The wheel with Shift over the grid moves the days as far as the same notch over the day
    // scroll bar does, and the dates follow.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("wheel over the chart"), [&](QWidget& w) {
        frmGridItem* chart = chartIn(w);
        ASSERT_NE(chart, nullptr);
        const int start = chart->hScroll1->value();
        const QDate firstDay = chart->dpDateStart->date();
        turnWheel(*chart->frameGrid, -120, Qt::ShiftModifier);
        const int byGrid = chart->hScroll1->value() - start;
        EXPECT_GT(byGrid, 0) << "the wheel does not move the days";
        EXPECT_EQ(chart->dpDateStart->date(), firstDay.addDays(byGrid));
        turnWheel(*chart->hScroll1, -120, Qt::NoModifier);
        EXPECT_EQ(chart->hScroll1->value() - start, 2 * byGrid);
        j.screenshot(w, QStringLiteral("days wheeled"));
        turnWheel(*chart->frameGrid, 240, Qt::ShiftModifier);
        EXPECT_EQ(chart->hScroll1->value(), start);
    });
    // The tip's choice is captioned, and Driver Info can be chosen.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("tooltip choice"), [&](QWidget& w) {
        QWidget& choice = j.boxBeside(w, QStringLiteral("Tooltip Display"));
        EXPECT_EQ(choice.objectName(), QStringLiteral("cboTooltipInfo"));
        j.choose(choice, QStringLiteral("Driver Info"));
        EXPECT_EQ(shownText(choice), QStringLiteral("Driver Info"));
        j.choose(choice, QStringLiteral("Customer Info"));
    });
    // After the user-defined field set-up, the summary panel's five captions read whole.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("user defined fields"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("User Defined Fields")});
    });
    j.when(QStringLiteral("frmSetupUDF"), QStringLiteral("user defined field set-up"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("summary captions"), [&](QWidget& w) {
        frmGridItem* chart = chartIn(w);
        ASSERT_NE(chart, nullptr);
        EXPECT_FALSE(chart->lblUDF[0]->text().isEmpty());
        const QStringList findings = test::geometryFindings(*chart->frameCurrentDetails);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("summary captions"));
    });
    // The set-up lists show their columns and rows whole.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("charges"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Charges")});
    });
    j.when(QStringLiteral("frmSetupRates"), QStringLiteral("charge list"), [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.startsWith(u"DEL | Delivery"); }))
            << rows.join(u'\n').toStdString();
        EXPECT_TRUE(cutCells(w).isEmpty()) << cutCells(w).join(u'\n').toStdString();
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("item tariffs"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Item Tariffs")});
    });
    j.when(QStringLiteral("frmSetupCategory"), QStringLiteral("item tariff list"), [&](QWidget& w) {
        EXPECT_TRUE(cutCells(w).isEmpty()) << cutCells(w).join(u'\n').toStdString();
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("items"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Items")); });
    // Signed in to all branches, it lists every branch's items: the first day's item, and closing
    // it asks for none.
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("item list"), [&](QWidget& w) {
        EXPECT_TRUE(cutCells(w).isEmpty()) << cutCells(w).join(u'\n').toStdString();
        EXPECT_TRUE(j.rowsShown(w).value(0).startsWith(u"TRL1")) << j.rowsShown(w).join(u'\n').toStdString();
        j.click(w, QStringLiteral("Close"));
    });
    // The price increase's report refuses without a percentage; afterwards the mouse still works.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("price increase"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Modify"), QStringLiteral("Update Prices"),
                   QStringLiteral("Increase Selling price by Percentage/ Amount")});
    });
    j.when(QStringLiteral("Increase Selling Prices by Percentage"), QStringLiteral("pre-update report"), [&](QWidget& w) {
        // The check box's own square, at its left.
        QWidget& charges = j.find(w, QStringLiteral("chkCharges"));
        ASSERT_TRUE(Journey::unreachable(charges).isEmpty());
        QTest::mouseClick(&charges, Qt::LeftButton, {}, QPoint(8, charges.height() / 2));
        ASSERT_TRUE(charges.property("checked").toBool());
        prompts.expectMsgBox(QStringLiteral("Please Select the Increase Percentage and/or Use Rounding!"))
            .withTitle(QStringLiteral("Increase Percentage"));
        j.click(w, QStringLiteral("Pre-Update Report"));
        EXPECT_TRUE(w.isEnabled());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("a click after the report"), [&](QWidget& w) {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        j.click(w, QStringLiteral("Find"));
    });
    // The Find dialog shows its bottom row whole.
    j.when(QStringLiteral("frmFind"), QStringLiteral("find dialog"), [&](QWidget& w) {
        const QStringList findings = test::geometryFindings(w);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        j.click(w, QStringLiteral("Cancel"));
    });
    // The database-set arrow with no stored sets says why it offers nothing.
    j.inMain(QStringLiteral("database set arrow"), [&](QWidget& w) {
        auto* bar = w.findChild<QToolBar*>(QStringLiteral("ToolbarMain"));
        ASSERT_NE(bar, nullptr);
        QToolButton* tool = nullptr;
        for (QAction* action : bar->actions())
            if (action->toolTip() == QStringLiteral("Database Set") && action->isVisible())
                tool = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(Journey::unreachable(*tool).isEmpty());
        auto entries = std::make_shared<QStringList>();
        auto enabled = std::make_shared<bool>(true);
        // The menu may run its own loop: it is read and closed from there.
        QTimer::singleShot(300, [entries, enabled] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) {
                    *entries << a->text();
                    *enabled = *enabled && a->isEnabled();
                }
                menu->close();
            }
        });
        QTest::mouseClick(tool, Qt::LeftButton, {}, QPoint(tool->width() - 3, tool->height() / 2));
        EXPECT_TRUE(QTest::qWaitFor([entries] { return !entries->isEmpty(); }, 2000)) << "the arrow opens nothing";
        EXPECT_EQ(*entries, QStringList{QString::fromLatin1(frmMDIMain::NoDatabaseSetsText)});
        EXPECT_FALSE(*enabled);
    });
    // A new customer: nothing raw beside the ID number until one is typed, then the check's own
    // word; the billing interval reads whole.
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Customers")); });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer list"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&](QWidget& w) {
        auto* verdict = w.findChild<QLabel*>(QStringLiteral("lblIDValidH"));
        ASSERT_NE(verdict, nullptr);
        EXPECT_TRUE(verdict->text().isEmpty()) << verdict->text().toStdString();
        // A new customer's ID is checked as a South African one.
        auto* rsaId = w.findChild<QCheckBox*>(QStringLiteral("chkRsaId"));
        ASSERT_NE(rsaId, nullptr);
        EXPECT_TRUE(rsaId->isChecked());
        j.typeInto(j.boxBeside(w, QStringLiteral("ID Number  *")), QStringLiteral("8001015009087"));
        EXPECT_EQ(verdict->text(), QStringLiteral("Valid"));
        auto* interval = w.findChild<QComboBox*>(QStringLiteral("cboBillingInteval"));
        ASSERT_NE(interval, nullptr);
        const QStringList findings = test::geometryFindings(w).filter(QStringLiteral("cboBillingInteval"));
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("customer's ID checked"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer list closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    program.start(j);
}

} // namespace
} // namespace qb::journey
