// The handlers of the vehicle, tariff, date and status boxes, and the wiring of every control.

#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/VehicleBookingRules.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsCategory.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Turns what the user does in the window into updates of the other controls and of the
// reservation. connectHandlers ties the signals to the methods, and many of these write to boxes
// whose own change signals carry the work further, for example from a date to the duration.
// m_loading suppresses the reactions that should come only from the user, such as adding charges
// or taking a tariff's rates. Behaviour shared with other booking windows goes through m_controls,
// which attachControls creates from the finished widgets and a set of callbacks, so it must run
// after the layout is built.
bool numeric(const QString& text) { return Variant(text).isNumeric(); }

// The lambdas capture the box pointer by value because they outlive this call. Each assignment
// replaces the handler the box had, so a box belongs in one of the check lists only.
void amountCheck(TextBox* box)
{
    box->onValidate = [box](bool& cancel) { cancel = !ValidateAmountBox(*box); };
    box->onGotFocus = [box] { SelectAllText(*box); };
}

// The up-down and its box keep in step; the box's own handlers follow a spin.
void pairSpinner(QSpinBox* spinner, TextBox* box)
{
    // A spin writes to the box with its signals live, so the box's change handlers run as if the
    // user had typed. The comparison avoids a second write when the text already matches.
    QObject::connect(spinner, &QSpinBox::valueChanged, box, [box](int value) {
        if (box->text() != QString::number(value))
            box->setText(QString::number(value));
    });
    // Typing updates the spinner silently. Without the blocker its limits would write back over
    // the text: 1500 typed against a top of 999 would turn into 999 under the user's hands. Text
    // that is not a number leaves the spinner where it was.
    QObject::connect(box, &QLineEdit::textChanged, spinner, [spinner, box] {
        const Variant v(box->text());
        if (!v.isNumeric())
            return;
        const QSignalBlocker quiet(spinner);
        spinner->setValue(static_cast<int>(std::nearbyint(v.toDouble())));
    });
}

void numberCheck(TextBox* box)
{
    box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
    box->onGotFocus = [box] { SelectAllText(*box); };
}

} // namespace

