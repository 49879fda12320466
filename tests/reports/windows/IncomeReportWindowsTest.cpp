/*
 * Tests two income windows, the projected daily income of contracts and the profit and loss
 * statement of a hire item. Both follow the same path: Form_Load fills the lists, the test sets
 * the controls, and btnAccept_Click builds a report that the fixture's previewer hook inspects.
 * The hook leaves the caption, row count, period and item heading in fixture fields, which keep
 * the last report's values until another one is shown. An empty result or a failing query must
 * give a message, add no caption and leave the buttons enabled.
 */
#include "reports/windows/frmContractDailyIncome.h"
#include "reports/windows/frmItemPLStatement.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "items/windows/frmSelectItemListView.h"
#include "reports/crItemProfitLoss.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "reports/crContractDailyIncome.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QDate Today(2024, 3, 20);

class IncomeReportWindowsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(Today, QTime(9, 0)));
        Parameters()->setIncrementSunday(true);
        Parameters()->setIncrementSaturday(true);
        Parameters()->setIncrementHoliday(true);
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()};
        // Branches must be inserted before LoadBranchTable, which copies them into the global
        // table that the windows read. The tests use 100 for Ayr and 101 for Leeds, both as the
        // user's branch and as the expected colour.
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('Ayr', 'Scotland', 100), ('Leeds', '', 101)"_s);
        LoadBranchTable();
        report::setPreviewer([this](const report::PreviewRequest& r) {
            captions << r.caption;
            if (auto* income = dynamic_cast<crContractDailyIncome*>(r.report))
                shownRows = income->rows() ? income->rows()->recordCount() : -1;
            // The period and the heading are read from the report itself, so the tests see what
            // was passed on rather than what the window displays.
            if (auto* statement = dynamic_cast<crItemProfitLoss*>(r.report)) {
                shownRows = statement->rows()->recordCount();
                statementPeriod = {statement->dateFrom.date(), statement->dateTo.date()};
                statementItem = statement->Sections(u"GroupHeaderSection1"_s).object(u"txtItem"_s).text;
            }
        });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        modalHook<frmSelectItemListView>() = nullptr;
        clock::unpin();
        BranchTable().clear();
        WorkstationPrinters() = {};
    }
    QStringList captions;
    long shownRows = 0;
    std::pair<QDate, QDate> statementPeriod;
    QString statementItem;
};

TEST_F(IncomeReportWindowsTest, DailyIncomeOpensOnTheUsersBranchAndPrinters)
{
    struct Case {
        std::int32_t userBranch;
        const char* demoPrinter;
        const char* general;
        int branchIndex;
        std::int32_t swatch;
        const char* printers;
        int printer;
    };
    // User 101 lands on Leeds, the third entry, index 2. User 999 matches no branch, so nothing is
    // selected and the swatch takes the no-branch colour. The same case fills the demo printer,
    // which leaves "Screen Print" alone in the list. An empty general printer keeps its place as a
    // blank entry and is still preselected.
    const Case cases[] = {
        {101, "", "General", 2, 101, "Screen Print|General|PDF", 1},
        {AllBranchesId, "", "General", 0, AllBranchesId, "Screen Print|General|PDF", 1},
        {999, "Screen Print", "General", -1, frmContractDailyIncome::NoBranchColour, "Screen Print", 0},
        {100, "", "", 1, 100, "Screen Print||PDF", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userBranch);
        // The user and both printer slots must be set before each new window loads, as the lists
        // are filled from them.
        CurrentUser()->setBranchID(c.userBranch);
        WorkstationPrinters()[3] = QString::fromLatin1(c.demoPrinter);
        WorkstationPrinters()[0] = QString::fromLatin1(c.general);
        frmContractDailyIncome w;
        w.Form_Load();
        EXPECT_EQ(w.windowTitle(), u"Contract Projected Daily Income"_s);
        QStringList branches;
        for (int i = 0; i < w.cboBranch->count(); ++i)
            branches << w.cboBranch->itemText(i);
        EXPECT_EQ(branches.join(u'|'), u"All Branches,  All Branches|Ayr,  Scotland|Leeds"_s);
        EXPECT_EQ(w.cboBranch->currentIndex(), c.branchIndex);
        EXPECT_EQ(w.BranchColour(), c.swatch);
        EXPECT_TRUE(w.radToday->isChecked());
        EXPECT_EQ(w.dpDateStart->date(), Today);
        QStringList printers;
        for (int i = 0; i < w.cboReportPrinter->count(); ++i)
            printers << w.cboReportPrinter->itemText(i);
        EXPECT_EQ(printers.join(u'|'), QString::fromLatin1(c.printers));
        EXPECT_EQ(w.cboReportPrinter->currentIndex(), c.printer);
    }
}

