/*
 * Builds the email settings dialog, moves values between its controls and two stored objects (the
 * email settings and the mail server settings), and offers two ways to open it: one just to edit,
 * one to start a statement email run. A caller sets ReportType, LockInclude and StatementOnly
 * before Form_Load, which reads them, and then shows the dialog modally. Form_Load must run before
 * btnAccept_Click, because it creates the settings object that Accept fills and saves. The run's
 * caller learns the outcome from SendMail and EmailSettingsObject once the dialog has closed.
 */
#include "documents/windows/frmSetupEmail.h"

#include "bookings/ChartSettings.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/SignedInObjects.h"
#include "core/clsParameters.h"
#include "core/windows/CodeDialogWidgets.h"
#include "documents/windows/SetupWidgets.h"
#include "platform/system/Globals.h"
#include "statements/StatementEmailRun.h"
#include "platform/ui/Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Clears this dialog's modal hook when the globals are reset, so a hook installed earlier does not
// carry over.
const globals::ResetRegistrar reset([] { modalHook<frmSetupEmail>() = nullptr; });

// The button joins the given group, which makes it exclusive with the others there whatever widget
// holds them. The caller still has to place it in a layout.
QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QButtonGroup* group)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    group->addButton(r);
    return r;
}

} // namespace

// The tests run in order of precedence: Ghana VAT wins over everything, then either currency being
// set, and only then the preprint setting. With an own currency set and a preprint value of 1, the
// result is "Custom Invoice", not "Preprint Invoice".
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
    // Form_Load still adds this null string as an item, so the list has a blank entry at index 0
    // instead of being empty.
    default: return QString();
    }
}

