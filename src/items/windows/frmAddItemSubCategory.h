#pragma once
// Adds or edits one item sub-category: its code (proposed at Accept for a new one) and its
// description. The caller sets the record and the two category codes, shows the window modally
// and reads the record's IsNew afterwards: still new means nothing was saved.

#include <QDialog>

#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class clsItemSubCategory;

class frmAddItemSubCategory : public QDialog {
    Q_OBJECT
public:
    explicit frmAddItemSubCategory(QWidget* parent = nullptr);

    // Shows the record; an existing one gets its edit snapshot.
    void setItemSubCategory(std::shared_ptr<clsItemSubCategory> record);
    std::shared_ptr<clsItemSubCategory> ItemSubCategory() const { return m_record; }
    // The item category of a record that has none of its own (a new one).
    std::int32_t ItemCategoryCode = 0;
    // Passed on to the items of the sub-category when they take its values.
    std::int32_t InventoryCategoryCode = 0;

    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    TextBox* txtItemSubCategoryCode = nullptr;
    TextBox* txtItemCategoryCode = nullptr;
    QLabel* lblItemCategoryH = nullptr;
    TextBox* txtDescription = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    std::int32_t GetLastSubCategoryCode() const;

    std::shared_ptr<clsItemSubCategory> m_record;
};

} // namespace qb
