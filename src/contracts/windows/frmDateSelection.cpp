/*
 * Lets the user pick a date and time for one booking line, together with the amounts and
 * quantities that go with it, and leaves the answers in the dialog's own fields. Open reads the
 * preset fields once, copies the line and contract into m_line and m_contract, and shows one of
 * several layouts: off-hire days, deposit summary, on-rent or return. Change handlers then keep
 * the derived labels and boxes in step, with m_settingControls and m_amountGuard stopping the
 * dialog's own writes from re-entering them. Accept checks the entries and fills the result fields
 * before it closes, while every way of cancelling sets CancelTrans. Flags such as RainDayTrans,
 * ShowFrameOnRent and ShowLateReturn therefore have to be set before Open runs.
 */
#include "contracts/windows/frmDateSelection.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/frmAuth.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
const globals::ResetRegistrar resetHook([] { modalHook<frmDateSelection>() = nullptr; });
// The value does not fit a positive signed 32-bit number, hence the unsigned literal and the cast.
// It names a system colour rather than an RGB one, so it has to pass through vbColourToQColor
// before a palette can use it.
constexpr std::int32_t WindowBackground = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t Green = 0x00FF00;
// These two dates are the widest range a picker gets. They also stand in for an invalid bound in
// setBounds and are the starting values of MinDateNew and MaxDateNew, so a caller that sets no
// range gets an open one.
const QDate EarliestDate(1601, 1, 1);
const QDate LatestDate(9999, 12, 31);

// Amounts are shown with two decimals and later read back from the same text by amountOf, so what
// Accept returns is the rounded figure on screen: 12.345 does not survive the round trip.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
// Text that is not numeric counts as zero and raises no error. Code that must tell a typing slip
// from a real 0 has to ask numeric() first.
Currency amountOf(const QString& text)
{
    const Variant v(text);
    return v.isNumeric() ? v.toCurrency() : Currency();
}
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
QString plain(Currency value) { return value.toString(); }

// Gives the parameters as a reference, so callers need no null check of their own. When none are
// loaded it throws error 91, which ends the opening or the event that asked.
const clsParameters& settings()
{
    if (!Parameters())
        throw Error(91, u"Object variable or With block variable not set"_s);
    return *Parameters();
}
// Without loaded point-of-sale parameters the answer is false, which leaves the off-hire quantity
// to the single-day rules.
bool multipleRainDays() { return POSParameter() && POSParameter()->AllowMultipleRainDays(); }

DateTime dateOf(const QDateEdit* edit) { return DateTime::fromDate(edit->date()); }
DateTime timeOf(const QTimeEdit* edit) { return DateTime::fromTime(edit->time()); }

// Both palette roles are set because an edit box paints its background from Base and a label from
// Window. A plain label paints no background unless autoFillBackground is on.
void setBackColour(QWidget* widget, std::int32_t colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, vbColourToQColor(colour));
    p.setColor(QPalette::Window, vbColourToQColor(colour));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

// Leap years count through the year argument: a date in February 2024 gives 29, one in February
// 2023 gives 28. The monthly rents below are divided by this number, so it matters which date is
// passed in.
std::int16_t daysInMonthOf(const DateTime& date)
{
    return DaysInMonthOf(static_cast<std::int16_t>(date.date().month()), static_cast<std::int16_t>(date.date().year()));
}

// Sets the object name and hands the same pointer back, so creation and naming fit in one
// expression. maintenanceBlock finds its labels by these names, so renaming one here means
// renaming it there too.
template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* picker = named(new QDateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDateRange(EarliestDate, LatestDate);
    return picker;
}

QTimeEdit* timePicker(QWidget* parent, const char* name)
{
    auto* picker = named(new QTimeEdit(parent), name);
    picker->setDisplayFormat(u"HH:mm:ss"_s);
    return picker;
}

// Sets a picker's bounds; a first bound after the second leaves one day to pick.
void setBounds(QDateEdit* picker, const DateTime& low, const DateTime& high)
{
    // An invalid date means that this side is open, so it is replaced by the widest limit.
    const QDate from = low.date().isValid() ? low.date() : EarliestDate;
    QDate to = high.date().isValid() ? high.date() : LatestDate;
    // With 10 March as the low bound and 5 March as the high one, both become 10 March.
    if (to < from)
        to = from;
    // A new range can push the current date inside it and so emit dateChanged. Skipping an
    // unchanged range avoids needless signals.
    if (picker->minimumDate() != from || picker->maximumDate() != to)
        picker->setDateRange(from, to);
}

} // namespace

frmDateSelection::frmDateSelection(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmDateSelection"_s);
    setWindowTitle(u"Item Processing Action"_s);
    // Default limits, overwritten by a caller that wants a narrower choice. loadOpening and
    // offHireLayout pass them on to the pickers, so changing them after Open has no effect on the
    // range.
    MinDateNew = DateTime::fromDate(EarliestDate);
    MaxDateNew = DateTime::fromDate(LatestDate);
    NextServiceDate = DateTime::fromDate(clock::today());
    setWindowIcon(MainWindowIcon());
    buildWindow();
}

frmDateSelection::~frmDateSelection() = default;

