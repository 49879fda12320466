// Creating the window, loading a booking into it, the new-booking defaults, the first
// activation, the status and unit lists and the locks of an invoiced booking.

#include "contracts/windows/frmDetailsStorage/frmDetailsStorage.h"

#include "accounting/PastelRecordset.h"
#include "bookings/ChartSettings.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/PropertyBookingRules.h"
#include "contracts/StorageBookingRules.h"
#include "controls/NamedControls.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const clsCaptions* words() { return Captions().get(); }
bool packageLinked() { return TPInterfaceType() == 1; }
// False as well when no parameters are loaded, so the tag controls stay off until the setting can
// be read.
bool accessControl() { return Parameters() && Parameters()->UseAccessControl(); }

// The search goes through all nested children, so the controls of every tab are found.
// QDateTimeEdit also matches the date and time boxes derived from it. Labels, frames, grids and
// the tab widget are not collected, which leaves the tabs open for browsing on a locked booking.
QList<QWidget*> inputControls(QWidget& window)
{
    QList<QWidget*> list;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (qobject_cast<TextBox*>(w) || qobject_cast<ComboBox*>(w) || qobject_cast<QPushButton*>(w) ||
            qobject_cast<QRadioButton*>(w) || qobject_cast<QDateTimeEdit*>(w) || qobject_cast<QTreeWidget*>(w))
            list << w;
    return list;
}

// An empty code returns before any query, and a code without a match gives an empty text, so the
// result can go into the box unchecked.
QString agentDescription(const QString& code)
{
    if (code.isEmpty())
        return QString();
    // The agents are the linked package's: read through its recordset, the code quoted.
    PastelRecordset agents;
    agents.setPastelInterface(true);
    agents.OpenRS(u"SELECT Description FROM SalesmanMaster WHERE Code LIKE "_s + SqlString(code));
    const QString description = agents.Eof() ? QString() : agents.GetFields(u"Description"_s).toString();
    agents.CloseRS();
    return description;
}

} // namespace

frmDetailsStorage::frmDetailsStorage(QWidget* parent)
    : QDialog(parent), m_reservation(std::make_shared<clsReservation>())
{
    // The widget pointers start as null and m_controls starts empty, so these three calls come
    // before anything that touches a control.
    buildWindow();
    attachControls();
    connectHandlers();
    // The window shows and takes the price with tax only.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPriceExcl, txtPriceExcl, lblTaxH, lblVAT})
        w->hide();
    SetCaptions();
    if (!accessControl()) {
        frameTags->setEnabled(false);
        frameTags->hide();
    }
    setDateLimits();
    // Where agents are compulsory the user must be able to choose one.
    frameAgent->setVisible(packageLinked() || (Parameters() && Parameters()->ForceAgentCommission()));
    btnAccept->setEnabled(true);
    FillItemList();
    // Row 0 holds the headings and stays; FillCostsSummary cuts the grid back to this one row and
    // writes five cells for each row it adds.
    fgQuickView->setAllowSelection(false);
    fgQuickView->setCols(5);
    fgQuickView->setFixedCols(0);
    fgQuickView->setRows(1);
    const std::array<QString, 5> headings{u"Description"_s, u"Qty"_s, u"Tax"_s, u"Excl"_s, u"Incl"_s};
    // The description column is wider than the design's so that journal texts are not cut.
    const std::array<std::int32_t, 5> widths{4500, 500, 1000, 1000, 1000};
    for (std::int32_t c = 0; c < 5; ++c) {
        fgQuickView->setTextMatrix(0, c, headings[static_cast<std::size_t>(c)]);
        fgQuickView->setColWidth(c, widths[static_cast<std::size_t>(c)]);
        fgQuickView->setColAlignment(c, static_cast<std::int16_t>(c == 0 ? 1 : c == 1 ? 4 : 7));
    }
}

frmDetailsStorage::~frmDetailsStorage() = default;

std::int32_t frmDetailsStorage::ReservationNumber() const { return m_reservation->BookingNumber(); }

// A fresh booking object replaces the old one, so nothing of a booking shown earlier carries over.
// m_loaded is false for as long as LoadBooking fills the fields. The Accept button is judged last,
// because it depends on the status and comments just filled in.
void frmDetailsStorage::setReservationNumber(std::int32_t number)
{
    m_loaded = false;
    m_reservation = std::make_shared<clsReservation>();
    m_reservation->setBookingNumber(number);
    LoadBooking();
    m_loaded = true;
    UpdateAcceptButton();
}

