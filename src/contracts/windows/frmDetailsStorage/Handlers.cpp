// The handlers of the unit, status, tariff, date, duration and price boxes, and the wiring of
// every control.

#include "contracts/windows/frmDetailsStorage/frmDetailsStorage.h"

#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/PropertyBookingRules.h"
#include "contracts/StorageBookingRules.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsCategory.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Wires the widgets of a storage booking window to handlers that keep the unit, tariff, dates,
// charged duration and price in step. A change of date, time or tariff goes through
// CalculateDurationCharged and setDuration into the duration box, whose textChanged signal passes
// it on to the price handling and the invoice total. Writing a box from code therefore has the
// same effects as typing in it, and signal blockers stand where that must not happen. m_loaded
// holds back recalculated durations until loading is done. buildWindow has to run before
// connectHandlers and attachControls, since both use the widget pointers it fills.
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

} // namespace

void frmDetailsStorage::connectHandlers()
{
    // QComboBox::activated fires for a choice by the user only, so selecting an entry from code
    // does not run these handlers.
    connect(cboItems, &QComboBox::activated, this, [this] { cboItems_Click(); });
    connect(cboStatus, &QComboBox::activated, this, [this] { cboStatus_Click(); });
    connect(btnSelectCategory, &QPushButton::clicked, this, [this] { btnSelectCategory_Click(); });
    connect(dpResDateStart, &QDateEdit::dateChanged, this, [this] { dpResDateStart_Change(); });
    connect(dpResDateEnd, &QDateEdit::dateChanged, this, [this] { dpResDateEnd_Change(); });
    connect(dpResTimeStart, &QTimeEdit::timeChanged, this, [this] { setDuration(CalculateDurationCharged()); });
    connect(dpResTimeEnd, &QTimeEdit::timeChanged, this, [this] { setDuration(CalculateDurationCharged()); });
    // The drop-down calendar closes once a day is picked in it.
    connect(dpResDateStart->calendarWidget(), &QCalendarWidget::clicked, this, [this] { dpResDateStart_CloseUp(); },
            Qt::QueuedConnection);
    connect(btnDurationAccept, &QPushButton::clicked, this, [this] { btnDurationAccept_Click(); });
    connect(txtDurationCharged, &QLineEdit::textChanged, this, [this] { txtDurationCharged_Change(); });
    // The up-down steps the box, whose check then runs.
    connect(updChargedDuration, &QSpinBox::valueChanged, this, [this](int value) {
        // The comparison keeps an equal number from being rewritten. A differing one goes into the
        // box, whose textChanged handlers then run before the check below.
        if (txtDurationCharged->text() != QString::number(value))
            txtDurationCharged->setText(QString::number(value));
        ValidateNumberBox(*txtDurationCharged);
    });
    connect(txtDurationCharged, &QLineEdit::textChanged, this, [this] {
        const Variant v(txtDurationCharged->text());
        if (!v.isNumeric())
            return;
        // The box drives the arrows here and the arrows drive the box above. Without the blocker,
        // typing 2.5 would set the arrows to 2 and their valueChanged would overwrite the typed
        // text.
        const QSignalBlocker quiet(updChargedDuration);
        updChargedDuration->setValue(static_cast<int>(std::nearbyint(v.toDouble())));
    });
    connect(txtPriceIncl, &QLineEdit::textChanged, this, [this] { txtPriceIncl_Change(); });
    txtDurationCharged->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtDurationCharged); };
    txtDurationCharged->onGotFocus = [this] { SelectAllText(*txtDurationCharged); };
    txtPriceIncl->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtPriceIncl); };
    txtPriceIncl->onGotFocus = [this] { SelectAllText(*txtPriceIncl); };
    // Starts at 1 because buildWindow creates only the buttons 1 to 3; element 0 has no widget to
    // connect.
    for (std::size_t i = 1; i < 4; ++i)
        connect(optPriceCalculation[i], &QRadioButton::clicked, this, [this] { optPriceCalculation_Click(); });
    connect(fgAddCosts, &ctlAddCosts::Changed, this, [this] { ShowInvoiceTotal(); });
    // The numbers are tab positions in the order buildWindow adds the pages: 1 is Financial and 3
    // is Total Costs Summary. Both are refreshed when they are opened.
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            ShowInvoiceTotal();
        else if (tab == 3)
            FillCostsSummary();
    });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

// ---- Unit and status ----

