#pragma once
// The dialog of one customer note: it adds a new note, edits a note the signed-in user wrote, or
// only shows a note another user wrote. The caller sets the note (with its ClientCode), loads the
// dialog, shows it modally and unloads it.

#include <QDialog>
#include <QString>

#include <memory>

class QDateEdit;
class QLabel;
class QPlainTextEdit;

namespace qb {

class TextBox;
class clsCustomerNote;

class frmAddCustomerNote : public QDialog {
    Q_OBJECT
public:
    explicit frmAddCustomerNote(QWidget* parent = nullptr);

    // Set before Form_Load.
    std::shared_ptr<clsCustomerNote> CustomerNote;
    // Kept, not used: the note's own ClientCode is shown and stored.
    QString ClientCode;

    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblClientCode = nullptr;
    TextBox* txtClientCode = nullptr;
    QLabel* lblNoteDate = nullptr;
    QDateEdit* dtpNoteDate = nullptr;
    QPlainTextEdit* txtNote = nullptr;

protected:
    bool event(QEvent* event) override;
};

} // namespace qb
