/*
 * Collects a customer range and a billing interval, then runs the age analysis and sends it to the
 * chosen printer entry. The constructor lays out the controls, and Form_Load must follow it,
 * because the lists, several captions and the presets are filled in there. Hidden month and year
 * lists, set to the current month at load, supply the period that btnAccept_Click reads. The
 * browser buttons share pickCustomer, which writes a code and a name back into the form. Errors in
 * a run end in a message, and the window stays usable.
 */
#include "reports/windows/frmCustomerAgeInput.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "contracts/ContractPrintChoices.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/crCustomerAgeAnalysis.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Measures are in twips and go through px. The widget is returned so that creation and placing fit
// in one expression.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// The pointer and both buttons come back however the run ends.
class RunGuard {
public:
    // Disabling both buttons keeps a second run or a close from being clicked while the report is
    // being made.
    RunGuard(QPushButton* accept, QPushButton* close) : m_accept(accept), m_close(close)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_accept->setEnabled(false);
        m_close->setEnabled(false);
    }
    // Runs on normal exit, early return and exception alike. The override cursor is a stack in Qt,
    // so this restore pairs with the one set in the constructor.
    ~RunGuard()
    {
        QApplication::restoreOverrideCursor();
        m_accept->setEnabled(true);
        m_close->setEnabled(true);
    }
    // A copy would restore the cursor a second time, so copying is ruled out.
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    QPushButton* m_accept;
    QPushButton* m_close;
};

// Indexed by the row of cboBillingInteval: blank gives 100, month end 0, the 25th 25, the 28th 28
// and no month end -1. The order must match the entries Form_Load adds.
constexpr std::int16_t kIntervals[] = {100, 0, 25, 28, -1};

// Labels, the title and the required-field message all take their word for a customer from here,
// so they agree with one another.
QString customerWord() { return CaptionWord(&clsCaptions::CustomerCaption, u"Customer"_s); }

} // namespace

frmCustomerAgeInput::frmCustomerAgeInput(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCustomerAgeInput"_s);
    setModal(true);
    place(namedLabel(Label1, u"Label1"_s,
                     u"Note: Only Financial Transactions are included in this Age Analysis - Invoices, Credit Notes, "_s
                     u"Payments and Refunds for Contracts and POS Account."_s,
                     this),
          240, 180, 6400, 900);
    Label1->setWordWrap(true);

    place(make(fraFromTo, u"fraFromTo"_s, this), 120, 1200, 6600, 1700);
    place(namedLabel(lblFromPerson, u"lblFromPerson"_s, QString(), fraFromTo), 120, 240, 1500, 285);
    place(make(txtFrom, u"txtFrom"_s, fraFromTo), 1680, 210, 1500, 315);
    place(make(btnFrom, u"btnFrom"_s, fraFromTo), 3240, 240, 255, 255);
    place(namedLabel(lblFromDesc, u"lblFromDesc"_s, QString(), fraFromTo), 3600, 240, 2900, 285);
    place(namedLabel(lblToPerson, u"lblToPerson"_s, QString(), fraFromTo), 120, 660, 1500, 285);
    place(make(txtTo, u"txtTo"_s, fraFromTo), 1680, 630, 1500, 315);
    place(make(btnTo, u"btnTo"_s, fraFromTo), 3240, 660, 255, 255);
    place(namedLabel(lblToDesc, u"lblToDesc"_s, QString(), fraFromTo), 3600, 660, 2900, 285);
    lblFromPerson->setBuddy(txtFrom);
    lblToPerson->setBuddy(txtTo);
    for (QToolButton* b : {btnFrom, btnTo})
        b->setAutoRaise(true);
    const QString c = customerWord();
    place(namedLabel(Label2, u"Label2"_s,
                     u"To "_s + c + u" can be left blank when selecting single "_s + c + u".\nEnter zzz in To "_s + c +
                         u" to select all "_s + CaptionWord(&clsCaptions::CustomerCaptionPlural, c + u"s"_s),
                     fraFromTo),
          120, 1080, 6400, 520);

    place(make(frameAccountCust, u"frameAccountCust"_s, this), 120, 3000, 6600, 1000);
    place(namedLabel(lblBillingInterval, u"lblBillingInterval"_s, u"Billing Interval"_s, frameAccountCust), 120, 240,
          1500, 285);
    place(make(cboBillingInteval, u"cboBillingInteval"_s, frameAccountCust), 1680, 210, 2400, 315);
    lblBillingInterval->setBuddy(cboBillingInteval);
    place(make(chkZeroBalance, u"chkZeroBalance"_s, frameAccountCust, u"Show Zero Balance"_s), 1680, 600, 2400, 285);

    place(make(frameReportPrint, u"frameReportPrint"_s, this), 120, 4100, 6600, 800);
    place(namedLabel(lblReportPrint, u"lblReportPrint"_s, u"Reports to :"_s, frameReportPrint), 120, 270, 1500, 285);
    place(make(cboReportPrinter, u"cboReportPrinter"_s, frameReportPrint), 1680, 240, 4700, 315);
    lblReportPrint->setBuddy(cboReportPrinter);

    place(make(statusBar, u"statusBar"_s, this), 120, 5000, 6600, 200);
    statusBar->hide();

    // Kept for the callers that read them; the period is always the current month.
    make(fraMonth, u"fraMonth"_s, this)->hide();
    // These lists are never shown, as their frame is hidden, yet btnAccept_Click builds the
    // report's dates from them. Removing them would leave the run without a period.
    make(cboMonthFrom, u"cboMonthFrom"_s, fraMonth);
    make(cboYearFrom, u"cboYearFrom"_s, fraMonth);
    make(cboMonthTo, u"cboMonthTo"_s, fraMonth);
    make(cboYearTo, u"cboYearTo"_s, fraMonth);
    make(fraDate, u"fraDate"_s, this)->hide();
    make(dtpFrom, u"dtpFrom"_s, fraDate);
    make(dtpTo, u"dtpTo"_s, fraDate);

    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnClose = controls::plainButton(this, u"btnClose"_s, u"Close"_s);
    place(btnAccept, 4080, 5280, 1215, 420);
    place(btnClose, 5460, 5280, 1215, 420);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnFrom, &QToolButton::clicked, this, [this] { btnFrom_Click(); });
    connect(btnTo, &QToolButton::clicked, this, [this] { btnTo_Click(); });
    // The size follows from the layout plus a margin of 120: the frames end at 120 + 6600 = 6720,
    // giving 6840, and the buttons end at 5280 + 420 = 5700, giving 5820.
    setFixedSize(px(6840), px(5820));
}

