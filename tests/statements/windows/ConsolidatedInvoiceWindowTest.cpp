/*
 * Drives the monthly report window from its boxes and buttons and looks at what reaches the disk,
 * the messages and the stored parameters. A range of customers and a folder go in, and the export
 * writes one workbook for each customer with lines in the month, then opens the folder. The tests
 * cover a full range, a single customer, a failed read and refused input. The clock, the
 * parameters, the connection and the document opener are shared state; the fixture sets them and
 * TearDown releases the first two and the opener.
 */
#include "statements/windows/frmReportsConsolidatedInvoice.h"

#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Customers A1, A2 and A3; A1 and A3 have an invoiced line departing in March 2024.
class ConsolidatedInvoiceWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Customers, items and bookings are cleared so that the files written depend only on the
        // rows added below.
        for (const char* table : {"Bookings", "Item", "CustomerMaster"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // The window takes its month from the current date: March is expected in the box and
        // March_2024 in the file names.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        Parameters() = std::make_shared<clsParameters>();
        // Zero rates keep tax out of the invoices, whatever rates were set before.
        for (auto& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, AllowTax) VALUES ('TRL1', 'Trailer', False)"_s);
        for (const char* code : {"A1", "A2", "A3"})
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES (?, 'Customer')"_s,
                              {Variant(code)});
        // A2 gets no booking, so a range from A1 to the end must skip it.
        for (const auto& [number, client] : {std::pair{1, "A1"}, std::pair{2, "A3"}})
            ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, ClientCode, ItemCode, ItemPrice, "
                              u"HourTotalAmount, PricePerItem, QTYTotal, Invoiced, DepartureDate) VALUES (?, 0, ?, "
                              u"'TRL1', 50, 0, 50, 1, True, #15 March 2024#)"_s,
                              {Variant(number), Variant(client)});
        // Paths are collected instead of being opened on the desktop. The function holds a pointer
        // to this fixture, so TearDown has to remove it before the fixture is gone.
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        setDocumentOpener({});
        clock::unpin();
        Parameters().reset();
    }

    // Hidden files are listed too, so a hidden leftover of the export would show up in the
    // comparison.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // A new folder for each test, deleted with its content when the fixture ends.
    QTemporaryDir dir;
    QStringList opened;
};

TEST_F(ConsolidatedInvoiceWindow, ARangeGivesAWorkbookPerCustomerWithLinesAndOpensTheFolder)
{
    frmReportsConsolidatedInvoice window;
    window.setReportType(0);
    EXPECT_EQ(window.windowTitle(), u"Monthly Consolidated Invoice Report"_s);
    EXPECT_EQ(window.cboMonth->currentText(), u"March"_s);
    EXPECT_FALSE(window.btnExport->isEnabled());   // no folder yet
    window.txtExportPath->setText(dir.path());
    EXPECT_TRUE(window.btnExport->isEnabled());
    window.txtCustFrom->setText(u"A1"_s);
    window.txtCustTo->setText(u"zzz"_s);
    window.btnExport_Click();
    EXPECT_EQ(files(), (QStringList{u"A1_March_2024.xlsx"_s, u"A3_March_2024.xlsx"_s}));
    // The export adds a closing slash to the path in the box and opens that path, while the
    // parameters keep the folder without it.
    EXPECT_EQ(window.txtExportPath->text(), dir.path() + u"/"_s);
    EXPECT_EQ(opened, QStringList{dir.path() + u"/"_s});
    EXPECT_EQ(Parameters()->MonthlyInvExportPath(), dir.path());

    // One customer: the To box takes the From code.
    QDir(dir.path()).removeRecursively();
    // The folder is made anew so that only the second export's file can be in it. The path box
    // still holds the path with its slash from the first run.
    QDir().mkpath(dir.path());
    window.txtCustFrom->setText(u"A3"_s);
    window.txtCustTo->clear();
    window.btnExport_Click();
    EXPECT_EQ(window.txtCustTo->text(), u"A3"_s);
    EXPECT_EQ(files(), QStringList{u"A3_March_2024.xlsx"_s});
}

// With the Persons table gone the customers cannot be read. Two messages have to follow in this
// order, the error and then the cancellation; afterwards no file is left and the export button
// works again.
TEST_F(ConsolidatedInvoiceWindow, ARangeThatCannotBeReadIsReportedAndCancelledWithNoWorkbook)
{
    ExecuteCompanySql(u"DROP TABLE Persons"_s);
    frmReportsConsolidatedInvoice window;
    window.txtExportPath->setText(dir.path());
    window.txtCustFrom->setText(u"A1"_s);
    window.txtCustTo->setText(u"zzz"_s);
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains(u"The Following Error Occurered:\r\n"_s))
        .withTitle(u"Quellbay"_s);
    test::prompts().expectMsgBox(u"Operation Cancelled"_s).withTitle(u"Quellbay"_s);
    window.btnExport_Click();
    // Fails if one of the scripted messages was never shown.
    test::prompts().verifyDone();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(window.btnExport->isEnabled());
}

TEST_F(ConsolidatedInvoiceWindow, BlanksYearsAndACancelledFolderAreRefused)
{
    frmReportsConsolidatedInvoice window;
    window.setReportType(1);
    EXPECT_EQ(window.windowTitle(), u"Monthly Usage Report by Category"_s);
    window.txtExportPath->setText(dir.path());
    // Blanks alone count as an empty box, so the required field message comes up and nothing is
    // written.
    window.txtCustFrom->setText(u"  "_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Please select a "_s)).withTitle(u"Required Field"_s);
    window.btnExport_Click();
    test::prompts().verifyDone();
    EXPECT_TRUE(files().isEmpty());

    // The year needs four digits: "24" is too short, and "20a4" has the length but holds a letter.
    for (const char* year : {"24", "20a4"}) {
        window.txtYear->setText(QString::fromLatin1(year));
        EXPECT_FALSE(window.btnExport->isEnabled()) << year;
    }
    window.txtYear->setText(u"2024"_s);
    EXPECT_TRUE(window.btnExport->isEnabled());

    // Cancelling the folder prompt does not keep the old path; the box is emptied, which disables
    // the export again.
    test::prompts().expect(ui::PromptKind::Folder).cancel();
    window.btnBrowse_Click();
    EXPECT_EQ(window.txtExportPath->text(), QString());
    EXPECT_FALSE(window.btnExport->isEnabled());
}

} // namespace
} // namespace qb