// Runs once the controls exist, since it uses their pointers directly. Check boxes and radio
// buttons are wired through clicked, which Qt does not emit for setChecked, so code that sets them
// must call the handler itself if it wants the effect.
void frmDetailsVehicle::connectHandlers()
{
    connect(cboItems, &QComboBox::currentTextChanged, this, [this] {
        if (!m_loading)
            cboItems_Click();
    });
    connect(btnSearchCategory, &QPushButton::clicked, this, [this] { btnSearchCategory_Click(); });
    // Choosing a payment type ticks an unpaid deposit as paid; the shared display rule ran first.
    connect(cboPaymentType, &QComboBox::activated, this, [this] { markDepositPaidForPaymentType(); });
    // A combo box has a line edit only when it is editable; this covers a payment type that was
    // typed and not picked from the list.
    if (cboPaymentType->lineEdit())
        connect(cboPaymentType->lineEdit(), &QLineEdit::editingFinished, this,
                [this] { markDepositPaidForPaymentType(); });
    // The last address line gets no filter, as it has no next line to move to.
    for (std::size_t i = 0; i + 1 < txtDelivAddress.size(); ++i)
        txtDelivAddress[i]->installEventFilter(this);
    // The duration follows every change of a date or time at once, but the order of the two dates
    // is put right only when editing finishes, so a half-entered date does not push the other one
    // about.
    for (QDateTimeEdit* picker : std::initializer_list<QDateTimeEdit*>{dpResDateStart, dpResDateEnd, dpResTimeStart,
                                                                       dpResTimeEnd})
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this] { RecalculateDuration(); });
    connect(dpResDateStart, &QDateTimeEdit::editingFinished, this, [this] { dpResDateStart_Validate(); });
    connect(dpResDateEnd, &QDateTimeEdit::editingFinished, this, [this] { dpResDateEnd_Validate(); });
    connect(cboStatus, &QComboBox::currentTextChanged, this, [this] {
        if (!m_loading)
            cboStatus_Click();
    });
    connect(fgAddCosts, &ctlAddCosts::Changed, this, [this] { ShowInvoiceTotal(); });

    connect(txtRentalFee, &QLineEdit::textChanged, this, [this] { txtRentalFee_Change(); });
    connect(txtDurationCharged, &QLineEdit::textChanged, this, [this] { txtDurationCharged_Change(); });
    // The duration on the General tab feeds the one on the Financial tab, which is the one the
    // calculations read. The comparison stops the two boxes from answering each other.
    connect(txtDurationChargedCopy, &QLineEdit::textChanged, this, [this] {
        if (txtDurationCharged->text() != txtDurationChargedCopy->text())
            txtDurationCharged->setText(txtDurationChargedCopy->text());
    });
    // Text that is not numeric, such as a box emptied while retyping, leaves the last calculated
    // figures standing.
    for (TextBox* km : {txtKMOut, txtKMIn, txtKMFree})
        connect(km, &QLineEdit::textChanged, this, [this, km] {
            if (numeric(km->text()))
                CalculateKilometres();
        });
    for (TextBox* box : {txtRentalFee, txtInsuranceFee, txtContractFee, txtStandardAmount, txtStandardPremium,
                         txtSuperAmount, txtSuperPremium, txtDepositAmount})
        amountCheck(box);
    for (TextBox* box : {txtDurationCharged, txtDurationChargedCopy, txtQtyMain, txtKMFree, txtFuelUsed, txtDepPercentage})
        numberCheck(box);
    // These two boxes are kept out of the lists above because their onValidate does more: once the
    // number passes, ChargeKilometres runs. Adding them to numberCheck after this point would
    // replace that handler.
    for (TextBox* km : {txtKMOut, txtKMIn})
        km->onValidate = [this, km](bool& cancel) {
            cancel = !ValidateNumberBox(*km);
            if (!cancel)
                ChargeKilometres();
        };

    pairSpinner(upDownChargedDuration, txtDurationCharged);
    pairSpinner(upDownChargedDurationCopy, txtDurationChargedCopy);
    pairSpinner(upDownQty, txtQtyMain);

    connect(radDepCalcAmount, &QRadioButton::clicked, this, [this] { ShowDepositMode(true); });
    connect(radDepCalcPerc, &QRadioButton::clicked, this, [this] { ShowDepositMode(true); });
    connect(txtDepPercentage, &QLineEdit::textChanged, this, [this] { txtDepPercentage_Change(); });
    txtDepPercentage->onKeyPress = [](std::int16_t& key) {
        if (key < '0' || key > '9')
            key = 0;
    };
    // The guard keeps a spinner value set during loading from overwriting the percentage in the
    // box.
    connect(upDownDepPerc, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_loading)
            txtDepPercentage->setText(QString::number(value));
    });
    connect(txtDepositAmount, &QLineEdit::textChanged, this, [this] { txtDepositAmount_Change(); });
    connect(chkDepPaid, &QCheckBox::clicked, this, [this] { chkDepPaid_Click(); });
    connect(chkDepApplied, &QCheckBox::clicked, this, [this] { chkDepApplied_Click(); });

    connect(btnCopyAddDrivers, &QPushButton::clicked, this, [this] { btnCopyAddDrivers_Click(); });
    // Index 4 is the Quick View page, the fifth one buildWindow adds. The summary is filled each
    // time the page is switched to, so it shows the costs as they stand then.
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 4)
            FillCostSummary();
    });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

// ---- Vehicle and tariff ----

