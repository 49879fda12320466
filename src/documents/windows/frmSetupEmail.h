#pragma once
// "Setup Email": edits the e-mail settings of one report type. The caller sets ReportType,
// LockInclude and StatementOnly, calls Form_Load, sets SaveSettingsOnly and shows the window
// modally; afterwards SendMail says whether the user started the e-mail run, with the saved record
// in EmailSettingsObject. The close box and Cancel save nothing.

#include "documents/EmailServerSettings.h"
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

    // "Mail Server": where "Send Directly" sends, kept with the statement's settings.
    TextBox* txtSmtpHost = nullptr;
    TextBox* txtSmtpPort = nullptr;
    QComboBox* cboSmtpSecurity = nullptr;
    TextBox* txtSmtpUser = nullptr;
    TextBox* txtSmtpPassword = nullptr;
    TextBox* txtSenderAddress = nullptr;

private:
    // False (after saying why) when the port is not a number from 1 to 65535.
    bool collectServer(EmailServerSettings& server);

    std::shared_ptr<clsEmailGlobalSettings> m_settings;
    EmailServerSettings m_server;
};

// The chart's "Customer Emails": edit and save only.
void ShowSetupEmail(QWidget* parent);

struct StatementEmailSettings;
// The statement window's "Email": the setup with the documents fixed by the window's choice; when
// the user starts the run, its settings: the send choices and attachments of the saved record, the
// subject, message and export path read again from the database. False when not started.
bool OpenStatementEmailSetup(QWidget* parent, bool statementOnly, StatementEmailSettings& settings);

} // namespace qb
