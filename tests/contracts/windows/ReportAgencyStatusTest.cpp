/*
 * Checks the agency status report window: the option texts, the date box that follows the chosen
 * option, and the accept button with and without data. The report file is caught by a replacement
 * document opener, so the test can compare its path without starting a viewer.
 */
#include "contracts/windows/frmReportAgencyStatus.h"

#include "bookings/BookingFixture.h"
#include "controls/ModalHook.h"
#include "core/modGeneral/Printing.h"
#include "core/modStartUp.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReportAgencyStatusTest : public test::BookingFixture {
protected:
    // The opener set in the test refers to a local variable of that test, so it must be dropped
    // before a later test can call it.
    void TearDown() override { setDocumentOpener(nullptr); }
};

TEST_F(ReportAgencyStatusTest, OptionsDescribeThemselvesAndAcceptWritesOrSaysNothingFound)
{
    frmReportAgencyStatus f;
    EXPECT_EQ(f.windowTitle(), u"Agency Status"_s);
    EXPECT_EQ(f.cboSortOrder->count(), 4);
    EXPECT_EQ(f.cboSortOrder->currentIndex(), 0);
    EXPECT_EQ(f.cboSortOrder->itemText(2), u"Customer Code"_s);
    f.radOption[3]->setChecked(true);
    // setChecked() emits no clicked signal, so the handler is called directly to update the
    // description and the date box.
    f.radOption_Click(3);
    EXPECT_TRUE(f.dpDate->isEnabled());
    EXPECT_EQ(f.lblReportDescription->text(), u"List all the active contracts during the specified date."_s);
    f.radOption[0]->setChecked(true);
    f.radOption_Click(0);
    EXPECT_FALSE(f.dpDate->isEnabled());
    EXPECT_EQ(f.lblReportDescription->text(), u"List all (historic and currently active) contracts."_s);

    // No contract has been inserted yet, so accepting gives this message in place of a file.
    test::prompts().expectMsgBox(u"No results returned."_s);
    f.btnAccept_Click();

    TempFolder() = test::scratchFolder() + u'/';
    QString opened;
    setDocumentOpener([&opened](const QString& path) { opened = path; });
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('A1', 'Flat')"_s);
    // One contract with an item and a deposit is inserted, after which the same button produces a
    // report.
    ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd) VALUES (1, 'C1', #1 May 2024#, #1 June 2024#)"_s);
    ExecuteCompanySql(u"INSERT INTO ContractItems (ContractID, ItemCode) VALUES (1, 'A1')"_s);
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount) VALUES (1, 10)"_s);
    f.btnAccept_Click();
    EXPECT_EQ(opened, TempReportPath());

    bool shown = false;
    modalHook<frmReportAgencyStatus>() = [&shown](frmReportAgencyStatus&) { shown = true; };
    OpenAgencyStatusReport(nullptr);
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace qb
