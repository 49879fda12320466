/*
 * Shows one of six lists about a contract, picked by radio button, and opens or reprints the
 * selected row. LoadList fetches the rows of the chosen kind and ShowRows rebuilds the one shared
 * list view from them. The bulk and hygiene lists have a second level: Display swaps the summary
 * for a row's detail in the same view, and m_boolShowingDetail records which level is on screen.
 * ShowGroupDetailView must fill in the contract, invoice status and printers before Form_Load and
 * the handlers read them.
 */
#include "contracts/windows/frmGroupDetailView.h"

#include "bookings/ChartSettings.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/ContractPrintChoices.h"
#include "contracts/documents/crGroupInvoiceReprint.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "platform/types/Variant.h"
#include "transactions/windows/ReceiptReprints.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmGroupDetailView>() = nullptr; });

// The order matches the names and captions in the constructor, so button i stands for Kinds[i].
// Option goes the other way by casting the enum value, so the enum's values must run from 0 in
// this same order.
constexpr DetailListKind Kinds[6] = {DetailListKind::InvoiceHistory, DetailListKind::Purchases,
                                     DetailListKind::BulkLines,      DetailListKind::Hygiene,
                                     DetailListKind::OffHireDays,    DetailListKind::Plant};

int indexOf(DetailListKind kind) { return static_cast<int>(kind); }

} // namespace

