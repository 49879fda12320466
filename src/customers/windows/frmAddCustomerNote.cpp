#include "customers/windows/frmAddCustomerNote.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "customers/clsCustomerNote.h"
#include "customers/windows/RecordDialogForm.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmAddCustomerNote>() = nullptr; });

std::int32_t signedInUserId() { return CurrentUser() ? CurrentUser()->Id() : 0; }

const QString kView = u"View Customer Note"_s;

} // namespace

frmAddCustomerNote::frmAddCustomerNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddCustomerNote"_s);
    setWindowTitle(u"Add Customer Note"_s);
    setModal(true);
    auto* form = new QFormLayout(this);
    txtClientCode = addBoxRow(*form, u"txtClientCode"_s, u"Client Code"_s);
    dtpNoteDate = new QDateEdit(this);
    dtpNoteDate->setObjectName(u"dtpNoteDate"_s);
    dtpNoteDate->setCalendarPopup(true);
    form->addRow(u"Date"_s, dtpNoteDate);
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
            dtpNoteDate->setDateRange(note.NoteDate().date(), note.NoteDate().date());
        }
        note.BeginEdit();
    }
    txtClientCode->setEnabled(false);
    txtClientCode->setText(note.ClientCode());
    txtNote->setPlainText(note.CustomerNote());
    dtpNoteDate->setDate(note.NoteDate().date());
}

bool frmAddCustomerNote::event(QEvent* event)
{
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
    if (!CustomerNote->IsNew())
        CustomerNote->CancelEdit();
    hide();
}

frmSetupCustomerNote::frmSetupCustomerNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCustomerNote"_s);
    setWindowTitle(u"Customer Notes"_s);
    setModal(true);
    auto* root = new QVBoxLayout(this);
    lvwNotes = new ListView(this);
    lvwNotes->setObjectName(u"lvwNotes"_s);
    lvwNotes->setHeaderLabels({u"Date"_s, u"User"_s, u"Note"_s});
    lvwNotes->setRootIsDecorated(false);
    root->addWidget(lvwNotes);
    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    const auto button = [&](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    btnAdd = button(u"btnAdd"_s, u"Add"_s);
    btnEdit = button(u"btnEdit"_s, u"Edit"_s);
    btnDelete = button(u"btnDelete"_s, u"Delete"_s);
    btnClose = button(u"btnClose"_s, u"Close"_s);
    connect(btnAdd, &QPushButton::clicked, this, &frmSetupCustomerNote::btnAdd_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmSetupCustomerNote::btnEdit_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmSetupCustomerNote::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(lvwNotes, &QTreeWidget::itemDoubleClicked, this, &frmSetupCustomerNote::btnEdit_Click);
    SetFirstSize(*this);
}

frmSetupCustomerNote::~frmSetupCustomerNote() = default;

void frmSetupCustomerNote::Form_Load()
{
    mcolNotes = std::make_unique<collCustomerNote>();
    if (!ClientCode.isEmpty())
        mcolNotes->GetCustomerNote(ClientCode);
    btnAdd->setEnabled(!ClientCode.isEmpty());
    FillList();
}

void frmSetupCustomerNote::FillList()
{
    lvwNotes->clear();
    for (std::int32_t i = 1; i <= mcolNotes->Count(); ++i) {
        const clsCustomerNote& note = *mcolNotes->Item(i);
        auto* row = new QTreeWidgetItem(lvwNotes);
        row->setText(0, note.NoteDate().date().toString(u"yyyy/MM/dd"_s));
        row->setText(1, GetUserNameById(note.UserId()));
        row->setText(2, note.CustomerNote().section(u'\n', 0, 0));
    }
}

std::int32_t frmSetupCustomerNote::SelectedPosition() const
{
    QTreeWidgetItem* row = lvwNotes->currentItem();
    return row ? lvwNotes->indexOfTopLevelItem(row) + 1 : 0;
}

void frmSetupCustomerNote::ShowNote(const std::shared_ptr<clsCustomerNote>& note)
{
    frmAddCustomerNote dialog(this);
    dialog.CustomerNote = note;
    dialog.ClientCode = ClientCode;
    dialog.Form_Load();
    showModal(dialog);
}

void frmSetupCustomerNote::btnAdd_Click()
{
    if (ClientCode.isEmpty())
        return;
    const std::shared_ptr<clsCustomerNote> note = mcolNotes->AddNew();
    note->setClientCode(ClientCode);
    ShowNote(note);
    // A note still new was not stored: the list drops it again.
    if (note->IsNew())
        mcolNotes->Remove(mcolNotes->Count());
    FillList();
}

void frmSetupCustomerNote::btnEdit_Click()
{
    if (const std::int32_t position = SelectedPosition(); position > 0) {
        ShowNote(mcolNotes->Item(position));
        FillList();
    }
}

void frmSetupCustomerNote::btnDelete_Click()
{
    const std::int32_t position = SelectedPosition();
    if (position <= 0)
        return;
    if (ui::prompts().msgBox(u"Delete the selected note ?"_s, ui::vbQuestion | ui::vbYesNo, u"Quellbay"_s) != ui::vbYes)
        return;
    mcolNotes->Remove(position);
    FillList();
}

} // namespace qb
