/*
 * Asks for a branch, a date range, items and a type of work order, then shows the maintenance
 * listing and prints it. The constructor only builds the controls; Form_Load must follow it to
 * fill the printers, dates and branches. Choosing a branch reloads the items into a list with one
 * extra row for external items. Both report buttons go through runListing, which turns the ticked
 * rows back into items by their position, so the list and the collection must keep the same order.
 */
#include "workorders/windows/frmDamageReport.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Twips.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "items/collItems.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "workorders/crMaintenanceListing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A global reset also drops the function set to stand in for showing this window, so it does not
// carry over.
const globals::ResetRegistrar reset([] { modalHook<frmDamageReport>() = nullptr; });

// Names and positions a widget and hands the same pointer back, so that creating, placing and
// storing it fit in one statement. Measures are given in twips and converted by px. The widget
// belongs to the parent it was created with.
template <class W> W* place(W* widget, const QString& name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Shows the wait cursor for as long as the object lives, also when the block is left by a return
// or an exception. Qt stacks override cursors, so each one set needs exactly one restore; copying
// is forbidden because a copy would restore once too often.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The VB colour number (0x00BBGGRR) as a style colour.
QString swatchColour(std::int32_t colour)
{
    // Red is in the lowest byte, the reverse of a style colour: 0x00FF8040 has red 40, green 80
    // and blue FF, and gives #4080ff.
    const auto c = static_cast<std::uint32_t>(colour);
    return QColor(static_cast<int>(c & 0xff), static_cast<int>((c >> 8) & 0xff), static_cast<int>((c >> 16) & 0xff)).name();
}

} // namespace

frmDamageReport::frmDamageReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmDamageReport"_s);
    setModal(true);
    setWindowTitle(u"Work Order Report"_s);

    lblBranch = place(new QLabel(u"Branch"_s, this), u"lblBranch"_s, 120, 165, 900, 285);
    cboBranch = place(new QComboBox(this), u"cboBranch"_s, 1080, 120, 4560, 345);
    shapeBranch = place(new QLabel(this), u"shapeBranch"_s, 5760, 120, 720, 345);
    // The activated signal comes only from the user's choice. Setting the index in code does not
    // raise it, which is why Form_Load calls the handler itself.
    connect(cboBranch, &QComboBox::activated, this, [this] { cboBranch_Click(); });

    lblStartDate = place(new QLabel(u"From"_s, this), u"lblStartDate"_s, 120, 645, 900, 285);
    dpDateStart = place(new QDateEdit(this), u"dpDateStart"_s, 1080, 600, 1800, 345);
    lblEndDate = place(new QLabel(u"To"_s, this), u"lblEndDate"_s, 3120, 645, 400, 285);
    dpDateEnd = place(new QDateEdit(this), u"dpDateEnd"_s, 3600, 600, 1800, 345);
    for (QDateEdit* d : {dpDateStart, dpDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    // Unlike activated, dateChanged is also raised by setDate, so both date rules run during
    // Form_Load and when one of them corrects a date.
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });

    // Radio buttons exclude each other within one parent, so the item choice in this box and the
    // type choice in the next one are independent.
    fraSelected = place(new QGroupBox(u"Items"_s, this), u"fraSelected"_s, 120, 1080, 6360, 4500);
    optAll = place(new QRadioButton(u"All"_s, fraSelected), u"optAll"_s, 150, 300, 1200, 285);
    optOne = place(new QRadioButton(u"Selected Only"_s, fraSelected), u"optOne"_s, 1500, 300, 2000, 285);
    // The clicked signal is not raised by setChecked, so ticking the button in code does not touch
    // the list.
    connect(optAll, &QRadioButton::clicked, this, [this] { optAll_Click(); });
    connect(optOne, &QRadioButton::clicked, this, [this] { optOne_Click(); });
    lvItems = place(new ListView(fraSelected), u"lvItems"_s, 150, 690, 6060, 3660);
    lvItems->setCheckBoxes(true);
    lvItems->setRootIsDecorated(false);
    lvItems->AddColumnHeader(u"Item Code"_s, 1500);
    lvItems->AddColumnHeader(u"Item Description"_s, 3900);

    fraType = place(new QGroupBox(u"Work Order"_s, this), u"fraType"_s, 120, 5700, 6360, 700);
    radAllWorkOrders = place(new QRadioButton(u"All"_s, fraType), u"radAllWorkOrders"_s, 150, 300, 1000, 285);
    radInternalWO = place(new QRadioButton(u"Internal"_s, fraType), u"radInternalWO"_s, 1500, 300, 1300, 285);
    radExternalWO = place(new QRadioButton(u"External"_s, fraType), u"radExternalWO"_s, 2950, 300, 1300, 285);
    radSupplierWO = place(new QRadioButton(u"Supplier"_s, fraType), u"radSupplierWO"_s, 4400, 300, 1300, 285);
    radAllWorkOrders->setChecked(true);

    lblReportPrint = place(new QLabel(u"Reports to :"_s, this), u"lblReportPrint"_s, 120, 6585, 1100, 285);
    cboReportPrinter = place(new QComboBox(this), u"cboReportPrinter"_s, 1260, 6540, 5220, 345);

    btnAcceptCustomer =
        place(new QPushButton(u"Report By Customer/Supplier"_s, this), u"btnAcceptCustomer"_s, 120, 7080, 2940, 420);
    btnAcceptItem = place(new QPushButton(u"Report By Hire Item"_s, this), u"btnAcceptItem"_s, 3120, 7080, 2100, 420);
    btnCancel = place(new QPushButton(u"Close"_s, this), u"btnCancel"_s, 5280, 7080, 1200, 420);
    connect(btnAcceptCustomer, &QPushButton::clicked, this, [this] { btnAcceptCustomer_Click(); });
    connect(btnAcceptItem, &QPushButton::clicked, this, [this] { btnAcceptItem_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(6600), px(7680));
}