// The shared controls are built first, since the rest adds rows to messageGrid and places
// frameMessage and frameAttach in the columns.
frmSetupEmail::frmSetupEmail(QWidget* parent) : EmailSettingsDialog(u"Quellbay"_s, parent)
{
    setObjectName(u"frmSetupEmail"_s);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(u"tabSettings"_s);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, u"Global Settings"_s);
    buildShared(page);

    chkIncludeSignature = codedialog::check(frameMessage, "chkIncludeSignature", u"Include Default Outlook Signature"_s);
    auto* frameDocs = new QWidget(frameMessage);
    frameDocs->setObjectName(u"frameDocs"_s);
    auto* docsGroup = new QButtonGroup(this);
    radStatementOnly = option(frameDocs, "radStatementOnly", u"Statement Only"_s, docsGroup);
    radInvoiceOnly = option(frameDocs, "radInvoiceOnly", u"Invoices Only"_s, docsGroup);
    radAllDocs = option(frameDocs, "radAllDocs", u"Statement and Invoices"_s, docsGroup);
    // Gives the group a selection from the start; it stays if the stored preference matches none
    // of the three buttons.
    radStatementOnly->setChecked(true);
    auto* docs = new QHBoxLayout(frameDocs);
    docs->setContentsMargins(0, 0, 0, 0);
    docs->addWidget(radStatementOnly);
    docs->addWidget(radInvoiceOnly);
    docs->addWidget(radAllDocs);
    docs->addStretch();
    messageGrid->addWidget(chkIncludeSignature, 4, 1);
    messageGrid->addWidget(codedialog::label(frameMessage, "lblDocs", u"Documents to include:"_s), 5, 0);
    messageGrid->addWidget(frameDocs, 5, 1);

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
    QGridLayout* below = exportRows(page);
    below->addWidget(codedialog::label(page, "lblInvLayout", u"Invoice Layout:"_s), 2, 0);
    below->addWidget(cboInvLayout, 2, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(frameMessage);
    left->addWidget(frameStatement);
    left->addLayout(below);
    left->addStretch();
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left, 1);
    columns->addWidget(frameAttach, 1);

    auto* serverPage = new QWidget(tabs);
    serverPage->setObjectName(u"pageMailServer"_s);
    tabs->addTab(serverPage, u"Mail Server"_s);
    auto* frameServer = new QGroupBox(u"Outgoing Mail Server (Send Directly)"_s, serverPage);
    frameServer->setObjectName(u"frameServer"_s);
    txtSmtpHost = codedialog::textBox(frameServer, "txtSmtpHost", 255);
    txtSmtpPort = codedialog::textBox(frameServer, "txtSmtpPort", 5);
    // The list index is cast straight to SmtpSecurity and back, so these entries must keep the
    // order of the enum's values.
    cboSmtpSecurity = codedialog::dropDown(frameServer, "cboSmtpSecurity", {u"None"_s, u"STARTTLS"_s, u"SSL/TLS"_s});
    txtSmtpUser = codedialog::textBox(frameServer, "txtSmtpUser", 255);
    txtSmtpPassword = codedialog::textBox(frameServer, "txtSmtpPassword", 128);
    txtSmtpPassword->setEchoMode(QLineEdit::Password);
    txtSenderAddress = codedialog::textBox(frameServer, "txtSenderAddress", 255);
    auto* server = new QGridLayout(frameServer);
    const std::pair<const char*, QString> captions[] = {
        {"lblSmtpHost", u"Server:"_s},       {"lblSmtpPort", u"Port:"_s},          {"lblSmtpSecurity", u"Security:"_s},
        {"lblSmtpUser", u"User Name:"_s},    {"lblSmtpPassword", u"Password:"_s}, {"lblSenderAddress", u"Sender Address:"_s}};
    // Runs parallel to captions: entry n of one labels entry n of the other. A new field needs a
    // place in both, a higher loop limit and a later row for the note below.
    QWidget* const boxes[] = {txtSmtpHost, txtSmtpPort, cboSmtpSecurity, txtSmtpUser, txtSmtpPassword, txtSenderAddress};
    for (int row = 0; row < 6; ++row) {
        server->addWidget(codedialog::label(frameServer, captions[row].first, captions[row].second), row, 0);
        server->addWidget(boxes[row], row, 1);
    }
    server->addWidget(codedialog::label(frameServer, "lblServerNote",
                                        u"(\"Save Only To Drafts\" needs no server: the messages are saved in the "
                                        "\"Email Drafts\" folder of the settings folder)"_s),
                      6, 0, 1, 2);
    server->setColumnStretch(1, 1);
    auto* serverColumn = new QVBoxLayout(serverPage);
    serverColumn->addWidget(frameServer);
    serverColumn->addStretch();
    // A security picked for the first time brings the port that goes with it.
    connect(cboSmtpSecurity, &QComboBox::activated, this, [this](int index) {
        const QString port = txtSmtpPort->text().trimmed();
        // Only an empty box or one of these usual mail ports is replaced, so a hand-typed 2525
        // survives a change of security. The activated signal comes from the user's choice and not
        // from setCurrentIndex, so Form_Load does not trigger this.
        if (port.isEmpty() || port == u"25" || port == u"465" || port == u"587")
            txtSmtpPort->setText(QString::number(EmailServerSettings::DefaultPort(static_cast<SmtpSecurity>(index))));
    });

    // Supplies btnAccept and btnCancel, so it has to come before the two connections below.
    QHBoxLayout* buttons = setupwidgets::acceptCancel(this, btnAccept, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

// Drops the result of any earlier showing and starts from freshly loaded settings for the current
// ReportType.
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
        // The list gets a single entry, worked out from the parameters and not from the stored
        // layout, so Accept saves layout index 0 for statements.
        cboInvLayout->clear();
        cboInvLayout->addItem(StatementInvoiceLayoutName());
        cboInvLayout->setCurrentIndex(0);
        // A stored value outside 0 to 2 gives a null pointer and leaves the current selection
        // alone.
        if (QRadioButton* r = s.IncludeDocsPref == 0   ? radStatementOnly
                              : s.IncludeDocsPref == 1 ? radInvoiceOnly
                              : s.IncludeDocsPref == 2 ? radAllDocs
                                                       : nullptr)
            r->setChecked(true);
    }
    showShared(s);
    if (ReportType != 2)
        chkGenerateReport->setChecked(s.GenerateReport);
    chkIncludeSignature->setChecked(s.AddDefaultSignature);
    // A fresh object is assigned before loading so nothing from a previous load lingers. It then
    // serves as the base that Accept copies.
    m_server = EmailServerSettings();
    m_server.Load();
    txtSmtpHost->setText(m_server.Host);
    txtSmtpPort->setText(QString::number(m_server.Port));
    cboSmtpSecurity->setCurrentIndex(static_cast<int>(m_server.Security));
    txtSmtpUser->setText(m_server.User);
    txtSmtpPassword->setText(m_server.Password);
    txtSenderAddress->setText(m_server.SenderAddress);
    // Comes after the stored preference has been applied, so the caller's choice wins. With a
    // stored 1 (invoices only) and StatementOnly false, radAllDocs ends up checked, and Accept
    // then saves 2.
    if (LockInclude) {
        for (QRadioButton* r : {radStatementOnly, radInvoiceOnly, radAllDocs})
            r->setEnabled(false);
        (StatementOnly ? radStatementOnly : radAllDocs)->setChecked(true);
    }
}

