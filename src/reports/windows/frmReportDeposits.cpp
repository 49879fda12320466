/*
 * Runs a fixed-size modal dialog that turns a choice of deposit listing, branch, dates and
 * historic flag into a report page and opens it as a document. The constructor just creates and
 * connects the widgets, so Form_Load must run before use to fill the branches and set the starting
 * choices. Each change of option passes through radOption_Click, which shows the inputs that
 * listing needs. Accept gathers the controls into one DepositReportChoices, gives it to the writer
 * for the option, saves the page lines and then opens the result or reports that there are no
 * records.
 */
#include "reports/windows/frmReportDeposits.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"
#include "reports/DepositBalancePages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// radOption_Click switches the option frame between these widths. At 5520 its right edge is 120 +
// 5520 = 5640, the same as the date frame's at 2940 + 2700, so the wide frame fills the space left
// when the dates are hidden.
constexpr int kOptionsWidth = 2700;
constexpr int kDescriptionWidth = 5520;

// Indexed by the Option enum, so the order must match it. A new option needs an entry here, or the
// constructor's loop reads past the end.
const char* const kCaptions[] = {"Raised", "Liability", "Applied", "Refunded", "Paid", "Invoiced Not Applied",
                                 "Depleted Deposit"};

} // namespace

frmReportDeposits::frmReportDeposits(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportDeposits"_s);
    setWindowTitle(u"List Deposits"_s);
    setModal(true);
    place(make(frameOptions, u"frameOptions"_s, this, u"Options"_s), 120, 120, kOptionsWidth, 2760);
    for (int i = 0; i < OptionCount; ++i) {
        QRadioButton*& r = radOption[static_cast<std::size_t>(i)];
        // Rows are 345 apart: option 0 starts at 330 and option 6 at 330 + 6 * 345 = 2400, ending
        // at 2700 inside the frame's 2760.
        place(make(r, u"radOption_"_s + QString::number(i), frameOptions, QString::fromLatin1(kCaptions[i])), 150,
              330 + i * 345, 2400, 300);
        // toggled fires for the button switched off as well as the one switched on; acting on the
        // latter alone gives one radOption_Click per change.
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                radOption_Click(i);
        });
    }
    place(make(frameBetweenDates, u"frameBetweenDates"_s, this), 2940, 120, 2700, 1140);
    place(namedLabel(lblDateStart, u"lblDateStart"_s, u"From"_s, frameBetweenDates), 150, 285, 600, 285);
    place(make(dpBetweenDateStart, u"dpBetweenDateStart"_s, frameBetweenDates), 780, 240, 1800, 345);
    place(namedLabel(lblDateEnd, u"lblDateEnd"_s, u"To"_s, frameBetweenDates), 150, 705, 600, 285);
    place(make(dpBetweenDateEnd, u"dpBetweenDateEnd"_s, frameBetweenDates), 780, 660, 1800, 345);
    for (QDateEdit* d : {dpBetweenDateStart, dpBetweenDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblDateStart->setBuddy(dpBetweenDateStart);
    lblDateEnd->setBuddy(dpBetweenDateEnd);
    connect(dpBetweenDateStart, &QDateEdit::dateChanged, this, [this] { dpBetweenDateStart_Change(); });
    connect(dpBetweenDateEnd, &QDateEdit::dateChanged, this, [this] { dpBetweenDateEnd_Change(); });
    place(make(chkHistoricData, u"chkHistoricData"_s, this, u"Include Historic Data"_s), 120, 2970, 3000, 300);
    connect(chkHistoricData, &QCheckBox::toggled, this, [this] { chkHistoricData_Click(); });
    place(namedLabel(lblBranch, u"lblBranch"_s, u"Branch"_s, this), 120, 3420, 700, 285);
    place(make(shapeBranch, u"shapeBranch"_s, this), 840, 3405, 255, 255);
    shapeBranch->setFrameShape(QFrame::Box);
    shapeBranch->setAutoFillBackground(true);
    place(make(cboBranches, u"cboBranches"_s, this), 1200, 3375, 4440, 345);
    lblBranch->setBuddy(cboBranches);
    connect(cboBranches, &QComboBox::currentIndexChanged, this, [this] { cboBranches_Click(); });
    place(namedLabel(lblReportDescription, u"lblReportDescription"_s, QString(), this), 120, 3840, kDescriptionWidth, 510);
    lblReportDescription->setWordWrap(true);
    place(namedLabel(lblProcessing, u"lblProcessing"_s, QString(), this), 2940, 4410, 2700, 300);
    lblProcessing->setStyleSheet(u"color: red; font-weight: bold;"_s);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 5790, 165, 1215, 375);
    place(btnCancel, 5790, 630, 1215, 375);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(7140), px(4860));
}