TEST_F(IncomeReportWindowsTest, DailyIncomeRunsTheChosenMomentAndSurvivesAFailure)
{
    CurrentUser()->setBranchID(100);
    // The booking runs from 18 to 21 March and is given branch 100 below, the same as the user's,
    // so the preselected branch includes it.
    insertBooking(1, u"U1"_s, u"A"_s, u"18 March 2024"_s, u"21 March 2024"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('U1', 'Tower', 'Serial')"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET BranchID = 100, PricePerItem = 40, QtyTotal = 1"_s);
    frmContractDailyIncome w;
    w.Form_Load();
    // Entry 0 is "Screen Print", which sends the report to the previewer hook.
    w.cboReportPrinter->setCurrentIndex(0);

    // Another date, then an option: back to today.
    w.dpDateStart->setDate(QDate(2024, 3, 21));
    w.radTomorrow->click();
    EXPECT_EQ(w.dpDateStart->date(), Today);

    // On the day it departs the line counts at neither moment; the day before it does.
    w.dpDateStart->setDate(QDate(2024, 3, 21));
    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    w.btnAccept_Click();
    // setChecked changes the option without Qt's clicked signal, so the date stays on 21 March. A
    // real click would return it to today, where the booking counts and the expected message would
    // not come.
    w.radToday->setChecked(true);
    test::prompts().expectMsgBox(u"No results found"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(captions.isEmpty());
    w.dpDateStart->setDate(Today);
    w.btnAccept_Click();
    EXPECT_EQ(captions, QStringList{u"Consolidated Invoice"_s});
    EXPECT_EQ(shownRows, 1);
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnCancel->isEnabled());

    // The failure is provoked after a successful run, so the caption count staying at one proves
    // that no second report was shown.
    ExecuteCompanySql(u"DROP TABLE Bookings"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error"_s));
    w.btnAccept_Click();
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnCancel->isEnabled());
    EXPECT_EQ(captions.size(), 1);
}

