/*
 * Adds report, page and window entries to menus the shift window already has, and carries out
 * those that are not handed straight back to the window. The constructor looks the menus up, so
 * they must exist before it runs; a menu that is not found is skipped together with its entries.
 * The shift reports keep no selection of their own: on a click they read the current row of the
 * shift grid through the window and pass that shift's number to the report code.
 */
#include "shifts/windows/frmShiftReceipt/MenuCommands.h"
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"

#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/ui/Prompts.h"
#include "shifts/ShiftListRows.h"
#include "shifts/ShiftReopening.h"
#include "shifts/ShiftSummaryPages.h"
#include "shifts/crShiftPaymentSummary.h"
#include "shifts/crShiftReport.h"
#include "shifts/modPrintTransactions/DetailedShiftSummary.h"
#include "shifts/modPrintTransactions/ShiftPreImportSummary.h"
#include "shifts/modPrintTransactions/ShiftReconciliation.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// With a null before, insertAction appends, so leaving the argument out puts the entry at the end
// of the menu. The menu is the action's parent and deletes it. The object name is what findChild
// lookups go by.
QAction* entry(QMenu* menu, const QString& name, const QString& text, QAction* before = nullptr)
{
    auto* a = new QAction(text, menu);
    a->setObjectName(name);
    menu->insertAction(before, a);
    return a;
}

QMenu* menuNamed(const QWidget& window, const QString& name) { return window.findChild<QMenu*>(name); }

} // namespace

// Being a child of the window, this object is destroyed with it, which keeps the m_window
// reference valid for the handlers.
ShiftMenuCommands::ShiftMenuCommands(frmShiftReceipt& window) : QObject(&window), m_window(window)
{
    QMenu* file = menuNamed(window, u"mnuFile"_s);
    QMenu* reports = menuNamed(window, u"mnuReport"_s);
    QMenu* creditNote = menuNamed(window, u"mnuCreditNote"_s);
    QMenu* shiftOptions = window.mnuShiftOptions();
    // Passing this as the context object makes Qt drop the connections when this object is
    // destroyed.
    const auto on = [this](QAction* a, auto handler) { connect(a, &QAction::triggered, this, handler); };

    // value(0) gives null for an empty menu, so the entry goes first when there are others and is
    // simply appended when there are none.
    if (file)
        on(entry(file, u"mnuPrint"_s, u"Open Updated Shift"_s, file->actions().value(0)), [this] { mnuPrint_Click(); });
    if (reports) {
        // Taken before anything is inserted, so it stays the original first entry. Each later
        // insertion goes directly before it, which keeps the order of the calls: slip submenu,
        // report per user, unlinked items, separator, then the old first entry.
        QAction* history = reports->actions().value(0);
        auto* slip = new QMenu(u"Print Cashup on Slip"_s, reports);
        slip->setObjectName(u"mnuReportsPrintCashupOnSlip"_s);
        reports->insertMenu(history, slip);
        on(entry(slip, u"mnuReportsPrintCashupOnSlipOpenShifts"_s, u"Open Shifts"_s), [this] { PrintCashUpSlip(true); });
        on(entry(slip, u"mnuReportsPrintCashupOnSlipClosedShifts"_s, u"Closed Shifts"_s),
           [this] { PrintCashUpSlip(false); });
        on(entry(reports, u"mnuReportsShiftReportPerUser"_s, u"Shift Report per User"_s, history),
           [this] { mnuReportsShiftReportPerUser_Click(); });
        on(entry(reports, u"mnuReportsItemsNotLInkedToPastelCode"_s, u"Items not linked to a Pastel Code"_s, history),
           [&window] { window.mnuReportsItemsNotLInkedToPastelCode_Click(); });
        reports->insertSeparator(history)->setObjectName(u"mnuReportLine1"_s);
    }
    if (creditNote) {
        on(entry(creditNote, u"mnuPOSCashUp"_s, u"Shift Cash Up"_s), [this] { mnuPOSCashUp_Click(); });
        on(entry(creditNote, u"mnuShiftSummary"_s, u"Shift Summary"_s), [this] { mnuShiftSummary_Click(); });
    }
    if (shiftOptions) {
        // When this action is not found, the two entries below are appended instead of placed
        // before it, and no reconciliation handler is connected.
        QAction* recon = window.findChild<QAction*>(u"mnuShiftOptionsRecon"_s);
        on(entry(shiftOptions, u"mnuDetailedShiftReport"_s, u"Detailed Shift Report"_s, recon),
           [this] { mnuDetailedShiftReport_Click(); });
        on(entry(shiftOptions, u"mnuShiftPreImportSummary"_s, u"Shift Pre-Import Summary"_s, recon),
           [this] { mnuShiftPreImportSummary_Click(); });
        if (recon)
            on(recon, [this] { mnuShiftOptionsRecon_Click(); });
        QAction* stock = entry(shiftOptions, u"mnuStockValidationReport"_s, u"Stock Validation Report"_s);
        // Visibility is settled once, when the menu is built; a later change of the parameters
        // does not show or hide the entry. Parameters() is tested first because it may be null.
        stock->setVisible(Parameters() && Parameters()->CashupStockValidation() && !XeroInterface());
        on(stock, [&window] { window.mnuStockValidationReport_Click(); });
        QAction* evolution = entry(shiftOptions, u"mnuStockVSEvoStockReport"_s, u"Shift QTY sold VS Evo on Hand"_s);
        evolution->setVisible(EvolutionInterface());
        on(evolution, [&window] { window.mnuStockVSEvoStockReport_Click(); });
    }
}

