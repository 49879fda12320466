#pragma once
// Adds or edits one charge. The caller sets Rate (a new record for Add, the list's charge for
// Edit), shows the window modally and reloads its list once the window has hidden itself; one
// window serves successive charges, every value shown coming from the charge just set.

#include "items/ChargePrices.h"
#include "items/collInventoryCategories.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;

namespace qb {

class TextBox;
class clsRate;

class frmAddRate : public QDialog {
    Q_OBJECT
public:
    explicit frmAddRate(QWidget* parent = nullptr);
    ~frmAddRate() override;

    std::shared_ptr<clsRate> Rate() const { return m_rate; }
    void setRate(std::shared_ptr<clsRate> rate);

    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;
    void btnSearchPastelInvCode_Click();
    void btnSearchPastelBOMCode_Click();
    void btnClearBOM_Click();
    void btnMultiStore_Click();
    void btnZoomMenu_Click();
    void btnClearMenu_Click();
    void btnBrowsePosCategory_Click();
    // The code and barcode checks that leaving their boxes runs: false keeps the focus there.
    bool txtCode_Validate();
    bool txtBarcode_Validate();

    ChargeItemTypes ItemTypes;
    collInventoryCategories InventoryCategoryList;
    QString LinkedMenuItemCode;
    bool ActivatePending = false;

    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    TextBox* txtExternalReference = nullptr;
    TextBox* txtBarcode = nullptr;
    QLabel* lblBarcode = nullptr;
    QComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    QCheckBox* chkDisplayOnInvoice = nullptr;
    QCheckBox* chkBlocked = nullptr;
    QCheckBox* chkServiceChargeItem = nullptr;
    QCheckBox* chkPhysicalItem = nullptr;
    QCheckBox* chkForceSerialNumber = nullptr;
    QTabWidget* ssTab1 = nullptr;
    QWidget* frameUserDefined = nullptr;
    QWidget* frameLinkedMenu = nullptr;
    QWidget* frameMenuItems = nullptr;
    QScrollArea* picItemWindow = nullptr;
    std::array<QCheckBox*, ChargeItemTypeCount> chkItem{};
    QGroupBox* frameBOM = nullptr;
    TextBox* txtBOMCode = nullptr;
    QLabel* lblBOMDescription = nullptr;
    QPushButton* btnSearchPastelBOMCode = nullptr;
    QPushButton* btnClearBOM = nullptr;
    QLabel* lblPhysicalQtyH = nullptr;
    TextBox* txtPhysicalQty = nullptr;
    QSpinBox* udPhysicalQty = nullptr;
    // The charge's menu category (Rates.POSCategory); offered on the Properties tab of a
    // restaurant, elsewhere only carried from showing to saving.
    QGroupBox* FramePosCategory = nullptr;
    TextBox* txtPOSCategoryCode = nullptr;
    QPushButton* btnBrowsePosCategory = nullptr;
    QLabel* lblPOSCategoryDescription = nullptr;

    TextBox* txtRate = nullptr;
    QLabel* lblRateIncl = nullptr;
    TextBox* txtRateExcl = nullptr;
    QLabel* lblRateExcl = nullptr;
    TextBox* txtCostPrice = nullptr;
    TextBox* txtMarkup = nullptr;
    QCheckBox* chkTax = nullptr;
    QComboBox* cboTaxCode = nullptr;
    QLabel* lblSalesTaxCode = nullptr;
    QComboBox* cboSuppTaxCode = nullptr;
    QLabel* lblPurchaseTaxCode = nullptr;
    std::array<TextBox*, 5> txtUserDefined{};
    std::array<QLabel*, 5> lblUserDefined{};

    TextBox* txtMenuItem = nullptr;
    QPushButton* btnZoomMenu = nullptr;
    QPushButton* btnClearMenu = nullptr;

    QGroupBox* framePastelLink = nullptr;
    QLabel* lHblPastelInvCode = nullptr;
    QLabel* lblPastelInvCode = nullptr;
    QLabel* lblPastelInvDesc = nullptr;
    QPushButton* btnSearchPastelInvCode = nullptr;
    QLabel* lblMultiStore1 = nullptr;
    TextBox* txtMultiStoreCode = nullptr;
    QPushButton* btnMultiStore = nullptr;
    QLabel* lblMultiStoreDesc = nullptr;
    QLabel* lblInventoryCategory = nullptr;
    QComboBox* cboCategory = nullptr;
    QCheckBox* chkCreatePastel = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    // The branch the swatch holds (a Branch.Colour).
    std::int32_t shapeBranchColour() const { return m_branchColour; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildGeneralTab(QWidget* tab);
    void buildPropertiesTab(QWidget* tab);
    void ApplyBusinessTypeLayout();
    void ApplyInterfaceLayout();
    void ArrangeItemTypes();
    void ShowRate();
    void FillTaxCodeLists();
    void FillBranches();
    void setBranchColour(std::int32_t colour);
    void ShowComponentLayout(bool component);
    void ShowPOSCategoryDescription();
    void chkItem_Click(int index);
    void chkTax_Click();
    void cboTaxCode_Click();
    void cboSuppTaxCode_Click();
    void amountChanged(TextBox* box);
    void UpdateRateExcl();
    void PriceFromCostAndMarkup();
    void MarkupFromPrice();
    void updateAcceptEnabled();
    void showPastelInvDesc();
    void ShowDuplicateMessage(const QString& code, const QString& word);
    bool CodeIsFree();
    bool ValidateXeroTaxRates();
    void SaveRate();
    // The reachable-package condition; shows the refusal when the package is out of reach.
    bool packageReachable(bool tell);
    std::int16_t salesTaxCode() const;

    std::shared_ptr<clsRate> m_rate;
    std::int32_t m_branchColour = 0;
    bool m_fillingTaxLists = false;
    bool m_toldNoTaxRate = false;
    bool m_xero = false;
};

} // namespace qb
