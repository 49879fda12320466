/*
 * Drives frmGroupDetailView against a company database seeded with group 5 and two invoiced
 * transactions, calling the window's handlers directly instead of sending mouse events. The
 * fixture hands the window its group, printer numbers and invoice status before the load, since
 * the load works from them. Printing is watched from both ends: a fake document registered with
 * the factory notes which layout was generated, and a replaced previewer notes what reached the
 * screen. The printer list, factory, previewer and preprint setting live outside the window, so
 * what one test changes there could reach the next.
 */
#include "contracts/windows/frmGroupDetailView.h"

#include "bookings/BookingFixture.h"
#include "bookings/ChartSettings.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/clsGroupReservation.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "support/ScriptedPromptsFixture.h"
#include "controls/ListView.h"
#include "core/modGeneral/Workstation.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Adds a printer list and two transactions of group 5 to the booking data, and helpers to open the
// window and read a column.
class GroupDetailViewTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The slots are addressed by index from 0, so printer numbers 1 and 2 in open() mean POS
        // and PDF. The last slot is left empty here, and the demo test fills it.
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()};
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, ClientCode, Status) VALUES (5, 12, 'C1', 'L')"_s);
        // Prices 9 and 10 are chosen because they sort differently as numbers and as text, which
        // the sorting test relies on.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, GroupNum, BookingNum, "
                          u"PaymentDate, DocumentNum, InvoiceNum, ShiftNumber, Price1) VALUES "
                          u"(1, 14, 1, 5, 0, #2024-03-16#, 'D1', 'INV1', 4, 9), "
                          u"(2, 14, 1, 5, 0, #2024-03-17#, 'D2', 'INV2', 4, 10)"_s);
    }
    // These settings outlive the window. The previewer and the registered creators also hold
    // references to a test's local lists, so they must be gone before another test prints.
    void TearDown() override
    {
        report::setPreviewer(nullptr);
        ContractDocumentFactory::Clear();
        InvoicePreprint() = 0;
    }
    // Reads one column from top to bottom. Rows count from 1, and column 0 is the item's own text,
    // while higher columns are its sub-items.
    static QStringList column(const frmGroupDetailView& w, int c)
    {
        QStringList out;
        for (int r = 1; r <= w.List()->ListItemCount(); ++r)
            out << (c == 0 ? w.List()->ListItems(r)->Text() : w.List()->ListItems(r)->SubItems(c));
        return out;
    }
    // Assigns the members a caller must supply and then loads. The order matters: the printer
    // boxes show the chosen printers straight after Form_Load.
    void open(frmGroupDetailView& w)
    {
        w.Group = std::make_shared<clsGroupReservation>();
        w.Group->LoadFromId(5);
        w.POSPrinter = 1;
        w.ReportPrinter = 2;
        w.InvoiceStatus = u"Invoice"_s;
        w.Form_Load();
    }
};

TEST_F(GroupDetailViewTest, OpensOnTheInvoiceHistoryAndSortsByCellText)
{
    frmGroupDetailView w;
    open(w);
    EXPECT_EQ(w.windowTitle(), u"Contract Detail View"_s);
    EXPECT_TRUE(w.Option(DetailListKind::InvoiceHistory)->isChecked());
    EXPECT_FALSE(w.DisplayButton()->isEnabled());
    EXPECT_EQ(w.cboPOSPrinter->currentText(), u"POS"_s);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"PDF"_s);
    EXPECT_EQ(column(w, 6), (QStringList{u"9.00"_s, u"10.00"_s}));
    w.show();
    test::checkGeometry(w, u"frmGroupDetailView"_s);
    test::saveScreenshot(w, u"frmGroupDetailView"_s);

    // As text "10.00" comes before "9.00" because '1' sorts below '9', so an ascending sort turns
    // the two rows round.
    w.lvInHouse_ColumnClick(6);
    EXPECT_EQ(column(w, 6), (QStringList{u"10.00"_s, u"9.00"_s}));   // texts compared

    w.List()->setSelectedItem(w.List()->ListItems(1));
    w.lvInHouse_Click();
    EXPECT_TRUE(w.DisplayButton()->isEnabled());

    // Switching to another list takes Display away again, because the row clicked before belonged
    // to the old list.
    w.Option_Click(DetailListKind::Plant);
    EXPECT_FALSE(w.DisplayButton()->isEnabled());
    EXPECT_EQ(w.List()->ColumnHeaderText(10), u"Item Total Incl."_s);
    // Refresh turns Display on although no row was clicked after the switch. The click that
    // follows finds no usable row and turns it off.
    w.btnRefresh_Click();
    EXPECT_TRUE(w.DisplayButton()->isEnabled());
    w.lvInHouse_Click();
    EXPECT_FALSE(w.DisplayButton()->isEnabled());
}

