/*
 * Drives the item selection window through its search box, column list, Enter key and close box,
 * on a new company database for each test. A window first gets its caption, columns and rows, then
 * Display runs under an empty modal hook, so the test can work the controls afterwards without a
 * user. The column it starts on depends on the caption, the ContractBarcodeScanning parameter and
 * the default INI file, so these have to be in place before Display.
 */
#include "items/windows/frmSelectItemListView.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/ui/widgets/VbColour.h"
#include "support/CompanyDatabaseFixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class SelectItemListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection must be open first, because setScanning runs its UPDATE through it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        setScanning(false);
    }

    static void setScanning(bool on)
    {
        ExecuteCompanySql(u"UPDATE Parameter SET ContractBarcodeScanning = "_s + (on ? u"True"_s : u"False"_s));
        // A new parameters object replaces the shared one, so nothing the old object held outlives
        // the UPDATE.
        Parameters() = std::make_shared<clsParameters>();
    }

    // Three rows with a plant number and a barcode; Display runs with the hook standing in.
    static void fill(frmSelectItemListView& w, const QString& caption)
    {
        // The caption comes before Display because it decides which remembered search column the
        // window starts on.
        w.setWindowTitle(caption);
        w.AddColumnHeader(u"Code"_s, 1500);
        w.AddColumnHeader(u"Plant No"_s, 1500);
        w.AddColumnHeader(u"Barcode"_s, 1500);
        for (const auto& [code, barcode] : {std::pair{u"ABC"_s, u"6001"_s}, std::pair{u"ABD"_s, u"6002"_s},
                                            std::pair{u"XYZ"_s, u"7001"_s}}) {
            ListItem* row = w.AddListItem(code);
            row->setSubItems(1, u"P-"_s + code);
            row->setSubItems(2, barcode);
        }
        modalHook<frmSelectItemListView>() = [](frmSelectItemListView&) {};
        w.Display();
    }

    static QColor background(const frmSelectItemListView& w) { return w.txtSearch->palette().color(QPalette::Base); }
};

TEST_F(SelectItemListViewTest, SearchChoosesTheLongestBeginningAndColoursTheBox)
{
    frmSelectItemListView w;
    fill(w, u"Internal Hire Items"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    const QColor green = vbColourToQColor(0x00FF00);
    // These numbers hold blue in the high byte and red in the low one, so 0x0000FF is red, not
    // blue.
    const QColor red = vbColourToQColor(0x0000FF);
    struct Step {
        QString typed;
        QString chosen;
        QColor colour;
    };
    for (const Step& s : {Step{u"A"_s, u"ABC"_s, green}, Step{u"ABD"_s, u"ABD"_s, green},
                          Step{u"ABE"_s, u"ABC"_s, red}, Step{u"ab"_s, u"ABC"_s, green},
                          Step{u"AB "_s, u"ABC"_s, red}}) {
        SCOPED_TRACE(s.typed.toStdString());
        w.txtSearch->setText(s.typed);
        ASSERT_NE(w.SelectedItem(), nullptr);
        EXPECT_EQ(w.SelectedItem()->Text(), s.chosen);
        EXPECT_EQ(background(w), s.colour);
    }
    EXPECT_TRUE(w.btnAccept->isEnabled());
    // Not even the first letter matches here, so the earlier choice stays and the box returns to
    // the system window colour instead of red.
    w.txtSearch->setText(u"Q"_s);
    EXPECT_EQ(w.SelectedItem()->Text(), u"ABC"_s);
    EXPECT_EQ(background(w), vbColourToQColor(static_cast<std::int32_t>(0x80000005u)));

    // Another search column empties the box.
    w.cboSortOrder->setCurrentIndex(1);
    w.cboSortOrder_Click();
    EXPECT_TRUE(w.txtSearch->text().isEmpty());
}

TEST_F(SelectItemListViewTest, BarcodesMatchWholeAndEnterAccepts)
{
    setScanning(true);
    frmSelectItemListView w;
    fill(w, u"Available Hire Items (Contract)"_s);
    EXPECT_EQ(w.cboSortOrder->currentText(), u"Barcode"_s);
    // 600 begins both 6001 and 6002, yet nothing is chosen: a barcode has to match in full.
    w.txtSearch->setText(u"600"_s);
    EXPECT_EQ(w.SelectedItem(), nullptr);
    w.txtSearch->setText(u"6002"_s);
    EXPECT_EQ(w.SelectedItem()->Text(), u"ABD"_s);
    // A window that was never shown already counts as hidden, so without this call the isHidden
    // check would prove nothing.
    w.show();
    QTest::keyClick(w.txtSearch, Qt::Key_Return);
    EXPECT_TRUE(w.isHidden());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.SelectedItem()->Text(), u"ABD"_s);

    // Without a barcode column after the first, no column is chosen and the search still runs.
    frmSelectItemListView plain;
    plain.setWindowTitle(u"Internal Hire Items"_s);
    plain.AddColumnHeader(u"Barcode"_s, 1500);
    plain.AddListItem(u"ABC"_s);
    modalHook<frmSelectItemListView>() = [](frmSelectItemListView&) {};
    plain.Display();
    EXPECT_EQ(plain.cboSortOrder->currentIndex(), -1);
    plain.txtSearch->setText(u"AB"_s);
    EXPECT_EQ(plain.SelectedItem()->Text(), u"ABC"_s);
}

TEST_F(SelectItemListViewTest, CancelAndTheCloseBoxChooseNothingAndTheColumnIsRemembered)
{
    {
        frmSelectItemListView w;
        fill(w, u"Available Replace Items (Contract)"_s);
        w.setMultiSelect(true);
        // Row 1 is marked and row 2 is the current one, so closing has to discard both kinds of
        // selection.
        w.lvGrid->ListItems(1)->setSelected(true);
        w.lvGrid->setSelectedItem(w.lvGrid->ListItems(2));
        w.show();
        w.close();
        EXPECT_TRUE(w.isHidden());
        EXPECT_EQ(w.SelectedItem(), nullptr);
        w.cboSortOrder->setCurrentIndex(2);
        w.cboSortOrder_Click();
    }
    // The inner block has destroyed the window by now, so the value read is what it left behind.
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    EXPECT_EQ(ini.ReadValue(u"Item"_s, u"SearchIndexCKI"_s), u"2"_s);
    // The kit list of the contract shares the replace list's column; an unknown caption starts on 0.
    frmSelectItemListView kits;
    fill(kits, u"Available Kit Items (Contract)"_s);
    EXPECT_EQ(kits.cboSortOrder->currentIndex(), 2);
    frmSelectItemListView other;
    fill(other, u"Internal Hire Items"_s);
    EXPECT_EQ(other.cboSortOrder->currentIndex(), 0);
}

} // namespace