DateTime frmDetailsStorage::dateArrival() const { return DateTime::fromDate(dpResDateStart->date()); }
void frmDetailsStorage::setDateArrival(const DateTime& value) { dpResDateStart->setDate(value.date()); }
DateTime frmDetailsStorage::dateDeparture() const { return DateTime::fromDate(dpResDateEnd->date()); }
void frmDetailsStorage::setDateDeparture(const DateTime& value) { dpResDateEnd->setDate(value.date()); }
void frmDetailsStorage::setItemCode(const QString& code) { cboItems->setCurrentText(code); }

// Judged by the number box alone: "New Reservation" is not numeric and gives true, while "1042"
// gives false. Once SaveBooking has written the number there, the booking counts as stored.
bool frmDetailsStorage::newBooking() const { return !Variant(txtBookingNumber->text()).isNumeric(); }

void frmDetailsStorage::SetCaptions()
{
    const clsCaptions* c = words();
    // Without captions the labels keep the texts they were built with.
    if (!c)
        return;
    lblBookingNumber->setText(c->ReservationCaption() + u" Number"_s);
    lblCustomerCode->setText(c->CustomerCaption() + u" Code"_s);
    lblItemNumber->setText(c->ItemCaption() + u"  Number"_s);
    lblCategory->setText(c->CategoryCaption());
    lblArrivalDate->setText(c->ActionStart() + u" Date"_s);
    lblTimeArrival->setText(c->ActionStart() + u" Time"_s);
    lblDepartureDate->setText(c->ActionEnd() + u" Date"_s);
    lblTimeDeparture->setText(c->ActionEnd() + u" Time"_s);
    optPriceCalculation[1]->setText(c->CategoryCaption());
    optPriceCalculation[2]->setText(c->ItemCaption());
}

void frmDetailsStorage::setDateLimits()
{
    // With no chart date set, the date boxes keep the range they already have.
    if (ChartFirstDate() != NoChartDate())
        controls::LimitToPeriod(*dpResDateStart, *dpResDateEnd, ChartFirstDate(), ChartLastDate());
}

// A date box forces a date outside its range back to the nearest limit. A stored booking reaching
// beyond the chart's period would then show, and later save, a wrong date, so this runs before the
// booking's dates are written.
void frmDetailsStorage::widenDateLimits()
{
    controls::WidenToDates(*dpResDateStart, *dpResDateEnd, m_reservation->ArrivalDate().date(),
                           m_reservation->DepartureDate().date());
}

void frmDetailsStorage::FillStatusList()
{
    const StorageStatusList list = StorageStatusChoices(m_reservation->Status());
    // Clearing and refilling the list changes the current entry; with signals blocked, no status
    // change is reported for it.
    const QSignalBlocker quiet(cboStatus);
    cboStatus->clear();
    cboStatus->addItems(list.texts);
    cboStatus->setCurrentIndex(list.selected);
}

void frmDetailsStorage::LoadTagAllocations() { m_controls->LoadTags(m_reservation->BookingNumber()); }

void frmDetailsStorage::SaveTagAllocations(std::int32_t bookingNumber) { m_controls->SaveTags(bookingNumber); }

