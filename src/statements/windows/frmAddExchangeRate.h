#pragma once
// Adds or edits one dated exchange rate of a currency. The opener sets CurrencyExchange and Id (0
// for a new rate), calls Form_Load, shows the dialog modally and reads CancelTrans.

#include <QDialog>

#include <cstdint>
#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class clsCurrencyExchange;

class frmAddExchangeRate : public QDialog {
    Q_OBJECT
public:
    explicit frmAddExchangeRate(QWidget* parent = nullptr);

    // Shows the rate of Id, or today with rates of 0 for a new one.
    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    std::int32_t Id = 0;
    bool CancelTrans = false;
    std::shared_ptr<clsCurrencyExchange> CurrencyExchange;

    TextBox* txtCurrencyCode = nullptr;
    QDateEdit* dpRateDate = nullptr;
    TextBox* txtBuyRate = nullptr;
    TextBox* txtSellRate = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void rateChanged(TextBox* box);

    bool m_showing = false;
};

} // namespace qb
