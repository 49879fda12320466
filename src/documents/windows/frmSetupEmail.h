#pragma once
// "Setup Email": edits the e-mail settings of one report type. The caller sets ReportType,
// LockInclude and StatementOnly, calls Form_Load, sets SaveSettingsOnly and shows the window
// modally; afterwards SendMail says whether the user started the e-mail run, with the saved record
// in EmailSettingsObject. The close box and Cancel save nothing.

#include "documents/clsEmailGlobalSettings.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;

// The one invoice layout a statement e-mail offers, as the company and workstation settings
// choose it.
QString StatementInvoiceLayoutName();

class frmSetupEmail : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupEmail(QWidget* parent = nullptr);

    bool SendMail = false;
    std::shared_ptr<clsEmailGlobalSettings> EmailSettingsObject;
    std::int16_t ReportType = 0;
    bool SaveSettingsOnly = false;
    bool StatementOnly = false;
    bool LockInclude = false;

    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();
    void btnFindAttachment_Click(int index);
    void btnResetAll_Click();
    void btnFindExportPath_Click();

    QRadioButton* radSaveOnly = nullptr;
    QRadioButton* radSendDirectly = nullptr;
    TextBox* txtGlobSubject = nullptr;
    QPlainTextEdit* txtGlobMessage = nullptr;
    QCheckBox* chkGenerateReport = nullptr;
    QCheckBox* chkIncludeSignature = nullptr;
    QRadioButton* radStatementOnly = nullptr;
    QRadioButton* radInvoiceOnly = nullptr;
    QRadioButton* radAllDocs = nullptr;
    std::array<TextBox*, EmailAttachmentCount> txtAttachment{};
    std::array<QPushButton*, EmailAttachmentCount> btnFindAttachment{};
    QPushButton* btnResetAll = nullptr;
    QRadioButton* radPastelStatement = nullptr;
    QRadioButton* radKestraStatement = nullptr;
    QComboBox* cboStatementLayout = nullptr;
    QComboBox* cboInvLayout = nullptr;
    TextBox* txtExportPath = nullptr;
    QPushButton* btnFindExportPath = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    std::shared_ptr<clsEmailGlobalSettings> m_settings;
};

// The chart's "Customer Emails": edit and save only.
void ShowSetupEmail(QWidget* parent);

} // namespace qb
