/*
 * Shows and stores the hire contract settings, which live in two shared parameter objects, plus
 * the overlap days, kept in a global and the user's registry. The constructor builds the controls,
 * connects the rules that keep the charging boxes of a day from contradicting each other, and then
 * loads, so those rules already act on the loaded values. Accept refreshes both objects, reads
 * every text box, sets the values and saves; a failure is reported and leaves the window open. The
 * contract-level panel does the same save on its own Update button, reloads the window and then
 * has the open contracts updated. A holiday list window is reached through a hook that other code
 * has to set.
 */
#include "core/windows/frmSetupCompanyHire.h"

#include "contracts/HireDayUpdate.h"
#include "controls/WindowSize.h"
#include "core/HireSettingsRules.h"
#include "core/WorkstationSettings.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modStartUp.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <variant>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Holds the hook in a function-local static, so it exists from its first use whatever order the
// program's globals are built in.
std::function<void(QWidget*)>& publicHolidayList()
{
    static std::function<void(QWidget*)> show;
    return show;
}
// Registers a reset step that empties the hook, so a window function set earlier does not outlive
// a reset of the globals.
const globals::ResetRegistrar reset([] { publicHolidayList() = nullptr; });

// The BusinessType value for which the load step cuts a stored overlap of more than one day down
// to 1.
constexpr std::int32_t EquipmentHire = 2;

// Asked when the user ticks a contract-level box; any answer but Yes unticks it again. The parts
// are joined with carriage returns, one part to a line.
QString contractLevelQuestion()
{
    return QStringList{u"Changing the Setting to Contract Level Requires Manual "_s,
                       u"Updating All Open Contracts with the Applicable Setting. "_s,
                       u"The [Update/Default] Button Can Also be Used to Set a "_s,
                       u"Default For New Contracts and Update All Open Contracts. "_s, u"Continue ? "_s}
        .join(u"\r"_s);
}

// Asked before the panel's Update saves anything, so refusing it leaves both the settings and the
// contracts as they were.
QString updateQuestion()
{
    return QStringList{u"Would You Like to Update All Open Contracts "_s,
                       u" with the Hire Day Default Settings For Sunday, Saturday "_s,
                       u" and Public Holidays? Individual Contracts Can Still "_s,
                       u" be Manually Updated With Alternative Settings. Continue ? "_s}
        .join(u"\r"_s);
}

// Builds a named tick box. The parent owns it through Qt's object tree, so the members holding
// these pointers must not delete them.
QCheckBox* check(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

TextBox* textBox(QWidget* parent, const char* name)
{
    auto* box = new TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QScrollBar* upDown(QWidget* parent, const char* name, int maximum)
{
    // Two arrows stepping the box beside them by one: up is more.
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setRange(0, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // A vertical scroll bar has its minimum at the top by default; this puts the maximum there
    // instead, so the value rises towards the top.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(true);
    bar->setFixedHeight(24);
    return bar;
}

QTimeEdit* timePicker(QWidget* parent, const char* name)
{
    auto* picker = new QTimeEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(u"HH:mm:ss"_s);
    return picker;
}

// Gives every frame a vertical layout at birth, which add() depends on.
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    // A layout created with a widget as its parent installs itself there and is owned by it, so
    // the pointer need not be kept.
    new QVBoxLayout(box);
    return box;
}

// The cast is unchecked: pass only boxes made by frame(), whose layout is known to be a
// QVBoxLayout. A box without a layout would be a null dereference here.
void add(QGroupBox* frame, QWidget* widget) { static_cast<QVBoxLayout*>(frame->layout())->addWidget(widget); }

// A row of widgets and texts inside a frame.
QWidget* row(QWidget* parent, std::initializer_list<std::variant<QWidget*, const char*>> parts)
{
    // Adding a widget to this holder's layout makes the holder its parent, whatever parent it was
    // created with. Hiding the holder therefore hides the whole row, captions included, which the
    // hidden rows in buildControls rely on.
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& part : parts) {
        if (std::holds_alternative<QWidget*>(part)) {
            QWidget* widget = std::get<QWidget*>(part);
            // Narrows the text boxes to 70 pixels. Time pickers and arrows are not QLineEdit
            // objects themselves, so they keep their own width.
            if (qobject_cast<QLineEdit*>(widget))
                widget->setFixedWidth(70);
            layout->addWidget(widget);
        }
        else {
            layout->addWidget(new QLabel(QString::fromUtf8(std::get<const char*>(part)), holder));
        }
    }
    // The stretch takes up the spare width, so the parts stay together at the left.
    layout->addStretch();
    return holder;
}

QWidget* charged(QWidget* parent, QCheckBox* box) { return row(parent, {box, "(Checked = Charge)"}); }

// Reads a box as a 16-bit whole number for saving, or throws. When WholeNumberText yields nothing,
// the text decides the error: something that is still numeric raises an overflow, anything else a
// type mismatch. The result lies between -32768 and 32767.
std::int16_t wholeOf(const TextBox* box)
{
    const std::optional<std::int16_t> value = WholeNumberText(box->text());
    if (!value)
        throw Variant(box->text()).isNumeric() ? Error::overflow() : Error::typeMismatch();
    return *value;
}

// The counterpart of wholeOf for amounts; here an unreadable text has a single outcome, a type
// mismatch.
Currency moneyOf(const TextBox* box)
{
    const std::optional<Currency> value = MoneyText(box->text());
    if (!value)
        throw Error::typeMismatch();
    return *value;
}

// setChecked emits toggled when the state really changes, and does not emit clicked. Ticks set
// from code therefore run the toggled rules of connectRules, but not the contract-level question
// or the site discount check.
void setTick(QCheckBox* box, bool value) { box->setChecked(value); }
void clear(QCheckBox* box) { box->setChecked(false); }

} // namespace

// Replaces the function behind the Setup Holidays button. It receives this window as parent;
// passing an empty function makes the button do nothing.
void frmSetupCompanyHire::setPublicHolidayListWindow(std::function<void(QWidget*)> show)
{
    publicHolidayList() = std::move(show);
}

// May throw, because loading the settings can fail; the caller has to catch that, as
// ShowSetupCompanyHire does.
frmSetupCompanyHire::frmSetupCompanyHire(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCompanyHire"_s);
    setWindowTitle(u"Hire Contract Setup"_s);
    // The main window may not exist, in which case the dialog keeps its default icon.
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    buildControls();
    // Connected before the load on purpose: ticking a box while loading then clears the boxes it
    // excludes and brings the arrows into line with the texts.
    connectRules();
    // The panel belongs to no layout and would otherwise appear together with the window; it stays
    // hidden until a day's Update/Default button opens it.
    frameHireDay->hide();
    LoadHireSettings();
    SetFirstSize(*this);
}

