/*
 * Takes the item renumbering window through one long scenario in which the reasons to refuse a
 * move come up in turn, until a last accept gives the item its new code. The steps share one
 * window and one database, so their order matters: a cause set up for one refusal is removed or
 * answered before the next. Hooks make the choices in the selection windows, and message boxes are
 * scripted before the click that raises them.
 */
#include "items/windows/frmRenumberItem.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlSelectGrid.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/frmSelect.h"
#include "items/ItemsDatabase.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class RenumberItemTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        BusinessType() = business::EquipmentHire;
        // The closing message is built from ItemCaption(), so a captions object must exist.
        Captions() = std::make_unique<clsCaptions>();
        // Starting from empty tables lets the test compare the whole Item table and count the
        // history at the end.
        for (const char* table : {"Item", "Rates", "ItemCategory", "ItemSubCategory", "ItemRenumberHistory"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (1, 'Plant')"_s);
        sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (2, 'Access')"_s);
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (1, 1, 'Drills')"_s);
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (2, 7, 'Ladders')"_s);
        // The code is category, sub-category and number in two, three and three digits: 01, 001,
        // 005.
        sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type, Manufacturer, PlantNumber) "
            u"VALUES ('01001005', 'Drill', 1, 1, 'Serial', 'Acme', 'P5')"_s);
        // Collects the paths of reports instead of opening them.
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        modalHook<frmSelectAgent>() = nullptr;
        modalHook<frmSelect>() = nullptr;
        // The opener captures this and must not outlive the fixture.
        setDocumentOpener(nullptr);
    }

    // Picks the item, then category and sub-category (the sub-category list's first row).
    static void pick(frmRenumberItem& w, const QString& category)
    {
        // One selection window serves both searches, so ItemType decides whether to answer with
        // the item or the category. The category is captured by value because the hook stays
        // installed after pick returns.
        modalHook<frmSelectAgent>() = [category](frmSelectAgent& p) {
            if (p.ItemType.value() == u"ListItems"_s) {
                p.Code = u"01001005"_s;
                p.Description = u"Drill"_s;
            } else {
                p.Code = category;
                p.Description = u"Category"_s;
            }
        };
        modalHook<frmSelect>() = [](frmSelect& s) {
            s.grid()->grid()->setSelectedRow(1);
            s.btnSelect_Click();
        };
        // The item has to come first: a category search without an item is refused, as the test
        // checks at its start.
        w.btnSearchItems_Click();
        w.btnSearchItemCategory_Click();
    }
    QStringList opened;
};

TEST_F(RenumberItemTest, RefusalsLeaveEverythingAndAnAcceptedMoveRenumbers)
{
    frmRenumberItem w;
    EXPECT_FALSE(w.btnAccept->isEnabled());
    test::prompts().expectMsgBox(u"The Existing Item Code Must be Selected."_s);
    w.btnSearchItemCategory_Click();

    pick(w, u"01"_s);
    // The category is shown as a number, so "01" loses its leading zero.
    EXPECT_EQ(w.txtItemCategoryCode->text(), u"1"_s);
    ASSERT_TRUE(w.btnAccept->isEnabled());
    // Category 1 has Drills as its one sub-category, which is where the item already is.
    test::prompts().expectMsgBox(u"Moving Item to Same Category and Sub-Category Not Allowed."_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.lblUpdate->text(), u"Same Category/Sub-Category Not Allowed."_s);
    EXPECT_EQ(count(u"Item WHERE Code = '01001005'"_s), 1);

    // The target's last item is of another type.
    sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type) "
        u"VALUES ('02007003', 'Bulk', 2, 7, 'Non-Serial')"_s);
    // Category 2 leads to sub-category 7, whose last item is Non-Serial while the item to move is
    // Serial.
    pick(w, u"2"_s);
    test::prompts().expectMsgBox(u"Moving Non-Serial to Another Item Type Not Allowed."_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.lblUpdate->text(),
              u"Moving Non-Serial to Item Category/Sub-Category Used For Another Item Type Not Allowed."_s);

    // An empty target asks; No changes nothing.
    sql(u"DELETE FROM Item WHERE Code = '02007003'"_s);
    const QString question = u"Item Type Not in Line With Last Item Created For Item Category/Sub-Category "_s
                             u"Combination.\r\n\r\nDo you wish to continue ?"_s;
    // With no item left in the target there is no type to compare, so the user decides.
    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    w.btnAccept_Click();
    EXPECT_EQ(w.lblUpdate->text(), u"Item Category/Sub-Category Previously Used For Another Item Type."_s);

    // A master database with a branch waiting lists it and stops.
    Parameters()->setSyncMaster(true);
    CurrentUser() = std::make_shared<clsUser>();
    sql(u"DELETE FROM SyncManage"_s);
    // The True in RentItem marks branch 3 as still waiting; setting it to False further down lets
    // the move go through.
    sql(u"INSERT INTO SyncManage (BranchId, RentItem) VALUES (3, True)"_s);
    // The target is still empty, so the question returns before the branches are checked.
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Database Sync: Sync Branches Not Up To Date. All Sync Branches Must First be "_s
                                 u"Accessed by a User Set as a Sync User."_s);
    w.btnAccept_Click();
    EXPECT_EQ(opened, QStringList{TempReportPath()});
    // No history row shows that the stop comes before the renumbering is recorded.
    EXPECT_EQ(count(u"ItemRenumberHistory"_s), 0);

    sql(u"UPDATE SyncManage SET RentItem = False"_s);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    test::prompts().expectMsgBox(Captions()->ItemCaption() + u" code renumbering complete."_s).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    // The number restarts in the new place: the target is empty, so 02, 007 and 001 make 02007001,
    // and the old 005 is dropped.
    EXPECT_EQ(w.lblUpdate->text(), u"Renumbering Completed. New Item Code: 02007001"_s);
    EXPECT_EQ(w.UpdateBackColour(), 65280);
    // One row means the item was moved and not copied. Its description is rebuilt from the
    // sub-category, manufacturer and plant number, replacing 'Drill'.
    EXPECT_EQ(rows(u"SELECT Code, Description FROM Item"_s), QStringList{u"02007001:Ladders, Acme, P5"_s});
    EXPECT_EQ(w.btnCancel->text(), u"Close"_s);
    // The item is cleared and Accept is off, so a second click cannot repeat the move.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    EXPECT_TRUE(w.txtExistingItemCode->text().isEmpty());
}

} // namespace
