/*
 * Shows one hire line in a modal window, recalculates its hire days and total as the return date,
 * return time or day adjustment changes, and writes the results to the line on Accept.
 * ShowHireLineDetails sets the contract and the line before Form_Load, because the load and the
 * handlers use both without checking them. The hire day total is built from the counted days plus
 * three parts held in members: the stored, the time and the newly typed adjustment. While
 * m_loading is set, the date, time and adjustment handlers do nothing. m_guard keeps boxes that
 * write to each other from setting off one another's handlers.
 */
#include "contracts/windows/frmDetailsHireItem.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "platform/system/Globals.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Lookups.h"
#include "items/clsItem.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
// Hands over a callback that puts this window's modal hook back to null, so a hook left in place
// does not survive a reset.
const globals::ResetRegistrar resetHook([] { modalHook<frmDetailsHireItem>() = nullptr; });

QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
// Leaves the number of decimals to Variant. Form_Load shows stored day figures this way, while
// recalculated ones go through money and get two decimals.
QString plain(Currency value) { return Variant(value).toString(); }
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
// Text that is not numeric counts as zero, so the calculations below can read a box at any moment
// without a conversion error.
Currency number(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }

} // namespace

frmDetailsHireItem::frmDetailsHireItem(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Hire Details"_s);
    buildWindow();
    SetFirstSize(*this);
}

frmDetailsHireItem::~frmDetailsHireItem() = default;