frmDamageReport::~frmDamageReport() = default;

void frmDamageReport::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    cboReportPrinter->clear();
    const PrinterChoices printers = ReportPrinterChoices(WorkstationPrinters());
    cboReportPrinter->addItems(printers.Entries);
    cboReportPrinter->setCurrentIndex(printers.Selected);
    // Both to today first, so that neither date rule moves the other.
    const QDate today = clock::today();
    // The end goes first. A new date box starts at 1 January 2000, so moving the start to today
    // first would find it later than the end and pull it back to 2000.
    dpDateEnd->setDate(today);
    dpDateStart->setDate(today);
    // Has to exist before cboBranch_Click runs, as that clears and fills it.
    m_items = std::make_shared<collItems>();
    cboBranch->clear();
    // Entries follow the order of the branch table, so the chosen index leads straight back to the
    // branch. A branch without a country shows its city alone.
    for (const BranchEntry& b : BranchTable())
        cboBranch->addItem(b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
    if (cboBranch->count() > 0)
        cboBranch->setCurrentIndex(0);
    cboBranch_Click();
}

void frmDamageReport::cboBranch_Click()
{
    const int at = cboBranch->currentIndex();
    // With no branch chosen, or an index outside the table, the branch id stays as it was and the
    // items are looked up for that id.
    if (cboBranch->count() > 0 && at >= 0 && at < static_cast<int>(BranchTable().size())) {
        m_branchId = BranchTable()[static_cast<std::size_t>(at)].Id;
        // The branch id doubles as its colour, hence the id in the swatch.
        shapeBranch->setStyleSheet(u"background-color: "_s + swatchColour(m_branchId) + u"; border: 1px solid #404040;"_s);
    }
    m_items->Clear();
    m_items->FindBranchItems(m_branchId);
    lvItems->ClearListItems();
    // The list sorts by code, so the External Items row (no code) comes first and the items
    // follow in their collection's order.
    lvItems->setSorted(true);
    lvItems->setSortKey(0);
    for (const auto& item : *m_items) {
        ListItem* row = lvItems->AddListItem(item->Code());
        row->setSubItems(1, item->Description());
        row->setChecked(true);
    }
    ListItem* external = lvItems->AddListItem(QString());
    external->setSubItems(1, u"External Items"_s);
    external->setChecked(true);
    // A new branch starts with all rows ticked and the list locked, which is what All means. It is
    // set up here in full, since ticking optAll in code does not run its handler.
    lvItems->setEnabled(false);
    optAll->setChecked(true);
}

