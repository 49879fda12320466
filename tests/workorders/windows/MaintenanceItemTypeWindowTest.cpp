/*
 * Runs the maintenance item window against a fresh company database for each test and checks its
 * list, its buttons and the stored rows. SetUp fills the shared connection, business type and
 * captions; a test then seeds Parts (edit type 0) or TypeDamage (edit type 1) with SQL, loads the
 * window and calls its click handlers directly. Message boxes are scripted, so an expected box has
 * to be registered before the click that raises it. The first test goes through the chart's opener
 * and a modal hook instead of load().
 */
#include "workorders/windows/frmMaintenanceItemType.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"
#include "workorders/windows/WorkOrderWindowsInstall.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class MaintenanceItemTypeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first because the seeding helpers run their SQL through it. The
        // captions are created after the business type is set.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
    }

    static void seedParts(const QStringList& names)
    {
        for (const QString& name : names)
            ExecuteCompanySql(u"INSERT INTO Parts (Description) VALUES (?)"_s, {Variant(name)});
    }
    // Looks a part up by its description and gives 0 when there is no such row; a test can use
    // that 0 as proof that nothing was stored.
    static std::int32_t partCode(const QString& name)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT PartCode FROM Parts WHERE Description = ?"_s, {Variant(name)},
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const std::int32_t code = rs->eof() ? 0 : rs->field(0).value().toInt32();
        rs->close();
        return code;
    }
    // Rows count from 1, and the description is sub-item 1. The texts come back in list order, so
    // comparing them with a literal list also checks the sorting.
    static QStringList shown(frmMaintenanceItemType& w)
    {
        QStringList texts;
        for (int i = 1; i <= w.lvwMaintenanceItemType->ListItemCount(); ++i)
            texts << w.lvwMaintenanceItemType->ListItems(i)->SubItems(1);
        return texts;
    }
    static QString selected(frmMaintenanceItemType& w)
    {
        const ListItem* row = w.lvwMaintenanceItemType->SelectedItem();
        return row && row->Selected() ? row->SubItems(1) : QString();
    }
    // Goes through the whole list without stopping, so of two equal names the later one wins. A
    // failed ASSERT leaves this helper but not the calling test, which carries on.
    static void select(frmMaintenanceItemType& w, const QString& name)
    {
        for (int i = 1; i <= w.lvwMaintenanceItemType->ListItemCount(); ++i)
            if (w.lvwMaintenanceItemType->ListItems(i)->SubItems(1) == name)
                w.lvwMaintenanceItemType->setSelectedItem(w.lvwMaintenanceItemType->ListItems(i));
        ASSERT_EQ(selected(w), name);
    }
    // isHidden() is used because load() does not show the window, and isVisible() is false for a
    // child of a window that is not on screen.
    static bool entering(frmMaintenanceItemType& w)
    {
        return !w.frameMain->isEnabled() && w.frameAddEdit->isEnabled() && !w.frameAddEdit->isHidden();
    }
    // The edit type has to be set before Form_Load, which fills the list from it. The window is
    // not put on screen; a test that needs that calls show() itself.
    static void load(frmMaintenanceItemType& w, std::int32_t editType)
    {
        w.setMaintenanceEditType(editType);
        w.setMaintenanceSelectDisplay(false);
        w.Form_Load();
    }
};

