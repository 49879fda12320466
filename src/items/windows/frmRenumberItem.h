#pragma once
// "Renumber Item": moves one hire item to another item category and sub-category under a new
// code, refusing moves that mix item types, and on a synchronisation master while branches still
// wait for item changes; the code is then rewritten throughout the database.

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class clsItem;

class frmRenumberItem : public QDialog {
    Q_OBJECT
public:
    explicit frmRenumberItem(QWidget* parent = nullptr);
    ~frmRenumberItem() override;

    void btnSearchItems_Click();
    void btnSearchItemCategory_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    // Rewrites the code and reports the outcome in the window.
    void RenumberItem(const QString& oldCode, const QString& newCode);

    TextBox* txtExistingItemCode = nullptr;
    QLabel* lblItemDescription = nullptr;
    QPushButton* btnSearchItems = nullptr;
    TextBox* txtItemCategoryCode = nullptr;
    QLabel* lblItemCategoryH = nullptr;
    QPushButton* btnSearchItemCategory = nullptr;
    TextBox* txtItemSubCategoryCode = nullptr;
    QLabel* lblItemSubCategoryH = nullptr;
    QCheckBox* chkChangePastelCode = nullptr;
    QLabel* lblNote = nullptr;
    QLabel* lblUpdate = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    // The background colour of the status line (VB colour number).
    std::int32_t UpdateBackColour() const { return m_updateColour; }

private:
    void LoadExistingItem(const QString& code);
    void SelectSubCategory();
    void ClearSelection();
    void setStatus(const QString& text);
    void setUpdateColour(std::int32_t colour);
    void hideStatus();
    bool CheckBranchesInSync();

    std::shared_ptr<clsItem> m_item;
    QString m_manufacturer;
    QString m_plantNumber;
    std::int32_t m_updateColour = 255;
};

// "Renumber Item", shown modally over the parent.
void OpenRenumberItem(QWidget* parent);

} // namespace qb
