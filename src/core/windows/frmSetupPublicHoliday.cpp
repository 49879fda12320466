/*
 * Lists the public holidays in a grid and keeps that grid in step with the collection behind it.
 * Loading numbers the holidays, reads them and appends one row each below the heading row, so grid
 * row n and item n of the collection are the same holiday. Add, Edit and Delete rely on that
 * match: each changes the collection and the grid at the same position. The add/edit dialog works
 * on the shared holiday object itself, and the handlers look at that object afterwards to see what
 * to show.
 */
#include "core/windows/frmSetupPublicHoliday.h"

#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsPublicHoliday.h"
#include "core/windows/CodeDialogWidgets.h"
#include "controls/ModalHook.h"
#include "core/windows/frmAddPublicHoliday.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// More holidays than this and the list takes no new one.
constexpr std::int16_t MostHolidays = 99;
constexpr std::int16_t flexAlignLeftCenter = 1;
constexpr std::int32_t flexScrollBarVertical = 2;

// A globals reset clears the hooks of this window and of its add/edit dialog, so none set earlier
// outlives it.
const globals::ResetRegistrar reset([] {
    modalHook<frmSetupPublicHoliday>() = nullptr;
    modalHook<frmAddPublicHoliday>() = nullptr;
});

} // namespace

frmSetupPublicHoliday::frmSetupPublicHoliday(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupPublicHoliday"_s);
    setWindowTitle(u"Public Holiday Setup"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    cfgPublicHoliday = new ctlFlexGrid(this);
    cfgPublicHoliday->setObjectName(u"cfgPublicHoliday"_s);
    // The widths are those SetupGrid gives the columns, at 15 units to a pixel: 6500 / 15 is 433
    // in whole numbers, and 24 more makes 457 pixels.
    cfgPublicHoliday->setMinimumSize((500 + 2000 + 4000) / 15 + 24, 300);
    btnAdd = codedialog::button(this, "btnAdd", u"Add"_s);
    btnEdit = codedialog::button(this, "btnEdit", u"Edit"_s);
    btnDelete = codedialog::button(this, "btnDelete", u"Delete"_s);
    btnClose = codedialog::button(this, "btnClose", u"Close"_s);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnClose}) {
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
        // one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(cfgPublicHoliday, 1);
    layout->addLayout(buttons);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });

    // Loading needs the grid and btnAdd in place, as it fills the one and may hide the other.
    Form_Load();
    SetFirstSize(*this);
}

void frmSetupPublicHoliday::SetupGrid()
{
    ctlFlexGrid& grid = *cfgPublicHoliday;
    grid.setCols(3);
    grid.setFixedCols(0);
    // The single row is the heading. Holidays start at row 1, which matches the collection's
    // numbering from 1.
    grid.setRows(1);
    const std::int32_t widths[] = {500, 2000, 4000};
    for (std::int32_t c = 0; c < 3; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setColAlignment(c, flexAlignLeftCenter);
    }
    grid.setRowHeightMin(315);
    grid.setAppearance(0);
    grid.setBorderStyle(0);
    grid.setBackColorBkg(vbcolour::ButtonFace);
    grid.setScrollBars(flexScrollBarVertical);
    grid.setTextMatrix(0, 0, u"ID"_s);
    grid.setTextMatrix(0, 1, u"Date"_s);
    grid.setTextMatrix(0, 2, u"Description"_s);
}

void frmSetupPublicHoliday::Form_Load()
{
    SetupGrid();
    // The numbering is all or nothing: when it fails the holidays keep their numbers and are
    // still listed.
    try {
        clsPublicHoliday::RenumberPublicHolidays();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    try {
        // Read after the renumbering, so that the rows carry the new numbers.
        m_holidays.GetPublicHolidays();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    if (m_holidays.Count() > MostHolidays)
        btnAdd->hide();
    for (const collPublicHoliday::Member& holiday : m_holidays)
        AppendRow(*holiday);
}

void frmSetupPublicHoliday::WriteRow(std::int32_t row, const clsPublicHoliday& holiday)
{
    // Cell by cell, so that a tab in a description stays in its cell.
    cfgPublicHoliday->setTextMatrix(row, 0, QString::number(holiday.Id()));
    cfgPublicHoliday->setTextMatrix(row, 1, vbFormat(Variant(holiday.HolidayDate()), u"Short Date"_s));
    cfgPublicHoliday->setTextMatrix(row, 2, holiday.Description());
}

void frmSetupPublicHoliday::AppendRow(const clsPublicHoliday& holiday)
{
    ctlFlexGrid& grid = *cfgPublicHoliday;
    // The row count before growing is the index of the new row: with the heading and two holidays
    // it is 3, and the third holiday goes into row 3.
    const std::int32_t row = grid.Rows();
    grid.setRows(row + 1);
    WriteRow(row, holiday);
    grid.setRow(row);
    grid.setCol(1);
}

void frmSetupPublicHoliday::ShowHoliday(const std::shared_ptr<clsPublicHoliday>& holiday)
{
    // The dialog gets the same object the collection holds, so the caller finds the outcome in its
    // own pointer once the modal call returns.
    frmAddPublicHoliday dialog(holiday, this);
    showModal(dialog);
}

void frmSetupPublicHoliday::btnAdd_Click()
{
    // The button is hidden only while loading, so the limit is tested again here: with 99 holidays
    // one more is taken, with 100 the click does nothing.
    if (m_holidays.Count() > MostHolidays)
        return;
    // The new holiday joins the end of the collection before the dialog opens, which is why a
    // cancelled one has to be taken out again by the last position.
    const collPublicHoliday::Member holiday = m_holidays.AddNew();
    ShowHoliday(holiday);
    if (holiday->IsNew()) {
        // Cancelled: a holiday never stored leaves nothing to delete.
        m_holidays.Remove(m_holidays.Count());
        return;
    }
    AppendRow(*holiday);
    // Scrolls the list down to the row just appended.
    cfgPublicHoliday->setTopRow(cfgPublicHoliday->Rows() - 1);
}

void frmSetupPublicHoliday::btnEdit_Click()
{
    const std::int32_t row = cfgPublicHoliday->SelectedRow();
    if (row == -1)
        return;
    const collPublicHoliday::Member holiday = m_holidays.Item(row);
    ShowHoliday(holiday);
    // The row is rewritten from the object however the dialog ended.
    WriteRow(row, *holiday);
}

void frmSetupPublicHoliday::btnDelete_Click()
{
    const std::int32_t row = cfgPublicHoliday->SelectedRow();
    if (row == -1)
        return;
    const collPublicHoliday::Member holiday = m_holidays.Item(row);
    if (ui::prompts().msgBox(u"Are you sure you want to remove ID '"_s + QString::number(holiday->Id()) + u"' ?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    // The collection goes first because its removal can fail. The grid row follows only on
    // success; removing just one of the two would shift every later row against its holiday.
    try {
        m_holidays.Remove(row);
    } catch (const std::exception& e) {
        // The holiday stays listed: its row was not removed.
        codedialog::reportError(e);
        return;
    }
    cfgPublicHoliday->RemoveItem(row);
}

void frmSetupPublicHoliday::btnClose_Click() { reject(); }

void ShowSetupPublicHoliday(QWidget* parent)
{
    frmSetupPublicHoliday window(parent);
    showModal(window);
}

} // namespace qb