void frmDetailsVehicle::cboItems_Click()
{
    // m_itemsTag holds the code handled last, so a repeated signal for the same vehicle does not
    // load it again or put its tariff back.
    const QString code = cboItems->currentText().trimmed();
    if (code == m_itemsTag)
        return;
    m_itemsTag = code;
    // A blank choice still gets a fresh, empty item, so the code below and later callers do not
    // see the previous vehicle.
    m_item = std::make_shared<clsItem>();
    if (!code.isEmpty())
        m_item->LoadFromId(code);
    const QString description = m_item->Code().isEmpty() ? QString() : m_item->Description();
    lblItemDescription->setText(description);
    txtSHItemDescription->setText(description);
    ShowCategory(m_item->Category());
    const bool subhired = m_item->SubhireItem();
    // The label and the text box share one place in the layout, so exactly one of them may be
    // visible.
    lblItemDescription->setVisible(!subhired);
    txtSHItemDescription->setVisible(subhired);
    // Only a new booking gets the vehicle's charges, and not while the window loads.
    if (newBooking() && !m_loading)
        AddItemCharges();
    UpdateAcceptButton();
}

// Adds the chosen vehicle's insurance and contract charges to the reservation's additional costs.
// The grid and the total are refreshed only if a line was really added.
void frmDetailsVehicle::AddItemCharges()
{
    collReservationAddCosts& costs = m_reservation->AddCosts();
    bool added = false;
    const auto add = [&](const QString& code, Currency qty) {
        // A charge already on the booking is not added twice, so going back to an earlier vehicle
        // leaves its existing line and quantity as they are.
        if (code.trimmed().isEmpty() || costs.FindAddCostWithCode(code))
            return;
        auto line = std::make_shared<clsAddCost>();
        line->setRateCode(code);
        line->setQty(qty);
        costs.Add(line);
        added = true;
    };
    const double days = numeric(txtDurationCharged->text()) ? Variant(txtDurationCharged->text()).toDouble() : 0.0;
    // Insurance is counted in whole days, cut and not rounded: a duration of 2.75 gives a quantity
    // of 2. A duration that is not numeric gives 0. The contract charge is one per booking.
    add(m_item->RateInsurance(), Currency::fromInt(static_cast<std::int64_t>(std::trunc(days))));
    add(m_item->RateContract(), Currency::fromInt(1));
    if (added) {
        fgAddCosts->Refresh();
        ShowInvoiceTotal();
    }
}

void frmDetailsVehicle::ShowCategory(const QString& tariffName)
{
    // Clearing first means that a blank or unknown tariff leaves the box empty and does not show
    // the previous one.
    txtCategory->clear();
    if (tariffName.trimmed().isEmpty())
        return;
    clsCategory tariff;
    if (!tariff.LoadFromId(tariffName.trimmed()) || tariff.Code().isEmpty())
        return;
    txtCategory->setText(tariff.Code() + u"  -  "_s + tariff.Description());
    m_freeKMPerDay = tariff.FreeKM();
    const double days = numeric(txtDurationCharged->text()) ? Variant(txtDurationCharged->text()).toDouble() : 0.0;
    // Free kilometres are the days charged times the tariff's daily allowance, so 3 days at 200
    // give 600. Changing this text also sets off the kilometre calculation through the box's
    // change signal.
    txtKMFree->setText(Variant(days * m_freeKMPerDay).toString());
    // A new booking takes the tariff's rates; a stored one keeps its own.
    if (newBooking() && !m_loading)
        LoadCategoryRates();
}

void frmDetailsVehicle::btnSearchCategory_Click()
{
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Category"_s;
    pick.ShowModal();
    if (pick.Code.isEmpty())
        return;
    ShowCategory(pick.Code);
    // ShowCategory takes the rates only for a new booking. This call makes a tariff picked by hand
    // replace the rates of a stored booking too.
    LoadCategoryRates();
}

// ---- Dates ----