// Creates and connects the widgets without touching the line or the contract, which are not set
// yet. Default values are therefore written before the signals that would recalculate from them
// are connected.
void frmDetailsHireItem::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    ssTab1 = new QTabWidget(this);
    ssTab1->setObjectName(u"ssTab1"_s);
    layout->addWidget(ssTab1);
    const auto page = [this](QFrame*& frame, const char* name, const QString& caption) {
        frame = new QFrame(ssTab1);
        frame->setObjectName(QString::fromLatin1(name));
        ssTab1->addTab(frame, caption);
    };
    page(frameTabGeneral, "frameTabGeneral", u"General"_s);
    page(frameTabInHouse, "frameTabInHouse", u"On Rent Detail"_s);
    page(frameTabFinancial, "frameTabFinancial", u"Financial"_s);
    // Connected only after the three pages exist. Adding the first tab already changes the current
    // page, and ssTab1_Click would then use frames that have not been created.
    connect(ssTab1, &QTabWidget::currentChanged, this, &frmDetailsHireItem::ssTab1_Click);

    auto* grid = new QGridLayout(frameTabFinancial);
    // Boxes are read-only unless the caller passes false, so a figure that is only calculated
    // needs no extra argument.
    const auto box = [this](TextBox*& b, const char* name, bool readOnly = true) {
        b = new TextBox(frameTabFinancial);
        b->setObjectName(QString::fromLatin1(name));
        b->setReadOnly(readOnly);
        b->onGotFocus = [b] { SelectAllText(*b); };
        return b;
    };
    const auto label = [this](QLabel*& l, const char* name, const QString& text = QString()) {
        l = new QLabel(text, frameTabFinancial);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto caption = [this](const QString& text) { return new QLabel(text, frameTabFinancial); };

    int row = 0;
    grid->addWidget(caption(u"Hire Day Adjustment"_s), row, 0);
    grid->addWidget(box(txtHireDayAdjustment, "txtHireDayAdjustment", false), row, 1);
    // Written before textChanged is connected; the other way round, the handler would run with no
    // line to calculate from.
    txtHireDayAdjustment->setText(u"0"_s);
    radSubtract = new QRadioButton(u"Subtract"_s, frameTabFinancial);
    radSubtract->setObjectName(u"radSubtract"_s);
    radSubtract->setChecked(true);
    radAdd = new QRadioButton(u"Add"_s, frameTabFinancial);
    radAdd->setObjectName(u"radAdd"_s);
    grid->addWidget(radSubtract, row, 2);
    grid->addWidget(radAdd, row++, 3);
    connect(txtHireDayAdjustment, &QLineEdit::textChanged, this, &frmDetailsHireItem::txtHireDayAdjustment_Change);
    // The clicked signal comes once, from the button the user presses. With toggled, one switch
    // between Subtract and Add would recalculate twice.
    connect(radSubtract, &QRadioButton::clicked, this, &frmDetailsHireItem::txtHireDayAdjustment_Change);
    connect(radAdd, &QRadioButton::clicked, this, &frmDetailsHireItem::txtHireDayAdjustment_Change);

    auto* flags = new QFrame(frameTabFinancial);
    flags->setObjectName(u"frameChargeFlags"_s);
    // Disabling the frame disables the check boxes in it, so they only display the line's charge
    // flags.
    flags->setEnabled(false);
    auto* flagLayout = new QVBoxLayout(flags);
    const auto check = [&](QCheckBox*& c, const char* name, const QString& text) {
        c = new QCheckBox(text, flags);
        c->setObjectName(QString::fromLatin1(name));
        flagLayout->addWidget(c);
    };
    check(chkSaturday, "chkSaturday", u"Charge on Saturday"_s);
    check(chkSaturdayHalfDay, "chkSaturdayHalfDay", u"Saturday Half Day"_s);
    check(chkSunday, "chkSunday", u"Charge on Sunday"_s);
    check(chkPublicHoliday, "chkPublicHoliday", u"Charge Public Holiday"_s);
    check(chkRainDayItem, "chkRainDayItem", u"Rainday Item"_s);
    check(chkWeeklyRates, "chkWeeklyRates", u"Charge Weekly Rate"_s);
    // Spans rows 1 to 6 in column 4, beside the two date rows, the Hire Days headings and the
    // first three day rows. The row counter stays where it is, so the dates start level with the
    // flags.
    grid->addWidget(flags, row, 4, 6, 1);

    const auto datePicker = [this](QDateEdit*& d, const char* name) {
        d = new QDateEdit(frameTabFinancial);
        d->setObjectName(QString::fromLatin1(name));
        d->setCalendarPopup(true);
        return d;
    };
    const auto timePicker = [this](QTimeEdit*& t, const char* name) {
        t = new QTimeEdit(frameTabFinancial);
        t->setObjectName(QString::fromLatin1(name));
        t->setDisplayFormat(u"HH:mm"_s);
        return t;
    };
    grid->addWidget(caption(u"Date On Rent"_s), row, 0);
    grid->addWidget(datePicker(dpResDateStart, "dpResDateStart"), row, 1);
    grid->addWidget(caption(u"Time On Rent"_s), row, 2);
    grid->addWidget(timePicker(dpResTimeStart, "dpResTimeStart"), row++, 3);
    grid->addWidget(caption(u"Date Returned"_s), row, 0);
    grid->addWidget(datePicker(dpResDateEnd, "dpResDateEnd"), row, 1);
    grid->addWidget(caption(u"Time Returned"_s), row, 2);
    grid->addWidget(timePicker(dpResTimeEnd, "dpResTimeEnd"), row++, 3);
    connect(dpResDateEnd, &QDateEdit::dateChanged, this, &frmDetailsHireItem::dpResDateEnd_Change);
    connect(dpResTimeEnd, &QTimeEdit::timeChanged, this, &frmDetailsHireItem::dpResTimeEnd_Change);

    grid->addWidget(caption(u"Hire Days"_s), row, 0);
    grid->addWidget(caption(u"New"_s), row, 1);
    grid->addWidget(caption(u"On File"_s), row++, 2);
    // Puts the recalculated figure and the figure on file side by side. The row counter moves on
    // only in the last call, which keeps all three widgets on one row.
    const auto dayRow = [&](const QString& text, TextBox*& b, const char* boxName, QLabel*& l, const char* labelName) {
        grid->addWidget(caption(text), row, 0);
        grid->addWidget(box(b, boxName), row, 1);
        grid->addWidget(label(l, labelName), row++, 2);
    };
    dayRow(u" Days Total"_s, txtTotalDays, "txtTotalDays", lblTotalDays, "lblTotalDays");
    dayRow(u" - Saturday Total"_s, txtSaturdayTotal, "txtSaturdayTotal", lblSaturdayTotal, "lblSaturdayTotal");
    dayRow(u" - Sunday Total"_s, txtSundayTotal, "txtSundayTotal", lblSundayTotal, "lblSundayTotal");
    dayRow(u" - Holiday Total"_s, txtHolidayTotal, "txtHolidayTotal", lblHolidayTotal, "lblHolidayTotal");
    dayRow(u" - Off-Hire Total"_s, txtRainDayTotal, "txtRainDayTotal", lblRainDayTotal, "lblRainDayTotal");
    dayRow(u" - Hire Day Adjustment"_s, txtHireDayAdjust, "txtHireDayAdjust", lblHireDayAdjust, "lblHireDayAdjust");
    dayRow(u" = Hire Day Total"_s, txtHireDayTotal, "txtHireDayTotal", lblHireDayTotal, "lblHireDayTotal");
    dayRow(u"Adjustment Value"_s, txtAdjustment, "txtAdjustment", lblAdjustment, "lblAdjustment");
    dayRow(u"Total Hours"_s, txtPlantHours, "txtPlantHours", lblPlantHour, "lblPlantHour");
    dayRow(u"Total Including"_s, txtTotalIncl, "txtTotalIncl", lblTotalIncl, "lblTotalIncl");
    txtPlantHours->setEnabled(false);

    grid->addWidget(caption(u"Unit Price"_s), row, 0);
    grid->addWidget(caption(u"Including"_s), row, 1);
    grid->addWidget(caption(u"Excluding"_s), row, 2);
    grid->addWidget(caption(u"TAX"_s), row++, 3);
    grid->addWidget(caption(u"Price Per Day"_s), row, 0);
    grid->addWidget(box(txtPrice, "txtPrice", false), row, 1);
    grid->addWidget(box(txtPriceExcl, "txtPriceExcl", false), row, 2);
    grid->addWidget(label(lblPriceTax, "lblPriceTax"), row++, 3);
    grid->addWidget(caption(u"Price Per Hour"_s), row, 0);
    grid->addWidget(box(txtPricePerHour, "txtPricePerHour", false), row, 1);
    grid->addWidget(box(txtPricePerHourExcl, "txtPricePerHourExcl", false), row, 2);
    grid->addWidget(label(lblPricePerHourTax, "lblPricePerHourTax"), row, 3);
    cboTaxCode = new QComboBox(frameTabFinancial);
    cboTaxCode->setObjectName(u"cboTaxCode"_s);
    grid->addWidget(cboTaxCode, row++, 4);

    // The lambda copies the widget pointers, so pair may only be called once both boxes and the
    // tax label have been created. Each price is connected in both directions, and the guard in
    // priceChanged ends the exchange after one step.
    const auto pair = [this](TextBox* b, TextBox* partner, QLabel* tax, bool inclusive) {
        connect(b, &QLineEdit::textChanged, this, [=, this] { priceChanged(b, partner, tax, inclusive); });
        b->onValidate = [b](bool& cancel) { cancel = !ValidateAmountBox(*b); };
    };
    pair(txtPrice, txtPriceExcl, lblPriceTax, true);
    pair(txtPriceExcl, txtPrice, lblPriceTax, false);
    pair(txtPricePerHour, txtPricePerHourExcl, lblPricePerHourTax, true);
    pair(txtPricePerHourExcl, txtPricePerHour, lblPricePerHourTax, false);
    connect(txtHireDayAdjust, &QLineEdit::textChanged, this, [this] {
        // Form_Load and ApplyHireDayAdjustment write this box with the guard up. Without this
        // check, the write in ApplyHireDayAdjustment would start another recalculation that writes
        // the same box again.
        if (m_guard)
            return;
        if (!numeric(txtHireDayAdjust->text()))
            return refuseNonNumeric(txtHireDayAdjust);
        m_guard = true;
        txtHireDayAdjustment_Change();
        m_guard = false;
    });
    txtHireDayAdjust->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtHireDayAdjust); };
    connect(txtTotalIncl, &QLineEdit::textChanged, this, [this] {
        if (!numeric(txtTotalIncl->text()))
            refuseNonNumeric(txtTotalIncl);
    });
    txtTotalIncl->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtTotalIncl); };
    connect(txtPlantHours, &QLineEdit::textChanged, this, [this] {
        // Bad text is replaced without a message here, unlike in the price and total boxes.
        if (!numeric(txtPlantHours->text())) {
            txtPlantHours->setText(u"0.00"_s);
            SelectAllText(*txtPlantHours);
        }
    });
    txtPlantHours->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtPlantHours); };

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(u"Invoice Number:"_s, this));
    lblInvoiceNumber = new QLabel(this);
    lblInvoiceNumber->setObjectName(u"lblInvoiceNumber"_s);
    bottom->addWidget(lblInvoiceNumber);
    bottom->addStretch();
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    bottom->addWidget(btnAccept);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    connect(btnAccept, &QPushButton::clicked, this, &frmDetailsHireItem::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmDetailsHireItem::btnCancel_Click);
}