// Creates the controls of all the layouts at once; the opening code later only shows, hides and
// fills them. Signals are connected at the end, so the starting texts set here run no handler.
// Each widget gets a parent and is deleted with it, and m_pairs must be complete before the loops
// that wire it.
void frmDateSelection::buildWindow()
{
    const auto text = [](QWidget* parent, const char* name, const QString& start = QString()) {
        auto* box = named(new TextBox(parent), name);
        box->setText(start);
        return box;
    };
    const auto label = [](QWidget* parent, const char* name, const QString& caption) {
        return named(new QLabel(caption, parent), name);
    };
    const auto check = [](QWidget* parent, const char* name, const QString& caption) {
        return named(new QCheckBox(caption, parent), name);
    };
    const auto option = [](QWidget* parent, const char* name, const QString& caption) {
        return named(new QRadioButton(caption, parent), name);
    };
    const auto frame = [](QWidget* parent, const char* name, const QString& title) {
        return named(new QGroupBox(title, parent), name);
    };

    auto* top = new QVBoxLayout(this);
    lblItemDescription = label(this, "lblItemDescription", QString());
    top->addWidget(lblItemDescription);
    lblCrossHire = label(this, "lblCrossHire", u"Cross Hire Item"_s);
    top->addWidget(lblCrossHire);

    auto* dates = new QGridLayout;
    lblDateOut = label(this, "lblDateOut", u"Date Out :"_s);
    dpDateOut = datePicker(this, "dpDateOut");
    dpTimeOut = timePicker(this, "dpTimeOut");
    lblSelectDate = label(this, "lblSelectDate", u"Date In :"_s);
    dpSelectionDate = datePicker(this, "dpSelectionDate");
    dpSelectionTime = timePicker(this, "dpSelectionTime");
    lblTimeOutLessIn = label(this, "lblTimeOutLessIn", QString());
    dates->addWidget(lblDateOut, 0, 0);
    dates->addWidget(dpDateOut, 0, 1);
    dates->addWidget(dpTimeOut, 0, 2);
    dates->addWidget(lblSelectDate, 1, 0);
    dates->addWidget(dpSelectionDate, 1, 1);
    dates->addWidget(dpSelectionTime, 1, 2);
    dates->addWidget(lblTimeOutLessIn, 2, 1, 1, 2);
    top->addLayout(dates);
    chkApplyDeposit = check(this, "chkApplyDeposit", u"Apply Deposit"_s);
    chkChargeOnReturnDate = check(this, "chkChargeOnReturnDate", u"Charge on Return Date"_s);
    // The tick is set here because loadOpening hides the box. Accept still reads it for lines
    // whose type does not already force charging on the return date.
    chkChargeOnReturnDate->setChecked(true);
    top->addWidget(chkApplyDeposit);
    top->addWidget(chkChargeOnReturnDate);

    frameCrossHire = frame(this, "frameCrossHire", u"Cross Hire / Sub Hire"_s);
    top->addWidget(frameCrossHire);

    frameRainDay = frame(this, "frameRainDay", QString());
    {
        auto* g = new QGridLayout(frameRainDay);
        radAddRainday = option(frameRainDay, "radAddRainday", u"Add Off-Hire Day"_s);
        radRemoveRainDay = option(frameRainDay, "radRemoveRainDay", u"Remove Off-Hire Day"_s);
        // The two options share a parent, so ticking one clears the other. Adding is the starting
        // choice, and offHireLayout switches to removing where supplier pricing is in use.
        radAddRainday->setChecked(true);
        txtRainDayQTY = text(frameRainDay, "txtRainDayQTY", u"1.00"_s);
        txtRainDayRemark = text(frameRainDay, "txtRainDayRemark");
        g->addWidget(radAddRainday, 0, 0);
        g->addWidget(radRemoveRainDay, 0, 1);
        g->addWidget(label(frameRainDay, "lblRainDayQTY", u"Off-hire Day QTY"_s), 1, 0);
        g->addWidget(txtRainDayQTY, 1, 1);
        g->addWidget(label(frameRainDay, "lblRDNotes", u"Notes"_s), 2, 0);
        g->addWidget(txtRainDayRemark, 2, 1);
    }
    top->addWidget(frameRainDay);

    frameCharge = frame(this, "frameCharge", QString());
    {
        auto* g = new QVBoxLayout(frameCharge);
        chkChargeSunday = check(frameCharge, "chkChargeSunday", u"Charge On Sunday"_s);
        chkChargeSaturday = check(frameCharge, "chkChargeSaturday", u"Charge On Saturday"_s);
        chkSaturdayHalfDay = check(frameCharge, "chkSaturdayHalfDay", u"Charge Saturday half day"_s);
        chkChargeHoliday = check(frameCharge, "chkChargeHoliday", u"Charge On Public Holiday"_s);
        for (QWidget* w : {chkChargeSunday, chkChargeSaturday, chkSaturdayHalfDay, chkChargeHoliday})
            g->addWidget(w);
    }
    top->addWidget(frameCharge);

    frameDeposit = frame(this, "frameDeposit", u"Deposit Details"_s);
    {
        auto* g = new QGridLayout(frameDeposit);
        lblDepositRaised = label(frameDeposit, "lblDepositRaised", u"0.00"_s);
        lblDepositPaid = label(frameDeposit, "lblDepositPaid", u"0.00"_s);
        lblInvoiceTotal = label(frameDeposit, "lblInvoiceTotal", u"0.00"_s);
        lblReceiptTotal = label(frameDeposit, "lblReceiptTotal", u"0.00"_s);
        lblTotalDueH = label(frameDeposit, "lblTotalDueH", u"Payment Due >>"_s);
        lblTotalDue = label(frameDeposit, "lblTotalDue", u"0.00"_s);
        // The invoice and its receipts under their own caption, so the two pairs of figures read apart.
        QLabel* invoiceCaption = label(frameDeposit, "lblInvoiceAndPayments", u"Invoice and Payments"_s);
        g->addWidget(lblDepositRaised, 0, 0);
        g->addWidget(lblDepositPaid, 0, 1);
        g->addWidget(invoiceCaption, 1, 0, 1, 2);
        g->addWidget(lblInvoiceTotal, 2, 0);
        g->addWidget(lblReceiptTotal, 2, 1);
        g->addWidget(lblTotalDueH, 3, 0);
        g->addWidget(lblTotalDue, 3, 1);
        for (QLabel* l : {lblDepositRaised, lblDepositPaid, lblInvoiceTotal, lblReceiptTotal, lblTotalDue})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    top->addWidget(frameDeposit);

    // One amount pair in a row of a grid under one caption: exclusive box, tax label, inclusive box.
    const auto pair = [&](QGroupBox* owner, QGridLayout* g, int row, const char* incl, const char* excl,
                          const char* tax, const QString& caption, bool feePair = false) {
        TextBox* in = text(owner, incl, u"0.00"_s);
        TextBox* ex = text(owner, excl, u"0.00"_s);
        QLabel* t = label(owner, tax, u"0.00"_s);
        g->addWidget(new QLabel(caption, owner), row, 0);
        g->addWidget(ex, row, 1);
        g->addWidget(t, row, 2);
        g->addWidget(in, row, 3);
        // The flag decides the tax code in pairChanged: a fee pair is taxed by the service fee's
        // rate, the other pairs by the booking line's code.
        m_pairs.push_back({in, ex, t, feePair});
        return in;
    };
    // One amount pair with a caption of its own beside each box: inclusive, exclusive and tax on
    // three rows from `row`, so that no caption can stand beside its neighbour's box.
    const auto captionedPair = [&](QGroupBox* owner, QGridLayout* g, int row, const char* incl, const char* excl,
                                   const char* tax, std::array<QLabel*, 3> captions) {
        TextBox* in = text(owner, incl, u"0.00"_s);
        TextBox* ex = text(owner, excl, u"0.00"_s);
        QLabel* t = label(owner, tax, u"0.00"_s);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const std::array<QWidget*, 3> values{in, ex, t};
        // The inclusive box takes the given row, the exclusive box the next and the tax the one
        // after. A pair placed at row 5 fills rows 5, 6 and 7, so the next free row is 8.
        for (std::size_t i = 0; i < 3; ++i) {
            g->addWidget(captions[i], row + int(i), 0);
            g->addWidget(values[i], row + int(i), 1);
        }
        m_pairs.push_back({in, ex, t, false});
        return in;
    };
    const auto caption = [](QGroupBox* owner, const QString& words) { return new QLabel(words, owner); };

    // The four maintenance labels of a serial or plant frame, each under its heading.
    const auto maintenance = [&](QGroupBox* owner, QGridLayout* g, int row, std::array<const char*, 4> names,
                                 const QString& first) {
        // Only the first heading differs between the two users of this helper, because a serial
        // item counts rental days and a plant item counts hours.
        const QString headings[] = {first, u"Maintenance Interval"_s, u"Next Maintenance"_s,
                                    u"Next Maintenance Due in"_s};
        for (int i = 0; i < 4; ++i) {
            g->addWidget(new QLabel(headings[i], owner), row + i, 0);
            g->addWidget(label(owner, names[static_cast<std::size_t>(i)], QString()), row + i, 1);
        }
    };
    // Widgets side by side from the first column of a grid row.
    const auto inRow = [](QGridLayout* g, int row, std::initializer_list<QWidget*> widgets) {
        int column = 0;
        for (QWidget* w : widgets)
            g->addWidget(w, row, column++);
    };

    frameOnRent = frame(this, "frameOnRent", QString());
    auto* onRent = new QVBoxLayout(frameOnRent);
    {
        frameSerial = frame(frameOnRent, "frameSerial", u"Serial Item Details"_s);
        auto* g = new QGridLayout(frameSerial);
        lblSerialRent = label(frameSerial, "lblSerialRent", u"Serial Item Rent Incl."_s);
        lblSerialRentTaxH = label(frameSerial, "lblSerialRentTaxH", u"Serial Item Rent TAX"_s);
        lblSerialRentExcl = label(frameSerial, "lblSerialRentExcl", u"Serial Rent Excl."_s);
        txtSerialRent = captionedPair(frameSerial, g, 0, "txtSerialRent", "txtSerialRentExcl", "lblSerialRentTax",
                                      {lblSerialRent, lblSerialRentExcl, lblSerialRentTaxH});
        // back() is the pair that captionedPair has just added, so this line must stay directly
        // after that call. With another pair created in between, the field would point at the
        // wrong box.
        txtSerialRentExcl = m_pairs.back().exclusive;
        lblSerialSuppRent = label(frameSerial, "lblSerialSuppRent", u"Serial Supplier Rent Incl."_s);
        txtSerialSuppRent = text(frameSerial, "txtSerialSuppRent", u"0.00"_s);
        txtSerialRemark = text(frameSerial, "txtSerialRemark");
        lblMaintDue = label(frameSerial, "lblMaintDue", u"Maintenance Now Due"_s);
        maintenance(frameSerial, g, 6, {"lblMaintCRD", "lblMaintInt", "lblMaintnext", "lblMaintIn"},
                    u"Current Item Rental Days"_s);
        inRow(g, 3, {lblSerialSuppRent, txtSerialSuppRent});
        g->addWidget(txtSerialRemark, 4, 0, 1, 2);
        g->addWidget(lblMaintDue, 5, 0);
        onRent->addWidget(frameSerial);
    }
    {
        frameNonSerial = frame(frameOnRent, "frameNonSerial", u"Non-Serial Item Details (LCHV)"_s);
        auto* g = new QGridLayout(frameNonSerial);
        lblNonSerialRent = label(frameNonSerial, "lblNonSerialRent", u"Non Serial Rent Incl."_s);
        lblNonSerialRentTaxH = label(frameNonSerial, "lblNonSerialRentTaxH", u"Non Serial Rent TAX"_s);
        lblNonSerialRentExcl = label(frameNonSerial, "lblNonSerialRentExcl", u"Non Serial Rent Excl."_s);
        txtNonSerialRent = captionedPair(frameNonSerial, g, 0, "txtNonSerialRent", "txtNonSerialRentExcl",
                                         "lblNonSerialRentTax", {lblNonSerialRent, lblNonSerialRentExcl, lblNonSerialRentTaxH});
        txtNonSerialRentExcl = m_pairs.back().exclusive;
        lblNonSerialSuppRent = label(frameNonSerial, "lblNonSerialSuppRent", u"NS Supplier Rent Incl."_s);
        txtNonSerialSuppRent = text(frameNonSerial, "txtNonSerialSuppRent", u"0.00"_s);
        txtNonSerialRemark = text(frameNonSerial, "txtNonSerialRemark");
        inRow(g, 3, {lblNonSerialSuppRent, txtNonSerialSuppRent});
        g->addWidget(txtNonSerialRemark, 4, 0, 1, 2);
        onRent->addWidget(frameNonSerial);
    }
    {
        framePlant = frame(frameOnRent, "framePlant", u"Plant Item Details"_s);
        auto* g = new QGridLayout(framePlant);
        txtPlantRent = captionedPair(framePlant, g, 0, "txtPlantRent", "txtPlantRentExcl", "lblPlantRentTax",
                                     {caption(framePlant, u"Plant Rent per Hour Incl."_s),
                                      caption(framePlant, u"Plant Rent per Hour Excl."_s),
                                      caption(framePlant, u"Plantl Rent TAX"_s)});
        txtPlantRentDay = captionedPair(framePlant, g, 3, "txtPlantRentDay", "txtPlantRentDayExcl",
                                        "lblPlantRentDayTax",
                                        {caption(framePlant, u"Plant Rent per Day Incl."_s),
                                         caption(framePlant, u"Plant Rent per Day Excl."_s),
                                         caption(framePlant, u"Plant Rent per Day TAX"_s)});
        txtPlantRemark = text(framePlant, "txtPlantRemark");
        lblPlantDue = label(framePlant, "lblPlantDue", u"Maintenance Now Due"_s);
        maintenance(framePlant, g, 8, {"lblPlantHours", "lblPlantInt", "lblPlantNext", "lblPlantIn"},
                    u"Current Item Rental Hours"_s);
        g->addWidget(txtPlantRemark, 6, 0, 1, 2);
        g->addWidget(lblPlantDue, 7, 0);
        onRent->addWidget(framePlant);
    }
    {
        frameContainer = frame(frameOnRent, "frameContainer", QString());
        auto* g = new QGridLayout(frameContainer);
        lblContainer = label(frameContainer, "lblContainer", u"Container Item Details"_s);
        g->addWidget(lblContainer, 0, 0, 1, 2);
        lblContainerRent = label(frameContainer, "lblContainerRent", u"Container per Day Incl."_s);
        lblContainerRentTaxH = label(frameContainer, "lblContainerRentTaxH", u"Container Rent TAX"_s);
        lblContainerRentExcl = label(frameContainer, "lblContainerRentExcl", u"Container per Day Excl."_s);
        txtContainerRentPD = captionedPair(frameContainer, g, 1, "txtContainerRentPD", "txtContainerRentPDExcl",
                                           "lblContainerRentPDTax",
                                           {lblContainerRent, lblContainerRentExcl, lblContainerRentTaxH});
        // The monthly pairs under their two headings; the first month's hire days beside its rent.
        lblFixedMonthlyH = label(frameContainer, "lblFixedMonthlyH", u"Fixed Monthly Rent"_s);
        g->addWidget(lblFixedMonthlyH, 4, 0, 1, 2);
        txtContainerFirstFixed = captionedPair(frameContainer, g, 5, "txtContainerFirstFixed",
                                               "txtContainerFirstFixedExcl", "lblContainerFirstFixedTax",
                                               {caption(frameContainer, u"First Month Rent Incl."_s),
                                                caption(frameContainer, u"First Month Rent Excl."_s),
                                                caption(frameContainer, u"First Month Rent TAX"_s)});
        lblContainerHireDay = label(frameContainer, "lblContainerHireDay", u"0"_s);
        g->addWidget(lblContainerHireDay, 5, 2);
        lblMonthlyFixedRate = label(frameContainer, "lblMonthlyFixedRate", u"Monthly Fixed Rent"_s);
        g->addWidget(lblMonthlyFixedRate, 8, 0, 1, 2);
        txtContainerFixedRate = captionedPair(frameContainer, g, 9, "txtContainerFixedRate",
                                              "txtContainerFixedRateExcl", "lblContainerFixedRateTax",
                                              {caption(frameContainer, u"Monthly Fixed Rent Incl."_s),
                                               caption(frameContainer, u"Monthly Fixed Rent Excl."_s),
                                               caption(frameContainer, u"Month Fixed Rent TAX"_s)});
        txtContainerRemark = text(frameContainer, "txtContainerRemark");
        g->addWidget(txtContainerRemark, 12, 0, 1, 3);
        onRent->addWidget(frameContainer);
    }
    {
        frameHygiene = frame(frameOnRent, "frameHygiene", u"Hygiene Service Details"_s);
        auto* g = new QGridLayout(frameHygiene);
        txtHygieneRent = pair(frameHygiene, g, 0, "txtHygieneRent", "txtHygieneRentExcl", "lblHygieneRentTax",
                              u"Rent -  Excl/TAX/Incl"_s);
        txtHygieneFee = pair(frameHygiene, g, 1, "txtHygieneFee", "txtHygieneFeeExcl", "lblHygieneFeeTax",
                             u"Fee -    Excl/TAX/Incl"_s, true);
        chkHygMonthly = check(frameHygiene, "chkHygMonthly", u"Fixed Monthly Rent"_s);
        chkHygProRataRent = check(frameHygiene, "chkHygProRataRent", u"Pro-rata First Month Rent"_s);
        g->addWidget(chkHygMonthly, 2, 0);
        g->addWidget(chkHygProRataRent, 2, 1);
        // The two monthly groups stay hidden; their captions are their own labels, hidden with them.
        QLabel* fmExcl = label(frameHygiene, "lblHygFMExcl", u"Rent Excl."_s);
        QLabel* fmIncl = label(frameHygiene, "lblHygFMIncl", u"Rent Incl."_s);
        QLabel* fmTax = label(frameHygiene, "lblHygFMTAXH", u"Rent TAX"_s);
        txtHygFMIncl = captionedPair(frameHygiene, g, 3, "txtHygFMIncl", "txtHygFMExcl", "lblHygFMTAX",
                                     {fmIncl, fmExcl, fmTax});
        txtHygFMExcl = m_pairs.back().exclusive;
        // The group gathers headings, boxes and tax label so that showHygieneProRata can switch
        // them together. back() still means the pair made just above, so the list has to be built
        // before the next captionedPair call.
        m_proRataGroup = {label(frameHygiene, "lblFirstMonthH", u"First Month Pro-rata"_s),
                          fmExcl,
                          fmIncl,
                          fmTax,
                          label(frameHygiene, "lblHygHireDayH", u"Hire days"_s),
                          label(frameHygiene, "lblHygHireDays", u"0"_s),
                          m_pairs.back().tax, txtHygFMExcl, txtHygFMIncl};
        QLabel* fixedExcl = label(frameHygiene, "lblHygFixedExcl", u"Rent Excl."_s);
        QLabel* fixedIncl = label(frameHygiene, "lblHygFixedIncl", u"Rent Incl."_s);
        QLabel* fixedTax = label(frameHygiene, "lblHygFixedTAXH", u"Rent TAX"_s);
        txtHygMonthFixedIncl = captionedPair(frameHygiene, g, 6, "txtHygMonthFixedIncl", "txtHygMonthFixedExcl",
                                             "lblHygFixedTAX", {fixedIncl, fixedExcl, fixedTax});
        txtHygMonthFixedExcl = m_pairs.back().exclusive;
        m_fixedMonthlyGroup = {label(frameHygiene, "lblHygFixedMonthH", u"Fixed Monthly Rent"_s),
                               fixedExcl,
                               fixedIncl,
                               fixedTax,
                               m_pairs.back().tax, txtHygMonthFixedExcl, txtHygMonthFixedIncl};
        for (QWidget* w : m_proRataGroup)
            w->hide();
        for (QWidget* w : m_fixedMonthlyGroup)
            w->hide();
        chkHygProRataRent->hide();
        chkHygieneSync = check(frameHygiene, "chkHygieneSync", u"Synchronize Service Interval"_s);
        chkChargeServiceFee = check(frameHygiene, "chkChargeServiceFee", u"Charge First Service Fee"_s);
        dpFirstServiceDate = datePicker(frameHygiene, "dpFirstServiceDate");
        lblSiteDesc = label(frameHygiene, "lblSiteDesc", QString());
        lblNextServiceIn = label(frameHygiene, "lblNextServiceIn", u"No Existing Hygiene Items at Site"_s);
        lvSchedule = named(new ListView(frameHygiene), "lvSchedule");
        lvScheduleSynch = named(new ListView(frameHygiene), "lvScheduleSynch");
        lvSchedule->setCheckBoxes(true);
        lvScheduleSynch->setCheckBoxes(true);
        btnNotes = named(new QPushButton(u"Notes"_s, frameHygiene), "btnNotes");
        // Created here with the dialog as parent, then placed in the late-return frame further
        // down. On a hygiene line that frame is hidden, so the Notes button is how text gets into
        // this box.
        txtRemarks = text(this, "txtRemarks");
        g->addWidget(chkHygieneSync, 9, 0);
        g->addWidget(chkChargeServiceFee, 9, 1);
        g->addWidget(label(frameHygiene, "lblFirstServiceDate", u"First Service Date"_s), 10, 0);
        g->addWidget(dpFirstServiceDate, 10, 1);
        g->addWidget(lblSiteDesc, 11, 0);
        g->addWidget(lblNextServiceIn, 11, 1, 1, 3);
        g->addWidget(lvSchedule, 12, 0, 1, 2);
        g->addWidget(lvScheduleSynch, 12, 2, 1, 2);
        g->addWidget(btnNotes, 13, 0);
        onRent->addWidget(frameHygiene);
    }
    top->addWidget(frameOnRent);

    frameLateReturn = frame(this, "frameLateReturn", QString());
    {
        auto* g = new QGridLayout(frameLateReturn);
        auto* hireDay = frame(frameLateReturn, "frameHireDay", QString());
        auto* h = new QGridLayout(hireDay);
        // Each entry holds the address of a label field, its object name and its caption. The loop
        // creates the label, stores it through that address and advances the row, so a new total
        // needs only one more entry here.
        const std::pair<QLabel**, std::pair<const char*, QString>> totals[] = {
            {&lblSaturdayTotal, {"lblSaturdayTotal", u"Saturday Total"_s}},
            {&lblSundayTotal, {"lblSundayTotal", u"Sunday Total"_s}},
            {&lblHolidayTotal, {"lblHolidayTotal", u"Holiday Total"_s}},
            {&lblRainDayTotal, {"lblRainDayTotal", u"Off-Hire Total"_s}},
            {&lblHireDayTotal, {"lblHireDayTotal", u"Hire Day Total"_s}},
            {&lblAdjustedHireDay, {"lblAdjustedHireDay", u"Adjusted Hire Day"_s}},
            {&lblAdjustQTY, {"lblAdjustQTY", u"Adjustment Quantity"_s}},
            {&lblAdjustment, {"lblAdjustment", u"Adjustment Value"_s}},
        };
        int row = 0;
        for (const auto& [target, named_] : totals) {
            *target = label(hireDay, named_.first, u"0.00"_s);
            h->addWidget(new QLabel(named_.second, hireDay), row, 0);
            h->addWidget(*target, row++, 1);
        }
        lblDailyRateH = label(hireDay, "lblDailyRateH", u"Daily Rate"_s);
        lblDailyRate = label(hireDay, "lblDailyRate", u"0.00"_s);
        lblDuration = label(hireDay, "lblDuration", u"0"_s);
        h->addWidget(lblDailyRateH, row, 0);
        h->addWidget(lblDailyRate, row++, 1);
        h->addWidget(new QLabel(u"Rental Days Selected"_s, hireDay), row, 0);
        h->addWidget(lblDuration, row, 1);
        g->addWidget(hireDay, 0, 0, 4, 1);

        auto* adjust = frame(frameLateReturn, "frameHDAdjust", u"Hire Day Adjustment"_s);
        auto* a = new QHBoxLayout(adjust);
        txtHireDayAdjustment = text(adjust, "txtHireDayAdjustment", u"0"_s);
        radAdd = option(adjust, "radAdd", u"Add"_s);
        radSubtract = option(adjust, "radSubtract", u"Subtract"_s);
        radSubtract->setChecked(true);
        a->addWidget(txtHireDayAdjustment);
        a->addWidget(radAdd);
        a->addWidget(radSubtract);
        g->addWidget(adjust, 0, 1);

        auto* replace = frame(frameLateReturn, "frameReplace", QString());
        auto* r = new QHBoxLayout(replace);
        txtReplaceQTY = text(replace, "txtReplaceQTY", u"0"_s);
        UpDownReplace = named(new QSpinBox(replace), "UpDownReplace");
        // The upper limit is the largest 16-bit signed value, which matches the conversion of the
        // quantity to ReplaceQTY on Accept.
        UpDownReplace->setRange(0, 32767);
        txtReplaceFee = text(replace, "txtReplaceFee", u"0.00"_s);
        // Wide enough for a replacement cost, not only for its designed "0.00".
        txtReplaceFee->setMinimumWidth(txtReplaceFee->fontMetrics().horizontalAdvance(u"0000000.00"_s) + 12);
        lblReplaceFee = label(replace, "lblReplaceFee", u"Replacement @ Cost - "_s);
        r->addWidget(new QLabel(u"Replacement Quantity"_s, replace));
        r->addWidget(txtReplaceQTY);
        r->addWidget(UpDownReplace);
        r->addWidget(lblReplaceFee);
        r->addWidget(txtReplaceFee);
        g->addWidget(replace, 1, 1);

        auto* repair = frame(frameLateReturn, "frameRepair", QString());
        auto* rp = new QHBoxLayout(repair);
        txtRepairFee = text(repair, "txtRepairFee", u"0.00"_s);
        rp->addWidget(new QLabel(u"Repair Fee"_s, repair));
        rp->addWidget(txtRepairFee);
        g->addWidget(repair, 2, 1);

        framePlantHours = frame(frameLateReturn, "framePlantHours", QString());
        auto* ph = new QHBoxLayout(framePlantHours);
        lblPlantHour = label(framePlantHours, "lblPlantHour", u"Total Hours"_s);
        txtPlantHours = text(framePlantHours, "txtPlantHours", u"0.00"_s);
        ph->addWidget(lblPlantHour);
        ph->addWidget(txtPlantHours);
        g->addWidget(framePlantHours, 3, 1);

        chkChangeover = check(frameLateReturn, "chkChangeover", u"Changeover (Swop Item)"_s);
        chkLateReturn = check(frameLateReturn, "chkLateReturn", u"Late Return"_s);
        radExtraFee = option(frameLateReturn, "radExtraFee", u"Charge Extra Fee @ "_s);
        radNoCharge = option(frameLateReturn, "radNoCharge", u"No Penalty for Late Return"_s);
        // One choice: the frame's other option pairs must not take part in it.
        auto* penalty = new QButtonGroup(frameLateReturn);
        penalty->addButton(radExtraFee);
        penalty->addButton(radNoCharge);
        radNoCharge->setChecked(true);
        // Both options stay hidden until the late-return box is ticked. The penalty choice is
        // still set underneath, with no charge as the starting value.
        radExtraFee->hide();
        radNoCharge->hide();
        g->addWidget(chkChangeover, 4, 0);
        g->addWidget(chkLateReturn, 5, 0);
        g->addWidget(radExtraFee, 5, 1);
        g->addWidget(radNoCharge, 6, 1);
        // The late-return notes, captioned as the off-hire notes are.
        auto* notes = new QHBoxLayout;
        notes->addWidget(label(frameLateReturn, "lblRemarks", u"Notes"_s));
        notes->addWidget(txtRemarks, 1);
        g->addLayout(notes, 7, 0, 1, 2);
    }
    top->addWidget(frameLateReturn);

    auto* buttons = new QHBoxLayout;
    btnAccept = named(new QPushButton(u"Accept"_s, this), "btnAccept");
    btnCancelTrans = named(new QPushButton(u"Cancel"_s, this), "btnCancelTrans");
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancelTrans);
    top->addLayout(buttons);

    tmrBlink = new QTimer(this);
    tmrBlink->setObjectName(u"tmrBlink"_s);
    // Each tick flips the warning label, so a full on and off cycle takes half a second. The timer
    // does not run until maintenanceBlock starts it.
    tmrBlink->setInterval(250);

    // Events.
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancelTrans, &QPushButton::clicked, this, [this] { btnCancelTrans_Click(); });
    // isHidden looks at the label's own state, whereas isVisible would also be false when a parent
    // frame is hidden. Testing the own state keeps the flip regular.
    connect(tmrBlink, &QTimer::timeout, this, [this] { lblMaintDue->setVisible(lblMaintDue->isHidden()); });
    connect(dpDateOut, &QDateEdit::dateChanged, this, [this] { dpDateOut_Change(); });
    connect(dpSelectionDate, &QDateEdit::dateChanged, this, [this] { dpSelectionDate_Change(); });
    connect(dpSelectionTime, &QTimeEdit::timeChanged, this, [this] { dpSelectionTime_Change(); });
    connect(radAddRainday, &QRadioButton::clicked, this, [this] { radAddRainday_Click(); });
    connect(radRemoveRainDay, &QRadioButton::clicked, this, [this] { radRemoveRainDay_Click(); });
    connect(txtRainDayQTY, &QLineEdit::textChanged, this, [this] { txtRainDayQTY_Change(); });
    connect(txtHireDayAdjustment, &QLineEdit::textChanged, this, [this] { txtHireDayAdjustment_Change(); });
    connect(radAdd, &QRadioButton::clicked, this, [this] { txtHireDayAdjustment_Change(); });
    connect(radSubtract, &QRadioButton::clicked, this, [this] { txtHireDayAdjustment_Change(); });
    connect(chkLateReturn, &QCheckBox::clicked, this, [this] { chkLateReturn_Click(); });
    connect(txtReplaceQTY, &QLineEdit::textChanged, this, [this] { txtReplaceQTY_Change(); });
    // The spin box writes its value into the text box, whose change handler then works out the
    // replacement fee. Accept reads the text box and not the spin box.
    connect(UpDownReplace, &QSpinBox::valueChanged, this, [this](int value) {
        txtReplaceQTY->setText(QString::number(value));
        txtReplaceQTY->setFocus();
    });
    connect(chkHygieneSync, &QCheckBox::clicked, this, [this] { chkHygieneSync_Click(); });
    connect(chkHygMonthly, &QCheckBox::clicked, this, [this] { chkHygMonthly_Click(); });
    connect(chkHygProRataRent, &QCheckBox::clicked, this, [this] { chkHygProRataRent_Click(); });
    connect(lvSchedule, &ListView::ItemCheck, this, [this](ListItem* item) { lvSchedule_ItemCheck(item); });
    connect(btnNotes, &QPushButton::clicked, this, [this] { btnNotes_Click(); });

    // The lambdas take a copy of the pair, which is only a few pointers and a flag, because the
    // loop variable is gone when the signals arrive. Both boxes call the same method and differ
    // only in which side counts as typed.
    for (const RentPair& p : m_pairs) {
        connect(p.inclusive, &QLineEdit::textChanged, this, [this, p] { pairChanged(p, true); });
        connect(p.exclusive, &QLineEdit::textChanged, this, [this, p] { pairChanged(p, false); });
    }
    std::vector<TextBox*> numberBoxes{txtRainDayQTY, txtHireDayAdjustment, txtReplaceQTY, txtReplaceFee,
                                      txtRepairFee,  txtSerialSuppRent,    txtNonSerialSuppRent, txtPlantHours};
    for (const RentPair& p : m_pairs) {
        numberBoxes.push_back(p.inclusive);
        numberBoxes.push_back(p.exclusive);
    }
    for (TextBox* box : numberBoxes) {
        box->onGotFocus = [box] { SelectAllText(*box); };
        // ValidateNumberBox reports whether the text is acceptable, while the hook asks whether to
        // refuse it, so the answer is negated.
        box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
    }
    for (TextBox* box : {txtSerialSuppRent, txtNonSerialSuppRent, txtPlantHours})
        connect(box, &QLineEdit::textChanged, this, [this, box] { singleBoxChanged(box); });
    for (TextBox* box : {txtReplaceFee, txtRepairFee})
        connect(box, &QLineEdit::textChanged, this, [this, box] { singleBoxChanged(box); });
    for (TextBox* box : {txtRemarks, txtSerialRemark, txtNonSerialRemark, txtContainerRemark, txtPlantRemark,
                         txtRainDayRemark})
        box->onKeyPress = [](std::int16_t& key) { key = BlockApostrophe(key); };
}

