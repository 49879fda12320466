/*
 * Lists a month's work-order stock movements, lets the user tick rows and hands them to
 * StockExport, which does the queries, the file and the date formatting. The constructor only
 * builds and wires the controls, so Form_Load has to run before the window is shown. The
 * new/exported choice, month and year feed LoadMovements, which refills the list. The date
 * controls feed BuildDateFormat, which keeps m_datePattern; it stays empty while the pattern box
 * is unticked. ExportMovements reads the list and the controls into one request, runs it and then
 * lists the new movements again.
 */
#include "workorders/windows/frmWorkOrderStockExport.h"

#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "platform/system/Folders.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
// Full red when the red part is the low byte (0x0000FF in blue-green-red order). Read as
// red-green-blue, the same number would be blue.
constexpr std::int32_t Red = 255;

// Hands back the pointer it was given, in its concrete type, so creating, naming and storing a
// control fit in one expression. Ownership is not touched: the Qt parent passed to the widget's
// constructor deletes it.
template <class W>
W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// An Error carries its text in description(). Other exceptions give what(), read here as UTF-8.
QString errorText(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->description();
    return QString::fromUtf8(e.what());
}

} // namespace

// Builds the controls with this dialog or one of its group boxes as parent, so they are deleted
// with it. No data is read here, and the combo boxes and the list's columns stay empty until
// Form_Load.
frmWorkOrderStockExport::frmWorkOrderStockExport(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmWorkOrderStockExport"_s);
    setWindowTitle(u"Work Order Stock Export"_s);
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    radNew = named(new QRadioButton(u"New Work Order Transactions"_s, this), u"radNew"_s);
    radExported = named(new QRadioButton(u"Exported Work Order Transactions"_s, this), u"radExported"_s);
    radNew->setChecked(true);
    top->addWidget(radNew);
    top->addWidget(radExported);
    top->addWidget(new QLabel(u"Month :"_s, this));
    cboMonthFrom = named(new QComboBox(this), u"cboMonthFrom"_s);
    cboYearFrom = named(new QComboBox(this), u"cboYearFrom"_s);
    top->addWidget(cboMonthFrom);
    top->addWidget(cboYearFrom);
    top->addStretch();
    layout->addLayout(top);

    lvWoTrans = named(new ListView(this), u"lvWoTrans"_s);
    lvWoTrans->setCheckBoxes(true);
    layout->addWidget(lvWoTrans, 1);
    lblServiceH = named(new QLabel(u"Items Marked in Red are Service Items and Will Not be Exported, but Marked as "
                                   u"Exported in the Export Process. This is Charges With Physical Item Unchecked at "
                                   u"Edit Charge."_s,
                                   this),
                        u"lblServiceH"_s);
    lblServiceH->setWordWrap(true);
    layout->addWidget(lblServiceH);

    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel(u"System Date"_s, this), 0, 0);
    txtDateFormat = named(new TextBox(this), u"txtDateFormat"_s);
    settings->addWidget(txtDateFormat, 0, 1);
    settings->addWidget(new QLabel(u"Inventory Adjustment Account"_s, this), 1, 0);
    txtInventoryAdjustAcc = named(new TextBox(this), u"txtInventoryAdjustAcc"_s);
    settings->addWidget(txtInventoryAdjustAcc, 1, 1);
    lblPastelDateH = named(new QLabel(u"The Date Format Must be the Same as the Pastel Date Format! If not, Please "
                                      u"Select the Pastel Date Format Below:"_s,
                                      this),
                           u"lblPastelDateH"_s);
    lblPastelDateH->setWordWrap(true);
    settings->addWidget(lblPastelDateH, 2, 0, 1, 2);
    auto* pastel = named(new QGroupBox(u"Pastel Date Format"_s, this), u"framePastelDateFormat"_s);
    auto* pastelLayout = new QGridLayout(pastel);
    chkPastelDateFormat = named(new QCheckBox(u"Change to Pastel Date Format"_s, pastel), u"chkPastelDateFormat"_s);
    pastelLayout->addWidget(chkPastelDateFormat, 0, 0, 1, 2);
    // Radio buttons with the same parent exclude each other. Giving sequence and year their own
    // group boxes keeps three independent choices: new or exported, DMY/MDY/YMD, and short or long
    // year. With one shared parent, picking YMD would clear the year form.
    frameSequence = named(new QGroupBox(u"Sequence"_s, pastel), u"frameSequence"_s);
    auto* seq = new QHBoxLayout(frameSequence);
    radDMY = named(new QRadioButton(u"DMY"_s, frameSequence), u"radDMY"_s);
    radMDY = named(new QRadioButton(u"MDY"_s, frameSequence), u"radMDY"_s);
    radYMD = named(new QRadioButton(u"YMD"_s, frameSequence), u"radYMD"_s);
    radDMY->setChecked(true);
    seq->addWidget(radDMY);
    seq->addWidget(radMDY);
    seq->addWidget(radYMD);
    seq->addWidget(new QLabel(u"Separator"_s, frameSequence));
    txtSeparator = named(new TextBox(frameSequence), u"txtSeparator"_s);
    txtSeparator->setText(u"/"_s);
    seq->addWidget(txtSeparator);
    pastelLayout->addWidget(frameSequence, 1, 0);
    frameYear = named(new QGroupBox(u"Year"_s, pastel), u"frameYear"_s);
    auto* year = new QHBoxLayout(frameYear);
    radShortFormat = named(new QRadioButton(u"Short Format (YY)"_s, frameYear), u"radShortFormat"_s);
    radLongFormat = named(new QRadioButton(u"Long Format (YYYY)"_s, frameYear), u"radLongFormat"_s);
    radLongFormat->setChecked(true);
    year->addWidget(radShortFormat);
    year->addWidget(radLongFormat);
    pastelLayout->addWidget(frameYear, 1, 1);
    lblPastelDate = named(new QLabel(u"Pastel Date"_s, pastel), u"lblPastelDate"_s);
    txtPastelDate = named(new TextBox(pastel), u"txtPastelDate"_s);
    pastelLayout->addWidget(lblPastelDate, 2, 0);
    pastelLayout->addWidget(txtPastelDate, 2, 1);
    settings->addWidget(pastel, 3, 0, 1, 2);
    layout->addLayout(settings);
    // The pattern controls start hidden because their tick box starts unticked.
    // chkPastelDateFormat_Click shows and hides the same four widgets, so a control added to one
    // list belongs in the other too.
    for (QWidget* w : std::initializer_list<QWidget*>{frameSequence, frameYear, lblPastelDate, txtPastelDate})
        w->hide();

    prgSupervisorGeneral = named(new QProgressBar(this), u"prgSupervisorGeneral"_s);
    layout->addWidget(prgSupervisorGeneral);
    auto* buttons = new QHBoxLayout;
    btnSelectAll = named(new QPushButton(u"Select All"_s, this), u"btnSelectAll"_s);
    btnSelectNone = named(new QPushButton(u"Select None"_s, this), u"btnSelectNone"_s);
    btnExport = named(new QPushButton(u"Export"_s, this), u"btnExport"_s);
    btnCancel = named(new QPushButton(u"Close"_s, this), u"btnCancel"_s);
    buttons->addWidget(btnSelectAll);
    buttons->addWidget(btnSelectNone);
    buttons->addStretch();
    buttons->addWidget(btnExport);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    // The user's own changes only: code that sets these controls raises none of the signals.
    connect(radNew, &QRadioButton::clicked, this, [this] { radNew_Click(); });
    connect(radExported, &QRadioButton::clicked, this, [this] { radExported_Click(); });
    connect(cboMonthFrom, &QComboBox::activated, this, [this] { cboMonthFrom_Click(); });
    connect(cboYearFrom, &QComboBox::activated, this, [this] { cboYearFrom_Click(); });
    connect(chkPastelDateFormat, &QCheckBox::clicked, this, [this] { chkPastelDateFormat_Click(); });
    // A click on any of the five buttons, or typing in the separator box, rebuilds the whole
    // pattern from the current state. The handler therefore needs no word of which control
    // changed.
    for (QRadioButton* r : {radDMY, radMDY, radYMD, radShortFormat, radLongFormat})
        connect(r, &QRadioButton::clicked, this, [this] { DateFormatControl_Click(); });
    connect(txtSeparator, &QLineEdit::textEdited, this, [this] { DateFormatControl_Click(); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAll_Click(); });
    connect(btnSelectNone, &QPushButton::clicked, this, [this] { btnSelectNone_Click(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExport_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

// The order matters: LoadMovements reads the month and year combo boxes and adds rows under the
// columns, so both lists and the headers must be in place first. The first list shown is that of
// the new movements.
void frmWorkOrderStockExport::Form_Load()
{
    // A full bar is the resting state; ExportMovements returns it there after a run.
    prgSupervisorGeneral->setValue(prgSupervisorGeneral->maximum());
    txtInventoryAdjustAcc->setText(PastelParameters() ? PastelParameters()->InventoryAdjustAcc() : QString());
    // Today's date in the workstation's short form, shown so the user can compare it with the form
    // the package expects.
    txtDateFormat->setText(vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s));
    FillMonthList();
    FillYearList();
    SetupMovementColumns();
    LoadMovements(true);
}

// The combo box index runs from 0 and the month from 1. March, month 3, is selected at index 2,
// and LoadMovements adds the 1 back before it queries.
void frmWorkOrderStockExport::FillMonthList()
{
    cboMonthFrom->clear();
    cboMonthFrom->addItems(StockExport::MonthNames());
    cboMonthFrom->setCurrentIndex(clock::today().month() - 1);
}

// The list is built around the current year and its sixth entry is preselected, so this index
// depends on the order in which YearTexts returns the years. Selecting from code does not raise
// activated, so no load starts here.
void frmWorkOrderStockExport::FillYearList()
{
    cboYearFrom->clear();
    cboYearFrom->addItems(StockExport::YearTexts(clock::today().year()));
    cboYearFrom->setCurrentIndex(5);
}

// Can be run again on a filled list, as it first empties rows and headers. Headers count from 1
// and the last is removed until none is left. The width shares add up to 0.99 of the width
// obtained from ShareWidth.
void frmWorkOrderStockExport::SetupMovementColumns()
{
    lvWoTrans->ClearListItems();
    while (lvWoTrans->ColumnHeaderCount() > 0)
        lvWoTrans->RemoveColumnHeader(lvWoTrans->ColumnHeaderCount());
    const float w = lvWoTrans->ShareWidth(12900.0f);
    lvWoTrans->AddColumnHeader(u"ID"_s, w * 0.10f);
    lvWoTrans->AddColumnHeader(u"WO Number"_s, w * 0.10f);
    lvWoTrans->AddColumnHeader(u"Inventory"_s, w * 0.10f);
    lvWoTrans->AddColumnHeader(u"Description"_s, w * 0.40f);
    lvWoTrans->AddColumnHeader(u"Date"_s, w * 0.10f);
    lvWoTrans->AddColumnHeader(u"Store"_s, w * 0.10f);
    lvWoTrans->AddColumnHeader(u"Qty"_s, w * 0.09f, ListView::ColumnRight);
}

// Empties the list before the query, so a failed query leaves no rows of an earlier month behind,
// only the message. Rows come in unticked, and ticks set before a reload are lost.
void frmWorkOrderStockExport::LoadMovements(bool newMovements)
{
    lvWoTrans->ClearListItems();
    std::vector<StockMovementRow> rows;
    try {
        // The index is turned back into a month from 1 to 12. A year text that is not a number
        // becomes 0 through toInt.
        rows = StockExport::ListMovements(static_cast<std::int16_t>(cboMonthFrom->currentIndex() + 1),
                                          static_cast<std::int16_t>(cboYearFrom->currentText().toInt()), newMovements);
    } catch (const std::exception& e) {
        ui::prompts().msgBox(errorText(e), ui::vbCritical, Title);
        return;
    }
    for (const StockMovementRow& row : rows) {
        // The first column is more than display: ExportMovements turns its text back into a number
        // to identify the movement. It has to stay the plain ExportID, without grouping or prefix.
        ListItem* item = lvWoTrans->AddListItem(QString::number(row.ExportID));
        item->setSubItems(1, QString::number(row.WONumber));
        item->setSubItems(2, row.PastelCode);
        item->setSubItems(3, row.Description);
        item->setSubItems(4, vbFormat(Variant(row.TransDate), u"Short Date"_s));
        item->setSubItems(5, row.MultiStoreCode);
        item->setSubItems(6, vbFormat(Variant(row.QtyOut), u"0.00"_s));
        item->setChecked(false);
        // The item's own colour and tip are set apart from those of its six sub-items, so the loop
        // is needed to mark the whole row. A column added to the list has to raise the bound of 6.
        if (row.Service) {
            item->setForeColor(Red);
            item->setToolTipText(u"Service"_s);
            for (int k = 1; k <= 6; ++k) {
                item->setSubItemForeColor(k, Red);
                item->setSubItemToolTipText(k, u"Service"_s);
            }
        }
    }
}

// A new month or year keeps the mode the user is in; radNew alone decides it, as it and
// radExported exclude each other.
void frmWorkOrderStockExport::reloadInMode() { LoadMovements(radNew->isChecked()); }

void frmWorkOrderStockExport::radNew_Click() { LoadMovements(true); }
void frmWorkOrderStockExport::radExported_Click() { LoadMovements(false); }
void frmWorkOrderStockExport::cboMonthFrom_Click() { reloadInMode(); }
void frmWorkOrderStockExport::cboYearFrom_Click() { reloadInMode(); }

// Ticking builds a pattern at once from the controls as they stand, so the preview is filled
// before anything else is clicked. Unticking empties the pattern, the same state as before the
// first tick, while the separator and radio choices are kept for the next one.
void frmWorkOrderStockExport::chkPastelDateFormat_Click()
{
    const bool ticked = chkPastelDateFormat->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{frameSequence, frameYear, lblPastelDate, txtPastelDate})
        w->setVisible(ticked);
    if (ticked)
        BuildDateFormat();
    else
        m_datePattern.clear();
}

void frmWorkOrderStockExport::DateFormatControl_Click() { BuildDateFormat(); }

// Recomputes pattern and preview together so that the two never differ. DMY is the fallback when
// neither MDY nor YMD is chosen.
void frmWorkOrderStockExport::BuildDateFormat()
{
    const DateSequence sequence = radMDY->isChecked()   ? DateSequence::MDY
                                  : radYMD->isChecked() ? DateSequence::YMD
                                                        : DateSequence::DMY;
    m_datePattern = StockExport::BuildDateFormat(sequence, txtSeparator->text(), radLongFormat->isChecked());
    // The preview formats today's date with the member just set, so the assignment above must come
    // first.
    txtPastelDate->setText(FormatExportDate(DateTime::fromDate(clock::today())));
}

QString frmWorkOrderStockExport::FormatExportDate(const DateTime& date) const
{
    return StockExport::FormatExportDate(date, m_datePattern);
}

// With three rows, a call with 3 sets the range to 3 and the value to 0, and three calls with 0
// fill it. A fourth would leave it at 3 because the value is capped at the maximum. A negative
// number changes nothing.
void frmWorkOrderStockExport::ShowExportProgress(int rows)
{
    if (rows >= 1) {
        prgSupervisorGeneral->setMaximum(rows);
        prgSupervisorGeneral->setValue(0);
    } else if (rows == 0) {
        prgSupervisorGeneral->setValue(std::min(prgSupervisorGeneral->value() + 1, prgSupervisorGeneral->maximum()));
        // Paints at once, since the export runs inside a click handler and the event loop gets no
        // turn to draw the bar between steps.
        prgSupervisorGeneral->repaint();
    }
}

// List items count from 1. Service rows are ticked along with the others.
void frmWorkOrderStockExport::btnSelectAll_Click()
{
    for (int i = 1; i <= lvWoTrans->ListItemCount(); ++i)
        lvWoTrans->ListItems(i)->setChecked(true);
}

void frmWorkOrderStockExport::btnSelectNone_Click()
{
    for (int i = 1; i <= lvWoTrans->ListItemCount(); ++i)
        lvWoTrans->ListItems(i)->setChecked(false);
}

void frmWorkOrderStockExport::btnExport_Click() { ExportMovements(); }

// Checks the two setup values, takes a snapshot of list and controls, asks before overwriting,
// then runs the export. The early returns leave the list and its ticks as they were; once the
// export has started, the list is reloaded whether it succeeded or failed.
void frmWorkOrderStockExport::ExportMovements()
{
    const clsPastelParameter* pastel = PastelParameters().get();
    if (!pastel || pastel->ExportPath().isEmpty()) {
        ui::prompts().msgBox(u"Please Select the Export File Path at Setup Interface."_s, ui::vbInformation,
                             u"Export File Path"_s);
        return;
    }
    if (pastel->InventoryAdjustAcc().isEmpty()) {
        ui::prompts().msgBox(u"Please Select the Inventory Adjustment Account at Setup Interface."_s, ui::vbInformation,
                             u"Inventory Adjustment Account"_s);
        return;
    }
    StockExportRequest request;
    request.folder = pastel->ExportPath();
    request.newMovements = radNew->isChecked();
    request.yearText = cboYearFrom->currentText();
    request.monthName = cboMonthFrom->currentText();
    request.account = pastel->InventoryAdjustAcc();
    request.datePattern = m_datePattern;
    // Without a signed-in user the request carries user 0.
    request.userId = CurrentUser() ? CurrentUser()->Id() : std::int16_t{0};
    // Unticked rows go along too, each with its tick state, so the export receives the list as
    // shown and not just a selection.
    for (int i = 1; i <= lvWoTrans->ListItemCount(); ++i) {
        const ListItem* item = lvWoTrans->ListItems(i);
        request.rows.append({item->Text().toInt(), item->Checked()});
    }
    try {
        // The name is worked out here for the overwrite question; the request holds the parts of
        // the name, not the name itself. It is converted from a Windows path so that QFileInfo can
        // look it up on this platform.
        const QString name = fromWindowsPath(StockExport::ExportFileName(
            request.folder, request.newMovements, request.yearText, request.monthName, StockExport::NextExportNumber()));
        if (QFileInfo::exists(name) &&
            ui::prompts().msgBox(u"Overwrite existing file?"_s, ui::vbYesNo | ui::vbExclamation, Title) != ui::vbYes)
            return;
    } catch (const std::exception& e) {
        ui::prompts().msgBox(errorText(e), ui::vbCritical, Title);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowExportProgress(lvWoTrans->ListItemCount());
    // The error text is kept instead of shown in the catch block, so that success and failure both
    // pass the lines that restore the cursor and fill the bar.
    QString error;
    try {
        // The callback passes 0, which moves the bar on by one step.
        StockExport::ExportMovements(request, [this] { ShowExportProgress(0); });
    } catch (const std::exception& e) {
        error = errorText(e);
    }
    // The wait cursor is removed before the message box appears, so the user does not answer it
    // under a busy cursor.
    QApplication::restoreOverrideCursor();
    prgSupervisorGeneral->setValue(prgSupervisorGeneral->maximum());
    if (!error.isEmpty())
        ui::prompts().msgBox(error, ui::vbCritical, Title);
    // Setting the button from code raises no clicked signal, so the load is called by hand. It
    // takes the new-movements mode even after an export of earlier ones.
    radNew->setChecked(true);
    LoadMovements(true);
}

// Hiding a QDialog also ends its exec() loop, so a modal caller gets control back while the window
// object still exists.
void frmWorkOrderStockExport::btnCancel_Click() { hide(); }

} // namespace qb