void frmDetailsStorage::cboItems_Click()
{
    // The code is bound as a parameter, so quotes in a unit code cannot break the statement.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Description, Branch FROM Item WHERE Code = ?"_s,
                             {Variant(cboItems->currentText().trimmed())}, db::CursorType::ForwardOnly,
                             db::LockType::ReadOnly);
    if (rs->eof()) {
        // An unknown code keeps the previous colour and skips the price step, but the Accept
        // button is still brought up to date.
        lblItemDescription->setText(u"Description not found"_s);
        UpdateAcceptButton();
        return;
    }
    lblItemDescription->setText(rs->value(u"Description"_s).toString());
    showItemColour(NzTyped(rs->value(u"Branch"_s), u"LONG"_s).toInt32());
    rs->close();
    CalculatePriceIncl();
    UpdateAcceptButton();
}

void frmDetailsStorage::cboStatus_Click() { UpdateAcceptButton(); }

// ---- Tariff and duration ----

void frmDetailsStorage::ShowCategory(const QString& tariffName)
{
    // An empty name, a failed load or a tariff without a code leaves both the category box and
    // m_durationUnit as they were.
    clsCategory tariff;
    if (tariffName.trimmed().isEmpty() || !tariff.LoadFromId(tariffName.trimmed()) || tariff.Code().isEmpty())
        return;
    const RateKind kind = PropertyRateKind(tariff.RateSelected(), tariff.RateUDFDesc());
    // A negative mode means the tariff gives no period unit, so the unit in use stays.
    // CalculateDurationCharged reads m_durationUnit on its next call.
    if (kind.durationMode >= 0)
        m_durationUnit = kind.durationMode;
    // priceKind counts from 1 and BuyingPrice from 0: kind 1 reads price 0 and kind 4 reads price
    // 3. Anything outside 1 to 4 gives a zero amount instead of an index out of range.
    const int index = kind.priceKind - 1;
    const Currency price = index >= 0 && index < 4 ? tariff.BuyingPrice(index) : Currency();
    // A period the tariff does not know shows no price and no period.
    const QString text = tariff.Code() + u"   "_s + tariff.Description() +
                         (kind.text.isEmpty() ? QString() : u"   "_s + money(price) + u"/"_s + kind.text);
    txtCategory->setText(text);
    txtCategory->setToolTip(text);
}

void frmDetailsStorage::btnSelectCategory_Click()
{
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Category"_s;
    pick.ShowModal();
    if (pick.Code.isEmpty())
        return;
    // ShowCategory must come first, because it may change the unit in which the next line counts
    // the periods.
    ShowCategory(pick.Code);
    setDuration(CalculateDurationCharged());
}

// Counts periods from the two dates and the current unit; the times of day do not enter the count.
std::int32_t frmDetailsStorage::CalculateDurationCharged() const
{
    return StoragePeriods(m_durationUnit, dpResDateStart->date(), dpResDateEnd->date());
}

void frmDetailsStorage::setDuration(std::int32_t periods)
{
    // Dates set during loading fire the same signals as the user's changes. This guard keeps them
    // from replacing the charged duration with a calculated one.
    if (!m_loaded)
        return;
    // textChanged fires only when the text differs, so an unchanged count does not start the price
    // step again.
    txtDurationCharged->setText(QString::number(periods));
}

void frmDetailsStorage::dpResDateStart_Change()
{
    // Moves the end to the day after the start when the start passes it: with an end of 10 March,
    // a start of 15 March gives 16 March. Equal dates are left alone.
    if (dpResDateEnd->date() < dpResDateStart->date()) {
        // Without the blocker, dpResDateEnd_Change would write the new duration first, and the old
        // one read below would already be lost.
        const QSignalBlocker quiet(dpResDateEnd);
        dpResDateEnd->setDate(dpResDateStart->date().addDays(1));
    }
    // Keeps the number shown before the recalculation, so that btnDurationAccept_Click can put it
    // back. A text that is not a number is kept as 0.
    const Variant shown(txtDurationCharged->text());
    m_durationBeforeChange = shown.isNumeric() ? static_cast<std::int32_t>(std::nearbyint(shown.toDouble())) : 0;
    setDuration(CalculateDurationCharged());
}

void frmDetailsStorage::dpResDateEnd_Change()
{
    // The mirror of the start date's rule: with a start of 15 March, an end of 10 March moves the
    // start to 9 March. The blocker keeps dpResDateStart_Change from replacing
    // m_durationBeforeChange.
    if (dpResDateStart->date() > dpResDateEnd->date()) {
        const QSignalBlocker quiet(dpResDateStart);
        dpResDateStart->setDate(dpResDateEnd->date().addDays(-1));
    }
    setDuration(CalculateDurationCharged());
}

