/*
 * Two modal windows that print or export invoices and credit notes for a range of customers and
 * months, built on a common base. The base constructor makes the shared controls, the derived one
 * adds its document kinds and fills the empty bottom frame, and Form_Load must then fill the lists
 * before the window is shown. Accept checks the customers, calls BeforeRun, hands Choices to the
 * derived Run and finishes with AfterRun. SetIdle brackets the run, and its m_running flag also
 * keeps the export window's path check quiet meanwhile.
 */
#include "documents/windows/frmCustomerBulkInvoicing.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/CustomerRange.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "documents/PosDocumentRun.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "statements/windows/CustomerPick.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::named;

// Falls back to a fixed word when no captions are loaded, so messages can be built either way.
QString customerWord() { return Captions() ? Captions()->CustomerCaption() : u"Customer"_s; }

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title = QString())
{
    return named(new QGroupBox(title, parent), name);
}

} // namespace

BulkDocumentWindow::BulkDocumentWindow(const QString& name, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setModal(true);
    m_layout = new QVBoxLayout(this);

    fraFromTo = frame(this, u"fraFromTo"_s);
    auto* codes = new QGridLayout(fraFromTo);
    lblFromPerson = named(new QLabel(u"From Customer :"_s, fraFromTo), u"lblFromPerson"_s);
    txtFrom = named(new TextBox(fraFromTo), u"txtFrom"_s);
    btnFrom = named(new QPushButton(fraFromTo), u"btnFrom"_s);
    lblFromDesc = named(new QLabel(fraFromTo), u"lblFromDesc"_s);
    lblToPerson = named(new QLabel(u"To Customer :"_s, fraFromTo), u"lblToPerson"_s);
    txtTo = named(new TextBox(fraFromTo), u"txtTo"_s);
    btnTo = named(new QPushButton(fraFromTo), u"btnTo"_s);
    lblToDesc = named(new QLabel(fraFromTo), u"lblToDesc"_s);
    codes->addWidget(lblFromPerson, 0, 0);
    codes->addWidget(txtFrom, 0, 1);
    codes->addWidget(btnFrom, 0, 2);
    codes->addWidget(lblFromDesc, 0, 3);
    codes->addWidget(lblToPerson, 1, 0);
    codes->addWidget(txtTo, 1, 1);
    codes->addWidget(btnTo, 1, 2);
    codes->addWidget(lblToDesc, 1, 3);
    codes->setColumnStretch(3, 1);
    for (QLabel* l : {lblFromDesc, lblToDesc})
        l->setMinimumWidth(240);
    // The "zzz" advice works together with CheckBulkCustomers, which btnAccept_Click lets settle
    // the To value.
    Label2 = named(new QLabel(u"To Customer can be left blank when selecting single Customer.\n"
                              u"Enter zzz in To Customer to select all Customers"_s,
                              fraFromTo),
                   u"Label2"_s);
    codes->addWidget(Label2, 2, 0, 1, 4);
    m_layout->addWidget(fraFromTo);

    fraMonth = frame(this, u"fraMonth"_s);
    auto* period = new QHBoxLayout(fraMonth);
    lblFrom = named(new QLabel(u"From :"_s, fraMonth), u"lblFrom"_s);
    cboMonthFrom = named(new QComboBox(fraMonth), u"cboMonthFrom"_s);
    cboYearFrom = named(new QComboBox(fraMonth), u"cboYearFrom"_s);
    lblTo = named(new QLabel(u"to"_s, fraMonth), u"lblTo"_s);
    cboMonthTo = named(new QComboBox(fraMonth), u"cboMonthTo"_s);
    cboYearTo = named(new QComboBox(fraMonth), u"cboYearTo"_s);
    // The list type is spelled out because labels and combo boxes share only the base QWidget,
    // which the compiler would not deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{lblFrom, cboMonthFrom, cboYearFrom, lblTo, cboMonthTo, cboYearTo})
        period->addWidget(w);
    period->addStretch();
    m_layout->addWidget(fraMonth);

    frameAccountCust = frame(this, u"frameAccountCust"_s);
    auto* account = new QGridLayout(frameAccountCust);
    lblBillingInterval = named(new QLabel(u"Billing Interval :"_s, frameAccountCust), u"lblBillingInterval"_s);
    cboBillingInteval = named(new QComboBox(frameAccountCust), u"cboBillingInteval"_s);
    lblSort = named(new QLabel(u"Sort By :"_s, frameAccountCust), u"lblSort"_s);
    cboSort = named(new QComboBox(frameAccountCust), u"cboSort"_s);
    for (QComboBox* c : {cboBillingInteval, cboSort})
        c->setMinimumWidth(200);
    account->addWidget(lblBillingInterval, 0, 0);
    account->addWidget(cboBillingInteval, 0, 1);
    account->addWidget(lblSort, 1, 0);
    account->addWidget(cboSort, 1, 1);
    account->setColumnStretch(2, 1);
    m_layout->addWidget(frameAccountCust);

    auto* choices = new QHBoxLayout;
    frameLocation = frame(this, u"frameLocation"_s);
    // The kind buttons are created here but not added to this layout: the derived constructors add
    // them, so that each window sets its own order. radPOS gets its caption there too.
    m_kinds = new QVBoxLayout(frameLocation);
    radContract = named(new QRadioButton(u"Contract"_s, frameLocation), u"radContract"_s);
    radPOS = named(new QRadioButton(frameLocation), u"radPOS"_s);
    // Radio buttons exclude each other within one parent, so separate frames let the kind and the
    // document type be chosen independently.
    frameDocumentType = frame(this, u"frameDocumentType"_s);
    auto* type = new QVBoxLayout(frameDocumentType);
    radInvoice = named(new QRadioButton(u"Invoice"_s, frameDocumentType), u"radInvoice"_s);
    radCreditNote = named(new QRadioButton(u"Credit Note"_s, frameDocumentType), u"radCreditNote"_s);
    type->addWidget(radInvoice);
    type->addWidget(radCreditNote);
    type->addStretch();
    choices->addWidget(frameLocation);
    choices->addWidget(frameDocumentType);
    m_layout->addLayout(choices);

    // Left empty for the derived window, which puts printer lists or an export folder row in it.
    frameReportPrint = frame(this, u"frameReportPrint"_s);
    m_layout->addWidget(frameReportPrint);

    lblProcessing = named(new QLabel(this), u"lblProcessing"_s);
    lblProcessing->setStyleSheet(u"color: red;"_s);
    lblProcessing->setWordWrap(true);
    // The label keeps its space while hidden, so the window does not change its layout when a run
    // shows or hides it.
    QSizePolicy keep = lblProcessing->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblProcessing->setSizePolicy(keep);
    m_layout->addWidget(lblProcessing);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAccept = named(new QPushButton(u"Accept"_s, this), u"btnAccept"_s);
    btnClose = named(new QPushButton(u"Close"_s, this), u"btnClose"_s);
    for (QPushButton* b : {btnAccept, btnClose}) {
        // Keeps Enter in a field from starting a run or closing the window.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    m_layout->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnFrom, &QPushButton::clicked, this, [this] { btnFrom_Click(); });
    connect(btnTo, &QPushButton::clicked, this, [this] { btnTo_Click(); });
}

// A derived constructor calls this last, after adding its kinds, because the stretch has to come
// below the last radio button.
void BulkDocumentWindow::finishLayout()
{
    m_kinds->addStretch();
    radContract->setChecked(true);
    radInvoice->setChecked(true);
}

// A label without a buddy shows "&" as it is, so names go in unescaped.
void BulkDocumentWindow::setCustomerDescription(const QString& value)
{
    lblFromDesc->setText(value);
    lblToDesc->setText(value);
}

void BulkDocumentWindow::CallAcceptClick()
{
    // The window closes whatever the outcome, since btnAccept_Click reports a failed check or run
    // itself and then returns normally. Form_Load must have run before, or the lists it reads are
    // empty.
    btnAccept_Click();
    close();
}

void BulkDocumentWindow::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    cboBillingInteval->clear();
    // The blank entry lets the user go back to no interval. It gives the same empty text in
    // Choices as the initial state, where nothing is selected.
    cboBillingInteval->addItem(QString());
    for (const std::int16_t code : {0, 25, 28, -1})
        cboBillingInteval->addItem(BillingIntervalEntry(code));
    cboBillingInteval->setCurrentIndex(-1);
    LoadSortOrders();
    // CustomerFrom, CustomerTo and BillingInterval are presets that a caller sets before
    // Form_Load. CustomerFrom decides for all three: when it is empty, the others are ignored.
    if (!CustomerFrom.isEmpty()) {
        // The text is looked up with the same function that built the entries, so the two match.
        // An interval whose text is not in the list gives -1, which selects nothing.
        cboBillingInteval->setCurrentIndex(cboBillingInteval->findText(BillingIntervalEntry(BillingInterval)));
        txtFrom->setText(CustomerFrom);
        txtTo->setText(CustomerTo);
    } else {
        txtFrom->clear();
        txtTo->clear();
    }
    for (QPushButton* b : {btnFrom, btnTo})
        b->setIcon(Picture(u"Search"_s));
    ShowMonthPeriod();
    lblFromPerson->setText(u"From Customer :"_s);
    lblToPerson->setText(u"To Customer :"_s);
    lblProcessing->hide();
}

