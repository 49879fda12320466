/*
 * Runs the sales history reports for a period, in one of three modes set by PosSalesHistory. The
 * mode must be set before Form_Load, which shapes the window for it by hiding the rate frame or
 * the contracts box, or disabling the options. Accept validates, goes busy and then takes one of
 * two paths: the POS status report, which is written directly with progress shown, or a
 * crSalesHistory report, which is generated and shown in a preview. Both paths end with the
 * controls released again, also after an exception.
 */
#include "reports/windows/frmSalesHistory.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/Twips.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/POSSalesStatusReport.h"
#include "reports/crSalesHistory/crSalesHistory.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Sizes of the whole window in design units. The allowances below are taken off to get the inside
// size Qt wants: 7020 - 120 = 6900 wide, 3465 - 405 = 3060 high.
constexpr int kWidth = 7020;
constexpr int kDesignHeight = 3465;
// The height for modes without the rate frame: 2550 - 405 = 2145 units inside, enough for the
// upper frames, which end at 1680.
constexpr int kShortHeight = 2550;
// A usual caption and borders.
constexpr int kFrameWidthAllowance = 120;
constexpr int kFrameHeightAllowance = 405;

// Places a widget by design units, converted with px, and returns it for nesting.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// The configured word for a rate, or an empty string while there are no captions. It is used in
// the frame title and in the prompt for a missing rate.
QString rateWord()
{
    const clsCaptions* c = Captions().get();
    return c ? c->RateCaption() : QString();
}

} // namespace

