/*
 * Runs the job card's two invoicing actions for the window. Each one builds a JobCardInvoicing on
 * the caller's work order, lines and save, hands it the shift and invoice number, and passes the
 * figures read from the boxes together with callbacks for messages and questions. finish then
 * copies the two numbers back, shows the outcome and hides the window where the run reached its
 * end. The return value tells the caller whether that happened.
 */
#include "workorders/windows/frmJobCard/JobCardInvoiceButtons.h"

#include "controls/TextBox.h"
#include "controls/frmPOSDialogBox.h"
#include "platform/ui/Prompts.h"
#include "workorders/JobCardInvoicing.h"
#include "workorders/clsWorkOrder.h"
#include "workorders/windows/frmJobCard/frmJobCard.h"

#include <QLabel>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;

Currency money(const QString& text) { return Currency::parse(text.trimmed()).value_or(Currency()); }

// Reads the boxes as shown; text that does not parse counts as a default Currency. The two
// discount boxes are joined with a point: 7 and 5 give 7.5.
JobCardInvoiceInput inputOf(const frmJobCard& w)
{
    JobCardInvoiceInput in;
    in.total = money(w.txtPaymentDue->text());
    in.overallPerc = money(w.txtDiscount->text() + u"."_s + w.txtDiscountPart->text());
    in.agentCode = w.txtAgentCode->text();
    in.change = money(w.txtChange->text());
    return in;
}

JobCardInvoicePrompts prompts()
{
    return {[](const QString& text, int icon) { ui::prompts().msgBox(text, icon, Title); },
            [](const QString& question) {
                return ui::prompts().msgBox(question, ui::vbYesNo | ui::vbQuestion, Title) == ui::vbYes;
            }};
}

bool finish(frmJobCard& window, JobCardInvoicing& invoicing, const JobCardInvoiceResult& result,
            QString& invoiceNumber)
{
    // Copied back before the outcome is looked at, so a shift or number found in a refused or
    // failed run is kept for the next try.
    window.ShiftNumber = invoicing.ShiftNumber;
    invoiceNumber = invoicing.InvoiceNumber;
    switch (result.outcome) {
    case JobCardInvoiceResult::Outcome::InvoicedElsewhere:
        // The window closes so that its lines cannot be invoiced a second time; the work-order
        // window then shows the work order as stored.
        ui::prompts().msgBox(result.text, ui::vbExclamation, Title);
        if (window.isVisible())
            window.hide();
        return true;
    case JobCardInvoiceResult::Outcome::Done:
        if (window.isVisible())
            window.hide();
        return true;
    case JobCardInvoiceResult::Outcome::Refused:
        break;
    case JobCardInvoiceResult::Outcome::Locked:
        POSMessageBox(result.text, 1, 0);
        break;
    case JobCardInvoiceResult::Outcome::Failed:
        ui::prompts().msgBox(result.text, ui::vbCritical, Title);
        break;
    }
    return false;
}

} // namespace

bool JobCardUpdateInvoice(frmJobCard& window, clsWorkOrder& workOrder, JobCardLines& lines, JobCardSave& save,
                          QString& invoiceNumber)
{
    JobCardInvoicing invoicing(workOrder, lines, save);
    invoicing.ShiftNumber = window.ShiftNumber;
    invoicing.InvoiceNumber = invoiceNumber;
    const JobCardInvoiceResult result = invoicing.UpdateInvoice(inputOf(window), prompts());
    return finish(window, invoicing, result, invoiceNumber);
}

bool JobCardUpdateMultipleJobCard(frmJobCard& window, clsWorkOrder& workOrder, JobCardLines& lines,
                                  JobCardSave& save, QString& invoiceNumber)
{
    JobCardInvoicing invoicing(workOrder, lines, save);
    invoicing.ShiftNumber = window.ShiftNumber;
    invoicing.InvoiceNumber = invoiceNumber;
    const QTime completed = workOrder.CompletedTime().toQDateTime().time();
    // Taken before the run. The box was filled from the same stored time, so a difference means it
    // was changed in the window.
    const bool completionChanged = window.dpTimeEnd->time() != completed;
    const JobCardInvoiceResult result = invoicing.UpdateMultipleJobCard(inputOf(window), completionChanged, prompts());
    return finish(window, invoicing, result, invoiceNumber);
}

} // namespace qb
