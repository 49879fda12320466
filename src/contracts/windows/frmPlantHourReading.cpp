/*
 * Captures and corrects actual and billable hour readings for the lines of one hire contract. The
 * window has two modes that share the list lvPlantItems: the contract's lines, and the stored
 * readings of the line picked last. A click on a row fills the selection members, and
 * btnAccept_Click builds or finds a reading from them, saves it and returns to the lines. The
 * contract number lives in the text of lblVolume, so that label has to be set before anything that
 * loads by contract. Closing goes through QueryUnload, which leaves reading mode first and asks
 * before typed hours are dropped.
 */
#include "contracts/windows/frmPlantHourReading.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/collPlantHourReading.h"
#include "contracts/collSuppHourReadings.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectContract.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Sets this window type's modal hook back to null when the registered resets run. The unnamed
// namespace keeps the name reset local, since other window sources define one too.
const globals::ResetRegistrar reset([] { modalHook<frmPlantHourReading>() = nullptr; });

// Finds the stored reading in the side's list, marked stored, or gives a new one.
template <class List, class Reading, class Match>
std::shared_ptr<clsHourReading> storedOrNew(const QString& custCode, const Match& match)
{
    // The whole list for the customer code is loaded and searched in order, so the first match
    // wins. Reading must derive from clsHourReading, because both kinds are handed back through
    // that base.
    List list;
    list.GetPlantHourReadings(custCode);
    for (const auto& r : list)
        if (match(*r)) {
            // IsNew() is what btnAccept_Click uses to tell a found reading from a fresh one, so
            // the mark has to be cleared before the reading is returned. The shared pointer keeps
            // the reading alive after list goes out of scope.
            r->setIsNew(false);
            return r;
        }
    return std::make_shared<Reading>();
}

} // namespace