void BulkDocumentWindow::ShowMonthPeriod()
{
    for (QWidget* w : std::initializer_list<QWidget*>{fraMonth, fraFromTo, frameAccountCust}) {
        w->setEnabled(true);
        w->show();
    }
    // The date is read once and used for both ends, so an untouched window covers a single month
    // even if midnight passes during loading.
    const QDate today = clock::today();
    for (QComboBox* months : {cboMonthFrom, cboMonthTo}) {
        months->clear();
        months->addItems(ReportMonthNames());
        months->setCurrentIndex(ReportMonthIndex(today));
    }
    for (QComboBox* years : {cboYearFrom, cboYearTo}) {
        years->clear();
        years->addItems(ReportYears(today.year()));
        // A fixed position, so it relies on the order in which ReportYears builds its list.
        years->setCurrentIndex(ReportCurrentYearIndex);
    }
}

void BulkDocumentWindow::LoadSortOrders()
{
    cboSort->clear();
    // The positions matter more than the texts: Choices reads index 1 as the sort by description.
    cboSort->addItems({u"Customer Code"_s, u"Customer Description"_s});
    cboSort->setCurrentIndex(0);
}

BulkDocumentChoices BulkDocumentWindow::Choices() const
{
    BulkDocumentChoices c;
    c.From = txtFrom->text();
    c.To = txtTo->text();
    // Months travel as list positions and years as text, so the month lists must keep the order of
    // ReportMonthNames.
    c.FirstMonth = {cboMonthFrom->currentIndex(), cboYearFrom->currentText()};
    c.LastMonth = {cboMonthTo->currentIndex(), cboYearTo->currentText()};
    c.BillingIntervalText = cboBillingInteval->currentText();
    // Index 1 gives 1; index 0, or -1 for no selection, gives 0.
    c.Sort = cboSort->currentIndex() == 1 ? 1 : 0;
    // False stands for credit notes, the other button of that frame.
    c.Invoices = radInvoice->isChecked();
    return c;
}

