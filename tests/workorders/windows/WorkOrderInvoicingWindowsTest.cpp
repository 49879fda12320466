/*
 * Tests two windows that finish off work orders: one turns the ticked work orders into invoices,
 * the other writes stock movements to a text file and marks them as exported. Each test seeds its
 * rows, loads the window through Form_Load, sets controls and calls the click handlers, then
 * compares the list, the database or the written file with exact values. Both windows depend on
 * state that must exist beforehand: an open shift for invoicing, an account and a folder for the
 * export.
 */
#include "workorders/windows/frmWorkOrderInvoicing.h"
#include "workorders/windows/frmWorkOrderStockExport.h"

#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "support/ScriptedPromptsFixture.h"
#include "workorders/WorkOrderInvoicingFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// No shift is opened here, so each test decides whether the user has one.
class WorkOrderInvoicingWindowTest : public test::WorkOrderInvoicingFixture {
protected:
    // The header's total of 115 includes 15 tax and equals the price of its single OIL line, so
    // the two agree. InvNum stays blank because the line has no invoice yet.
    static void seedWorkOrder(std::int32_t number)
    {
        workOrder(number,
                  u"WOType, CustCode, BranchID, Status, MultipleInvoices, Transferred, TotalAmount, TaxAmount, "
                  u"DiscountPerc, LastJobNumber, ItemID"_s,
                  u"'External', 'ACME', 3, 'Workshop', True, True, 115, 15, 0, 1, 'CR1'"_s);
        ExecuteCompanySql(u"INSERT INTO WorkorderLines (WorkOrderCode, RateCode, QTY, PriceIncl, TaxCode, InvNum, "
                          u"JobNumber) VALUES (%1, 'OIL', 1, 115, 1, '', 1)"_s.arg(number));
    }
};

// Form_Load fills and ticks the list, but the shift is checked in Form_Activate. Without one the
// user gets the message, the window closes and Update stays disabled.
TEST_F(WorkOrderInvoicingWindowTest, WithoutAnOpenShiftTheWindowCloses)
{
    seedWorkOrder(41);
    frmWorkOrderInvoicing window;
    window.Form_Load();
    ASSERT_EQ(window.lvWorkOrder->ListItemCount(), 1);
    EXPECT_TRUE(window.lvWorkOrder->ListItems(1)->Checked());
    EXPECT_EQ(window.lvWorkOrder->ListItems(1)->SubItems(5), u"Acme Mining"_s);
    window.show();
    test::prompts()
        .expectMsgBox(u"'Ann' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further "
                      u"information."_s)
        .answer(ui::vbOK);
    window.Form_Activate();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.btnUpdate->isEnabled());
}

TEST_F(WorkOrderInvoicingWindowTest, UpdateInvoicesTheTickedWorkOrdersOnce)
{
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00003', 7, True)"_s);
    seedWorkOrder(41);
    seedWorkOrder(42);
    frmWorkOrderInvoicing window;
    window.Form_Load();
    window.Form_Activate();
    ASSERT_TRUE(window.btnUpdate->isEnabled());
    // List items count from 1, so this unticks work order 41. The single header row for 42 then
    // shows that the tick decides what is invoiced.
    window.lvWorkOrder->ListItems(1)->setChecked(false);
    window.btnUpdate_Click();
    // The button goes off after a run, so a second press cannot invoice the same ticks again.
    EXPECT_FALSE(window.btnUpdate->isEnabled());
    EXPECT_EQ(texts(u"SELECT TableNum, ShiftNumber FROM TransactionHeader"_s), u"42,SFT00003"_s);

    window.btnSelectNoneInventoryItems_Click();
    for (int i = 1; i <= 2; ++i)
        EXPECT_FALSE(window.lvWorkOrder->ListItems(i)->Checked());
    window.btnSelectAllInventoryItems_Click();
    EXPECT_TRUE(window.lvWorkOrder->ListItems(2)->Checked());
}