// ---- Opening ----

void frmDateSelection::Open(const QString& caption)
{
    setWindowTitle(caption);
    // A second call changes the title only. Loading again would overwrite whatever the user has
    // already entered.
    if (m_loaded)
        return;
    // Set before the loading starts, so an opening that threw is not repeated by the next call.
    m_loaded = true;
    // While this is true, the date, time and off-hire quantity handlers return at once. Otherwise
    // each picker filled by loadOpening would recalculate from controls that are only half set.
    // The rent pairs do not look at it, so they still work out their tax and partner.
    m_settingControls = true;
    try {
        loadOpening();
    } catch (...) {
        // Without this the handlers would stay muted after a failed load, since the flag is not
        // cleared anywhere else on this path.
        m_settingControls = false;
        throw;
    }
    m_settingControls = false;
    // The handlers were muted during loading, so the time label and the day counts are worked out
    // once here. isVisibleTo asks whether the frame would show inside the dialog, which also works
    // before the dialog itself is on screen.
    if (ShowLateReturn && !RainDayTrans && frameLateReturn->isVisibleTo(this)) {
        UpdateTimeOutLabel();
        UpdateHireDayCount();
    }
}

// Picks the layout by elimination: off-hire first, then the deposit summary, then on-rent or
// return. Shared controls are hidden at the top and shown again by the layout that needs them, so
// an added control must follow the same scheme.
void frmDateSelection::loadOpening()
{
    // Remembered because Changeover serves in both directions: it is an input here, is cleared
    // further down, and becomes a result on Accept. monthlyAmounts still needs the opening value
    // after that.
    m_changeoverAtOpening = Changeover;
    frameCrossHire->hide();
    tmrBlink->stop();
    // The line and the contract are read into m_line and m_contract once. Without a source pointer
    // the member keeps its default content, and the layouts that cannot work without a line are
    // stopped by the check below.
    if (ResToDateSelect)
        m_line = DateSelectionLineOf(*ResToDateSelect);
    if (ContractToDateSelect)
        m_contract = DateSelectionContractOf(*ContractToDateSelect);
    const clsParameters& p = settings();

    const QString& type = m_line.kind.itemType;
    // The supplier's rent is asked for only on a serial or non-serial line that has supplier
    // pricing, is not subhired, and is neither fixed term nor billed by the month. One failing
    // condition hides both the boxes and their captions.
    const bool supplierBoxes = ResToDateSelect && p.UseSupplierPricing() && !m_line.subhireItem &&
                               !m_line.kind.fixedTerm && !m_line.kind.monthlyBilled &&
                               !m_line.kind.monthlyContainer && (type == u"Serial"_s || type == u"Non-Serial"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSerialSuppRent, txtSerialSuppRent, lblNonSerialSuppRent,
                                                      txtNonSerialSuppRent})
        w->setVisible(supplierBoxes);
    for (QWidget* w : std::initializer_list<QWidget*>{chkChargeOnReturnDate, chkApplyDeposit, lblDateOut, dpDateOut,
                                                      dpTimeOut, lblTimeOutLessIn})
        w->hide();
    frameRainDay->hide();

    if (RainDayTrans) {
        // An off-hire transaction combined with one of these flags needs a date and nothing more.
        // m_dateOnly then keeps the date handlers from applying the off-hire rules.
        if (ShowFrameOnRent || ShowLateReturn) {
            for (QWidget* w : std::initializer_list<QWidget*>{lblCrossHire, frameRainDay, frameCharge, frameLateReturn,
                                                              frameDeposit, frameOnRent, dpSelectionTime})
                w->hide();
            dpSelectionDate->setDate(clock::today());
            m_dateOnly = true;
            return;
        }
        offHireLayout();
        return;
    }
    // The layouts from here on read the booking line, so a missing one ends the opening with an
    // error and not with a window full of zeros.
    if (!ResToDateSelect)
        throw Error(91, u"Object variable or With block variable not set"_s);
    lineHeader();
    // The summary is recognised by the exact description text of the line. Changing that text
    // where lines are made would send such a line into the ordinary layouts.
    if (m_line.description == u"Deposit Container"_s) {
        depositSummary();
        return;
    }
    frameDeposit->hide();
    setBounds(dpSelectionDate, MinDateNew, MaxDateNew);
    const QDate today = clock::today();
    // A range of one day proposes that day, otherwise today is used if it lies inside, otherwise
    // the last allowed day. With 1 to 10 March as the range, both 20 February and 15 March lead to
    // 10 March.
    if (dpSelectionDate->minimumDate() == dpSelectionDate->maximumDate())
        dpSelectionDate->setDate(dpSelectionDate->minimumDate());
    else if (today >= dpSelectionDate->minimumDate() && today <= dpSelectionDate->maximumDate())
        dpSelectionDate->setDate(today);
    else
        dpSelectionDate->setDate(dpSelectionDate->maximumDate());
    // With this parameter on, the time box is locked at the value set below, and the user cannot
    // alter it.
    dpSelectionTime->setEnabled(!p.UseReturnTime());
    if (Changeover) {
        dpSelectionTime->setTime(SelectionTime.time());
        // Cleared once the preset time has been used, so the field is false until Accept sets it
        // from the check box.
        Changeover = false;
    } else {
        dpSelectionTime->setTime(clock::now().time());
    }
    if (ShowFrameOnRent)
        onRentLayout();
    else
        returnLayout();
}