TEST_F(GroupDetailViewTest, ADemoWorkstationOffersOnlyScreenPrint)
{
    // With this text in the fourth slot both boxes offer it alone, so printer number 0 no longer
    // leads to "General". No group is assigned either, which shows that the form loads without
    // one.
    WorkstationPrinters()[3] = u"Screen Print"_s;
    frmGroupDetailView w;
    w.POSPrinter = 0;
    w.ReportPrinter = 0;
    w.Form_Load();
    EXPECT_EQ(w.cboPOSPrinter->count(), 1);
    EXPECT_EQ(w.cboPOSPrinter->currentText(), u"Screen Print"_s);
    EXPECT_EQ(w.cboReportPrinter->currentText(), u"Screen Print"_s);
}

// Stands in for a real invoice: it records its name and the contract number, as in
// "crConsolidatedInvoice 5", and adds " pro forma" when asked for one. Its report has one empty
// detail section, enough to be previewed without data.
class FakeInvoice : public IContractDocument {
public:
    explicit FakeInvoice(QStringList& made, QString name) : m_made(made), m_name(std::move(name)) {}
    report::CrystalReport& Report() override { return m_report; }
    void GenerateContractDocument(clsGroupReservation& contract, bool proForma) override
    {
        m_made << m_name + u" "_s + QString::number(contract.Number()) + (proForma ? u" pro forma"_s : u""_s);
    }

private:
    // Refers to the list of the test that registered the creator, so the document must not outlive
    // that test.
    QStringList& m_made;
    QString m_name;
    report::CrystalReport m_report{report::Layout::fromJson(
        R"({"name": "Fake", "sections": [{"kind": "detail", "name": "Detail", "height": 300, "objects": []}]})")};
};