// Creates all controls in three columns and connects the buttons. The rules between the boxes are
// left to connectRules, which needs every control to exist first.
void frmSetupCompanyHire::buildControls()
{
    frameTabGeneral = new QFrame(this);
    frameTabGeneral->setObjectName(u"frameTabGeneral"_s);
    auto* columns = new QHBoxLayout(frameTabGeneral);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    // The right column is a widget of its own, not just a layout, so that the day frames and the
    // contract-level panel share one parent and one coordinate system.
    auto* rightColumn = new QWidget(frameTabGeneral);
    rightColumn->setObjectName(u"columnRight"_s);
    auto* right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addWidget(rightColumn);

    // Left column.
    QGroupBox* frameRental = frame(frameTabGeneral, "frameRental", u"Hire Contract"_s);
    chkDemoMode = check(frameRental, "chkDemoMode", u"Activate Demo Mode"_s);
    chkAllowFixedTermContract = check(frameRental, "chkAllowFixedTermContract", u"Allow Fixed Term Contract"_s);
    chkAllowInHouseOnFutureBooking = check(frameRental, "chkAllowInHouseOnFutureBooking",
                                           u"Allow changing Status to On Rent for Future rentals"_s);
    chkReturnContainerIfSelect =
        check(frameRental, "chkReturnContainerIfSelect", u"Return Deposit Container only if selected"_s);
    chkEndDateOnDocuments = check(frameRental, "chkEndDateOnDocuments", u"Display End Date on Documents"_s);
    chkAdminHireDaysAdjust =
        check(frameRental, "chkAdminHireDaysAdjust", u"Supervisor Permission for Adjusting Hire Days"_s);
    // The caption says what is allowed while the stored setting says what is locked, so this box
    // shows the opposite of the stored value; load and save each negate it.
    chkLockContractCNDate = check(frameRental, "chkLockContractCNDate", u"Allow changing Credit Note Date"_s);
    auto* frameRentalSubframe = new QFrame(frameRental);
    frameRentalSubframe->setObjectName(u"frameRentalSubframe"_s);
    auto* sub = new QVBoxLayout(frameRentalSubframe);
    sub->setContentsMargins(0, 0, 0, 0);
    txtDays = textBox(frameRentalSubframe, "txtDays");
    UpDownOverlap = upDown(frameRentalSubframe, "UpDownOverlap", 20);
    txtGracePeriod = textBox(frameRentalSubframe, "txtGracePeriod");
    UpDownGracePeriod = upDown(frameRentalSubframe, "UpDownGracePeriod", 12);
    sub->addWidget(row(frameRentalSubframe, {"Allow Rentals to overlap by", txtDays, UpDownOverlap, "day/s"}));
    sub->addWidget(row(frameRentalSubframe, {"Allow Grace Period of", txtGracePeriod, UpDownGracePeriod, "hour/s"}));
    for (QWidget* w : std::initializer_list<QWidget*>{chkDemoMode, chkAllowFixedTermContract,
                                                      chkAllowInHouseOnFutureBooking, chkReturnContainerIfSelect,
                                                      chkEndDateOnDocuments, chkAdminHireDaysAdjust,
                                                      chkLockContractCNDate, frameRentalSubframe})
        add(frameRental, w);

    QGroupBox* frameNonRentals = frame(frameTabGeneral, "frameNonRentals", u"Non-Rentals (Additional Costs)"_s);
    chkAllowZeroNonRentals = check(frameNonRentals, "chkAllowZeroNonRentals", u"Allow Zero Value Non-Rentals"_s);
    chkAdditionalCostsOnlyInHouse = check(frameNonRentals, "chkAdditionalCostsOnlyInHouse",
                                          u"Allow Adding Non-Rental only for On Rent Status"_s);
    // Hidden and placed in no layout, yet still loaded and saved, so the value read at load is
    // what gets written back. Leaving it out of either step would lose the setting.
    chkAdditionalCostsOnlyInHouse->hide();
    add(frameNonRentals, chkAllowZeroNonRentals);

    QGroupBox* frameContractDiscount = frame(frameTabGeneral, "frameContractDiscount", u"Contract Discount"_s);
    chkAllowContractDiscount = check(frameContractDiscount, "chkAllowContractDiscount", u"Allow Contract Discount"_s);
    chkAllowNegativeDiscount =
        check(frameContractDiscount, "chkAllowNegativeDiscount", u"Allow Negative Discount if Applicable"_s);
    add(frameContractDiscount, chkAllowContractDiscount);
    add(frameContractDiscount, chkAllowNegativeDiscount);

    QGroupBox* frameDeposit = frame(frameTabGeneral, "frameDeposit", u"Deposit"_s);
    chkForceSuggestedDeposit = check(frameDeposit, "chkForceSuggestedDeposit", u"Force Use of Suggested Deposit"_s);
    add(frameDeposit, chkForceSuggestedDeposit);

    QGroupBox* frameItemDiscount = frame(frameTabGeneral, "frameItemDiscount", u"Item Discount Matrices"_s);
    chkSiteItemDiscount = check(frameItemDiscount, "chkSiteItemDiscount",
                                u"Site: Use Item Instead of Item Category/Sub Category"_s);
    add(frameItemDiscount, chkSiteItemDiscount);
    for (QWidget* w : std::initializer_list<QWidget*>{frameRental, frameNonRentals, frameContractDiscount,
                                                      frameDeposit, frameItemDiscount})
        left->addWidget(w);
    left->addStretch();

    // Middle column.
    QGroupBox* frameRentalsReturn = frame(frameTabGeneral, "frameRentalsReturn", u"Hire - Return"_s);
    chkUseReturnTime = check(frameRentalsReturn, "chkUseReturnTime", u"Force use of return time"_s);
    dtpDefaultTimeOut = timePicker(frameRentalsReturn, "dtpDefaultTimeOut");
    dtpDefaultTimeIn = timePicker(frameRentalsReturn, "dtpDefaultTimeIn");
    QWidget* timeInRow = row(frameRentalsReturn, {"Default Time In", dtpDefaultTimeIn});
    // Hides the caption and the picker together. The picker still carries the loaded default time
    // in through to the save.
    timeInRow->hide();
    txtReturnCutOff = textBox(frameRentalsReturn, "txtReturnCutOff");
    txtBackDateReturn = textBox(frameRentalsReturn, "txtBackDateReturn");
    UpDownBackDateReturn = upDown(frameRentalsReturn, "UpDownBackDateReturn", 31);
    add(frameRentalsReturn, chkUseReturnTime);
    add(frameRentalsReturn, row(frameRentalsReturn, {"Default Return Time", dtpDefaultTimeOut}));
    add(frameRentalsReturn, timeInRow);
    add(frameRentalsReturn,
        row(frameRentalsReturn, {"Return Cut-off (Half/ Full day) hour/s (30 Minutes = .3)", txtReturnCutOff}));
    add(frameRentalsReturn, row(frameRentalsReturn, {"Non-Serial: Allow Backdated Return of", txtBackDateReturn,
                                                     UpDownBackDateReturn, "day/s"}));

    QGroupBox* frameRentalHalfDay = frame(frameTabGeneral, "frameRentalHalfDay", u"Hire - Half Day Rent"_s);
    txtHalfDayValue = textBox(frameRentalHalfDay, "txtHalfDayValue");
    add(frameRentalHalfDay,
        row(frameRentalHalfDay, {"Default Half Day Value (If half day = 60% enter 0.6)", txtHalfDayValue}));

    QGroupBox* frameRentalShort = frame(frameTabGeneral, "frameRentalShort", u"Hire - Short Rent"_s);
    txtShortRentCutOff = textBox(frameRentalShort, "txtShortRentCutOff");
    txtShortRentValue = textBox(frameRentalShort, "txtShortRentValue");
    add(frameRentalShort, row(frameRentalShort, {"Short Rent Cut-off in hour/s (30 Minutes = .3)", txtShortRentCutOff}));
    add(frameRentalShort, row(frameRentalShort, {"Short Rent Value (If 55% enter 0.55)", txtShortRentValue}));

    QGroupBox* frameRainDay = frame(frameTabGeneral, "frameRainDay", u"Off-Hire Days (Rain Days)"_s);
    chkAllowMultipleRainDays = check(frameRainDay, "chkAllowMultipleRainDays", u"Allow Multiple off-hire Days"_s);
    chkAllowRainDayProvisional =
        check(frameRainDay, "chkAllowRainDayProvisional", u"Allow off-hire Day select on Provisional"_s);
    chkShowRainDays = check(frameRainDay, "chkShowRainDays", u"Display Off-Hire (Rain Days) on Documents"_s);
    add(frameRainDay, chkAllowMultipleRainDays);
    add(frameRainDay, chkAllowRainDayProvisional);
    add(frameRainDay, chkShowRainDays);

    QGroupBox* frameRentalItemScan = frame(frameTabGeneral, "frameRentalItemScan", u"Hire Item Scan"_s);
    chkContractBarcodeScanning = check(frameRentalItemScan, "chkContractBarcodeScanning",
                                       u"Enable Barcode Scanning  (Add and Return)"_s);
    add(frameRentalItemScan, chkContractBarcodeScanning);

    QGroupBox* frameRentalItemGeneral = frame(frameTabGeneral, "frameRentalItemGeneral", u"Hire Item"_s);
    chkSupPromptForItemRemove = check(frameRentalItemGeneral, "chkSupPromptForItemRemove",
                                      u"Require Supervisor Password for Hire Item Removal"_s);
    chkAllowItemReturn =
        check(frameRentalItemGeneral, "chkAllowItemReturn", u"Allow Item Remove (More than one day selected)"_s);
    chkCancelReservation = check(frameRentalItemGeneral, "chkCancelReservation",
                                 u"Allow - Cancel Hire Items with outstanding Balance"_s);
    add(frameRentalItemGeneral, chkSupPromptForItemRemove);
    add(frameRentalItemGeneral, chkAllowItemReturn);
    add(frameRentalItemGeneral, chkCancelReservation);
    for (QWidget* w : std::initializer_list<QWidget*>{frameRentalsReturn, frameRentalHalfDay, frameRentalShort,
                                                      frameRainDay, frameRentalItemScan, frameRentalItemGeneral})
        middle->addWidget(w);
    middle->addStretch();

    // Right column.
    QGroupBox* frameItemRates = frame(rightColumn, "frameItemRates", u"Hire Item Rates"_s);
    chkMonthlyFixedRate =
        check(frameItemRates, "chkMonthlyFixedRate", u"Activate Monthly Fixed Rates (Container Hire)"_s);
    chkWeeklyRates = check(frameItemRates, "chkWeeklyRates", u"Activate Weekly Rates"_s);
    chkWeeklyItemLevel = check(frameItemRates, "chkWeeklyItemLevel", u"Activate Weekly Rates on Item Level"_s);
    txtChangeToWeekly = textBox(frameItemRates, "txtChangeToWeekly");
    txtChangeToMonthly = textBox(frameItemRates, "txtChangeToMonthly");
    QWidget* weeklyRow = row(frameItemRates, {"Change To Weekly Rate After", txtChangeToWeekly, "Days"});
    QWidget* monthlyRow = row(frameItemRates, {"Change To Monthly Rate After", txtChangeToMonthly, "Days"});
    // Both rows are hidden, but their boxes are still filled at load and read by wholeOf at save.
    // They must therefore hold whole numbers even though the user cannot see them.
    weeklyRow->hide();
    monthlyRow->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{chkMonthlyFixedRate, chkWeeklyRates, chkWeeklyItemLevel,
                                                      weeklyRow, monthlyRow})
        add(frameItemRates, w);

    // The index is the day throughout the window: 0 is Sunday, 1 Saturday and 2 a public holiday.
    // The buttons start out in the column and move into their day's frame when they are added to
    // its layout below.
    for (int day = 0; day < 3; ++day) {
        btnContractLevel[day] = new QPushButton(u"Update/Default"_s, rightColumn);
        btnContractLevel[day]->setObjectName(u"btnContractLevel_%1"_s.arg(day));
        // Push buttons in a dialog are auto-default, so Enter could press one of these. Switching
        // it off here and on the other side buttons leaves Enter to Accept and Cancel.
        btnContractLevel[day]->setAutoDefault(false);
    }
    QGroupBox* frameHireDaySunday = frame(rightColumn, "frameHireDaySunday", u"Hire Day Setup - Sunday"_s);
    chkIncrementSunday = check(frameHireDaySunday, "chkIncrementSunday", u"Increment Hire Days on Sunday"_s);
    chkSundayItemLevel = check(frameHireDaySunday, "chkSundayItemLevel", u"Activate Sundays on Item Level"_s);
    chkSundayContractLevel =
        check(frameHireDaySunday, "chkSundayContractLevel", u"Activate Sundays on Contract Level"_s);
    add(frameHireDaySunday, charged(frameHireDaySunday, chkIncrementSunday));
    add(frameHireDaySunday, chkSundayItemLevel);
    add(frameHireDaySunday, chkSundayContractLevel);
    add(frameHireDaySunday, btnContractLevel[0]);

    QGroupBox* frameHireDaySaturday = frame(rightColumn, "frameHireDaySaturday", u"Hire Day Setup - Saturday"_s);
    chkIncrementSaturday = check(frameHireDaySaturday, "chkIncrementSaturday", u"Increment Hire Days on Saturday"_s);
    chkSaturdayHalfDay = check(frameHireDaySaturday, "chkSaturdayHalfDay", u"Charge Half Day on Saturday"_s);
    chkSaturdayItemLevel = check(frameHireDaySaturday, "chkSaturdayItemLevel", u"Activate Saturdays on Item Level"_s);
    chkSaturdayContractLevel =
        check(frameHireDaySaturday, "chkSaturdayContractLevel", u"Activate Saturdays on Contract Level"_s);
    add(frameHireDaySaturday, charged(frameHireDaySaturday, chkIncrementSaturday));
    add(frameHireDaySaturday, charged(frameHireDaySaturday, chkSaturdayHalfDay));
    add(frameHireDaySaturday, chkSaturdayItemLevel);
    add(frameHireDaySaturday, chkSaturdayContractLevel);
    add(frameHireDaySaturday, btnContractLevel[1]);

    QGroupBox* frameHireDayHoliday =
        frame(rightColumn, "frameHireDayHoliday", u"Hire Day Setup - Public Holiday "_s);
    chkPublicHolidays = check(frameHireDayHoliday, "chkPublicHolidays", u"Increment Hire Days on Holiday"_s);
    chkHolidayItemLevel = check(frameHireDayHoliday, "chkHolidayItemLevel", u"Activate Holidays on Item Level"_s);
    chkHolidayContractLevel =
        check(frameHireDayHoliday, "chkHolidayContractLevel", u"Activate Holidays on Contract Level"_s);
    btnSetupHolidays = new QPushButton(u"Setup Holidays"_s, frameHireDayHoliday);
    btnSetupHolidays->setObjectName(u"btnSetupHolidays"_s);
    btnSetupHolidays->setAutoDefault(false);
    add(frameHireDayHoliday, charged(frameHireDayHoliday, chkPublicHolidays));
    add(frameHireDayHoliday, chkHolidayItemLevel);
    add(frameHireDayHoliday, chkHolidayContractLevel);
    add(frameHireDayHoliday, btnContractLevel[2]);
    add(frameHireDayHoliday, btnSetupHolidays);
    // Must keep the order of btnContractLevel, since btnContractLevel_Click uses the same index to
    // find the frame that the panel is laid over.
    dayFrames = {frameHireDaySunday, frameHireDaySaturday, frameHireDayHoliday};
    for (QWidget* w : std::initializer_list<QWidget*>{frameItemRates, frameHireDaySunday, frameHireDaySaturday,
                                                      frameHireDayHoliday})
        right->addWidget(w);
    right->addStretch();

    // The contract-level panel: outside the column's layout, laid over a day's frame when shown.
    frameHireDay = new QGroupBox(u"Contract Level Hire Day Update"_s, rightColumn);
    frameHireDay->setObjectName(u"frameHireDay"_s);
    // It covers the frame beneath it.
    frameHireDay->setAutoFillBackground(true);
    // The panel has its own layout, so its size hint follows the boxes currently visible in it;
    // btnContractLevel_Click uses that hint to size it.
    auto* panel = new QVBoxLayout(frameHireDay);
    lblContractDefault = new QLabel(u"Contract Level Hire Day Update/Default"_s, frameHireDay);
    lblContractDefault->setObjectName(u"lblContractDefault"_s);
    chkSunDFCnt = check(frameHireDay, "chkSunDFCnt", u"Charge on Sunday"_s);
    chkSatDFCnt = check(frameHireDay, "chkSatDFCnt", u"Charge on Saturday"_s);
    chkSatDFCntHalfDay = check(frameHireDay, "chkSatDFCntHalfDay", u"Saturday Half Day"_s);
    chkHolidayDFCnt = check(frameHireDay, "chkHolidayDFCnt", u"Charge Public Holiday"_s);
    btnContractLevelUpdate = new QPushButton(u"Update"_s, frameHireDay);
    btnContractLevelUpdate->setObjectName(u"btnContractLevelUpdate"_s);
    btnContractLevelUpdate->setAutoDefault(false);
    btnContractLevelClose = new QPushButton(u"Close"_s, frameHireDay);
    btnContractLevelClose->setObjectName(u"btnContractLevelClose"_s);
    btnContractLevelClose->setAutoDefault(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblContractDefault, chkSunDFCnt, chkSatDFCnt,
                                                      chkSatDFCntHalfDay, chkHolidayDFCnt})
        panel->addWidget(w);
    auto* panelButtons = new QHBoxLayout;
    panelButtons->addWidget(btnContractLevelUpdate);
    panelButtons->addWidget(btnContractLevelClose);
    panel->addLayout(panelButtons);

    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameTabGeneral);
    layout->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnSetupHolidays, &QPushButton::clicked, this, [this] { btnSetupHolidays_Click(); });
    for (int day = 0; day < 3; ++day)
        connect(btnContractLevel[day], &QPushButton::clicked, this, [this, day] { btnContractLevel_Click(day); });
    connect(btnContractLevelUpdate, &QPushButton::clicked, this, [this] { btnContractLevelUpdate_Click(); });
    connect(btnContractLevelClose, &QPushButton::clicked, this, [this] { btnContractLevelClose_Click(); });
}

