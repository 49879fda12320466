/*
 * Runs the bulk printing and bulk export windows against a fresh company database that holds one
 * customer, C1, and one contract with the invoice INV1. The clock, the connection, the parameters
 * and the workstation printers are program-wide state that has to be in place before Form_Load().
 * Printing ends in a hook that notes the printer's name, and message boxes and folder choices are
 * answered by prompts scripted before the call that raises them. TearDown() clears the hooks and
 * puts the printers back.
 */
#include "documents/windows/frmCustomerBulkInvoicing.h"

#include "contracts/ContractDocumentFactory.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "documents/ContractInvoiceLayouts.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Workstation.h"
#include "platform/db/Connection.h"
#include "platform/report/CrystalReport.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Returns the entries in list order with blank ones included, so a test can compare a whole list,
// its length and its order in one step.
QStringList items(const QComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

class BulkDocumentWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The windows take their default month and their range of years from the clock. With 2024
        // pinned the years run from 2019 to 2026, five back and two ahead.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        // The captions object fills the status table the contract selection reads.
        Captions() = std::make_unique<clsCaptions>();
        // Only the effect of the construction is wanted, so the object is dropped at once.
        Captions() = nullptr;
        RegisterContractInvoiceLayouts();
        // Kept for TearDown(), because the tests change this shared table.
        m_printers = WorkstationPrinters();
        // The first name is offered in the report printer list, the second in the POS list and the
        // third in both. The fourth is not offered, but the value Screen Print there reduces both
        // lists to that one choice.
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, u"Demo"_s};
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, BillingInterval) VALUES ('C1', 'A', 0)"_s);
        // The contract lies inside the pinned March, so a window left on its default months finds
        // it.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                          u"BranchID, InvoiceNum) VALUES (500, 'G', 'A', #1 March 2024#, #10 March 2024#, 'C1', 0, "
                          u"'INV1')"_s);
        // Takes the place of real printing. It notes the printer of each document, and the name
        // Broken makes it throw, which gives the accept test a run that fails midway. It holds
        // this, so it must not outlive the fixture.
        BulkDocumentPrinter() = [this](report::CrystalReport&, const QString& printer) {
            if (printer == u"Broken"_s)
                throw Error(3021, u"No current record."_s);
            printed << printer;
        };
    }
    void TearDown() override
    {
        BulkDocumentPrinter() = nullptr;
        frmCustomerBulkExport::FolderOpener() = nullptr;
        WorkstationPrinters() = m_printers;
        Parameters() = nullptr;
        ContractDocumentFactory::Clear();
        clock::unpin();
    }

    QStringList printed;
    std::array<QString, 4> m_printers;
};

TEST_F(BulkDocumentWindowsTest, PrintingWindowOpensOnThisMonthWithItsPrinterLists)
{
    frmCustomerBulkInvoicing window;
    window.Form_Load();
    EXPECT_EQ(window.windowTitle(), u"Customer - B U L K  D O C U M E N T  P R I N T I N G"_s);
    EXPECT_EQ(items(window.cboYearFrom), (QStringList{u"2019"_s, u"2020"_s, u"2021"_s, u"2022"_s, u"2023"_s, u"2024"_s,
                                                      u"2025"_s, u"2026"_s}));
    EXPECT_EQ(window.cboYearTo->currentText(), u"2024"_s);
    EXPECT_EQ(window.cboMonthFrom->currentText(), u"March"_s);
    EXPECT_EQ(window.cboMonthTo->currentText(), u"March"_s);
    EXPECT_EQ(items(window.cboBillingInteval),
              (QStringList{QString(), u"On Month End"_s, u"On 25th Day"_s, u"On 28th Day"_s, u"No Month End"_s}));
    // Nothing is chosen at first, which differs from choosing the blank entry at index 0.
    EXPECT_EQ(window.cboBillingInteval->currentIndex(), -1);
    EXPECT_EQ(items(window.cboSort), (QStringList{u"Customer Code"_s, u"Customer Description"_s}));
    EXPECT_TRUE(window.radContract->isChecked());
    EXPECT_TRUE(window.radInvoice->isChecked());
    EXPECT_EQ(items(window.cboReportPrinter), (QStringList{u"Screen Print"_s, u"General"_s, u"PDF"_s}));
    EXPECT_EQ(window.cboReportPrinter->currentText(), u"General"_s);
    EXPECT_TRUE(window.lblProcessing->isHidden());

    // The cleared name stays in the list as a blank entry at its old place, and that entry is
    // still the one selected. A new window is made for each change because Form_Load() fills the
    // lists.
    WorkstationPrinters()[1].clear();
    frmCustomerBulkInvoicing noPos;
    noPos.Form_Load();
    EXPECT_EQ(items(noPos.cboPOSPrinter), (QStringList{u"Screen Print"_s, QString(), u"PDF"_s}));
    EXPECT_EQ(noPos.cboPOSPrinter->currentIndex(), 1);

    WorkstationPrinters()[3] = u"Screen Print"_s;
    frmCustomerBulkInvoicing screen;
    screen.Form_Load();
    EXPECT_EQ(items(screen.cboPOSPrinter), QStringList{u"Screen Print"_s});
    EXPECT_EQ(items(screen.cboReportPrinter), QStringList{u"Screen Print"_s});
}

