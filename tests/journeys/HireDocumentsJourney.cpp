// A contract's invoice on pre-printed stationery, opened from the booking chart's bar menu, shown
// in the report viewer and exported to a PDF file; then the same invoice on the standard layout.
// The contract window that prints the hire contract itself is not built yet: the contract and its
// line are seeded as records.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/ChartSettings.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

using ui::TextMatch;

// Walks the open popup menu by captions as a user clicks them: a submenu opens under its entry,
// the last entry runs its command (and may block in the window it opens).
void choosePopupEntries(Journey& j, const QStringList& captions)
{
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (const QString& caption : captions) {
        if (!open || !open->isVisible()) {
            j.fail(QStringLiteral("no menu is open for \"%1\"").arg(caption));
            return;
        }
        QAction* entry = nullptr;
        for (QAction* a : open->actions())
            if (a->isVisible() && a->isEnabled() && a->text().remove(u'&') == caption)
                entry = a;
        if (!entry) {
            j.fail(QStringLiteral("the menu %1 offers no \"%2\"").arg(open->objectName(), caption));
            open->close();
            return;
        }
        j.screenshot(*open, caption);
        QMenu* current = open;
        open = entry->menu();
        QTest::mouseMove(current, current->actionGeometry(entry).center());
        QTest::mouseClick(current, Qt::LeftButton, {}, current->actionGeometry(entry).center());
        if (open && !open->isVisible() && current->isVisible()) {
            current->setActiveAction(entry);
            QTest::keyClick(current, Qt::Key_Right);
        }
    }
}

// Right-clicks the contract's first bar on the chart and chooses Documents > Invoice.
void openContractInvoice(Journey& j, QWidget& w)
{
    auto* chart = qobject_cast<frmGridItem*>(&w);
    if (!chart)
        chart = w.findChild<frmGridItem*>();
    ASSERT_NE(chart, nullptr);
    ASSERT_FALSE(chart->DrawnBars().empty()) << "the contract's line is not on the chart";
    const std::int32_t bar = chart->DrawnBars().front();
    QWidget& grid = j.find(w, QStringLiteral("frameGrid"));
    const QRect r = chart->BarRect(bar);
    const QPoint at((r.left() + std::min(r.width() / 2, 300)) / 15, (r.top() + r.height() / 2) / 15);
    // The bar is a widget of its own on the grid.
    QWidget* target = grid.childAt(at);
    if (!target)
        target = &grid;
    const QPoint local = target->mapFrom(&grid, at);
    QTest::mouseMove(target, local);
    QTest::mousePress(target, Qt::RightButton, {}, local);
    QTest::mouseRelease(target, Qt::RightButton, {}, local);
    // The contract's consolidated invoice is the Documents menu's second "Invoice".
    choosePopupEntries(j, {QStringLiteral("Documents"), QStringLiteral("Invoice")});
}

TEST(Journeys, HireDocuments)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("hire-documents"));
    auto& prompts = test::prompts();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Consolidated Invoice.pdf"));

    queueFirstDaySetUp(j);
    // A contract of the trailer, invoiced: no built window makes one yet.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the item"), [&](QWidget& w) {
        const DateTime from = DateTime::fromDate(clock::today());
        const DateTime to = DateTime::fromDate(clock::today().addDays(3));
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1) VALUES "
                                         "('KAYA01', 'Kaya Builders', '4 Loop Road')"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, "
                                         "ClientCode, BranchID, InvoiceNum) VALUES (1, 'Kaya', 'A', ") +
                          SqlDate(from) + QStringLiteral(", ") + SqlDate(to) +
                          QStringLiteral(", 'KAYA01', 0, 'INV000001')"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, "
                                         "Status, ClientCode, ClientDescription, ArrivalDate, ArrivalTime, "
                                         "DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyTotal, TaxCode) VALUES (1, 'TRL1', 750, "
                                         "250, 'A', 'KAYA01', 'Kaya Builders', ") +
                          SqlDate(from) + QStringLiteral(", #08:00:00#, ") + SqlDate(to) +
                          QStringLiteral(", #17:00:00#, ") + SqlDate(from) + QStringLiteral(", True, 3, ") +
                          SqlDate(from) + QStringLiteral(", 1, 1, 1)"));
        // The workstation prints its invoices on pre-printed stationery.
        InvoicePreprint() = 1;
        j.click(w, QStringLiteral("Refresh"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the contract"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("contract on the chart"));
        openContractInvoice(j, w);
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("invoice in the viewer"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Consolidated Invoice"));
        j.screenshot(w, QStringLiteral("invoice shown"));
        prompts.expect(ui::PromptKind::SaveFile).answer(pdf);
        j.click(j.find(w, QStringLiteral("cmdExport")));
        EXPECT_TRUE(QFile::exists(pdf));
        j.pressEscape(w);
    });
    j.inMain(QStringLiteral("main window after the invoice"), [&](QWidget&) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tool.isEmpty())
            return;
        QProcess p;
        p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* expected : {"TAX INVOICE", "INV000001", "Kaya Builders", "TRL1-1", "750.00"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
        // Kept beside the screenshots for a reviewer.
        const QString keep = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/journeys/hire-documents");
        QDir().mkpath(keep);
        QFile::remove(keep + QStringLiteral("/Consolidated Invoice.pdf"));
        QFile::copy(pdf, keep + QStringLiteral("/Consolidated Invoice.pdf"));
    });
    // The workstation goes back to the company's own invoice layout, with its logo and discount.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the standard invoice"), [&](QWidget& w) {
        InvoicePreprint() = 0;
        openContractInvoice(j, w);
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("standard invoice in the viewer"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Consolidated Invoice"));
        j.screenshot(w, QStringLiteral("standard invoice shown"));
        j.pressEscape(w);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
