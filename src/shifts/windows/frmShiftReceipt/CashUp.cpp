/*
 * Runs the supervisor's cash-up from the shift window, along with the checks and reports that can
 * be started on their own. A click gathers the workstation's settings and the shift list into two
 * plain values and hands them to CashUpRun, which calls back through WindowSteps for each check,
 * report and posting step. WindowSteps passes the work to the check and posting classes and sends
 * progress and results to the import panel. BeginPosting and EndPosting form a pair around the
 * posting: wait cursor, input filter and Report button depend on both being reached. The cash-up
 * audit list is kept in the window until the Report button writes it.
 */
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"
#include "shifts/windows/frmShiftReceipt/WindowLook.h"

#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "shifts/CashUpPosting.h"
#include "shifts/CashUpRun.h"
#include "shifts/ChargeChecks.h"
#include "shifts/CustomerAndCostCodeChecks.h"
#include "shifts/PeriodChecks.h"
#include "shifts/ShiftCustomerVerification.h"
#include "shifts/ShiftListRows.h"
#include "shifts/ShiftSummaryPages.h"
#include "shifts/StockChecks.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

using namespace shiftreceipt;

namespace {

// Red and blue have the same value here, so the colour reads the same in either byte order.
constexpr std::int32_t LightGreen = 0xC0FFC0;

// Takes one snapshot of the settings, so that the whole run works from the same answers even if a
// setting changes meanwhile. Without parameters or a signed-in user, the fields concerned keep the
// defaults of CashUpLink.
CashUpLink workstationLink(const ShiftWindowState& state)
{
    CashUpLink link;
    link.AccountingLinked = TPInterfaceType() == 1;
    // Evolution and Xero can be true only together with AccountingLinked, so later code may test
    // either of them alone.
    link.Evolution = link.AccountingLinked && EvolutionInterface();
    link.Xero = link.AccountingLinked && XeroInterface();
    // With Evolution or Xero the Pervasive engine is not asked for at all, because the test stops
    // at the first true value.
    link.PastelEngineAvailable = link.Evolution || link.Xero || PervasiveEngineAvailable();
    if (const auto& p = Parameters()) {
        link.CompanyInterface = p->Interface();
        link.UseLocalFC = p->UseLocalFC();
        link.CashupStockValidation = p->CashupStockValidation();
        link.StockValidationPerShift = p->StockValidationPerShift();
    }
    if (const auto& user = CurrentUser())
        link.UsePastel = user->UsePastel();
    link.PackageUserId = state.PackageUserId;
    return link;
}

// An error that ends a cash-up or a check is shown and work goes on.
void showError(const std::exception& e)
{
    // The program's own Error carries a number and a description; any other exception has just its
    // what() text, which is read as UTF-8.
    const auto* error = dynamic_cast<const Error*>(&e);
    ui::prompts().msgBox(error ? u"Error "_s + QString::number(error->number()) + u" - "_s + error->description()
                               : QString::fromUtf8(e.what()),
                         ui::vbCritical);
}

// While the shifts are posted, events run between shifts so that the import frame's cancel
// button can be pressed; every other click, key and close of the window is dropped until the
// posting has ended. Other windows (a message of the posting) are left alone.
class OnlyCancelInput : public QObject {
public:
    // The filter sits on the application, so it sees the events of all widgets for as long as this
    // object lives. Destroying the object is what gives the user the window back.
    explicit OnlyCancelInput(QWidget* cancel) : m_cancel(cancel) { qApp->installEventFilter(this); }
    ~OnlyCancelInput() override { qApp->removeEventFilter(this); }

protected:
    // Returning true drops the event, false lets it go on. Painting, timers and other kinds not
    // listed pass, so the window still redraws while its input is blocked.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Close:
            // A click on the window's Close button is dropped, since that button shares the cancel
            // button's window; a click in a message box passes, since the box is a window of its
            // own. Receivers that are not widgets pass too, and the event is judged when it
            // reaches a widget.
            if (auto* widget = qobject_cast<QWidget*>(watched))
                return widget != m_cancel && widget->window() == m_cancel->window();
            return false;
        default:
            return false;
        }
    }

private:
    QWidget* m_cancel;
};

// The run's steps as this window takes them.
class WindowSteps : public CashUpRunSteps {
public:
    // The shift choice and the link are copied, so changes to the list during the run don't reach
    // the steps. The window is held by reference and must outlive this object.
    WindowSteps(frmShiftReceipt& window, const CashUpShiftChoice& shifts, const CashUpLink& link)
        : m_window(window), m_shifts(shifts), m_link(link),
          m_progress([&window](std::int16_t count) { window.StepSupervisorProgress(count); })
    {
    }