void frmDamageReport::optAll_Click()
{
    // While All is chosen the ticks can't be changed by hand.
    lvItems->setEnabled(false);
    for (int i = 1; i <= lvItems->ListItemCount(); ++i)
        lvItems->ListItems(i)->setChecked(true);
}

void frmDamageReport::optOne_Click()
{
    lvItems->setEnabled(true);
    for (int i = 1; i <= lvItems->ListItemCount(); ++i)
        lvItems->ListItems(i)->setChecked(false);
    // Row 1, the External Items row, stays ticked, so that the choice does not begin empty.
    if (lvItems->ListItemCount() > 0)
        lvItems->ListItems(1)->setChecked(true);
}

void frmDamageReport::dpDateStart_Change()
{
    // A start after the end is brought back to it: with the end on 10 March, 15 March becomes 10
    // March. The correction raises the signal again, but the dates are then equal and it stops
    // there.
    if (dpDateStart->date() > dpDateEnd->date())
        dpDateStart->setDate(dpDateEnd->date());
}

void frmDamageReport::dpDateEnd_Change()
{
    // The mirror rule: an end before the start is raised to the start, so the range covers at
    // least one day.
    if (dpDateEnd->date() < dpDateStart->date())
        dpDateEnd->setDate(dpDateStart->date());
}

void frmDamageReport::runListing(crMaintenanceListing& listing)
{
    auto selection = std::make_shared<collItems>();
    bool external = false;
    for (int k = 1; k <= lvItems->ListItemCount(); ++k) {
        if (!lvItems->ListItems(k)->Checked())
            continue;
        // Row 1 is the External Items row and has no item behind it, so row k stands for item k -
        // 1: row 3 is item 2 of the collection.
        if (k == 1)
            external = true;
        else if (k - 1 <= m_items->Count())
            selection->Add(m_items->Item(k - 1));
    }
    listing.dateFrom = DateTime::fromDate(dpDateStart->date());
    listing.dateTo = DateTime::fromDate(dpDateEnd->date());
    listing.Items = selection;
    listing.ExternalItems = external;
    // All is 0, Internal 1 and External 2; Supplier is not tested but is what remains, as 3.
    listing.ReportType = radAllWorkOrders->isChecked() ? 0 : radInternalWO->isChecked() ? 1 : radExternalWO->isChecked() ? 2 : 3;
    try {
        // Lasts through display and printing. On an error it is gone before the message appears,
        // because the block is unwound before the handler runs.
        const WaitCursor wait;
        listing.GenerateReport();
        // Nothing is printed when the display returns false.
        if (!listing.DisplayReport())
            return;
        std::int16_t copies = 1;
        PrintOutOnPrinter(listing, cboReportPrinter->currentText(), copies);
    } catch (const Error& e) {
        // The window stays usable for another run.
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
}

void frmDamageReport::btnAcceptCustomer_Click()
{
    crMaintenanceListing listing;
    runListing(listing);
}

void frmDamageReport::btnAcceptItem_Click()
{
    // The same run with another listing class; the choices are read and passed on in exactly the
    // same way.
    crMaintenanceListingItem listing;
    runListing(listing);
}

// Ends with Accepted, while closing by the title bar ends with Rejected.
void frmDamageReport::btnCancel_Click() { accept(); }

void frmDamageReport::closeEvent(QCloseEvent* event)
{
    // Qt's own closing is turned down, and the dialog is hidden and ended with a result instead.
    event->ignore();
    hide();
    done(QDialog::Rejected);
}

void OpenDamageReport(QWidget* parent)
{
    // The window lives only for this call. It is loaded before it is shown, as the constructor
    // leaves its lists empty.
    frmDamageReport window(parent);
    window.Form_Load();
    showModal(window);
}

} // namespace qb
