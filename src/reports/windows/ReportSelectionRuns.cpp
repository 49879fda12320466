#include "reports/windows/ReportSelectionRuns.h"

#include "controls/TextBox.h"
#include "platform/system/Regional.h"
#include "reports/ContractReconciliationReport.h"
#include "reports/windows/frmReportHistory.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Gives the buttons back and the label its closing caption however the run ends, so a failed
// report does not leave the window locked.
class ProcessingGuard {
public:
    explicit ProcessingGuard(frmReportHistory& w) : m_w(w)
    {
        m_w.lblProcessing->setText(u"Processing Request...."_s);
        m_w.lblProcessing->show();
        m_w.btnAccept->setEnabled(false);
        m_w.btnClose->setEnabled(false);
        m_w.repaint();
    }
    ~ProcessingGuard()
    {
        m_w.btnAccept->setEnabled(true);
        m_w.btnClose->setEnabled(true);
        m_w.lblProcessing->setText(m_done ? u"Process Completed...."_s : QString());
        m_w.repaint();
    }
    void done() { m_done = true; }
    ProcessingGuard(const ProcessingGuard&) = delete;
    ProcessingGuard& operator=(const ProcessingGuard&) = delete;

private:
    frmReportHistory& m_w;
    bool m_done = false;
};

} // namespace

void WriteContractReconciliationReport(frmReportHistory& w)
{
    ReportPage page;
    {
        ProcessingGuard guard(w);
        page = ContractReconciliationReport({w.txtPerson->text(), clock::now()});
        guard.done();
    }
    page.show();
}

void InstallReportSelectionRuns()
{
    ReportHistoryRuns()[u"WriteContractReconciliationReport"_s] = &WriteContractReconciliationReport;
}

} // namespace qb