class StockExportWindowTest : public test::WorkOrderInvoicingFixture {
protected:
    // Both movements are dated 5 May 2024 and carry ExportNumber 0, the value of a row not yet
    // exported. OIL is a stock item and SVC a service, so the pair shows which kind reaches the
    // file.
    void SetUp() override
    {
        WorkOrderInvoicingFixture::SetUp();
        PastelParameters()->setExportPath(m_folder.path());
        PastelParameters()->setInventoryAdjustAcc(u"ADJ0001"_s);
        for (const char* code : {"OIL", "SVC"})
            ExecuteCompanySql(u"INSERT INTO WorkOrderStockMovement (UserID, TransDate, WONumber, CustCode, RateCode, "
                              u"QtyOut, QtyIn, CostCode, MultiStoreCode, ExportNumber) VALUES (-1, #2024-05-05#, 123, "
                              u"'S1', '%1', -2, 0, 'CC', '001', 0)"_s.arg(QString::fromUtf8(code)));
    }
    QString file(const char* name) const
    {
        QFile f(m_folder.path() + u"/"_s + QString::fromUtf8(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : u"<none>"_s;
    }
    // QTemporaryDir deletes its folder on destruction, and GoogleTest builds a new fixture object
    // for each test, so one test's exports do not meet another's.
    QTemporaryDir m_folder;
};

TEST_F(StockExportWindowTest, OpensOnTheMonthsNewMovements)
{
    frmWorkOrderStockExport window;
    window.Form_Load();
    EXPECT_EQ(window.cboMonthFrom->currentText(), u"May"_s);
    EXPECT_EQ(window.cboYearFrom->currentText(), u"2024"_s);
    EXPECT_EQ(window.cboYearFrom->count(), 8);
    EXPECT_EQ(window.txtInventoryAdjustAcc->text(), u"ADJ0001"_s);
    EXPECT_EQ(window.prgSupervisorGeneral->value(), window.prgSupervisorGeneral->maximum());
    ASSERT_EQ(window.lvWoTrans->ListItemCount(), 2);
    EXPECT_EQ(window.lvWoTrans->ListItems(1)->SubItems(6), u"-2.00"_s);
    EXPECT_EQ(window.lvWoTrans->ListItems(2)->toolTip(0), u"Service"_s);
    EXPECT_TRUE(window.frameSequence->isHidden());

    // The month list counts from 0, so index 3 is April and the movements of 5 May drop out.
    window.cboMonthFrom->setCurrentIndex(3);
    window.cboMonthFrom_Click();
    EXPECT_EQ(window.lvWoTrans->ListItemCount(), 0);
}

// The OIL row alone is written, yet the list of new movements is empty afterwards and both rows
// carry export number 1. The service row is marked too, so it is not offered again.
TEST_F(StockExportWindowTest, ExportWritesTheStockRowsAndMarksThemAll)
{
    frmWorkOrderStockExport window;
    window.Form_Load();
    window.chkPastelDateFormat->setChecked(true);
    window.chkPastelDateFormat_Click();
    window.radMDY->setChecked(true);
    window.radShortFormat->setChecked(true);
    window.txtSeparator->setText(u"-"_s);
    // The handler rebuilds the sample date from the chosen order, length and separator: 20 May
    // 2024 becomes 05-20-24. The file applies the same format to the movement's own date,
    // 05-05-24.
    window.DateFormatControl_Click();
    EXPECT_EQ(window.txtPastelDate->text(), u"05-20-24"_s);
    window.btnSelectAll_Click();
    window.btnExport_Click();
    // The file name is made of the year, the month and the export number. Work order 123 is
    // written as W0000123, padded to seven digits.
    EXPECT_EQ(file("Stock-Export-2024-May-1.txt"),
              u"\"05-05-24\",\"ABC100\",\"Engine oil\",\"W0000123\",\"-2.00\",\"0.00\",\"ADJ0001\",\"     \",\"001\"\r\n"_s);
    EXPECT_EQ(window.lvWoTrans->ListItemCount(), 0);
    EXPECT_EQ(window.prgSupervisorGeneral->value(), window.prgSupervisorGeneral->maximum());

    // Exported again as export 2; an existing file is asked about first.
    window.radExported->setChecked(true);
    window.radExported_Click();
    ASSERT_EQ(window.lvWoTrans->ListItemCount(), 2);
    // The temporary QFile creates the file and closes it at the end of the statement, so export 2
    // finds its name taken.
    QFile(m_folder.path() + u"/Stock-Re-Export-2024-May-2.txt"_s).open(QIODevice::WriteOnly);
    window.btnSelectAll_Click();
    test::prompts().expectMsgBox(u"Overwrite existing file?"_s).answer(ui::vbNo);
    window.btnExport_Click();
    // The No leaves both rows at export number 1.
    EXPECT_EQ(texts(u"SELECT DISTINCT ExportNumber FROM WorkOrderStockMovement"_s), u"1"_s);
}

// The path is checked before the account: at the second try both settings are blank, and the path
// message is the one expected. Neither try may mark the movements, so they keep number 0.
TEST_F(StockExportWindowTest, SettingsMissing)
{
    frmWorkOrderStockExport window;
    window.Form_Load();
    window.btnSelectAll_Click();
    PastelParameters()->setInventoryAdjustAcc(QString());
    test::prompts()
        .expectMsgBox(u"Please Select the Inventory Adjustment Account at Setup Interface."_s)
        .answer(ui::vbOK);
    window.btnExport_Click();
    PastelParameters()->setExportPath(QString());
    test::prompts().expectMsgBox(u"Please Select the Export File Path at Setup Interface."_s).answer(ui::vbOK);
    window.btnExport_Click();
    EXPECT_EQ(texts(u"SELECT DISTINCT ExportNumber FROM WorkOrderStockMovement"_s), u"0"_s);
}

} // namespace
} // namespace qb
