#pragma once
// The quick item list: the hire items of the user's branch, searched and sorted, with the main
// facts of one; adds and edits through the item window, deletes here. RefreshItems tells the
// caller that items changed while the window was open.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qb {

class ListView;
class TextBox;
class frmAddItem;

struct ItemListEntry {
    QString Code;
    QString Description;
    QString Category;
    Currency Price1;
    Currency CostPrice;
    QString PlantNumber;
    std::int16_t TaxCode = 0;
    QString Registration;
    DateTime DateOfPurchase;
    QString SupplierCode;
    QString SupplierDesc;
    Currency ReplacementValue;
    bool Disposed = false;
    std::int32_t Branch = 0;
    QString City;
    QString Country;
};

class frmItemSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmItemSetup(QWidget* parent = nullptr);
    ~frmItemSetup() override;

    bool RefreshItems() const { return m_refreshItems; }
    const std::vector<ItemListEntry>& Entries() const { return m_entries; }

    void btnAddNew_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnCreateCopies_Click();
    void btnClose_Click();
    void reject() override;
    void lvItems_ItemClick(int position);
    void txtSearch_Change();

    ListView* lvItems = nullptr;
    TextBox* txtSearch = nullptr;
    QComboBox* cboSortOrder = nullptr;
    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    TextBox* txtCategory = nullptr;
    TextBox* txtSerialNumber = nullptr;
    QLabel* lblSerialNumber = nullptr;
    TextBox* txtBranch = nullptr;
    QFrame* shapeBranch = nullptr;
    TextBox* txtPrice1 = nullptr;
    TextBox* txtExcl = nullptr;
    TextBox* txtTax = nullptr;
    TextBox* txtCostPrice = nullptr;
    TextBox* txtSupplierCode = nullptr;
    TextBox* txtSupplierDescription = nullptr;
    TextBox* txtDateOfPurchase = nullptr;
    TextBox* txtReplacementValue = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnCreateCopies = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadItemRecords();
    void RefreshItemList();
    int FindItemIndex(const QString& code) const;
    void showPrices();
    bool suitHire() const;

    std::vector<ItemListEntry> m_entries;
    int m_current = -1;
    std::int16_t m_taxCode = 0;
    int m_sortColumn = 0;
    bool m_refreshItems = false;
    frmAddItem* m_itemWindow = nullptr;
};

// Puts the quick item list behind the start-up's and the main window's openers.
void InstallItemWindows();

} // namespace qb
