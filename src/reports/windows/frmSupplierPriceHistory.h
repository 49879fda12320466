#pragma once
// The supplier price history window: a period and a manufacturer of the hired items (all of them,
// the items without one, or one), and for the combined report a site.

#include "reports/windows/PriceHistoryWindow.h"

namespace qb {

class frmSupplierPriceHistory : public PriceHistoryWindow {
    Q_OBJECT
public:
    explicit frmSupplierPriceHistory(QWidget* parent = nullptr);

    void Form_Load() override;
    void LoadManufacturerList();
    void ShowPriceHistory();
    void ShowInsuranceHistory();
    void ShowPriceInsHistory();

    QGroupBox* frameManufacturer = nullptr;
    QComboBox* cboManufacturer = nullptr;

protected:
    void RunReport(std::int32_t type) override;
};

} // namespace qb
