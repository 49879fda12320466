/*
 * Builds and serves the controls that several e-mail setup dialogs have in common, as a base class
 * that the derived windows lay out and complete. A derived window calls buildShared before
 * anything else here, because the other methods use the widgets it creates. showShared fills the
 * controls from a settings record and collectShared reads them back; the header's templates pass
 * the record's members on by reference, so this code does not depend on the record's type.
 * confirmStart then turns the answer to the start question into SendMail, which can still be read
 * after the dialog has closed.
 */
#include "documents/windows/EmailSettingsDialog.h"

#include "controls/TextBox.h"
#include "core/clsSpecialFolders.h"
#include "core/windows/CodeDialogWidgets.h"
#include "documents/windows/SetupWidgets.h"
#include "platform/ui/Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Captions and patterns alternate, split by '|', and several patterns of one entry are split by
// ';'. Counted from 1, All Files is the fifth entry, which btnFindAttachment_Click preselects by
// number, so adding or moving entries means changing that number too.
const QString AttachmentFilter =
    u"Portable Document Format (.pdf)|*.pdf|Microsoft Word Documents (.docx, .doc)|*.docx; *.doc|"
    u"Microsoft Excel Documents (.xlsx, .xls)|*.xlsx; *.xls|Text Files (.txt)|*.txt|All Files (*.*)|*.*"_s;
constexpr int MaxAttachmentPath = 255;

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QButtonGroup* group)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    // The group makes its buttons exclude each other, while the parent widget keeps ownership of
    // the button.
    group->addButton(r);
    return r;
}

} // namespace

EmailSettingsDialog::EmailSettingsDialog(const QString& messageTitle, QWidget* parent)
    : QDialog(parent), m_title(messageTitle)
{
    setWindowTitle(u"Setup Email"_s);
}

void EmailSettingsDialog::buildShared(QWidget* page)
{
    frameMessage = new QGroupBox(u"Message Options"_s, page);
    auto* sendGroup = new QButtonGroup(this);
    radSaveOnly = option(frameMessage, "radSaveOnly", u"Save Only To Drafts"_s, sendGroup);
    radSendDirectly = option(frameMessage, "radSendDirectly", u"Send Directly"_s, sendGroup);
    txtGlobSubject = codedialog::textBox(frameMessage, "txtGlobSubject");
    txtGlobMessage = new QPlainTextEdit(frameMessage);
    txtGlobMessage->setObjectName(u"txtGlobMessage"_s);
    // Tab moves on to the next control instead of putting a tab character into the message.
    txtGlobMessage->setTabChangesFocus(true);
    chkGenerateReport = codedialog::check(frameMessage, "chkGenerateReport", u"Generate Report After Sending"_s);
    auto* send = new QHBoxLayout;
    send->addWidget(radSaveOnly);
    send->addWidget(radSendDirectly);
    send->addStretch();
    // Kept as a member so that a derived window can add its own rows, from row 4 on.
    messageGrid = new QGridLayout(frameMessage);
    messageGrid->addWidget(codedialog::label(frameMessage, "lblSendOperation", u"Send Operation:"_s), 0, 0);
    messageGrid->addLayout(send, 0, 1);
    messageGrid->addWidget(codedialog::label(frameMessage, "lblGlobSubject", u"Global Subject:"_s), 1, 0);
    messageGrid->addWidget(txtGlobSubject, 1, 1);
    messageGrid->addWidget(codedialog::label(frameMessage, "lblGlobMessage", u"Global Message:"_s), 2, 0, Qt::AlignTop);
    messageGrid->addWidget(txtGlobMessage, 2, 1);
    messageGrid->addWidget(chkGenerateReport, 3, 1);

    frameAttach = new QGroupBox(u"Attachment Options"_s, page);
    auto* attach = new QGridLayout(frameAttach);
    // Object names count from 0 and captions from 1, so txtAttachment_0 stands beside "Attachment
    // 1:". The boxes are locked, so a path gets in through the browse button or from the stored
    // record.
    for (int i = 0; i < EmailAttachmentCount; ++i) {
        txtAttachment[i] = new TextBox(frameAttach);
        txtAttachment[i]->setObjectName(u"txtAttachment_"_s + QString::number(i));
        txtAttachment[i]->setLocked(true);
        btnFindAttachment[i] = setupwidgets::searchButton(frameAttach, u"btnFindAttachment_"_s + QString::number(i));
        attach->addWidget(new QLabel(u"Attachment "_s + QString::number(i + 1) + u":"_s, frameAttach), i, 0);
        attach->addWidget(txtAttachment[i], i, 1);
        attach->addWidget(btnFindAttachment[i], i, 2);
        // The index is captured by value because the loop variable is gone by the time of a click.
        connect(btnFindAttachment[i], &QPushButton::clicked, this, [this, i] { btnFindAttachment_Click(i); });
    }
    btnResetAll = codedialog::button(frameAttach, "btnResetAll", u"Reset All Attachments"_s);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
    // then wipe the attachments.
    btnResetAll->setAutoDefault(false);
    attach->addWidget(btnResetAll, EmailAttachmentCount, 1, Qt::AlignRight);

    // These two are created on the page but put in no layout here; exportRows places them.
    txtExportPath = codedialog::textBox(page, "txtExportPath");
    txtExportPath->setLocked(true);
    btnFindExportPath = setupwidgets::searchButton(page, u"btnFindExportPath"_s);

    connect(btnResetAll, &QPushButton::clicked, this, [this] { btnResetAll_Click(); });
    connect(btnFindExportPath, &QPushButton::clicked, this, [this] { btnFindExportPath_Click(); });
}