// Sets up the exclusions between boxes, the checks on the text boxes and the coupling of boxes
// with arrows. For Sunday, Saturday and holidays alike, charging in general, deciding by item and
// deciding by contract exclude one another, though all three may be off.
void frmSetupCompanyHire::connectRules()
{
    // A rule runs when a box's value changes, whoever changed it; the contract-level boxes and the
    // site switch only when the user did.
    auto whenChecked = [this](QCheckBox* box, std::function<void()> rule) {
        // Reacts to ticking alone. When a rule clears another box, that box emits toggled(false),
        // which is ignored here, so two boxes that clear each other cannot loop.
        connect(box, &QCheckBox::toggled, this, [rule = std::move(rule)](bool on) {
            if (on)
                rule();
        });
    };
    // For example, with Sundays on contract level and the Update/Default button showing, ticking
    // this box clears the contract-level tick and hides the button, since there is no contract
    // default left to edit.
    whenChecked(chkIncrementSunday, [this] {
        clear(chkSundayItemLevel);
        clear(chkSundayContractLevel);
        setContractLevelButton(0, false);
    });
    whenChecked(chkSundayItemLevel, [this] {
        clear(chkIncrementSunday);
        clear(chkSundayContractLevel);
        setContractLevelButton(0, false);
    });
    whenChecked(chkIncrementSaturday, [this] {
        clear(chkSaturdayItemLevel);
        clear(chkSaturdayContractLevel);
        setContractLevelButton(1, false);
    });
    // A half day is a way of charging Saturday, so it cannot stay ticked once Saturday is not
    // charged. This connection handles the unticking, which whenChecked leaves out.
    connect(chkIncrementSaturday, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            clear(chkSaturdayHalfDay);
    });
    whenChecked(chkSaturdayHalfDay, [this] {
        // Ticks the charge that a half day implies. If that box was off, its own rule runs at once
        // and clears the item and contract boxes; if it was already on, no signal comes, which is
        // why the lines below clear them as well.
        chkIncrementSaturday->setChecked(true);
        clear(chkSaturdayItemLevel);
        clear(chkSaturdayContractLevel);
        setContractLevelButton(1, false);
    });
    whenChecked(chkSaturdayItemLevel, [this] {
        clear(chkIncrementSaturday);
        // Unticking the Saturday charge above already clears the half day, but only if that box
        // was ticked; this covers the case where it was not.
        clear(chkSaturdayHalfDay);
        clear(chkSaturdayContractLevel);
        setContractLevelButton(1, false);
    });
    connect(chkPublicHolidays, &QCheckBox::toggled, this, [this](bool on) {
        // The list of holidays can be opened from here only while holidays are not charged in
        // general, so the button follows the opposite of the tick.
        btnSetupHolidays->setVisible(!on);
        if (on) {
            clear(chkHolidayItemLevel);
            clear(chkHolidayContractLevel);
            setContractLevelButton(2, false);
        }
    });
    whenChecked(chkHolidayItemLevel, [this] {
        clear(chkPublicHolidays);
        clear(chkHolidayContractLevel);
        // Clearing chkPublicHolidays shows the button by way of its own signal, but an already
        // clear box sends none, so the button is shown here too.
        btnSetupHolidays->setVisible(true);
        setContractLevelButton(2, false);
    });
    // The two weekly settings exclude each other; ticking one clears the other, and both may be
    // off.
    whenChecked(chkWeeklyRates, [this] { clear(chkWeeklyItemLevel); });
    whenChecked(chkWeeklyItemLevel, [this] { clear(chkWeeklyRates); });
    // The same pairing as in the Saturday frame, for the contract default in the panel: without a
    // Saturday charge there is no half day, and ticking the half day brings the charge with it.
    connect(chkSatDFCnt, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            clear(chkSatDFCntHalfDay);
    });
    whenChecked(chkSatDFCntHalfDay, [this] { chkSatDFCnt->setChecked(true); });

    // Uses clicked, not toggled, so the question comes up for the user's own click and not while
    // the load step fills the boxes. The value passed is the state after the click.
    connect(chkSundayContractLevel, &QCheckBox::clicked, this,
            [this](bool on) { contractLevelClicked(chkSundayContractLevel, 0, on); });
    connect(chkSaturdayContractLevel, &QCheckBox::clicked, this,
            [this](bool on) { contractLevelClicked(chkSaturdayContractLevel, 1, on); });
    connect(chkHolidayContractLevel, &QCheckBox::clicked, this,
            [this](bool on) { contractLevelClicked(chkHolidayContractLevel, 2, on); });
    connect(chkSiteItemDiscount, &QCheckBox::clicked, this, [this](bool on) { siteItemDiscountClicked(on); });

    // These boxes are checked twice: each change is corrected at once, and leaving the box runs
    // ValidateNumberBox, whose refusal cancels the leaving. The loop variable is captured by
    // value, so each handler keeps its own box.
    for (TextBox* box : {txtHalfDayValue, txtReturnCutOff, txtShortRentCutOff, txtShortRentValue}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { amountChanged(box); });
        box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
    }
    for (TextBox* box : {txtChangeToWeekly, txtChangeToMonthly}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { numberChanged(box); });
        box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
    }
    for (TextBox* box : {txtHalfDayValue, txtReturnCutOff, txtShortRentCutOff, txtShortRentValue, txtChangeToWeekly,
                         txtChangeToMonthly, txtDays, txtGracePeriod, txtBackDateReturn})
        box->onGotFocus = [box] { SelectAllText(*box); };
    // The three boxes with arrows have no correction while typing, so an unfinished text may stand
    // until the user leaves the box. Whatever gets past that is still judged by wholeOf at save.
    txtDays->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtDays); };
    // The bound of 12 matches the maximum of the arrows beside this box; changing one calls for
    // changing the other.
    txtGracePeriod->onValidate = [this](bool& cancel) { boundedLeave(txtGracePeriod, 12, cancel); };
    txtBackDateReturn->onValidate = [this](bool& cancel) { boundedLeave(txtBackDateReturn, 5, cancel); };
    syncUpDown(txtDays, UpDownOverlap);
    syncUpDown(txtGracePeriod, UpDownGracePeriod);
    syncUpDown(txtBackDateReturn, UpDownBackDateReturn);
}