    // All period steps go through the one object that periods() keeps. A fresh one for each call
    // would lose the faults before they could be reported or moved.
    bool HasPaymentDatesWithoutExchangeRate() override { return periods().HasPaymentDatesWithoutExchangeRate(m_shifts); }
    void ReportPaymentDatesWithoutExchangeRate() override { periods().ReportPaymentDatesWithoutExchangeRate(); }
    bool HasInvalidChargeCodes() override { return charges().HasInvalidChargeCodes(); }
    void ReportInvalidChargeCodes() override { charges().ReportInvalidChargeCodes(); }
    bool HasBlockedCustomers() override { return customers().HasBlockedCustomers(m_shifts); }
    void ReportBlockedCustomers() override { customers().ReportBlockedCustomers(m_shifts); }
    bool HasBlockedChargeItems() override { return charges().HasBlockedChargeItems(m_shifts); }
    void ReportBlockedChargeItems() override { charges().ReportBlockedChargeItems(m_shifts); }
    bool HasItemTypeMismatch() override { return stock().HasItemTypeMismatch(); }
    void ReportItemTypeMismatch() override { stock().ReportItemTypeMismatch(); }
    bool HasNegativeStockPastel(const QString& s) override { return stock().HasNegativeStockPastel(s); }
    bool HasNegativeStockEvoShift(const QString& s) override { return stock().HasNegativeStockEvoShift(s); }
    bool HasNegativeStockEvoClosedShifts() override { return stock().HasNegativeStockEvoClosedShifts(); }
    void ReportNegativeStockPastel(const QString& s) override { stock().ReportNegativeStockPastel(s); }
    void ReportNegativeStockEvoShift(const QString& s, const QString& u) override
    {
        stock().ReportNegativeStockEvoShift(s, u);
    }
    void ReportNegativeStockEvoClosedShifts() override { stock().ReportNegativeStockEvoClosedShifts(); }
    void RefreshCostCodes() override
    {
        // The verification object is made for this one call and shares the progress callback with
        // the other checks.
        ShiftCustomerVerification(InstalledCashUpPackage(), m_link.package(), m_progress).RefreshCostCodes();
    }
    bool HasMissingCostCodes() override { return customers().HasMissingCostCodes(m_shifts); }
    void ReportMissingCostCodes() override { customers().ReportMissingCostCodes(); }
    bool HasShiftEndInBlockedEvoPeriod() override { return periods().HasShiftEndInBlockedEvoPeriod(m_shifts); }
    bool HasShiftEndOutsidePastelPeriods() override { return periods().HasShiftEndOutsidePastelPeriods(m_shifts); }
    bool HasPaymentDatesInBlockedEvoPeriods() override { return periods().HasPaymentDatesInBlockedEvoPeriods(m_shifts); }
    bool HasPaymentDatesOutOfPeriod() override { return periods().HasPaymentDatesOutOfPeriod(m_shifts); }
    void ReportPaymentDatesOutOfPeriod() override { periods().ReportPaymentDatesOutOfPeriod(); }
    // Works on the faults found by the earlier payment-date check, so that check has to come first
    // on the same WindowSteps.
    void MovePaymentDatesIntoPeriod() override { periods().MovePaymentDatesIntoPeriod(); }