// Prepares the off-hire view. The rules live in m_offHire: offHireIn copies the controls into it,
// the rules change it, and offHireOut writes the result back. Here the state is also adjusted
// between those two calls, to propose a day and a quantity.
void frmDateSelection::offHireLayout()
{
    const clsParameters& p = settings();
    txtRainDayQTY->setLocked(true);
    setBackColour(txtRainDayQTY, WindowBackground);
    frameRainDay->show();
    for (QWidget* w : std::initializer_list<QWidget*>{frameDeposit, frameOnRent, frameCharge, frameLateReturn,
                                                      dpSelectionTime})
        w->hide();
    dpSelectionTime->setTime(clock::now().time());
    setBounds(dpDateOut, MinDateNew, MaxDateNew);
    setBounds(dpSelectionDate, MinDateNew, MaxDateNew);
    // Under supplier pricing days can only be removed in this window, so the choice is fixed and
    // both options are locked. This has to come before offHireIn, which reads the options.
    if (p.UseSupplierPricing()) {
        radRemoveRainDay->setChecked(true);
        radAddRainday->setEnabled(false);
        radRemoveRainDay->setEnabled(false);
    }

    // These are pointers into m_line and m_contract, not copies, so the rules see the flags those
    // members hold at the time of each call.
    m_offHire.lineFlags = &m_line.flags;
    m_offHire.contractFlags = &m_contract.flags;
    m_offHire.bookingNumber = BookingNumber;
    m_offHire.durationCharged = m_line.durationCharged;
    m_offHire.removeRainDayInput = RemoveRainDay;
    offHireIn();

    const Currency dc = m_line.durationCharged;
    const DateTime low = MinDateNew;
    // Tries the days one by one from the first allowed date and returns the first that passes.
    // Both ends count, so 1 to 5 March means five tries. If the end lies before the start, the
    // count is zero or less and nothing is returned.
    const auto search = [&]() -> std::optional<DateTime> {
        const qint64 count = low.date().daysTo(MaxDateNew.date()) + 1;
        for (qint64 i = 0; i < count; ++i) {
            const DateTime day = DateTime::fromDate(low.date().addDays(i));
            if (m_offHire.IsOffHireDayAllowed(day))
                return day;
        }
        return std::nullopt;
    };
    const DateTime today = DateTime::fromDate(clock::today());
    std::optional<DateTime> proposed;
    if (today.date() >= MinDateNew.date() && today.date() <= MaxDateNew.date()) {
        // Today is preferred when it lies in the range and may be an off-hire day, otherwise the
        // first day that may be.
        proposed = m_offHire.IsOffHireDayAllowed(today) ? std::optional(today) : search();
        if (!proposed) {
            // No day in the range can be added, so the window turns to removing and offers the
            // first date.
            m_offHire.removing = true;
            proposed = MinDateNew;
        }
    } else if (dc > Currency()) {
        // Today lies outside the range, but there are charged days to take off, so the first date
        // or the next allowed one is proposed.
        proposed = m_offHire.IsOffHireDayAllowed(MinDateNew) ? std::optional(MinDateNew) : search();
    } else {
        // No charged days are left to convert, so only removing makes sense. The start and end are
        // handed over before the search, and they remain in force if no day is found.
        m_offHire.rainDayStart = m_offHire.start;
        m_offHire.offHireEnd = m_offHire.end;
        proposed = search();
        m_offHire.removing = true;
    }
    // Start and end begin on the same day, which the quantity box needs in order to be editable.
    // If nothing was proposed, the dates read from the pickers stay as they are.
    if (proposed) {
        m_offHire.start = m_offHire.end = m_offHire.rainDayStart = m_offHire.offHireEnd = *proposed;
        RainDayStart = *proposed;
    }
    // Adding works on a period, so the start date appears and the other picker becomes its end.
    // Removing works on one day and needs a single picker.
    const bool adding = !m_offHire.removing;
    if (adding) {
        dpDateOut->setEnabled(true);
        dpDateOut->show();
        lblDateOut->setText(u"Start Date :"_s);
        lblDateOut->show();
        lblSelectDate->setText(u"End Date :"_s);
    }
    m_offHire.CheckNonChargeDays();

    // The proposed quantity is written as it stands; its range is cut to the charged days below.
    QString quantity;
    const DateTime picked = m_offHire.end;
    if (dc <= Currency()) {
        // With no charged days there is nothing to take off hire. The zero quantity also disables
        // Accept further down.
        RainDayQTY = Currency();
        quantity = money(RainDayQTY);
    } else if (multipleRainDays()) {
        // A quantity preset by the caller is kept, and only a zero becomes one day.
        if (RainDayQTY == Currency())
            RainDayQTY = Currency::fromInt(1);
        if (RemoveRainDay) {
            m_offHire.removing = true;
            if (p.UseSupplierPricing()) {
                radAddRainday->setEnabled(false);
                radRemoveRainDay->setEnabled(false);
                // The chosen day holds no off-hire day, so there is none to remove and the
                // quantity drops to zero.
                if (OffHireDaysInPeriod(BookingNumber, picked, picked) == Currency())
                    RainDayQTY = Currency();
            }
        }
        quantity = money(RainDayQTY);
    } else if (p.UseSupplierPricing()) {
        m_offHire.removing = true;
        radAddRainday->setEnabled(false);
        radRemoveRainDay->setEnabled(false);
        // Removing needs an existing off-hire day on the picked date: one day is offered if there
        // is one, otherwise zero, which blocks Accept.
        if (OffHireDaysInPeriod(BookingNumber, picked, picked) > Currency()) {
            quantity = u"1.00"_s;
        } else {
            RainDayQTY = Currency();
            quantity = u"0.00"_s;
        }
    } else {
        quantity = u"1.00"_s;
    }
    // The quantity may not exceed the charged days, with one exception: an existing off-hire day
    // can still be removed whole. With 0.50 charged days and 1.00 asked for, removing such a day
    // keeps 1.00, while adding is cut to 0.50.
    if (amountOf(quantity) > dc) {
        if (m_offHire.removing && m_offHire.OffHireCount(picked, picked) > Currency()) {
            quantity = u"1.00"_s;
            RainDayQTY = Currency::fromInt(1);
        } else {
            quantity = money(dc);
            RainDayQTY = dc;
        }
    }
    m_offHire.quantityText = quantity;
    m_offHire.acceptEnabled = amountOf(quantity) > Currency();
    // The quantity can be typed only when adding on a single day and starting above zero. Over a
    // longer period, or when removing, it stays locked.
    m_offHire.quantityEditable =
        amountOf(quantity) > Currency() && !m_offHire.removing && m_offHire.start.date() == m_offHire.end.date();
    lblItemDescription->setText(ItemCode + u" - "_s + GetItemDescriptionByCode(ItemCode));
    lblCrossHire->hide();
    offHireOut();
}

// Fills the totals, the rate and the fee that the return and on-rent layouts have in common. It
// relies on m_line and m_contract, and it has to run before those layouts, which change some of
// these controls afterwards.
void frmDateSelection::lineHeader()
{
    const clsParameters& p = settings();
    const DateSelectionLine& l = m_line;
    const Currency dc = l.durationCharged;
    lblItemDescription->setText(l.plantNumber + u" -- "_s + l.description);
    lblSaturdayTotal->setText(money(l.saturday));
    lblSundayTotal->setText(money(Currency::fromInt(l.sunday)));
    lblHolidayTotal->setText(money(l.holiday));
    lblRainDayTotal->setText(money(l.numberOfRainDay));
    // A contract flagged as fixed term but without a unit is treated as an ordinary daily one in
    // the choices below.
    const bool contractFixedTerm = m_contract.fixedTerm && m_contract.fixedTermUnit != 0;
    // Both the first and the last day count: from 1 March to 10 March the difference is 9, and the
    // result is 10.
    const auto daysFromStart = [&] { return DaysBetween(m_contract.dateStart, SelectionDate) + 1; };
    // A returned non-serial line under such a contract shows the days since the contract began.
    // Other lines show the duration charged on the line itself.
    if (l.kind.itemType == u"Non-Serial"_s && !ShowFrameOnRent && (contractFixedTerm || l.kind.monthlyBilled)) {
        const QString days = money(Currency::fromInt(daysFromStart()));
        lblHireDayTotal->setText(days);
        lblAdjustedHireDay->setText(days);
    } else {
        lblHireDayTotal->setText(money(dc));
        lblAdjustedHireDay->setText(money(dc));
    }
    lblAdjustQTY->setText(u"0.00"_s);

    // Spreads the monthly amount over the days of the arrival month: 3100.00 for an arrival in
    // March gives 100.00 a day, and the same amount for April gives 103.33.
    const auto perDay = [&] { return RoundedToCents(l.monthlyFixedAmount.toDouble() / daysInMonthOf(l.arrivalDate)); };
    if (l.kind.monthlyContainer && p.MonthlyFixedRate()) {
        lblDailyRate->setText(money(perDay()));
    } else if (l.kind.monthlyBilled && l.kind.monthlyBilledItem) {
        // A period exactly as long as the contract's first month shows the whole monthly amount,
        // with the heading changed to match. Starting on 1 April with 30 April selected gives 30
        // days against a month of 30, so no division takes place.
        if (l.kind.itemType == u"Non-Serial"_s && daysFromStart() == daysInMonthOf(m_contract.dateStart)) {
            lblDailyRate->setText(money(l.monthlyFixedAmount));
            lblDailyRateH->setText(u"Monthly"_s);
        } else {
            lblDailyRate->setText(money(perDay()));
        }
    } else if (l.kind.monthlyRecovery) {
        lblDailyRate->setText(money(perDay()));
    } else if (contractFixedTerm) {
        lblDailyRate->setText(money(l.pricePerItem));
        // Only units 1 and 2 change the heading. With another unit the price stands under the
        // heading for a daily rate.
        if (m_contract.fixedTermUnit == 1)
            lblDailyRateH->setText(u"Week"_s);
        else if (m_contract.fixedTermUnit == 2)
            lblDailyRateH->setText(u"Month"_s);
    } else {
        lblDailyRate->setText(money(l.pricePerItem));
    }

    lblReplaceFee->setText(u"Replacement @ Cost - "_s + plain(l.costPrice));
    // Without parameters or without a late-return rate the option keeps its caption with no amount
    // behind it.
    if (POSParameter())
        if (const std::shared_ptr<clsRate> late = POSParameter()->LateReturnRate())
            radExtraFee->setText(u"Charge Extra Fee @ "_s + plain(late->RateIncl()));

    const QString hygieneCode = GetSubCategoryHygieneRateCode(l.categoryCode, l.subCategoryCode);
    // The fee's tax code has to be known before fillPair below, because writing the fee starts the
    // tax calculation at once. It stays zero when the category has no hygiene rate.
    m_feeTaxCode = 0;
    if (!hygieneCode.isEmpty()) {
        clsRate fee;
        fee.LoadFromId(hygieneCode);
        m_feeTaxCode = fee.TaxCode();
    }
    fillPair(txtHygieneFee, l.pricePerService);
    lblDuration->setText(plain(dc));
}

