#pragma once
// "Setup Email" for quotations: edits the single quotation e-mail record, with the customer and
// the address in its header and the invoice layout offered ("Forms Designer" only with a PDF
// printer and a custom tax-invoice layout). Load, set the members, show modally, then read
// SendMail and EmailSettingsObject.

#include "documents/windows/EmailSettingsDialog.h"

#include <memory>

class QComboBox;
class QLabel;

namespace qb {

class frmSetupEmailQuote : public EmailSettingsDialog {
    Q_OBJECT
public:
    explicit frmSetupEmailQuote(QWidget* parent = nullptr);

    std::shared_ptr<clsEmailGlobalSettingsQ> EmailSettingsObject;
    // Write-only: the header shows "Email: " and "Customer: " followed by the value.
    void CustEmail(const QString& email);
    void Cust(const QString& customer);

    void Form_Load();
    void btnAccept_Click();
    void cboInvLayout_Click();

    QLabel* lblCust = nullptr;
    QLabel* lblEmail = nullptr;
    QComboBox* cboInvLayout = nullptr;

private:
    std::shared_ptr<clsEmailGlobalSettingsQ> m_settings;
    bool m_loading = false;
    bool m_reselecting = false;
};

// "Email Load": a small window with "Uploading Booking....", placed above the screen's middle.
class frmEmailLoading : public QDialog {
    Q_OBJECT
public:
    explicit frmEmailLoading(QWidget* parent = nullptr);
    void Form_Load();

    QLabel* lblStatus = nullptr;
    QLabel* lblUpload = nullptr;
};

} // namespace qb