// Writing 0.00 fires the box's change handler again. That text is numeric, so the second pass
// shows no message, and for a price box it brings the partner price and the tax into line with
// zero.
void frmDetailsHireItem::refuseNonNumeric(TextBox* box)
{
    ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, Title);
    box->setText(u"0.00"_s);
    SelectAllText(*box);
}

// Converts the typed price into its partner, inclusive to exclusive or back, using the tax code
// stored on the line. The guard is raised around the writes because the partner box is connected
// to this same method and would otherwise rewrite the box being typed in.
void frmDetailsHireItem::priceChanged(TextBox* box, TextBox* partner, QLabel* tax, bool inclusive)
{
    if (m_guard)
        return;
    if (!numeric(box->text()))
        return refuseNonNumeric(box);
    m_guard = true;
    const RentPairTexts texts = RentPairFrom(box->text(), ResToDetailsHire->TaxCode(), inclusive);
    partner->setText(texts.partner);
    tax->setText(texts.tax);
    m_guard = false;
}

// Fills the window from the line. The order matters: prices go in while the guard is down, the
// adjustment figures while it is up, and m_loading covers the whole load so that setting the
// pickers does not recalculate a line that is merely being shown.
void frmDetailsHireItem::Form_Load()
{
    clsReservation& line = *ResToDetailsHire;
    m_loading = true;
    setWindowIcon(MainWindowIcon());
    // The stored and time parts are filled from the line further down; the new part stays zero
    // until the user enters an adjustment.
    m_timeAdjustment = m_storedAdjustment = m_newAdjustment = Currency();
    frameTabGeneral->setEnabled(false);
    frameTabInHouse->setEnabled(false);
    // Keeps the user from choosing a return date before the arrival date.
    dpResDateEnd->setMinimumDate(line.ArrivalDate().date());
    lblInvoiceNumber->setText(GroupInvNumber);
    // Written before the guard goes up, so that priceChanged fills the exclusive prices and the
    // tax labels, which are not set anywhere else in the load.
    txtPrice->setText(money(line.PricePerItem()));
    txtPricePerHour->setText(money(line.PricePerHour()));

    // These labels are more than display: ApplyHireDayAdjustment reads the hire day total, the
    // adjustment and its value back from them when the adjustment is zero.
    lblSaturdayTotal->setText(plain(line.Saturday()));
    lblSundayTotal->setText(QString::number(line.Sunday()));
    lblHolidayTotal->setText(plain(line.Holiday()));
    lblRainDayTotal->setText(plain(line.NumberOfRainDay()));
    lblHireDayAdjust->setText(plain(line.AdjustQTY()));
    lblHireDayTotal->setText(plain(line.DurationCharged()));
    lblAdjustment->setText(plain(line.AdjustAmount()));
    lblPlantHour->setText(plain(line.PlantHour()));
    lblTotalIncl->setText(money(line.ItemPrice()));
    txtSaturdayTotal->setText(lblSaturdayTotal->text());
    txtSundayTotal->setText(lblSundayTotal->text());
    txtHolidayTotal->setText(lblHolidayTotal->text());
    txtRainDayTotal->setText(lblRainDayTotal->text());

    m_storedAdjustment = line.AdjustQTY();
    m_guard = true;
    txtHireDayAdjust->setText(lblHireDayAdjust->text());
    txtAdjustment->setText(lblAdjustment->text());
    txtHireDayTotal->setText(lblHireDayTotal->text());
    txtPlantHours->setText(lblPlantHour->text());
    txtTotalIncl->setText(lblTotalIncl->text());
    m_timeAdjustment = line.AdjustTimeQTY();

    dpResDateStart->setDate(line.ArrivalDate().date());
    dpResTimeStart->setTime(line.ArrivalTime().time());
    dpResDateEnd->setDate(line.DepartureDate().date());
    dpResTimeEnd->setTime(line.DepartureTime().time());
    const QString days = money(Currency::fromInt(DaysBetween(DateTime::fromDate(dpResDateStart->date()),
                                                             DateTime::fromDate(dpResDateEnd->date()))));
    lblTotalDays->setText(days);
    txtTotalDays->setText(days);

    chkSaturday->setChecked(line.ChargeSaturday());
    chkSaturdayHalfDay->setChecked(line.ChargeSaturdayHalf());
    chkSunday->setChecked(line.ChargeSunday());
    chkPublicHoliday->setChecked(line.ChargeHoliday());
    chkRainDayItem->setChecked(line.RainDay());

    const clsGroupReservation& contract = *GroupToDetailsHire;
    // Any one of the three monthly flags opens the line total for typing. Both properties have to
    // change, because the box was created read-only.
    const bool monthly = contract.MonthlyBilled() || contract.MonthlyContainer() || contract.MonthlyRecovery();
    txtTotalIncl->setEnabled(monthly);
    txtTotalIncl->setReadOnly(!monthly);
    ssTab1->setCurrentWidget(frameTabFinancial);
    // Typed prices keep their partner boxes in step from here on.
    m_guard = false;
    m_loading = false;
}

