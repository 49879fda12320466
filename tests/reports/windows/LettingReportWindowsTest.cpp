#include "reports/windows/frmBranchTransferHistory.h"
#include "reports/windows/frmReportItemTransferByDate.h"
#include "reports/windows/frmReportMunicipalCharges.h"
#include "reports/windows/frmSupplierPaymentSummary.h"

#include "bookings/BookingFixture.h"
#include "controls/TextBox.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "reports/crPaymentSummary.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The fixture swaps the document opener for a counter, so a test can tell whether a report was
// produced without starting a viewer.
class LettingReportWindowsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The defaults checked below follow from this date, for example the end date 20 April,
        // month index 2 and year 2024.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        setDocumentOpener([this](const QString&) { ++opened; });
    }
    void TearDown() override
    {
        // The opener captures this fixture and a previewer may capture a local of the test body,
        // so neither may outlive the test.
        setDocumentOpener({});
        report::setPreviewer({});
        clock::unpin();
        // The transfer test switches this global to 4; without the reset later tests would run
        // under that business type.
        BusinessType() = 2;
        BranchTable().clear();
    }
    // Adds count branches and reloads the table. The Colour value doubles as the branch id:
    // branches(3) gives City 0 with 100, City 1 with 101 and City 2 with 102.
    static void branches(int count)
    {
        for (int i = 0; i < count; ++i)
            ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('City %1', 'ZA', %2)"_s.arg(i).arg(100 + i));
        // Comes after the inserts, because the windows read their branches from the loaded table.
        LoadBranchTable();
    }
    int opened = 0;
};

TEST_F(LettingReportWindowsTest, TransferReportOpensOnTheUsersBranchAndWorksOutTheMonth)
{
    branches(3);
    // Must precede Form_Load, which preselects this branch in both lists.
    CurrentUser()->setBranchID(102);
    frmReportItemTransferByDate w;
    w.Form_Load();
    EXPECT_EQ(w.cboBranchFrom->count(), 3);
    EXPECT_EQ(w.cboBranchFrom->currentText(), u"City 2,  ZA"_s);
    EXPECT_EQ(w.BranchFromId(), 102);
    EXPECT_EQ(w.BranchToId(), 102);
    EXPECT_FALSE(w.radOption[0]->isChecked() || w.radOption[1]->isChecked());
    // One month after the pinned 20 March.
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2024, 4, 20));
    w.cboBranchTo->setCurrentIndex(0);
    // The handler is called by hand after the index changes; entry 0 is City 0, hence id 100.
    w.cboBranchTo_Click();
    EXPECT_EQ(w.BranchToId(), 100);

    // A leap February ends on the 29th.
    w.radOption[1]->click();
    // The two date frames exclude each other: choosing the month option shows one and hides the
    // other.
    EXPECT_TRUE(w.FrameByMonth->isVisibleTo(&w));
    EXPECT_FALSE(w.frameSpecDates->isVisibleTo(&w));
    w.cboMonth->setCurrentIndex(1);
    w.txtYear->setText(u"2024"_s);
    // No transfer exists yet, so accept ends in a message, but the period has been worked out by
    // then and can be checked. Month index 1 is February, which gives 1 to 29 February 2024.
    test::prompts().expectMsgBox(u"No results returned."_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.ReportStartDate.date(), QDate(2024, 2, 1));
    EXPECT_EQ(w.ReportEndDate.date(), QDate(2024, 2, 29));
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('A1', 'Pump', 'Serial')"_s);
    // Dated on the last day of the period and going from 102 to 100 as chosen, so the row is found
    // only if the end date is included.
    ExecuteCompanySql(u"INSERT INTO TransferHistory (ItemCode, TransferDate, BranchFrom, BranchTo) VALUES "_s
                      u"('A1', #29 February 2024#, 102, 100)"_s);
    w.btnAccept_Click();
    EXPECT_EQ(opened, 1);
    // A space between the digits is enough to make the year invalid.
    w.txtYear->setText(u"20 24"_s);
    test::prompts().expectMsgBox(u"Please enter a valid year."_s);
    w.btnAccept_Click();

    // The pickers: each is held to the other, but a self-storage start is not.
    w.DTPickerStart->setDate(QDate(2024, 5, 1));
    // The start may not pass the end, so 1 May is cut back to the end date, 20 April.
    EXPECT_EQ(w.DTPickerStart->date(), QDate(2024, 4, 20));
    w.DTPickerEnd->setDate(QDate(2024, 4, 1));
    // The start now stands at 20 April, so an end of 1 April is raised to that day.
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2024, 4, 20));
    BusinessType() = 4;
    w.DTPickerStart->setDate(QDate(2024, 5, 1));
    EXPECT_EQ(w.DTPickerStart->date(), QDate(2024, 5, 1));
}

