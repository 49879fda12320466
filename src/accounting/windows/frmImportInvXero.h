#pragma once
// "Import Xero Inventory Item": makes the Xero inventory item of a charge or hire item just saved
// and writes its code into the record, which it saves. The options follow the record: a charge
// is sold and bought, an item sold (and bought when sub-hired), a tracked item both.

#include "accounting/XeroItemImport.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class clsItem;
class clsRate;

class frmImportInvXero : public QDialog {
    Q_OBJECT
public:
    explicit frmImportInvXero(QWidget* parent = nullptr);

    // Setting the record fills the window.
    void setImportObj(clsItem& item);
    void setImportObj(clsRate& charge);

    void chkSell_Click();
    void chkPurchase_Click();
    void chkTrackInventory_Click();
    void btnSearchSalesAccount_Click();
    void btnSearchCostOfGoodsSoldAcc_Click();
    void btnSearchInvAssetAccount_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    QGroupBox* fraInvCode = nullptr;
    QLabel* lblCode = nullptr;
    TextBox* txtInvCode = nullptr;
    QLabel* lblDescription = nullptr;
    TextBox* txtInvDescription = nullptr;
    QCheckBox* chkSell = nullptr;
    QLabel* lblSellNote = nullptr;
    QGroupBox* fraSalesOptions = nullptr;
    QLabel* lblSalePrice = nullptr;
    TextBox* txtSalePrice = nullptr;
    QLabel* lblSalesAccount = nullptr;
    TextBox* txtSalesAccountCode = nullptr;
    QPushButton* btnSearchSalesAccount = nullptr;
    QLabel* lblSalesAccountDesc = nullptr;
    QLabel* lblSalesTaxRate = nullptr;
    QComboBox* cboSalesTaxRate = nullptr;
    QLabel* lblSalesDesc = nullptr;
    TextBox* txtSalesDesc = nullptr;
    QCheckBox* chkPurchase = nullptr;
    QLabel* lblPurchaseNote = nullptr;
    QGroupBox* fraPurchaseOptions = nullptr;
    QLabel* lblCostPrice = nullptr;
    TextBox* txtCostPrice = nullptr;
    QLabel* lblCostOfGoodsSoldAccount = nullptr;
    TextBox* txtCostOfGoodsSoldAccCode = nullptr;
    QPushButton* btnSearchCostOfGoodsSoldAcc = nullptr;
    QLabel* lblCostOfGoodsSoldAccDesc = nullptr;
    QLabel* lblPurchaseTaxRate = nullptr;
    QComboBox* cboPurchaseTaxRate = nullptr;
    QLabel* lblPurchaseDesc = nullptr;
    TextBox* txtPurchaseDesc = nullptr;
    QCheckBox* chkTrackInventory = nullptr;
    QLabel* lblTrackInventoryNote = nullptr;
    QGroupBox* fraInvAssetAccount = nullptr;
    QLabel* lblInvAssetAccount = nullptr;
    TextBox* txtInvAssetAccountCode = nullptr;
    QPushButton* btnSearchInvAssetAccount = nullptr;
    QLabel* lblInvAssetAccountDesc = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    // The Xero tax rates of the record's sales and supplier tax codes.
    std::optional<ledgerlink::XeroTaxRate> SalesXeroTaxRate;
    std::optional<ledgerlink::XeroTaxRate> PurchaseXeroTaxRate;

private:
    bool IsItemRecord() const { return m_record.IsItemRecord; }
    void EnableSalesGroup(bool on);
    void EnablePurchaseGroup(bool on);
    void EnableAssetAccountGroup(bool on);
    void ClearSalesFields();
    void ClearPurchaseFields();
    void ClearAssetAccount();
    void FillFromImportObj();
    void FillTaxRateLists();
    void ResolveXeroTaxRates();
    bool ValidateXeroItem();
    void WriteBackXeroCode();
    // Checks or clears a box as the steps do: its click steps run when its state changes.
    void setBox(QCheckBox* box, bool on);
    XeroItemEntries entries() const;
    void pickAccount(TextBox* code, QLabel* name, bool applyFilter, std::int32_t typeFilter, const QString& kind);

    clsItem* m_item = nullptr;
    clsRate* m_charge = nullptr;
    XeroImportRecord m_record;
};

} // namespace qb