// Puts the same name beside both codes, which suits a preset where From and To are one customer.
// Form_Load leaves these two labels alone, so this may be called before or after it.
void frmCustomerAgeInput::setCustomerDescription(const QString& name)
{
    controls::setCaption(lblFromDesc, EscapeAmpersand(name));
    controls::setCaption(lblToDesc, EscapeAmpersand(name));
}

// Copies the presets into the controls, so setCustomerFrom, setCustomerTo and setBillingInterval
// have to be called first. Each list is cleared before it is filled, so a second load does not
// double the entries.
void frmCustomerAgeInput::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    const PrinterChoices printers = ReportPrinterChoices(WorkstationPrinters());
    cboReportPrinter->clear();
    cboReportPrinter->addItems(printers.Entries);
    cboReportPrinter->setCurrentIndex(printers.Selected);

    cboBillingInteval->clear();
    cboBillingInteval->addItems({QString(), u"On Month End"_s, u"On 25th Day"_s, u"On 28th Day"_s, u"No Month End"_s});
    const QDate today = clock::today();
    dtpFrom->setDate(today);
    dtpTo->setDate(today.addDays(1));
    int interval = 0;
    // The presets count as a group that hangs on the From code: without it the To code and the
    // billing interval are ignored too.
    if (!m_customerFrom.isEmpty()) {
        // Row 0 is skipped because it is the fallback. A preset of 25 matches at i = 2 and selects
        // "On 25th Day"; the default of 100 matches nothing and leaves the blank row selected.
        for (int i = 1; i < 5; ++i)
            if (kIntervals[i] == m_billingInterval)
                interval = i;
        txtFrom->setText(m_customerFrom);
        txtTo->setText(m_customerTo);
    } else {
        txtFrom->clear();
        txtTo->clear();
    }
    cboBillingInteval->setCurrentIndex(interval);
    btnFrom->setIcon(Picture(u"Search"_s));
    btnTo->setIcon(Picture(u"Search"_s));

    // The month names are English whatever the system locale. Only the row position is read later,
    // so the names do not affect the dates.
    const QLocale english(QLocale::English);
    for (QComboBox* months : {cboMonthFrom, cboMonthTo}) {
        months->clear();
        for (int m = 1; m <= 12; ++m)
            months->addItem(english.standaloneMonthName(m));
        months->setCurrentIndex(today.month() - 1);
    }
    for (QComboBox* years : {cboYearFrom, cboYearTo}) {
        years->clear();
        // Runs from five years back to two years ahead, which puts the current year at index 5. In
        // 2024 the entries are 2019 to 2026 and index 5 is 2024.
        for (int y = today.year() - 5; y <= today.year() + 2; ++y)
            years->addItem(QString::number(y));
        years->setCurrentIndex(5);
    }
    setWindowTitle(u"Provisional "_s + customerWord() + u" Statement"_s);
    controls::setCaption(lblFromPerson, u"From "_s + customerWord() + u" :"_s);
    controls::setCaption(lblToPerson, u"To "_s + customerWord() + u" :"_s);
}