// Couples a box and its arrows in both directions. An arrow click from 3 to 4 finds 3 in the box
// and writes 4; the text change then sets the bar to the 4 it already has, and it ends there.
void frmSetupCompanyHire::syncUpDown(TextBox* box, QScrollBar* bar)
{
    connect(bar, &QScrollBar::valueChanged, this, [box](int value) {
        // Leaves the text alone when it already stands for this number, so a different spelling of
        // the same value is not rewritten under the user's cursor.
        if (WholeNumberText(box->text()) != std::optional<std::int16_t>(static_cast<std::int16_t>(value)))
            box->setText(QString::number(value));
    });
    connect(box, &QLineEdit::textChanged, this, [bar](const QString& text) {
        const std::optional<std::int16_t> value = WholeNumberText(text);
        // Text that is no whole number or lies outside the bar's range leaves the bar where it
        // was. With the overlap bar at 4 and 99 typed, the next step up starts from 4 and puts 5
        // in the box.
        if (value && *value >= bar->minimum() && *value <= bar->maximum()) {
            // Silences the bar while it follows the text, so that typing does not come back as a
            // second change of the box.
            const QSignalBlocker block(bar);
            bar->setValue(*value);
        }
    });
}

// Expects a day from 0 to 2 and does not check it.
void frmSetupCompanyHire::setContractLevelButton(int day, bool shown) { btnContractLevel[day]->setVisible(shown); }

