#pragma once
// The supplier's rent per hired item for one manufacturer, all of them, or the items without one: each
// contract invoice and credit-note line of the period's invoiced hire lines, then the off-hire days.
// The caller sets the options, calls GenerateReport and shows the layout when DisplayReport is
// true; failures reach the caller and bind nothing.

#include "platform/report/CrystalReport.h"
#include "reports/HistoryLayoutFrame.h"

namespace qb {

class crSupplierPriceHistory : public report::CrystalReport, public HistoryLayoutFrame {
public:
    crSupplierPriceHistory();

    void GenerateReport();
    QString Manufacturer;

protected:
    void BindRows(const db::RecordsetPtr& rows) override;
    void ShowHeaderText(const QString& name, const QString& text) override;

private:
    void BuildHistoryRows();
};

} // namespace qb