void frmDetailsVehicle::RecalculateDuration()
{
    if (m_loading)
        return;
    // Without loaded parameters the grace period counts as 0. The hire days and the user's
    // adjustment are kept apart, so the adjustment survives a change of dates.
    const std::int32_t days = VehicleHireDays(dpResDateStart->date(), dpResTimeStart->time(), dpResDateEnd->date(),
                                              dpResTimeEnd->time(), Parameters() ? Parameters()->GracePeriod() : 0);
    // The flag is up only around setDuration, so handlers that run inside that call can tell a
    // calculated duration from a typed one.
    m_recalculating = true;
    setDuration(Variant(VehicleDaysCharged(days, m_durationAdjustment)).toString());
    m_recalculating = false;
}

// The date just edited wins and the other one gives way. With Date Out on the 12th, a Date In of
// the 10th moves Date Out to the 9th. Equal dates are left alone, as a hire may start and end on
// one day.
void frmDetailsVehicle::dpResDateEnd_Validate()
{
    if (dpResDateStart->date() > dpResDateEnd->date())
        dpResDateStart->setDate(dpResDateEnd->date().addDays(-1));
    RecalculateDuration();
}

// The mirror of the rule for Date In: with Date In on the 10th, a Date Out of the 12th moves Date
// In to the 13th.
void frmDetailsVehicle::dpResDateStart_Validate()
{
    if (dpResDateEnd->date() < dpResDateStart->date())
        dpResDateEnd->setDate(dpResDateStart->date().addDays(1));
    RecalculateDuration();
}

// ---- Status ----

bool frmDetailsVehicle::IsKMInAboveKMOut() const { return whole(txtKMIn) > whole(txtKMOut); }

// Reads a box as a whole number, with 0 for text that is not numeric. nearbyint rounds halves to
// the even neighbour in the default mode, so 2.5 gives 2 and 3.5 gives 4.
std::int32_t frmDetailsVehicle::whole(const TextBox* box) const
{
    return numeric(box->text()) ? static_cast<std::int32_t>(std::nearbyint(Variant(box->text()).toDouble())) : 0;
}

void frmDetailsVehicle::cboStatus_Click()
{
    // Both buttons depend on the status, so they are hidden first and only the matching branch
    // brings one back.
    btnUpdateInv->hide();
    btnCancelledNotes->hide();
    const QString shown = cboStatus->currentText();
    if (shown == m_previousStatus)
        return;
    const StatusEntries& table = StatusTable();
    if (shown == table[0].Text) {
        // The reason is asked for only when the reservation does not already carry this status.
        if (StatusText(m_reservation->Status()) != table[0].Text) {
            btnCancelledNotes->show();
            btnCancelledNotes_Click();
        }
    } else if (shown == table[3].Text) {
        clsItem vehicle;
        vehicle.LoadFromId(cboItems->currentText().trimmed());
        // KM Out starts from the vehicle's current reading, loaded afresh here. The new text also
        // triggers the kilometre calculation.
        txtKMOut->setText(QString::number(std::nearbyint(vehicle.Details().CurrentKM().toDouble())));
    } else if (shown == table[4].Text) {
        // This status needs KM In to be above KM Out. While loading, a stored booking that fails
        // the test keeps its status without a message.
        if (IsKMInAboveKMOut()) {
            btnUpdateInv->setVisible(UserMayUpdateInvoices());
        } else if (!m_loading) {
            const QString odometer = Captions() ? Captions()->OdometerUnit() : QString();
            const QString unit = (odometer.isEmpty() ? u"KM"_s : odometer).toUpper();
            ui::prompts().msgBox(u"The "_s + unit + u" Out cannot be "_s + u"greater than the "_s + unit + u" In."_s,
                                 ui::vbExclamation, u"Quellbay"_s);
            // Going back to the old status fires this handler again. That inner call ends at the
            // comparison with m_previousStatus, which is why the field must not be updated before
            // this point.
            cboStatus->setCurrentIndex(cboStatus->findText(m_previousStatus));
            return;
        }
    }
    m_previousStatus = cboStatus->currentText();
    UpdateAcceptButton();
}