    void CheckInternalMaintenanceAccounts() override { CashUpPosting::CheckInternalMaintenanceAccounts(); }
    bool CancelEmptySupervisorShift() override
    {
        return ShiftSupport::CancelEmptySupervisorShift(m_window.State().CurrentSuperShiftNumber);
    }
    void SetImportProgressMax(const QString& shiftNumber) override { m_window.PrepareImportProgress(shiftNumber); }
    // The override cursor is stacked by Qt, so each call here needs exactly one EndPosting to take
    // it off again. Input is not yet filtered at this point; makePosting does that when the
    // posting object is built.
    void BeginPosting() override
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_window.EnableSupervisorCommands(false);
        m_window.PrepareImportStatusList(m_shifts);
    }
    bool PostShiftsToPackage() override
    {
        // The posting is looked up again here and a missing one raises an error, which ends in the
        // click handler's catch and is shown there.
        ShiftPosting* posting = InstalledShiftPosting();
        if (!posting)
            throw Error(5, QString::fromLatin1(PostingNotAvailableMessage));
        CashUpPosting run = makePosting(m_link.pastelPartner());
        const bool succeeded = run.PostShiftsToPackage(m_shifts, *posting);
        // The audit list is handed over before the result is returned, so a run that did not fully
        // succeed still has its audit report.
        m_window.setCashUpAuditList(run.CashUpAuditList());
        return succeeded;
    }
    void CashUpShiftsWithoutPackage() override
    {
        // Passing false builds the posting without a Pastel partner; the callbacks, the cancel
        // button and the audit list work as in the package run.
        CashUpPosting run = makePosting(false);
        run.CashUpShiftsWithoutPackage(m_shifts);
        m_window.setCashUpAuditList(run.CashUpAuditList());
    }
    void CloseSupervisorShiftIfCashedUp() override { m_window.CloseSupervisorShiftIfCashedUp(); }
    // Undoes BeginPosting and makePosting. Dropping the filter also ends the cancel button's link
    // to m_cancelled, because the filter is that connection's context object. The m_ended flag
    // tells the click handler that this has been done, so that an error raised later does not take
    // off a second cursor.
    void EndPosting() override
    {
        QApplication::restoreOverrideCursor();
        m_input.reset();
        m_ended = true;
        // The report is offered once every shift has its result.
        if (auto* report = m_window.findChild<QPushButton*>(u"btnCloseImport"_s))
            report->setEnabled(true);
    }
    bool ended() const { return m_ended; }

private:
    // Builds a posting wired to this window. Its callbacks hold a pointer to this object, so the
    // posting must not outlive the steps.
    CashUpPosting makePosting(bool pastelPartner)
    {
        // A cancel left from an earlier posting must not stop the new one before its first shift.
        m_cancelled = false;
        auto* cancel = m_window.findChild<QPushButton*>(u"btnCancelReport"_s);
        // The filter and its connection are made once and then reused; a second connection would
        // be needless, and a second filter would only repeat the first.
        if (cancel && !m_input) {
            m_input = std::make_unique<OnlyCancelInput>(cancel);
            QObject::connect(cancel, &QPushButton::clicked, m_input.get(), [this] { m_cancelled = true; });
        }
        CashUpPosting run(
            pastelPartner,
            [this](const CashUpShiftResult& r) {
                // The bar is filled before the row is coloured, so both show the finished shift.
                m_window.ShowImportProgress(true);
                m_window.ShowShiftImportResult(r);
            },
            [this](const QString& shiftNumber) {
                // A batch sizes the bar to each shift; a single shift keeps the size it was given.
                if (m_shifts.Batch)
                    m_window.PrepareImportProgress(shiftNumber);
                // The bar goes back to empty once its size for this shift is set.
                m_window.ShowImportProgress(false);
                // The click handler blocks the event loop, so a waiting click on Cancel is
                // delivered here. It sets m_cancelled, which the posting can then read through the
                // function given to setCancelled.
                QCoreApplication::processEvents();
            });
        // The flag is read anew at each call, so a click made after this line still counts.
        run.setCancelled([this] { return m_cancelled; });
        return run;
    }
    // A new object for each call is enough here: nothing in these steps is carried from one call
    // to the next by this class.
    ChargeChecks charges() { return ChargeChecks(InstalledCashUpPackage(), m_link.package(), m_progress); }
    // Made at first use and then kept, so the blocked-customer and cost-code steps share one
    // object for the whole run.
    CustomerAndCostCodeChecks& customers()
    {
        if (!m_customers)
            m_customers = std::make_unique<CustomerAndCostCodeChecks>(InstalledCashUpPackage(), m_link.package(),
                                                                      m_progress);
        return *m_customers;
    }
    StockChecks stock() { return StockChecks(InstalledCashUpPackage(), m_progress); }
    // The fault list is kept from the check to its page and the date move.
    PeriodChecks& periods()
    {
        if (!m_periods)
            m_periods = std::make_unique<PeriodChecks>(m_link.package(), m_link.PackageUserId, m_progress);
        return *m_periods;
    }

    frmShiftReceipt& m_window;
    CashUpShiftChoice m_shifts;
    CashUpLink m_link;
    CheckProgress m_progress;
    std::unique_ptr<CustomerAndCostCodeChecks> m_customers;
    std::unique_ptr<PeriodChecks> m_periods;
    std::unique_ptr<OnlyCancelInput> m_input;
    bool m_cancelled = false;
    bool m_ended = false;
};

} // namespace

