#pragma once
// Insurance due per hired item for one customer: each contract invoice and credit-note line of the period's
// invoiced hire lines valued at the booking's insurance, then the booking's off-hire days.
// The caller sets the options, calls GenerateReport and shows the layout when DisplayReport is
// true; failures reach the caller and bind nothing.

#include "platform/report/CrystalReport.h"
#include "reports/HistoryLayoutFrame.h"

namespace qb {

class crCustInsuranceHistory : public report::CrystalReport, public HistoryLayoutFrame {
public:
    crCustInsuranceHistory();

    void GenerateReport();
    QString Customer;

protected:
    void BindRows(const db::RecordsetPtr& rows) override;
    void ShowHeaderText(const QString& name, const QString& text) override;

private:
    void BuildHistoryRows();
};

} // namespace qb
