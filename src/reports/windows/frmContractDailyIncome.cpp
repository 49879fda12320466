/*
 * Runs the contract daily income report for a date and a branch, in one of two variants, and
 * prints it on the chosen printer. The branch combo keeps the order of BranchTable, so its index
 * finds the entry. That entry's Id goes into m_branchColour, which serves both as the swatch
 * colour and as the branch given to the report. Form_Load must run before the window is shown, as
 * it fills both lists and selects the user's branch.
 */
#include "reports/windows/frmContractDailyIncome.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/system/Regional.h"
#include "platform/ui/widgets/VbColour.h"
#include "reports/crContractDailyIncome.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Both a combo entry and the value compared with a workstation printer setting, so the spelling
// must match that setting.
const QString ScreenPrint = u"Screen Print"_s;

template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmContractDailyIncome::frmContractDailyIncome(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmContractDailyIncome"_s);
    setWindowTitle(u"Contract Projected Daily Income"_s);
    setModal(true);
    place(make(frameSelectDates, u"frameSelectDates"_s, this), 120, 120, 6600, 720);
    place(namedLabel(lblStartDate, u"lblStartDate"_s, u"Report Date:"_s, frameSelectDates), 150, 330, 1300, 285);
    place(make(dpDateStart, u"dpDateStart"_s, frameSelectDates), 1500, 285, 1800, 345);
    dpDateStart->setCalendarPopup(true);
    dpDateStart->setDisplayFormat(u"dd MMMM yyyy"_s);
    lblStartDate->setBuddy(dpDateStart);
    place(make(radToday, u"radToday"_s, this, u"Day Start (Start of 24 Hours)"_s), 180, 945, 3200, 300);
    place(make(radTomorrow, u"radTomorrow"_s, this, u"Day End (End of 24 Hours)"_s), 3480, 945, 3200, 300);
    // Radio buttons with the same parent exclude each other, so from here on one of the two is
    // checked.
    radToday->setChecked(true);
    place(make(frameBranch, u"frameBranch"_s, this), 120, 1350, 6600, 720);
    place(namedLabel(lblBranch, u"lblBranch"_s, u"Branch"_s, frameBranch), 150, 330, 800, 285);
    place(make(shapeBranch, u"shapeBranch"_s, frameBranch), 1000, 300, 345, 345);
    shapeBranch->setFrameShape(QFrame::Box);
    shapeBranch->setAutoFillBackground(true);
    place(make(cboBranch, u"cboBranch"_s, frameBranch), 1500, 285, 4950, 345);
    lblBranch->setBuddy(cboBranch);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 4200, 2190, 1215, 375);
    place(btnCancel, 5505, 2190, 1215, 375);
    place(make(frameReportPrint, u"frameReportPrint"_s, this), 120, 2685, 6600, 720);
    place(namedLabel(lblReportPrint, u"lblReportPrint"_s, u"Reports to :"_s, frameReportPrint), 150, 330, 1300, 285);
    place(make(cboReportPrinter, u"cboReportPrinter"_s, frameReportPrint), 1500, 285, 4950, 345);
    lblReportPrint->setBuddy(cboReportPrinter);
    // Gives m_branchColour a defined value, which Accept passes on if no branch is chosen.
    setSwatch(NoBranchColour);
    // activated fires for the user's choice and not for setCurrentIndex, so code that sets the
    // index must call cboBranch_Click itself, as Form_Load does.
    connect(cboBranch, &QComboBox::activated, this, [this] { cboBranch_Click(); });
    connect(radToday, &QRadioButton::clicked, this, [this] { radToday_Click(); });
    connect(radTomorrow, &QRadioButton::clicked, this, [this] { radTomorrow_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // The width is 6600 plus a margin of 120 on each side; the height keeps the same margin below
    // the printer frame: 2685 + 720 + 120 = 3525.
    setFixedSize(px(6840), px(3525));
}

void frmContractDailyIncome::setSwatch(std::int32_t colour)
{
    m_branchColour = colour;
    QPalette palette = shapeBranch->palette();
    palette.setColor(QPalette::Window, vbColourToQColor(colour));
    shapeBranch->setPalette(palette);
}

void frmContractDailyIncome::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    dpDateStart->setDate(clock::today());
    FillBranchList();
    FillPrinterList();
    // Filling an empty combo selects its first item. Clearing that leaves no branch selected when
    // there is no user or the user's branch is not in the table.
    cboBranch->setCurrentIndex(-1);
    const std::shared_ptr<clsUser>& user = CurrentUser();
    const auto& branches = BranchTable();
    if (user)
        for (std::size_t i = 0; i < branches.size(); ++i)
            if (branches[i].Id == user->BranchID()) {
                cboBranch->setCurrentIndex(static_cast<int>(i));
                cboBranch_Click();
                break;
            }
    dpDateStart->setDate(clock::today());
}

