#pragma once
// Adds or edits one payment-terms code. The caller sets PaymentTerms, shows the dialog modally and
// reads the outcome from the record: a saved record is no longer new.

#include <QDialog>

#include <memory>

class QPushButton;

namespace qb {

class TextBox;
class clsPaymentTerms;

class frmAddPaymentTerms : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog on the record: add mode for a new record, edit mode otherwise.
    explicit frmAddPaymentTerms(std::shared_ptr<clsPaymentTerms> PaymentTerms, QWidget* parent = nullptr);

    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    std::shared_ptr<clsPaymentTerms> PaymentTerms;
    TextBox* txtPTCode = nullptr;
    TextBox* txtDescription = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPaymentTerms();
    bool ShowValidationMessage(const QString& message, TextBox* box);

    bool m_add = false;
};

} // namespace qb
