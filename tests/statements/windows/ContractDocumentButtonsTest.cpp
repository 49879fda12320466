/*
 * Presses the document buttons of the contract window and checks that the layout printed is the
 * one the settings call for. The fixture stores one contract with one line, registers the document
 * layouts and replaces the preview with a function that lays out the pages and keeps their texts.
 * Each case then sets the options, opens a new window on the contract, prints to the screen and
 * looks for captions that tell the layouts apart.
 */
#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "bookings/ChartSettings.h"
#include "contracts/ContractDocumentFactory.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "documents/ContractInvoiceLayouts.h"
#include "platform/report/CrystalReport.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "statements/windows/SupplierWindowsInstall.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Contract 8 of the user's branch with one line, its documents printed to the screen.
class ContractDocumentButtonsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the lines below already use the company
        // database and the current user.
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 12), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        // The branch list in memory is filled by hand to match the row just inserted, number 5 in
        // both.
        BranchTable() = {AllBranchesEntry(), BranchEntry{5, u"Paarl"_s, u"Boland"_s}};
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
        // The user's branch is set in the table and in the loaded user, so both agree with branch
        // 5 of the contract.
        CurrentUser()->setBranchID(5);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Customer')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('TRL1', 'Box trailer', 'Serial')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID) VALUES (8, 'Vol 8', 'L', #1 March 2024#, #9 March 2024#, "
                          u"'C1', 'Customer', 5)"_s);
        insertBooking(101, u"TRL1"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
        // Cleared before registering, so that documents left by another test cannot answer in
        // place of these.
        ContractDocumentFactory::Clear();
        RegisterHireDocuments();
        RegisterContractInvoiceLayouts();
        InstallSupplierWindows();
        WorkstationPrinters() = {QString(), QString(), QString(), u"Screen Print"_s};
        // Pages are laid out and read while the request is at hand, and only the texts are kept.
        // The function points to this fixture, so TearDown resets it.
        report::setPreviewer([this](const report::PreviewRequest& request) {
            m_texts = request.report->layoutPages().texts();
        });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        ContractDocumentFactory::Clear();
        // The preprint setting is global and the last case need not leave it off, so it is put
        // back to 0.
        InvoicePreprint() = 0;
        POSParameter().reset();
        PastelTax().reset();
        clock::unpin();
    }

    QStringList m_texts;
};

TEST_F(ContractDocumentButtonsTest, TheButtonsPrintTheLayoutsTheSettingsChoose)
{
    // One case per row: the setting switched on, the button pressed, and a caption that must and
    // one that must not appear. An empty setting leaves all three options off, which gives the
    // plain proforma invoice.
    const struct {
        const char* setting;
        void (frmGroups::*button)();
        const char* shown;   // a caption only that layout prints
        const char* notShown;
    } cases[] = {{"ghana", &frmGroups::btnReportInvoice_Click, "Grand Total :", "Total Incl. Tax"},
                 {"ghana", &frmGroups::btnPrintContract_Click, "HIRE CONTRACT", "Grand Total :"},
                 {"preprint", &frmGroups::btnPrintContract_Click, "Start Time:", "Billing:"},
                 {"discount", &frmGroups::btnReportContract_Click, "List Price", "Grand Total :"},
                 {"", &frmGroups::btnReportContract_Click, "Proforma Invoice", "List Price"}};
    // All three options are set in each round, so one switched on by an earlier case is off again:
    // after "ghana", the "preprint" case runs with UseGhanaVAT false.
    for (const auto& c : cases) {
        const QString setting = QString::fromLatin1(c.setting);
        Parameters()->setUseGhanaVAT(setting == u"ghana"_s);
        Parameters()->setDisplayMXDiscount(setting == u"discount"_s);
        InvoicePreprint() = setting == u"preprint"_s ? 1 : 0;
        frmGroups w;
        w.GroupNumber = 8;
        w.Form_Load();
        w.cboReportPrinter->setCurrentIndex(w.cboReportPrinter->findText(u"Screen Print"_s));
        // Without this, a button that printed nothing would be judged by the texts of the previous
        // case.
        m_texts.clear();
        (w.*c.button)();
        // The list is searched for a complete text, not part of one, so a caption has to match a
        // printed text exactly.
        EXPECT_TRUE(m_texts.contains(QString::fromLatin1(c.shown))) << c.setting << " " << c.shown << ": "
                                                                     << m_texts.join(u'|').toStdString();
        EXPECT_FALSE(m_texts.contains(QString::fromLatin1(c.notShown))) << c.setting << " " << c.notShown;
    }
}

} // namespace
} // namespace qb
