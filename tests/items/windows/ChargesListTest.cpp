#include "items/windows/frmAddRate.h"
#include "items/windows/frmSetupRates.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "items/ItemsDatabase.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class ChargesListTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        sql(u"DELETE FROM Rates"_s);
    }
    void TearDown() override { modalHook<frmAddRate>() = nullptr; }

    static void charge(const QString& code, const QString& amount, bool item = false, bool blocked = false)
    {
        sql(u"INSERT INTO Rates (Code, Description, Rate, Item, Blocked) VALUES ('"_s + code + u"', 'Charge "_s + code +
            u"', "_s + amount + u", "_s + (item ? u"True"_s : u"False"_s) + u", "_s +
            (blocked ? u"True"_s : u"False"_s) + u")"_s);
    }
    static QStringList codes(const frmSetupRates& w)
    {
        QStringList out;
        for (int i = 1; i <= w.lvRates->ListItemCount(); ++i)
            out << w.lvRates->ListItems(i)->Text();
        return out;
    }
};

TEST_F(ChargesListTest, ListsOwnChargesSortsAndSearchesTheShownColumn)
{
    charge(u"B"_s, u"120"_s);
    charge(u"A"_s, u"12.5"_s, false, true);
    charge(u"C"_s, u"3"_s);
    charge(u"ITEM1"_s, u"1"_s, true);
    frmSetupRates w;
    EXPECT_EQ(codes(w), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(w.ChosenPosition(), 1);
    EXPECT_EQ(w.lvRates->ListItems(1)->toolTip(2), u"Blocked"_s);
    EXPECT_EQ(w.lvRates->ListItems(2)->toolTip(0), QString());
    w.Form_Activate();
    EXPECT_FALSE(w.btnEdit->isEnabled());
    EXPECT_EQ(w.ChosenPosition(), 1);

    w.cboSortBy->setCurrentIndex(2);
    EXPECT_EQ(codes(w), (QStringList{u"C"_s, u"A"_s, u"B"_s}));
    w.txtSearchFor->setText(u"12"_s);
    EXPECT_EQ(w.txtCode->text(), u"A"_s);
    w.txtSearchFor->setText(u"120"_s);
    EXPECT_EQ(w.txtCode->text(), u"B"_s);
    EXPECT_EQ(w.txtRate->text(), u"120.00"_s);
    // Nothing shares even the first character: the chosen charge stays.
    w.txtSearchFor->setText(u"9"_s);
    EXPECT_EQ(w.ChosenPosition(), 3);
    EXPECT_TRUE(w.btnDelete->isEnabled());
}

TEST_F(ChargesListTest, DeleteIsRefusedForAChargeInUseInEveryTable)
{
    const std::pair<const char*, const char*> uses[] = {
        {"AdditionalCostsPaymentReceived", "Rate"}, {"ContractAdditionalCosts", "Rate"},
        {"ContractSubhireFixedAddCosts", "Rate"},  {"GroupAdditionalCosts", "Rate"},
        {"ReservationAdditionalCosts", "RateCode"}, {"SubhireAdditionalCosts", "RateCode"},
        {"SubhireDeductions", "RateCode"},          {"TransactionDeleteLog", "ItemDeleted"},
        {"TransactionLines", "Rate"},               {"Users", "GratuityRateCode"},
    };
    charge(u"X_1"_s, u"5"_s);
    charge(u"XA1"_s, u"5"_s);
    const QString message = u"This "_s + Captions()->RateCaption().toLower() + u" cannot be deleted. It is used in a "_s +
                            Captions()->ReservationCaption().toLower() + u"."_s;
    for (const auto& [table, column] : uses) {
        SCOPED_TRACE(table);
        const QString t = QString::fromLatin1(table);
        const QString c = QString::fromLatin1(column);
        sql(u"INSERT INTO "_s + t + u" ("_s + c + u") VALUES ('X_1')"_s);
        frmSetupRates w;
        w.lvRates_ItemClick(1);
        ASSERT_EQ(w.txtCode->text(), u"X_1"_s);
        test::prompts().expectMsgBox(message).withTitle(u"Cannot Delete "_s + Captions()->RateCaption());
        w.btnDelete_Click();
        EXPECT_EQ(count(u"Rates"_s), 2);
        sql(u"DELETE FROM "_s + t + u" WHERE "_s + c + u" = 'X_1'"_s);
    }
    // Unused now: No keeps it, Yes deletes that code alone and leaves nothing chosen.
    frmSetupRates w;
    w.lvRates_ItemClick(1);
    test::prompts().expectMsgBox(u"Are you sure you want to delete this entry ?"_s).answer(ui::vbNo);
    w.btnDelete_Click();
    EXPECT_EQ(count(u"Rates"_s), 2);
    test::prompts().expectMsgBox(u"Are you sure you want to delete this entry ?"_s)
        .withTitle(u"Confirm Deletion"_s)
        .answer(ui::vbYes);
    w.lvRates_KeyDown(46);
    EXPECT_EQ(rows(u"SELECT Code FROM Rates"_s), QStringList{u"XA1"_s});
    EXPECT_EQ(codes(w), QStringList{u"XA1"_s});
    EXPECT_EQ(w.ChosenPosition(), 0);
    EXPECT_FALSE(w.btnEdit->isEnabled());
    EXPECT_TRUE(w.txtCode->text().isEmpty());
}

TEST_F(ChargesListTest, PickModeAndBranchDatabaseRefusals)
{
    charge(u"A"_s, u"1"_s);
    charge(u"B"_s, u"2"_s);
    {
        frmSetupRates w;
        w.SelectOnDoubleClick = true;
        w.AdjustForExternalUse();
        EXPECT_TRUE(w.btnAddNew->isHidden());
        EXPECT_FALSE(w.btnSelect->isHidden());
        w.lvRates_ItemClick(2);
        w.lvRates_DblClick();
        EXPECT_EQ(w.SelectedCharge(), u"B"_s);
        w.btnClose_Click();
        EXPECT_TRUE(w.SelectedCharge().isEmpty());
    }
    Parameters()->setSyncSlave(true);
    frmSetupRates w;
    test::prompts().expectMsgBox(u"Central Database Sync: Adding Charges Not Allowed."_s);
    w.btnAddNew_Click();
    test::prompts().expectMsgBox(u"Central Database Sync: Deleting Charges Not Allowed."_s);
    w.btnDelete_Click();
    // Edit warns and still opens the charge window on the list's own charge, then reloads.
    bool opened = false;
    modalHook<frmAddRate>() = [&](frmAddRate& a) {
        opened = true;
        EXPECT_EQ(a.Rate().get(), w.Charges().Item(1).get());
    };
    test::prompts().expectMsgBox(u"Central Database Sync: Edit Charges Not Allowed. Accept Will Not Be Allowed"_s);
    w.btnEdit_Click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(w.ChosenPosition(), 1);
}

} // namespace