// Turns the grid's cells into a plain list, so that the checks and the posting need not know the
// grid. The list holds open shifts as well as closed ones, each marked by Closed, and keeps the
// order of the screen.
CashUpShiftChoice frmShiftReceipt::CashUpShifts() const
{
    CashUpShiftChoice c;
    c.Batch = m_optBatch->isChecked();
    // Row 0 holds the headings, so grid row r becomes list entry r - 1.
    for (std::int32_t r = 1; r < m_fgShift->Rows(); ++r) {
        const QString status = m_fgShift->TextMatrix(r, ShiftListRow::OpenFlag).trimmed();
        // The size is taken before this row is added, so it is the row's own index: with grid row
        // 3 current, two entries exist and Selected becomes 2. If no shift row is current,
        // Selected keeps its default.
        if (r == m_fgShift->Row())
            c.Selected = static_cast<int>(c.Rows.size());
        CashUpShiftChoice::Row row;
        row.ShiftNumber = m_fgShift->TextMatrix(r, ShiftListRow::Number).trimmed();
        row.UserName = m_fgShift->TextMatrix(r, ShiftListRow::User).trimmed();
        // Only the exact text "0" counts as closed; an empty or other flag leaves the shift open.
        row.Closed = status == u"0"_s;
        row.EndDateCell = m_fgShift->TextMatrix(r, ShiftListRow::InvoiceDate);
        // A total that can't be read as an amount counts as zero and does not stop the cash-up.
        row.Total = Currency::parse(m_fgShift->TextMatrix(r, ShiftListRow::Total).trimmed()).value_or(Currency());
        c.Rows.push_back(row);
    }
    return c;
}

// Sizes the bar for one shift. The maximum is kept in m_importProgress as well, because
// ShowImportProgress later fills the bar from there.
void frmShiftReceipt::PrepareImportProgress(const QString& shiftNumber)
{
    ShiftSupport::PrepareImportProgress(m_importProgress, shiftNumber);
    m_prgImport->setMaximum(static_cast<int>(m_importProgress.Max));
}

void frmShiftReceipt::ShowImportProgress(bool shiftDone)
{
    // The bar knows two states, empty and full. With a maximum of 40 it jumps from 0 to 40 when
    // the shift is done.
    m_importProgress.Value = shiftDone ? m_importProgress.Max : 0;
    if (auto* wait = findChild<QLabel*>(u"lblPlzWait"_s))
        wait->setText(shiftDone ? u"Done."_s : u"Importing.... Please be patient."_s);
    m_prgImport->setValue(static_cast<int>(m_importProgress.Value));
    // Drawn at once, since the posting holds up the event loop and an ordinary update would wait
    // for it.
    m_prgImport->repaint();
}

// Sets up one line for each shift that m_importStatus takes from the choice, with status and error
// still blank, and brings the panel to the front. It must run before the first result, because
// results are written into these lines.
void frmShiftReceipt::PrepareImportStatusList(const CashUpShiftChoice& shifts)
{
    m_importStatus.PrepareImportStatusList(shifts);
    ctlFlexGrid& g = *m_fgImportStatus;
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(0);
    // The extra row is the heading, so entry i of the status list stands in grid row i + 1.
    // ShowShiftImportResult relies on the same offset.
    g.setRows(static_cast<std::int32_t>(m_importStatus.rows().size()) + 1);
    const QString headings[] = {u"Shift Number"_s, u"Status"_s, u"Error"_s};
    for (int c = 0; c < 3; ++c) {
        g.setTextMatrix(0, c, headings[c]);
        // Font and alignment act on the current cell, unlike setTextMatrix, which names its cell.
        // Row and column must therefore be set first.
        g.setRow(0);
        g.setCol(c);
        g.setCellFontBold(true);
        g.setCellAlignment(AlignCentre);
    }
    g.setColWidth(0, 1800);
    g.setColWidth(1, 1800);
    g.setColWidth(2, 6000);
    for (std::size_t i = 0; i < m_importStatus.rows().size(); ++i) {
        const auto r = static_cast<std::int32_t>(i) + 1;
        g.setTextMatrix(r, 0, m_importStatus.rows()[i].ShiftNumber);
        g.setTextMatrix(r, 1, QString());
        g.setTextMatrix(r, 2, QString());
        g.setRow(r);
        g.setCol(0);
        g.setCellFontBold(true);
        g.setCellAlignment(AlignCentre);
    }
    // The report would be incomplete while shifts are still being posted; EndPosting enables the
    // button again.
    if (auto* report = findChild<QPushButton*>(u"btnCloseImport"_s))
        report->setEnabled(false);
    // The panel is in no layout, so it is placed by hand: centred across and a little above the
    // middle. In a window of 1000 by 800 it starts at 170, 200 and ends at 830, 520.
    m_frameImport->setGeometry(width() / 2 - 330, height() / 2 - 200, 660, 320);
    m_frameImport->show();
    m_frameImport->raise();
    g.repaint();
}

