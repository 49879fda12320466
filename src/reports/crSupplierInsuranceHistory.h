#pragma once
// Insurance due per hired item for one manufacturer, all of them, or the items without one: each contract
// invoice and credit-note line of the period's invoiced hire lines, then the booking's off-hire days.
// The caller sets the options, calls GenerateReport and shows the layout when DisplayReport is
// true; failures reach the caller and bind nothing.

#include "platform/report/CrystalReport.h"
#include "reports/HistoryLayoutFrame.h"

namespace qb {

class crSupplierInsuranceHistory : public report::CrystalReport, public HistoryLayoutFrame {
public:
    crSupplierInsuranceHistory();

    void GenerateReport();
    QString Manufacturer;

protected:
    void BindRows(const db::RecordsetPtr& rows) override;
    void ShowHeaderText(const QString& name, const QString& text) override;

private:
    void BuildHistoryRows();
};

} // namespace qb
