/*
 * Checks the contract list window: its status tick boxes, printer choice, dates, and the report it
 * hands to the previewer. The menu handlers set the title and the kind of list, after which
 * accepting runs the report. A previewer installed in SetUp records the heading and row count
 * instead of displaying anything. It captures the fixture, so TearDown removes it, along with the
 * pinned clock and the shared printer names.
 */
#include "reports/windows/frmListInvoiced.h"

#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "reports/crListInvoices.h"

#include "bookings/BookingFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QDate Today(2024, 5, 31);

class ContractListWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(Today, QTime(9, 0)));
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()};
        report::setPreviewer([this](const report::PreviewRequest& r) {
            if (auto* list = dynamic_cast<crListInvoices*>(r.report))
                shown << list->Sections(1).object(u"txtHeading"_s).text + u" "_s + QString::number(list->rows()->recordCount());
        });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        clock::unpin();
        WorkstationPrinters() = {};
    }
    // One mark per status box: x for ticked, - for not, with # added when the box is disabled.
    static QStringList ticks(const frmListInvoiced& w)
    {
        QStringList out;
        for (const QCheckBox* box : w.chkStatus)
            out << QString::fromLatin1(box->isChecked() ? "x" : "-") + QString::fromLatin1(box->isEnabled() ? "" : "#");
        return out;
    }
    QStringList shown;
};

TEST_F(ContractListWindowTest, LegendSelectionAndTheLastTickKept)
{
    frmListInvoiced w;
    w.Form_Load();
    int coloured = 0;
    // A status gets a tick box when its colour is not zero. The test below uses boxes 0 and 1,
    // hence the check for at least two.
    for (const StatusEntry& s : StatusTable())
        coloured += s.Colour != 0 ? 1 : 0;
    ASSERT_EQ(static_cast<int>(w.chkStatus.size()), coloured);
    ASSERT_GE(coloured, 2);
    EXPECT_EQ(w.lblStatus[0]->text(), StatusTable()[0].Text);
    QStringList printers;
    for (int i = 0; i < w.cboReportPrinter->count(); ++i)
        printers << w.cboReportPrinter->itemText(i);
    // Screen Print is offered in addition to the set printers; the POS printer is left out, and
    // General is preselected.
    EXPECT_EQ(printers, QStringList({u"Screen Print"_s, u"General"_s, u"PDF"_s}));
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"General"_s);
    EXPECT_EQ(w.cboSort->itemText(1), u"Status"_s);
    w.mnuUnupdateInv();
    EXPECT_EQ(w.windowTitle(), u"C O N T R A C T Invoicing Report"_s);
    EXPECT_EQ(ticks(w), QStringList(coloured, u"x#"_s));
    // This has to come before the box clicks: Qt ignores click() on a disabled button.
    w.radSelect[1]->click();
    EXPECT_EQ(ticks(w), QStringList(coloured, u"x"_s));
    // Unticks the boxes from the second on, leaving the first as the last one ticked. Because that
    // one cannot be cleared, the IN list of the condition keeps at least one code.
    for (std::size_t j = 1; j < w.chkStatus.size(); ++j)
        w.chkStatus[j]->click();
    w.chkStatus[0]->click();   // the last one ticked stays ticked
    EXPECT_TRUE(w.chkStatus[0]->isChecked());
    EXPECT_EQ(w.StatusCondition(), u"Status IN ('"_s + StatusTable()[0].Code + u"')"_s);
    w.chkStatus[1]->click();
    EXPECT_EQ(w.StatusCondition(), u"Status IN ('"_s + StatusTable()[0].Code + u"', '"_s + StatusTable()[1].Code + u"')"_s);

    // The end date never goes before the start.
    w.dpDateEnd->setDate(Today.addDays(-3));
    // The start is 31 May, so an end of 28 May is put back to it. Moving the start to 4 June then
    // takes the end along.
    EXPECT_EQ(w.dpDateEnd->date(), Today);
    w.dpDateStart->setDate(Today.addDays(4));
    EXPECT_EQ(w.dpDateEnd->date(), Today.addDays(4));

    frmListInvoiced income;
    income.Form_Load();
    income.mnuIncome();
    EXPECT_EQ(income.windowTitle(), u"Income Projection"_s);
    EXPECT_EQ(income.ListKind(), 0);
    // The income list starts with just the first status ticked and the boxes open for changes.
    QStringList expected(coloured, u"-"_s);
    expected[0] = u"x"_s;
    EXPECT_EQ(ticks(income), expected);
}

TEST_F(ContractListWindowTest, InvoicedContractOnScreenPrint)
{
    // Naming Screen Print in the fourth slot leaves it as the single choice, though the other
    // slots are still filled.
    WorkstationPrinters()[3] = u"Screen Print"_s;
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, DateStart, DateEnd, InvoiceNum, ClientCode, ClientDescription) VALUES "_s
                      u"(7, 'A', #1 May 2024#, #31 May 2024#, 'INV1', 'C1', 'Acme')"_s);
    frmListInvoiced w;
    w.Form_Load();
    w.mnuUpdateInv();
    EXPECT_EQ(w.windowTitle(), u"Posted Reservations"_s);
    ASSERT_EQ(w.cboReportPrinter->count(), 1);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"Screen Print"_s);
    w.btnAccept->click();
    EXPECT_EQ(shown, QStringList({u"POSTED CONTRACTS REPORT 1"_s}));
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnClose->isEnabled());

    // The same window is used again, which needs the accept button enabled after the first run.
    // The one contract has an invoice number, so this list finds nothing and the previewer is not
    // called.
    w.mnuUnupdateInv();
    test::prompts().expectMsgBox(u"No results found"_s);
    w.btnAccept->click();
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
} // namespace qb