// Looks up each frame's own index, so the tabs can be reordered without a change here.
void frmDetailsHireItem::ssTab1_Click(int page)
{
    for (QFrame* frame : {frameTabGeneral, frameTabInHouse, frameTabFinancial})
        frame->setVisible(ssTab1->indexOf(frame) == page);
}

// Counts from the dates in the pickers and not from those on the line, so the result follows a
// return date that has not been accepted yet.
HireDayCount frmDetailsHireItem::dayCounts() const
{
    return LineDetailsDayCounts(*ResToDetailsHire, *GroupToDetailsHire, DateTime::fromDate(dpResDateStart->date()),
                                DateTime::fromDate(dpResDateEnd->date()));
}

void frmDetailsHireItem::showDayCounts(const HireDayCount& c)
{
    txtTotalDays->setText(money(Currency::fromInt(c.days)));
    txtSaturdayTotal->setText(money(c.saturdays));
    txtSundayTotal->setText(QString::number(c.sundays));
    txtHolidayTotal->setText(money(c.holidays));
    txtRainDayTotal->setText(money(c.offHireDays));
}

// The line total comes last because updateLineTotal reads the hire day total that
// RecalculateForReturnDate has just written.
void frmDetailsHireItem::dpResDateEnd_Change()
{
    if (m_loading)
        return;
    const QString days = money(Currency::fromInt(DaysBetween(DateTime::fromDate(dpResDateStart->date()),
                                                             DateTime::fromDate(dpResDateEnd->date()))));
    lblTotalDays->setText(days);
    txtTotalDays->setText(days);
    RecalculateForReturnDate();
    updateLineTotal();
}

