// Accept: the job card or the quotation saved as the work order's status asks, then the window
// hides and leaves CancelTrans False.

#include "workorders/windows/frmJobCard/frmJobCard.h"
#include "workorders/windows/frmJobCard/JobCardInvoiceButtons.h"

#include "controls/TextBox.h"
#include "core/clsPastelParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/windows/frmAuth.h"
#include "customers/clsCustomer.h"
#include "platform/types/Error.h"
#include "items/clsItem.h"
#include "platform/ui/Prompts.h"
#include "workorders/clsWorkOrder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const QString Title = u"Quellbay"_s;
}

// Takes the figures from the boxes as they stand. A discount that gives no percentage, or lines
// that give no total, count as a default Currency, so the save and the credit check get a figure
// rather than an error.
JobCardTotals frmJobCard::totals() const
{
    JobCardTotals t;
    t.overallPerc = overallPercentage().value_or(Currency());
    t.total = m_lines.CalculateJobCardTotal(t.overallPerc).value_or(Currency());
    t.agentCode = txtAgentCode->text();
    return t;
}

void frmJobCard::btnAccept_Click()
{
    // saveAccepted may already have run btnUpdate_Click, which hides the window when the invoicing
    // ends well, so the visibility is tested after it.
    if (saveAccepted() && isVisible())
        hide();
}

bool frmJobCard::AuthoriseSupervisor() { return clsUser::AuthoriseSupervisor(&RunSignInDialog); }

// An Error while the customer or the amount owed is read counts as a refusal, so the save does not
// start. The decision itself lies in JobCardSave, which is handed the question and the supervisor
// sign-in as callbacks.
bool frmJobCard::CheckCreditLimit()
{
    Currency limit;
    Currency owed;
    try {
        clsCustomer customer;
        customer.LoadFromId(m_workOrder->CustCode());
        limit = Currency::fromInt(customer.CreditLimit());
        owed = JobCardSave::CustomerOwed(m_workOrder->CustCode());
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbCritical, Title);
        return false;
    }
    const auto& parameters = Parameters();
    QString refusal;
    const bool goesOn = JobCardSave::CheckCreditLimit(
        limit, owed, totals().total, parameters && parameters->AllowChangeCashToAccount(),
        [](const QString& question) {
            return ui::prompts().msgBox(question, ui::vbYesNo | ui::vbExclamation, Title) == ui::vbYes;
        },
        [this] { return AuthoriseSupervisor(); }, &refusal);
    if (!goesOn && !refusal.isEmpty())
        ui::prompts().msgBox(refusal, ui::vbOKOnly, Title);
    return goesOn;
}

namespace {

bool askInvoiceUpdate()
{
    return ui::prompts().msgBox(u"Would you like to Update the Invoice?"_s, ui::vbYesNo | ui::vbQuestion, Title) ==
           ui::vbYes;
}

} // namespace

bool frmJobCard::saveAccepted()
{
    if (m_lines.count() == 0)
        ui::prompts().msgBox(u"No Items selected!"_s, ui::vbExclamation, Title);
    if (m_workOrder->WOType() == u"External"_s && !CheckCreditLimit())
        return false;
    // Blocks a second Accept during the save; F2 is held off too, because keyPressEvent tests the
    // same button. A failed save turns it on again.
    btnAccept->setEnabled(false);
    // F2 accepts without moving the focus, so the formatting that normally follows leaving the box
    // is run here.
    txtPaymentReceived_LostFocus();

    const QString cashSales = PastelParameters() ? PastelParameters()->CashSalesAcc() : QString();
    const JobCardAcceptPlan plan = JobCardSave::PlanAccept(*m_workOrder, cashSales);
    // The new status is set before the save runs, so the old one is kept for putting back if the
    // save fails.
    const QString before = m_workOrder->Status();
    QString error;
    bool saved = true;
    m_workOrder->setStatus(plan.status);
    switch (plan.save) {
    case JobCardAcceptPlan::Save::Nothing:
        break;
    case JobCardAcceptPlan::Save::Lines:
        saved = m_save->SaveJobCardLines(totals(), &error);
        break;
    case JobCardAcceptPlan::Save::Quotation:
        saved = m_save->SaveJobCardQuotation(totals(), CurrentUser() ? CurrentUser()->Id() : 0, &error);
        break;
    }
    // Tested ahead of the general failure: both start from saved being false, but the branch below
    // would write the old status over the stored one and keep the window open.
    if (!saved && m_save->InvoicedElsewhere()) {
        // The work order is the stored one now; the window closes so that the work-order window
        // shows it and these lines are not saved again.
        ui::prompts().msgBox(error, ui::vbExclamation, Title);
        return true;
    }
    if (!saved) {
        // The window stays open with its lines; the work order keeps the status it came with.
        m_workOrder->setStatus(before);
        btnAccept->setEnabled(true);
        ui::prompts().msgBox(error, ui::vbCritical, Title);
        return false;
    }
    if (plan.askInvoiceUpdate && askInvoiceUpdate())
        btnUpdate_Click();
    // dpTimeEnd was filled from CompletedTime, so a difference means the time was changed here.
    // With 00:00 stored and 14:30 in the box the work order is completed; a change of the date
    // alone does not count.
    if (plan.completionCheck && dpTimeEnd->time() != m_workOrder->CompletedTime().toQDateTime().time()) {
        m_save->Complete(DateTime::fromDate(dpDateEnd->date()), DateTime::fromTime(dpTimeEnd->time()));
        // m_item is null unless Form_Activate found that this work order shows a service reading.
        if (m_item && JobCardSave::RecordsServiceReadings(m_item->MaintenanceDue(), chkServiced->isChecked(), [] {
                return ui::prompts().msgBox(u"Service requested! Was this Item serviced?"_s,
                                            ui::vbYesNo | ui::vbQuestion, Title) == ui::vbYes;
            })) {
            // A failure here is reported without returning false, since the job card itself is
            // saved by now.
            if (!m_save->RecordServiceReadings(*m_item, txtServiceInterval->text(), SyncSlaveOn(), &error))
                ui::prompts().msgBox(error, ui::vbCritical, Title);
        }
        if (askInvoiceUpdate())
            btnUpdate_Click();
    }
    return true;
}

void frmJobCard::btnUpdate_Click() { JobCardUpdateInvoice(*this, *m_workOrder, m_lines, *m_save, InvoiceNumber); }

void frmJobCard::btnUpdateJobCard_Click()
{
    JobCardUpdateMultipleJobCard(*this, *m_workOrder, m_lines, *m_save, InvoiceNumber);
}

} // namespace qb
