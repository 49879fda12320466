#pragma once
// The customer price history window: a period and a customer (typed, or chosen in the customer
// browser), and for the combined report a site.

#include "reports/windows/PriceHistoryWindow.h"

class QToolButton;

namespace qb {

class TextBox;

class frmCustPriceHistory : public PriceHistoryWindow {
    Q_OBJECT
public:
    explicit frmCustPriceHistory(QWidget* parent = nullptr);

    void Form_Load() override;
    void btnCustomer_Click();
    void ShowPriceHistory();
    void ShowInsuranceHistory();
    void ShowPriceInsHistory();

    QLabel* lblNote = nullptr;
    QGroupBox* frameCustomer = nullptr;
    TextBox* txtCustomer = nullptr;
    QToolButton* btnCustomer = nullptr;
    QLabel* lblCustomer = nullptr;

protected:
    void RunReport(std::int32_t type) override;
};

} // namespace qb