// Adds all three adjustment parts to the counted days: 5 days, 0.5 for time, -1 stored and nothing
// new give 4.50. The time part is the one last loaded or calculated; a change of date does not
// work it out again.
void frmDetailsHireItem::RecalculateForReturnDate()
{
    const HireDayCount c = dayCounts();
    showDayCounts(c);
    txtHireDayTotal->setText(money(c.total + m_timeAdjustment + m_storedAdjustment + m_newAdjustment));
}

void frmDetailsHireItem::dpResTimeEnd_Change()
{
    if (m_loading)
        return;
    RecalculateForReturnTime();
}

// Works out the charge for the return time and then hands over to the adjustment handler, which
// reads m_timeAdjustment, so the member has to be set first. If the adjustment text cannot be
// used, that handler returns early and the total written here stays.
void frmDetailsHireItem::RecalculateForReturnTime()
{
    const ReturnPeriod period{DateTime::fromDate(dpResDateStart->date()), DateTime::fromTime(dpResTimeStart->time()),
                              DateTime::fromDate(dpResDateEnd->date()), DateTime::fromTime(dpResTimeEnd->time())};
    const LineTimeCharge t = LineDetailsTimeCharge(period);
    const HireDayCount c = dayCounts();
    showDayCounts(c);
    m_timeAdjustment = t.charge;
    txtHireDayTotal->setText(money(t.chargesNothing ? Currency() : c.total + t.charge));
    txtHireDayAdjustment_Change();
}