// A view of figures only: the date is locked, the time is hidden and the other frames are switched
// off. Raised and paid deposit stand apart from the invoice and do not enter into the amount due.
void frmDateSelection::depositSummary()
{
    frameDeposit->show();
    dpSelectionDate->setDate(SelectionDate.date());
    dpSelectionDate->setEnabled(false);
    dpSelectionTime->setTime(clock::now().time());
    dpSelectionTime->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{frameLateReturn, frameOnRent, frameCharge, frameRainDay,
                                                      lblCrossHire})
        w->hide();
    lblItemDescription->setText(u"Financial Transaction Summary"_s);
    lblDepositRaised->setText(money(m_line.depositAmount));
    lblDepositPaid->setText(money(m_line.depositPaid));
    lblInvoiceTotal->setText(money(m_contract.invoiceInclTotal));
    lblReceiptTotal->setText(money(m_line.receiptTotal));
    // The difference is taken from the labels, so it agrees with the rounded figures on screen. An
    // invoice of 100.00 against receipts of 130.00 gives -30.00, shown as a refund of 30.00; the
    // sign moves into the heading.
    const Currency due = amountOf(lblInvoiceTotal->text()) - amountOf(lblReceiptTotal->text());
    lblTotalDueH->setText(due < Currency() ? u"Refund Due >>"_s : u"Payment Due >>"_s);
    lblTotalDue->setText(money(due < Currency() ? -due : due));
}

// Writing the inclusive box is enough, since its change signal makes pairChanged fill the tax and
// the exclusive box. m_settingControls does not block this, so it also works while the dialog is
// loading.
void frmDateSelection::fillPair(TextBox* inclusive, Currency amount) { inclusive->setText(money(amount)); }

// Chooses one item frame by type and fills it. Lines with monthly billing borrow the container
// frame, so the order of the branches matters: the monthly serial case has to be tested before the
// plain serial one.
void frmDateSelection::onRentLayout()
{
    const clsParameters& p = settings();
    const DateSelectionLine& l = m_line;
    const QString& type = l.kind.itemType;
    lblCrossHire->setVisible(l.subhireItem);
    lblTimeOutLessIn->hide();
    frameLateReturn->hide();
    frameRainDay->hide();
    frameCharge->show();
    frameOnRent->show();
    lblSelectDate->setText(u"Date Out :"_s);
    dpSelectionDate->show();
    dpSelectionDate->setDate(l.arrivalDate.date());

    // Each of these choices is offered only if the parameters allow it per item. Otherwise the box
    // is hidden and also unticked, so Accept returns false for it whatever the line had stored.
    chkChargeSunday->setVisible(p.SundayItemLevel());
    chkChargeSunday->setChecked(p.SundayItemLevel() && l.flags.chargeSunday);
    chkChargeSaturday->setVisible(p.SaturdayItemLevel());
    chkSaturdayHalfDay->setVisible(p.SaturdayItemLevel());
    chkChargeSaturday->setChecked(p.SaturdayItemLevel() && l.flags.chargeSaturday);
    chkSaturdayHalfDay->setChecked(p.SaturdayItemLevel() && l.flags.saturdayHalfDay);
    chkChargeHoliday->setVisible(p.HolidayItemLevel());
    chkChargeHoliday->setChecked(p.HolidayItemLevel() && l.flags.chargeHoliday);

    // Shows one frame and hides its four neighbours in the same pass, so a frame from another type
    // cannot remain visible.
    const auto only = [this](QGroupBox* shown) {
        for (QGroupBox* f : {frameSerial, frameNonSerial, framePlant, frameContainer, frameHygiene})
            f->setVisible(f == shown);
    };
    const auto monthlyLabels = [this](const QString& title) {
        lblContainer->setText(title);
        lblContainerRent->setText(u"Item per Day Incl."_s);
        lblContainerRentTaxH->setText(u"Item Rent TAX"_s);
        lblContainerRentExcl->setText(u"Item per Day Excl."_s);
        lblFixedMonthlyH->setText(u"Fixed Monthly Rent"_s);
        lblMonthlyFixedRate->setText(u"Monthly Fixed Rent"_s);
    };
    const auto hidePickers = [this] {
        dpSelectionDate->hide();
        dpSelectionTime->hide();
    };
    // Finds the three container pairs by their inclusive boxes and enables both sides of each
    // together. The first flag covers the daily rent, the second covers the first month and the
    // full month.
    const auto containerBoxes = [this](bool perDay, bool monthly) {
        for (const RentPair& pair : m_pairs) {
            const bool isPerDay = pair.inclusive == txtContainerRentPD;
            if (isPerDay || pair.inclusive == txtContainerFirstFixed || pair.inclusive == txtContainerFixedRate) {
                pair.inclusive->setEnabled(isPerDay ? perDay : monthly);
                pair.exclusive->setEnabled(isPerDay ? perDay : monthly);
            }
        }
    };
    const bool monthlyItem = l.kind.monthlyBilled && l.kind.monthlyBilledItem;

    if (type == u"Hygiene"_s) {
        only(frameHygiene);
        dpFirstServiceDate->setDate(l.arrivalDate.date());
        txtHygieneRent->setText(money(l.pricePerItem));
        // Must run before the lines that use Schedule: the synchronise box is enabled, and the
        // existing list is filled, from what it finds at the site.
        FindSiteServiceSchedule();
        m_fixedMonthlyRent = l.monthlyPrice;
        txtHygMonthFixedIncl->setText(money(m_fixedMonthlyRent));
        lblSiteDesc->setText(l.siteDescription);
        chkHygieneSync->setEnabled(!Schedule.isEmpty());
        FillScheduleList();
        FillExistingScheduleList();
        if (HygieneSync) {
            chkHygieneSync->setChecked(true);
            // setChecked does not fire clicked, so the handler is called directly. It copies ticks
            // from one list to the other, which is why both lists have been filled first.
            chkHygieneSync_Click();
        }
    } else if (type == u"Serial"_s && monthlyItem) {
        only(frameContainer);
        monthlyLabels(u"Serial Item Details"_s);
        hidePickers();
        frameCharge->hide();
        lblContainerHireDay->setText(plain(l.durationCharged));
        containerBoxes(true, true);
        monthlyAmounts();
    } else if (type == u"Serial"_s) {
        only(frameSerial);
        maintenanceBlock(true);
        // A fixed term replaces the item price by the term's rate and renames the captions. The
        // exclusive box is locked, so the rate is entered with tax included, and the exclusive
        // figure follows from it.
        if (l.kind.IsFixedTerm()) {
            txtSerialRent->setText(money(l.fixedTermRate));
            txtSerialRentExcl->setEnabled(false);
            lblSerialRent->setText(u"Fixed Term Rent Incl."_s);
            lblSerialRentTaxH->setText(u"Fixed Term Rent TAX"_s);
            lblSerialRentExcl->setText(u"Fixed Term Rent Excl."_s);
        } else {
            txtSerialRent->setText(money(l.pricePerItem));
        }
        txtSerialSuppRent->setText(money(l.supplierPrice));
    } else if (type == u"Plant"_s) {
        only(framePlant);
        maintenanceBlock(false);
        txtPlantRent->setText(money(l.pricePerHour));
        txtPlantRentDay->setText(money(l.pricePerItem));
    } else if (type == u"Container"_s || type == u"Recovery"_s) {
        only(frameContainer);
        hidePickers();
        chkChargeOnReturnDate->hide();
        lblContainerHireDay->setText(plain(l.durationCharged));
        // Two ways of pricing share this frame. With a fixed monthly rate, or for a recovery line,
        // all three amounts can be edited; otherwise the monthly ones are only derived from the
        // daily rent and are locked.
        if (p.MonthlyFixedRate() || type == u"Recovery"_s) {
            lblFixedMonthlyH->setText(u"Fixed Monthly Rent"_s);
            lblMonthlyFixedRate->setText(u"Monthly Fixed Rent"_s);
            containerBoxes(true, true);
            frameCharge->hide();
            monthlyAmounts();
        } else {
            lblFixedMonthlyH->setText(u"Monthly Rent based on Daily Rent"_s);
            lblMonthlyFixedRate->setText(u"Full Month's Rent"_s);
            containerBoxes(true, false);
            frameCharge->show();
            txtContainerRentPD->setText(money(l.pricePerItem));
            // At 10.00 a day, an arrival in April and 12 charged days, the full month shows 300.00
            // and the first month 120.00.
            txtContainerFixedRate->setText(money(l.pricePerItem * daysInMonthOf(l.arrivalDate)));
            txtContainerFirstFixed->setText(money(l.pricePerItem * l.durationCharged));
        }
    } else if (monthlyItem) {
        only(frameContainer);
        monthlyLabels(u"Non-Serial Item Details"_s);
        hidePickers();
        chkChargeOnReturnDate->hide();
        frameCharge->hide();
        lblContainerHireDay->setText(plain(l.durationCharged));
        containerBoxes(false, true);
        // Makes monthlyAmounts take the line's monthly price, or its daily price, instead of the
        // fixed amount used after a changeover. It has to stand before that call.
        m_changeoverAtOpening = false;
        monthlyAmounts();
    } else {
        // Also the fallback for a type that none of the branches above has matched.
        only(frameNonSerial);
        txtNonSerialRent->setText(money(l.pricePerItem));
        if (l.kind.IsFixedTerm()) {
            txtNonSerialRentExcl->setEnabled(false);
            lblNonSerialRent->setText(u"Fixed Term Rent Incl."_s);
            lblNonSerialRentTaxH->setText(u"Fixed Term Rent TAX"_s);
            lblNonSerialRentExcl->setText(u"Fixed Term Rent Excl."_s);
        }
        txtNonSerialSuppRent->setText(money(l.supplierPrice));
    }
}

void frmDateSelection::monthlyAmounts()
{
    const DateSelectionLine& l = m_line;
    const double m = daysInMonthOf(l.arrivalDate);
    const double dc = l.durationCharged.toDouble();
    double monthly = 0;
    double perDay = 0;
    double firstMonth = 0;
    // A changeover takes the fixed amount already agreed on the line, even ahead of a monthly
    // price. Without one, a monthly price above zero leads, and the daily price is used only if
    // there is none.
    if (m_changeoverAtOpening || l.monthlyPrice > Currency()) {
        monthly = (m_changeoverAtOpening ? l.monthlyFixedAmount : l.monthlyPrice).toDouble();
        perDay = monthly / m;
        firstMonth = monthly / m * dc;
    } else {
        perDay = l.pricePerItem.toDouble();
        monthly = perDay * m;
        firstMonth = perDay * dc;
    }
    // Rounding comes last and separately for each figure. A monthly 1000.00 over 30 days with 15
    // charged gives 500.00, where a daily rate rounded first to 33.33 would give 499.95.
    txtContainerFixedRate->setText(money(RoundedToCents(monthly)));
    txtContainerRentPD->setText(money(RoundedToCents(perDay)));
    txtContainerFirstFixed->setText(money(RoundedToCents(firstMonth)));
}

