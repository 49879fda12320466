// Accept: the job card or the quotation saved as the work order's status asks, then the window
// hides and leaves CancelTrans False.

#include "workorders/windows/frmJobCard/frmJobCard.h"

#include "controls/TextBox.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "items/clsItem.h"
#include "platform/ui/Prompts.h"
#include "workorders/clsWorkOrder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {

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
    if (saveAccepted())
        hide();
}

bool frmJobCard::saveAccepted()
{
    const QString cashSales = PastelParameters() ? PastelParameters()->CashSalesAcc() : QString();
    const JobCardAcceptPlan plan = JobCardSave::PlanAccept(*m_workOrder, cashSales);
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
    if (!saved) {
        // The window stays open with its lines; the work order keeps the status it came with.
        m_workOrder->setStatus(before);
        ui::prompts().msgBox(error, ui::vbCritical, u"Quellbay"_s);
        return false;
    }
    if (plan.completionCheck && frameInOut->isVisible()) {
        const DateTime date = DateTime::fromDate(dpDateEnd->date());
        const DateTime time = DateTime::fromTime(dpTimeEnd->time());
        if (date.toQDateTime().date() != m_workOrder->CompletedDate().toQDateTime().date() ||
            time.toQDateTime().time() != m_workOrder->CompletedTime().toQDateTime().time()) {
            m_save->Complete(date, time);
            if (m_item && JobCardSave::RecordsServiceReadings(m_item->MaintenanceDue(), chkServiced->isChecked(), [] {
                    return ui::prompts().msgBox(u"Has the item been serviced?"_s, ui::vbYesNo | ui::vbQuestion,
                                                u"Quellbay"_s) == ui::vbYes;
                })) {
                if (!m_save->RecordServiceReadings(*m_item, txtServiceInterval->text(), false, &error))
                    ui::prompts().msgBox(error, ui::vbCritical, u"Quellbay"_s);
            }
        }
    }
    return true;
}

} // namespace qb
