#pragma once
// "Item Sub Category Setup": every item sub-category with its category's description; adds and
// edits through the sub-category dialog. Grid row i shows list entry i.

#include "items/collItemSubCategory.h"

#include <QDialog>

class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmSetupItemSubCategory : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupItemSubCategory(QWidget* parent = nullptr);
    ~frmSetupItemSubCategory() override;

    void btnAdd_Click();
    void btnEdit_Click();
    void btnClose_Click();

    ctlFlexGrid* cfgItemSubCategory = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void WriteRow(std::int32_t row, const clsItemSubCategory& sub);

    collItemSubCategory m_subCategories;
};

// "Item Sub Category Setup", shown modally over the parent.
void OpenItemSubCategorySetup(QWidget* parent);

} // namespace qb
