#include "items/windows/frmItemAdjust.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectListView.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "items/ItemCountFixture.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ItemAdjustTest : public test::ItemCountFixture {
protected:
    void SetUp() override
    {
        ItemCountFixture::SetUp();
        BranchTable() = {AllBranchesEntry(), BranchEntry{OtherBranch, u"Cape Town"_s, QString()},
                         BranchEntry{Branch, u"Durban"_s, u"ZA"_s}};
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()};
    }

    // The texts of a row: number, code, description, in stock, on rent, available, counted,
    // adjustment, new in stock and the tick.
    static QString row(const frmItemAdjust& w, int r)
    {
        const auto i = std::size_t(r);
        return QStringList{w.lblNbr[i]->text(),        w.lbRateCode[i]->text(),       w.lblTaxPerc[i]->text(),
                           w.lblQTY[i]->text(),        w.lblInclAmount[i]->text(),    w.txtAllocation[i]->text(),
                           w.txtAllocationQty[i]->text(), w.lblNewTotal[i]->text(),
                           w.chkAllocate[i]->isChecked() ? u"x"_s : u"-"_s}
            .join(u'|');
    }
    static void chooseType(frmItemAdjust& w, const QString& type)
    {
        w.cboItemType->setCurrentIndex(w.cboItemType->findText(type));
        w.cboItemType_Click();
    }
    static void addSerials(int n)
    {
        for (int i = 0; i < n; ++i)
            addItem(u"S%1"_s.arg(i, 2, 10, QLatin1Char('0')), u"Serial"_s, {8, 3, 5});
    }
};

TEST_F(ItemAdjustTest, OpensOnTheUsersBranchWithNothingListed)
{
    frmItemAdjust w;
    EXPECT_EQ(w.windowTitle(), u"ITEM ADJUSTMENTS"_s);
    EXPECT_EQ(w.cboBranches->count(), 2);
    EXPECT_EQ(w.cboBranches->currentText(), u"Durban,  ZA"_s);
    EXPECT_FALSE(w.cboBranches->isEnabled());
    EXPECT_EQ(w.BranchId(), Branch);
    EXPECT_TRUE(w.frameSelect->isHidden());
    EXPECT_TRUE(w.frameSubselect->isHidden());
    EXPECT_TRUE(w.radAllItems->isChecked());
    EXPECT_EQ(w.dtpCountDate->date(), test::pinnedNow().date());
    EXPECT_EQ(w.cboItemType->count(), 5);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"General"_s);
    EXPECT_EQ(w.cboReportPrinter->count(), 3);
    EXPECT_EQ(row(w, 0), u"||||||||-"_s);
    // Nothing is listed yet: paging and Accept do nothing.
    w.btnNext_Click();
    w.btnAccept_Click();
    EXPECT_FALSE(w.CountList().exists());
    test::checkFirstSize(w, u"frmItemAdjust"_s);

    WorkstationPrinters()[3] = u"Screen Print"_s;
    CurrentUser()->setBranchID(AllBranchesId);
    frmItemAdjust screen;
    EXPECT_EQ(screen.cboReportPrinter->count(), 1);
    EXPECT_EQ(screen.cboReportPrinter->currentText(), u"Screen Print"_s);
    EXPECT_EQ(screen.cboBranches->currentIndex(), -1);
}

TEST_F(ItemAdjustTest, PagesKeepWhatWasTypedAndTicked)
{
    addSerials(12);
    frmItemAdjust w;
    chooseType(w, u"Serial"_s);
    EXPECT_FALSE(w.frameSelect->isHidden());
    EXPECT_EQ(row(w, 10), u"10|S10|8|3|5|0|0|0|-"_s);

    w.txtAllocation[0]->setText(u"7"_s);
    EXPECT_EQ(row(w, 0), u"0|S00|8|3|5|7|2|10|-"_s);
    w.chkAllocate[0]->click();
    w.txtAllocation[1]->setText(u"abc"_s);
    EXPECT_EQ(row(w, 1), u"1|S01|8|3|5|0|-5|3|-"_s);

    w.btnNext_Click();
    EXPECT_EQ(row(w, 0), u"11|S11|8|3|5|0|0|0|-"_s);
    EXPECT_EQ(row(w, 1), u"||0|0|0|0|0|0|-"_s);
    // A row without an entry takes no count and no tick.
    w.txtAllocation[1]->setText(u"4"_s);
    w.chkAllocate[1]->click();
    EXPECT_EQ(row(w, 1), u"||0|0|0|0|0|0|-"_s);
    w.btnNext_Click();
    EXPECT_EQ(row(w, 0).section(u'|', 0, 1), u"11|S11"_s);

    w.btnBack_Click();
    EXPECT_EQ(row(w, 0), u"0|S00|8|3|5|7|2|10|x"_s);
    EXPECT_EQ(w.CountList().entries()[0].Counted, 7);
    EXPECT_TRUE(w.CountList().entries()[0].Adjust);
}