// The check boxes are a window onto a longer list: row k shows branch k plus the scroll value, and
// the ticks are kept in history.Branches rather than in the boxes.
TEST_F(LettingReportWindowsTest, TransferHistoryTicksSurviveScrollingAndNeedABranch)
{
    branches(9);
    frmBranchTransferHistory w;
    w.Form_Load();
    EXPECT_TRUE(w.radPermanent->isChecked());
    EXPECT_TRUE(w.chkOwnBranchOnly->isChecked());
    EXPECT_EQ(w.mvDateFrom->selectedDate(), QDate(2024, 3, 20));
    // The scroll range equals the number of branches, so the list can be scrolled until no row is
    // left.
    EXPECT_EQ(w.vScroll1->maximum(), 9);
    test::prompts().expectMsgBox(u"Please Select at least one Branch!"_s);
    w.btnAccept->click();
    EXPECT_TRUE(w.btnAccept->isEnabled());

    w.vScroll1->setValue(3);
    EXPECT_EQ(w.lblBranchH[0]->text(), u"City 3 - ZA"_s);
    // At scroll value 3, row 6 would be branch 9, one past the last index 8, so it is hidden.
    EXPECT_FALSE(w.chkBranch[6]->isVisibleTo(&w));
    w.chkBranch[1]->click();
    w.vScroll1->setValue(0);
    // The same box now stands for branch 1, which was not ticked; the tick belongs to branch 4,
    // that is 3 plus 1.
    EXPECT_FALSE(w.chkBranch[1]->isChecked());
    w.vScroll1->setValue(3);
    EXPECT_TRUE(w.chkBranch[1]->isChecked());
    EXPECT_TRUE(w.history.Branches[4].Selected);
    w.vScroll1->setValue(9);
    EXPECT_FALSE(w.chkBranch[0]->isVisibleTo(&w));

    w.btnSelectAll->click();
    // Selecting all also returns to the top, and branch 8 further down is ticked with the visible
    // ones.
    EXPECT_EQ(w.vScroll1->value(), 0);
    EXPECT_TRUE(w.chkBranch[0]->isChecked() && w.chkBranch[6]->isChecked());
    EXPECT_TRUE(w.history.Branches[8].Selected);
    w.mvDateFrom->setSelectedDate(QDate(2024, 3, 21));
    test::prompts().expectMsgBox(u"No Records To Display!"_s);
    w.btnAccept->click();
    EXPECT_TRUE(w.btnAccept->isEnabled());
    // A failing query is told and the window can be used again.
    ExecuteCompanySql(u"DROP TABLE TransferHistory"_s);
    // Only this part of the text is matched, so the test does not depend on how the database words
    // its error.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"btnAccept_Click: Error "_s));
    w.btnAccept->click();
    EXPECT_TRUE(w.btnAccept->isEnabled());
    // A busy cursor left behind by the failed run would show up here as a non-null pointer.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LettingReportWindowsTest, PaymentSummaryWindowCaptionsChecksAndTheViewer)
{
    // Holds the caption and row count of each preview; -1 means a report without a record set, as
    // distinct from an empty one with 0.
    std::vector<std::pair<QString, int>> shown;
    report::setPreviewer([&shown](const report::PreviewRequest& r) {
        // The cast is unchecked, so this hook fits only windows that preview a crPaymentSummary.
        const auto rs = static_cast<crPaymentSummary*>(r.report)->summary();
        shown.emplace_back(r.caption, rs ? rs->recordCount() : -1);
    });
    const QString item = Captions()->ItemCaption();
    struct Case {
        std::int32_t kind;
        const char* caption;
        const char* from;
    };
    for (const Case& c : {Case{0, "Landlord Payment Summary", "From Landlord :"},
                          Case{1, "Municipality Payment Summary", "From Service Provider :"},
                          Case{2, "Maintenance Payment Summary", "From Service Provider :"}}) {
        frmSupplierPaymentSummary w;
        // Set before Form_Load, which derives the title and labels from it.
        w.SupplierType = c.kind;
        w.Form_Load();
        EXPECT_EQ(w.windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(w.lblLandlord[0]->text(), QString::fromLatin1(c.from));
        EXPECT_EQ(w.lblItem[1]->text(), u"To "_s + item + u" :"_s);
    }
    frmSupplierPaymentSummary w;
    w.SupplierType = 0;
    w.Form_Load();
    EXPECT_EQ(w.cboYear->count(), 8);
    EXPECT_EQ(w.cboYear->currentText(), u"2024"_s);
    // The list starts five years before the pinned 2024.
    EXPECT_EQ(w.cboYear->itemText(0), u"2019"_s);
    EXPECT_EQ(w.cboMonth->currentIndex(), 2);
    EXPECT_TRUE(w.fraItem->isVisibleTo(&w));
    w.show();
    // Qt reports a focus widget only for an active window, so the focus check below needs this.
    QApplication::setActiveWindow(&w);
    test::prompts().expectMsgBox(u"From "_s + item + u" is a required field."_s).withTitle(u"Text Field Empty"_s);
    w.btnAccept_Click();
    EXPECT_EQ(QApplication::focusWidget(), w.txtItem[0]);
    EXPECT_TRUE(shown.empty());

    // A range that selects nothing still shows the empty report.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('A15', 'x', 'Serial'), ('a150', 'x', 'Serial')"_s);
    // Both stored codes begin with A, so B1 to B9 matches neither.
    w.txtItem[0]->setText(u"B1"_s);
    w.txtItem[1]->setText(u"B9"_s);
    test::prompts().expectMsgBox(u"No results found."_s).withTitle(u"No Results"_s);
    w.btnAccept_Click();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].first, u"Landlord Monthly Payment Summary"_s);
    // Zero rather than -1: the report was given a record set, just without rows.
    EXPECT_EQ(shown[0].second, 0);
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // By suppliers: none in the range either.
    frmSupplierPaymentSummary s;
    s.SupplierType = 1;
    s.Form_Load();
    s.cboSearch->setCurrentIndex(1);
    // Switching the search to suppliers brings up the landlord frame, whose two fields then hold
    // the range.
    s.cboSearch_Click();
    EXPECT_TRUE(s.fraLandlord->isVisibleTo(&s));
    s.txtLandlord[0]->setText(u"A"_s);
    s.txtLandlord[1]->setText(u"B"_s);
    test::prompts().expectMsgBox(u"No results found."_s);
    s.btnAccept_Click();
    // The first window's preview is still counted, so two means one more.
    EXPECT_EQ(shown.size(), 2U);
}

