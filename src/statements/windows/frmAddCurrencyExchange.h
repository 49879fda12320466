#pragma once
// Adds or edits one foreign currency (code, description, symbol) and keeps the exchange rates of a
// stored one. The currency list holds one instance and opens it through AddNew and
// EditCurrencyExchange; between calls it is only hidden, so its rate buttons keep their state.

#include <QDialog>

#include <memory>

class QGroupBox;
class QPushButton;

namespace qb {

class ListItem;
class ListView;
class TextBox;
class clsCurrencyExchange;

class frmAddCurrencyExchange : public QDialog {
    Q_OBJECT
public:
    explicit frmAddCurrencyExchange(QWidget* parent = nullptr);

    // A new currency, shown modally; the saved currency, or none after Cancel.
    std::shared_ptr<clsCurrencyExchange> AddNew();
    // The given currency with its rates, its code locked; the currency after Accept, or none.
    std::shared_ptr<clsCurrencyExchange> EditCurrencyExchange(std::shared_ptr<clsCurrencyExchange> currency);
    QString CurrencyCode() const;
    // Loads the held currency with that code (an empty code empties it) and shows it again.
    void setCurrencyCode(const QString& code);

    void txtCode_Change();
    void lvExchangeRate_Click(ListItem* item);
    void lvExchangeRate_DblClick(ListItem* item);
    void btnAddER_Click();
    void btnEditER_Click();
    void btnRemoveER_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    TextBox* txtSymbol = nullptr;
    QGroupBox* frameExchangeRate = nullptr;
    ListView* lvExchangeRate = nullptr;
    QPushButton* btnAddER = nullptr;
    QPushButton* btnEditER = nullptr;
    QPushButton* btnRemoveER = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowCurrency();
    void RefreshRates();
    std::shared_ptr<clsCurrencyExchange> open(std::shared_ptr<clsCurrencyExchange> currency, bool adding);
    void openRate(std::int32_t id);
    void rateButtons(bool enabled);

    std::shared_ptr<clsCurrencyExchange> m_currency;
    bool m_adding = false;
    bool m_showing = false;
};

} // namespace qb