TEST_F(BulkDocumentWindowsTest, PresetsChooseTheIntervalOnlyWithAFromCustomer)
{
    // The interval 28 selects index 3 of blank, month end, 25th, 28th. An interval without an
    // entry, such as 7, falls back to the blank at index 0. Without a from customer the interval
    // and the to customer are both ignored, and the selection stays at -1.
    struct Case {
        QString from;
        std::int16_t interval;
        QString chosen;
        int index;
    } cases[] = {{u"A"_s, 28, u"On 28th Day"_s, 3}, {u"A"_s, 7, QString(), 0}, {QString(), 28, QString(), -1}};
    for (const Case& c : cases) {
        frmCustomerBulkExport window;
        window.CustomerFrom = c.from;
        window.CustomerTo = u"B"_s;
        window.BillingInterval = c.interval;
        window.setCustomerDescription(u"Smith & Sons"_s);
        window.Form_Load();
        EXPECT_EQ(window.cboBillingInteval->currentIndex(), c.index) << c.interval;
        EXPECT_EQ(window.txtTo->text(), c.from.isEmpty() ? QString() : u"B"_s);
        // The description is shown in all three cases, even where the other presets are ignored.
        EXPECT_EQ(window.lblToDesc->text(), u"Smith & Sons"_s);
    }
}

TEST_F(BulkDocumentWindowsTest, AcceptCopiesFromRefusesBlankCodesAndRecoversFromAFailedRun)
{
    frmCustomerBulkInvoicing window;
    window.Form_Load();
    // Moves the start of the range to the first month in the list; the end stays at March, the
    // contract's month.
    window.cboMonthFrom->setCurrentIndex(0);
    window.txtFrom->setText(u"C1"_s);
    window.GenerateAcceptClick();
    EXPECT_EQ(window.txtTo->text(), u"C1"_s);
    // One contract matches, so one document goes to the printer preselected by Form_Load().
    EXPECT_EQ(printed, QStringList{u"General"_s});
    EXPECT_EQ(window.lblProcessing->text(), u"Process Completed...."_s);
    EXPECT_TRUE(window.btnAccept->isEnabled());

    // The first pair has no from code, the second a to code of blanks. Blanks are refused, whereas
    // a to code that is quite empty is filled from the from code, as the runs before and after
    // this loop rely on.
    for (const auto& [from, to] : {std::pair{u""_s, u"C1"_s}, std::pair{u"C1"_s, u"   "_s}}) {
        window.txtFrom->setText(from);
        window.txtTo->setText(to);
        test::prompts().expectMsgBox("Please select a Customer").withTitle("Required Field");
        window.GenerateAcceptClick();
        test::prompts().verifyDone();
        EXPECT_TRUE(window.lblProcessing->isHidden());
        EXPECT_TRUE(window.btnClose->isEnabled());
    }
    // Still the one document of the first run: the refused runs printed nothing.
    EXPECT_EQ(printed.size(), 1);

    // An error that ends the run is shown and the window is ready for another.
    window.txtFrom->setText(u"C1"_s);
    window.txtTo->clear();
    // This name is added by hand because it is not among the workstation's printers; the hook from
    // SetUp() throws when it receives it.
    window.cboReportPrinter->addItem(u"Broken"_s);
    window.cboReportPrinter->setCurrentText(u"Broken"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"No current record."_s)).withTitle("Quellbay");
    window.GenerateAcceptClick();
    test::prompts().verifyDone();
    EXPECT_TRUE(window.btnAccept->isEnabled());
    EXPECT_TRUE(window.btnClose->isEnabled());
    // Qt keeps override cursors on a stack for the whole application, so one left behind by the
    // failed run would stay visible in every window.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BulkDocumentWindowsTest, ExportWindowTakesOnlyAnExistingFolderAndStoresIt)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    frmCustomerBulkExport window;
    window.Form_Load();
    EXPECT_EQ(window.windowTitle(), u"Customer - B U L K  D O C U M E N T  E X P O R T"_s);
    // Accept follows the path as it is typed: it is enabled while the folder exists and disabled
    // for an empty or unknown one.
    EXPECT_FALSE(window.btnAccept->isEnabled());
    window.txtExportPath->setText(folder + u"/missing"_s);
    EXPECT_FALSE(window.btnAccept->isEnabled());
    window.txtExportPath->setText(folder);
    EXPECT_TRUE(window.btnAccept->isEnabled());

    test::prompts().expect(ui::PromptKind::Folder).answer(folder);
    window.btnBrowsePath_Click();
    // A folder that was browsed for gets a closing slash, which the typed path above does not need
    // to be accepted.
    EXPECT_EQ(window.txtExportPath->text(), folder + u"/"_s);
    // Cancelling does not keep the earlier choice: it empties the path, and Accept is disabled
    // with it.
    test::prompts().expect(ui::PromptKind::Folder).cancel();
    window.btnBrowsePath_Click();
    EXPECT_EQ(window.txtExportPath->text(), QString());
    EXPECT_FALSE(window.btnAccept->isEnabled());
    test::prompts().verifyDone();

    QString opened;
    // The hook is static and refers to a local variable, so TearDown() has to clear it.
    frmCustomerBulkExport::FolderOpener() = [&](const QString& f) { opened = f; };
    // Typed without the closing slash; the run adds it before it opens and stores the folder.
    window.txtExportPath->setText(folder);
    window.txtFrom->setText(u"C1"_s);
    window.GenerateAcceptClick();
    EXPECT_EQ(opened, folder + u"/"_s);
    // The file name joins the customer code and the invoice number. The exact list also shows that
    // nothing else was written.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{u"C1_INV1.pdf"_s});
    EXPECT_EQ(window.lblProcessing->text(), u"Process Completed...."_s);
    // A new object instead of the shared Parameters() shows that the path was really stored and
    // not just kept in memory.
    clsParameters stored;
    EXPECT_EQ(stored.MonthlyInvExportPath(), folder + u"/"_s);
}

} // namespace
} // namespace qb