// Runs after the box has already changed. Unticking just hides the day's button; ticking has to be
// confirmed first, and after a Yes it clears the day's other boxes and shows the button.
void frmSetupCompanyHire::contractLevelClicked(QCheckBox* box, int day, bool checked)
{
    if (!checked) {
        setContractLevelButton(day, false);
        return;
    }
    if (ui::prompts().msgBox(contractLevelQuestion(), ui::vbYesNo | ui::vbQuestion) != ui::vbYes) {
        // Undoes the click. Setting the box from code emits no clicked signal, so the question is
        // not asked a second time.
        box->setChecked(false);
        setContractLevelButton(day, false);
        return;
    }
    // The contract-level boxes have no toggled rule of their own, so the exclusion of the day's
    // other boxes is carried out here, and not before the user has agreed.
    switch (day) {
    case 0:
        clear(chkIncrementSunday);
        clear(chkSundayItemLevel);
        break;
    case 1:
        clear(chkIncrementSaturday);
        clear(chkSaturdayHalfDay);
        clear(chkSaturdayItemLevel);
        break;
    default:
        clear(chkPublicHolidays);
        clear(chkHolidayItemLevel);
        // Shown explicitly, because clearing chkPublicHolidays sends no signal when it was not
        // ticked.
        btnSetupHolidays->setVisible(true);
        break;
    }
    setContractLevelButton(day, true);
}

