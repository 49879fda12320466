#pragma once
// Adds or edits one item category: its description and inventory category and, when editing,
// its sub-categories, which are added and edited in the sub-category window and saved at once.
// Accept can pass the inventory category on to every item of the category and its charge.

#include "items/collInventoryCategories.h"
#include "items/collItemSubCategory.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class ctlFlexGrid;
class clsItemCategory;

class frmAddItemCategory : public QDialog {
    Q_OBJECT
public:
    explicit frmAddItemCategory(std::shared_ptr<clsItemCategory> ItemCategory, QWidget* parent = nullptr);

    void btnAdd_Click();
    void btnEdit_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    std::shared_ptr<clsItemCategory> ItemCategory;
    collInventoryCategories InventoryCategories;
    collItemSubCategory SubCategories;

    TextBox* txtCode = nullptr;
    QLabel* lblCode = nullptr;
    TextBox* txtDescription = nullptr;
    QComboBox* cboCategory = nullptr;
    QCheckBox* chkCategoryToItem = nullptr;
    QLabel* lblItemSubCategory = nullptr;
    ctlFlexGrid* cfgItemSubCategory = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void AddSubCategoryRow(const clsItemSubCategory& sub);
    void RefreshSubCategoryRow(std::int32_t row, const clsItemSubCategory& sub);
    void OpenSubCategoryWindow(const std::shared_ptr<clsItemSubCategory>& sub);
    void UpdateItemsInventoryCategory();
};

} // namespace qb
