#include "documents/windows/frmSetupEmail.h"

#include "bookings/ChartSettings.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/SignedInObjects.h"
#include "core/clsParameters.h"
#include "core/clsSpecialFolders.h"
#include "core/windows/CodeDialogWidgets.h"
#include "documents/windows/SetupWidgets.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmSetupEmail>() = nullptr; });

const QString AttachmentFilter =
    u"Portable Document Format (.pdf)|*.pdf|Microsoft Word Documents (.docx, .doc)|*.docx; *.doc|"
    u"Microsoft Excel Documents (.xlsx, .xls)|*.xlsx; *.xls|Text Files (.txt)|*.txt|All Files (*.*)|*.*"_s;
constexpr int MaxAttachmentPath = 255;

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QButtonGroup* group)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    group->addButton(r);
    return r;
}

QString withSeparator(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

} // namespace

QString StatementInvoiceLayoutName()
{
    const clsParameters& p = LoadedParameters();
    if (p.UseGhanaVAT())
        return u"Ghana VAT Invoice"_s;
    if (!p.OwnCurrency().isEmpty() || !p.ForeignCurrency().isEmpty())
        return u"Custom Invoice"_s;
    switch (InvoicePreprint()) {
    case 0: return p.DisplayMXDiscount() ? u"Discount Invoice"_s : u"Default Invoice"_s;
    case 1: return u"Preprint Invoice"_s;
    case 2: return u"Custom Invoice"_s;
    default: return QString();
    }
}