// Builds the controls and wires them, but loads no contract data; OpenPlantHourReadings or
// btnSearch_Click does that afterwards. Qt parents own the widgets, so the raw pointer members
// need no delete.
frmPlantHourReading::frmPlantHourReading(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPlantHourReading"_s);
    setWindowTitle(u"Plant Hour Reading"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());

    Frame1 = Named(new QGroupBox(this), "Frame1");
    lblVolume = Named(new QLabel(Frame1), "lblVolume");
    txtVolumeDesc = Named(new QLineEdit(Frame1), "txtVolumeDesc");
    txtVolumeDesc->setReadOnly(true);
    lblContract = Named(new QLabel(Frame1), "lblContract");
    lblCustSuppCode = Named(new QLabel(Frame1), "lblCustSuppCode");
    txtCustSuppDesc = Named(new QLineEdit(Frame1), "txtCustSuppDesc");
    txtCustSuppDesc->setReadOnly(true);
    lblDateStart = Named(new QLabel(Frame1), "lblDateStart");
    lblDateEnd = Named(new QLabel(Frame1), "lblDateEnd");
    lblSiteH = Named(new QLabel(u"Site Number:"_s, Frame1), "lblSiteH");
    lblSite = Named(new QLabel(Frame1), "lblSite");
    txtSiteDesc = Named(new QLineEdit(Frame1), "txtSiteDesc");
    txtSiteDesc->setReadOnly(true);
    // The header's values show in sunken panels beside their captions, also while still empty.
    for (QLabel* value : {lblVolume, lblContract, lblCustSuppCode, lblDateStart, lblDateEnd, lblSite}) {
        value->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        value->setMinimumWidth(110);
    }
    btnSearch = Named(new QPushButton(Frame1), "btnSearch");
    btnSearch->setIcon(Picture(u"Search"_s));
    // Push buttons in a QDialog are auto-default unless told otherwise. Turning that off here and
    // on btnEdit leaves btnAccept as the button that Enter presses while the user types.
    btnSearch->setAutoDefault(false);
    auto* header = new QGridLayout(Frame1);
    header->addWidget(new QLabel(u"Contract Volume #"_s, Frame1), 0, 0);
    header->addWidget(lblVolume, 0, 1);
    header->addWidget(txtVolumeDesc, 0, 2, 1, 2);
    header->addWidget(btnSearch, 0, 4);
    header->addWidget(new QLabel(u"Contract Number:"_s, Frame1), 1, 0);
    header->addWidget(lblContract, 1, 1);
    header->addWidget(new QLabel(u"Start Date:"_s, Frame1), 1, 2);
    header->addWidget(lblDateStart, 1, 3);
    header->addWidget(new QLabel(u"Customer Code:"_s, Frame1), 2, 0);
    header->addWidget(lblCustSuppCode, 2, 1);
    header->addWidget(txtCustSuppDesc, 2, 2, 1, 3);
    header->addWidget(new QLabel(u"End Date:"_s, Frame1), 3, 2);
    header->addWidget(lblDateEnd, 3, 3);
    header->addWidget(lblSiteH, 4, 0);
    header->addWidget(lblSite, 4, 1);
    header->addWidget(txtSiteDesc, 4, 2, 1, 3);

    FrameSearch = Named(new QGroupBox(this), "FrameSearch");
    txtSearch = Named(new QLineEdit(FrameSearch), "txtSearch");
    auto* search = new QHBoxLayout(FrameSearch);
    search->addWidget(new QLabel(u"Search:"_s, FrameSearch));
    search->addWidget(txtSearch, 1);

    FrameInput = Named(new QGroupBox(this), "FrameInput");
    dtItemUsedDate = Named(new QDateEdit(FrameInput), "dtItemUsedDate");
    dtItemUsedDate->setCalendarPopup(true);
    dtItemUsedDate->setDisplayFormat(regional().shortDateFormat);
    txtActualHours = Named(new QLineEdit(FrameInput), "txtActualHours");
    txtBillableHours = Named(new QLineEdit(FrameInput), "txtBillableHours");
    btnEdit = Named(new QPushButton(u"Edit"_s, FrameInput), "btnEdit");
    btnEdit->setToolTip(u"Edit Readings for selected item."_s);
    btnEdit->setAutoDefault(false);
    auto* input = new QGridLayout(FrameInput);
    input->addWidget(new QLabel(u"Date of Reading:"_s, FrameInput), 0, 0);
    input->addWidget(dtItemUsedDate, 0, 1);
    input->addWidget(new QLabel(u"Actual Hour Reading:"_s, FrameInput), 1, 0);
    input->addWidget(txtActualHours, 1, 1);
    input->addWidget(new QLabel(u"Billable Hour Reading:"_s, FrameInput), 2, 0);
    input->addWidget(txtBillableHours, 2, 1);
    input->addWidget(btnEdit, 3, 1, Qt::AlignRight);

    lvPlantItems = Named(new ListView(this), "lvPlantItems");
    btnAccept = Named(new QPushButton(u"Accept"_s, this), "btnAccept");
    // btnAccept belongs to the dialog and not to FrameInput, so disabling the frame does not reach
    // it. Its state follows the two hour fields through txtHours_Change.
    btnAccept->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Frame1, 0, 0, 1, 2);
    layout->addWidget(FrameSearch, 1, 0, 1, 2);
    layout->addWidget(lvPlantItems, 2, 0, 1, 2);
    layout->addWidget(FrameInput, 3, 0);
    layout->addWidget(btnAccept, 3, 1, Qt::AlignBottom);
    // Only the list's row stretches, so extra window height goes to the list.
    layout->setRowStretch(2, 1);

    // textChanged also fires when code sets or clears a field, unlike textEdited. The handlers
    // therefore run during loading and resetting too, which ResetInput relies on to disable
    // btnAccept.
    connect(txtSiteDesc, &QLineEdit::textChanged, this, [this] { txtSiteDesc_Change(); });
    connect(txtActualHours, &QLineEdit::textChanged, this, [this] { txtHours_Change(); });
    connect(txtBillableHours, &QLineEdit::textChanged, this, [this] { txtHours_Change(); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    connect(lvPlantItems, &QTreeWidget::itemClicked, this, [this] { lvPlantItems_ItemClick(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });

    // Loading: nothing selected, no reading after today.
    FrameInput->setEnabled(false);
    // The maximum applies to dates set by code as well: QDateEdit pulls a later date back to the
    // limit.
    dtItemUsedDate->setMaximumDate(clock::today());
    dtItemUsedDate->setDate(clock::today());
    SetFirstSize(*this, 10800, 8400);
}

// Call this before the header and the lines are filled, because txtSiteDesc_Change and
// LoadPlantItems read the flag when they run. Changing it later does not reload the list.
void frmPlantHourReading::setIsSupplierSide(bool supplierSide)
{
    m_supplierSide = supplierSide;
    setWindowTitle(supplierSide ? u"Plant Hour Readings - Supplier Side"_s : u"Plant Hour Readings - Customer Side"_s);
    lblSiteH->setText(supplierSide ? u"Supplier Code:"_s : u"Site Number:"_s);
}

// The label's text is the only place the contract number is kept. toInt() gives 0 for empty or
// non-numeric text, so 0 stands for no contract.
std::int32_t frmPlantHourReading::contractNumber() const { return lblVolume->text().trimmed().toInt(); }

// QLabel has no signal for a changed text, so whoever sets lblVolume has to call this by hand.
void frmPlantHourReading::lblVolume_Change()
{
    clsGroupReservation contract;
    contract.LoadFromId(contractNumber());
    txtVolumeDesc->setText(contract.Description());
}

void frmPlantHourReading::txtSiteDesc_Change()
{
    // On the supplier side lblSite holds the supplier's number, written by lvPlantItems_ItemClick
    // just before it sets txtSiteDesc. Without this return, that second assignment would replace
    // the supplier's number with the contract's site number.
    if (m_supplierSide)
        return;
    clsGroupReservation contract;
    contract.LoadFromId(contractNumber());
    lblSite->setText(contract.siteNumber());
}

// Rebuilds the list for line mode and reloads it, so a reading just saved can show up in the last
// column. It leaves m_readingMode alone; callers clear that flag first, or a click would be taken
// for a reading row.
void frmPlantHourReading::ItemColumnHeaders()
{
    // Column positions count from 1 and the rest move up after a removal, so taking out position 1
    // until none is left empties the header.
    lvPlantItems->clear();
    while (lvPlantItems->ColumnHeaderCount() > 0)
        lvPlantItems->RemoveColumnHeader(1);
    // The five widths add up to 10400 and the three in ReadingColumnHeaders to 10398, so both
    // modes fill about the same width.
    lvPlantItems->AddColumnHeader(u"Booking Number"_s, 1580);
    lvPlantItems->AddColumnHeader(u"Item Code"_s, 1580);
    lvPlantItems->AddColumnHeader(u"Item Description"_s, 3080);
    lvPlantItems->AddColumnHeader(u"Status"_s, 2080);
    lvPlantItems->AddColumnHeader(u"Last Reading"_s, 2080);
    LoadPlantItems();
}

void frmPlantHourReading::LoadPlantItems()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on every way out, including an exception from the query
    // or while rows are added.
    const struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    lvPlantItems->ClearListItems();
    // The qb:: prefix is needed: inside the class the plain name finds this member function, which
    // hides the free function that runs the query. The booking number becomes the row's text and
    // the item code its first sub-item, the two values lvPlantItems_ItemClick reads back.
    for (const PlantItemLine& line : qb::LoadPlantItems(contractNumber(), lblCustSuppCode->text(), m_supplierSide)) {
        ListItem* row = lvPlantItems->AddListItem(line.BookingNumber);
        row->setSubItems(1, line.ItemCode);
        row->setSubItems(2, line.Description);
        row->setSubItems(3, line.Status);
        row->setSubItems(4, line.LastReading);
    }
}

// Turns the list over to the stored readings of the selected line. btnEdit_Click sets
// m_readingMode beforehand, so clicks on the new rows are read as readings. The input frame stays
// disabled until a row is clicked, and search is hidden because it works on booking numbers.
void frmPlantHourReading::ReadingColumnHeaders()
{
    lvPlantItems->clear();
    while (lvPlantItems->ColumnHeaderCount() > 0)
        lvPlantItems->RemoveColumnHeader(1);
    lvPlantItems->AddColumnHeader(u"Reading Date"_s, 3466);
    lvPlantItems->AddColumnHeader(u"Billable Hour Reading"_s, 3466);
    lvPlantItems->AddColumnHeader(u"Actual Hour Reading"_s, 3466);
    FrameInput->setEnabled(false);
    FrameSearch->setVisible(false);
    btnEdit->setVisible(false);
    ShowItemReadings();
}

void frmPlantHourReading::ShowItemReadings()
{
    // m_readings and the rows must keep the same order and length, since a clicked row finds its
    // reading by position. Sorting or filtering the rows alone would put the wrong reading into
    // the input fields.
    m_readings = ItemReadings(m_supplierSide, lblCustSuppCode->text(), m_selectedBooking.toInt(), contractNumber(),
                              m_selectedItem);
    for (const StoredHourReading& r : m_readings) {
        ListItem* row = lvPlantItems->AddListItem(ReadingDateText(r.ReadingDate));
        row->setSubItems(1, r.BillablePlantHour.toString());
        row->setSubItems(2, r.PlantHour.toString());
    }
}

void frmPlantHourReading::lvPlantItems_ItemClick()
{
    const ListItem* row = lvPlantItems->SelectedItem();
    if (!row)
        return;
    FrameInput->setEnabled(true);
    if (m_readingMode) {
        // Row indexes start at 1 and the vector at 0, so row 3 reads m_readings[2]. at() throws
        // rather than reading past the end if the two ever differ.
        const StoredHourReading& r = m_readings.at(static_cast<std::size_t>(row->Index() - 1));
        // The stored date is kept whole, because the date field receives only its day part and
        // btnAccept_Click looks the reading up by an exact comparison.
        m_readingDate = r.ReadingDate;
        dtItemUsedDate->setDate(r.ReadingDate.date());
        txtBillableHours->setText(r.BillablePlantHour.toString());
        txtActualHours->setText(r.PlantHour.toString());
        return;
    }
    btnEdit->setVisible(true);
    // These two values identify the line for saving and for loading its readings. They outlast a
    // reload of the list, while the disabled FrameInput makes the user click a line again before
    // typing.
    m_selectedBooking = row->Text();
    m_selectedItem = row->SubItems(1);
    if (m_supplierSide)
        if (const auto supplier = SupplierOfLine(m_selectedBooking.toInt())) {
            lblSite->setText(supplier->Number);
            txtSiteDesc->setText(supplier->Description);
        }
}

// Tests only that both fields hold some text, so "abc" enables the button too; btnAccept_Click
// does the numeric check.
void frmPlantHourReading::txtHours_Change()
{
    btnAccept->setEnabled(!txtActualHours->text().isEmpty() && !txtBillableHours->text().isEmpty());
}

void frmPlantHourReading::txtSearch_Change()
{
    if (m_readingMode)
        return;
    QStringList texts;
    for (int r = 1; r <= lvPlantItems->ListItemCount(); ++r)
        texts << lvPlantItems->ListItems(r)->Text();
    // The search covers the booking numbers only. The result counts from 0 and is negative when
    // nothing fits, while list items count from 1, so result 0 selects ListItems(1).
    const int row = IncrementalSearchRow(texts, txtSearch->text());
    if (row < 0)
        return;
    ListItem* item = lvPlantItems->ListItems(row + 1);
    lvPlantItems->setSelectedItem(item);
    item->EnsureVisible();
}

void frmPlantHourReading::warnAlreadyCaptured()
{
    ui::prompts().msgBox(u"Reading already captured for current item with specified date.\nEither edit the reading "
                         u"via the Edit button or select new Reading Date"_s,
                         ui::vbExclamation, ui::applicationTitle());
}

// Saves the input in either mode. In line mode a stored reading for the same booking, contract,
// item and date stops the save; in reading mode that stored reading is the one being changed.
// Fields, mode and list are reset only after Save() returns, so a refused or failed save keeps
// what was typed.
void frmPlantHourReading::btnAccept_Click()
{
    // Both texts are checked before toCurrency() converts them further down.
    if (!Variant(txtActualHours->text()).isNumeric() || !Variant(txtBillableHours->text()).isNumeric()) {
        ui::prompts().msgBox(u"Hour Readings not Numeric!\nPlease change values and try again."_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    const QString custCode = lblCustSuppCode->text();
    // In line mode the key date comes from the date field. In reading mode it stays the date taken
    // from the clicked row, which is how the stored reading is found again.
    if (!m_readingMode)
        m_readingDate = DateTime::fromDate(dtItemUsedDate->date());
    const std::int32_t group = contractNumber();
    // All four parts must agree: booking, contract, item and date. The booking is compared as
    // text, so m_selectedBooking has to be the plain decimal number without padding or separators.
    const auto match = [&](const clsHourReading& r) {
        return QString::number(r.BookingNumber()) == m_selectedBooking && r.GroupNumber() == group &&
            r.ItemCode() == m_selectedItem && r.ReadingDate() == m_readingDate;
    };
    const std::shared_ptr<clsHourReading> reading =
        m_supplierSide ? storedOrNew<collSuppHourReadings, clsSupplierHourReading>(custCode, match)
                       : storedOrNew<collPlantHourReading, clsPlantHourReading>(custCode, match);
    // storedOrNew clears the new mark only on a reading it found, so in line mode a reading that
    // is not new means the date is already taken.
    if (!m_readingMode && !reading->IsNew()) {
        warnAlreadyCaptured();
        return;
    }
    reading->setReadingDate(DateTime::fromDate(dtItemUsedDate->date()));
    reading->setBookingNumber(m_selectedBooking.toInt());
    reading->setItemCode(m_selectedItem);
    reading->setGroupNumber(group);
    reading->setPlantHour(Variant(txtActualHours->text()).toCurrency());
    reading->setBillablePlantHour(Variant(txtBillableHours->text()).toCurrency());
    reading->setCustCode(custCode);
    try {
        reading->Save();
    } catch (const Error& e) {
        // Another workstation stored the line's reading meanwhile, or the save failed: nothing
        // was written and the input stays.
        if (e.number() == hour_reading_error::ReadingExists)
            warnAlreadyCaptured();
        else
            ShowErrorMessage(e);
        return;
    }
    if (m_readingMode) {
        m_readingMode = false;
        FrameSearch->setVisible(true);
    }
    ResetInput();
    ItemColumnHeaders();
    // Set once and not cleared again, so a later cancelled or failed entry does not hide the
    // earlier save from the opener.
    m_accepted = true;
}

// Returns the input to its resting state after a save or after reading mode. Clearing both hour
// fields also disables btnAccept through txtHours_Change, and keeps QueryUnload from asking about
// unsaved input.
void frmPlantHourReading::ResetInput()
{
    dtItemUsedDate->setDate(clock::today());
    dtItemUsedDate->setEnabled(true);
    btnSearch->setEnabled(true);
    txtActualHours->clear();
    txtBillableHours->clear();
    FrameInput->setEnabled(false);
}

void frmPlantHourReading::btnEdit_Click()
{
    if (m_selectedBooking.isEmpty())
        return;
    // Contract search and date are locked while readings are corrected: another contract would not
    // belong to the rows in m_readings, and the date is part of the key. ResetInput unlocks both.
    btnSearch->setEnabled(false);
    m_readingMode = true;
    dtItemUsedDate->setEnabled(false);
    ReadingColumnHeaders();
}

// Replaces the contract in the header with one picked from the contracts on rent. The header stays
// as it was if the user keeps the unsaved hours or picks nothing.
void frmPlantHourReading::btnSearch_Click()
{
    if ((!txtActualHours->text().isEmpty() || !txtBillableHours->text().isEmpty()) &&
        ui::prompts().msgBox(u"Current transaction not yet saved!  Are you sure you want to Continue?"_s,
                             ui::vbExclamation | ui::vbYesNo, ui::applicationTitle()) == ui::vbNo)
        return;
    frmSelectContract picker(this);
    picker.setItemType(u"Contract"_s);
    picker.radAll->setEnabled(false);
    picker.radProvisionalConfirmed->setEnabled(false);
    picker.radReturned->setEnabled(false);
    picker.radOnRent->setChecked(true);
    // setChecked() does not emit clicked, so the picker's handler is called directly for the
    // preset choice to take effect.
    picker.radStatus_Click();
    picker.ShowModal();
    const ListItem* chosen = picker.SelectedItem();
    if (picker.Code.isEmpty() || !chosen)
        return;
    // The number goes in first, because lblVolume_Change, the LoadFromId call below and the
    // handler behind txtSiteDesc all read it from this label. The sub-item numbers used next are
    // column positions in the picker's list and must change along with it.
    lblVolume->setText(chosen->Text().trimmed());
    lblVolume_Change();
    lblCustSuppCode->setText(chosen->SubItems(4));
    lblDateStart->setText(chosen->SubItems(6));
    lblDateEnd->setText(chosen->SubItems(2));
    txtCustSuppDesc->setText(chosen->SubItems(5));
    clsGroupReservation contract;
    contract.LoadFromId(contractNumber());
    lblContract->setText(QString::number(contract.ContractID()));
    if (!m_supplierSide) {
        txtSiteDesc->setText(contract.SiteDescription());
        // Set directly because textChanged does not fire when the new text equals the old one. Two
        // contracts with the same site description would otherwise leave the first one's site
        // number showing.
        lblSite->setText(contract.siteNumber());
    }
    ItemColumnHeaders();
    FrameInput->setEnabled(false);
}

// Goes back to the lines without saving. The flag is cleared first so that the reloaded rows are
// treated as lines again.
void frmPlantHourReading::LeaveReadingMode()
{
    m_readingMode = false;
    btnEdit->setVisible(true);
    FrameSearch->setVisible(true);
    ResetInput();
    ItemColumnHeaders();
}

// In reading mode the first close request only returns to the lines, and it takes a second one to
// close the window. In line mode the question comes up only if an hour field holds text.
bool frmPlantHourReading::QueryUnload()
{
    if (m_readingMode) {
        LeaveReadingMode();
        return false;
    }
    if (!txtActualHours->text().isEmpty() || !txtBillableHours->text().isEmpty())
        return ui::prompts().msgBox(u"Current transaction not yet saved!  Are you sure you want to Exit?"_s,
                                    ui::vbExclamation | ui::vbYesNo, ui::applicationTitle()) == ui::vbYes;
    return true;
}

void frmPlantHourReading::closeEvent(QCloseEvent* event)
{
    if (QueryUnload())
        event->accept();
    else
        event->ignore();
}

// Escape arrives here and the close box in closeEvent, so both have to ask QueryUnload to follow
// the same rules.
void frmPlantHourReading::reject()
{
    if (QueryUnload())
        QDialog::reject();
}

// The order matters: the side first, then the contract number, then the remaining header, and the
// lines last, since loading them reads the side, the number and the customer code from the window.
// The window is a local object, so Accepted() can still be read after the modal loop ends.
bool OpenPlantHourReadings(QWidget* parent, const HourReadingHeader& header)
{
    frmPlantHourReading window(parent);
    window.setIsSupplierSide(header.SupplierSide);
    // Contract number 0 opens the window without lines, and the user finds a contract with
    // btnSearch.
    if (header.ContractNumber != 0) {
        window.lblVolume->setText(QString::number(header.ContractNumber));
        window.lblVolume_Change();
    }
    window.lblCustSuppCode->setText(header.CustomerCode);
    window.lblContract->setText(header.ContractID);
    window.lblDateStart->setText(header.DateStart);
    window.lblDateEnd->setText(header.DateEnd);
    window.txtCustSuppDesc->setText(header.CustomerName);
    // Setting the description runs txtSiteDesc_Change, which fetches the site number for the
    // contract number set above.
    if (!header.SupplierSide)
        window.txtSiteDesc->setText(header.SiteDescription);
    if (header.ContractNumber != 0)
        window.ItemColumnHeaders();
    showModal(window);
    return window.Accepted();
}

} // namespace qb