void frmDetailsStorage::LoadBooking()
{
    clsReservation& r = *m_reservation;
    FillStatusList();
    fgAddCosts->setAddCosts(r.AddCostsObject());
    fgAddCosts->Refresh();
    // The next show event runs FirstActivation once for this booking.
    m_activatePending = true;
    // Reset before the early return below, so that a flag left from an earlier booking cannot make
    // SaveBooking write the wrong tags.
    m_tagsLoaded = false;
    m_controls->setCancellationReason(QString());
    // Number 0 stands for a booking not stored yet; it has no saved fields to show and gets the
    // defaults instead.
    if (r.BookingNumber() == 0) {
        PrepareNewBooking();
        return;
    }
    ssTab1->setCurrentIndex(0);
    // From here on newBooking() answers false.
    txtBookingNumber->setText(QString::number(r.BookingNumber()));
    txtCustCode->setText(r.ClientCode());
    txtCustDescription->setText(r.ClientDescription());
    cboItems->setCurrentText(r.ItemCode());
    // Called directly, because choosing the code that is already selected emits no change signal.
    cboItems_Click();
    txtOrderNum->setText(r.OrderNum());
    widenDateLimits();
    // The four boxes are written one after the other. With signals on, a change handler could run
    // while the new arrival still stands beside the old departure.
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(true);
    setDateArrival(r.ArrivalDate());
    dpResTimeStart->setTime(r.ArrivalTime().time());
    setDateDeparture(r.DepartureDate());
    dpResTimeEnd->setTime(r.DepartureTime().time());
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(false);
    // The stored duration is shown as it is and not counted again from the dates.
    txtDurationCharged->setText(Variant(r.DurationCharged()).toString());
    txtRemarks->setText(r.Remarks());
    txtCreateTimestamp->setText(vbFormat(Variant(r.CreationTimeStamp()), u"yyyy/MM/dd HH:mm:ss"_s));
    txtComments->setText(r.GeneralNotes());
    // Slots 0 and 1 of the user-defined fields belong to these two boxes; SaveBooking writes them
    // back to the same slots.
    txtRegNo->setText(r.UserDefined(0));
    txtVehicleDesc->setText(r.UserDefined(1));
    // Emptied first, because ShowCategory is skipped for a booking without a category and the
    // previous text and tooltip would stay.
    txtCategory->clear();
    txtCategory->setToolTip(QString());
    if (!r.Category().isEmpty())
        ShowCategory(r.Category());
    // The one stored price goes into both boxes, so 1250.5 shows as 1250.50 in each and the tax
    // between them is 0.00.
    const QString price = vbFormat(Variant(r.ItemPrice()), u"0.00"_s);
    txtPriceIncl->setText(price);
    txtPriceExcl->setText(price);
    lblVAT->setText(u"0.00"_s);
    // The card boxes take what is typed; the booking's flags stay with the shared controls.
    m_controls->LoadBooking(r);
    // A stored 0 or 7 selects button 3. Slot 0 of the array is unused, so 0 must not be taken as
    // an index.
    const std::int32_t calculation = r.PriceCalculation();
    // A stored choice outside the three is shown as Manual, so that nothing prices by itself.
    optPriceCalculation[calculation >= 1 && calculation <= 3 ? static_cast<std::size_t>(calculation) : 3]->setChecked(true);
    if (packageLinked()) {
        txtAgentCode->setText(r.AgentCode());
        txtAgentDescription->setText(agentDescription(r.AgentCode()));
    }
    ShowInvoiceTotal();
    // Everything is enabled first, since the window may have shown a locked booking before. The
    // lock has to follow, or it would be undone. It needs both the invoiced mark and an invoice
    // number.
    EnableAllControls();
    if (r.Invoiced() && !r.InvoiceNum().isEmpty())
        LockInvoicedBooking();
    // Without access control the list stays empty and m_tagsLoaded stays false, so a save does not
    // take the empty list for the booking's tags.
    m_controls->ClearTags();
    if (accessControl()) {
        LoadTagAllocations();
        m_tagsLoaded = true;
    }
}

void frmDetailsStorage::PrepareNewBooking()
{
    m_activatePending = true;
    ssTab1->setCurrentIndex(0);
    EnableAllControls();
    // With no units in the list there is nothing to select, and the unit's handler is not run.
    if (cboItems->count() > 0) {
        cboItems->setCurrentIndex(0);
        cboItems_Click();
    }
    // Any text put here must stay non-numeric, as newBooking() recognises a new booking by it.
    txtBookingNumber->setText(u"New Reservation"_s);
    for (TextBox* box : {txtOrderNum, txtCustCode, txtCustDescription, txtComments, txtRegNo, txtVehicleDesc, txtRemarks,
                         txtCategory, txtAgentCode, txtAgentDescription})
        box->clear();
    // The empty booking also resets the shared controls.
    m_controls->LoadBooking(*m_reservation);
    txtCreateTimestamp->setText(Variant(clock::now()).toString());
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(true);
    // The opener puts its own dates in; a booking typed from nothing starts today.
    if (dpResDateStart->date() <= dpResDateStart->minimumDate())
        dpResDateStart->setDate(clock::today());
    // The departure is never left before the arrival. With arrival on the 10th and departure on
    // the 1st, the departure becomes the 10th, and FirstActivation then counts one day.
    if (dpResDateEnd->date() < dpResDateStart->date())
        dpResDateEnd->setDate(dpResDateStart->date());
    dpResTimeStart->setTime(QTime(8, 0));
    dpResTimeEnd->setTime(QTime(8, 0));
    for (QWidget* w : std::initializer_list<QWidget*>{dpResDateStart, dpResDateEnd, dpResTimeStart, dpResTimeEnd})
        w->blockSignals(false);
    // The second status is the default; a shorter list keeps the entry FillStatusList selected.
    if (cboStatus->count() > 1)
        cboStatus->setCurrentIndex(1);
    optPriceCalculation[3]->setChecked(true);
    ShowInvoiceTotal();
    // A new booking has no tags to lose.
    m_controls->ClearTags();
    // With access control the empty list counts as loaded, so tags added before the first save are
    // written with the booking.
    m_tagsLoaded = accessControl();
}

// Qt sends this event at every show, so the flag limits the first-time work to once per loaded
// booking.
void frmDetailsStorage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_activatePending)
        FirstActivation();
}