// Asks whether the site discount setting may change to the clicked state, and puts the box back if
// not. An empty refusal means the change stands.
void frmSetupCompanyHire::siteItemDiscountClicked(bool checked)
{
    std::optional<QString> refusal;
    // A check that fails counts as a refusal: runTrapped has already shown the error, and the box
    // returns to its former state instead of keeping a change nobody confirmed.
    if (!runTrapped([&] { refusal = SiteItemDiscountRefusal(checked); })) {
        chkSiteItemDiscount->setChecked(!checked);
        return;
    }
    if (refusal) {
        ui::prompts().msgBox(*refusal, ui::vbInformation, SiteItemDiscountTitle());
        // Putting the box back is no user change, so the check does not run again.
        chkSiteItemDiscount->setChecked(!checked);
    }
}

// Replaces a text that is not numeric as soon as it appears: typing an x after 12 turns the whole
// text into 0.00. Setting the text calls this handler again, but 0.00 is numeric, so it stops
// there.
void frmSetupCompanyHire::amountChanged(TextBox* box)
{
    if (!Variant(box->text()).isNumeric()) {
        box->setText(u"0.00"_s);
        // Selects the zero so that the next key typed replaces it instead of being added to it.
        box->selectAll();
    }
}

// Works as amountChanged does, with a plain 0 for the day counts. It rejects only what is not
// numeric; whether the number is whole and fits is decided by wholeOf at save.
void frmSetupCompanyHire::numberChanged(TextBox* box)
{
    if (!Variant(box->text()).isNumeric()) {
        box->setText(u"0"_s);
        box->selectAll();
    }
}

// Checks first that the text is a number and then that RangeRefusal has nothing against it, so the
// range is not tested on unreadable text. Setting cancel keeps the user in the box; on success
// cancel is left as it came.
void frmSetupCompanyHire::boundedLeave(TextBox* box, std::int16_t upper, bool& cancel)
{
    if (!ValidateNumberBox(*box)) {
        cancel = true;
        return;
    }
    if (const std::optional<QString> refusal = RangeRefusal(box->text(), upper)) {
        box->selectAll();
        ui::prompts().msgBox(*refusal, ui::vbExclamation, u"Invalid Value"_s);
        cancel = true;
    }
}

// Fills every control from the shared parameter objects. It runs at construction and again after
// the panel's save, so it must also undo the state of an earlier load, such as a reduced arrow
// range or visible buttons. Throws when either object is missing.
void frmSetupCompanyHire::LoadHireSettings()
{
    if (!Parameters() || !POSParameter())
        throw Error(91, u"Object variable or With block variable not set"_s);
    clsParameters& p = *Parameters();
    clsPOSParameter& pos = *POSParameter();
    // Reads the record afresh, so the window starts from the stored values and not from an older
    // copy in memory.
    p.Refresh();

    setTick(chkDemoMode, p.DemoMode());
    setTick(chkAllowFixedTermContract, pos.AllowFixedTermContract());
    setTick(chkAllowInHouseOnFutureBooking, p.AllowInHouseOnFutureBooking());
    setTick(chkReturnContainerIfSelect, p.ReturnContainerIfSelect());
    setTick(chkEndDateOnDocuments, pos.EndDateOnDocuments());
    setTick(chkAdminHireDaysAdjust, p.AdminHireDayAdjust());
    setTick(chkLockContractCNDate, !pos.LockContractCNDate());

    // Restores the full range before the text is set. A former load may have cut it to 1, and the
    // bar would then ignore a larger overlap.
    UpDownOverlap->setMaximum(20);
    txtDays->setText(QString::number(Overlap()));
    // For this business type a stored overlap above 1 is shown as 1: a stored 3 sets the box and
    // the bar to 3, then both to 1, and the arrows stop there. The stored value itself changes
    // only with the next save.
    if (Overlap() > 1 && BusinessType() == EquipmentHire) {
        txtDays->setText(u"1"_s);
        UpDownOverlap->setMaximum(1);
    }
    txtGracePeriod->setText(QString::number(p.GracePeriod()));

    setTick(chkAllowZeroNonRentals, p.AllowZeroNonRentals());
    setTick(chkAdditionalCostsOnlyInHouse, p.AdditionalCostsOnlyInHouse());
    setTick(chkAllowContractDiscount, pos.AllowContractDiscount());
    setTick(chkAllowNegativeDiscount, p.AllowNegativeDiscount());
    setTick(chkForceSuggestedDeposit, pos.ForceSuggestedDeposit());
    setTick(chkSiteItemDiscount, p.SiteItemDiscount());
    setTick(chkUseReturnTime, p.UseReturnTime());
    // The setting is a date with time, of which the picker takes just the time of day.
    dtpDefaultTimeOut->setTime(p.DefaultTimeEnd().time());
    dtpDefaultTimeIn->setTime(p.DefaultTimeStart().time());
    txtReturnCutOff->setText(p.ReturnCutOff().toString());
    txtBackDateReturn->setText(QString::number(p.BackDateReturn()));
    txtHalfDayValue->setText(p.HalfDay().toString());
    txtShortRentCutOff->setText(p.ShortRentCutOff().toString());
    txtShortRentValue->setText(p.ShortRentValue().toString());
    setTick(chkAllowMultipleRainDays, pos.AllowMultipleRainDays());
    setTick(chkAllowRainDayProvisional, pos.AllowRainDayProvisional());
    setTick(chkShowRainDays, p.ShowRainDays());
    setTick(chkContractBarcodeScanning, p.ContractBarcodeScanning());
    setTick(chkAllowItemReturn, pos.AllowItemReturn());
    setTick(chkSupPromptForItemRemove, p.SupPromptForItemRemove());
    setTick(chkCancelReservation, p.CancelReservation());
    setTick(chkMonthlyFixedRate, p.MonthlyFixedRate());
    // The exclusion rules are active here. If both weekly settings are stored, ticking the
    // item-level box on the next line clears this one again, so item level remains.
    setTick(chkWeeklyRates, p.WeeklyRates());
    setTick(chkWeeklyItemLevel, p.WeeklyItemLevel());
    txtChangeToWeekly->setText(QString::number(p.ChangeToWeekly()));
    txtChangeToMonthly->setText(QString::number(p.ChangeToMonthly()));

    // Starts with all three buttons hidden; they reappear below for the days whose contract-level
    // setting is stored.
    for (int day = 0; day < 3; ++day)
        setContractLevelButton(day, false);

    // The order matters because ticking runs the rules. With both the general charge and the item
    // level stored for Sunday, the second tick clears the first, and the item level is what the
    // window shows.
    setTick(chkIncrementSunday, p.IncrementSunday());
    setTick(chkSundayItemLevel, p.SundayItemLevel());
    setTick(chkSundayContractLevel, p.SundayContractLevel());
    // Setting the tick from code does not run contractLevelClicked, so the button has to be shown
    // here.
    if (p.SundayContractLevel())
        setContractLevelButton(0, true);
    setTick(chkSunDFCnt, p.SunDFCnt());

    // Must come before the half day. Unticking this box clears the half day, whereas a stored half
    // day ticks this box again, so a half day stored without its charge ends up with both ticked.
    setTick(chkIncrementSaturday, p.IncrementSaturday());
    setTick(chkSaturdayHalfDay, p.SaturdayHalfDay());
    setTick(chkSaturdayItemLevel, p.SaturdayItemLevel());
    setTick(chkSaturdayContractLevel, p.SaturdayContractLevel());
    if (p.SaturdayContractLevel())
        setContractLevelButton(1, true);
    // Set before its half day for the same reason as in the Saturday frame: unticking this one
    // afterwards would clear the half day.
    setTick(chkSatDFCnt, p.SatDFCnt());
    setTick(chkSatDFCntHalfDay, p.SatDFCntHalfDay());

    setTick(chkPublicHolidays, p.IncrementHoliday());
    // Set directly, since loading an unticked value into an unticked box sends no signal that
    // would update the button.
    btnSetupHolidays->setVisible(!chkPublicHolidays->isChecked());
    setTick(chkHolidayItemLevel, p.HolidayItemLevel());
    setTick(chkHolidayContractLevel, p.HolidayContractLevel());
    if (p.HolidayContractLevel())
        setContractLevelButton(2, true);
    setTick(chkHolidayDFCnt, p.HolidayDFCnt());

    // Settings stored by older versions may tick more than one box of a day.
    if (chkPublicHolidays->isChecked()) {
        clear(chkHolidayItemLevel);
        clear(chkHolidayContractLevel);
        setContractLevelButton(2, false);
    }
    // Contract-level ticks run no rule when loaded, so a stored general charge and a stored
    // contract level are both still ticked at this point. The general charge wins: the contract
    // level is cleared and its button hidden.
    if (chkIncrementSunday->isChecked()) {
        clear(chkSundayItemLevel);
        clear(chkSundayContractLevel);
        setContractLevelButton(0, false);
    }
    // The half day counts as charging Saturday too, so either box rules out the item and contract
    // levels.
    if (chkIncrementSaturday->isChecked() || chkSaturdayHalfDay->isChecked()) {
        clear(chkSaturdayItemLevel);
        clear(chkSaturdayContractLevel);
        setContractLevelButton(1, false);
    }
    if (chkWeeklyRates->isChecked())
        clear(chkWeeklyItemLevel);
    if (chkWeeklyItemLevel->isChecked())
        clear(chkWeeklyRates);
}

