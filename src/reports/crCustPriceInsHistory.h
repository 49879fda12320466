#pragma once
// Rent and insurance invoiced per hired item for one customer and one site or all: each contract invoice and
// credit-note line, and after a booking its share of the item family's insurance credit.
// The caller sets the options, calls GenerateReport and shows the layout when DisplayReport is
// true; failures reach the caller and bind nothing.

#include "platform/report/CrystalReport.h"
#include "reports/HistoryLayoutFrame.h"

namespace qb {

class crCustPriceInsHistory : public report::CrystalReport, public HistoryLayoutFrame {
public:
    crCustPriceInsHistory();

    void GenerateReport();
    QString Customer;
    // "All Sites" (compared with case) or a booking's site description.
    QString Site;

protected:
    void BindRows(const db::RecordsetPtr& rows) override;
    void ShowHeaderText(const QString& name, const QString& text) override;

private:
    void BuildHistoryRows();
};

} // namespace qb
