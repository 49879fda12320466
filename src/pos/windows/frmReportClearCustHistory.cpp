/*
 * Asks for a month and year and, by the operation type, either writes the page of outstanding
 * balances or clears receipt history up to a cut-off date. ShowReportClearCustHistory sets the
 * type first, because Form_Load picks the title, the sort list and the layout by it and
 * Form_Activate checks the shift by it. btnAccept_Click then reads the choices back from the
 * lists, so their row order carries meaning. The window stays open after a run until it is closed.
 */
#include "pos/windows/frmReportClearCustHistory.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/ReportedLoad.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "pos/OutstandingBalancesReport.h"
#include "pos/ReceiptHistoryClearing.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmReportClearCustHistory>() = nullptr; });

// Row order is the month number less one: March is row 2 and ChosenMonth gives 3. The names stay
// English whatever the regional settings.
const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// The hourglass while a run or a page is made.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Qt stacks override cursors, so each set needs its restore; the destructor gives it even when
    // the run throws.
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

} // namespace

QString NoOpenShiftText(const QString& userName)
{
    return u"'"_s + userName + u"' , no shift has been opened yet."_s + u"\r\n\r\n"_s +
           u"Please consult your supervisor for further information."_s;
}

frmReportClearCustHistory::frmReportClearCustHistory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportClearCustHistory"_s);
    setFixedSize(px(5400), px(3300));
    auto* layout = new QVBoxLayout(this);
    controls::make(fraMonth, u"fraMonth"_s, this);
    fraMonth->setMinimumHeight(px(2100));
    layout->addWidget(fraMonth);
    controls::make(lblClear, u"lblClear"_s, fraMonth, u"Clear all history up to the following month and year:"_s);
    lblClear->setWordWrap(true);
    lblClear->setGeometry(px(240), px(240), px(4500), px(420));
    controls::make(lblMonth, u"lblMonth"_s, fraMonth, u"Month :"_s);
    controls::make(cboMonth, u"cboMonth"_s, fraMonth);
    controls::make(lblYear, u"lblYear"_s, fraMonth, u"Year :"_s);
    controls::make(cboYear, u"cboYear"_s, fraMonth);
    controls::make(lblSort, u"lblSort"_s, fraMonth, u"Sort By :"_s);
    controls::make(cboSort, u"cboSort"_s, fraMonth);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    controls::make(btnAccept, u"btnAccept"_s, this, u"Accept"_s);
    controls::make(btnClose, u"btnClose"_s, this, u"Close"_s);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnAccept, &QPushButton::clicked, this, &frmReportClearCustHistory::btnAccept_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmReportClearCustHistory::btnClose_Click);
}

void frmReportClearCustHistory::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    FillReportMonthList();
    cboYear->clear();
    const int year = clock::today().year();
    // Eight years, with the current one at row 5: in 2024 the list runs from 2019 to 2026 and row
    // 5 is 2024. Changing the lower bound means changing the index below.
    for (int y = year - 5; y <= year + 2; ++y)
        cboYear->addItem(QString::number(y));
    cboYear->setCurrentIndex(5);
    if (m_operationType == 1) {
        setWindowTitle(u"Outstanding Customer Booking Payments"_s);
        cboSort->clear();
        // btnAccept_Click takes row 1 as sorting by customer, so the item caption must be added
        // first. Without captions the list stays empty, its index is -1 and the report gets false
        // for that flag.
        if (Captions()) {
            cboSort->addItem(Captions()->ItemCaption());
            cboSort->addItem(Captions()->CustomerCaption());
        }
        cboSort->setCurrentIndex(0);
    } else if (m_operationType == 2) {
        setWindowTitle(u"Clear Customer Receipt History"_s);
    }
    ArrangeOperationLayout();
}

void frmReportClearCustHistory::FillReportMonthList()
{
    cboMonth->clear();
    for (const char* name : MonthNames)
        cboMonth->addItem(QString::fromLatin1(name));
    cboMonth->setCurrentIndex(clock::today().month() - 1);
}

// The two operations share the controls. The clearing run needs the upper space for lblClear, so
// the month label sits at 765 there and moves up to 370 for the report, which hides that text.
void frmReportClearCustHistory::ArrangeOperationLayout()
{
    const bool report = m_operationType == 1;
    const auto place = [](QWidget* w, int x, int top, int width) { w->setGeometry(px(x), px(top), px(width), px(315)); };
    place(lblMonth, 240, report ? 370 : 765, 1000);
    place(cboMonth, 1300, report ? 330 : 720, 3000);
    place(lblYear, 240, report ? 855 : 1245, 1000);
    place(cboYear, 1300, report ? 810 : 1200, 3000);
    place(lblSort, 240, 1340, 1000);
    place(cboSort, 1300, 1290, 3000);
    lblClear->setVisible(m_operationType == 2);
    lblSort->setVisible(report);
    cboSort->setVisible(report);
    cboSort->setEnabled(report);
}

// Only the clearing run needs an open shift. No signed-in user counts as no shift, and the text
// then shows an empty name; false tells the caller not to show the window.
bool frmReportClearCustHistory::Form_Activate()
{
    if (m_operationType != 2)
        return true;
    const std::shared_ptr<clsUser> user = CurrentUser();
    if (user && !user->ShiftNumber().isEmpty())
        return true;
    ui::prompts().msgBox(NoOpenShiftText(user ? user->UserName() : QString()), ui::vbExclamation, u"Quellbay"_s);
    reject();
    return false;
}

int frmReportClearCustHistory::ChosenMonth() const { return cboMonth->currentIndex() + 1; }

int frmReportClearCustHistory::ChosenYear() const { return cboYear->currentText().toInt(); }

void frmReportClearCustHistory::btnAccept_Click()
{
    ReportedLoad([this] {
        if (m_operationType == 1) {
            const BusyPointer busy;
            WriteOutstandingBalancesReport(
                {ChosenMonth(), ChosenYear(), cboSort->currentIndex() == 1, cboMonth->currentText(), cboYear->currentText()});
        } else if (m_operationType == 2) {
            QList<ClearingFailure> failed;
            {
                // The inner block ends the busy pointer before the failure message appears, so the
                // user answers it with the normal pointer.
                const BusyPointer busy;
                failed = ClearReceiptHistory(ClearingCutOffDate(ChosenMonth(), ChosenYear()));
            }
            if (!failed.isEmpty())
                ui::prompts().msgBox(ClearingFailureText(failed), ui::vbExclamation, u"Quellbay"_s);
        }
    });
}

void frmReportClearCustHistory::btnClose_Click() { reject(); }

void ShowReportClearCustHistory(std::int32_t operationType)
{
    frmReportClearCustHistory window(ProgramMainWindow());
    window.setOperationType(operationType);
    // The || keeps the order: Form_Activate runs only after a load that succeeded, and showModal
    // only when both returned true.
    if (!ReportedLoad([&window] { window.Form_Load(); }) || !window.Form_Activate())
        return;
    showModal(window);
}

} // namespace qb
