/*
 * Tests the window that exports a chart period to an Excel workbook. The constructor takes the
 * period, and changes to dates or item codes adjust the opposite box to keep the range valid.
 * Accept writes the file, passes its path to the document opener and hides the window, also when
 * writing fails. The fixture records the paths in opened and deletes those files afterwards.
 */
#include "reports/windows/frmExcelScreenDump.h"

#include "bookings/BookingFixture.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "core/modGeneral/Printing.h"
#include "reports/windows/ReportsWindowsInstall.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ExcelScreenDumpWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        setDocumentOpener(nullptr);
        // The dialog hook is global, and the lambdas set by a test must not answer a picker in a
        // later one.
        modalHook<frmSelectAgent>() = nullptr;
        for (const QString& p : opened)
            QFile::remove(p);
    }
    QStringList opened;
};

TEST_F(ExcelScreenDumpWindowTest, OpensOnTheChartsPeriodAndKeepsItInOrder)
{
    frmExcelScreenDump w(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(w.windowTitle(), u"Screen Dump To Excel"_s);
    EXPECT_EQ(w.frameItemSelect->title(), u"Select "_s + Captions()->ItemCaption());
    EXPECT_EQ(w.dpDateStart->date(), QDate(2024, 3, 1));
    EXPECT_EQ(w.dpDateEnd->date(), QDate(2024, 3, 31));
    EXPECT_EQ(w.txtItemStart->text(), u"A"_s);
    EXPECT_EQ(w.txtItemEnd->text(), u"ZZZZZZZZ"_s);

    // The period may span at most 252 days. From 1 March to 31 December 2024 is 305 days, so the
    // start is pulled forward to 23 April.
    w.dpDateEnd->setDate(QDate(2024, 12, 31));
    EXPECT_EQ(w.dpDateStart->date(), QDate(2024, 12, 31).addDays(-252));
    // A start beyond the end pushes the end to the day after the new start, here 2 February.
    w.dpDateStart->setDate(QDate(2025, 2, 1));
    EXPECT_EQ(w.dpDateEnd->date(), QDate(2025, 2, 2));

    w.txtItemEnd->setText(QString());
    EXPECT_EQ(w.txtItemStart->text(), QString());
    // By character code "van" comes after "ZZZ" (v is 118, Z is 90), and the start is expected to
    // take the end's value.
    w.txtItemStart->setText(u"van"_s);
    w.txtItemEnd->setText(u"ZZZ"_s);
    EXPECT_EQ(w.txtItemStart->text(), u"ZZZ"_s);

    // A cancelled pick leaves the box; a chosen one fills it.
    modalHook<frmSelectAgent>() = [](frmSelectAgent& pick) { EXPECT_EQ(pick.ItemType.value(), u"Item"_s); };
    w.btnItemStart_Click();
    EXPECT_EQ(w.txtItemStart->text(), u"ZZZ"_s);
    // Only a pick that sets Code counts as a choice. The hook before this one left it alone, which
    // acts as a cancel.
    modalHook<frmSelectAgent>() = [](frmSelectAgent& pick) { pick.Code = u"10001A"_s; };
    w.btnItemStart_Click();
    EXPECT_EQ(w.txtItemStart->text(), u"10001A"_s);
}

TEST_F(ExcelScreenDumpWindowTest, AcceptWritesTheWorkbookAndHides)
{
    frmExcelScreenDump w(QDate(2024, 3, 1), QDate(2024, 3, 5));
    w.show();
    w.btnAccept_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(u".xlsx"_s));
    EXPECT_TRUE(QFile::exists(opened[0]));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ExcelScreenDumpWindowTest, AFailedExportIsShownAndThePointerPutBack)
{
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const QByteArray tmp = qgetenv("TMPDIR");
    // Pointing the temporary folder at a plain file makes the export fail when it writes. The old
    // value is restored below, before the checks.
    qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Could not complete export to Microsoft Excel. 70 - "_s));
    frmExcelScreenDump w(QDate(2024, 3, 1), QDate(2024, 3, 5));
    w.show();
    w.btnAccept_Click();
    if (tmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ExcelScreenDumpWindowTest, InstalledAsTheChartsExport)
{
    chartWindows() = {};
    ReportsWindowsInstall();
    // The cast asks whether an export function is set without running it.
    EXPECT_TRUE(static_cast<bool>(chartWindows().exportToExcel));
    chartWindows() = {};
}

} // namespace
} // namespace qb
