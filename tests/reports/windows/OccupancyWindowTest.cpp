#include "reports/windows/frmBednights.h"

#include "controls/ListView.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "reports/crBednights.h"
#include "reports/crFleetActivity.h"

#include "bookings/BookingFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QDate Today(2024, 5, 8);

class OccupancyWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(Today, QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Qty, SubhireItem) VALUES ('R2', 'Dorm', 2, False), "_s
                          u"('R1', 'Room', 4, False), ('SH1', 'Hired in', 1, True)"_s);
        report::setPreviewer([this](const report::PreviewRequest& r) {
            shown << r.caption;
            const db::RecordsetPtr rows = dynamic_cast<crBednights*>(r.report)      ? dynamic_cast<crBednights*>(r.report)->rows()
                                          : dynamic_cast<crFleetActivity*>(r.report) ? dynamic_cast<crFleetActivity*>(r.report)->rows()
                                                                                     : nullptr;
            QStringList items;
            for (rows->moveFirst(); !rows->eof(); rows->moveNext())
                items << rows->value(u"Item"_s).toString().trimmed();
            shown << items.join(u',');
        });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        clock::unpin();
        BusinessType() = 2;
    }
    static void useBusinessType(std::int32_t type)
    {
        BusinessType() = type;
        Captions() = std::make_unique<clsCaptions>();
    }
    static QStringList rows(const frmBednights& w)
    {
        QStringList out;
        for (int i = 0; i < w.lvItems->topLevelItemCount(); ++i) {
            auto* row = static_cast<ListItem*>(w.lvItems->topLevelItem(i));
            out << (row->Checked() ? u"[x] "_s : u"[ ] "_s) + row->Text();
        }
        return out;
    }
    static QStringList lines(const frmBednights& w)
    {
        QStringList out;
        for (int k = 0; k < frmBednights::LegendLines; ++k)
            if (w.chkLegend[k]->isVisibleTo(&w))
                out << w.lblLegend[k]->text();
        return out;
    }
    QStringList shown;
};

TEST_F(OccupancyWindowTest, OpensWithEveryItemTickedAndRunsTodayForStatusA)
{
    frmBednights w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Bednights Report"_s);
    EXPECT_EQ(rows(w), QStringList({u"[x] R1 - Room"_s, u"[x] R2 - Dorm"_s}));
    EXPECT_FALSE(w.lvItems->isEnabled());
    EXPECT_TRUE(w.radMany->isChecked() && w.radBed->isChecked());
    EXPECT_EQ(w.dpDateStart->date(), Today);
    EXPECT_EQ(w.dpDateEnd->date(), Today);
    EXPECT_EQ(w.GetStatusFilter(), u"'A'"_s);
    const StatusEntries& s = StatusTable();
    EXPECT_EQ(lines(w), QStringList({s[0].Text, s[1].Text, s[2].Text, s[3].Text, s[4].Text, s[5].Text, s[11].Text}));
    EXPECT_EQ(w.radMany->text(), u"All "_s + Captions()->ItemCaptionPlural());

    w.chkLegend[0]->setChecked(true);
    w.chkLegend[6]->setChecked(true);
    EXPECT_EQ(w.GetStatusFilter(), u"'C', 'A', 'R'"_s);
    for (QCheckBox* box : w.chkLegend)
        box->setChecked(false);
    EXPECT_EQ(w.GetStatusFilter(), QString());

    // No status ticked: no booking is read and the report says so.
    test::prompts().expectMsgBox(u"No results found"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(shown.isEmpty());
    w.chkLegend[4]->setChecked(true);
    w.btnAccept_Click();
    EXPECT_EQ(shown, QStringList({u"Bednights Report"_s, u"R1,R2"_s}));
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnClose->isEnabled());
}

TEST_F(OccupancyWindowTest, SelectedOnlyClearsTicksAndAsksForOne)
{
    frmBednights w;
    w.Form_Load();
    w.radOne->click();
    EXPECT_EQ(rows(w), QStringList({u"[ ] R1 - Room"_s, u"[ ] R2 - Dorm"_s}));
    EXPECT_TRUE(w.lvItems->isEnabled());
    test::prompts().expectMsgBox(u"You must check at least one item"_s);
    w.btnAccept->click();
    EXPECT_TRUE(shown.isEmpty());

    static_cast<ListItem*>(w.lvItems->topLevelItem(1))->setChecked(true);
    w.radOne->click();
    EXPECT_EQ(rows(w), QStringList({u"[ ] R1 - Room"_s, u"[ ] R2 - Dorm"_s}));
    static_cast<ListItem*>(w.lvItems->topLevelItem(1))->setChecked(true);
    w.btnAccept->click();
    EXPECT_EQ(shown, QStringList({u"Bednights Report"_s, u"R2"_s}));
    w.radMany->click();
    EXPECT_EQ(rows(w), QStringList({u"[x] R1 - Room"_s, u"[x] R2 - Dorm"_s}));
    EXPECT_FALSE(w.lvItems->isEnabled());

    // The dates follow each other.
    w.dpDateStart->setDate(Today.addDays(5));
    EXPECT_EQ(w.dpDateEnd->date(), Today.addDays(5));
    w.dpDateEnd->setDate(Today.addDays(-2));
    EXPECT_EQ(w.dpDateStart->date(), Today.addDays(-2));

    // A failing report puts the window back and tells the error.
    ExecuteCompanySql(u"DROP TABLE Bookings"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error"_s));
    w.btnAccept->click();
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnClose->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OccupancyWindowTest, VehicleHireRunsTheFleetReportAndPropertyHasItsOwnLines)
{
    useBusinessType(8);
    {
        frmBednights w;
        w.Form_Load();
        EXPECT_EQ(w.windowTitle(), u"Fleet Activity Report"_s);
        EXPECT_EQ(lines(w).size(), 6);
        w.radUnit->click();
        w.btnAccept->click();
        EXPECT_EQ(shown, QStringList({u"Fleet Activity Report"_s, u"R1,R2"_s}));
    }
    useBusinessType(32);
    frmBednights w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Bednights Report"_s);
    EXPECT_EQ(rows(w), QStringList({u"[x] R1 - Room"_s, u"[x] R2 - Dorm"_s, u"[x] SH1 - Hired in"_s}));
    const StatusEntries& s = StatusTable();
    EXPECT_EQ(lines(w), QStringList({s[0].Text, s[1].Text, s[2].Text, s[3].Text, s[4].Text, s[8].Text, s[9].Text, s[10].Text}));
    for (QCheckBox* box : w.chkLegend)
        box->setChecked(true);
    EXPECT_EQ(w.GetStatusFilter(), u"'C', 'P', 'D', 'L', 'A', 'Q', 'B', 'F'"_s);
    EXPECT_EQ(w.lvItems->height(), px(3885));
    EXPECT_EQ(w.btnAccept->y(), px(5355));
    // Nothing sticks out of its frame or the window.
    EXPECT_LE(w.lvItems->geometry().bottom(), w.frameSelected->height());
    EXPECT_LE(w.frameStatus->geometry().bottom(), w.frameMain->height());
    EXPECT_LE(w.btnAccept->geometry().bottom(), w.height());
}

} // namespace
} // namespace qb