frmSalesHistory::frmSalesHistory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSalesHistory"_s);
    setModal(true);
    setWindowTitle(u"Sales History"_s);

    place(make(FrameSalesHistory, u"FrameSalesHistory"_s, this, u"Dates"_s), 120, 60, 3120, 1620);
    place(namedLabel(lblStartDate, u"lblStartDate"_s, u"From"_s, FrameSalesHistory), 120, 345, 600, 285);
    place(make(DTPickerStart, u"DTPickerStart"_s, FrameSalesHistory), 780, 300, 2160, 345);
    place(namedLabel(lblEndDate, u"lblEndDate"_s, u"To"_s, FrameSalesHistory), 120, 750, 600, 285);
    place(make(DTPickerEnd, u"DTPickerEnd"_s, FrameSalesHistory), 780, 705, 2160, 345);
    for (QLabel* l : {lblStartDate, lblEndDate})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QDateEdit* d : {DTPickerStart, DTPickerEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblStartDate->setBuddy(DTPickerStart);
    lblEndDate->setBuddy(DTPickerEnd);
    place(make(chkOnlyCash, u"chkOnlyCash"_s, FrameSalesHistory, u"Excluding Contracts"_s), 780, 1170, 2160, 300);

    place(make(frameOptions, u"frameOptions"_s, this, u"Options"_s), 3360, 60, 2160, 1620);
    // Each row points at the member that is to receive the button, so the loop below fills the
    // real fields. The row order sets the order on screen, with the buttons at 300, 600, 900 and
    // 1200.
    const struct {
        QRadioButton** button;
        const char* name;
        const char* caption;
    } options[] = {{&optDailyDetailed, "optDailyDetailed", "Daily Detailed"},
                   {&optDailySummary, "optDailySummary", "Daily Summary"},
                   {&optMonth, "optMonth", "Monthly"},
                   {&optPOSSalesStatus, "optPOSSalesStatus", "POS Sales Status"}};
    for (int i = 0; i < 4; ++i)
        place(make(*options[i].button, QString::fromLatin1(options[i].name), frameOptions,
                   QString::fromLatin1(options[i].caption)),
              150, 300 + i * 300, 1890, 285);
    // The default detail type. It remains in force in mode 0, where the options are disabled and
    // can't be changed.
    optDailyDetailed->setChecked(true);
    connect(optDailyDetailed, &QRadioButton::clicked, this, [this] { optDailyDetailed_Click(); });
    connect(optDailySummary, &QRadioButton::clicked, this, [this] { optDailySummary_Click(); });
    connect(optMonth, &QRadioButton::clicked, this, [this] { optMonth_Click(); });
    connect(optPOSSalesStatus, &QRadioButton::clicked, this, [this] { optPOSSalesStatus_Click(); });

    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    place(btnAccept, 5640, 150, 1215, 375);
    btnClose = controls::plainButton(this, u"btnClose"_s, u"Cancel"_s);
    place(btnClose, 5640, 600, 1215, 375);
    place(make(prgReport, u"prgReport"_s, this), 5640, 1140, 1215, 240);
    prgReport->setTextVisible(false);
    prgReport->setValue(0);

    place(make(frameRate, u"frameRate"_s, this, u"Rate"_s), 120, 1800, 6735, 1095);
    place(namedLabel(lblRateCode, u"lblRateCode"_s, u"Code"_s, frameRate), 120, 435, 600, 285);
    lblRateCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(make(txtRateCode, u"txtRateCode"_s, frameRate), 780, 390, 1500, 345);
    // A rate gets in through the browse button only, so the code and the description beside it
    // belong together.
    txtRateCode->setReadOnly(true);
    lblRateCode->setBuddy(txtRateCode);
    btnBrowseRate = controls::plainButton(frameRate, u"btnBrowseRate"_s, QString());
    place(btnBrowseRate, 2340, 375, 375, 375);
    place(namedLabel(lblRateDescription, u"lblRateDescription"_s, QString(), frameRate), 2820, 435, 3780, 285);

    // Connected before Form_Load runs, so the dates set there pass through these handlers too.
    connect(DTPickerStart, &QDateEdit::dateChanged, this, [this] { DTPickerStart_Change(); });
    connect(DTPickerEnd, &QDateEdit::dateChanged, this, [this] { DTPickerEnd_Change(); });
    connect(btnBrowseRate, &QPushButton::clicked, this, [this] { btnBrowseRate_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    setFixedSize(px(kWidth - kFrameWidthAllowance), px(kDesignHeight - kFrameHeightAllowance));
}

// Sets the default period of the last 30 days and fits the window to PosSalesHistory. Parts are
// hidden here but not shown again, so one dialog is meant for one mode.
void frmSalesHistory::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    const QDate today = clock::today();
    // The end first, so that neither picker rule moves the other.
    DTPickerEnd->setDate(today);
    DTPickerStart->setDate(today.addDays(-30));
    frameRate->setTitle(rateWord() + u" Code"_s);
    btnBrowseRate->setIcon(Picture(u"Search"_s));
    const int shortHeight = px(kShortHeight - kFrameHeightAllowance);
    // Mode 0 fixes the report to daily detailed, mode 1 offers the options and the contracts box,
    // and mode 2 keeps the rate frame and with it the full height. Another value leaves the
    // constructor's layout as it is.
    switch (PosSalesHistory) {
    case 0:
        setWindowTitle(u"Sales History"_s);
        EnableReportOptions(false);
        frameRate->hide();
        chkOnlyCash->hide();
        setFixedHeight(shortHeight);
        break;
    case 1:
        setWindowTitle(u"Sales History - POS"_s);
        frameRate->hide();
        setFixedHeight(shortHeight);
        break;
    case 2:
        setWindowTitle(u"Sales Per Item History"_s);
        chkOnlyCash->hide();
        break;
    default: break;
    }
}

// The contracts box belongs to mode 1 and to the three history reports; the POS status report
// takes no such setting.
void frmSalesHistory::showOnlyCash() { chkOnlyCash->setVisible(PosSalesHistory == 1 && !optPOSSalesStatus->isChecked()); }

// Shared by the three history options: coming back from POS status, the rate controls are enabled
// again and the contracts box returns if the mode has it.
void frmSalesHistory::optDailyDetailed_Click()
{
    EnableRateSelection(true);
    showOnlyCash();
}

void frmSalesHistory::optDailySummary_Click() { optDailyDetailed_Click(); }

void frmSalesHistory::optMonth_Click() { optDailyDetailed_Click(); }

// The status report is run from the two dates alone, so the rate is disabled. That also makes
// ValidateOptions skip its demand for a rate.
void frmSalesHistory::optPOSSalesStatus_Click()
{
    EnableRateSelection(false);
    chkOnlyCash->hide();
}

// A start moved past the end takes the end along: with 1 to 10 May, choosing 20 May as start gives
// 20 to 20 May.
void frmSalesHistory::DTPickerStart_Change()
{
    if (DTPickerStart->date() > DTPickerEnd->date())
        DTPickerEnd->setDate(DTPickerStart->date());
}

// An end before the start is pulled back up to it, so both rules adjust the end and leave the
// start as chosen. The date change this causes runs the handler again, which then finds nothing to
// do.
void frmSalesHistory::DTPickerEnd_Change()
{
    if (DTPickerEnd->date() < DTPickerStart->date())
        DTPickerEnd->setDate(DTPickerStart->date());
}

void frmSalesHistory::btnBrowseRate_Click()
{
    try {
        frmSelectAgent pick(this);
        pick.Form_Load();
        pick.ItemType = u"Rate"_s;
        pick.ShowModal();
        // An empty Code means no rate was picked; the earlier code and description then stay.
        if (!pick.Code.isEmpty()) {
            txtRateCode->setText(pick.Code);
            lblRateDescription->setText(EscapeAmpersand(pick.Description));
        }
    } catch (const Error& e) {
        ui::prompts().msgBox(u"btnBrowseRate_Click: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
    }
}

// The result goes to the report and also picks the title in ViewerCaption, so the numbers must
// keep the order of the title tables there.
std::int32_t frmSalesHistory::GetReportDetailType() const
{
    if (optDailyDetailed->isChecked())
        return 0;
    if (optDailySummary->isChecked())
        return 1;
    if (optMonth->isChecked())
        return 2;
    if (optPOSSalesStatus->isChecked())
        return 3;
    return 0;
}

bool frmSalesHistory::ValidateOptions()
{
    // A rate is required in mode 2 alone, and there only while the rate box is enabled, that is,
    // unless POS status is chosen.
    if (PosSalesHistory == 2 && txtRateCode->isEnabled() && txtRateCode->text().isEmpty()) {
        ui::prompts().msgBox(u"Please select a "_s + rateWord().toLower() + u"."_s, ui::vbInformation, u"Sales History"_s);
        return false;
    }
    return true;
}

// The buttons are set one by one as well as the frame, so each one's own state agrees with it.
void frmSalesHistory::EnableReportOptions(bool enable)
{
    frameOptions->setEnabled(enable);
    for (QRadioButton* o : {optDailyDetailed, optDailySummary, optMonth, optPOSSalesStatus})
        o->setEnabled(enable);
}

void frmSalesHistory::EnableRateSelection(bool enable)
{
    // The list type is spelled out because labels, line edit and button have different pointer
    // types, from which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{lblRateCode, txtRateCode, btnBrowseRate, lblRateDescription})
        w->setEnabled(enable);
}

// Picks the preview title from mode and detail type: mode 2 with type 1 gives "POS Sales Per Item
// History Report - Daily Summary". Mode 0 has one title whatever the type.
QString frmSalesHistory::ViewerCaption(std::int32_t mode, std::int32_t detailType)
{
    static const char* const pos[] = {"POS Sales History Report - Daily Detailed", "POS Sales History Report - Daily Summary",
                                      "POS Sales History Report - Monthly"};
    static const char* const charge[] = {"POS Sales Per Item History Report - Daily Detailed",
                                         "POS Sales Per Item History Report - Daily Summary",
                                         "POS Sales Per Item History Report - Monthly"};
    if (mode == 0)
        return u"Item Sales History"_s;
    // The range check protects the table lookups, which hold three titles each. Type 3, the status
    // report, has none and gets an empty string.
    if ((mode == 1 || mode == 2) && detailType >= 0 && detailType <= 2)
        return QString::fromLatin1(mode == 1 ? pos[detailType] : charge[detailType]);
    return QString();
}

// Qt stacks override cursors, so each call with true needs one with false, or the wait cursor
// would remain after the run.
void frmSalesHistory::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    btnAccept->setEnabled(!busy);
    btnClose->setEnabled(!busy);
}

// Checks the options before going busy, so a refused run has nothing to undo. After that, each
// return has to pass through setBusy(false).
void frmSalesHistory::btnAccept_Click()
{
    if (!ValidateOptions())
        return;
    setBusy(true);
    try {
        const DateTime from = DateTime::fromDate(DTPickerStart->date());
        const DateTime to = DateTime::fromDate(DTPickerEnd->date());
        if (optPOSSalesStatus->isChecked()) {
            WritePOSSalesStatusReport(from, to, [this](std::int32_t value, std::int32_t maximum) {
                // The maximum is set before the value because a progress bar ignores values
                // outside its range. At least 1 is used, since a range of 0 to 0 would turn the
                // bar into an endless busy display.
                prgReport->setMaximum(std::max(maximum, 1));
                prgReport->setValue(value);
            });
        } else {
            // The report is owned here until after the preview call, so the bare pointer given to
            // showPreview stays valid while that call runs.
            const auto report = std::make_unique<crSalesHistory>();
            report->dateFrom = from;
            report->dateTo = to;
            report->ReportType = PosSalesHistory;
            // In mode 0 this is 0, because the disabled options stay on daily detailed.
            report->ReportDetailType = GetReportDetailType();
            report->RateCode = txtRateCode->text();
            report->OnlyCash = chkOnlyCash->isChecked();
            report->GenerateReport();
            // When this returns false no viewer is opened and the run ends normally.
            if (report->DisplayReport()) {
                // The pointer is the user's again while the viewer is up.
                QApplication::restoreOverrideCursor();
                report::showPreview({report.get(), ViewerCaption(PosSalesHistory, GetReportDetailType()), false});
                // Puts back the cursor lifted for the viewer, so the restore in setBusy(false) has
                // its match.
                QApplication::setOverrideCursor(Qt::WaitCursor);
            }
        }
    } catch (const Error& e) {
        // A failed run is told; the window stays ready for another.
        prgReport->setValue(0);
        // Released before the message appears, so the pointer and the buttons are already back to
        // normal while it is read.
        setBusy(false);
        ui::prompts().msgBox(u"btnAccept_Click: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
        return;
    } catch (const std::exception& e) {
        // The same clean-up for exceptions that are not an Error; they have no number, so the
        // what() text is shown alone.
        prgReport->setValue(0);
        setBusy(false);
        ui::prompts().msgBox(u"btnAccept_Click: "_s + QString::fromLocal8Bit(e.what()), ui::vbCritical);
        return;
    }
    setBusy(false);
}

// Closes the dialog with the rejected result. setBusy disables this button during a run, so it
// can't be clicked halfway through.
void frmSalesHistory::btnClose_Click() { reject(); }

} // namespace qb