void frmDetailsHireItem::txtHireDayAdjustment_Change()
{
    if (m_loading)
        return;
    const QString text = txtHireDayAdjustment->text();
    // Returning on "0." lets the user go on to type a value such as 0.5. Other text that is not
    // numeric is left in the box too, with no message and no recalculation.
    if (text == u"0."_s || !numeric(text)) {
        txtHireDayAdjustment->setFocus();
        return;
    }
    const Currency typed = number(text);
    // The box holds the size of the adjustment and the radio buttons give its sign: 2 with
    // Subtract is passed on as -2.
    ApplyHireDayAdjustment(radSubtract->isChecked() ? -typed : typed);
    updateLineTotal();
}

// Recounts the days, remembers the new adjustment and rewrites the total, the adjustment and its
// value. With 5 days counted, no time part, -1 stored and -1 new, the total is 3.00 and the
// adjustment -2.00.
void frmDetailsHireItem::ApplyHireDayAdjustment(Currency value)
{
    const bool subtract = radSubtract->isChecked();
    Currency v = NormaliseHireDayAdjustment(value);
    // A minus typed with Subtract chosen arrives here as a plus, since the caller has negated it.
    // Turning it round again means that Subtract never adds days.
    if (subtract && v > Currency())
        v = -v;
    const HireDayCount c = dayCounts();
    showDayCounts(c);
    m_newAdjustment = v;
    // The caller may already hold the guard, as the txtHireDayAdjust handler does. Restoring the
    // earlier value instead of clearing it keeps the guard up until that caller has finished.
    const bool wasGuarded = m_guard;
    m_guard = true;
    txtHireDayTotal->setText(money(c.total + m_timeAdjustment + v + m_storedAdjustment));
    if (v != Currency()) {
        const Currency adjust = m_storedAdjustment + v;
        txtHireDayAdjust->setText(money(adjust));
        // Values the stored and new adjustment together at the price on the line: -2 days at
        // 100.00 is -200.00, and for a Non-Serial line with a quantity of 3 it is -600.00.
        Currency worth = adjust * ResToDetailsHire->PricePerItem();
        if (ResToDetailsHire->Item()->ItemType() == u"Non-Serial"_s)
            worth = worth * ResToDetailsHire->QtyTotal();
        txtAdjustment->setText(money(worth));
    } else {
        // With a zero adjustment the three boxes go back to the figures on file, which replaces
        // the total written above.
        txtHireDayTotal->setText(money(number(lblHireDayTotal->text())));
        txtHireDayAdjust->setText(money(number(lblHireDayAdjust->text())));
        txtAdjustment->setText(money(number(lblAdjustment->text())));
    }
    m_guard = wasGuarded;
}