TEST_F(GroupDetailViewTest, DisplayPrintsTheInvoiceOnTheChosenLayoutUnlessItMustBeInvoicedNow)
{
    QStringList made, shown;
    // Each creator keeps its own copy of the name, since the loop variable is gone by the time a
    // document is made, but shares the one list of generated documents.
    for (const QString& name : {u"crConsolidatedInvoice"_s, u"crConsolidatedInvDisc"_s, u"crConsInvoicePreprint"_s,
                               u"crConsolidatedInvoiceCustom"_s, u"crConsInvoiceCustomGhana"_s})
        ContractDocumentFactory::Register(name, [&made, name] { return std::make_unique<FakeInvoice>(made, name); });
    report::setPreviewer([&](const report::PreviewRequest& r) { shown << r.caption; });
    struct Case {
        bool ghana;
        QString currency;
        std::int16_t preprint;
        bool discount;
        QString layout;   // empty: nothing printed
    };
    // The rows establish the precedence. Ghana VAT wins although preprint 1 and the discount are
    // set too, and USD with preprint 1 gives the custom layout where the same preprint without a
    // currency gives the preprinted one. The discount layout is shown with preprint 0.
    const Case cases[] = {
        {true, u"GHS"_s, 1, true, u"crConsInvoiceCustomGhana"_s}, {false, u"USD"_s, 1, false, u"crConsolidatedInvoiceCustom"_s},
        {false, QString(), 0, true, u"crConsolidatedInvDisc"_s},  {false, QString(), 0, false, u"crConsolidatedInvoice"_s},
        {false, QString(), 1, false, u"crConsInvoicePreprint"_s}, {false, QString(), 2, false, u"crConsolidatedInvoiceCustom"_s},
        {false, QString(), 3, false, u"crConsolidatedInvoice"_s},   // an unknown stationery: the standard
    };
    frmGroupDetailView w;
    open(w);
    w.cboReportPrinter->setCurrentIndex(0);   // "Screen Print"
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.toStdString());
        Parameters()->setUseGhanaVAT(c.ghana);
        Parameters()->setOwnCurrency(c.currency);
        Parameters()->setDisplayMXDiscount(c.discount);
        InvoicePreprint() = c.preprint;
        made.clear();
        w.List()->setSelectedItem(w.List()->ListItems(1));
        w.btnDisplay_Click();
        // The bare " 5" also proves that the invoice was not generated as pro forma.
        EXPECT_EQ(made, c.layout.isEmpty() ? QStringList() : QStringList{c.layout + u" 5"_s});
        EXPECT_EQ(shown.size(), c.layout.isEmpty() ? 0 : 1);
        shown.clear();
        // A finished print turns Display off, while the refusal further down leaves it on so that
        // the user can try again.
        EXPECT_FALSE(w.DisplayButton()->isEnabled());
    }

    // With this status the window must stop before it generates anything, so the list of made
    // documents stays empty.
    w.InvoiceStatus = u"Invoice Now"_s;
    made.clear();
    InvoicePreprint() = 0;
    w.List()->setSelectedItem(w.List()->ListItems(1));
    w.lvInHouse_Click();
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"All Returned Items Must First be moved"_s)).withTitle(u"Quellbay"_s);
    w.btnDisplay_Click();
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(w.DisplayButton()->isEnabled());

    // Nothing is selected in the purchases list, so Display answers with a message instead of a
    // print.
    w.Option_Click(DetailListKind::Purchases);
    test::prompts().expectMsgBox(u"No Transactions to display"_s).withTitle(u"Select Transaction"_s);
    w.btnDisplay_Click();
}

TEST_F(GroupDetailViewTest, ABulkLinesMovementsOpenOnDisplayAndADoubleClickOnlyEverReturns)
{
    // One bulk line with two movements, 10 out and 4 back. The detail list shows the positive
    // quantity as ISSUE and the negative one as RETURN.
    ExecuteCompanySql(u"INSERT INTO LCHVMain (MainID, ContractID, GroupNum, ItemCode, Issued) VALUES (31, 12, 5, 'PROP', 10)"_s);
    ExecuteCompanySql(u"INSERT INTO LCHVTransactions (Id, MainID, ContractID, TransDate, ItemCode, TransQTY, HireDays, "
                      u"ItemPrice, TotalAmount) VALUES (1, 31, 12, #2024-03-01#, 'PROP', 10, 0, 0, 0), "
                      u"(2, 31, 12, #2024-03-05#, 'PROP', -4, 4, -2.5, -40)"_s);
    frmGroupDetailView w;
    open(w);
    w.Option_Click(DetailListKind::BulkLines);
    w.List()->setSelectedItem(w.List()->ListItems(1));
    w.lvInHouse_DblClick();
    EXPECT_TRUE(w.ShowingDetail());
    EXPECT_EQ(w.List()->ColumnHeaderText(1), u"Contract #"_s);
    EXPECT_EQ(column(w, 7), (QStringList{u"ISSUE"_s, u"RETURN"_s}));
    EXPECT_EQ(column(w, 3), (QStringList{u"10"_s, u"-4"_s}));

    // The double click's own single click returns to the summary; the double click then only
    // reloads it.
    w.List()->setSelectedItem(w.List()->ListItems(2));
    w.lvInHouse_Click();
    EXPECT_FALSE(w.ShowingDetail());
    w.lvInHouse_DblClick();
    EXPECT_FALSE(w.ShowingDetail());
    EXPECT_EQ(w.List()->ColumnHeaderText(1), u"ID"_s);
    EXPECT_EQ(column(w, 0), QStringList{u"31"_s});
}

} // namespace
} // namespace qb