// Crosses two businesses with two edit types. The edit type picks the table, so the rows repeat
// between businesses, while title and label depend on both.
TEST_F(MaintenanceItemTypeWindowTest, TheChartOpensEachListUnderItsBusinessWords)
{
    struct Case {
        std::int32_t business;
        std::int16_t editType;
        const char* title;
        const char* label;
        QStringList rows;
    };
    // Stored as Scratch, Dent but expected as Dent, Scratch, which shows that the list is sorted
    // and not left in insert order.
    ExecuteCompanySql(u"INSERT INTO TypeDamage (Description) VALUES ('Scratch'), ('Dent')"_s);
    seedParts({u"Wheel"_s});
    const Case cases[] = {
        {business::EquipmentHire, 0, "Damaged Part Listing", "Damaged Part Description : ", {u"Wheel"_s}},
        {business::EquipmentHire, 1, "Damage Type Listing", "Damage Type Description : ", {u"Dent"_s, u"Scratch"_s}},
        {business::PropertyManagement, 0, "Maintenance Item Listing", "Maintenance Item Description : ", {u"Wheel"_s}},
        {business::PropertyManagement, 1, "Maintenance Type Listing", "Maintenance Type Description : ",
         {u"Dent"_s, u"Scratch"_s}},
    };
    InstallWorkOrderWindows();
    ASSERT_TRUE(chartWindows().maintenanceItemType);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        BusinessType() = c.business;
        Captions() = std::make_unique<clsCaptions>();
        // The checks sit inside the hook, so a window that failed to open would skip them
        // unnoticed. This flag, tested after the call, turns that into a failure.
        bool shownModally = false;
        modalHook<frmMaintenanceItemType>() = [&](frmMaintenanceItemType& w) {
            shownModally = true;
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(w.lblDescription->text(), QString::fromUtf8(c.label));
            EXPECT_EQ(shown(w), c.rows);
            EXPECT_EQ(selected(w), c.rows.first()) << "the first row is selected";
            EXPECT_FALSE(w.cmdSelect->isVisibleTo(&w));
            for (QPushButton* b : {w.cmdAdd, w.cmdEdit, w.cmdDelete})
                EXPECT_TRUE(b->isVisibleTo(&w) && b->isEnabled()) << b->objectName().toStdString();
            EXPECT_TRUE(w.frameAddEdit->isHidden());
        };
        chartWindows().maintenanceItemType(c.editType);
        EXPECT_TRUE(shownModally);
    }
}

TEST_F(MaintenanceItemTypeWindowTest, LooksRightWhileBrowsingAndWhileEntering)
{
    seedParts({u"Body"_s, u"Bracket"_s, u"Brake Pads"_s, u"Exhaust Manifold Heat Shield"_s});
    frmMaintenanceItemType w;
    load(w, 0);
    test::checkFirstSize(w, u"frmMaintenanceItemType"_s, QSize(5760, 6795));
    EXPECT_EQ(w.lvwMaintenanceItemType->ColumnHeaderText(2), u"Description"_s);
    EXPECT_NEAR(w.lvwMaintenanceItemType->ColumnHeaderWidth(2), 4000, 15);

    select(w, u"Brake Pads"_s);
    w.cmdEdit_Click();
    ASSERT_TRUE(entering(w));
    EXPECT_EQ(w.txtDescription->text(), u"Brake Pads"_s);
    EXPECT_EQ(w.txtDescription->selectedText(), u"Brake Pads"_s);
    // The panel lies over the list by design; nothing else may clash.
    QStringList findings;
    // A finding is dropped when it names both frames and speaks of an overlap; a clash of either
    // frame with something else is still kept.
    for (const QString& f : test::geometryFindings(w))
        if (!(f.contains(u"frameAddEdit"_s) && f.contains(u"frameMain"_s) && f.contains(u"overlaps"_s)))
            findings << f;
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    EXPECT_TRUE(w.frameMain->geometry().contains(w.frameAddEdit->geometry()));
    test::saveScreenshot(w, u"frmMaintenanceItemType-editing"_s);
}

// The limit lies between 23 and 24 rows: 23 leave the column at 4000, and the 24th brings it to
// 3750. The narrower width then has to survive deletions.
TEST_F(MaintenanceItemTypeWindowTest, TheDescriptionColumnNarrowsForTheScrollBarOnceAndStaysNarrow)
{
    QStringList names;
    for (int i = 1; i <= 23; ++i)
        names << u"Part %1"_s.arg(i, 2, 10, QChar(u'0'));
    seedParts(names);
    frmMaintenanceItemType w;
    load(w, 0);
    EXPECT_EQ(w.lvwMaintenanceItemType->ListItemCount(), 23);
    EXPECT_EQ(w.DescriptionWidth(), 4000);

    w.cmdAdd_Click();
    w.txtDescription->setText(u"Part 24"_s);
    w.cmdSave_Click();
    EXPECT_EQ(w.lvwMaintenanceItemType->ListItemCount(), 24);
    EXPECT_EQ(w.DescriptionWidth(), 3750);
    EXPECT_EQ(w.lvwMaintenanceItemType->ColumnHeaderWidth(2), 3750);

    // Two deletions go below the starting point: 24 becomes 23, the count that showed 4000 before,
    // and then 22. Each raises its own question, so the answer is scripted inside the loop.
    for (int i = 0; i < 2; ++i) {
        test::prompts().expectMsgBox(u"Delete Current Item?"_s).withTitle(u"Delete?"_s).answer(ui::vbYes);
        w.cmdDelete_Click();
    }
    EXPECT_EQ(w.lvwMaintenanceItemType->ListItemCount(), 22);
    EXPECT_EQ(w.lvwMaintenanceItemType->ColumnHeaderWidth(2), 3750) << "never widened again while loaded";
}

