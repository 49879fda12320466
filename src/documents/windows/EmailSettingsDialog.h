#pragma once
// What the statement and quotation e-mail setups share: the message options (send operation,
// subject, message, report after sending), the ten attachment rows with their browse and reset,
// the export folder with its browse and check, and the start question. The title of their
// messages is the window's own.

#include "documents/clsEmailGlobalSettings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;

class EmailSettingsDialog : public QDialog {
    Q_OBJECT
public:
    bool SendMail = false;
    bool SaveSettingsOnly = false;

    void btnCancel_Click();
    void btnFindAttachment_Click(int index);
    void btnResetAll_Click();
    void btnFindExportPath_Click();

    QRadioButton* radSaveOnly = nullptr;
    QRadioButton* radSendDirectly = nullptr;
    TextBox* txtGlobSubject = nullptr;
    QPlainTextEdit* txtGlobMessage = nullptr;
    QCheckBox* chkGenerateReport = nullptr;
    std::array<TextBox*, EmailAttachmentCount> txtAttachment{};
    std::array<QPushButton*, EmailAttachmentCount> btnFindAttachment{};
    QPushButton* btnResetAll = nullptr;
    TextBox* txtExportPath = nullptr;
    QPushButton* btnFindExportPath = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    EmailSettingsDialog(const QString& messageTitle, QWidget* parent);

    // Builds the shared controls on the page; the message grid has rows 0 to 3 taken.
    void buildShared(QWidget* page);
    QGroupBox* frameMessage = nullptr;
    QGridLayout* messageGrid = nullptr;
    QGroupBox* frameAttach = nullptr;
    // The export path row: label, box, button and its note.
    QGridLayout* exportRows(QWidget* page);

    // The controls from a record's shared members (report-after-sending left to the caller).
    template <class Record>
    void showShared(const Record& r);
    // The record's shared members from the controls; false (the record then as it was) when the
    // export folder does not exist.
    template <class Record>
    bool collectShared(Record& r);
    // After the save: closes with SaveSettingsOnly, else asks whether to start; true on Yes.
    bool confirmStart();

    QString m_title;

private:
    void showShared(std::int16_t operation, const QString& subject, const QString& message, const EmailAttachments& a,
                    const QString& exportPath);
    bool collectShared(std::int16_t& operation, QString& subject, QString& message, EmailAttachments& a,
                       QString& exportPath);
};

template <class Record>
void EmailSettingsDialog::showShared(const Record& r)
{
    showShared(r.Operation, r.Subject, r.Message, r, r.EmailTempExportPath);
}

template <class Record>
bool EmailSettingsDialog::collectShared(Record& r)
{
    return collectShared(r.Operation, r.Subject, r.Message, r, r.EmailTempExportPath);
}

} // namespace qb