// Loads the item itself, because its readings are not part of the copied line. The same readings
// serve as rental days for a serial item and as hours for a plant item.
void frmDateSelection::maintenanceBlock(bool serial)
{
    clsItem item;
    item.LoadFromId(m_line.itemCode);
    clsItemDetailsVehicle& details = item.Details();
    const QString current = plain(details.CurrentKM());
    const QString interval = plain(details.RecurringMaintenanceValue());
    const QString next = plain(details.NextServiceKM());
    // Becomes negative once the reading has passed the due point: next 5000 with 4800 reached
    // leaves 200, with 5100 reached it shows -100.
    const QString dueIn = plain(details.NextServiceKM() - details.CurrentKM());
    // These names must match the ones given in buildWindow. The search result is used without a
    // null check, so a name that finds nothing would crash here.
    static const char* const serialLabels[] = {"lblMaintCRD", "lblMaintInt", "lblMaintnext", "lblMaintIn"};
    static const char* const plantLabels[] = {"lblPlantHours", "lblPlantInt", "lblPlantNext", "lblPlantIn"};
    const QString values[] = {current, interval, next, dueIn};
    for (int i = 0; i < 4; ++i)
        findChild<QLabel*>(QString::fromLatin1(serial ? serialLabels[i] : plantLabels[i]))->setText(values[i]);
    QLabel* due = serial ? lblMaintDue : lblPlantDue;
    due->setVisible(item.MaintenanceDue());
    // A serial item's warning blinks; a plant item's stands.
    if (serial && item.MaintenanceDue())
        tmrBlink->start();
}

// Sets up the return of a line. The frame for plant hours has a second use: for other types its
// box holds the final rent, under a caption to suit. acceptReturnAmounts has to read the box with
// the same distinction.
void frmDateSelection::returnLayout()
{
    const clsParameters& p = settings();
    const DateSelectionLine& l = m_line;
    const QString& type = l.kind.itemType;
    frameOnRent->hide();
    frameCharge->hide();

    // Leaving on the last day of a month is charged from the monthly amount: in full after an
    // arrival on the 1st, otherwise by share. For 3000.00, arriving 11 April and leaving 30 April
    // with 20 charged days, that is 3000 / 30 * 20 = 2000.00. Leaving on another day charges price
    // times days times quantity.
    const auto finalMonth = [&]() -> Currency {
        const QDate out = l.departureDate.date();
        if (out.day() == daysInMonthOf(l.departureDate)) {
            if (l.arrivalDate.date().day() == 1)
                return l.monthlyFixedAmount;
            return RoundedToCents(l.monthlyFixedAmount.toDouble() / daysInMonthOf(l.arrivalDate) *
                                  l.durationCharged.toDouble());
        }
        return l.pricePerItem * l.durationCharged * l.qtyMain;
    };
    const auto hours = [&](const QString& caption, std::optional<Currency> amount) {
        framePlantHours->show();
        lblPlantHour->setText(caption);
        // Without an amount the box keeps its starting 0.00, and the user enters the hours run.
        // That is the plant case.
        if (amount)
            txtPlantHours->setText(money(*amount));
    };
    framePlantHours->hide();
    if (type == u"Plant"_s) {
        hours(u"Total Hours"_s, std::nullopt);
    } else if (type == u"Container"_s) {
        hours(u"Final Month's Rent"_s, p.MonthlyFixedRate() ? finalMonth() : l.pricePerItem * l.durationCharged * l.qtyMain);
    } else if (type == u"Non-Serial"_s && l.kind.IsFixedTerm()) {
        hours(u"Final Rent"_s, l.fixedTermRate);
        // The final rent of a fixed term does not depend on days, so the adjustment, the date and
        // the time are all locked here. In the later branch for other fixed-term items the date
        // stays open.
        txtHireDayAdjustment->setEnabled(false);
        dpSelectionDate->setEnabled(false);
        dpSelectionTime->setEnabled(false);
        lblTimeOutLessIn->hide();
    } else if (type == u"Non-Serial"_s) {
        framePlantHours->hide();
    } else if (l.kind.monthlyBilled || type == u"Recovery"_s) {
        hours(u"Final Month's Rent"_s, finalMonth());
    } else if (l.kind.IsFixedTerm()) {
        hours(u"Final Rent"_s, l.fixedTermRate);
        txtHireDayAdjustment->setEnabled(false);
        dpSelectionTime->setEnabled(false);
        lblTimeOutLessIn->hide();
    }
    if (type == u"Non-Serial"_s) {
        // A non-serial line cannot be swapped, so the box is hidden, and Accept also forces
        // Changeover to false for this type. Writing the quantity makes its change handler work
        // out the replacement fee.
        chkChangeover->hide();
        txtReplaceQTY->setText(QString::number(ReplaceQTY));
    }

    dpSelectionTime->setVisible(ShowTime);
    // Without the late-return part there are no hire days to show, so the outgoing date and time
    // stay hidden as loadOpening left them.
    if (!ShowLateReturn) {
        frameLateReturn->hide();
        return;
    }
    lblCrossHire->setVisible(l.subhireItem);
    frameLateReturn->show();
    lblDateOut->show();
    dpDateOut->show();
    dpDateOut->setDate(l.arrivalDate.date());
    dpTimeOut->show();
    // Monthly lines show 08:00 in place of a stored time, because their rent is not counted from
    // the hour of leaving.
    dpTimeOut->setTime(l.kind.monthlyContainer || l.kind.monthlyBilled ? QTime(8, 0) : l.arrivalTime.time());
    lblSelectDate->setText(u"Date In :"_s);
    if (type == u"Non-Serial"_s) {
        // A non-serial return may be dated anywhere in the given range and starts on its first
        // day. Other types cannot be returned before they went out, so their range begins at the
        // arrival date and their departure date is proposed.
        setBounds(dpSelectionDate, MinDateNew, MaxDateNew);
        dpSelectionDate->setDate(MinDateNew.date());
        dpSelectionTime->setTime(SelectionTime.time());
    } else {
        setBounds(dpSelectionDate, l.arrivalDate, MaxDateNew);
        dpSelectionDate->setDate(l.departureDate.date());
    }
    setBackColour(lblItemDescription, 0x80FF80);
}

// ---- Off-hire ----

bool frmDateSelection::userOn(const QWidget* control) const
{
    // The rules treat a change by the user differently from one made by code. A control counts as
    // the user's if it is recorded as active or holds the focus within this window.
    return m_activeControl == control || focusWidget() == control;
}

// Refreshes the rule object from the controls; each off-hire handler calls it before applying a
// rule. The focus request and the selection flag are cleared as well, so that a request from an
// earlier event is not carried out again.
void frmDateSelection::offHireIn()
{
    m_offHire.start = dateOf(dpDateOut);
    m_offHire.end = dateOf(dpSelectionDate);
    m_offHire.removing = radRemoveRainDay->isChecked();
    m_offHire.quantityText = txtRainDayQTY->text();
    m_offHire.focus = OffHireDaySelection::Focus::None;
    m_offHire.selectQuantity = false;
}

// Writes the rule object back to the controls and must follow offHireIn and the rule. An earlier
// call to offHireIn is needed because this one overwrites dates, option and quantity with what the
// object holds.
void frmDateSelection::offHireOut()
{
    // The old value is restored instead of a plain false, because during Open the flag is already
    // set and must stay set until loading ends.
    const bool was = m_settingControls;
    m_settingControls = true;
    dpDateOut->setDate(m_offHire.start.date());
    dpSelectionDate->setDate(m_offHire.end.date());
    (m_offHire.removing ? radRemoveRainDay : radAddRainday)->setChecked(true);
    txtRainDayQTY->setText(m_offHire.quantityText);
    // The lock and the colour go together: green means that the quantity can be typed.
    txtRainDayQTY->setLocked(!m_offHire.quantityEditable);
    setBackColour(txtRainDayQTY, m_offHire.quantityEditable ? Green : WindowBackground);
    btnAccept->setEnabled(m_offHire.acceptEnabled);
    RainDayStart = m_offHire.rainDayStart;
    m_settingControls = was;
    // Selection and focus come last, after the text has been replaced, since setText would drop a
    // selection made earlier.
    if (m_offHire.selectQuantity)
        txtRainDayQTY->selectAll();
    switch (m_offHire.focus) {
    case OffHireDaySelection::Focus::StartDate: dpDateOut->setFocus(); break;
    case OffHireDaySelection::Focus::EndDate: dpSelectionDate->setFocus(); break;
    case OffHireDaySelection::Focus::Quantity: txtRainDayQTY->setFocus(); break;
    case OffHireDaySelection::Focus::None: break;
    }
}

void frmDateSelection::dpDateOut_Change()
{
    // The outgoing date drives a rule only in an off-hire transaction. On a return it is merely
    // filled in, and the date-only view has no rules to apply.
    if (m_settingControls || !RainDayTrans || m_dateOnly)
        return;
    offHireIn();
    m_offHire.StartDateChanged(userOn(dpDateOut));
    offHireOut();
}

void frmDateSelection::dpSelectionDate_Change()
{
    if (m_settingControls || m_dateOnly)
        return;
    if (RainDayTrans) {
        offHireIn();
        m_offHire.EndDateChanged(userOn(dpSelectionDate));
        offHireOut();
        return;
    }
    DateTime picked = dateOf(dpSelectionDate);
    // On a changeover a fixed-term line may not end on its own departure date, so that choice is
    // moved back a day: 31 March becomes 30 March. acceptChangeover refuses the same date if the
    // box is ticked after the date was picked.
    if (m_line.kind.IsFixedTerm() && !m_line.kind.BilledByMonth(settings().MonthlyFixedRate()) &&
        !m_line.kind.monthlyContainer && chkChangeover->isChecked() &&
        picked.date() == m_line.departureDate.date()) {
        picked = DateTime::fromDate(m_line.departureDate.date().addDays(-1));
        // Setting the picker would start this same handler again, so it is muted for this one
        // write.
        m_settingControls = true;
        dpSelectionDate->setDate(picked.date());
        m_settingControls = false;
    }
    // Nothing is returned for lines whose final rent does not follow the date, and the amount
    // already in the box then stays.
    if (const auto rent = FinalRentOnDate(m_line.FinalRent(), &m_line.flags, &m_contract.flags, picked)) {
        txtPlantHours->setText(money(rent->rent));
        // This count lasts only for lines that UpdateHireDayCount leaves alone. For the others,
        // the call below replaces it with its own total.
        if (rent->hireDays)
            lblHireDayTotal->setText(QString::number(*rent->hireDays));
    }
    UpdateTimeOutLabel();
    UpdateHireDayCount();
}

void frmDateSelection::dpSelectionTime_Change()
{
    if (m_settingControls)
        return;
    UpdateTimeOutLabel();
    UpdateHireDayCount();
}

void frmDateSelection::radAddRainday_Click()
{
    dpDateOut->setEnabled(true);
    dpDateOut->show();
    lblDateOut->show();
    lblSelectDate->setText(u"End Date"_s);
    offHireIn();
    m_offHire.AddClicked(userOn(radAddRainday) && radAddRainday->isChecked());
    offHireOut();
}

void frmDateSelection::radRemoveRainDay_Click()
{
    // One date is enough to remove a day, so the start picker disappears and the remaining one is
    // renamed. radAddRainday_Click brings it back.
    if (radRemoveRainDay->isChecked()) {
        dpDateOut->setEnabled(false);
        dpDateOut->hide();
        lblDateOut->hide();
        lblSelectDate->setText(u"Off-Hire Date"_s);
    }
    offHireIn();
    // Tells the rule whether the dialog is already on screen.
    m_offHire.RemoveClicked(isVisible());
    offHireOut();
}

void frmDateSelection::txtRainDayQTY_Change()
{
    // offHireOut also writes this box. Without the guard, that write would run the quantity rule a
    // second time on its own result.
    if (m_settingControls)
        return;
    offHireIn();
    m_offHire.setQuantity(txtRainDayQTY->text());
    offHireOut();
}

void frmDateSelection::CheckNonChargeDays()
{
    offHireIn();
    m_offHire.CheckNonChargeDays();
    offHireOut();
}

bool frmDateSelection::IsOffHireDayAllowed(const DateTime& day)
{
    // Takes in the current controls first, so the answer fits the option and dates now shown.
    // Writing back afterwards keeps the controls in step if the check touched the state.
    offHireIn();
    const bool allowed = m_offHire.IsOffHireDayAllowed(day);
    offHireOut();
    return allowed;
}

// ---- Hire days of a return ----

namespace {
// True for a line billed by the month and for a view without the late-return part. Hire days and
// the time label mean nothing there, so both updates stop before touching the labels.
bool leftAlone(const DateLineKind& kind, bool showLateReturn)
{
    return kind.BilledByMonth(settings().MonthlyFixedRate()) || !showLateReturn;
}
} // namespace

// Recounts the days between the two dates and times and refills the totals. The figures come from
// the pickers, so it has to run after each change to them; fixed terms are left out because their
// rent does not depend on the days.
void frmDateSelection::UpdateHireDayCount()
{
    if (leftAlone(m_line.kind, ShowLateReturn) || m_line.kind.IsFixedTerm())
        return;
    const ReturnPeriod period{dateOf(dpDateOut), timeOf(dpTimeOut), dateOf(dpSelectionDate), timeOf(dpSelectionTime)};
    const HireDayCount count = CountHireDays(&m_line.flags, &m_contract.flags, m_line.bookingNumber, period);
    // Kept in a field because RecalcHireDayAdjustment counts whole days only and adds this part
    // itself.
    HireDayTimeAdjustment = count.timeAdjustment;
    lblSaturdayTotal->setText(money(count.saturdays));
    lblSundayTotal->setText(money(Currency::fromInt(count.sundays)));
    lblHolidayTotal->setText(money(count.holidays));
    lblRainDayTotal->setText(money(count.offHireDays));
    lblHireDayTotal->setText(money(count.total));
    // The adjustment text has not changed, so no signal would come. The direct call makes the
    // adjusted total follow the new count.
    txtHireDayAdjustment_Change();
}