// Writes the whole window to the parameter objects, the globals and the registry. It relies on the
// load having found both objects, and it throws on unreadable text or a failed save, so callers
// run it through runTrapped.
void frmSetupCompanyHire::SaveHireSettings()
{
    clsParameters& p = *Parameters();
    clsPOSParameter& pos = *POSParameter();
    // Settings changed elsewhere meanwhile and not shown here are kept.
    p.Refresh();
    // Both objects must be refreshed before the setters below run; a refresh after them would
    // replace the new values with the stored ones.
    pos.RefreshProps();

    // Every text is read before anything is set, so that a bad one changes nothing.
    const std::int16_t overlap = wholeOf(txtDays);
    const std::int16_t grace = wholeOf(txtGracePeriod);
    const std::int16_t backDate = wholeOf(txtBackDateReturn);
    const std::int16_t toWeekly = wholeOf(txtChangeToWeekly);
    const std::int16_t toMonthly = wholeOf(txtChangeToMonthly);
    const Currency returnCutOff = moneyOf(txtReturnCutOff);
    const Currency halfDay = moneyOf(txtHalfDayValue);
    const Currency shortRentCutOff = moneyOf(txtShortRentCutOff);
    const Currency shortRentValue = moneyOf(txtShortRentValue);

    p.setDemoMode(chkDemoMode->isChecked());
    pos.setAllowFixedTermContract(chkAllowFixedTermContract->isChecked());
    p.setAllowInHouseOnFutureBooking(chkAllowInHouseOnFutureBooking->isChecked());
    p.setReturnContainerIfSelect(chkReturnContainerIfSelect->isChecked());
    pos.setEndDateOnDocuments(chkEndDateOnDocuments->isChecked());
    p.setAdminHireDayAdjust(chkAdminHireDaysAdjust->isChecked());
    // The overlap belongs to neither parameter record: it goes into the running program's global
    // and into the current user's part of the registry, so other users do not share it.
    Overlap() = overlap;
    SetRegistryValue(HKEY_CURRENT_USER, WorkstationKey(), u"Overlap"_s, QString::number(overlap));
    p.setGracePeriod(grace);
    // Keeps the program's working copy in step with the record, so the new grace period applies
    // without a restart.
    GracePeriod() = grace;
    // Negated back from the caption's sense of allowing to the stored sense of locking, matching
    // the load.
    pos.setLockContractCNDate(!chkLockContractCNDate->isChecked());
    p.setAllowZeroNonRentals(chkAllowZeroNonRentals->isChecked());
    p.setAdditionalCostsOnlyInHouse(chkAdditionalCostsOnlyInHouse->isChecked());
    pos.setAllowContractDiscount(chkAllowContractDiscount->isChecked());
    p.setAllowNegativeDiscount(chkAllowNegativeDiscount->isChecked());
    pos.setForceSuggestedDeposit(chkForceSuggestedDeposit->isChecked());
    p.setSiteItemDiscount(chkSiteItemDiscount->isChecked());
    p.setUseReturnTime(chkUseReturnTime->isChecked());
    // The record holds a date with time, so the picker's time of day is wrapped in one.
    p.setDefaultTimeEnd(DateTime::fromTime(dtpDefaultTimeOut->time()));
    p.setDefaultTimeStart(DateTime::fromTime(dtpDefaultTimeIn->time()));
    p.setReturnCutOff(returnCutOff);
    p.setBackDateReturn(backDate);
    p.setHalfDay(halfDay);
    p.setShortRentCutOff(shortRentCutOff);
    p.setShortRentValue(shortRentValue);
    pos.setAllowMultipleRainDays(chkAllowMultipleRainDays->isChecked());
    pos.setAllowRainDayProvisional(chkAllowRainDayProvisional->isChecked());
    p.setShowRainDays(chkShowRainDays->isChecked());
    p.setContractBarcodeScanning(chkContractBarcodeScanning->isChecked());
    p.setSupPromptForItemRemove(chkSupPromptForItemRemove->isChecked());
    pos.setAllowItemReturn(chkAllowItemReturn->isChecked());
    p.setCancelReservation(chkCancelReservation->isChecked());
    p.setMonthlyFixedRate(chkMonthlyFixedRate->isChecked());
    p.setWeeklyRates(chkWeeklyRates->isChecked());
    p.setWeeklyItemLevel(chkWeeklyItemLevel->isChecked());
    // Comes from a hidden box, so this writes back the number that was loaded.
    p.setChangeToWeekly(toWeekly);
    p.setChangeToMonthly(toMonthly);
    p.setIncrementSunday(chkIncrementSunday->isChecked());
    p.setSundayItemLevel(chkSundayItemLevel->isChecked());
    p.setSundayContractLevel(chkSundayContractLevel->isChecked());
    p.setIncrementSaturday(chkIncrementSaturday->isChecked());
    p.setSaturdayHalfDay(chkSaturdayHalfDay->isChecked());
    p.setSaturdayItemLevel(chkSaturdayItemLevel->isChecked());
    p.setSaturdayContractLevel(chkSaturdayContractLevel->isChecked());
    p.setIncrementHoliday(chkPublicHolidays->isChecked());
    p.setHolidayItemLevel(chkHolidayItemLevel->isChecked());
    p.setHolidayContractLevel(chkHolidayContractLevel->isChecked());
    // The four contract defaults are saved even if the panel was never opened; they then carry the
    // values from the load. Ticks changed in the panel and left by Close are saved here as well.
    p.setSunDFCnt(chkSunDFCnt->isChecked());
    p.setSatDFCnt(chkSatDFCnt->isChecked());
    p.setSatDFCntHalfDay(chkSatDFCntHalfDay->isChecked());
    p.setHolidayDFCnt(chkHolidayDFCnt->isChecked());

    // The two objects are saved separately, one after the other. If the first save throws, the
    // second does not run.
    p.Save();
    pos.SaveProps();
}