void frmShiftReceipt::ShowShiftImportResult(const CashUpShiftResult& result)
{
    const int index = m_importStatus.ShowShiftImportResult(result);
    // A result that matches no line of the list is left out of the grid.
    if (index < 0)
        return;
    const ImportStatusRow& row = m_importStatus.rows()[static_cast<std::size_t>(index)];
    ctlFlexGrid& g = *m_fgImportStatus;
    const std::int32_t r = index + 1;
    g.setTextMatrix(r, 1, row.Status);
    g.setTextMatrix(r, 2, row.Error);
    for (int c = 0; c < 3; ++c) {
        g.setRow(r);
        g.setCol(c);
        // Only the exact status "Successful" turns the row green; every other text, an empty one
        // included, gives red.
        g.setCellBackColor(row.Status == u"Successful"_s ? LightGreen : LightRed);
        // The shift number in column 0 is already bold from PrepareImportStatusList, and repeating
        // the setting is not needed.
        if (c >= 1)
            g.setCellFontBold(true);
        if (c == 1)
            g.setCellAlignment(AlignCentre);
        if (c == 2)
            g.setCellAlignment(AlignLeft);
    }
    g.repaint();
}

// Starts the cash-up of the selected shift or of the batch. The steps object is made outside the
// try block so that the catch can still ask it whether the posting was ended.
void frmShiftReceipt::btnShiftCashup_Click()
{
    const CashUpLink link = workstationLink(m_state);
    const CashUpShiftChoice shifts = CashUpShifts();
    WindowSteps steps(*this, shifts, link);
    try {
        // Tested before anything runs, so a linked workstation without a posting stops here with
        // no shift touched.
        if (link.AccountingLinked && !InstalledShiftPosting()) {
            ui::prompts().msgBox(QString::fromLatin1(PostingNotAvailableMessage), ui::vbExclamation);
            return;
        }
        const CashUpRun::Outcome outcome = CashUpRun(link, m_state, steps).Run(shifts);
        // Any other outcome leaves the window open, with the import panel on screen if a posting
        // took place.
        if (outcome == CashUpRun::Outcome::WindowClosed)
            close();
    } catch (const std::exception& e) {
        // BeginPosting shows the panel, so a visible panel without EndPosting means that the error
        // broke into the posting. The cursor and the input are given back before the message is
        // shown.
        if (!steps.ended() && m_frameImport->isVisible())
            steps.EndPosting();
        showError(e);
    }
}