// Gathers and checks everything first, then saves both objects, then asks whether to start.
void frmSetupEmail::btnAccept_Click()
{
    clsEmailGlobalSettings& s = *m_settings;
    const bool statement = ReportType == 0;
    // Works on a copy, so a refused entry leaves m_server as loaded. The server check comes first:
    // with a bad port, collectShared is not called and nothing is saved.
    EmailServerSettings server = m_server;
    if (!collectServer(server) || !collectShared(s))
        return;
    s.GenerateReport = statement && chkGenerateReport->isChecked();
    // Report types other than 0 store fixed values here and for the report, Pastel and invoice
    // fields below, whatever the controls show.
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
    s.SuppStatSeparated = false;
    s.FDInvoicePath.clear();
    s.AddDefaultSignature = chkIncludeSignature->isChecked();
    s.SaveSettings();
    server.Save();
    m_server = server;
    // Both saves are already done, so a false answer keeps the edited settings but does not hand
    // them over. EmailSettingsObject then stays null from Form_Load, and OpenStatementEmailSetup
    // returns false.
    if (confirmStart())
        EmailSettingsObject = m_settings;
}

// Checks the port before writing any field, so on failure the passed object is unchanged. " 587 "
// is accepted after trimming; an empty box, letters, 0 and 65536 are refused with a message. An
// empty host passes, since saving to drafts needs no server.
bool frmSetupEmail::collectServer(EmailServerSettings& server)
{
    bool ok = false;
    const int port = txtSmtpPort->text().trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        ui::prompts().msgBox(u"The mail server's port must be a number from 1 to 65535."_s, ui::vbExclamation, m_title);
        txtSmtpPort->setFocus();
        return false;
    }
    server.Host = txtSmtpHost->text().trimmed();
    server.Port = port;
    // With nothing selected the index is -1, which becomes 0, the "None" entry.
    server.Security = static_cast<SmtpSecurity>(std::max(0, cboSmtpSecurity->currentIndex()));
    server.User = txtSmtpUser->text().trimmed();
    // Unlike the other texts, the password is not trimmed, because leading or trailing spaces may
    // belong to it.
    server.Password = txtSmtpPassword->text();
    server.SenderAddress = txtSenderAddress->text().trimmed();
    return true;
}

// Opens the dialog for editing only: the documents choice stays unlocked and no result is passed
// back.
void ShowSetupEmail(QWidget* parent)
{
    frmSetupEmail w(parent);
    w.LockInclude = false;
    w.Form_Load();
    w.SaveSettingsOnly = true;
    showModal(w);
}

// Returns true only if the user accepted and a send was confirmed; otherwise settings is left
// untouched. The documents choice is locked to statementOnly and is not copied back, as the caller
// already knows it.
bool OpenStatementEmailSetup(QWidget* parent, bool statementOnly, StatementEmailSettings& settings)
{
    frmSetupEmail w(parent);
    w.ReportType = 0;
    w.LockInclude = true;
    w.StatementOnly = statementOnly;
    w.Form_Load();
    w.SaveSettingsOnly = false;
    showModal(w);
    if (!w.SendMail || !w.EmailSettingsObject)
        return false;
    // Refers to an object that w keeps alive, so it is valid until this function returns.
    const clsEmailGlobalSettings& chosen = *w.EmailSettingsObject;
    settings.Operation = chosen.Operation;
    settings.GenerateReport = chosen.GenerateReport;
    settings.AddDefaultSignature = chosen.AddDefaultSignature;
    for (std::int16_t i = 0; i < EmailAttachmentCount; ++i)
        settings.Attachments[static_cast<std::size_t>(i)] = chosen.Attachments(i);
    // Subject, message and export path are read again from storage instead of from the dialog's
    // object; Accept saved them before the dialog closed, so the run uses the stored texts.
    clsEmailGlobalSettings stored;
    stored.LoadSettings(0);
    settings.Subject = stored.Subject;
    settings.Message = stored.Message;
    settings.EmailTempExportPath = stored.EmailTempExportPath;
    return true;
}

} // namespace qb
