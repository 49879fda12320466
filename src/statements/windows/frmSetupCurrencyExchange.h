#pragma once
// The foreign currencies customers may be billed in: listed with code and description, added and
// edited through the one currency dialog it holds, and deleted with their rates while no customer
// is billed in them. Opened from the booking chart's Edit menu.

#include "statements/collCurrencyExchange.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace qb {

class ListItem;
class ListView;
class TextBox;
class frmAddCurrencyExchange;

class frmSetupCurrencyExchange : public QDialog {
    Q_OBJECT
public:
    // Loads the window: the columns, the currencies and the currency dialog.
    explicit frmSetupCurrencyExchange(QWidget* parent = nullptr);

    void lvCurrencyExchange_ItemClick(ListItem* item);
    // A double-click edits only when it fell on an item.
    void lvCurrencyExchange_DblClick();
    void btnAddNew_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();

    const collCurrencyExchange& Currencies() const { return *m_currencies; }
    const std::shared_ptr<clsCurrencyExchange>& Current() const { return m_current; }
    frmAddCurrencyExchange& CurrencyDialog() const { return *m_dialog; }

    ListView* lvCurrencyExchange = nullptr;
    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void SetupCurrencyColumns();
    void LoadCurrencies();
    void FillCurrencyList();
    void ShowCurrency(const clsCurrencyExchange* currency);

    std::unique_ptr<collCurrencyExchange> m_currencies;
    std::shared_ptr<clsCurrencyExchange> m_current;
    frmAddCurrencyExchange* m_dialog = nullptr;
    bool m_itemClicked = false;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupCurrencyExchange(QWidget* parent);

} // namespace qb