frmSetupEmail::frmSetupEmail(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupEmail"_s);
    setWindowTitle(u"Setup Email"_s);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(u"tabSettings"_s);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, u"Global Settings"_s);

    auto* frameMessage = new QGroupBox(u"Message Options"_s, page);
    auto* sendGroup = new QButtonGroup(this);
    radSaveOnly = option(frameMessage, "radSaveOnly", u"Save Only To Drafts"_s, sendGroup);
    radSendDirectly = option(frameMessage, "radSendDirectly", u"Send Directly"_s, sendGroup);
    txtGlobSubject = codedialog::textBox(frameMessage, "txtGlobSubject");
    txtGlobMessage = new QPlainTextEdit(frameMessage);
    txtGlobMessage->setObjectName(u"txtGlobMessage"_s);
    txtGlobMessage->setTabChangesFocus(true);
    chkGenerateReport = codedialog::check(frameMessage, "chkGenerateReport", u"Generate Report After Sending"_s);
    chkIncludeSignature = codedialog::check(frameMessage, "chkIncludeSignature", u"Include Default Outlook Signature"_s);
    auto* frameDocs = new QWidget(frameMessage);
    frameDocs->setObjectName(u"frameDocs"_s);
    auto* docsGroup = new QButtonGroup(this);
    radStatementOnly = option(frameDocs, "radStatementOnly", u"Statement Only"_s, docsGroup);
    radInvoiceOnly = option(frameDocs, "radInvoiceOnly", u"Invoices Only"_s, docsGroup);
    radAllDocs = option(frameDocs, "radAllDocs", u"Statement and Invoices"_s, docsGroup);
    radStatementOnly->setChecked(true);

    auto* send = new QHBoxLayout;
    send->addWidget(radSaveOnly);
    send->addWidget(radSendDirectly);
    send->addStretch();
    auto* docs = new QHBoxLayout(frameDocs);
    docs->setContentsMargins(0, 0, 0, 0);
    docs->addWidget(radStatementOnly);
    docs->addWidget(radInvoiceOnly);
    docs->addWidget(radAllDocs);
    docs->addStretch();
    auto* message = new QGridLayout(frameMessage);
    message->addWidget(codedialog::label(frameMessage, "lblSendOperation", u"Send Operation:"_s), 0, 0);
    message->addLayout(send, 0, 1);
    message->addWidget(codedialog::label(frameMessage, "lblGlobSubject", u"Global Subject:"_s), 1, 0);
    message->addWidget(txtGlobSubject, 1, 1);
    message->addWidget(codedialog::label(frameMessage, "lblGlobMessage", u"Global Message:"_s), 2, 0, Qt::AlignTop);
    message->addWidget(txtGlobMessage, 2, 1);
    message->addWidget(chkGenerateReport, 3, 1);
    message->addWidget(chkIncludeSignature, 4, 1);
    message->addWidget(codedialog::label(frameMessage, "lblDocs", u"Documents to include:"_s), 5, 0);
    message->addWidget(frameDocs, 5, 1);

    auto* frameAttach = new QGroupBox(u"Attachment Options"_s, page);
    auto* attach = new QGridLayout(frameAttach);
    for (int i = 0; i < EmailAttachmentCount; ++i) {
        txtAttachment[i] = new TextBox(frameAttach);
        txtAttachment[i]->setObjectName(u"txtAttachment_"_s + QString::number(i));
        txtAttachment[i]->setLocked(true);
        btnFindAttachment[i] = setupwidgets::searchButton(frameAttach, u"btnFindAttachment_"_s + QString::number(i));
        attach->addWidget(new QLabel(u"Attachment "_s + QString::number(i + 1) + u":"_s, frameAttach), i, 0);
        attach->addWidget(txtAttachment[i], i, 1);
        attach->addWidget(btnFindAttachment[i], i, 2);
        connect(btnFindAttachment[i], &QPushButton::clicked, this, [this, i] { btnFindAttachment_Click(i); });
    }
    btnResetAll = codedialog::button(frameAttach, "btnResetAll", u"Reset All Attachments"_s);
    btnResetAll->setAutoDefault(false);
    attach->addWidget(btnResetAll, EmailAttachmentCount, 1, Qt::AlignRight);

    auto* frameStatement = new QGroupBox(u"Statement Options"_s, page);
    auto* statementGroup = new QButtonGroup(this);
    radPastelStatement = option(frameStatement, "radPastelStatement", u"Pastel Statement"_s, statementGroup);
    radKestraStatement = option(frameStatement, "radKestraStatement", u"Kestra Statement"_s, statementGroup);
    cboStatementLayout = codedialog::dropDown(frameStatement, "cboStatementLayout", {});
    auto* statement = new QGridLayout(frameStatement);
    statement->addWidget(radPastelStatement, 0, 0);
    statement->addWidget(radKestraStatement, 0, 1);
    statement->addWidget(codedialog::label(frameStatement, "lblStatementLayout", u"Statement Layout:"_s), 1, 0);
    statement->addWidget(cboStatementLayout, 1, 1);

    cboInvLayout = codedialog::dropDown(page, "cboInvLayout", {});
    txtExportPath = codedialog::textBox(page, "txtExportPath");
    txtExportPath->setLocked(true);
    btnFindExportPath = setupwidgets::searchButton(page, u"btnFindExportPath"_s);
    auto* below = new QGridLayout;
    below->addWidget(codedialog::label(page, "lblInvLayout", u"Invoice Layout:"_s), 0, 0);
    below->addWidget(cboInvLayout, 0, 1);
    below->addWidget(codedialog::label(page, "lblExportPath", u"Export Path:"_s), 1, 0);
    below->addWidget(txtExportPath, 1, 1);
    below->addWidget(btnFindExportPath, 1, 2);
    below->addWidget(codedialog::label(page, "lblExportNote", u"(Leave blank to use default export path)"_s), 2, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(frameMessage);
    left->addWidget(frameStatement);
    left->addLayout(below);
    left->addStretch();
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left, 1);
    columns->addWidget(frameAttach, 1);

    QHBoxLayout* buttons = setupwidgets::acceptCancel(this, btnAccept, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnResetAll, &QPushButton::clicked, this, [this] { btnResetAll_Click(); });
    connect(btnFindExportPath, &QPushButton::clicked, this, [this] { btnFindExportPath_Click(); });
    SetFirstSize(*this);
}

void frmSetupEmail::Form_Load()
{
    SendMail = false;
    EmailSettingsObject.reset();
    m_settings = std::make_shared<clsEmailGlobalSettings>();
    m_settings->LoadSettings(ReportType);
    setWindowIcon(MainWindowIcon());
    const clsEmailGlobalSettings& s = *m_settings;
    if (ReportType == 0) {
        for (QRadioButton* r : {radStatementOnly, radInvoiceOnly, radAllDocs})
            r->setVisible(true);
        radKestraStatement->setChecked(true);
        radPastelStatement->setVisible(false);
        cboInvLayout->clear();
        cboInvLayout->addItem(StatementInvoiceLayoutName());
        cboInvLayout->setCurrentIndex(0);
        if (QRadioButton* r = s.IncludeDocsPref == 0   ? radStatementOnly
                              : s.IncludeDocsPref == 1 ? radInvoiceOnly
                              : s.IncludeDocsPref == 2 ? radAllDocs
                                                       : nullptr)
            r->setChecked(true);
    }
    if (s.Operation == 0)
        radSaveOnly->setChecked(true);
    else if (s.Operation == 1)
        radSendDirectly->setChecked(true);
    txtGlobSubject->setText(s.Subject);
    txtGlobMessage->setPlainText(s.Message);
    for (std::int16_t i = 0; i < EmailAttachmentCount; ++i)
        txtAttachment[i]->setText(s.Attachments(i));
    if (ReportType != 2)
        chkGenerateReport->setChecked(s.GenerateReport);
    chkIncludeSignature->setChecked(s.AddDefaultSignature);
    if (!s.EmailTempExportPath.isEmpty() && QDir(s.EmailTempExportPath).exists())
        txtExportPath->setText(s.EmailTempExportPath);
    if (LockInclude) {
        for (QRadioButton* r : {radStatementOnly, radInvoiceOnly, radAllDocs})
            r->setEnabled(false);
        (StatementOnly ? radStatementOnly : radAllDocs)->setChecked(true);
    }
}

