// The waiting list as a letting office uses it: the tool bar's "Search Waiting List", a tenant's
// wishes searched against the properties with no criterion ticked, the matches printed as a page;
// then the chart's item row "Detailed Description" shows the property's pop-up.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "reports/clsWaitingList.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

TEST(Journeys, WaitingList)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("waiting-list"));
    auto pages = std::make_shared<QStringList>();

    queueFirstDaySetUp(j);
    // From here on a letting business, as the program starts for one: its tool bar offers the search.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("letting business"), [&](QWidget& w) {
        RegistryStore store(HKEY_LOCAL_MACHINE);
        store.createKey(QStringLiteral("SOFTWARE\\Quellbay"));
        store.setValue(QStringLiteral("SOFTWARE\\Quellbay"),
                       RegistryValue::fromNumber(QStringLiteral("BusinessType"), business::PropertyManagement));
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        auto* main = qobject_cast<frmMDIMain*>(w.window());
        ASSERT_NE(main, nullptr);
        main->ConfigureToolbar();
    });
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("tool bar"), [&](QWidget& w) {
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        // The trailer is let as a property with its layout.
        ExecuteCompanySql(QStringLiteral("INSERT INTO ItemDetailsProperty (Code, AreaCode, Bedrooms, Bathrooms, Kitchens, "
                                         "LivingRooms, Garages, Bars, Studies, Garden, GrannyFlat, Loft, SwimmingPool, "
                                         "OwnershipStatus) VALUES ('TRL1', 'STB', 3, 2, 1, 1, 1, 0, 1, True, False, "
                                         "False, True, '1')"));
        if (companyValue(QStringLiteral("SELECT COUNT(*) FROM CustomerMaster WHERE Number = 'BRI01'")).toInt32() == 0)
            ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('BRI01', 'Brink, Pieter')"));
        clsWaitingList wish;
        wish.CustCode = QStringLiteral("BRI01");
        wish.CreationTimeStamp = DateTime::fromDate(clock::today().addMonths(-1), QTime(10, 15));
        // What the trailer-turned-house offers, at its 250 a day.
        wish.AreaCode = QStringLiteral("STB");
        wish.Bedrooms = 3;
        wish.Bathrooms = 2;
        wish.Kitchens = 1;
        wish.Livingrooms = 1;
        wish.Garages = 1;
        wish.Studies = 1;
        wish.Garden = true;
        wish.SwimmingPool = true;
        wish.RentalRangeMin = Currency::fromInt(200);
        wish.RentalRangeMax = Currency::fromInt(300);
        wish.Save();
        j.toolbar(w, QStringLiteral("Search Waiting List"));
    });
    j.when(QStringLiteral("frmWaitingListSearch"), QStringLiteral("criteria"), [&](QWidget& w) {
        auto& from = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboSearchFrom")));
        j.screenshot(w, QStringLiteral("opened"));
        j.choose(from, from.itemText(1));
        // A few criteria ticked show their inputs under them.
        for (const char* name : {"chkSearchOption_0", "chkSearchOption_1", "chkSearchOption_3", "chkSearchOption_4",
                                 "chkSearchOption_11"})
            j.click(j.find(w, QString::fromLatin1(name)));
        j.screenshot(w, QStringLiteral("criteria ticked"));
        j.click(w, QStringLiteral("New Search"));
        EXPECT_EQ(from.currentIndex(), 0);
        j.choose(from, from.itemText(1));
        j.screenshot(w, QStringLiteral("tenant to property"));
        j.click(w, QStringLiteral("Search Now"));
    });
    j.whenReady(
        QStringLiteral("frmWaitingListSearch"), QStringLiteral("results"),
        [](QWidget& w) { return w.findChild<QTableWidget*>(QStringLiteral("flexSearchResults"))->isVisible(); },
        [&](QWidget& w) {
            const QStringList rows = j.rowsShown(w, QStringLiteral("flexSearchResults"));
            EXPECT_TRUE(rows.join(u'\n').contains(QStringLiteral("TRL1"))) << rows.join(u'\n').toStdString();
            j.screenshot(w, QStringLiteral("results"));
            j.click(w, QStringLiteral("Report"));
        });
    j.whenReady(QStringLiteral("frmWaitingListSearch"), QStringLiteral("page"), [pages](QWidget&) { return !pages->isEmpty(); },
                [&](QWidget& w) {
                    const QString page = pages->first();
                    EXPECT_TRUE(page.contains(QStringLiteral("<td>TRL1</td>"))) << page.toStdString();
                    QTextBrowser browser;
                    browser.setObjectName(QStringLiteral("TempReport"));
                    browser.resize(760, 360);
                    browser.setHtml(page);
                    j.screenshot(browser, QStringLiteral("report page"));
                    // The other way: the property against the tenant waiting since last month.
                    auto& from = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboSearchFrom")));
                    j.choose(from, from.itemText(0));
                    j.click(w, QStringLiteral("Search Now"));
                    const QStringList rows = j.rowsShown(w, QStringLiteral("flexSearchResults"));
                    ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
                    EXPECT_TRUE(rows.front().contains(QStringLiteral("BRI01 | Brink, Pieter"))) << rows.front().toStdString();
                    j.screenshot(w, QStringLiteral("property to tenant"));
                    // The property's own layout as the criteria.
                    j.click(j.find(w, QStringLiteral("btnLoadPreferenceBrowse")));
                });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("properties"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("properties"));
        j.clickCell(w, QStringLiteral("TRL1"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmWaitingListSearch"), QStringLiteral("preference"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtLoadPreferenceCode"))), QStringLiteral("TRL1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtBedrooms"))), QStringLiteral("3"));
        j.screenshot(w, QStringLiteral("property loaded"));
        j.click(w, QStringLiteral("Search Now"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("flexSearchResults"));
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows.front().contains(QStringLiteral("BRI01"))) << rows.front().toStdString();
        j.screenshot(w, QStringLiteral("matching tenant"));
        j.pressEscape(w);
    });
    // The property's pop-up from its row on the chart.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("item row"), [&](QWidget& w) {
        QWidget& rows = j.find(w, QStringLiteral("frameDown"));
        const QPoint at(30, 10);
        QTest::mouseMove(&rows, at);
        QTest::mousePress(&rows, Qt::RightButton, {}, at);
        QTest::mouseRelease(&rows, Qt::RightButton, {}, at);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened on the item row";
        QAction* detail = nullptr;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->text().remove(u'&') == QStringLiteral("Detailed Description"))
                detail = a;
        ASSERT_NE(detail, nullptr) << "the item row menu offers no Detailed Description";
        j.screenshot(*menu, QStringLiteral("item row menu"));
        QTest::mouseMove(menu, menu->actionGeometry(detail).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(detail).center());
    });
    j.when(QStringLiteral("frmTooltip"), QStringLiteral("pop-up"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCode"))), QStringLiteral("TRL1"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblLayoutBedRooms"))), QStringLiteral("3"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblOwnershipStatus"))), QStringLiteral("Leased"));
        j.screenshot(w, QStringLiteral("property pop-up"));
        j.click(j.find(w, QStringLiteral("btnClose")));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
}

} // namespace
} // namespace qb::journey
