#pragma once
// "Item Category Setup": every item category by code and description; adds and edits through the
// item category dialog (which also holds the sub-categories), deletes a category that neither a
// sub-category nor an item uses. Grid row i shows list entry i.

#include "items/collItemCategory.h"

#include <QDialog>

class QGroupBox;
class QPushButton;

namespace qb {

class TextBox;
class ctlFlexGrid;

class frmSetupItemCategory : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupItemCategory(QWidget* parent = nullptr);
    ~frmSetupItemCategory() override;

    const collItemCategory& Categories() const { return m_categories; }

    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnAddSub_Click();
    void btnClose_Click();

    ctlFlexGrid* cfgItemCategory = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnAddSub = nullptr;
    QPushButton* btnClose = nullptr;
    QGroupBox* frameSearch = nullptr;
    TextBox* txtFilter = nullptr;

private:
    void AddRow(const clsItemCategory& category);
    void WriteRow(std::int32_t row, const clsItemCategory& category);
    std::int32_t selectedPosition() const;
    void EditSelected();

    collItemCategory m_categories;
};

// "Item Category Setup", shown modally over the parent.
void OpenItemCategorySetup(QWidget* parent);

} // namespace qb