void frmDetailsStorage::FirstActivation()
{
    // Cleared before anything else, so that a further show event during the selections below does
    // not start this again.
    m_activatePending = false;
    // Read again to take in changes to the units since the window was built, and to show the
    // chosen unit's description and colour.
    FillItemList();
    if (lblItemDescription->text().isEmpty())
        lblItemDescription->setText(u"Description Not Found"_s);
    UpdateAcceptButton();
    ShowInvoiceTotal();
    const Variant incl(txtPriceIncl->text());
    const Variant excl(txtPriceExcl->text());
    // The tax is the difference of the two boxes: 115.00 and 100.00 give 15.00. If either is not
    // numeric, the label keeps its text.
    if (incl.isNumeric() && excl.isNumeric())
        lblVAT->setText(vbFormat(Variant(incl.toCurrency() - excl.toCurrency()), u"0.00"_s));
    // A stored booking only has its arrival remembered. Returning here keeps its saved duration
    // and price from being replaced by the defaults below.
    if (!newBooking()) {
        m_arrivalAtOpen = dpResDateStart->date();
        return;
    }
    m_controls->cboPaymentType_Click();
    // Without a customer the selection opens at once, as if its button had been pressed. The agent
    // follows only where the package is linked and an agent is compulsory.
    if (txtCustCode->text().isEmpty())
        m_controls->btnSelectCustomer_Click();
    if (txtAgentCode->text().isEmpty() && packageLinked() && Parameters() && Parameters()->ForceAgentCommission())
        m_controls->btnSearchAgents_Click();
    // Both the first and the last day count: the 1st to the 1st gives 1, the 1st to the 31st gives
    // 31. The duration is in place before the price is calculated.
    txtDurationCharged->setText(QString::number(dpResDateStart->date().daysTo(dpResDateEnd->date()) + 1));
    CalculatePriceIncl();
}

// Rebuilds the list around the code now chosen. Signals are blocked until the method returns, so
// neither the refill nor the final selection runs the unit's handler, and the box is hidden
// meanwhile to avoid repainting for each entry.
void frmDetailsStorage::FillItemList()
{
    const QString remembered = cboItems->currentText();
    const QSignalBlocker quiet(cboItems);
    cboItems->hide();
    cboItems->clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, Category, Price1, Qty, PricePerQty, SubhireItem, Branch FROM Item "
        u"WHERE Disposed = False ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // Trimmed so that padding in the table does not keep a code from matching the remembered
        // one.
        const QString code = rs->value(u"Code"_s).toString().trimmed();
        cboItems->addItem(code);
        // Only the chosen unit's row goes on to set the description, colour and price.
        if (code != remembered || remembered.isEmpty())
            continue;
        lblItemDescription->setText(rs->value(u"Description"_s).toString());
        showItemColour(NzTyped(rs->value(u"Branch"_s), u"LONG"_s).toInt32());
        // A stored booking keeps the price it was saved with.
        if (newBooking())
            CalculatePriceIncl();
    }
    rs->close();
    cboItems->setCurrentText(remembered);
    if (remembered.isEmpty() && cboItems->count() > 0)
        cboItems->setCurrentIndex(0);
    cboItems->show();
}

// For example, 33023 splits into red 255, green 128 and blue 0, an orange. Zero or a negative
// number gives the normal button colour.
void frmDetailsStorage::showItemColour(std::int32_t branch)
{
    // Branch numbers are the branches' display colours (red in the lowest byte).
    QPalette palette = lblItemDescription->palette();
    palette.setColor(QPalette::Window, branch > 0 ? QColor(branch & 0xFF, (branch >> 8) & 0xFF, (branch >> 16) & 0xFF)
                                                  : QApplication::palette().color(QPalette::Button));
    lblItemDescription->setPalette(palette);
}

void frmDetailsStorage::EnableAllControls()
{
    for (QWidget* w : inputControls(*this))
        w->setEnabled(true);
    fgAddCosts->setEnabled(true);
    // A disabled frame keeps its children disabled in Qt, so this decides for the tag list and its
    // buttons, although the loop has just enabled them.
    frameTags->setEnabled(accessControl());
}

// Disables every input and then gives back the few still allowed: the tags, the comments, Accept
// and Cancel. The order matters, because the loop also reaches those.
void frmDetailsStorage::LockInvoicedBooking()
{
    for (QWidget* w : inputControls(*this))
        w->setEnabled(false);
    fgAddCosts->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lvTagAllocation, btnAddTag, btnRemoveTag, txtComments, btnAccept,
                                                      btnCancel})
        w->setEnabled(true);
}

void frmDetailsStorage::UpdateAcceptButton()
{
    // The shared check sets the button first and the rule below can only withdraw it. The first
    // status of the table needs a text in the comments before the booking can be accepted.
    m_controls->EnableAccept();
    if (cboStatus->currentText() == StatusTable()[0].Text && txtComments->text().isEmpty())
        btnAccept->setEnabled(false);
}

} // namespace qb