// Runs the work and turns a failure into a message box, returning whether it got to its end.
// Callers use the result to decide whether to go on, since work that throws halfway is not rolled
// back here.
bool frmSetupCompanyHire::runTrapped(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Error& e) {
        // An Error is shown with its number and description; other standard exceptions have just
        // their text. Anything thrown that is neither passes through to the caller.
        ui::prompts().msgBox(u"Error %1 - %2"_s.arg(e.number()).arg(e.description()), ui::vbCritical);
    } catch (const std::exception& e) {
        ui::prompts().msgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical);
    }
    return false;
}

// Closes the window only when saving and renewing both went through. After a failure it stays open
// with the entries intact, so the user can correct them and try again.
void frmSetupCompanyHire::btnAccept_Click()
{
    if (runTrapped([this] {
            SaveHireSettings();
            RenewPOSParameter();
        }))
        accept();
}

// Drops the unsaved entries. Settings already written by the panel's Update stay written.
void frmSetupCompanyHire::btnCancel_Click() { reject(); }

void frmSetupCompanyHire::btnSetupHolidays_Click()
{
    // Without a hook the click has no effect; calling an empty function would throw.
    if (publicHolidayList())
        publicHolidayList()(this);
}

// Opens the panel over the frame of the clicked day. The index decides only where it appears: the
// boxes shown are those of all days set to contract level, so Sunday's button also offers Saturday
// if both are ticked.
void frmSetupCompanyHire::btnContractLevel_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    // Set before the size is worked out below, because hidden boxes take no room in the panel's
    // layout and so do not count in its size hint.
    chkSunDFCnt->setVisible(chkSundayContractLevel->isChecked());
    chkSatDFCnt->setVisible(chkSaturdayContractLevel->isChecked());
    chkSatDFCntHalfDay->setVisible(chkSaturdayContractLevel->isChecked());
    chkHolidayDFCnt->setVisible(chkHolidayContractLevel->isChecked());
    lblContractDefault->setText(u"Contract Level Hire Day Update/Contract Default"_s);
    const QRect day = dayFrames[static_cast<std::size_t>(Index)]->geometry();
    // Takes the larger of frame and panel in each direction. With a frame 200 wide and a panel
    // that needs 260, the panel becomes 260 wide; a smaller panel is stretched to cover the frame.
    // The position can be used as it is because both have the same parent.
    frameHireDay->setGeometry(day.left(), day.top(), std::max(day.width(), frameHireDay->sizeHint().width()),
                              std::max(day.height(), frameHireDay->sizeHint().height()));
    frameHireDay->show();
    // Puts the panel above its sibling frames, which it overlaps.
    frameHireDay->raise();
}

// Only hides the panel; its ticks are kept and go out with the next save.
void frmSetupCompanyHire::btnContractLevelClose_Click() { frameHireDay->hide(); }

void frmSetupCompanyHire::btnContractLevelUpdate_Click() { UpdateOpenContractsHireDays(); }

// Saves the whole window, not just the panel's boxes, and then updates the open contracts from the
// saved parameters. A refusal is acknowledged with a message and changes nothing.
void frmSetupCompanyHire::UpdateOpenContractsHireDays()
{
    if (ui::prompts().msgBox(updateQuestion(), ui::vbYesNo | ui::vbQuestion) != ui::vbYes) {
        ui::prompts().msgBox(u"Update Canceled"_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    const bool done = runTrapped([this] {
        // Saving comes first because the contract update takes its values from the parameter
        // objects. If it throws, the contracts are not touched.
        SaveHireSettings();
        RenewPOSParameter();
        // Keeps the window from being accepted or cancelled by button while the contracts are
        // being updated.
        btnAccept->setEnabled(false);
        btnCancel->setEnabled(false);
        // Shows the values as they now stand after saving, with the load's own adjustments applied
        // again.
        LoadHireSettings();
        // Paints at once, because the update that follows holds up the event loop and an ordinary
        // repaint request would wait until it is over.
        repaint();
        // The qualifier is needed: inside the class the bare name finds this member function and
        // not the free function that does the update.
        qb::UpdateOpenContractsHireDays(*Parameters());
    });
    // Accept and Cancel come back whatever happened, so the window can always be left.
    btnAccept->setEnabled(true);
    btnCancel->setEnabled(true);
    // After a failure runTrapped has already shown the error, so no second message follows.
    // Settings saved before the failure remain saved.
    if (done)
        ui::prompts().msgBox(u"Update Completed"_s, ui::vbInformation, u"Quellbay"_s);
}

// Creates the window and shows it modally. If loading fails, the error is reported and no window
// appears.
void ShowSetupCompanyHire(QWidget* parent)
{
    // Declared outside the try block so that the window lives on until it has been shown. The
    // pointer owns it although it may have a parent; a deleted child removes itself from its
    // parent, so it is not deleted twice.
    std::unique_ptr<frmSetupCompanyHire> window;
    try {
        window = std::make_unique<frmSetupCompanyHire>(parent);
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error %1 - %2"_s.arg(e.number()).arg(e.description()), ui::vbCritical);
        return;
    }
    // Blocks until the window closes. Its result is not needed, because a save has already been
    // done by then.
    window->exec();
}

} // namespace qb