frmGroupDetailView::frmGroupDetailView(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmGroupDetailView"_s);
    setWindowTitle(u"Contract Detail View"_s);
    // Without a main window the dialog simply keeps its default icon.
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    const char* names[6] = {"radInvoiceCreditNotes", "radInHousePurchase", "radLCHV",
                            "radHygiene",            "radRainDays",        "radPlant"};
    const QString captions[6] = {u"Invoice/Credit Note History"_s, u"POS Purchases"_s,
                                 u"Non-Serial (LCHV)"_s,           u"Hygiene Service"_s,
                                 u"Rain Days/Off-Hire Days"_s,     u"Plant"_s};
    auto* options = new QGroupBox(this);
    auto* optionGrid = new QGridLayout(options);
    for (int i = 0; i < 6; ++i) {
        m_options[i] = new QRadioButton(captions[i], options);
        m_options[i]->setObjectName(QString::fromLatin1(names[i]));
        // Three buttons to a row: i = 4 lands in row 1, column 1, counted from 0.
        optionGrid->addWidget(m_options[i], i / 3, i % 3);
        // Copied so that the lambda can hold its own value; the loop variable is gone by the time
        // a click arrives.
        const DetailListKind kind = Kinds[i];
        connect(m_options[i], &QRadioButton::clicked, this, [this, kind] { Option_Click(kind); });
    }
    // Form_Load works out the starting kind from the checked button, so one has to be checked
    // before it runs. setChecked does not emit clicked, so no list is loaded yet.
    m_options[0]->setChecked(true);

    lvInHouse = new ListView(this);
    lvInHouse->setObjectName(u"lvInHouse"_s);
    // The division gives a minimum width of 800 pixels.
    lvInHouse->setMinimumSize(12000 / 15, 300);
    auto* hint = codedialog::label(this, "Label6",
                                   u"Click on Column Header to sort. Double Click on line to display Transaction."_s);

    auto* framePOSPrint = new QGroupBox(this);
    framePOSPrint->setObjectName(u"framePOSPrint"_s);
    cboPOSPrinter = new QComboBox(framePOSPrint);
    cboPOSPrinter->setObjectName(u"cboPOSPrinter"_s);
    auto* posRow = new QHBoxLayout(framePOSPrint);
    posRow->addWidget(codedialog::label(framePOSPrint, "lblPOSPrint", u"POS Print to :"_s));
    posRow->addWidget(cboPOSPrinter, 1);
    auto* frameReportPrint = new QGroupBox(this);
    frameReportPrint->setObjectName(u"frameReportPrint"_s);
    cboReportPrinter = new QComboBox(frameReportPrint);
    cboReportPrinter->setObjectName(u"cboReportPrinter"_s);
    auto* reportRow = new QHBoxLayout(frameReportPrint);
    reportRow->addWidget(codedialog::label(frameReportPrint, "lblReportPrint", u"Reports to :"_s));
    reportRow->addWidget(cboReportPrinter, 1);

    btnDisplay = codedialog::button(this, "btnDisplay", u"Display"_s);
    btnRefresh = codedialog::button(this, "btnRefresh", u"Refresh"_s);
    btnClose = codedialog::button(this, "btnClose", u"Close"_s);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(framePOSPrint, 1);
    bottom->addWidget(frameReportPrint, 1);
    bottom->addStretch();
    for (QPushButton* b : {btnDisplay, btnRefresh, btnClose}) {
        // Push buttons in a QDialog are auto-default, so without this the Enter key could press
        // one of them, and Display may print.
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(lvInHouse, 1);
    layout->addWidget(hint);
    layout->addLayout(bottom);

    connect(btnDisplay, &QPushButton::clicked, this, [this] { btnDisplay_Click(); });
    // Qt reports the first click of a double click through itemClicked too, so lvInHouse_Click has
    // already run when this handler starts.
    connect(lvInHouse, &QTreeWidget::itemDoubleClicked, this, [this] { lvInHouse_DblClick(); });
    connect(btnRefresh, &QPushButton::clicked, this, [this] { btnRefresh_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(lvInHouse, &QTreeWidget::itemClicked, this, [this] { lvInHouse_Click(); });
    connect(lvInHouse->header(), &QHeaderView::sectionClicked, this, [this](int section) { lvInHouse_ColumnClick(section); });
    SetFirstSize(*this);
}

QRadioButton* frmGroupDetailView::Option(DetailListKind kind) const { return m_options[indexOf(kind)]; }

void frmGroupDetailView::Form_Load()
{
    const PrinterChoices pos = POSPrinterChoices(WorkstationPrinters());
    cboPOSPrinter->clear();
    cboPOSPrinter->addItems(pos.Entries);
    // The caller's index is used when the list is long enough: with 4 entries, index 2 is kept and
    // 6 falls back to the preselected entry. The box must be filled first, because its count is
    // tested here.
    cboPOSPrinter->setCurrentIndex(POSPrinter < cboPOSPrinter->count() ? POSPrinter : pos.Selected);
    const PrinterChoices reports = ReportPrinterChoices(WorkstationPrinters());
    cboReportPrinter->clear();
    cboReportPrinter->addItems(reports.Entries);
    cboReportPrinter->setCurrentIndex(ReportPrinter < cboReportPrinter->count() ? ReportPrinter : reports.Selected);
    btnDisplay->setEnabled(false);
    m_boolShowingDetail = false;
    m_boolDetailLeft = false;
    for (int i = 0; i < 6; ++i)
        if (m_options[i]->isChecked())
            m_kind = Kinds[i];
    LoadList(m_kind);
}

// A missing contract or an error while fetching leaves rows empty, yet the columns are still
// rebuilt. The view then shows the headings of the new kind with no rows, not the list of the
// previous kind.
void frmGroupDetailView::LoadList(DetailListKind kind)
{
    m_kind = kind;
    DetailRows rows;
    try {
        if (Group)
            rows = DetailListRows(kind, *Group);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    ShowRows(DetailColumns(kind), rows);
}

// Replaces headings and rows together. Row pointers taken before the call must not be used after
// it, because the old items are cleared.
void frmGroupDetailView::ShowRows(const std::vector<DetailColumn>& columns, const DetailRows& rows)
{
    // Header 1 is removed again and again because the remaining headers move down each time.
    while (lvInHouse->ColumnHeaderCount() > 0)
        lvInHouse->RemoveColumnHeader(1);
    // The hidden flag belongs to a column position, so positions hidden for the last layout are
    // shown again before the new one is built.
    for (int c = 0; c < lvInHouse->columnCount(); ++c)
        lvInHouse->setColumnHidden(c, false);
    for (const DetailColumn& c : columns) {
        const int alignment = c.Alignment == 1   ? ListView::ColumnRight
                              : c.Alignment == 2 ? ListView::ColumnCenter
                                                 : ListView::ColumnLeft;
        // AddColumnHeader counts from 1 and setColumnHidden from 0, hence number - 1 below. A
        // width of zero hides the column, but its cells are still filled and can be read from the
        // row.
        const int number = lvInHouse->AddColumnHeader(c.Caption, static_cast<float>(c.Width), alignment);
        if (c.Width == 0)
            lvInHouse->setColumnHidden(number - 1, true);
    }
    lvInHouse->ClearListItems();
    for (const QStringList& cells : rows) {
        // value(0) gives an empty text for a row without cells, where at(0) would be out of range.
        // Further cells keep their index as sub item number.
        ListItem* item = lvInHouse->AddListItem(cells.value(0));
        for (int k = 1; k < cells.size(); ++k)
            item->setSubItems(k, cells.at(k));
    }
}

// Can be called from code as well as by a click: checking the button here emits no clicked signal,
// so the method does not call itself. The new list starts at its summary with both level flags
// cleared.
void frmGroupDetailView::Option_Click(DetailListKind kind)
{
    Option(kind)->setChecked(true);
    LoadList(kind);
    btnDisplay->setEnabled(false);
    m_boolShowingDetail = false;
    m_boolDetailLeft = false;
}

// The two lists with a detail level go back to their summary, even when refreshed from a detail.
// Off-hire days and plant are not fetched again.
void frmGroupDetailView::btnRefresh_Click()
{
    btnDisplay->setEnabled(true);
    switch (m_kind) {
    case DetailListKind::InvoiceHistory:
    case DetailListKind::Purchases:
        LoadList(m_kind);
        break;
    case DetailListKind::BulkLines:
    case DetailListKind::Hygiene:
        LoadList(m_kind);
        m_boolShowingDetail = false;
        break;
    case DetailListKind::OffHireDays:
    case DetailListKind::Plant:
        break;
    }
}

// DetailListClick decides from the kind, the rows, the selection and the level on screen; this
// method only carries out its answer. The selection is read before LoadList clears the items, so
// it must not be used after that call.
void frmGroupDetailView::lvInHouse_Click()
{
    ListItem* selected = lvInHouse->SelectedItem();
    const DetailClickOutcome outcome = DetailListClick(m_kind, lvInHouse->ListItemCount() > 0,
                                                       selected != nullptr && selected->Selected(), m_boolShowingDetail);
    if (outcome.LeaveDetail) {
        // Back to the summary the detail was opened from.
        LoadList(m_kind);
        m_boolShowingDetail = false;
        // Tells a double click that its own first click has just closed the detail.
        m_boolDetailLeft = true;
    }
    if (outcome.ChangeDisplay)
        btnDisplay->setEnabled(outcome.DisplayEnabled);
}

void frmGroupDetailView::lvInHouse_ColumnClick(int column)
{
    // The control compares cell texts: numbers and dates sort as text.
    lvInHouse->setSortKey(column);
    lvInHouse->setSorted(true);
}

void frmGroupDetailView::btnClose_Click() { hide(); }

// Display is disabled again once a row has been handled or an error reported. The returns for no
// selected row and for a contract at Invoice Now leave the button as it was.
void frmGroupDetailView::btnDisplay_Click()
{
    if (m_kind == DetailListKind::OffHireDays || m_kind == DetailListKind::Plant) {
        btnDisplay->setEnabled(false);
        m_boolDetailLeft = false;
        return;
    }
    ListItem* row = lvInHouse->SelectedItem();
    if (lvInHouse->ListItemCount() == 0) {
        ui::prompts().msgBox(u"No Transactions to display"_s, ui::vbExclamation, u"Select Transaction"_s);
    } else if (row == nullptr) {
        return;
    } else {
        try {
            switch (m_kind) {
            case DetailListKind::Purchases:
                // toInt gives 0 for a text that is not a number, so the first column has to hold
                // the plain document number.
                ReprintSaleDocument(row->Text().trimmed().toInt(), cboPOSPrinter->currentText());
                break;
            case DetailListKind::InvoiceHistory:
                // Sub item 5 holds the document type, and anything other than Invoice is handled
                // as a credit note. An invoice is printed from the contract itself, while a credit
                // note is built from the cells of this row.
                if (row->SubItems(5) == u"Invoice"_s) {
                    if (InvoiceStatus == u"Invoice Now"_s) {
                        ui::prompts().msgBox(u"All Returned Items Must First be moved to a new Contract Volume and "
                                             u"Invoiced (Contract Detais - Invoice Now)"_s,
                                             ui::vbInformation, u"Quellbay"_s);
                        return;
                    }
                    PrintContractInvoice();
                } else {
                    ReprintCreditNote(*row);
                }
                break;
            case DetailListKind::BulkLines:
                // The rows are fetched before ShowRows starts clearing, so row can still be read
                // here but not afterwards.
                ShowRows(BulkMovementColumns(), BulkMovementRows(row->Text().trimmed().toInt()));
                m_boolShowingDetail = true;
                break;
            case DetailListKind::Hygiene: {
                const QString item = row->Text();
                // Switched off so that a sort picked on the summary is not carried over to the
                // service rows, which have other columns.
                lvInHouse->setSorted(false);
                ShowRows(HygieneServiceColumns(), HygieneServiceRows(Group ? Group->Number() : 0, item));
                m_boolShowingDetail = true;
                break;
            }
            case DetailListKind::OffHireDays:
            case DetailListKind::Plant:
                break;
            }
        } catch (const std::exception& e) {
            codedialog::reportError(e);
        }
    }
    btnDisplay->setEnabled(false);
    m_boolDetailLeft = false;
}

// Chooses a layout from the parameters, generates the document and prints it. When no layout is
// chosen it ends silently; a chosen layout that the factory cannot make is named in a message.
void frmGroupDetailView::PrintContractInvoice()
{
    if (!Group)
        return;
    ContractLayoutSettings settings;
    // Without parameters the settings keep the defaults of ContractLayoutSettings.
    if (const std::shared_ptr<clsParameters>& p = Parameters()) {
        settings.UseGhanaVAT = p->UseGhanaVAT();
        settings.OwnCurrency = p->OwnCurrency();
        settings.ForeignCurrency = p->ForeignCurrency();
        settings.DisplayMXDiscount = p->DisplayMXDiscount();
    }
    settings.InvoicePreprint = InvoicePreprint();
    const ContractLayoutChoice choice = ChooseContractLayout(ContractDocumentButton::Invoice, settings);
    if (choice.Designer.isEmpty())
        return;
    const std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(choice.Designer);
    if (!document) {
        ui::prompts().msgBox(u"The document layout \""_s + choice.Designer + u"\" is not installed."_s,
                             ui::vbOKOnly | ui::vbInformation);
        return;
    }
    // The report is filled here, so this has to come before printing. The document stays in scope
    // until the print call returns.
    document->GenerateContractDocument(*Group, false);
    std::int16_t copies = 1;
    PrintOutOnPrinter(document->Report(), cboReportPrinter->currentText(), copies);
}

void frmGroupDetailView::ReprintCreditNote(ListItem& row)
{
    if (!Group)
        return;
    crGroupInvoiceReprint report;
    const Variant date(row.SubItems(1));
    // An empty date cell is passed on as a default DateTime and not converted. Sub items 1 and 3
    // must keep their places in the invoice history columns, since they are read by number.
    report.GenerateReport(*Group, row.Text().trimmed().toInt(), row.SubItems(1).isEmpty() ? DateTime() : date.toDate(),
                          row.SubItems(3), true);
    std::int16_t copies = 1;
    PrintOutOnPrinter(report, cboReportPrinter->currentText(), copies);
}

// Purchases and invoices go straight to btnDisplay_Click. For bulk and hygiene lists a double
// click goes down one level from a summary and back up from a detail.
void frmGroupDetailView::lvInHouse_DblClick()
{
    const bool hasRows = lvInHouse->ListItemCount() > 0;
    ListItem* row = lvInHouse->SelectedItem();
    switch (m_kind) {
    case DetailListKind::Purchases:
    case DetailListKind::InvoiceHistory:
        if (hasRows && row && row->Selected()) {
            btnDisplay->setEnabled(true);
            btnDisplay_Click();
        }
        break;
    case DetailListKind::BulkLines:
    case DetailListKind::Hygiene:
        if (!hasRows)
            break;
        // Restores the level that the first click left. With a detail open, that click may load
        // the summary and set m_boolDetailLeft; setting the detail flag again sends this double
        // click into the return branch. Without it the selected summary row would open another
        // detail at once.
        if (m_boolDetailLeft) {
            m_boolDetailLeft = false;
            m_boolShowingDetail = true;
        }
        if (m_boolShowingDetail) {
            // A double click on a detail list only ever returns to the summary.
            LoadList(m_kind);
            m_boolShowingDetail = false;
        } else if (row && row->Selected()) {
            btnDisplay->setEnabled(true);
            btnDisplay_Click();
            m_boolShowingDetail = true;
        }
        break;
    case DetailListKind::OffHireDays:
    case DetailListKind::Plant:
        btnDisplay->setEnabled(false);
        break;
    }
}

// Both printer indexes come in by value, so a printer picked in the window applies only while it
// is open and is not handed back to the caller.
void ShowGroupDetailView(const std::shared_ptr<clsGroupReservation>& group, const QString& invoiceStatus,
                         std::int16_t posPrinter, std::int16_t reportPrinter, QWidget* parent)
{
    frmGroupDetailView window(parent);
    window.Group = group;
    window.InvoiceStatus = invoiceStatus;
    window.POSPrinter = posPrinter;
    window.ReportPrinter = reportPrinter;
    window.Form_Load();
    showModal(window);
}

} // namespace qb