TEST_F(ItemAdjustTest, AcceptPostsTheCountAndPrintsTheReconciliation)
{
    addItem(u"A1"_s, u"Serial"_s, {8, 3, 5});
    addItem(u"B2"_s, u"Serial"_s, {6, 0, 6});
    WorkstationPrinters()[3] = u"Screen Print"_s;
    QStringList printed;
    report::setPreviewer([&](const report::PreviewRequest& r) { printed = r.report->layoutPages().texts(); });
    frmItemAdjust w;
    chooseType(w, u"Serial"_s);
    w.txtAllocation[0]->setText(u"7"_s);
    w.chkAllocate[0]->click();

    test::prompts()
        .expectMsgBox("Would you like to proceed with the Item Count processing?")
        .withTitle("Quellbay")
        .answer(ui::vbYes);
    test::prompts()
        .expectMsgBox("Would you like to print the Item Count Reconcilliation?")
        .withTitle("Quellbay")
        .answer(ui::vbYes);
    w.btnAccept_Click();

    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(history(), QStringList{u"A1:15/03/2024:2:Adjustment:7:255:10"_s});
    EXPECT_EQ(itemState(u"A1"_s), u"7:10:7:15/03/2024"_s);
    EXPECT_EQ(itemState(u"B2"_s), u"0:6:6:15/03/2024"_s);
    EXPECT_TRUE(printed.contains(u"A1"_s));
    EXPECT_TRUE(printed.contains(u"Durban,  ZA"_s));
    EXPECT_TRUE(printed.contains(u"Ann Lee"_s));
    EXPECT_TRUE(printed.contains(u"Serial"_s));
}

TEST_F(ItemAdjustTest, AcceptWritesNothingWhenRefusedOrDeclined)
{
    addItem(u"A1"_s, u"Serial"_s, {8, 3, 5});
    frmItemAdjust w;
    chooseType(w, u"Serial"_s);
    w.chkAllocate[0]->click();

    test::prompts()
        .expectMsgBox("No count has been typed for item A1, which is ticked for adjustment.")
        .withTitle("Quellbay");
    w.btnAccept_Click();
    w.txtAllocation[0]->setText(u"7"_s);
    CurrentUser()->setPermission(0);
    test::prompts().expectMsgBox("You do not have permission to adjust item stock.");
    w.btnAccept_Click();
    CurrentUser()->setPermission(PermissionTable()[0].Bit);
    test::prompts().expectMsgBox("Would you like to proceed with the Item Count processing?").answer(ui::vbNo);
    w.btnAccept_Click();

    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(history(), QStringList());
    EXPECT_EQ(itemState(u"A1"_s), u"0:8:5:30/12/1899"_s);
}

TEST_F(ItemAdjustTest, ACategoryOrAnItemIsChosenFromItsPickList)
{
    addItem(u"A1"_s, u"Serial"_s, {8, 3, 5}, Branch, 2);
    addItem(u"B2"_s, u"Plant"_s, {6, 0, 6}, Branch, 2);
    addItem(u"C3"_s, u"Plant"_s, {6, 0, 6}, OtherBranch, 2);
    sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (2, 'Towers')"_s);
    frmItemAdjust w;
    w.radByCategory->click();
    EXPECT_FALSE(w.frameSubselect->isHidden());
    EXPECT_TRUE(w.txtItemCode->isHidden());
    test::prompts().expectMsgBox("Selection of Item Category Code required").withTitle("Quellbay");
    chooseType(w, u"Serial"_s);
    EXPECT_EQ(row(w, 0), u"0||0|0|0|0|0|0|-"_s);

    QStringList offered;
    modalHook<frmSelectListView>() = [&](frmSelectListView& picker) {
        offered << picker.windowTitle();
        for (int i = 1; i <= picker.ListItemCount(); ++i)
            offered << picker.ListItems(i)->Text() + u'=' + picker.ListItems(i)->SubItems(1);
        picker.lvGrid->setSelectedItem(picker.ListItems(picker.ListItemCount()));
        picker.btnAccept_Click();
    };
    w.btnSearchCats_Click();
    EXPECT_EQ(offered, (QStringList{u"Available Categories"_s, u"2=Towers"_s}));
    EXPECT_EQ(w.lblCategoryH->text(), u"Towers"_s);
    EXPECT_EQ(row(w, 1).section(u'|', 0, 1), u"1|B2"_s);

    offered.clear();
    w.radByItemCode->click();
    EXPECT_EQ(w.txtCategory->text(), QString());
    w.btnSearchItem_Click();
    EXPECT_EQ(offered, (QStringList{u"Available Items"_s, u"A1=Item A1"_s, u"B2=Item B2"_s}));
    EXPECT_EQ(w.txtItemCode->text(), u"B2"_s);
    EXPECT_EQ(row(w, 0).section(u'|', 0, 1), u"0|B2"_s);
    modalHook<frmSelectListView>() = nullptr;
}

} // namespace
} // namespace qb
