#pragma once
// The dialog of one customer note: it adds a new note, edits a note the signed-in user wrote, or
// only shows a note another user wrote. The caller sets the note (with its ClientCode), loads the
// dialog, shows it modally and unloads it.

#include <QDialog>
#include <QString>

#include <memory>

class QDateEdit;
class QPlainTextEdit;
class QPushButton;

namespace qb {

class ListView;
class TextBox;
class clsCustomerNote;
class collCustomerNote;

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

    TextBox* txtClientCode = nullptr;
    QDateEdit* dtpNoteDate = nullptr;
    QPlainTextEdit* txtNote = nullptr;

protected:
    bool event(QEvent* event) override;
};

// The notes of one customer, newest first, with Add, Edit and Delete. Add is offered only for a
// customer that has a code.
class frmSetupCustomerNote : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupCustomerNote(QWidget* parent = nullptr);
    ~frmSetupCustomerNote() override;

    // Set before Form_Load.
    QString ClientCode;

    void Form_Load();
    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();

    ListView* lvwNotes = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void FillList();
    // The position in the collection (1 first) of the selected row; 0 with none.
    std::int32_t SelectedPosition() const;
    void ShowNote(const std::shared_ptr<clsCustomerNote>& note);

    std::unique_ptr<collCustomerNote> mcolNotes;
};

} // namespace qb