TEST_F(LettingReportWindowsTest, MunicipalChargesWindowChecksTheYearAndStaysOpen)
{
    frmReportMunicipalCharges w;
    w.Form_Load();
    EXPECT_EQ(w.cboMonth->currentText(), u"March"_s);
    EXPECT_EQ(w.txtYear->text(), u"2024"_s);
    EXPECT_EQ(w.cboSortBy->itemText(1), Captions()->ItemCaption());
    w.txtYear->setText(u"year"_s);
    test::prompts().expectMsgBox(u"Please enter a valid year."_s);
    w.btnAccept->click();
    w.txtYear->setText(u"2024"_s);
    test::prompts().expectMsgBox(u"No records found."_s);
    w.btnAccept->click();
    // The stay lies within March 2024, the month and year chosen in the window. Together with the
    // municipality row below it gives the report something to print.
    insertBooking(1, u"H1"_s, u"L"_s, u"1 March 2024"_s, u"3 March 2024"_s);
    ExecuteCompanySql(u"INSERT INTO ItemDetailsProperty (Code, Municipality) VALUES ('H1', 'M1')"_s);
    w.btnAccept->click();
    EXPECT_EQ(opened, 1);
    // Zero is the result of a dialog that was never accepted, so the window has not closed itself.
    EXPECT_EQ(w.result(), 0);
}

} // namespace
} // namespace qb
