#pragma once
// The supplier dialog's "Bank Details" tab: the account to which the supplier is paid
// electronically, kept in the supplier's BankDetails row.

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;

namespace qb {

class TextBox;
class clsBankExport;

class SupplierBankDetails : public QWidget {
    Q_OBJECT
public:
    explicit SupplierBankDetails(QWidget* parent = nullptr);
    ~SupplierBankDetails() override;

    // Shows the stored details of the supplier (code trimmed; empty for a new supplier).
    void LoadBankDetails(const QString& supplierCode);
    // True when the save may go on; after a failed check it calls showTab (the dialog
    // brings this tab to the front), focuses the field and selects its text.
    bool ValidateBankDetails();
    // Writes the tab into the supplier's BankDetails row; runs inside the caller's
    // transaction (it opens none of its own, and raises on failure).
    void SaveBankDetails(const QString& supplierCode);
    // Empties every box (the dialog's ClearTextBoxes).
    void ClearBoxes();

    std::function<void()> showTab;

    QCheckBox* chkElectronicPayment;
    TextBox* txtTransactionCode;
    QComboBox* cboMethodOfPayment;
    QComboBox* cboAccountType;
    TextBox* txtBranchNumber;
    TextBox* txtAccountNumber;
    TextBox* txtAccountName;
    TextBox* txtUserReference;

private:
    void txtTransactionCode_Validate(bool& cancel);
    void numberBox_Validate(TextBox& box, int digits, bool& cancel);
    // Another supplier's or customer's row holds the code.
    bool transactionCodeTaken(const QString& code) const;

    std::unique_ptr<clsBankExport> m_bank;
    // The supplier whose row was loaded: its own transaction code is no clash.
    QString m_supplierCode;
};

} // namespace qb
