/*
 * Walks the item creation window through one whole session: choose a branch, pick the item to
 * copy, enter the number of copies, confirm, and check the new rows in the Item table. The steps
 * build on each other, so their order matters. Message boxes and the pick list are answered by
 * prompts and a hook set up before the click that needs them.
 */
#include "items/windows/frmItemCreate.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectListView.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "items/ItemsDatabase.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class ItemCreateTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        for (const char* table : {"Item", "Rates", "Branch"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        sql(u"INSERT INTO Branch (Colour, City, Country) VALUES (44, 'Durban', 'RSA')"_s);
        // The empty country shows in the caption: this branch reads "Paarl", while the other reads
        // "Durban,  RSA".
        sql(u"INSERT INTO Branch (Colour, City, Country) VALUES (55, 'Paarl', '')"_s);
        // Loaded after the inserts, so that the table in memory holds these two branches.
        LoadBranchTable();
        // For branch 44 the pick list should offer 03012001 alone: 03012002 belongs to branch 55,
        // and ZGR001 is left out although it is at 44.
        for (const auto& [code, branch] : {std::pair{"03012001", "44"}, {"03012002", "55"}, {"ZGR001", "44"}})
            sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Branch, IsLinkCode) "
                u"VALUES ('"_s +
                QString::fromLatin1(code) + u"', 'Mixer', 3, 12, "_s + QString::fromLatin1(branch) + u", False)"_s);
        // The user works at 55, so the window opens on Paarl and the later change to Durban is a
        // real change.
        auto user = std::make_shared<clsUser>();
        user->setBranchID(55);
        CurrentUser() = user;
    }
    void TearDown() override { modalHook<frmSelectListView>() = nullptr; }
};

TEST_F(ItemCreateTest, PicksFromTheMarkedBranchChecksAndCreates)
{
    frmItemCreate w;
    EXPECT_EQ(w.cboBranches->currentText(), u"Paarl"_s);
    w.cboBranches->setCurrentIndex(0);
    w.cboBranches_Click();
    EXPECT_EQ(w.shapeBranchColour(), 44);
    EXPECT_EQ(w.cboBranches->currentText(), u"Durban,  RSA"_s);

    test::prompts().expectMsgBox(u"Please select an Item"_s);
    w.btnCreateCopies_Click();

    QStringList listed;
    modalHook<frmSelectListView>() = [&](frmSelectListView& p) {
        for (int i = 1; i <= p.ListItemCount(); ++i)
            listed << p.ListItems(i)->Text();
        p.List()->setSelectedItem(p.ListItems(1));
        p.btnAccept_Click();
    };
    w.btnSearchItem_Click();
    EXPECT_EQ(listed, QStringList{u"03012001"_s});
    EXPECT_EQ(w.txtItemCode->text(), u"03012001"_s);

    // Two messages are expected in turn: the first is queued before the text is set, the second
    // before Create is clicked.
    test::prompts().expectMsgBox(u"Numerical value required!"_s);
    w.txtCopies->setText(u"x"_s);
    test::prompts().expectMsgBox(u"Number of Copies must be Numeric"_s);
    w.btnCreateCopies_Click();
    w.txtCopies->setText(u"2"_s);
    // Answering No must leave the three seeded items as they were.
    test::prompts().expectMsgBox(u"Continue with process of creating Items ?"_s).answer(ui::vbNo);
    w.btnCreateCopies_Click();
    EXPECT_EQ(count(u"Item"_s), 3);
    test::prompts().expectMsgBox(u"Continue with process of creating Items ?"_s).answer(ui::vbYes);
    w.btnCreateCopies_Click();
    // Two copies of 03012001 were asked for. 03012002 is taken, even though by another branch, so
    // the copies become 03012003 and 03012004, both at branch 44.
    EXPECT_EQ(rows(u"SELECT Code, Branch FROM Item WHERE Code LIKE '03012%' ORDER BY Code"_s),
              (QStringList{u"03012001:44"_s, u"03012002:55"_s, u"03012003:44"_s, u"03012004:44"_s}));
    EXPECT_TRUE(w.btnClose->isEnabled());
}

} // namespace