void frmContractDailyIncome::FillBranchList()
{
    cboBranch->clear();
    // Adds one item per entry in table order; skipping or sorting here would break the lookups by
    // index. Oslo with country Norway reads "Oslo,  Norway", and without a country just "Oslo".
    for (const BranchEntry& b : BranchTable())
        cboBranch->addItem(b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
}

void frmContractDailyIncome::FillPrinterList()
{
    cboReportPrinter->clear();
    const auto& printers = WorkstationPrinters();
    // Entries 0, 2 and 3 are read by position, so there must be at least four. If entry 3 is the
    // screen, it is the sole choice; otherwise index 1 preselects entry 0.
    if (printers[3] == ScreenPrint) {
        cboReportPrinter->addItem(ScreenPrint);
        cboReportPrinter->setCurrentIndex(0);
    } else {
        cboReportPrinter->addItems({ScreenPrint, printers[0], printers[2]});
        cboReportPrinter->setCurrentIndex(1);
    }
}

void frmContractDailyIncome::cboBranch_Click()
{
    const auto& branches = BranchTable();
    const int i = cboBranch->currentIndex();
    // With nothing selected the index is -1, and the swatch and m_branchColour keep their last
    // values.
    if (cboBranch->count() > 0 && i >= 0 && static_cast<std::size_t>(i) < branches.size())
        setSwatch(branches[static_cast<std::size_t>(i)].Id);
}

// Clicking either radio button puts the date back to today, so another date has to be entered
// after that choice.
void frmContractDailyIncome::radToday_Click() { dpDateStart->setDate(clock::today()); }

void frmContractDailyIncome::radTomorrow_Click() { dpDateStart->setDate(clock::today()); }

void frmContractDailyIncome::btnAccept_Click()
{
    btnAccept->setEnabled(false);
    btnCancel->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        std::unique_ptr<crContractDailyIncome> report;
        // The Today class derives from the other report, so one pointer serves both variants from
        // here on.
        if (radToday->isChecked())
            report = std::make_unique<crContractDailyIncomeToday>();
        else
            report = std::make_unique<crContractDailyIncome>();
        // Date and branch are the report's inputs and must be set before GenerateReport.
        report->DateReport = DateTime::fromDate(dpDateStart->date());
        report->BranchID = m_branchColour;
        report->GenerateReport();
        // Nothing goes to the printer unless DisplayReport returns true.
        if (report->DisplayReport()) {
            std::int16_t copies = 1;
            PrintOutOnPrinter(*report, cboReportPrinter->currentText(), copies);
        }
    } catch (const std::exception& e) {
        // The window is put back first, so the user can try again.
        QApplication::restoreOverrideCursor();
        btnAccept->setEnabled(true);
        btnCancel->setEnabled(true);
        codedialog::reportError(e);
        return;
    }
    QApplication::restoreOverrideCursor();
    btnAccept->setEnabled(true);
    btnCancel->setEnabled(true);
}

void frmContractDailyIncome::btnCancel_Click() { reject(); }

} // namespace qb
