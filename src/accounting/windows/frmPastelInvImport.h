#pragma once
// "Import Inventory Item": makes the package's inventory item (and, for a hire item, its cost
// code) for a charge or hire item just saved, links it to the chosen stores and writes the codes
// back into the record, which it saves. Under Evolution the stores are warehouses.

#include "accounting/PackageItemImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace qb {

class TextBox;
class clsItem;
class clsRate;

class frmPastelInvImport : public QDialog {
    Q_OBJECT
public:
    explicit frmPastelInvImport(QWidget* parent = nullptr);

    // Set IsItem first: setting the record fills the window.
    void setIsItem(bool isItem) { m_isItem = isItem; }
    void setImportObj(clsItem& item);
    void setImportObj(clsRate& charge);

    void Form_Load();
    void Form_Activate();
    void radMultiStoreAll_Click();
    void radMultiStoreSel_Click();
    void chkCreateCostCode_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblCode = nullptr;
    TextBox* txtInvCode = nullptr;
    QLabel* lblDescription = nullptr;
    TextBox* txtInvDescription = nullptr;
    QLabel* lblSellingPrice1 = nullptr;
    TextBox* txtSellingPrice1 = nullptr;
    QLabel* lblInvGroup = nullptr;
    QComboBox* cboInvGroup = nullptr;
    QGroupBox* FrameItemType = nullptr;
    QRadioButton* radPhysicalItem = nullptr;
    QRadioButton* radServiceItem = nullptr;
    QGroupBox* FrameMultiStores = nullptr;
    QRadioButton* radMultiStoreAll = nullptr;
    QRadioButton* radMultiStoreSel = nullptr;
    QTreeWidget* lvMultiStores = nullptr;
    QCheckBox* chkCreateCostCode = nullptr;
    QGroupBox* FrameCostCode = nullptr;
    QLabel* lblCCCode = nullptr;
    TextBox* txtCCCode = nullptr;
    QLabel* lblCCDescription = nullptr;
    TextBox* txtCCDescription = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillInventoryGroups();
    void FillStoreList();
    void sizeStoreColumns();
    void FillFromImportObj();
    void refreshAccept();
    bool ValidateAndCreate();
    void writeBackAndSave(const InvImportWriteBack& codes);
    PackageItemEntries entries() const;

    bool m_isItem = false;
    clsItem* m_item = nullptr;
    clsRate* m_charge = nullptr;
    InvImportRecord m_record;
};

} // namespace qb