// Needs buildShared to have run, since it places the box and button made there. The returned
// layout has no parent, so the caller must add it to one of its own.
QGridLayout* EmailSettingsDialog::exportRows(QWidget* page)
{
    auto* rows = new QGridLayout;
    rows->addWidget(codedialog::label(page, "lblExportPath", u"Export Path:"_s), 0, 0);
    rows->addWidget(txtExportPath, 0, 1);
    rows->addWidget(btnFindExportPath, 0, 2);
    rows->addWidget(codedialog::label(page, "lblExportNote", u"(Leave blank to use default export path)"_s), 1, 1);
    return rows;
}

void EmailSettingsDialog::showShared(std::int16_t operation, const QString& subject, const QString& message,
                                     const EmailAttachments& a, const QString& exportPath)
{
    // A value other than 0 or 1 leaves the buttons alone, so in a fresh dialog neither is checked.
    if (operation == 0)
        radSaveOnly->setChecked(true);
    else if (operation == 1)
        radSendDirectly->setChecked(true);
    txtGlobSubject->setText(subject);
    txtGlobMessage->setPlainText(message);
    for (std::int16_t i = 0; i < EmailAttachmentCount; ++i)
        txtAttachment[i]->setText(a.Attachments(i));
    // A stored folder that no longer exists is not shown. In a fresh dialog the box then stays
    // blank, and the next collectShared stores an empty path.
    if (!exportPath.isEmpty() && QDir(exportPath).exists())
        txtExportPath->setText(exportPath);
}

bool EmailSettingsDialog::collectShared(std::int16_t& operation, QString& subject, QString& message, EmailAttachments& a,
                                        QString& exportPath)
{
    // The folder is checked before any output is written, which is what leaves the record
    // untouched when false is returned.
    const QString folder = txtExportPath->text().trimmed();
    if (!folder.isEmpty() && !QDir(folder).exists()) {
        ui::prompts().msgBox(u"The selected Email Export Path could not be found. Please select a different path or "
                             u"clear the field to use the default path."_s,
                             ui::vbExclamation, m_title);
        return false;
    }
    // With neither button checked, operation keeps the value it came in with.
    if (radSaveOnly->isChecked())
        operation = 0;
    else if (radSendDirectly->isChecked())
        operation = 1;
    subject = txtGlobSubject->text().trimmed();
    message = txtGlobMessage->toPlainText().trimmed();
    for (std::int16_t i = 0; i < EmailAttachmentCount; ++i)
        a.setAttachments(i, txtAttachment[i]->text().trimmed());
    exportPath = folder;
    return true;
}

bool EmailSettingsDialog::confirmStart()
{
    // Accepts the dialog yet returns false, because the result tells whether to start sending and
    // not whether the settings were saved.
    if (SaveSettingsOnly) {
        QDialog::accept();
        return false;
    }
    SendMail = ui::prompts().msgBox(u"Are you sure you wish to start the email process?"_s, ui::vbYesNo | ui::vbExclamation,
                                    m_title) == ui::vbYes;
    // On No the dialog stays open, so the user can change the settings and accept again.
    if (SendMail)
        QDialog::accept();
    return SendMail;
}

void EmailSettingsDialog::btnCancel_Click()
{
    SendMail = false;
    QDialog::reject();
}

void EmailSettingsDialog::btnFindAttachment_Click(int index)
{
    ui::FileDialogRequest request;
    request.title = u"Select Attachment"_s;
    request.initialFolder = clsSpecialFolders().GetUserProfileFolder();
    request.filter = AttachmentFilter;
    request.filterIndex = 5;
    request.flags = ui::cdlOFNFileMustExist;
    const QString path = ui::prompts().openFile(request);
    // No file was chosen, so the attachment already in the row is kept.
    if (path.isEmpty())
        return;
    // The limit itself is allowed: a path of 255 characters passes and one of 256 is refused.
    if (path.size() > MaxAttachmentPath) {
        ui::prompts().msgBox(u"The path to the file with its name cannot be longer than 255 characters. Either move "
                             u"the file or give it a shorter name"_s,
                             ui::vbInformation, m_title);
        return;
    }
    txtAttachment[index]->setText(path);
}

void EmailSettingsDialog::btnResetAll_Click()
{
    // This clears the boxes alone; the record changes at the next collectShared.
    for (TextBox* box : txtAttachment)
        box->clear();
}

void EmailSettingsDialog::btnFindExportPath_Click()
{
    const QString folder = ui::prompts().browseFolder({u"Please choose a folder."_s, QString()});
    // An empty answer blanks the box, which stands for the default path. Otherwise the folder ends
    // in one added '/' if it had none: "C:/Out" becomes "C:/Out/", and "C:/Out/" stays as it is.
    txtExportPath->setText(folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace qb
