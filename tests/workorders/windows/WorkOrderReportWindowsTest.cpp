/*
 * Tests the two option windows for work order reports: one previews a listing chosen by branch,
 * item and date, the other writes a filtered list to a page and opens it. The fixture replaces the
 * report previewer and the document opener with lambdas that log to shown and opened, and the
 * tests compare those logs instead of looking at a screen. The clock is pinned to 20 March 2024,
 * which the default dates follow. Both windows must also be registered by name for the charts.
 */
#include "workorders/windows/WorkOrderReportWindows.h"
#include "workorders/windows/frmDamageReport.h"
#include "workorders/windows/frmWorksOrdersFiltered.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "workorders/crMaintenanceListing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class WorkOrderReportWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // These tables are emptied first, so the lists and counts below depend on the rows the
        // tests insert themselves.
        for (const char* table : {"Branch", "Item", "WorkOrderHeader", "TransactionHeader", "ServiceAgent"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (255, 'Paarl', 'Winelands'), "
                          u"(65280, 'George', '')"_s);
        // Loaded after the inserts, or the two new branches would be missing from the table.
        LoadBranchTable();
        Parameters() = std::make_shared<clsParameters>();
        // CAB2 goes in before CAB1, so a list that shows CAB1 first must have sorted them. TRL9
        // belongs to George (65280), the other two to Paarl (255).
        for (const char* item : {"CAB2", "CAB1", "TRL9"})
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, IsLinkCode) VALUES (?, ?, ?, False)"_s,
                              {Variant(item), Variant(u"Desc "_s + QString::fromLatin1(item)),
                               Variant(qstrcmp(item, "TRL9") == 0 ? 65280 : 255)});
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(10, 0)));
        // The fourth slot is left empty here. With Screen Print in it, the report window offers
        // that one entry and no real printer.
        WorkstationPrinters() = {u"Office Laser"_s, u"POS"_s, u"PDF Writer"_s, QString()};
        report::setPreviewer([this](const report::PreviewRequest& r) {
            // The -1 marks a preview of some other report or of one without data, so neither can
            // pass for a record count.
            auto* listing = dynamic_cast<crMaintenanceListing*>(r.report);
            shown.push_back(listing && listing->data() ? listing->data()->recordCount() : -1);
        });
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        // The lambdas hold a pointer to this fixture, so they must be removed before it is
        // destroyed. The printers and the clock are shared as well and would carry over into later
        // tests.
        report::setPreviewer({});
        setDocumentOpener(nullptr);
        WorkstationPrinters() = {};
        clock::unpin();
    }
    // List items count from 1. The external items row has no code, so when ticked it appears as an
    // empty string.
    static QStringList checkedCodes(const frmDamageReport& w)
    {
        QStringList out;
        for (int i = 1; i <= w.lvItems->ListItemCount(); ++i)
            if (w.lvItems->ListItems(i)->Checked())
                out << w.lvItems->ListItems(i)->Text();
        return out;
    }
    // The work order and its invoice are tied by number, which the invoice repeats in TableNum.
    // The date is 12 March 2024, so a report has to start on or before that day to find the row.
    static void invoiced(std::int32_t number, const char* item, const char* codeTo = "")
    {
        ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], Status, WOType, ItemID, ItemCodeTo, CustCode, [Date]) "
                          u"VALUES (?, 'Invoiced', 'External', ?, ?, 'C1', #12 March 2024#)"_s,
                          {Variant(number), Variant(item), Variant(codeTo)});
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TableNum, TransactionType, Price1, InvoiceNum) VALUES (?, 0, 10, ?)"_s,
                          {Variant(number), Variant(u"IN"_s + QString::number(number))});
    }
    // One entry for each preview, in order, so the number of reports and the size of each can be
    // checked together.
    std::vector<int> shown;
    QStringList opened;
};