void frmDateSelection::UpdateTimeOutLabel()
{
    if (leftAlone(m_line.kind, ShowLateReturn))
        return;
    // A fixed term hides the label, though its text is still kept up to date.
    lblTimeOutLessIn->setVisible(!m_line.kind.IsFixedTerm());
    const ReturnPeriod period{dateOf(dpDateOut), timeOf(dpTimeOut), dateOf(dpSelectionDate), timeOf(dpSelectionTime)};
    const TimeOutLabel label = ReturnTimeLabel(period);
    lblTimeOutLessIn->setText(label.caption);
    setBackColour(lblTimeOutLessIn, label.backColour);
}

// Turns the typed adjustment and the add or subtract option into a signed number of days. Both
// options call it as well, since switching between them changes the sign without changing the
// text.
void frmDateSelection::txtHireDayAdjustment_Change()
{
    if (m_line.kind.BilledByMonth(settings().MonthlyFixedRate())) {
        // Writing the text starts this handler again; the second pass finds 0 and ends. Without
        // the comparison it would write on each pass for no purpose.
        if (txtHireDayAdjustment->text() != u"0"_s)
            txtHireDayAdjustment->setText(u"0"_s);
        return;
    }
    const QString typed = txtHireDayAdjustment->text();
    // A half-typed "0." is left alone so that the user can go on to 0.5. Until the text is a
    // number, HireDayAdjustment keeps its last value.
    if (typed == u"0."_s || !numeric(typed)) {
        txtHireDayAdjustment->setFocus();
        return;
    }
    Currency v = Variant(typed).toCurrency();
    if (radSubtract->isChecked())
        v = -v;
    RecalcHireDayAdjustment(v);
}

// Stores the adjustment and shows the corrected days and their worth. It returns the value after
// normalising, which can differ from the one passed in, and returns zero with nothing stored when
// there is no late-return part.
Currency frmDateSelection::RecalcHireDayAdjustment(Currency value)
{
    if (!ShowLateReturn)
        return {};
    Currency v = NormaliseHireDayAdjustment(value);
    // Restores the sign when a positive number arrives while Subtract is chosen, so the caller
    // need not have negated it.
    if (radSubtract->isChecked() && v > Currency())
        v = -v;
    const HireDayCount count = CountUnchargedDays(&m_line.flags, &m_contract.flags, m_line.bookingNumber,
                                                  dateOf(dpDateOut), dateOf(dpSelectionDate));
    // Ten counted days, a time adjustment of -1 and two days subtracted give 10 - 1 - 2 = 7.
    const Currency adjusted = count.total + HireDayTimeAdjustment + v;
    HireDayAdjustment = v;
    if (v != Currency()) {
        Currency worth = v * m_line.pricePerItem;
        // A non-serial line covers several pieces, both returned and lost. Two days off at 50.00
        // for 3 returned and 1 replaced come to -2 * 50 * 4 = -400.00.
        if (m_line.kind.itemType == u"Non-Serial"_s)
            worth = worth * (LCHVReturnQTY + amountOf(txtReplaceQTY->text()));
        lblAdjustedHireDay->setText(money(adjusted));
        lblAdjustQTY->setText(money(v));
        lblAdjustment->setText(money(worth));
    } else {
        // With no adjustment this label shows 0.00 and not the hire days. btnAccept_Click relies
        // on that and turns to the hire day total when it reads zero here.
        lblAdjustedHireDay->setText(u"0.00"_s);
        lblAdjustQTY->setText(money(v));
        lblAdjustment->setText(money(v));
    }
    return v;
}

// ---- Amount boxes ----

void frmDateSelection::pairChanged(const RentPair& pair, bool inclusiveTyped)
{
    // Writing the partner box fires its own change signal. Without this guard the partner would
    // recalculate the box being typed in, and rounding could alter the text under the user's
    // cursor.
    if (m_amountGuard)
        return;
    TextBox* typed = inclusiveTyped ? pair.inclusive : pair.exclusive;
    if (!numeric(typed->text())) {
        // The guard is not yet set, so this write runs the method once more with a valid number
        // and brings the partner and the tax to match. The first pass then has nothing left to do.
        typed->setText(u"0.00"_s);
        SelectAllText(*typed);
        return;
    }
    m_amountGuard = true;
    // Without a booking line there is no tax code to use, so zero is passed. The service fee has
    // its own code, found in lineHeader.
    const std::int16_t code = pair.feePair ? m_feeTaxCode : (ResToDateSelect ? m_line.taxCode : std::int16_t{0});
    try {
        const RentPairTexts texts = RentPairFrom(typed->text(), code, inclusiveTyped);
        (inclusiveTyped ? pair.exclusive : pair.inclusive)->setText(texts.partner);
        pair.tax->setText(texts.tax);
    } catch (...) {
        // If the conversion fails the guard must still be lifted, or the boxes would stop
        // following each other for the rest of the dialog's life.
        m_amountGuard = false;
        throw;
    }
    m_amountGuard = false;
}

void frmDateSelection::singleBoxChanged(TextBox* box)
{
    // For amounts that stand alone, with no tax to work out. The replacement text is numeric, so
    // the signal it causes ends here at once.
    if (!numeric(box->text())) {
        box->setText(u"0.00"_s);
        SelectAllText(*box);
    }
}

// ---- Return details ----

void frmDateSelection::chkLateReturn_Click()
{
    const bool ticked = chkLateReturn->isChecked();
    radExtraFee->setVisible(ticked);
    radNoCharge->setVisible(ticked);
}

void frmDateSelection::txtReplaceQTY_Change()
{
    const QString typed = txtReplaceQTY->text();
    if (numeric(typed)) {
        // The fee follows the quantity at cost price: 2 pieces at 150.00 give 300.00. A fee typed
        // by hand is overwritten when the quantity changes afterwards.
        txtReplaceFee->setText(money(Variant(typed).toCurrency() * m_line.costPrice));
        return;
    }
    txtReplaceQTY->setText(u"0"_s);
    txtReplaceFee->setText(u"0.00"_s);
    txtReplaceQTY->selectAll();
}

// ---- Hygiene ----

void frmDateSelection::FindSiteServiceSchedule()
{
    // The order by ItemCode decides which item supplies the schedule, so it is more than cosmetic.
    // The site number goes through SqlString, which makes it a quoted literal.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ItemCode FROM Bookings WHERE SiteNumber = "_s + SqlString(m_line.siteNumber) +
            u" AND ItemCode NOT LIKE 'ZGR%' AND Status = 'L' ORDER BY ItemCode"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        clsItem item;
        item.LoadFromId(NzTyped(rs->value(u"ItemCode"_s), u"STRING"_s).toString());
        // The first hygiene item that has a schedule sets both the next date and the schedule, and
        // the search stops. If there is none, both fields keep the values they had.
        if (item.ItemType() == u"Hygiene"_s && !item.Details().Schedule().isEmpty()) {
            NextServiceDate = item.Details().FirstMaintenanceDate();
            Schedule = item.Details().Schedule();
            break;
        }
    }
    rs->close();
    lblNextServiceIn->setText(Schedule.isEmpty()
                                  ? u"No Existing Hygiene Items at Site"_s
                                  : u"Next Service on "_s + NextServiceDate.date().toString(regional().shortDateFormat));
}

void frmDateSelection::FillScheduleList()
{
    // Columns are numbered from 1, so the count is also the number of the last one. Removing from
    // the end lets the list be filled again without doubling its columns.
    while (lvSchedule->ColumnHeaderCount() > 0)
        lvSchedule->RemoveColumnHeader(lvSchedule->ColumnHeaderCount());
    lvSchedule->AddColumnHeader(u"New"_s, 800);
    lvSchedule->AddColumnHeader(u"Schedule"_s, 1300);
    lvSchedule->ClearListItems();
    const QStringList& names = ServiceSchedule::RowNames();
    for (int row = 1; row <= ServiceSchedule::Rows; ++row) {
        ListItem* item = lvSchedule->AddListItem(QString::number(row));
        // Rows count from 1 and the names from 0, hence the shift by one.
        item->setSubItems(1, names.at(row - 1));
        if (row >= ServiceSchedule::Day)
            ColourScheduleRow(*item);
    }
}

void frmDateSelection::ColourScheduleRow(ListItem& row)
{
    row.setForeColor(0xFF0000);
    row.setSubItemForeColor(1, 0xFF0000);
}

void frmDateSelection::FillExistingScheduleList()
{
    while (lvScheduleSynch->ColumnHeaderCount() > 0)
        lvScheduleSynch->RemoveColumnHeader(lvScheduleSynch->ColumnHeaderCount());
    lvScheduleSynch->AddColumnHeader(u"Existing"_s, 1000);
    lvScheduleSynch->ClearListItems();
    std::vector<bool> entries = ServiceSchedule::EntriesOf(Schedule);
    // A site without a schedule still gets a full set of rows, all unticked, so the two lists line
    // up.
    if (entries.empty())
        entries.assign(ServiceSchedule::Rows, false);
    for (std::size_t i = 0; i < entries.size(); ++i)
        lvScheduleSynch->AddListItem(QString::number(i + 1))->setChecked(entries[i]);
}

// Builds a schedule from the ticks in the list, which is where the user's current choice is held.
// The second limit in the loop makes a list that is not yet filled give no ticks instead of
// reading rows that do not exist.
ServiceSchedule frmDateSelection::scheduleOfList() const
{
    ServiceSchedule s;
    for (int row = 1; row <= ServiceSchedule::Rows && row <= lvSchedule->ListItemCount(); ++row)
        s.setTicked(row, lvSchedule->ListItems(row)->Checked());
    return s;
}

void frmDateSelection::showSchedule(const ServiceSchedule& schedule)
{
    for (int row = 1; row <= ServiceSchedule::Rows && row <= lvSchedule->ListItemCount(); ++row)
        lvSchedule->ListItems(row)->setChecked(schedule.Ticked(row));
}

// Reads the ticks from the list, so a changed schedule has to be shown there before this is
// called.
DateTime frmDateSelection::NewServiceDate() const
{
    return scheduleOfList().ScheduledServiceDate(dateOf(dpSelectionDate), m_line.incrementDate);
}

// Ticked, it takes over the site's existing schedule and a first service date to match. Unticked,
// it clears the copied rows and goes back to today.
void frmDateSelection::chkHygieneSync_Click()
{
    ServiceSchedule s = scheduleOfList();
    if (chkHygieneSync->isChecked()) {
        // A site schedule shorter than 12 entries leaves the rows it lacks unticked.
        for (int row = 1; row <= ServiceSchedule::Rows; ++row)
            s.setTicked(row, row <= lvScheduleSynch->ListItemCount() && lvScheduleSynch->ListItems(row)->Checked());
        showSchedule(s);
        const DateTime action = dateOf(dpSelectionDate);
        // If the site's next service is on 10 March and the item goes out on 5 March, the date is
        // 10 March. From 10 March on that visit no longer helps, and the date is worked out from
        // the schedule just shown.
        dpFirstServiceDate->setDate(action.date() >= NextServiceDate.date() ? NewServiceDate().date()
                                                                              : NextServiceDate.date());
        return;
    }
    dpFirstServiceDate->setDate(clock::today());
    // The loop stops before the None row, so a tick there is kept while the rows ahead of it are
    // cleared.
    for (int row = 1; row < ServiceSchedule::None; ++row)
        s.setTicked(row, false);
    showSchedule(s);
}

void frmDateSelection::lvSchedule_ItemCheck(ListItem* item)
{
    // A tick made by hand means that the item no longer follows the site, so synchronising is
    // switched off first. The handler is called directly because setChecked does not fire clicked.
    if (chkHygieneSync->isChecked()) {
        chkHygieneSync->setChecked(false);
        // The tick just made survives the clearing of the synchronised rows.
        const bool ticked = item->Checked();
        chkHygieneSync_Click();
        item->setChecked(ticked);
    }
    ServiceSchedule s = scheduleOfList();
    // Passes on which row has just changed, so the schedule can settle the other rows around it.
    // The result is shown before the date is worked out, since NewServiceDate reads the list.
    s.RowChanged(item->Index());
    showSchedule(s);
    dpFirstServiceDate->setDate(NewServiceDate().date());
}

bool frmDateSelection::IsScheduleValid()
{
    if (scheduleOfList().IsValid())
        return true;
    ui::prompts().msgBox(u"Schedule options must be selected."_s, ui::vbExclamation, Title);
    return false;
}

void frmDateSelection::btnNotes_Click()
{
    // For a hygiene line acceptRents takes the remark from this same box, even though the frame
    // around it is hidden.
    txtRemarks->setText(ui::prompts().inputBox(u"Notes on current Transaction."_s, u"Transaction Notes"_s));
}

void frmDateSelection::showHygieneProRata(bool visible)
{
    for (QWidget* w : m_proRataGroup)
        w->setVisible(visible);
    txtHygFMExcl->setText(u"0.00"_s);
    txtHygFMIncl->setText(u"0.00"_s);
}