TEST_F(IncomeReportWindowsTest, ItemStatementListsPickerAndRuns)
{
    // Each row tests one rule of the picker. LNK is a link code, DSP is disposed and ZGR1 is a
    // deposit container, so none of them is offered. NUL has a null Disposed and is left out too,
    // whereas the null IsLinkCode of AX does not exclude it.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PlantNumber, Type, IsLinkCode, Disposed) VALUES "_s
                      u"('TRL1', 'Trailer', 'P-9', 'Serial', False, False), ('LNK', 'Link', '', 'Serial', True, False), "_s
                      u"('DSP', 'Sold', '', 'Serial', False, True), ('NUL', 'Unknown', '', 'Serial', False, NULL), "_s
                      u"('ZGR1', 'Deposit', '', 'Serial', False, False), ('AX', 'Axle', NULL, 'Serial', NULL, False)"_s);
    frmItemPLStatement w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Hire Item Profit/Loss Statement"_s);
    // isVisibleTo tells whether the label would show if its window did, so the test need not open
    // the window.
    EXPECT_FALSE(w.lblProcessing->isVisibleTo(&w));
    EXPECT_EQ(w.cboMonthFrom->count(), 12);
    EXPECT_EQ(w.cboMonthFrom->itemText(10), u"November"_s);
    EXPECT_EQ(w.cboMonthFrom->currentText(), u"March"_s);
    EXPECT_EQ(w.cboMonthTo->currentText(), u"March"_s);
    // The years run from five before the current one to two after it: 2019 at index 0 and 2026 at
    // index 7.
    EXPECT_EQ(w.cboYearFrom->itemText(0), u"2019"_s);
    EXPECT_EQ(w.cboYearTo->itemText(7), u"2026"_s);
    EXPECT_EQ(w.cboYearFrom->currentText(), u"2024"_s);
    EXPECT_EQ(w.cboYearTo->currentText(), u"2024"_s);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"General"_s);
    w.cboReportPrinter->setCurrentIndex(0);

    // A code of spaces only is refused before the run starts, so the processing label never
    // appears.
    test::prompts().expectMsgBox(u"Please select an Item Code"_s).withTitle(u"Required Field"_s);
    w.txtFrom->setText(u"  "_s);
    w.btnAccept_Click();
    EXPECT_FALSE(w.lblProcessing->isVisibleTo(&w));
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnClose->isEnabled());

    // The picker offers neither link codes, disposed items nor deposit containers; Cancel keeps
    // what was picked before.
    QStringList offered;
    // The hook captures pick by reference, so one hook serves both the accepted and the cancelled
    // visit.
    bool pick = true;
    modalHook<frmSelectItemListView>() = [&](frmSelectItemListView& list) {
        ListView* rows = list.ListItems();
        offered.clear();
        for (int i = 1; i <= rows->ListItemCount(); ++i)
            offered << rows->ListItems(i)->Text() + u"/"_s + rows->ListItems(i)->SubItems(1) + u"/"_s +
                           rows->ListItems(i)->SubItems(2);
        if (pick) {
            // Rows count from 1 and are sorted by code, so row 2 is TRL1, after AX.
            rows->setSelectedItem(rows->ListItems(2));
            list.btnAccept_Click();
        } else {
            list.btnCancel_Click();
        }
    };
    w.btnFrom_Click();
    // Each entry is code, plant number and description. The null plant number of AX shows as empty
    // text between the slashes.
    EXPECT_EQ(offered, (QStringList{u"AX//Axle"_s, u"TRL1/P-9/Trailer"_s}));
    EXPECT_EQ(w.txtFrom->text(), u"TRL1"_s);
    EXPECT_EQ(w.lblFromDesc->text(), u"Trailer"_s);
    pick = false;
    w.btnFrom_Click();
    EXPECT_EQ(w.txtFrom->text(), u"TRL1"_s);
    EXPECT_EQ(w.lblFromDesc->text(), u"Trailer"_s);

    // November to the February of a leap year; another letter case finds the stored code.
    w.cboMonthFrom->setCurrentIndex(10);
    w.cboYearFrom->setCurrentText(u"2023"_s);
    w.cboMonthTo->setCurrentIndex(1);
    w.txtFrom->setText(u"trl1"_s);
    w.btnAccept_Click();
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(statementPeriod, std::pair(QDate(2023, 11, 1), QDate(2024, 2, 29)));
    // The heading shows the code as stored, not in the lower case that was typed.
    EXPECT_EQ(statementItem, u"Hire Item: TRL1 - Trailer"_s);
    EXPECT_EQ(shownRows, 2);
    EXPECT_EQ(w.lblProcessing->text(), u"Process Completed...."_s);
    EXPECT_TRUE(w.lblProcessing->isVisibleTo(&w));

    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    // The trailing space is kept in the lookup, so "TRL1 " finds nothing, although letter case
    // made no difference above.
    w.txtFrom->setText(u"TRL1 "_s);
    w.btnAccept_Click();
    EXPECT_EQ(captions.size(), 1);
    EXPECT_EQ(w.lblProcessing->text(), u"Process Completed...."_s);

    // Items never offered can still be typed; a failing run puts the window back.
    ExecuteCompanySql(u"DROP TABLE WorkOrderLines"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error"_s));
    w.txtFrom->setText(u"DSP"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnClose->isEnabled());
    EXPECT_EQ(w.lblProcessing->text(), u"Process Completed...."_s);
    EXPECT_EQ(captions.size(), 1);
}

} // namespace
} // namespace qb