TEST_F(WorkOrderReportWindowsTest, OptionsWindowOpensOnAllBranchesEveryRowAndToday)
{
    frmDamageReport w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Work Order Report"_s);
    EXPECT_EQ(w.cboBranch->currentText(), u"All Branches,  All Branches"_s);
    // Branches follow in order of city, and George, which has no country, is shown without the
    // comma.
    EXPECT_EQ(w.cboBranch->itemText(1), u"George"_s);
    EXPECT_EQ(w.cboBranch->itemText(2), u"Paarl,  Winelands"_s);
    EXPECT_EQ(checkedCodes(w), (QStringList{QString(), u"CAB1"_s, u"CAB2"_s, u"TRL9"_s}));
    EXPECT_EQ(w.lvItems->ListItems(1)->SubItems(1), u"External Items"_s);
    EXPECT_FALSE(w.lvItems->isEnabled());
    EXPECT_TRUE(w.optAll->isChecked());
    EXPECT_TRUE(w.radAllWorkOrders->isChecked());
    EXPECT_EQ(w.dpDateStart->date(), QDate(2024, 3, 20));
    EXPECT_EQ(w.dpDateEnd->date(), QDate(2024, 3, 20));
    // Four slots give three entries: Screen Print, Office Laser and PDF Writer. The POS printer is
    // not offered and the empty slot adds nothing.
    EXPECT_EQ(w.cboReportPrinter->count(), 3);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"Office Laser"_s);
    EXPECT_EQ(w.cboReportPrinter->itemText(2), u"PDF Writer"_s);

    // "To" before "From" goes back to "From"; "From" after "To" back to "To".
    w.dpDateEnd->setDate(QDate(2024, 3, 1));
    // Each picker falls back to the other's date, so the range cannot run backwards: 1 March as
    // the end becomes 20 March again.
    EXPECT_EQ(w.dpDateEnd->date(), QDate(2024, 3, 20));
    w.dpDateStart->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(w.dpDateStart->date(), QDate(2024, 3, 20));

    // A branch of its own: its items, all ticked again.
    w.optOne->click();
    // Index 2 is Paarl. Changing the branch rebuilds the list without TRL9, ticks every row and
    // goes back from the single choice to all items.
    w.cboBranch->setCurrentIndex(2);
    w.cboBranch_Click();
    EXPECT_EQ(w.BranchId(), 255);
    EXPECT_EQ(checkedCodes(w), (QStringList{QString(), u"CAB1"_s, u"CAB2"_s}));
    EXPECT_TRUE(w.optAll->isChecked());

    WorkstationPrinters()[3] = u"Screen Print"_s;
    frmDamageReport demo;
    demo.Form_Load();
    EXPECT_EQ(demo.cboReportPrinter->count(), 1);
    EXPECT_EQ(demo.cboReportPrinter->currentText(), u"Screen Print"_s);
}

// With every row ticked the four work orders are counted once each, although number 1 fits both
// the external row and CAB1. The external row alone leaves out number 3, which has a code in
// ItemCodeTo. CAB1 and TRL9 find numbers 1 and 3, and number 3 is counted once although it names
// both items. That gives 4, 3 and 2.
TEST_F(WorkOrderReportWindowsTest, CheckedRowsDecideThePasses)
{
    invoiced(1, "CAB1");
    invoiced(2, "CAB2");
    invoiced(3, "TRL9", "CAB1");
    invoiced(4, "OLD1");   // no longer an item of the list: only the external pass takes it
    frmDamageReport w;
    w.Form_Load();
    w.cboReportPrinter->setCurrentIndex(0);   // Screen Print
    // Moved back from the pinned 20 March so that the range takes in the work orders of 12 March.
    w.dpDateStart->setDate(QDate(2024, 3, 1));
    w.btnAcceptItem->click();   // every row: each work order once
    // Choosing single items clears the ticks down to the first row, the external items.
    w.optOne->click();
    EXPECT_EQ(checkedCodes(w), QStringList{QString()});
    w.btnAcceptCustomer->click();   // the external pass alone: 1, 2 and 4
    // The rows are 1 external items, 2 CAB1, 3 CAB2 and 4 TRL9.
    w.lvItems->ListItems(1)->setChecked(false);
    w.lvItems->ListItems(2)->setChecked(true);
    w.lvItems->ListItems(4)->setChecked(true);
    w.btnAcceptItem->click();   // CAB1 and TRL9
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 2}));

    // The seeded work orders are of type External, so the supplier choice finds none. The message
    // takes the place of a preview, and shown stays at three entries.
    w.radSupplierWO->click();
    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    w.btnAcceptItem->click();
    EXPECT_EQ(shown.size(), 3u);
}

