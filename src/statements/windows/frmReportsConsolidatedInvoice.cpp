/*
 * Collects a customer range, a month and an export folder, and writes report pages from them as
 * workbooks. The constructor builds the controls, connects them and ends with Form_Load, which
 * fills in today's month and the stored folder. btnExport_Click stores the folder, completes the
 * range and then, by m_reportType, calls WriteUsageByCategory once or RunConsolidatedInvoices,
 * which calls WriteConsolidatedInvoice for each customer. Failures go through showFailure, whose
 * m_cancel flag stops the customer loop before its next customer. m_reads holds the month's
 * figures during that loop and is dropped after it.
 */
#include "statements/windows/frmReportsConsolidatedInvoice.h"

#include "controls/NamedControls.h"
#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "statements/MonthlyReportRun.h"
#include "statements/windows/CustomerPick.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::named;

} // namespace

frmReportsConsolidatedInvoice::frmReportsConsolidatedInvoice(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportsConsolidatedInvoice"_s);
    setModal(true);
    setWindowTitle(u"Monthly Consolidated Invoice Report"_s);
    auto* layout = new QVBoxLayout(this);

    frameCustomer = named(new QGroupBox(this), u"frameCustomer"_s);
    auto* customer = new QGridLayout(frameCustomer);
    lblCustFromH = named(new QLabel(u"From Customer"_s, frameCustomer), u"lblCustFromH"_s);
    lblCustToH = named(new QLabel(u"To Customer"_s, frameCustomer), u"lblCustToH"_s);
    txtCustFrom = named(new TextBox(frameCustomer), u"txtCustFrom"_s);
    txtCustTo = named(new TextBox(frameCustomer), u"txtCustTo"_s);
    btnSearchCustFrom = named(new QPushButton(frameCustomer), u"btnSearchCustFrom"_s);
    btnSearchCustTo = named(new QPushButton(frameCustomer), u"btnSearchCustTo"_s);
    lblCustFromDesc = named(new QLabel(frameCustomer), u"lblCustFromDesc"_s);
    lblCustToDesc = named(new QLabel(frameCustomer), u"lblCustToDesc"_s);
    customer->addWidget(lblCustFromH, 0, 0);
    customer->addWidget(txtCustFrom, 0, 1);
    customer->addWidget(btnSearchCustFrom, 0, 2);
    customer->addWidget(lblCustFromDesc, 0, 3);
    customer->addWidget(lblCustToH, 1, 0);
    customer->addWidget(txtCustTo, 1, 1);
    customer->addWidget(btnSearchCustTo, 1, 2);
    customer->addWidget(lblCustToDesc, 1, 3);
    customer->setColumnStretch(3, 1);
    lblNote = named(new QLabel(u"To Customer can be left blank when selecting single Customer.\nEnter zzz in To "
                               u"Customer to select all Customers."_s,
                               frameCustomer),
                    u"lblNote"_s);
    customer->addWidget(lblNote, 2, 0, 1, 4);
    layout->addWidget(frameCustomer);

    frameDate = named(new QGroupBox(this), u"frameDate"_s);
    auto* date = new QHBoxLayout(frameDate);
    lblMonthH = named(new QLabel(u"Month"_s, frameDate), u"lblMonthH"_s);
    cboMonth = named(new QComboBox(frameDate), u"cboMonth"_s);
    // The names are added in calendar order, so list index 0 is January and month() gets the month
    // number by adding 1.
    for (int m = 1; m <= 12; ++m)
        cboMonth->addItem(QLocale(QLocale::English).standaloneMonthName(m));
    lblYearH = named(new QLabel(u"Year"_s, frameDate), u"lblYearH"_s);
    txtYear = named(new TextBox(frameDate), u"txtYear"_s);
    txtYear->setMaximumWidth(70);
    UpDownYear = named(new QSpinBox(frameDate), u"UpDownYear"_s);
    UpDownYear->setRange(1900, 9999);
    // At this width the spin box serves for its arrows; the year itself is shown and typed in
    // txtYear.
    UpDownYear->setMaximumWidth(20);
    date->addWidget(lblMonthH);
    date->addWidget(cboMonth);
    date->addSpacing(20);
    date->addWidget(lblYearH);
    date->addWidget(txtYear);
    date->addWidget(UpDownYear);
    date->addStretch();
    layout->addWidget(frameDate);

    frameExport = named(new QGroupBox(this), u"frameExport"_s);
    auto* options = new QHBoxLayout(frameExport);
    radQtyBilled = named(new QRadioButton(u"Qty Billed"_s, frameExport), u"radQtyBilled"_s);
    radQtyTotal = named(new QRadioButton(u"Qty Total"_s, frameExport), u"radQtyTotal"_s);
    radQtyTotal->setChecked(true);
    options->addWidget(radQtyBilled);
    options->addWidget(radQtyTotal);
    options->addStretch();
    layout->addWidget(frameExport);

    frameExportPath = named(new QGroupBox(this), u"frameExportPath"_s);
    auto* path = new QGridLayout(frameExportPath);
    lblExportPath = named(new QLabel(u"Export Directory"_s, frameExportPath), u"lblExportPath"_s);
    txtExportPath = named(new TextBox(frameExportPath), u"txtExportPath"_s);
    txtExportPath->setMinimumWidth(320);
    btnBrowse = named(new QPushButton(frameExportPath), u"btnBrowse"_s);
    chkOpenFolder = named(new QCheckBox(u"Open Directory when Complete."_s, frameExportPath), u"chkOpenFolder"_s);
    chkOpenFolder->setChecked(true);
    path->addWidget(lblExportPath, 0, 0);
    path->addWidget(txtExportPath, 0, 1);
    path->addWidget(btnBrowse, 0, 2);
    path->addWidget(chkOpenFolder, 1, 1);
    layout->addWidget(frameExportPath);

    lblProgress = named(new QLabel(this), u"lblProgress"_s);
    ProgressBar1 = named(new QProgressBar(this), u"ProgressBar1"_s);
    layout->addWidget(lblProgress);
    layout->addWidget(ProgressBar1);
    lblProgress->hide();
    ProgressBar1->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnExport = named(new QPushButton(u"Export to Excel"_s, this), u"btnExport"_s);
    // In a dialog, Enter in a text box presses an auto-default button. With this off, Enter does
    // not start an export, and the loop below does the same for the search and browse buttons.
    btnExport->setAutoDefault(false);
    buttons->addWidget(btnExport);
    layout->addLayout(buttons);

    for (QPushButton* b : {btnSearchCustFrom, btnSearchCustTo, btnBrowse})
        b->setAutoDefault(false);
    connect(btnSearchCustFrom, &QPushButton::clicked, this, [this] { btnSearchCustFrom_Click(); });
    connect(btnSearchCustTo, &QPushButton::clicked, this, [this] { btnSearchCustTo_Click(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExport_Click(); });
    connect(txtExportPath, &QLineEdit::textChanged, this, [this] { txtExportPath_Change(); });
    connect(txtYear, &QLineEdit::textChanged, this, [this] {
        txtYear_Change();
        bool ok = false;
        const int year = txtYear->text().toInt(&ok);
        if (ok && year != UpDownYear->value()) {
            // Without the block a half-typed year would be overwritten: typing 20 sets the spin
            // box to 20, which its range raises to 1900, and valueChanged would then write 1900
            // into the text box.
            const QSignalBlocker block(UpDownYear);
            UpDownYear->setValue(year);
        }
    });
    // Writing the text raises textChanged in turn, but the year then equals the spin box value, so
    // the two boxes do not go on setting each other.
    connect(UpDownYear, &QSpinBox::valueChanged, this, [this](int year) { txtYear->setText(QString::number(year)); });
    // This comes last because it needs all the controls, and because the connections above must be
    // in place for the year set there to reach UpDownYear.
    Form_Load();
}

frmReportsConsolidatedInvoice::~frmReportsConsolidatedInvoice() = default;

// The quantity choice is shown for the usage report alone, since WriteUsageByCategory is what
// reads it. The type can be changed after construction, as the title and the visible controls are
// set anew on each call.
void frmReportsConsolidatedInvoice::setReportType(std::int32_t value)
{
    m_reportType = value;
    const bool usage = value == 1;
    setWindowTitle(usage ? u"Monthly Usage Report by Category"_s : u"Monthly Consolidated Invoice Report"_s);
    frameExport->setVisible(usage);
    radQtyTotal->setVisible(usage);
    radQtyBilled->setVisible(usage);
}

void frmReportsConsolidatedInvoice::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    for (QPushButton* b : {btnBrowse, btnSearchCustFrom, btnSearchCustTo})
        b->setIcon(Picture(u"Search"_s));
    const QDate today = clock::today();
    txtYear->setText(QString::number(today.year()));
    // The list index starts at 0, so March, month 3, is index 2.
    cboMonth->setCurrentIndex(today.month() - 1);
    txtExportPath->setText(Parameters() ? Parameters()->MonthlyInvExportPath() : QString());
    // Called directly because setting an empty path in an empty box raises no textChanged, and
    // Export must still be disabled then.
    txtExportPath_Change();
    // Applies the title and the visible controls for the current type, which is 0, the
    // consolidated invoice, until a caller sets another.
    setReportType(m_reportType);
}