void frmSetupEmail::btnAccept_Click()
{
    clsEmailGlobalSettings& s = *m_settings;
    const bool statement = ReportType == 0;
    const QString folder = txtExportPath->text().trimmed();
    if (!folder.isEmpty() && !QDir(folder).exists()) {
        ui::prompts().msgBox(u"The selected Email Export Path could not be found. Please select a different path or "
                             u"clear the field to use the default path."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    if (radSaveOnly->isChecked())
        s.Operation = 0;
    else if (radSendDirectly->isChecked())
        s.Operation = 1;
    s.Subject = txtGlobSubject->text().trimmed();
    s.Message = txtGlobMessage->toPlainText().trimmed();
    for (std::int16_t i = 0; i < EmailAttachmentCount; ++i)
        s.setAttachments(i, txtAttachment[i]->text().trimmed());
    s.GenerateReport = statement && chkGenerateReport->isChecked();
    if (!statement)
        s.IncludeDocsPref = 0;
    else if (radStatementOnly->isChecked())
        s.IncludeDocsPref = 0;
    else if (radInvoiceOnly->isChecked())
        s.IncludeDocsPref = 1;
    else if (radAllDocs->isChecked())
        s.IncludeDocsPref = 2;
    s.StatementLayout = 0;
    s.StatementPeriod = 0;
    s.UsePastelStatement = statement && radPastelStatement->isChecked();
    s.InvoiceLayout = statement ? static_cast<std::int16_t>(cboInvLayout->currentIndex()) : std::int16_t{-1};
    s.InvoiceIncludePref = statement ? 1 : 0;
    s.EmailTempExportPath = folder;
    s.SuppStatSeparated = false;
    s.FDInvoicePath.clear();
    s.AddDefaultSignature = chkIncludeSignature->isChecked();
    s.SaveSettings();
    if (SaveSettingsOnly) {
        QDialog::accept();
        return;
    }
    if (ui::prompts().msgBox(u"Are you sure you wish to start the email process?"_s, ui::vbYesNo | ui::vbExclamation,
                             u"Quellbay"_s) == ui::vbYes) {
        SendMail = true;
        EmailSettingsObject = m_settings;
        QDialog::accept();
    } else {
        SendMail = false;
    }
}

void frmSetupEmail::btnCancel_Click()
{
    SendMail = false;
    QDialog::reject();
}

void frmSetupEmail::btnFindAttachment_Click(int index)
{
    ui::FileDialogRequest request;
    request.title = u"Select Attachment"_s;
    request.initialFolder = clsSpecialFolders().GetUserProfileFolder();
    request.filter = AttachmentFilter;
    request.filterIndex = 5;
    request.flags = ui::cdlOFNFileMustExist;
    const QString path = ui::prompts().openFile(request);
    if (path.isEmpty())
        return;
    if (path.size() > MaxAttachmentPath) {
        ui::prompts().msgBox(u"The path to the file with its name cannot be longer than 255 characters. Either move "
                             u"the file or give it a shorter name"_s,
                             ui::vbInformation, u"Quellbay"_s);
        return;
    }
    txtAttachment[index]->setText(path);
}

void frmSetupEmail::btnResetAll_Click()
{
    for (TextBox* box : txtAttachment)
        box->clear();
}

void frmSetupEmail::btnFindExportPath_Click()
{
    const QString folder = ui::prompts().browseFolder({u"Please choose a folder."_s, QString()});
    txtExportPath->setText(folder.isEmpty() ? QString() : withSeparator(folder));
}

void ShowSetupEmail(QWidget* parent)
{
    frmSetupEmail w(parent);
    w.LockInclude = false;
    w.Form_Load();
    w.SaveSettingsOnly = true;
    showModal(w);
}

} // namespace qb