// The filters are checked before a page is written: no filter at all needs a confirmation, and a
// filter that is switched on without a usable value is refused. The opened list shows whether a
// page came out.
TEST_F(WorkOrderReportWindowsTest, FilteredListRefusesIncompleteFiltersAndWritesThePage)
{
    ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('T1', 'Tom', True)"_s);
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], Status, AgentCode, [Date]) VALUES (1, 'Invoiced', 'T1', "
                      u"#20 March 2024 15:00#)"_s);
    frmWorksOrdersFiltered w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Workorder Report Filtered"_s);
    EXPECT_EQ(w.cboOrderBy->currentText(), u"WO #"_s);
    EXPECT_FALSE(w.dtStart->isEnabled());
    EXPECT_FALSE(w.txtTech->isEnabled());
    EXPECT_FALSE(w.chkInternal->isEnabled());
    EXPECT_FALSE(w.chkStatus[7]->isEnabled());
    EXPECT_EQ(w.chkStatus[7]->text(), u"Cash Outstanding"_s);

    test::prompts().expectMsgBox("No Filters Applied, are you sure you wish to continue?\nPlease note that this may take "
                                 "a while on larger Datasets.")
        .answer(ui::vbNo);
    w.btnAccept->click();
    EXPECT_TRUE(opened.isEmpty());

    struct Refusal {
        QCheckBox* apply;
        const char* message;
    };
    const Refusal refusals[] = {
        {w.chkApplyDate, "Please Select a Valid Date or turn the Date Filter Off!"},
        {w.chkApplyTech, "Please Select a Technician or turn the Technician Filter Off!"},
        {w.chkApplyType, "Please Select a Type or turn the Type Filter Off!"},
        {w.chkApplyStatus, "Please Select a Status or turn the Status Filter Off!"},
    };
    // Puts the end on 19 March, a day before the pinned date, so the date filter has a range to
    // refuse. The other three are refused because nothing is chosen for them.
    w.dtEnd->setDateTime(QDateTime(QDate(2024, 3, 19), QTime(23, 0)));
    for (const Refusal& r : refusals) {
        r.apply->click();
        test::prompts().expectMsgBox(r.message);
        w.btnAccept->click();
        // Switched off again, so that the next message comes from the next filter alone.
        r.apply->click();
    }
    EXPECT_TRUE(opened.isEmpty());

    // A chosen technician, then a typed name: the choice no longer stands.
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) {
        // The hook picks T1 in place of the user. It stays set for the second browse below and is
        // cleared after it.
        list.Code = u"T1"_s;
        list.Description = u"Tom"_s;
    };
    w.chkApplyTech->click();
    w.btnBrowse->click();
    EXPECT_EQ(w.txtTech->text(), u"Tom"_s);
    EXPECT_EQ(w.TechCode(), u"T1"_s);
    // Typing over the name drops the code behind it, so Tommy counts as no technician although the
    // box is filled. Browsing again brings T1 back for the rest of the test.
    w.txtTech->setText(u"Tommy"_s);
    test::prompts().expectMsgBox("Please Select a Technician or turn the Technician Filter Off!");
    w.btnAccept->click();
    w.btnBrowse->click();
    modalHook<frmSelectAgent>() = nullptr;

    // Equal days: the whole day, whatever the pickers' times.
    w.chkApplyDate->click();
    // Both pickers say 09:00 while the work order is from 15:00, so it can be found only if the
    // whole day is searched.
    w.dtStart->setDateTime(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
    w.dtEnd->setDateTime(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
    w.btnAccept->click();
    ASSERT_EQ(opened.size(), 1);
    QFile page(opened.front());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(page.readAll()).contains(u">T1 - Tom</font>"_s));

    // The following day has no work orders. The message comes up, yet the page is still opened,
    // which makes it the second path in the log.
    w.dtStart->setDateTime(QDateTime(QDate(2024, 3, 21), QTime(9, 0)));
    w.dtEnd->setDateTime(QDateTime(QDate(2024, 3, 21), QTime(9, 0)));
    test::prompts().expectMsgBox("No Records Found");
    w.btnAccept->click();
    EXPECT_EQ(opened.size(), 2);
}

// The names are the keys under which the charts keep their report windows, so they must match
// exactly.
TEST_F(WorkOrderReportWindowsTest, InstalledAsTheChartsReportWindows)
{
    InstallWorkOrderReportWindows();
    EXPECT_EQ(chartWindows().reportWindows.count(u"frmDamageReport"_s), 1u);
    EXPECT_EQ(chartWindows().reportWindows.count(u"frmWorksOrdersFiltered"_s), 1u);
}

} // namespace
} // namespace qb
