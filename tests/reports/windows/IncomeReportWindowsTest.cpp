#include "reports/windows/frmContractDailyIncome.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "reports/crContractDailyIncome.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QDate Today(2024, 3, 20);

class IncomeReportWindowsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(Today, QTime(9, 0)));
        Parameters()->setIncrementSunday(true);
        Parameters()->setIncrementSaturday(true);
        Parameters()->setIncrementHoliday(true);
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()};
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES ('Ayr', 'Scotland', 100), ('Leeds', '', 101)"_s);
        LoadBranchTable();
        report::setPreviewer([this](const report::PreviewRequest& r) {
            captions << r.caption;
            if (auto* income = dynamic_cast<crContractDailyIncome*>(r.report))
                shownRows = income->rows() ? income->rows()->recordCount() : -1;
        });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        clock::unpin();
        BranchTable().clear();
        WorkstationPrinters() = {};
    }
    QStringList captions;
    long shownRows = 0;
};

TEST_F(IncomeReportWindowsTest, DailyIncomeOpensOnTheUsersBranchAndPrinters)
{
    struct Case {
        std::int32_t userBranch;
        const char* demoPrinter;
        const char* general;
        int branchIndex;
        std::int32_t swatch;
        const char* printers;
        int printer;
    };
    const Case cases[] = {
        {101, "", "General", 2, 101, "Screen Print|General|PDF", 1},
        {AllBranchesId, "", "General", 0, AllBranchesId, "Screen Print|General|PDF", 1},
        {999, "Screen Print", "General", -1, frmContractDailyIncome::NoBranchColour, "Screen Print", 0},
        {100, "", "", 1, 100, "Screen Print||PDF", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userBranch);
        CurrentUser()->setBranchID(c.userBranch);
        WorkstationPrinters()[3] = QString::fromLatin1(c.demoPrinter);
        WorkstationPrinters()[0] = QString::fromLatin1(c.general);
        frmContractDailyIncome w;
        w.Form_Load();
        EXPECT_EQ(w.windowTitle(), u"Contract Projected Daily Income"_s);
        QStringList branches;
        for (int i = 0; i < w.cboBranch->count(); ++i)
            branches << w.cboBranch->itemText(i);
        EXPECT_EQ(branches.join(u'|'), u"All Branches,  All Branches|Ayr,  Scotland|Leeds"_s);
        EXPECT_EQ(w.cboBranch->currentIndex(), c.branchIndex);
        EXPECT_EQ(w.BranchColour(), c.swatch);
        EXPECT_TRUE(w.radToday->isChecked());
        EXPECT_EQ(w.dpDateStart->date(), Today);
        QStringList printers;
        for (int i = 0; i < w.cboReportPrinter->count(); ++i)
            printers << w.cboReportPrinter->itemText(i);
        EXPECT_EQ(printers.join(u'|'), QString::fromLatin1(c.printers));
        EXPECT_EQ(w.cboReportPrinter->currentIndex(), c.printer);
    }
}

TEST_F(IncomeReportWindowsTest, DailyIncomeRunsTheChosenMomentAndSurvivesAFailure)
{
    CurrentUser()->setBranchID(100);
    insertBooking(1, u"U1"_s, u"A"_s, u"18 March 2024"_s, u"21 March 2024"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('U1', 'Tower', 'Serial')"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET BranchID = 100, PricePerItem = 40, QtyTotal = 1"_s);
    frmContractDailyIncome w;
    w.Form_Load();
    w.cboReportPrinter->setCurrentIndex(0);

    // Another date, then an option: back to today.
    w.dpDateStart->setDate(QDate(2024, 3, 21));
    w.radTomorrow->click();
    EXPECT_EQ(w.dpDateStart->date(), Today);

    // On the day it departs the line counts at neither moment; the day before it does.
    w.dpDateStart->setDate(QDate(2024, 3, 21));
    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    w.btnAccept_Click();
    w.radToday->setChecked(true);
    test::prompts().expectMsgBox(u"No results found"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(captions.isEmpty());
    w.dpDateStart->setDate(Today);
    w.btnAccept_Click();
    EXPECT_EQ(captions, QStringList{u"Consolidated Invoice"_s});
    EXPECT_EQ(shownRows, 1);
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnCancel->isEnabled());

    ExecuteCompanySql(u"DROP TABLE Bookings"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error"_s));
    w.btnAccept_Click();
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnCancel->isEnabled());
    EXPECT_EQ(captions.size(), 1);
}

} // namespace
} // namespace qb