// Multiplies the day price, the hire days and the quantity as the boxes show them: 100.00 * 3.5 *
// 2 = 700.00. It must run after the hire day total is written, and it replaces a total typed by
// hand on a monthly contract.
void frmDetailsHireItem::updateLineTotal()
{
    const double total = number(txtPrice->text()).toDouble() * number(txtHireDayTotal->text()).toDouble() *
                         ResToDetailsHire->QtyTotal();
    txtTotalIncl->setText(vbFormat(Variant(total), u"0.00"_s));
}

// The line's setters are called only here. The check for a negative total comes before the first
// of them, so a refused Accept leaves the line as it was and the window open.
void frmDetailsHireItem::btnAccept_Click()
{
    clsReservation& line = *ResToDetailsHire;
    const Currency total = number(txtHireDayTotal->text());
    if (total < Currency()) {
        ui::prompts().msgBox(u"Hire Day less than Zero!"_s, ui::vbExclamation, Title);
        return;
    }
    m_accept = true;
    line.setAdjustQTY(number(txtHireDayAdjust->text()));
    line.setAdjustAmount(number(txtAdjustment->text()));
    const auto& item = line.Item();
    if (Parameters()->UseSupplierPricing()) {
        // Needs the duration from before this edit, so it has to come before setDurationCharged.
        // With 5 days on file and 7 now, the change is 2; with no change, or no rate code for the
        // subcategory, the insurance cost is left alone.
        const Currency change = total - line.DurationCharged();
        if (change != Currency()) {
            const QString code = GetSubCategoryInsuranceRateCode(item->ItemCategoryCode(), item->ItemSubCategoryCode());
            if (!code.isEmpty())
                UpdateInsuranceCost(*GroupToDetailsHire, change, code, total);
        }
    }
    line.setDurationCharged(total);
    const DateTime returned = DateTime::fromDate(dpResDateEnd->date());
    // Runs while the line still holds its previous departure date. Moving setDepartureDate above
    // this call would change what RewriteReturnMovement finds on the line.
    if (item->ItemType() == u"Non-Serial"_s)
        RewriteReturnMovement(line, item->LinkCode(), returned);
    line.setDepartureDate(returned);
    // The product behind the total was calculated in floating point, so the price is rounded to
    // cents before it is stored.
    line.setItemPrice(RoundedToCents(number(txtTotalIncl->text()).toDouble()));
    // The main quantity and the status are set on each Accept, whatever the line held before.
    line.setQtyMain(Currency());
    line.setStatus(u"A"_s);
    line.setIncrementDate(returned);
    hide();
}

// Since the line's setters run only on Accept, clearing the flag is enough here and there is
// nothing to undo.
void frmDetailsHireItem::btnCancel_Click()
{
    m_accept = false;
    hide();
}

// Both pointers must be set, and they are assigned before Form_Load, which reads through them. The
// window shares the caller's line object, so accepted changes are visible to the caller at once;
// the return value tells whether there were any to pick up.
bool ShowHireLineDetails(const std::shared_ptr<clsGroupReservation>& contract,
                         const std::shared_ptr<clsReservation>& line)
{
    frmDetailsHireItem window(ProgramMainWindow());
    window.GroupToDetailsHire = contract;
    window.GroupInvNumber = contract->InvoiceNum();
    window.ResToDetailsHire = line;
    window.Form_Load();
    showModal(window);
    return window.Accept();
}

} // namespace qb