void frmReportDeposits::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    FillBranchList();
    lblProcessing->hide();
    {
        // Qt selects row 0 by itself when an empty list is filled. Going back to -1 makes the
        // choice below a real change; otherwise a user whose branch is row 0 would get no
        // cboBranches_Click, leaving BranchId and the swatch unset.
        const QSignalBlocker block(cboBranches);
        cboBranches->setCurrentIndex(-1);
    }
    // Without a current user the search is for id 0. If no entry matches, the list stays
    // unselected and BranchId keeps its value.
    const std::int32_t own = CurrentUser() ? CurrentUser()->BranchID() : 0;
    const std::vector<BranchEntry>& table = BranchTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Id == own) {
            cboBranches->setCurrentIndex(static_cast<int>(i));
            break;
        }
    const QDate today = clock::today();
    m_start = m_end = today;
    {
        // The change handlers compare the two dates, so they must not run between these calls. A
        // new QDateEdit holds 1 January 2000: a start of today would be later than that end and be
        // pulled back to 2000.
        const QSignalBlocker a(dpBetweenDateStart), b(dpBetweenDateEnd);
        dpBetweenDateStart->setDate(today);
        dpBetweenDateEnd->setDate(today);
    }
    chkHistoricData->setChecked(false);
    // Checking a button that is already checked emits no signal, so the handler is then called
    // directly.
    if (radOption[Raised]->isChecked())
        radOption_Click(Raised);
    else
        radOption[Raised]->setChecked(true);
}