// Checks the customers of the listed shifts apart from a cash-up. Without an accounting link it
// returns silently; with one, any answer but Yes ends it before the first customer is read.
void frmShiftReceipt::btnCheckCustomers_Click()
{
    const CashUpLink link = workstationLink(m_state);
    if (!link.AccountingLinked)
        return;
    if (ui::prompts().msgBox(u"Not recommended for Companies with a large Customer database! \r\n"
                             u"The process takes approximately 20 seconds per Customer \r\n"
                             u"present in the closed shifts to verify on a large Customer database. \r\r"
                             u"Continue with verification?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    try {
        ShiftCustomerVerification verification(InstalledCashUpPackage(), link.package(),
                                               [this](std::int16_t count) { StepSupervisorProgress(count); });
        // False means that nothing was found wanting. True leads to the advice below, worded for
        // Xero or, for every other link including Evolution, for Pastel.
        if (!verification.VerifyShiftCustomers(CashUpShifts())) {
            ui::prompts().msgBox(u"Customer verification completed."_s, ui::vbInformation, u"Quellbay"_s);
            return;
        }
        const QStringList lines =
            link.Xero ? QStringList{u"Quellbay can not function correctly interfaced with Xero "_s,
                                    u"if all Customers are not correctly imported into Xero."_s, QString(),
                                    u"In order to pass data correctly to Xero during the Supervisor Cash-Up"_s,
                                    u"please Log Off and then Log In again. This process will update the missing "
                                    u"Customers to Xero. If customers are still not imported to Xero, please consult "
                                    u"the Tallyway App for more information about the import status of individual "
                                    u"Customers."_s}
                      : QStringList{u"Quellbay can not function correctly interfaced with Pastel "_s,
                                    u"if all Customers are not correctly updated to Pastel."_s, QString(),
                                    u"In order to pass data correctly to Pastel during the Supervisor Cash-Up"_s,
                                    u"please Log Off and then Log In again. This process will update the missing "
                                    u"Customers to Pastel."_s};
        ui::prompts().msgBox(lines.join(u"\r\n"_s), ui::vbExclamation);
    } catch (const std::exception& e) {
        showError(e);
    }
}

// Goes straight to the report, without running HasInvalidChargeCodes first as the cash-up's steps
// can.
void frmShiftReceipt::mnuReportsItemsNotLInkedToPastelCode_Click()
{
    try {
        const CashUpLink link = workstationLink(m_state);
        ChargeChecks(InstalledCashUpPackage(), link.package(),
                     [this](std::int16_t count) { StepSupervisorProgress(count); })
            .ReportInvalidChargeCodes();
    } catch (const std::exception& e) {
        showError(e);
    }
}

namespace {
void notLinked()
{
    ui::prompts().msgBox(u"Not available in this mode!\r\n\r\nPastel not linked."_s, ui::vbExclamation, u"Quellbay"_s);
}
} // namespace

void frmShiftReceipt::mnuStockValidationReport_Click()
{
    const CashUpLink link = workstationLink(m_state);
    // Xero is treated as not linked here, so the branches below deal with Pastel and Evolution
    // only.
    if (!link.AccountingLinked || link.Xero) {
        notLinked();
        return;
    }
    if (!link.CashupStockValidation) {
        ui::prompts().msgBox(u"Force Negative Stock Validation not selected at Setup Company POS - Stock"_s,
                             ui::vbInformation, u"Quellbay"_s);
        return;
    }
    const QString shiftNumber = SelectedShiftCell(ShiftListRow::Number).trimmed();
    try {
        StockChecks stock(InstalledCashUpPackage(), [this](std::int16_t count) { StepSupervisorProgress(count); });
        // Pastel reports on the selected shift. Evolution does so too when stock is validated per
        // shift, and then also passes the user; otherwise it reports on the closed shifts and the
        // selection has no effect.
        if (!link.Evolution)
            stock.ReportNegativeStockPastel(shiftNumber);
        else if (link.StockValidationPerShift)
            stock.ReportNegativeStockEvoShift(shiftNumber, SelectedShiftCell(ShiftListRow::User).trimmed());
        else
            stock.ReportNegativeStockEvoClosedShifts();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmShiftReceipt::mnuStockVSEvoStockReport_Click()
{
    const CashUpLink link = workstationLink(m_state);
    // The link is tested first because Evolution is false without a link too, and the user would
    // otherwise get the wrong message.
    if (!link.AccountingLinked) {
        notLinked();
        return;
    }
    if (!link.Evolution) {
        ui::prompts().msgBox(u"Only Available when interfaced with Evolution!"_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    try {
        StockChecks(InstalledCashUpPackage(), [this](std::int16_t count) { StepSupervisorProgress(count); })
            .ReportShiftSoldVersusEvoOnHand(SelectedShiftCell(ShiftListRow::Number).trimmed(),
                                            SelectedShiftCell(ShiftListRow::User).trimmed());
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmShiftReceipt::Command1_Click()
{
    try {
        // Neither the shift list nor the link settings are passed on, so the selection on screen
        // makes no difference.
        CashUpPosting::ClassifyOpenItemAllocations();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void frmShiftReceipt::ShowImportedDocuments()
{
    const ShiftPosting* posting = InstalledShiftPosting();
    // Without an installed posting the report is still written, from an empty list.
    ShiftSummaryPages::WriteImportedDocumentsReport(posting ? posting->ImportedDocuments() : ImportedDocumentsList{},
                                                    m_lblUser->text(), m_lblShiftNum->text());
}

void frmShiftReceipt::btnCloseImport_Click()
{
    // The audit report is written before its list is cleared, and clearing keeps these entries out
    // of the next report. The window closes last, so this button ends the supervisor's work here,
    // not just the panel.
    m_frameImport->hide();
    WriteCashAuditReport(m_cashUpAudit);
    m_cashUpAudit.clear();
    close();
}

} // namespace qb