void frmReportsConsolidatedInvoice::txtExportPath_Change()
{
    const QString folder = txtExportPath->text();
    // The test for empty text is needed because QDir takes an empty path as the current directory,
    // which exists.
    btnExport->setEnabled(!folder.isEmpty() && QDir(folder).exists());
}

void frmReportsConsolidatedInvoice::txtYear_Change()
{
    bool numeric = false;
    (void)txtYear->text().toInt(&numeric);
    // The text must have four characters and read as a number: 2024 enables Export, 202 and 20x4
    // disable it.
    btnExport->setEnabled(txtYear->text().size() == 4 && numeric);
}

QString frmReportsConsolidatedInvoice::BrowseForFolder()
{
    return ui::prompts().browseFolder({u"Please choose a folder."_s, QString()});
}

void frmReportsConsolidatedInvoice::btnBrowse_Click()
{
    const QString folder = BrowseForFolder();
    // An empty answer empties the box, and the change of text then disables Export through
    // txtExportPath_Change.
    txtExportPath->setText(folder.isEmpty() ? QString() : ExportFolder(folder));
}

void frmReportsConsolidatedInvoice::btnSearchCustFrom_Click() { PickCustomerInto(this, *txtCustFrom, *lblCustFromDesc); }

void frmReportsConsolidatedInvoice::btnSearchCustTo_Click() { PickCustomerInto(this, *txtCustTo, *lblCustToDesc); }