// A list with no current row reports index -1, which gives 100, the same as the blank entry.
std::int16_t frmCustomerAgeInput::ChosenBillingInterval() const
{
    const int i = cboBillingInteval->currentIndex();
    return i >= 0 && i < 5 ? kIntervals[i] : std::int16_t(100);
}

// Checks the range, fills the report's fields and only then generates and prints it. Nothing
// thrown as Error or std::exception leaves this method, so callers are not told whether the run
// succeeded.
void frmCustomerAgeInput::btnAccept_Click()
{
    try {
        // Declared inside the try block so that it is destroyed before a handler runs.
        RunGuard guard(btnAccept, btnClose);
        // A To code left empty becomes the From code, which makes a range of one customer. The
        // copied code stays in the box after the run.
        if (txtTo->text().isEmpty())
            txtTo->setText(txtFrom->text());
        // Spaces alone count as no code. If both boxes are blank, From is the one that gets the
        // focus.
        const bool fromEmpty = txtFrom->text().trimmed().isEmpty();
        if (fromEmpty || txtTo->text().trimmed().isEmpty()) {
            ui::prompts().msgBox(u"Please select a "_s + customerWord(), ui::vbInformation, u"Required Field"_s);
            // The focus is moved only in a visible window, since the accept methods can also be
            // called without showing it.
            if (isVisible())
                (fromEmpty ? txtFrom : txtTo)->setFocus();
            return;
        }
        crCustomerAgeAnalysis report;
        report.CustomerFrom = txtFrom->text();
        report.CustomerTo = txtTo->text();
        report.BillingInterval = ChosenBillingInterval();
        // With no current user, branch 0 is looked up instead.
        report.MultiStoreCode = GetBranchMultiStoreCode(CurrentUser() ? CurrentUser()->BranchID() : 0);
        // List rows count from 0 and months from 1, hence the + 1. For March 2024 the row is 2, so
        // the month passed is 3 with the year 2024.
        report.dateFrom = MonthStartDate(static_cast<std::int16_t>(cboMonthFrom->currentIndex() + 1),
                                         static_cast<std::int16_t>(cboYearFrom->currentText().toInt()));
        report.dateTo = MonthEndDate(static_cast<std::int16_t>(cboMonthTo->currentIndex() + 1),
                                     cboYearTo->currentText().toInt());
        report.GenerateReport();
        std::int16_t copies = 1;
        PrintOutOnPrinter(report, cboReportPrinter->currentText(), copies);
    } catch (const Error& e) {
        // Told after the pointer and buttons are back, so the window can be used again.
        ui::prompts().msgBox(u"btnAccept_Click: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
    } catch (const std::exception& e) {
        // An ordinary exception has no error number to show, only its narrow text, which is read
        // in the local encoding.
        ui::prompts().msgBox(u"btnAccept_Click: "_s + QString::fromLocal8Bit(e.what()), ui::vbCritical);
    }
}

// Runs once and closes, for a caller that has set the fields already. It closes even when the run
// was refused or failed, because btnAccept_Click deals with both itself.
void frmCustomerAgeInput::CallAcceptClick()
{
    btnAccept_Click();
    btnClose_Click();
}

// Rejecting hides the dialog and ends its modal loop without destroying it, so its fields can
// still be read afterwards.
void frmCustomerAgeInput::btnClose_Click() { reject(); }

// Serves both ends of the range; the caller says which box and name label receive the choice. With
// no browser registered the click does nothing.
void frmCustomerAgeInput::pickCustomer(TextBox* box, QLabel* name)
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra picker(this);
    show(picker);
    // An empty number means no customer was picked, so the box and the name keep what they had.
    if (!picker.Number.isEmpty()) {
        box->setText(picker.Number);
        // Both names show their "&" as typed.
        controls::setCaption(name, EscapeAmpersand(picker.Description));
    }
}

void frmCustomerAgeInput::btnFrom_Click() { pickCustomer(txtFrom, lblFromDesc); }
void frmCustomerAgeInput::btnTo_Click() { pickCustomer(txtTo, lblToDesc); }

void ShowCustomerAgeInput()
{
    // The window lives on the stack, so every sitting starts from fresh fields and is destroyed
    // once the modal call returns.
    frmCustomerAgeInput window(ProgramMainWindow());
    window.Form_Load();
    showModal(window);
}

} // namespace qb
