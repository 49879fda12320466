/*
 * Shows one customer note for adding, editing or reading, and writes it back on Accept. Form_Load
 * picks the mode from the note and the signed-in user, and records it in the window title.
 * btnAccept_Click reads that title to decide between saving and dropping the edit. CustomerNote
 * must be set before Form_Load, and both buttons merely hide the dialog.
 */
#include "customers/windows/frmAddCustomerNote.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsUser.h"
#include "customers/clsCustomerNote.h"
#include "customers/windows/RecordDialogForm.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmAddCustomerNote>() = nullptr; });

// Gives 0 when nobody is signed in.
std::int32_t signedInUserId() { return CurrentUser() ? CurrentUser()->Id() : 0; }

// Doubles as the marker of the read-only mode: btnAccept_Click compares the window title with it,
// so both must keep using this one constant.
const QString kView = u"View Customer Note"_s;

} // namespace

frmAddCustomerNote::frmAddCustomerNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddCustomerNote"_s);
    setWindowTitle(u"Add Customer Note"_s);
    setModal(true);
    auto* form = new QFormLayout(this);
    txtClientCode = new TextBox(this);
    txtClientCode->setObjectName(u"txtClientCode"_s);
    lblClientCode = new QLabel(u"Client Code"_s, this);
    lblClientCode->setObjectName(u"lblClientCode"_s);
    form->addRow(lblClientCode, txtClientCode);
    dtpNoteDate = new QDateEdit(this);
    dtpNoteDate->setObjectName(u"dtpNoteDate"_s);
    dtpNoteDate->setCalendarPopup(true);
    lblNoteDate = new QLabel(u"Date"_s, this);
    lblNoteDate->setObjectName(u"lblNoteDate"_s);
    form->addRow(lblNoteDate, dtpNoteDate);
    txtNote = new QPlainTextEdit(this);
    txtNote->setObjectName(u"txtNote"_s);
    txtNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    form->addRow(txtNote);
    addAcceptCancel(*form, *this);
    SetFirstSize(*this);
}

void frmAddCustomerNote::Form_Load()
{
    clsCustomerNote& note = *CustomerNote;
    if (note.IsNew()) {
        setWindowTitle(u"Add Customer Note"_s);
    } else {
        if (note.UserId() == signedInUserId()) {
            setWindowTitle(u"Edit Customer Note"_s);
        } else {
            setWindowTitle(kView);
            txtNote->setReadOnly(true);
            // A range of a single day leaves the date box nothing else to pick.
            dtpNoteDate->setDateRange(note.NoteDate().date(), note.NoteDate().date());
        }
        // Begun for a viewed note too, which is why both Accept in view mode and Cancel end with
        // CancelEdit.
        note.BeginEdit();
    }
    txtClientCode->setEnabled(false);
    txtClientCode->setText(note.ClientCode());
    txtNote->setPlainText(note.CustomerNote());
    dtpNoteDate->setDate(note.NoteDate().date());
}

bool frmAddCustomerNote::event(QEvent* event)
{
    // Window events can arrive before the caller has set the note, hence the null check.
    if (event->type() == QEvent::WindowActivate && CustomerNote && CustomerNote->IsNew())
        txtNote->setFocus();
    return QDialog::event(event);
}

void frmAddCustomerNote::btnAccept_Click()
{
    clsCustomerNote& note = *CustomerNote;
    if (windowTitle() == kView) {
        note.CancelEdit();
    } else {
        note.setClientCode(txtClientCode->text());
        note.setCustomerNote(txtNote->toPlainText());
        note.setNoteDate(DateTime::fromDate(dtpNoteDate->date()));
        note.setUserId(signedInUserId());
        note.Save();
    }
    hide();
}

void frmAddCustomerNote::btnCancel_Click()
{
    // A new note had no BeginEdit in Form_Load, so there is no edit to cancel.
    if (!CustomerNote->IsNew())
        CustomerNote->CancelEdit();
    hide();
}

} // namespace qb