ReportMonth frmReportsConsolidatedInvoice::month() const
{
    // Text that is not a number gives year 0, as toInt returns 0 when it fails.
    return {static_cast<std::int16_t>(cboMonth->currentIndex() + 1), txtYear->text().toInt()};
}

// Besides showing the message this sets m_cancel, which RunConsolidatedInvoices tests before each
// customer. btnExport_Click clears the flag at the start of the next export.
void frmReportsConsolidatedInvoice::showFailure(const QString& message)
{
    ui::prompts().msgBox(message, ui::vbOKOnly, u"Quellbay"_s);
    m_cancel = true;
}

void frmReportsConsolidatedInvoice::btnExport_Click()
{
    m_cancel = false;
    btnExport->setEnabled(false);
    // Paints at once, so the disabled button is seen before the long work holds up the event loop.
    repaint();
    // Override cursors are stacked, so every path out of this method must restore exactly once for
    // each one set.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The folder alone is written back; no other setting held in memory goes to the row.
        if (Parameters())
            Parameters()->setMonthlyInvExportPath(txtExportPath->text());
        ExecuteCompanySql(u"UPDATE Parameter SET MonthlyInvExportPath = "_s + SqlString(txtExportPath->text()));
    } catch (const Error& e) {
        // The wait cursor is taken off for the message and put back after it, which keeps the
        // later restore matched. The export goes on even though the folder could not be stored.
        QApplication::restoreOverrideCursor();
        ui::prompts().msgBox(e.description(), ui::vbCritical, u"Quellbay"_s);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // A single customer needs only the From box: From A100 with an empty To becomes the range A100
    // to A100.
    if (txtCustTo->text().isEmpty())
        txtCustTo->setText(txtCustFrom->text());
    txtExportPath->setText(ExportFolder(txtExportPath->text()));
    // Both codes must hold more than spaces. Otherwise the code below the block asks for a
    // customer and puts the focus on From if it is blank, or else on To.
    if (!txtCustFrom->text().trimmed().isEmpty() && !txtCustTo->text().trimmed().isEmpty()) {
        if (m_reportType == 1)
            WriteUsageByCategory();
        else
            RunConsolidatedInvoices();
        QApplication::restoreOverrideCursor();
        btnExport->setEnabled(true);
        repaint();
        if (chkOpenFolder->isChecked())
            OpenDocument(txtExportPath->text());
        return;
    }
    QApplication::restoreOverrideCursor();
    ui::prompts().msgBox(u"Please select a "_s + (Captions() ? Captions()->CustomerCaption() : u"Customer"_s),
                         ui::vbInformation, u"Required Field"_s);
    (txtCustFrom->text().trimmed().isEmpty() ? txtCustFrom : txtCustTo)->setFocus();
    btnExport->setEnabled(true);
}