// Needs m_controls, so attachControls must have run before any status change can reach this.
void frmDetailsVehicle::btnCancelledNotes_Click() { m_controls->btnCancelledNotes_Click(); }

bool frmDetailsVehicle::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the first four delivery-address lines moves on to the next line.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (std::size_t i = 0; i + 1 < txtDelivAddress.size(); ++i)
                if (watched == txtDelivAddress[i]) {
                    txtDelivAddress[i + 1]->setFocus(Qt::TabFocusReason);
                    // Returning true uses up the key, so the dialog does not also treat Enter as a
                    // press of its default button.
                    return true;
                }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- The shared controls ----

void frmDetailsVehicle::attachControls()
{
    // m_shared already holds the payment widgets that buildGeneralTab put there, so it is
    // completed through a reference and must not be replaced by a new structure.
    BookingWindowWidgets& w = m_shared;
    w.window = this;
    w.txtBookingNumber = txtBookingNumber;
    w.txtCreateTimestamp = txtCreateTimestamp;
    w.txtCustCode = txtCustCode;
    w.txtCustDescription = txtCustDescription;
    w.btnSelectCustomer = btnSearchCustomer;
    w.txtAgentCode = txtAgentCode;
    w.txtAgentDescription = txtAgentDescription;
    w.btnSearchAgents = btnSearchAgents;
    w.txtComments = txtComments;
    w.cboStatus = cboStatus;
    // A hire needs its vehicle as a letting needs its property.
    w.txtItem = cboItems->lineEdit();
    w.btnCancelledNotes = btnCancelledNotes;
    w.btnAuditLog = btnAuditLog;
    w.btnAccept = btnAccept;
    w.frameSubhire = frameSubHire;
    w.txtSubhireNum = txtSubhireNum;
    w.txtSupplierDescription = txtSupplierDescription;
    w.btnSubhire = btnSearchSubhire;
    w.btnUpdateInv = btnUpdateInv;
    w.btnUnupdate = btnUnupdate;

    BookingWindowHooks h;
    // The hooks read m_reservation when they are called, not now, so a reservation put in its
    // place later is picked up. This one dereferences the pointer, so a reservation must exist by
    // the time it is used.
    h.booking = [this]() -> clsReservation& { return *m_reservation; };
    h.bookingPtr = [this] { return m_reservation; };
    h.overlaps = [this] { return OverlapsExistingBooking(); };
    h.saveBooking = [this] { return SaveBooking(); };
    h.loadBooking = [this] { LoadBooking(); };
    h.acceptAndHide = [this] {
        m_accepted = true;
        hideWindow();
    };
    h.itemCode = [this] { return cboItems->currentText().trimmed(); };
    h.dateStart = [this] { return dateArrival(); };
    h.dateEnd = [this] { return dateDeparture(); };
    m_controls = std::make_unique<BookingWindowControls>(BookingWindowKind::Vehicle, m_shared, std::move(h));
}

bool frmDetailsVehicle::OverlapsExistingBooking() const
{
    // Checks the dates and vehicle shown in the window, so unsaved edits count.
    return clsResOverlapChecker().IsOverlappingExistingReservation(m_reservation->BookingNumber(), dateArrival(),
                                                                   dateDeparture(), cboItems->currentText().trimmed());
}

void frmDetailsVehicle::DiscardNewSubhire() { m_controls->DiscardNewSubhire(); }

void frmDetailsVehicle::markDepositPaidForPaymentType()
{
    if (m_loading ||
        !ChosenPaymentTypeMarksDepositPaid(cboPaymentType->currentText(), txtDepositAmount->text(), chkDepPaid->isChecked()))
        return;
    // setChecked does not emit clicked, so the click handler is called by hand. The date is set
    // last, so today stands whatever that handler did with the date.
    chkDepPaid->setChecked(true);
    chkDepPaid_Click();
    dpDepDatePaid->setDate(clock::today());
}

} // namespace qb
