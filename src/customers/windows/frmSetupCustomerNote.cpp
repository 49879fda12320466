/*
 * Shows a customer's notes in a grid and keeps that grid in step with the collection mcolNotes.
 * Form_Load must come first, after ClientCode is set, because it creates the collection that the
 * button handlers use. Grid row n always shows note n of the collection, with the header in row 0,
 * so a selected row number serves directly as the index of its note. Adding and editing go through
 * the note dialog, which works on the shared note object; the grid row is then written from that
 * object.
 */
#include "customers/windows/frmSetupCustomerNote.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "customers/clsCustomerNote.h"
#include "customers/windows/frmAddCustomerNote.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A reset of the globals also clears the modal hook for this dialog.
const globals::ResetRegistrar reset([] { modalHook<frmSetupCustomerNote>() = nullptr; });

// Gives 0 when nobody is signed in, so callers need no null test of their own.
std::int32_t signedInUserId() { return CurrentUser() ? CurrentUser()->Id() : 0; }

// Goes through Variant so that the grid and the delete question show a date in the same form.
QString dateText(const DateTime& date) { return Variant(date).toString(); }

} // namespace

frmSetupCustomerNote::frmSetupCustomerNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCustomerNote"_s);
    setWindowTitle(u"Setup Customer Note"_s);
    setModal(true);
    cfgCustomerNote = new ctlFlexGrid(this);
    cfgCustomerNote->setObjectName(u"cfgCustomerNote"_s);
    cfgCustomerNote->setMinimumSize(px(9000), px(3600));
    auto* root = new QVBoxLayout(this);
    root->addWidget(cfgCustomerNote, 1);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    btnAdd = button(u"btnAdd"_s, u"Add"_s);
    btnEdit = button(u"btnEdit"_s, u"Edit"_s);
    btnDelete = button(u"btnDelete"_s, u"Delete"_s);
    btnClose = button(u"btnClose"_s, u"Close"_s);
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    root->addLayout(buttons);
    connect(btnAdd, &QPushButton::clicked, this, &frmSetupCustomerNote::btnAdd_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmSetupCustomerNote::btnEdit_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmSetupCustomerNote::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSetupCustomerNote::btnClose_Click);
}

frmSetupCustomerNote::~frmSetupCustomerNote() = default;

// Sets up the grid, reads the notes of ClientCode and adds a row for each in collection order,
// which is what ties row numbers to note indexes.
void frmSetupCustomerNote::Form_Load()
{
    ctlFlexGrid& grid = *cfgCustomerNote;
    grid.setRowHeightMin(315);
    grid.setAppearance(0);
    grid.setBorderStyle(0);
    grid.setBackColorBkg(vbcolour::ButtonFace);
    grid.setScrollBars(3);
    // Cutting the grid to its header row drops rows of an earlier load, and the first note then
    // lands in row 1, matching index 1 in the collection.
    grid.setRows(1);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    // The first column as wide as its header needs; the Note column narrower than the design's
    // 14000 twips, since a grid opens showing all its columns and the window must fit the screen.
    const std::int32_t widths[] = {1300, 1200, 1500, 9000};
    const QString headers[] = {u"Client Code"_s, u"Note Date"_s, u"User"_s, u"Note"_s};
    for (std::int32_t c = 0; c < 4; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setColAlignment(c, 1);
        grid.setTextMatrix(0, c, headers[c]);
    }
    setWindowIcon(MainWindowIcon());
    mcolNotes = std::make_unique<collCustomerNote>();
    mcolNotes->GetCustomerNote(ClientCode);
    for (const auto& note : *mcolNotes)
        AppendRow(*note);
    grid.setSelectedRow(-1);
    // A new note is stamped with ClientCode, so without a code there is nothing to attach it to.
    btnAdd->setEnabled(!ClientCode.isEmpty());
    SetFirstSize(*this);
}

// Writes all four cells from the note's present values; used both for a new row and for refreshing
// an edited one.
void frmSetupCustomerNote::WriteRow(std::int32_t row, const clsCustomerNote& note)
{
    // A note of a user id that names nobody shows no user.
    const QString user = note.UserId() < 1 ? QString() : GetUserNameById(note.UserId());
    const QString cells[] = {note.ClientCode(), dateText(note.NoteDate()), user, note.CustomerNote()};
    for (std::int32_t c = 0; c < 4; ++c)
        cfgCustomerNote->setTextMatrix(row, c, cells[c]);
}

// Adds an empty row at the end, fills it through WriteRow and makes it the current row. With the
// header and two notes there are 3 rows; after AddItem there are 4, and the new one is row 3.
void frmSetupCustomerNote::AppendRow(const clsCustomerNote& note)
{
    cfgCustomerNote->AddItem(QString());
    const std::int32_t row = cfgCustomerNote->Rows() - 1;
    WriteRow(row, note);
    cfgCustomerNote->setRow(row);
    cfgCustomerNote->setCol(1);
}

// The dialog shares the note object with the collection, so what it changes there is seen by the
// caller once showModal returns.
void frmSetupCustomerNote::ShowNote(const std::shared_ptr<clsCustomerNote>& note)
{
    note->setClientCode(ClientCode);
    frmAddCustomerNote dialog(this);
    dialog.CustomerNote = note;
    dialog.ClientCode = ClientCode;
    dialog.Form_Load();
    showModal(dialog);
}

void frmSetupCustomerNote::btnAdd_Click()
{
    const std::shared_ptr<clsCustomerNote> note = mcolNotes->AddNew();
    ShowNote(note);
    // A note still new was not stored: the list drops it again.
    if (note->IsNew()) {
        // AddNew put the note last, so the count is its index. No grid row exists for it yet, so
        // rows and notes still match.
        mcolNotes->Remove(mcolNotes->Count());
        return;
    }
    AppendRow(*note);
    cfgCustomerNote->setTopRow(cfgCustomerNote->Rows() - 1);
}

void frmSetupCustomerNote::btnEdit_Click()
{
    const std::int32_t row = cfgCustomerNote->SelectedRow();
    if (row == -1)
        return;
    const auto note = mcolNotes->Item(row);
    ShowNote(note);
    // The row is rewritten without asking how the dialog ended; it shows whatever the note now
    // holds.
    WriteRow(row, *note);
}

void frmSetupCustomerNote::btnDelete_Click()
{
    const std::int32_t row = cfgCustomerNote->SelectedRow();
    if (row == -1)
        return;
    const auto note = mcolNotes->Item(row);
    const auto refuse = [] {
        ui::prompts().msgBox(u"Only creator of a customer note can delete this note"_s, ui::vbExclamation,
                             u"Invalid User"_s);
    };
    // The author is tested before the question, so another user is refused without being asked to
    // confirm.
    if (static_cast<std::int16_t>(signedInUserId()) != static_cast<std::int16_t>(note->UserId())) {
        refuse();
        return;
    }
    if (ui::prompts().msgBox(u"Are you sure you want to remove entry of  '"_s + dateText(note->NoteDate()) + u"' ?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    // The grid row goes only when the collection reports the note as removed; otherwise the rows
    // below would no longer match their notes. A refusal here shows the same message as the test
    // above.
    if (mcolNotes->RemoveIfWrittenBy(row, signedInUserId()))
        cfgCustomerNote->RemoveItem(row);
    else
        refuse();
}

void frmSetupCustomerNote::btnClose_Click() { hide(); }

} // namespace qb