// Runs through a queued connection, so dpResDateStart_Change has already stored the old duration
// and written the new one when the question appears.
void frmDetailsStorage::dpResDateStart_CloseUp()
{
    if (!AskDurationQuestion(!newBooking(), dpResDateStart->date(), m_arrivalAtOpen))
        return;
    fraDuration->setEnabled(true);
    fraDuration->show();
    optDuration[0]->setChecked(true);
    // The tabs stay disabled until btnDurationAccept_Click, so the dates and the duration cannot
    // change while the question is open.
    ssTab1->setEnabled(false);
}

void frmDetailsStorage::btnDurationAccept_Click()
{
    fraDuration->hide();
    fraDuration->setEnabled(false);
    ssTab1->setEnabled(true);
    // The recalculated number is already in the box, so only "Unchanged" needs an action. If the
    // move took 12 periods to 11, it writes 12 back and the price step runs again.
    if (optDuration[1]->isChecked())
        txtDurationCharged->setText(QString::number(m_durationBeforeChange));
}

void frmDetailsStorage::txtDurationCharged_Change()
{
    const QString text = txtDurationCharged->text();
    if (!numeric(text))
        return;
    // Rounds to the nearest whole number, with halves going to the even one: 0.5 counts as 0 and
    // 0.6 as 1. Below one period the price becomes zero, in Manual mode too, and
    // txtPriceIncl_Change carries that on to the net price, tax and total.
    if (std::nearbyint(Variant(text).toDouble()) < 1.0) {
        txtPriceIncl->setText(u"0.00"_s);
        return;
    }
    CalculatePriceIncl();
    ShowInvoiceTotal();
}

// ---- Price ----

void frmDetailsStorage::txtPriceIncl_Change()
{
    if (numeric(txtPriceIncl->text())) {
        const Currency incl = Variant(txtPriceIncl->text()).toCurrency();
        const double rate = KnownTaxRate(0).value_or(0.0);
        // Takes the tax out of a price that includes it. At a rate of 15, 100.00 gives 86.9565,
        // rounded to 86.96. An unknown rate counts as 0, which makes both prices equal.
        const Currency excl = Currency::fromDouble(incl.toDouble() * 100.0 / (100.0 + rate)).roundedAwayFromZero(2);
        txtPriceExcl->setText(money(excl));
        // Tax is the difference, not a second rounding, so net and tax always add up to the typed
        // price: 86.96 and 13.04 make 100.00.
        lblVAT->setText(money(incl - excl));
    }
    ShowInvoiceTotal();
}

// False until loading is done and whenever button 3, Manual, is checked.
bool frmDetailsStorage::IsAutomaticPriceCalculation() const { return m_loaded && !optPriceCalculation[3]->isChecked(); }

void frmDetailsStorage::attachControls()
{
    // buildWindow has already put the payment and tag widgets into m_shared; this adds the rest.
    // They must all be set before BookingWindowControls is built from it.
    BookingWindowWidgets& w = m_shared;
    w.window = this;
    w.txtBookingNumber = txtBookingNumber;
    w.txtCreateTimestamp = txtCreateTimestamp;
    w.txtCustCode = txtCustCode;
    w.txtCustDescription = txtCustDescription;
    w.btnSelectCustomer = btnSelectCustomer;
    w.txtAgentCode = txtAgentCode;
    w.txtAgentDescription = txtAgentDescription;
    w.btnSearchAgents = btnSearchAgents;
    w.txtComments = txtComments;
    w.cboStatus = cboStatus;
    // A storage booking needs its unit.
    w.txtItem = cboItems->lineEdit();
    w.btnAccept = btnAccept;

    BookingWindowHooks h;
    // The hooks read the member at each call, so they follow a booking that is replaced later. The
    // explicit return type hands out the booking itself, not a copy.
    h.booking = [this]() -> clsReservation& { return *m_reservation; };
    h.bookingPtr = [this] { return m_reservation; };
    h.dateStart = [this] { return dateArrival(); };
    h.dateEnd = [this] { return dateDeparture(); };
    m_controls = std::make_unique<BookingWindowControls>(BookingWindowKind::Storage, m_shared, std::move(h));
    // The shared rule, and a cancelled booking is never accepted without its comments.
    connect(txtCustCode, &QLineEdit::textChanged, this, [this] { UpdateAcceptButton(); });
    connect(txtAgentCode, &QLineEdit::textChanged, this, [this] { UpdateAcceptButton(); });
}

void frmDetailsStorage::CalculatePriceIncl()
{
    if (numeric(txtDurationCharged->text()) && IsAutomaticPriceCalculation())
        ReportQuoteError007(u"frmDetailsStorage CalculatePriceIncl"_s);
}

void frmDetailsStorage::optPriceCalculation_Click()
{
    if (IsAutomaticPriceCalculation())
        ReportQuoteError007(u"frmDetailsStorage optPriceCalculation Click"_s);
}

} // namespace qb
