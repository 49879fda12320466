#pragma once
// Adds or edits one category of the restaurant menu (code, description, extra). The list window
// hands over the record, shows the dialog modally and reads the outcome from the record: still
// new means not saved.

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;

namespace qb {

class TextBox;
class clsMenuCategory;

class frmAddMenuCategory : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog on the record: add mode for a new record, edit mode otherwise.
    explicit frmAddMenuCategory(std::shared_ptr<clsMenuCategory> MenuCategory, QWidget* parent = nullptr);

    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    std::shared_ptr<clsMenuCategory> MenuCategory;

private:
    bool m_add = false;
    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    QCheckBox* chkExtra = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
