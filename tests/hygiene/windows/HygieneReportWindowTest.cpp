/*
 * Checks the options window shared by the service history report and the route sheet. The form
 * type picks the heading and the writer that accept calls: 0 goes to the history writer, 1 to the
 * route sheet writer. Both writers are replaced by ones that record the options they receive, so a
 * test can set filters, accept and inspect the result without producing a report.
 */
#include "hygiene/windows/frmHygieneReport.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "hygiene/HygieneFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HygieneReportWindowTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ('N', 'North')"_s);
        // The writers are static and capture this fixture, so TearDown has to clear them before
        // the fixture is destroyed.
        frmHygieneReport::serviceHistoryWriter() = [this](const HygieneReportOptions& o) { written.push_back(o); };
        frmHygieneReport::routeSheetWriter() = [this](const HygieneReportOptions& o) { sheets.push_back(o); };
    }
    void TearDown() override
    {
        modalHook<frmSelectAgent>() = nullptr;
        frmHygieneReport::serviceHistoryWriter() = nullptr;
        frmHygieneReport::routeSheetWriter() = nullptr;
    }
    // Answers the selection list in place of a user: true takes the first entry and accepts, false
    // leaves through Cancel. The list has to hold at least one entry for true; the seeded area
    // provides it.
    static void choosing(bool choose)
    {
        modalHook<frmSelectAgent>() = [choose](frmSelectAgent& list) {
            if (!choose) {
                list.btnCancel_Click();
                return;
            }
            list.lvAgents->setCurrentItem(list.lvAgents->topLevelItem(0));
            list.btnAccept_Click();
        };
    }
    std::vector<HygieneReportOptions> written;
    std::vector<HygieneReportOptions> sheets;
};

TEST_F(HygieneReportWindowTest, RouteSheetSummaryPutsTheSortOnClientAndLocksIt)
{
    frmHygieneReport w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u" "_s);
    EXPECT_EQ(w.cboSort->currentText(), u"Driver"_s);
    w.setFrmType(1);
    EXPECT_EQ(w.lblHeader->text(), u"Hygiene Route Sheet Options"_s);
    EXPECT_EQ(w.cboSort->currentText(), u"Client"_s);
    w.cboSort->setCurrentIndex(4);
    w.radSummary->setChecked(true);
    // setChecked() does not emit clicked(), so the handler has to be called by hand after it.
    w.radSummary_Click();
    // Summary puts the sort on Client whatever was selected and locks the box. Detailed unlocks it
    // and leaves Client in place.
    EXPECT_EQ(w.cboSort->currentText(), u"Client"_s);
    EXPECT_FALSE(w.cboSort->isEnabled());
    w.radDetailed->setChecked(true);
    w.radDetailed_Click();
    EXPECT_TRUE(w.cboSort->isEnabled());
    EXPECT_EQ(w.cboSort->currentText(), u"Client"_s);
    w.btnAccept_Click();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnCancel->isEnabled());
}

TEST_F(HygieneReportWindowTest, PicksKeepTheirChoiceAndNoToExitKeepsEveryOption)
{
    frmHygieneReport w;
    w.Form_Load();
    w.setFrmType(0);
    EXPECT_EQ(w.lblHeader->text(), u"Hygiene Service History Report Options"_s);
    choosing(true);
    w.PickFilter(HygieneReportFilter::Area);
    EXPECT_EQ(w.txtArea->text(), u"North"_s);
    // The second pick is cancelled, so the area chosen by the first must stay.
    choosing(false);
    w.PickFilter(HygieneReportFilter::Area);  // left without a choice
    EXPECT_EQ(w.txtArea->text(), u"North"_s);
    w.chkDateSelect->setChecked(true);
    w.chkDateSelect_Click();
    EXPECT_TRUE(w.dtFrom->isEnabled());
    w.dtFrom->setDate(QDate(2025, 3, 1));
    w.radSummary->setChecked(true);
    w.radSummary_Click();

    // The window must be shown for isVisible() to tell a refused exit from an accepted one.
    w.show();
    test::prompts().expectMsgBox(u"Are you sure you want to Exit"_s).withTitle(u"Quellbay"_s).answer(ui::vbNo);
    w.btnCancel_Click();
    EXPECT_TRUE(w.isVisible());
    w.btnAccept_Click();
    ASSERT_EQ(written.size(), 1u);
    // The reference holds because nothing is accepted after this point; another recorded call
    // could move the vector's contents.
    const HygieneReportOptions& o = written[0];
    EXPECT_EQ(o.AreaCode, u"N"_s);
    EXPECT_TRUE(o.DateSelect && o.Summary);
    EXPECT_EQ(o.DateFrom, QDate(2025, 3, 1));

    // Clearing has to empty both the shown name and the code in the options, or the report would
    // still be filtered.
    w.ClearFilter(HygieneReportFilter::Area);
    EXPECT_EQ(w.txtArea->text(), QString());
    EXPECT_EQ(w.Options().AreaCode, QString());
    test::prompts().expectMsgBox(u"Are you sure you want to Exit"_s).answer(ui::vbYes);
    w.close();  // the close box asks too
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace qb
