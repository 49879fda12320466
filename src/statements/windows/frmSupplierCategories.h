#pragma once
// The supplier categories: kept in set-up mode (the booking chart's Edit menu), or one picked
// into the open supplier window's category box.

#include "statements/windows/SupplierCodeListWindow.h"

class QLabel;
class QLineEdit;

namespace qb {

class frmSupplierCategories : public SupplierCodeListWindow {
    Q_OBJECT
public:
    explicit frmSupplierCategories(QWidget* parent = nullptr);

    // Set before Form_Load: true for set-up mode, false for the pick.
    void setAddNewCategory(bool value) { m_addNew = value; }
    // The box the pick writes "code - description" into.
    void setCategoryBox(QLineEdit* box) { m_categoryBox = box; }

    // Fixes the mode and fills its list.
    void Form_Load();
    void LoadCategories();
    void cmdAccept_Click();
    void lvwCategory_DblClick();

    ListView* lvwCategoryAdd = nullptr;
    QLabel* lblSelect = nullptr;
    ListView* lvwCategory = nullptr;
    QPushButton* cmdAccept = nullptr;

private:
    bool m_addNew = true;
    QLineEdit* m_categoryBox = nullptr;
};

} // namespace qb
