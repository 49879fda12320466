#pragma once
// The item tariff list: every tariff with the current one's details; adds and edits through the
// item tariff window and deletes a tariff no item or booking uses, with its seasonal prices.

#include "items/collCategories.h"

#include <QDialog>

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace qb {

class ListItem;
class ListView;
class TextBox;
class clsCategory;
class frmAddCategory;

class frmSetupCategory : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupCategory(QWidget* parent = nullptr);
    ~frmSetupCategory() override;

    void btnAddNew_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();
    void reject() override;
    // A click on a row (from 1), then the click and double-click that follow it.
    void lvCategories_ItemClick(int position);
    void lvCategories_Click();
    void lvCategories_DblClick();

    std::shared_ptr<clsCategory> CurrentTariff() const { return m_current; }
    frmAddCategory* TariffWindow() const { return m_addCategory; }

    ListView* lvCategories = nullptr;
    TextBox* txtName = nullptr;
    TextBox* txtDescription = nullptr;
    QPlainTextEdit* txtDetailedNotes = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void LoadTariffs();
    void ShowTariffDetails();
    void ClearTariffDetails();

    collCategories m_tariffs;
    std::shared_ptr<clsCategory> m_current;
    frmAddCategory* m_addCategory = nullptr;
    bool m_rowClicked = false;
    bool m_clickOnRow = false;
};

} // namespace qb
