#pragma once
// Adds or edits one of the company's own tax codes. The list window loads the dialog once and
// reuses the hidden instance: AddNew and EditKestraTax show it modally and return the saved
// record, or nothing when the user cancelled.

#include <QDialog>
#include <QString>

#include <memory>

class QPushButton;

namespace qb {

class TextBox;
class clsKestraTax;

class frmAddKestraTax : public QDialog {
    Q_OBJECT
public:
    explicit frmAddKestraTax(QWidget* parent = nullptr);

    // A new code in add mode: the record written after Accept, null after Cancel.
    std::shared_ptr<clsKestraTax> AddNew();
    // The given code in edit mode, its number locked: the same record, saved with the new values,
    // after Accept; null after Cancel, the record keeping its values.
    std::shared_ptr<clsKestraTax> EditKestraTax(std::shared_ptr<clsKestraTax> record);

    // The record's code as text; writing it loads the row of that code and fills the controls.
    QString TaxCode() const;
    void setTaxCode(const QString& code);

    void txtTaxCode_Change();
    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillControls();
    void Present();
    void sizeForBusinessType();

    std::shared_ptr<clsKestraTax> m_record;
    std::shared_ptr<clsKestraTax> m_edited;  // the caller's record while editing
    bool m_firstActivation = false;
    TextBox* txtTaxCode = nullptr;
    TextBox* txtTaxDescription = nullptr;
    TextBox* txtTaxPercentage = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