// Reads the grid's current row, which a right click sets before the menu pops up. The result is
// empty when the current row is the heading or out of range.
QString ShiftMenuCommands::RightClickedShift() const
{
    return m_window.SelectedShiftCell(ShiftListRow::Number).trimmed();
}

void ShiftMenuCommands::PrintCashUpSlip(bool open)
{
    crShiftPaymentSummary report;
    report.Load(m_window.m_lblShiftNum->text(), open);
    std::int16_t copies = 1;
    PrintOutOnPrinter(report, u"Screen Print"_s, copies);
}

void ShiftMenuCommands::mnuReportsShiftReportPerUser_Click()
{
    // Only rows flagged "1" or "0" count as shifts. With no data row current the cell reads as
    // empty, so the user gets the message instead of a report.
    const QString flag = m_window.SelectedShiftCell(ShiftListRow::OpenFlag).trimmed();
    if (flag != u"1"_s && flag != u"0"_s) {
        ui::prompts().msgBox(u"Please select a Shift."_s, ui::vbInformation);
        return;
    }
    // Self storage gets a written summary page in place of the printed report, hence the return
    // before crShiftReport is loaded.
    if (BusinessType() == business::SelfStorage) {
        ShiftSummaryPages::WriteShiftSummaryReport(RightClickedShift(), m_window.m_lblUser->text(),
                                                   m_window.SelectedShiftCell(ShiftListRow::User));
        return;
    }
    crShiftReport report;
    report.Load(RightClickedShift());
    std::int16_t copies = 1;
    PrintOutOnPrinter(report, u"Screen Print"_s, copies);
}

void ShiftMenuCommands::mnuDetailedShiftReport_Click()
{
    DetailedShiftSummary::PrintDetailedShiftSummary(RightClickedShift());
}

void ShiftMenuCommands::mnuShiftPreImportSummary_Click()
{
    ShiftPreImportSummary::PrintShiftPreImportSummary(RightClickedShift());
}

void ShiftMenuCommands::mnuShiftOptionsRecon_Click() { ShiftReconciliation::PrintShiftReconciliation(RightClickedShift()); }

void ShiftMenuCommands::mnuPOSCashUp_Click()
{
    // The target is a callable that may be unset; then nothing opens, but this window is closed
    // all the same.
    if (const auto& open = mainWindowTargets().posCashUp)
        open();
    // The cash-up ends the supervisor's session here.
    m_window.btnClose_Click();
}

void ShiftMenuCommands::mnuShiftSummary_Click()
{
    if (const auto& open = mainWindowTargets().posSupervisor)
        open();
}

void ShiftMenuCommands::mnuPrint_Click()
{
    // The list is reloaded only when a shift was really reopened, so otherwise the grid and the
    // current row stay as they are.
    if (ShiftReopening::ReopenUpdatedShift())
        m_window.cboLocation_Click();
}

} // namespace qb
