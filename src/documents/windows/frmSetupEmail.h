#pragma once
// "Setup Email": edits the e-mail settings of one report type. The caller sets ReportType,
// LockInclude and StatementOnly, calls Form_Load, sets SaveSettingsOnly and shows the window
// modally; afterwards SendMail says whether the user started the e-mail run, with the saved record
// in EmailSettingsObject. The close box and Cancel save nothing.

#include "documents/windows/EmailSettingsDialog.h"

#include <cstdint>
#include <memory>

class QComboBox;

namespace qb {

// The one invoice layout a statement e-mail offers, as the company and workstation settings
// choose it.
QString StatementInvoiceLayoutName();

class frmSetupEmail : public EmailSettingsDialog {
    Q_OBJECT
public:
    explicit frmSetupEmail(QWidget* parent = nullptr);

    std::shared_ptr<clsEmailGlobalSettings> EmailSettingsObject;
    std::int16_t ReportType = 0;
    bool StatementOnly = false;
    bool LockInclude = false;

    void Form_Load();
    void btnAccept_Click();

    QCheckBox* chkIncludeSignature = nullptr;
    QRadioButton* radStatementOnly = nullptr;
    QRadioButton* radInvoiceOnly = nullptr;
    QRadioButton* radAllDocs = nullptr;
    QRadioButton* radPastelStatement = nullptr;
    QRadioButton* radKestraStatement = nullptr;
    QComboBox* cboStatementLayout = nullptr;
    QComboBox* cboInvLayout = nullptr;

private:
    std::shared_ptr<clsEmailGlobalSettings> m_settings;
};

// The chart's "Customer Emails": edit and save only.
void ShowSetupEmail(QWidget* parent);

} // namespace qb