void frmReportsConsolidatedInvoice::RunConsolidatedInvoices()
{
    QStringList codes;
    try {
        codes = MonthlyReportCustomers(txtCustFrom->text(), txtCustTo->text());
    } catch (const Error& e) {
        showFailure(u"The Following Error Occurered:\r\n"_s + e.description());
        return;
    }
    const auto count = static_cast<int>(codes.size());
    // A QProgressBar with the range 0 to 0 shows an endless busy state, so the bar stays hidden
    // when no customer is in the range.
    if (count > 0) {
        lblProgress->setText(u"0 of "_s + QString::number(count) + u" Customers Processed"_s);
        ProgressBar1->setRange(0, count);
        ProgressBar1->setValue(0);
        lblProgress->show();
        ProgressBar1->show();
    }
    // The month's figures of the whole range are read once for the run.
    try {
        m_reads = std::make_unique<ConsolidatedInvoiceReads>(txtCustFrom->text(), txtCustTo->text(), month());
    } catch (const Error& e) {
        // showFailure sets m_cancel, so after this message the loop stops at its first customer
        // and no workbook is written.
        showFailure(u"The Following Error Occurered:\r\n"_s + e.description());
    }
    int done = 0;
    for (const QString& code : codes) {
        // The flag is tested before a customer is started. If the second of three fails, the label
        // reaches 2 of 3 and the third is not written; if the last one fails, the loop simply ends
        // without this message.
        if (m_cancel) {
            ui::prompts().msgBox(u"Operation Cancelled"_s, ui::vbOKOnly, u"Quellbay"_s);
            break;
        }
        WriteConsolidatedInvoice(code);
        // Counts customers handled, not workbooks written: one without a page or with a failed
        // save is counted too.
        ++done;
        lblProgress->setText(QString::number(done) + u" of "_s + QString::number(count) + u" Customers Processed"_s);
        ProgressBar1->setValue(done);
        // The loop runs on the window's own thread, so pending events are handled here to let the
        // label and the bar redraw between customers.
        QCoreApplication::processEvents();
    }
    // The figures belong to this range and month, so they are dropped and the next run reads its
    // own.
    m_reads.reset();
    lblProgress->hide();
    ProgressBar1->hide();
}

void frmReportsConsolidatedInvoice::WriteConsolidatedInvoice(const QString& customerCode)
{
    try {
        // During a run the page comes from the figures already read for the range. Without m_reads
        // the free function gets it for this customer alone; qb:: is needed because the method has
        // the same name.
        const std::optional<ReportPage> page =
            m_reads ? m_reads->page(customerCode) : qb::WriteConsolidatedInvoice(customerCode, month());
        // No page means nothing to write for this customer; the run goes on without a message.
        if (!page)
            return;
        QString message;
        // A failed save is reported by the return value and its message, not only by an Error, so
        // both ways lead to showFailure.
        if (!SaveReportAsWorkbook(*page, txtExportPath->text(), customerCode, month(), &message))
            showFailure(message);
    } catch (const Error& e) {
        showFailure(u"The Following Error Occurered:\r\n"_s + e.description());
    }
}

void frmReportsConsolidatedInvoice::WriteUsageByCategory()
{
    try {
        const std::optional<ReportPage> page =
            qb::WriteUsageByCategory(txtCustFrom->text(), txtCustTo->text(), month(), radQtyTotal->isChecked());
        // Here an empty result is announced, because this one page is the whole export.
        if (!page) {
            ui::prompts().msgBox(u"No Records Found."_s, ui::vbInformation, u"Quellbay"_s);
            return;
        }
        QString message;
        // The page covers the whole range, so the fixed word Report is passed where the other
        // report passes a customer code.
        if (!SaveReportAsWorkbook(*page, txtExportPath->text(), u"Report"_s, month(), &message))
            showFailure(message);
    } catch (const Error& e) {
        showFailure(u"The Following Error Occurered:\r\n"_s + e.description());
    }
}

} // namespace qb