// Adds one row per BranchTable entry in table order. Form_Load and cboBranches_Click use the row
// number as the table index, so the list must not be sorted or filtered.
void frmReportDeposits::FillBranchList()
{
    const QSignalBlocker block(cboBranches);
    cboBranches->clear();
    for (const BranchEntry& b : BranchTable())
        cboBranches->addItem(b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
}

void frmReportDeposits::cboBranches_Click()
{
    const int i = cboBranches->currentIndex();
    const std::vector<BranchEntry>& table = BranchTable();
    if (cboBranches->count() == 0 || i < 0 || static_cast<std::size_t>(i) >= table.size())
        return;
    BranchId = table[static_cast<std::size_t>(i)].Id;
    QPalette p = shapeBranch->palette();
    p.setColor(QPalette::Window, vbColourToQColor(BranchId));
    shapeBranch->setPalette(p);
}

// Also runs when the historic box is toggled, since the Raised description depends on it. Hiding
// lblProcessing removes the completion message of the previous run.
void frmReportDeposits::radOption_Click(int index)
{
    lblProcessing->hide();
    const QString which = u"List all the deposits which "_s;
    const int height = frameOptions->height();
    if (index == Raised) {
        frameOptions->resize(px(kDescriptionWidth), height);
        frameBetweenDates->hide();
        chkHistoricData->show();
        lblReportDescription->setText(which + (chkHistoricData->isChecked() ? u"have been raised."_s
                                                                             : u"have been raised, but not yet fully paid."_s));
        return;
    }
    frameOptions->resize(px(kOptionsWidth), height);
    chkHistoricData->hide();
    // Hidden dates keep their values, and Choices passes them on for the other listings too.
    frameBetweenDates->setVisible(index == Applied || index == Refunded || index == Paid);
    switch (index) {
    case Liability:
        lblReportDescription->setText(
            u"List all the Deposits with amount more than the Contract amount. (Not applied or refunded)"_s);
        break;
    case Applied: lblReportDescription->setText(which + u"have been applied."_s); break;
    case Refunded: lblReportDescription->setText(which + u"have been refunded."_s); break;
    case Paid: lblReportDescription->setText(which + u"have been fully paid."_s); break;
    case InvoicedNotApplied: lblReportDescription->setText(u"List all Invoiced Contracts with deposits NOT applied"_s); break;
    default: lblReportDescription->setText(u"List all Contracts with outstanding amount more than deposit paid."_s); break;
    }
}

void frmReportDeposits::chkHistoricData_Click() { radOption_Click(SelectedOption()); }

// Keeps From on or before To by correcting the date just edited: with the end at 10 May, choosing
// 15 May gives 10 May. Blocking the signal stops the correction from calling this handler again.
// The end date's handler mirrors this.
void frmReportDeposits::dpBetweenDateStart_Change()
{
    if (dpBetweenDateStart->date() > dpBetweenDateEnd->date()) {
        const QSignalBlocker block(dpBetweenDateStart);
        dpBetweenDateStart->setDate(dpBetweenDateEnd->date());
    }
}

void frmReportDeposits::dpBetweenDateEnd_Change()
{
    if (dpBetweenDateEnd->date() < dpBetweenDateStart->date()) {
        const QSignalBlocker block(dpBetweenDateEnd);
        dpBetweenDateEnd->setDate(dpBetweenDateStart->date());
    }
}

int frmReportDeposits::SelectedOption() const
{
    for (int i = 0; i < OptionCount; ++i)
        if (radOption[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return Raised;
}

DepositReportChoices frmReportDeposits::Choices() const
{
    DepositReportChoices c;
    c.BranchId = BranchId;
    c.BranchText = cboBranches->currentText();
    c.From = DateTime::fromDate(dpBetweenDateStart->date());
    c.To = DateTime::fromDate(dpBetweenDateEnd->date());
    c.Historic = chkHistoricData->isChecked();
    return c;
}

// Returns whether there is something to open. Saving depends on the page having lines, not on that
// result.
bool frmReportDeposits::runWriter(int option)
{
    const DepositReportChoices c = Choices();
    ReportPage page;
    bool found = false;
    switch (option) {
    case Raised: found = WriteRaisedDepositsReport(c, page); break;
    case Liability: found = WriteDepositLiabilityReport(c, page); break;
    case Applied: found = WriteAppliedDepositsReport(c, page); break;
    case Refunded: found = WriteRefundedDepositsReport(c, page); break;
    case Paid: found = WritePaidDepositsReport(c, page); break;
    case InvoicedNotApplied:
        WriteInvoicedNotAppliedReport(c, page);
        found = true;
        break;
    default: found = WriteDepletedDepositsReport(c, page); break;
    }
    // An empty page leaves the earlier report file as it was.
    if (!page.lines().isEmpty())
        WriteTempReport(page.lines());
    return found;
}

void frmReportDeposits::btnAccept_Click()
{
    if (Busy)
        return;
    Busy = true;
    lblProcessing->setText(u"Processing Request...."_s);
    lblProcessing->show();
    btnAccept->setEnabled(false);
    // The report is built on this thread, so the label is painted now rather than after the work
    // is over.
    repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool waiting = true;
    // Override cursors form a stack, so one set needs exactly one restore. The flag lets the catch
    // block call this again, after a failure in OpenDocument for instance, without restoring
    // twice.
    const auto normalCursor = [&waiting] {
        if (waiting)
            QApplication::restoreOverrideCursor();
        waiting = false;
    };
    try {
        const bool found = runWriter(SelectedOption());
        normalCursor();
        if (found)
            OpenDocument(TempReportPath());
        else
            ui::prompts().msgBox(u"No Records to display"_s, ui::vbInformation | ui::vbOKOnly, u"Quellbay"_s);
    } catch (const Error& e) {
        normalCursor();
        ui::prompts().msgBox(u"btnAccept_Click: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
    }
    lblProcessing->setText(u"Process Completed...."_s);
    btnAccept->setEnabled(true);
    repaint();
    Busy = false;
}

void frmReportDeposits::btnCancel_Click() { reject(); }

} // namespace qb