void frmDateSelection::showHygieneFixedMonthly(bool visible)
{
    for (QWidget* w : m_fixedMonthlyGroup)
        w->setVisible(visible);
    txtHygMonthFixedExcl->setText(u"0.00"_s);
    // The inclusive amount is written second on purpose: each write recalculates the other side,
    // so the opposite order would end with both at zero.
    txtHygMonthFixedIncl->setText(plain(m_fixedMonthlyRent));
}

void frmDateSelection::chkHygMonthly_Click()
{
    if (chkHygMonthly->isChecked()) {
        chkHygProRataRent->show();
        showHygieneProRata(false);
        showHygieneFixedMonthly(false);
        ui::prompts().msgBox(u"Not implemented fully"_s, ui::vbInformation, Title);
        return;
    }
    chkHygProRataRent->setChecked(false);
    chkHygProRataRent_Click();
    chkHygProRataRent->hide();
    showHygieneProRata(false);
    showHygieneFixedMonthly(false);
}

void frmDateSelection::chkHygProRataRent_Click() { showHygieneProRata(false); }

// ---- Accept and Cancel ----

bool frmDateSelection::AuthoriseSupervisor() { return clsUser::AuthoriseSupervisor(&RunSignInDialog); }

// Applies only to a swap. Monthly lines refuse the last day of a month and fixed terms refuse the
// departure date; other lines pass. The tests run in sequence, so a monthly line is judged by its
// month end even if it is a fixed term too.
bool frmDateSelection::acceptChangeover()
{
    if (!chkChangeover->isChecked())
        return true;
    const QDate picked = dpSelectionDate->date();
    // Compares the picked day with the end of its own month, so 30 April counts and 30 March does
    // not.
    const bool monthEnd = picked == MonthEndDate(static_cast<std::int16_t>(picked.month()), picked.year()).date();
    const DateLineKind& k = m_line.kind;
    QString refusal;
    if (k.monthlyContainer) {
        if (monthEnd)
            refusal = u"Last Day of Month Can Not be Selected with Changeover if Monthly Container."_s;
    } else if (k.monthlyBilled) {
        if (monthEnd)
            refusal = u"Last Day of Month Can Not be Selected with Changeover if Monthly Billed."_s;
    } else if (k.monthlyRecovery) {
        if (monthEnd)
            refusal = u"Last Day of Month Can Not be Selected with Changeover if Monthly Recovery"_s;
    } else if (k.IsFixedTerm() && picked == m_line.departureDate.date()) {
        refusal = u"Last Day of Month Can Not be Selected with Changeover if Not Fixed Term per Day"_s;
    }
    if (refusal.isEmpty())
        return true;
    ui::prompts().msgBox(refusal, ui::vbInformation, Title);
    return false;
}

// Copies the boxes of the frame that onRentLayout has shown into the result fields, so both
// methods must sort the types in the same way. Only a hygiene line can fail, when its schedule is
// not valid.
bool frmDateSelection::acceptRents()
{
    const DateLineKind& k = m_line.kind;
    const QString& type = k.itemType;
    // Gives the rate for a fixed term and zero for other lines, which also clears a rate left over
    // from before.
    const auto fixed = [&](TextBox* box) { return k.IsFixedTerm() ? amountOf(box->text()) : Currency(); };
    const auto container = [&] {
        ItemRent = amountOf(txtContainerRentPD->text());
        ContainerFirstFixed = amountOf(txtContainerFirstFixed->text());
        ContainerFixedRate = amountOf(txtContainerFixedRate->text());
        LateReturnRemark = txtContainerRemark->text();
    };
    if (type == u"Hygiene"_s) {
        ItemRent = amountOf(txtHygieneRent->text());
        if (!IsScheduleValid())
            return false;
        LateReturnRemark = txtRemarks->text();
    } else if (type == u"Serial"_s && !k.monthlyBilled) {
        ItemRent = amountOf(txtSerialRent->text());
        ItemSuppRent = amountOf(txtSerialSuppRent->text());
        FixedTermRate = fixed(txtSerialRent);
        LateReturnRemark = txtSerialRemark->text();
    } else if (type == u"Serial"_s) {
        container();
    } else if (type == u"Plant"_s) {
        // Plant has two rents: the daily one becomes the item rent and the hourly one goes out
        // separately.
        ItemRent = amountOf(txtPlantRentDay->text());
        PricePerHour = amountOf(txtPlantRent->text());
        LateReturnRemark = txtPlantRemark->text();
    } else if (type == u"Non-Serial"_s && k.monthlyBilled) {
        container();
        FixedTermRate = fixed(txtNonSerialRent);
    } else if (type == u"Non-Serial"_s) {
        ItemRent = amountOf(txtNonSerialRent->text());
        ItemSuppRent = amountOf(txtNonSerialSuppRent->text());
        FixedTermRate = fixed(txtNonSerialRent);
        LateReturnRemark = txtNonSerialRemark->text();
    } else if (type == u"Container"_s || type == u"Recovery"_s) {
        container();
    }
    return true;
}

// Works out the worth of the day adjustment and checks the lost quantity. It is called for the
// on-rent view as well as for returns, which is why it looks at which frame is in use.
bool frmDateSelection::acceptReturnAmounts()
{
    const DateLineKind& k = m_line.kind;
    const QString& type = k.itemType;
    // Half a day off at 33.33 is -16.665 and becomes -16.67, because halves move away from zero
    // for negative amounts too.
    const Currency worth = (HireDayAdjustment * m_line.pricePerItem).roundedAwayFromZero(2);
    const Currency lost = amountOf(txtReplaceQTY->text());
    const Currency hours = amountOf(txtPlantHours->text());
    // isHidden reflects what the layout chose for this frame, regardless of whether the dialog
    // itself is on screen.
    const bool onRent = !frameOnRent->isHidden();
    bool bulk = false;
    if (type == u"Non-Serial"_s && k.IsFixedTerm()) {
        bulk = true;
        // A fixed term has one price for the whole period, so a change in days is worth nothing.
        HireDayAdjustmentTotal = {};
        if (onRent) {
            FixedTermRate = amountOf(txtNonSerialRent->text());
        } else {
            // On a return this box carries the final rent and not hours, as set up in
            // returnLayout.
            FixedTermRate = hours;
            LCHVReturnFixed = hours;
        }
    } else if (type == u"Non-Serial"_s) {
        bulk = true;
        // The adjustment applies to each piece: a worth of -100.00 with 3 returned and 1 lost
        // gives -400.00.
        HireDayAdjustmentTotal = (worth * (LCHVReturnQTY + lost)).roundedAwayFromZero(2);
    } else if ((type == u"Serial"_s && k.monthlyBilled && k.monthlyBilledItem) || type == u"Plant"_s ||
               type == u"Container"_s || type == u"Recovery"_s) {
        HireDayAdjustmentTotal = worth;
        // Real hours for a plant item, but the final month's rent for the other types in this
        // branch. Whoever reads TotalHour has to look at the item type.
        TotalHour = hours;
    } else if (k.IsFixedTerm()) {
        HireDayAdjustmentTotal = {};
        FixedTermRate = onRent ? amountOf(txtSerialRent->text()) : hours;
    } else {
        HireDayAdjustmentTotal = worth;
        FixedTermRate = {};
    }
    // A loss must be either nothing or exactly what is still out. With a balance of 4, both 0 and
    // 4 pass while 2 is refused; the type only decides the wording of the message.
    if (lost != Currency() && lost != LCHVBalanceQTY) {
        ui::prompts().msgBox(bulk ? u"Replacement Quantity can only be added at final return."_s
                                  : u"Replacement Quantity more than Items on rent."_s,
                             ui::vbExclamation, u"Invalid Replacement Quantity"_s);
        return false;
    }
    return true;
}

// Runs the checks and fills the results, and the dialog closes only at a call to done. A refusal
// leaves it open; results written before that point are simply written again by the next attempt.
void frmDateSelection::btnAccept_Click()
{
    if (!acceptChangeover())
        return;
    SelectionDate = dateOf(dpSelectionDate);
    SelectionTime = timeOf(dpSelectionTime);
    // The sign-in is skipped only when the box reads exactly 0. It is asked for on each press of
    // Accept, since no earlier approval is remembered.
    if (settings().AdminHireDayAdjust() && txtHireDayAdjustment->text() != u"0"_s && !AuthoriseSupervisor()) {
        ui::prompts().msgBox(u"Invalid supervisor password."_s, ui::vbCritical, Title);
        return;
    }
    if (RainDayTrans) {
        // The title given to Open also selects this mode, so its wording is part of the contract
        // with the caller. Only the selected date and time are returned here.
        if (windowTitle() == u"Select New Start Date"_s) {
            done(QDialog::Accepted);
            return;
        }
        if (multipleRainDays() && SelectionDate.date() > m_line.incrementDate.date()) {
            ui::prompts().msgBox(u"Date selected after Contract end date."_s, ui::vbInformation, Title);
            return;
        }
        // Removing concerns the one selected day, so the hidden start picker is ignored. When
        // adding, the start picker opens the period that ends on SelectionDate.
        RainDayStart = radRemoveRainDay->isChecked() ? SelectionDate : dateOf(dpDateOut);
        AddRainDay = radAddRainday->isChecked();
        RainDayQTY = amountOf(txtRainDayQTY->text());
        RemoveRainDay = radRemoveRainDay->isChecked();
        LateReturnRemark = txtRainDayRemark->text();
        // Starts out with the present values, so the fields keep them if no off-hire record exists
        // for the day.
        OffHireRecord record{OHDStatus, OHDNotes, OHDDate};
        if (ReadOffHireRecord(m_line.bookingNumber, SelectionDate, SelectionDate, record)) {
            OHDStatus = record.status;
            OHDNotes = record.notes;
            OHDDate = record.date;
        }
        done(QDialog::Accepted);
        return;
    }

    LateReturn = chkLateReturn->isChecked();
    Changeover = chkChangeover->isChecked() && m_line.kind.itemType != u"Non-Serial"_s;
    // Decides between a return and an item going out. The test is on the frame's own state, so it
    // gives the layout's choice and does not depend on the window being visible.
    if (!frameLateReturn->isHidden()) {
        LateReturnRemark = txtRemarks->text();
        const Currency adjusted = amountOf(lblAdjustedHireDay->text());
        // An adjusted total of zero can simply mean that no adjustment was made, because the label
        // shows 0.00 then. In that case the hire day total decides whether the days are negative.
        if (adjusted < Currency() || (adjusted == Currency() && amountOf(lblHireDayTotal->text()) < Currency())) {
            ui::prompts().msgBox(u"Hire Day less than Zero!"_s, ui::vbExclamation, Title);
            return;
        }
    } else if (!acceptRents()) {
        return;
    }
    const QString& type = m_line.kind.itemType;
    // Containers, recoveries, monthly lines and fixed terms are charged on the return date
    // whatever the box says. Only the remaining lines go by the tick.
    ChargeOnReturnDate = type == u"Container"_s || type == u"Recovery"_s ||
                         ((type == u"Serial"_s || type == u"Non-Serial"_s) && m_line.kind.monthlyBilled) ||
                         m_line.kind.IsFixedTerm() || chkChargeOnReturnDate->isChecked();
    if (!acceptReturnAmounts())
        return;
    ReplaceQTY = Variant(amountOf(txtReplaceQTY->text())).toInt16();
    ReplaceFee = amountOf(txtReplaceFee->text());
    RepairFee = amountOf(txtRepairFee->text());
    HygieneSync = chkHygieneSync->isChecked();
    PricePerService = amountOf(txtHygieneFee->text());
    NextServiceDate = dateOf(dpFirstServiceDate);
    ChargeServiceFee = chkChargeServiceFee->isChecked();
    // Other types get an empty schedule, so nothing left over from a preset value is passed on.
    Schedule = type == u"Hygiene"_s ? scheduleOfList().Text() : QString();
    // EF stands for the extra fee and NC for no charge. Without a late return the action is empty,
    // even though one of the hidden options is still selected.
    LateReturnAction = LateReturn ? (radExtraFee->isChecked() ? u"EF"_s : u"NC"_s) : QString();
    ApplyDeposit = chkApplyDeposit->isChecked();
    ChargeOnSunday = chkChargeSunday->isChecked();
    ChargeOnHoliday = chkChargeHoliday->isChecked();
    ChargeOnSaturday = chkChargeSaturday->isChecked();
    SaturdayHalfDay = chkSaturdayHalfDay->isChecked();
    done(QDialog::Accepted);
}

void frmDateSelection::btnCancelTrans_Click()
{
    // Sets the mark that tells cancelling apart from accepting. The result fields are not rolled
    // back, so the caller must test this before using them.
    CancelTrans = true;
    done(QDialog::Rejected);
}

// Qt calls this for the Escape key, which would otherwise close the dialog with CancelTrans still
// false. There is no endless loop, because the handler ends with done and not with reject.
void frmDateSelection::reject() { btnCancelTrans_Click(); }

void frmDateSelection::changeEvent(QEvent* event)
{
    // The dialog shows the main window's icon whenever it becomes the active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowIcon(MainWindowIcon());
    QDialog::changeEvent(event);
}

void frmDateSelection::closeEvent(QCloseEvent* event)
{
    // Closing from the title bar is Cancel.
    btnCancelTrans_Click();
    event->accept();
}

} // namespace qb