void BulkDocumentWindow::SetIdle(bool idle)
{
    m_running = !idle;
    btnAccept->setEnabled(idle);
    btnClose->setEnabled(idle);
    // Qt stacks override cursors, so pushes and pops must balance. m_cursor allows one push at a
    // time: two calls with false push once, and two calls with true after that pop once.
    if (!idle && !m_cursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (idle && m_cursor)
        QApplication::restoreOverrideCursor();
    m_cursor = !idle;
}

void BulkDocumentWindow::btnAccept_Click()
{
    lblProcessing->setText(u"Processing Request...."_s);
    lblProcessing->show();
    // From here on, a way out must call SetIdle(true), or both buttons stay disabled and the wait
    // cursor remains.
    SetIdle(false);
    // Draws the label at once, because a normal update waits for the event loop and the run
    // occupies this thread.
    repaint();

    // The check works on local copies. To may be blank for a single customer, so its settled value
    // goes back into the box before Choices reads the box for the run.
    QString from = txtFrom->text();
    QString to = txtTo->text();
    const BulkCustomerCheck check = CheckBulkCustomers(from, to);
    txtTo->setText(to);
    if (check != BulkCustomerCheck::Ok) {
        ui::prompts().msgBox(u"Please select a "_s + customerWord(), ui::vbInformation, u"Required Field"_s);
        (check == BulkCustomerCheck::FocusTo ? txtTo : txtFrom)->setFocus();
        SetIdle(true);
        lblProcessing->clear();
        lblProcessing->hide();
        return;
    }

    BulkRunResult result;
    try {
        // Inside the try so that a failure while preparing, such as saving the export path, is
        // reported like one in the run. On false the window goes idle without a message, so the
        // hook has to tell the user itself.
        if (!BeforeRun()) {
            SetIdle(true);
            lblProcessing->hide();
            return;
        }
        result = Run(Choices());
    } catch (const std::exception& e) {
        // The run ends there; what was printed or written stays, and the window is ready again.
        SetIdle(true);
        // An Error brings its own number and description, while another exception is shown as
        // number 0 with its what() text: a std::runtime_error("disk full") reads "Error 0  -  disk
        // full".
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(objectName() + u".btnAccept_Click\r\n\r\nError "_s +
                                 QString::number(error ? error->number() : 0) + u"  -  "_s +
                                 (error ? error->description() : QString::fromUtf8(e.what())),
                             ui::vbCritical, u"Quellbay"_s);
        lblProcessing->setText(u"Process Completed...."_s);
        repaint();
        // Leaves before the summary and AfterRun, so the export window does not open its folder
        // after a failed run.
        return;
    }
    // Idle comes before the summary and AfterRun, so the window is usable again when the hook
    // opens something.
    SetIdle(true);
    lblProcessing->setText(BulkRunSummary(result));
    repaint();
    AfterRun();
}

void BulkDocumentWindow::btnFrom_Click() { PickCustomerInto(this, *txtFrom, *lblFromDesc); }

void BulkDocumentWindow::btnTo_Click() { PickCustomerInto(this, *txtTo, *lblToDesc); }

// The printing window.

frmCustomerBulkInvoicing::frmCustomerBulkInvoicing(QWidget* parent)
    : BulkDocumentWindow(u"frmCustomerBulkInvoicing"_s, parent)
{
    radPOSWO = named(new QRadioButton(u"POS + WO"_s, frameLocation), u"radPOSWO"_s);
    radPOS->setText(u"POS Retail"_s);
    radWO = named(new QRadioButton(u"Work Order"_s, frameLocation), u"radWO"_s);
    // This order is the one on screen; it differs from the order of creation because the base made
    // radContract and radPOS first.
    for (QRadioButton* r : {radContract, radPOSWO, radPOS, radWO})
        m_kinds->addWidget(r);

    auto* printers = new QGridLayout(frameReportPrint);
    lblPOSPrint = named(new QLabel(u"Print POS to :"_s, frameReportPrint), u"lblPOSPrint"_s);
    cboPOSPrinter = named(new QComboBox(frameReportPrint), u"cboPOSPrinter"_s);
    lblReportPrint = named(new QLabel(u"Reports to :"_s, frameReportPrint), u"lblReportPrint"_s);
    cboReportPrinter = named(new QComboBox(frameReportPrint), u"cboReportPrinter"_s);
    for (QComboBox* c : {cboPOSPrinter, cboReportPrinter})
        c->setMinimumWidth(240);
    printers->addWidget(lblPOSPrint, 0, 0);
    printers->addWidget(cboPOSPrinter, 0, 1);
    printers->addWidget(lblReportPrint, 1, 0);
    printers->addWidget(cboReportPrinter, 1, 1);
    printers->setColumnStretch(2, 1);
    finishLayout();
}

void frmCustomerBulkInvoicing::Form_Load()
{
    LoadReportPrinters();
    LoadPOSPrinters();
    BulkDocumentWindow::Form_Load();
    setWindowTitle(u"Customer - B U L K  D O C U M E N T  P R I N T I N G"_s);
}

void frmCustomerBulkInvoicing::LoadReportPrinters()
{
    const PrinterChoices choices = ReportPrinterChoices(WorkstationPrinters());
    cboReportPrinter->clear();
    cboReportPrinter->addItems(choices.Entries);
    // Selected is a position in Entries, so the list has to be filled first.
    cboReportPrinter->setCurrentIndex(choices.Selected);
}

void frmCustomerBulkInvoicing::LoadPOSPrinters()
{
    const PrinterChoices choices = POSPrinterChoices(WorkstationPrinters());
    cboPOSPrinter->clear();
    cboPOSPrinter->addItems(choices.Entries);
    cboPOSPrinter->setCurrentIndex(choices.Selected);
}

BulkRunResult frmCustomerBulkInvoicing::Run(const BulkDocumentChoices& choices)
{
    // The report printer comes before the point-of-sale printer, both as plain text, so swapping
    // them would compile and print on the wrong device. The export folder stays empty when
    // printing.
    const BulkRunTarget target{BulkOutput::Print, cboReportPrinter->currentText(), cboPOSPrinter->currentText(), {}};
    // The buttons exclude each other, so the order of these tests does not matter. finishLayout
    // checks Contract, and the empty result at the end covers the case of none being checked.
    if (radContract->isChecked())
        return RunContractInvoices(choices, target);
    if (radPOSWO->isChecked())
        return RunPOSAndWorkOrderDocuments(choices, target);
    if (radPOS->isChecked())
        return RunPOSRetailDocuments(choices, target);
    if (radWO->isChecked())
        return RunWorkOrderDocuments(choices, target);
    return {};
}

// The export window.

frmCustomerBulkExport::frmCustomerBulkExport(QWidget* parent) : BulkDocumentWindow(u"frmCustomerBulkExport"_s, parent)
{
    radPOS->setText(u"POS"_s);
    for (QRadioButton* r : {radContract, radPOS})
        m_kinds->addWidget(r);

    auto* folder = new QHBoxLayout(frameReportPrint);
    lblExportPath = named(new QLabel(u"Export Path:"_s, frameReportPrint), u"lblExportPath"_s);
    txtExportPath = named(new TextBox(frameReportPrint), u"txtExportPath"_s);
    txtExportPath->setMinimumWidth(320);
    btnBrowsePath = named(new QPushButton(frameReportPrint), u"btnBrowsePath"_s);
    folder->addWidget(lblExportPath);
    folder->addWidget(txtExportPath, 1);
    folder->addWidget(btnBrowsePath);
    finishLayout();

    // textChanged also fires when code sets the text, so browsing, loading and BeforeRun pass
    // through the path check as well as typing.
    connect(txtExportPath, &QLineEdit::textChanged, this, [this] { txtExportPath_Change(); });
    connect(btnBrowsePath, &QPushButton::clicked, this, [this] { btnBrowsePath_Click(); });
}

// Returns a reference to one shared slot, so a caller installs its opener by assigning to the
// result. It starts empty, and AfterRun then uses OpenDocument.
std::function<void(const QString&)>& frmCustomerBulkExport::FolderOpener()
{
    static std::function<void(const QString&)> opener;
    return opener;
}

void frmCustomerBulkExport::Form_Load()
{
    BulkDocumentWindow::Form_Load();
    setWindowTitle(u"Customer - B U L K  D O C U M E N T  E X P O R T"_s);
    btnBrowsePath->setIcon(Picture(u"Search"_s));
    txtExportPath->setText(Parameters() ? Parameters()->MonthlyInvExportPath() : QString());
    // Called directly because textChanged does not fire when the text stays the same. With an
    // empty stored path and an empty box, Accept would otherwise stay enabled.
    txtExportPath_Change();
}

void frmCustomerBulkExport::txtExportPath_Change()
{
    // BeforeRun rewrites the box during a run. Without this guard, that change would enable Accept
    // again while the run is still going.
    if (m_running)
        return;
    const QString path = txtExportPath->text();
    btnAccept->setEnabled(!path.isEmpty() && QFileInfo(path).isDir());
}

void frmCustomerBulkExport::btnBrowsePath_Click()
{
    QString folder = ui::prompts().browseFolder(ui::FolderRequest{u"Please choose a folder."_s, QString()});
    // An empty answer is left empty, so the box is cleared and the path check disables Accept.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    txtExportPath->setText(folder);
}

void frmCustomerBulkExport::SetIdle(bool idle)
{
    // The base enables Accept without looking at the path and clears m_running, so the path check
    // has to come after it to take effect.
    BulkDocumentWindow::SetIdle(idle);
    if (idle)
        txtExportPath_Change();
}

bool frmCustomerBulkExport::BeforeRun()
{
    QString path = txtExportPath->text();
    // The exports get a folder ending in '/': "D:/Out" becomes "D:/Out/". An empty path is left
    // alone, as a lone '/' would mean the root.
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    txtExportPath->setText(path);
    if (Parameters()) {
        // The path is stored before the run, so it is remembered even if the export fails. Without
        // parameters it serves this run only.
        Parameters()->setMonthlyInvExportPath(path);
        Parameters()->Save();
    }
    return true;
}

BulkRunResult frmCustomerBulkExport::Run(const BulkDocumentChoices& choices)
{
    // Read after BeforeRun, so the box already holds the path with its trailing '/'.
    const QString folder = txtExportPath->text();
    return radContract->isChecked() ? ExportContractInvoices(choices, folder) : ExportPOSDocuments(choices, folder);
}

void frmCustomerBulkExport::AfterRun()
{
    const QString folder = txtExportPath->text();
    // An installed opener replaces the default way of opening the folder.
    if (FolderOpener())
        FolderOpener()(folder);
    else
        OpenDocument(folder);
}

void OpenCustomerBulkInvoicing(QWidget* parent)
{
    // The window lives on the stack, so showModal must not return before it is closed. Form_Load
    // comes first because the constructor leaves the lists empty.
    frmCustomerBulkInvoicing window(parent);
    window.Form_Load();
    showModal(window);
}

void OpenCustomerBulkExport(QWidget* parent)
{
    frmCustomerBulkExport window(parent);
    // Also reads the stored export path and decides whether Accept starts enabled, so it must
    // precede showing the window.
    window.Form_Load();
    showModal(window);
}

} // namespace qb
