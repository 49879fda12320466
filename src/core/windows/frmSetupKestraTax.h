#pragma once
// The list of the company's own tax codes: one row per code, the chosen one shown below, adding
// and editing through the add/edit dialog, deleting those that no charge or booking carries.
// Closing refreshes the program's tax table. Shown modally.

#include "core/collKestraTax.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace qb {

class ListView;
class TextBox;
class frmAddKestraTax;

class frmSetupKestraTax : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupKestraTax(QWidget* parent = nullptr);
    ~frmSetupKestraTax() override;

    // The list's row reports: a click on a row (its position, the first 1), then the plain click
    // that every press on the list makes, and a double click after both.
    void lvKestraTax_ItemClick(int row);
    void lvKestraTax_Click();
    void lvKestraTax_DblClick();
    void txtTaxCode_Change();
    void btnAddNew_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();
    void reject() override;

    const collKestraTax& Codes() const { return *m_codes; }
    const std::shared_ptr<clsKestraTax>& Current() const { return m_current; }
    frmAddKestraTax& EditWindow() { return *m_editWindow; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadCodes();
    void FillList();
    void ShowCode(const clsKestraTax* code);
    bool OwnCodes() const;

    std::unique_ptr<collKestraTax> m_codes;
    std::shared_ptr<clsKestraTax> m_current;
    std::int16_t m_clickedRow = 0;
    bool m_rowClicked = false;      // set by a click on a row, until the plain click
    bool m_clickWasOnRow = false;   // the last plain click was on a row
    std::unique_ptr<frmAddKestraTax> m_editWindow;

    ListView* lvKestraTax = nullptr;
    TextBox* txtTaxCode = nullptr;
    TextBox* txtTaxDescription = nullptr;
    TextBox* txtTaxPercentage = nullptr;
    QLabel* lblInterface = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
};

// Loads the window, shows it modally (through its modal hook) and unloads it when it returns.
void ShowSetupKestraTax(QWidget* parent = nullptr);

} // namespace qb