TEST_F(MaintenanceItemTypeWindowTest, AnEmptyListOffersOnlyAdd)
{
    frmMaintenanceItemType w;
    load(w, 1);
    EXPECT_EQ(w.lvwMaintenanceItemType->ListItemCount(), 0);
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    EXPECT_FALSE(w.cmdEdit->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    w.txtSearch->setText(u"a"_s);   // nothing to select, nothing fails
    EXPECT_TRUE(selected(w).isEmpty());
}

TEST_F(MaintenanceItemTypeWindowTest, SaveTrimsTheDescriptionRefusesBlanksAndCancelWritesNothing)
{
    frmMaintenanceItemType w;
    load(w, 0);
    auto& prompts = test::prompts();

    w.cmdAdd_Click();
    ASSERT_TRUE(entering(w));
    EXPECT_EQ(w.txtDescription->maxLength(), 50);
    w.txtDescription->setText(u"     "_s);
    prompts.expectMsgBox(u"Description is a required field."_s).withTitle(u"Text Field Empty"_s);
    w.cmdSave_Click();
    EXPECT_EQ(prompts.recorded().back().icon, ui::Icon::Exclamation);
    EXPECT_TRUE(entering(w)) << "the panel stays open";

    w.txtDescription->setText(u"   Rear Bumper  "_s);
    w.cmdSave_Click();
    EXPECT_FALSE(entering(w));
    EXPECT_EQ(shown(w), (QStringList{u"Rear Bumper"_s}));
    EXPECT_NE(partCode(u"Rear Bumper"_s), 0);
    EXPECT_TRUE(w.cmdEdit->isEnabled() && w.cmdDelete->isEnabled());

    w.cmdEdit_Click();
    w.txtDescription->setText(u"Front Bumper"_s);
    w.cmdCancel_Click();
    EXPECT_FALSE(entering(w));
    // Add comes straight after a cancelled edit, so a leftover Front Bumper in the box would be
    // caught here.
    w.cmdAdd_Click();
    EXPECT_TRUE(w.txtDescription->text().isEmpty()) << "Add starts from an empty box";
    w.txtDescription->setText(u"Mirror"_s);
    w.cmdCancel_Click();
    EXPECT_EQ(shown(w), (QStringList{u"Rear Bumper"_s}));
}

// The typed text is trimmed and compared without regard to case, and the row sharing the most
// leading letters is selected. On a tie the earlier row wins; with no shared letter the selection
// stays. For brak, Brake Pads shares four letters and Bracket three; for bz, Body, Bracket and
// Brake Pads share one each, so Body wins.
TEST_F(MaintenanceItemTypeWindowTest, SearchSelectsTheRowWithTheLongestCommonBeginning)
{
    seedParts({u"Body"_s, u"Bracket"_s, u"Brake Pads"_s, u"Window"_s});
    frmMaintenanceItemType w;
    load(w, 0);
    select(w, u"Window"_s);
    struct Case {
        const char* typed;
        const char* selects;
    };
    // Each search starts from the row the one before it left selected.
    const Case cases[] = {
        {"bra", "Bracket"},   // as many as Brake Pads, but earlier
        {"brak", "Brake Pads"},
        {"bz", "Body"},
        {"x", "Body"},        // no row starts with it
        {"   ", "Body"},
        {"  BRACKETS AND MORE ", "Bracket"},
        {"w", "Window"},
    };
    // The order of the cases matters: x and the blanks expect Body because bz left it selected.
    // The long text matches all seven letters of Bracket, though it goes on after them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.txtSearch->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(selected(w), QString::fromUtf8(c.selects));
    }
}

// Edit fixes which row will be written, so moving the selection before Save must not redirect the
// change to Bracket. The unchanged part code shows an update in place.
TEST_F(MaintenanceItemTypeWindowTest, SaveChangesTheRowEditWasPressedOnEvenAfterASearch)
{
    seedParts({u"Body"_s, u"Bracket"_s, u"Door"_s});
    const std::int32_t door = partCode(u"Door"_s);
    frmMaintenanceItemType w;
    load(w, 0);
    select(w, u"Door"_s);
    w.cmdEdit_Click();
    w.txtSearch->setText(u"bra"_s);
    EXPECT_EQ(selected(w), u"Bracket"_s) << "the search still moves the selection";
    w.txtDescription->setText(u"Door Handle"_s);
    w.cmdSave_Click();
    EXPECT_EQ(shown(w), (QStringList{u"Body"_s, u"Bracket"_s, u"Door Handle"_s}));
    EXPECT_EQ(partCode(u"Door Handle"_s), door);
}

TEST_F(MaintenanceItemTypeWindowTest, AnEntryDeletedElsewhereWhileEditedIsReportedAndTheListReloaded)
{
    seedParts({u"Body"_s, u"Door"_s});
    frmMaintenanceItemType w;
    load(w, 0);
    select(w, u"Door"_s);
    w.cmdEdit_Click();
    ExecuteCompanySql(u"DELETE FROM Parts WHERE Description = 'Door'"_s);
    // Aerial is added without the window knowing. Its appearing in the list proves a real reload,
    // as just dropping Door would leave Body alone.
    ExecuteCompanySql(u"INSERT INTO Parts (Description) VALUES ('Aerial')"_s);
    w.txtDescription->setText(u"Door Handle"_s);
    test::prompts().expectMsgBox(u"The entry has been deleted by another user. The list will be refreshed."_s)
        .withTitle(u"Save"_s);
    w.cmdSave_Click();
    EXPECT_FALSE(entering(w));
    EXPECT_EQ(shown(w), (QStringList{u"Aerial"_s, u"Body"_s}));
    EXPECT_EQ(partCode(u"Door Handle"_s), 0) << "nothing is added in its place";
}

// Works through four outcomes on one window: refused because the type is in use, declined by the
// user, already gone, and deleted. The refusal comes in place of the question.
TEST_F(MaintenanceItemTypeWindowTest, DeleteRefusesATypeADamageNamesAndAsksBeforeRemovingAnother)
{
    ExecuteCompanySql(u"INSERT INTO TypeDamage (Description) VALUES ('Crack'), ('Dent'), ('Scratch')"_s);
    // A repaired, billed damage still names its type.
    ExecuteCompanySql(u"INSERT INTO Damages (DamageID, ReservationNum, PartDamaged, TypeOfDamage, Repaired, BillStatus) "
                      "SELECT 1, 5, 0, TypeCode, True, 3 FROM TypeDamage WHERE Description = 'Dent'"_s);
    frmMaintenanceItemType w;
    load(w, 1);
    auto& prompts = test::prompts();

    select(w, u"Dent"_s);
    prompts.expectMsgBox(u"The selected entry can not be deleted."_s).withTitle(u"Delete"_s);
    w.cmdDelete_Click();
    EXPECT_EQ(prompts.recorded().back().icon, ui::Icon::Exclamation);

    select(w, u"Scratch"_s);
    prompts.expectMsgBox(u"Delete Current Item?"_s).withTitle(u"Delete?"_s).answer(ui::vbNo);
    w.cmdDelete_Click();
    EXPECT_EQ(prompts.recorded().back().icon, ui::Icon::Question);
    EXPECT_EQ(shown(w), (QStringList{u"Crack"_s, u"Dent"_s, u"Scratch"_s}));

    // Removed by another workstation meanwhile: nothing to delete, the list catches up.
    ExecuteCompanySql(u"DELETE FROM TypeDamage WHERE Description = 'Scratch'"_s);
    // Scratch is still selected after the earlier No, so this Delete acts on a row that the table
    // no longer has.
    prompts.expectMsgBox(u"Delete Current Item?"_s).answer(ui::vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(shown(w), (QStringList{u"Crack"_s, u"Dent"_s}));

    select(w, u"Crack"_s);
    prompts.expectMsgBox(u"Delete Current Item?"_s).answer(ui::vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(shown(w), (QStringList{u"Dent"_s}));
}

// The window has to be shown first: one that was not on screen would pass the last check without
// the double click doing anything.
TEST_F(MaintenanceItemTypeWindowTest, ADoubleClickOnTheListClosesTheWindow)
{
    seedParts({u"Body"_s});
    frmMaintenanceItemType w;
    load(w, 0);
    w.show();
    ASSERT_TRUE(w.isVisible());
    w.lvwMaintenanceItemType_DblClick();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace qb
