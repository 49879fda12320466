/*
 * Spreads the amounts of a contract's bookings over months of an arrears arrangement. The figures
 * and the rules about them live in m_arrears; the window shows them as a booking list for the item
 * chosen with the scroll bar, and as a grid that holds either the months or the entries of one
 * opened month. Handlers change m_arrears first and then redraw what was affected. ContractNum
 * must be set before Load, which fills both panes, and Accept is what saves the arrangement.
 */
#include "contracts/windows/frmArrearsManager.h"
#include "platform/ui/SymbolGlyphs.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmInput.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Ties the modal hook of this window to the reset of the globals, so a hook that was set does not
// outlive a reset.
const globals::ResetRegistrar reset([] { modalHook<frmArrearsManager>() = nullptr; });

QString money(Currency c) { return c.toFixed(2); }
QString monthText(const DateTime& d) { return d.date().toString(u"MMM yy"_s); }
} // namespace

// m_input has both a Qt parent and a unique_ptr. Members are destroyed before the QDialog base
// deletes its children, and a destroyed child leaves its parent's list, so the dialog is freed
// once.
frmArrearsManager::frmArrearsManager(QWidget* parent) : QDialog(parent), m_input(std::make_unique<frmInput>(this))
{
    setObjectName(u"frmArrearsManager"_s);
    setWindowTitle(u"Arrears Manager"_s);
    setWindowIcon(MainWindowIcon());
    setModal(true);

    lblItemCode = new QLabel(u"ITEM CODE"_s, this);
    lblItemCode->setObjectName(u"lblItemCode"_s);
    hscollItems = new QScrollBar(Qt::Horizontal, this);
    hscollItems->setObjectName(u"hscollItems"_s);
    hscollItems->setFocusPolicy(Qt::NoFocus);
    hscollItems->setMaximumWidth(90);
    lvBookings = new QTreeWidget(this);
    lvBookings->setObjectName(u"lvBookings"_s);
    InitBookingsList();

    fgMonths = new ctlFlexGrid(this);
    fgMonths->setObjectName(u"fgMonths"_s);
    InitMonthsGrid();
    // A child of the grid, so its position is in the grid's own coordinates and it can lie over a
    // month cell.
    dpMonth = new QDateEdit(fgMonths);
    dpMonth->setObjectName(u"dpMonth"_s);
    dpMonth->setDisplayFormat(u"MMM yy"_s);
    dpMonth->setVisible(false);
    dpMonth->installEventFilter(this);

    btnAdd = new QPushButton(u"Add"_s, this);
    btnAdd->setObjectName(u"btnAdd"_s);
    btnRemove = new QPushButton(u"Remove"_s, this);
    btnRemove->setObjectName(u"btnRemove"_s);
    btnRemove->setEnabled(false);
    txtUnallocatedAmount = new QLineEdit(u"0.00"_s, this);
    txtUnallocatedAmount->setObjectName(u"txtUnallocatedAmount"_s);
    txtUnallocatedAmount->setReadOnly(true);
    txtUnallocatedAmount->setAlignment(Qt::AlignRight);
    txtUnallocatedAmount->setMaximumWidth(110);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    // Push buttons in a dialog are auto-default unless told otherwise; turning this off keeps
    // Enter with Accept when one of these has the focus.
    for (QPushButton* b : {btnAdd, btnRemove, btnCancel})
        b->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    auto* itemRow = new QHBoxLayout;
    itemRow->addWidget(lblItemCode, 1);
    itemRow->addWidget(hscollItems);
    left->addLayout(itemRow);
    left->addWidget(lvBookings, 1);
    auto* right = new QVBoxLayout;
    lblArrears = new QLabel(u"Arrears Arrangement :"_s, this);
    lblArrears->setObjectName(u"lblArrears"_s);
    lblArrears->setBuddy(fgMonths);
    right->addWidget(lblArrears);
    right->addWidget(fgMonths, 1);
    auto* monthButtons = new QHBoxLayout;
    monthButtons->addWidget(btnAdd);
    monthButtons->addWidget(btnRemove);
    monthButtons->addStretch();
    auto* unallocated = new QLabel(u"Unallocated :"_s, this);
    unallocated->setBuddy(txtUnallocatedAmount);
    monthButtons->addWidget(unallocated);
    monthButtons->addWidget(txtUnallocatedAmount);
    right->addLayout(monthButtons);
    auto* panes = new QHBoxLayout;
    panes->addLayout(left);
    panes->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addLayout(buttons);
    resize(720, 440);

    // The amount prompt is set up once and shown again for each drop; only its text changes per
    // booking. Its limits are 0 and 99999.
    m_input->Form_Load();
    m_input->setPrompt(u"Amount :"_s);
    m_input->setTitle(u"Quellbay"_s);
    m_input->setInputType(2);
    m_input->setMin(Currency());
    m_input->setMax(Currency::fromInt(99999));
    m_input->setWidth(4000);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(hscollItems, &QScrollBar::valueChanged, this, [this](int v) { ShowItem(v); });
    // Rows also change when code fills them. m_settingChecks marks check states set by code, and
    // changes to the amount column are passed over.
    connect(lvBookings, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (column == 0 && !m_settingChecks)
            lvBookings_ItemCheck(row);
    });
    connect(lvBookings, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row) {
        // Only a booking with something to arrange is dragged, and only onto the month list.
        lvBookings->setDragEnabled(!m_monthView && shownAmount(lvBookings->indexOfTopLevelItem(row)) != Currency());
    });
    connect(dpMonth, &QDateEdit::editingFinished, this, [this] {
        // Hiding the accepted picker finishes its editing a second time.
        if (!dpMonth->isVisible())
            return;
        bool cancel = false;
        dpMonth_Validate(cancel);
        if (!cancel)
            dpMonth->setVisible(false);
    });
    connect(fgMonths, &ctlFlexGrid::DblClick, this, [this] { fgMonths_DblClick(); });
    connect(fgMonths, &ctlFlexGrid::ItemClick, this, [this](std::int16_t) { refreshRemove(); });
    // The row under the pointer becomes the selected row during the drag, and the drop handler
    // takes the selected row as its target. Where no row is found, the last one stays selected.
    connect(fgMonths, &ctlFlexGrid::OLEDragOver, this,
            [this](const QMimeData*, std::int32_t&, int, int, float, float y, std::int16_t) {
                const int r = RowAtY(y);
                if (r != -1 && r != fgMonths->SelectedRow())
                    fgMonths->setSelectedRow(r);
            });
    connect(fgMonths, &ctlFlexGrid::OLEDragDrop, this, [this](const QMimeData*, std::int32_t&, int, int, float, float) {
        if (!m_monthView && fgMonths->SelectedRow() >= 1 && lvBookings->currentItem())
            AllocateBookingToMonth(lvBookings->indexOfTopLevelItem(lvBookings->currentItem()));
    });
    // Keeps the open picker on its row while the grid scrolls. The divisor must match the one
    // btnAdd_Click places it with, or the picker would jump.
    connect(fgMonths, &ctlFlexGrid::VScroll, this, [this] {
        if (dpMonth->isVisible() && fgMonths->SelectedRow() >= 1)
            dpMonth->move(dpMonth->x(), fgMonths->RowPos(fgMonths->SelectedRow()) / 15);
    });
}

frmArrearsManager::~frmArrearsManager() = default;

void frmArrearsManager::InitBookingsList()
{
    lvBookings->setRootIsDecorated(false);
    lvBookings->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvBookings->setHeaderLabels({u"Res Num"_s, u"Amount"_s});
    lvBookings->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    lvBookings->setColumnWidth(1, 120);
    lvBookings->setDragDropMode(QAbstractItemView::DragOnly);
    lvBookings->setMinimumWidth(230);
}

void frmArrearsManager::InitMonthsGrid()
{
    fgMonths->setCols(5);
    // The single fixed row holds the headings, which is why the redraw methods cut the grid back
    // to 1 row and not to 0.
    fgMonths->setRows(1);
    fgMonths->setFixedRows(1);
    fgMonths->setFixedCols(0);
    fgMonths->setGridLines(0);
    fgMonths->setOLEDropMode(1);
}

// Enter in the month picker takes the month; it does not press the window's default button.
bool frmArrearsManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dpMonth && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The result is not needed here: dpMonth_Validate hides the picker itself when the
            // month is taken, and gives it the focus again on a duplicate. The key is consumed
            // either way.
            bool cancel = false;
            dpMonth_Validate(cancel);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Starts from the months view and the first item each time. A failed load is reported and the
// panes are then filled from whatever m_arrears holds.
void frmArrearsManager::Load()
{
    m_currentItem = 0;
    m_openMonth = -1;
    m_monthView = false;
    try {
        m_arrears.Load(ContractNum);
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
    }
    {
        // A new range can move the scroll bar's value and so fire ShowItem too early; the first
        // item is shown explicitly at the end.
        const QSignalBlocker quiet(hscollItems);
        // The scroll position is the item index: three items give 0 to 2, while one item or none
        // gives 0 to 0.
        hscollItems->setRange(0, std::max(0, static_cast<int>(m_arrears.Items().size()) - 1));
        hscollItems->setSingleStep(1);
        hscollItems->setPageStep(1);
    }
    showUnallocated();
    // ShowMonths formats the grid only when it comes back from the entries view. m_monthView is
    // already false here, so the formatting has to be asked for.
    FormatMonthsGrid();
    ShowMonths();
    if (!m_arrears.Items().empty())
        ShowItem(0);
}

void frmArrearsManager::FormatMonthsGrid()
{
    fgMonths->setRowHeightMin(510);
    fgMonths->setColAlignment(1, 1);
    fgMonths->setColAlignment(2, 7);
    fgMonths->setColAlignment(3, 7);
    const int widths[] = {550, 1300, 1200, 1200};
    for (int c = 0; c < 4; ++c)
        fgMonths->setColWidth(c, widths[c]);
    const QString heads[] = {QString(), u"Month"_s, u"Amount"_s, u"Paid Amount"_s};
    for (int c = 0; c < 4; ++c)
        fgMonths->setTextMatrix(0, c, heads[c]);
}

// Changes the row height and the headings for the entries view. Column widths stay as
// FormatMonthsGrid set them, so that method must have run before.
void frmArrearsManager::FormatMonthGrid()
{
    fgMonths->setRowHeightMin(315);
    fgMonths->setColAlignment(1, 1);
    fgMonths->setColAlignment(2, 7);
    fgMonths->setColAlignment(3, 7);
    const QString heads[] = {QString(), u"Invoice"_s, u"Amount"_s, u"Paid Amount"_s};
    for (int c = 0; c < 4; ++c)
        fgMonths->setTextMatrix(0, c, heads[c]);
}

// Rebuilds the rows in the order of m_arrears.Months(), so grid row n shows month n - 1. The
// selection, drop and remove code all depend on that offset.
void frmArrearsManager::ShowMonths()
{
    if (m_monthView) {
        m_monthView = false;
        FormatMonthsGrid();
    }
    fgMonths->setRows(1);
    const QPixmap folder = style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16, 16);
    const QPixmap full = style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16, 16);
    for (const ArrearsMonth& m : m_arrears.Months()) {
        fgMonths->AddItem(u"\t"_s + monthText(m.Month) + u"\t"_s + money(m.Amount) + u"\t"_s + money(m.PaidAmount));
        fgMonths->setRow(fgMonths->Rows() - 1);
        fgMonths->setCol(0);
        // A closed folder marks a month without entries, an open one a month that has some.
        fgMonths->setCellPicture(m.Entries.empty() ? folder : full);
    }
}

// With the headings in row 0 and the back row in row 1, entry 0 sits in row 2; CanRemoveSelection
// and btnRemove_Click take off the same 2.
void frmArrearsManager::ShowMonthEntries(int month)
{
    if (!m_monthView) {
        m_monthView = true;
        FormatMonthGrid();
    }
    fgMonths->setRows(1);
    // The back row, then one row per entry.
    fgMonths->AddItem(symbolGlyph(u"Wingdings"_s, QChar(0x00E7)) + u"\t..."_s);
    for (const ArrearsEntry& e : m_arrears.Months().at(static_cast<std::size_t>(month)).Entries)
        fgMonths->AddItem(symbolGlyph(u"Marlett"_s, u'4') + u"\t"_s + QString::number(e.ResNum) + u"\t"_s + money(e.Amount) + u"\t"_s +
                          money(e.PaidAmount));
}

// Indexes outside the item list are ignored, so the scroll bar's position 0 does no harm when
// there are no items.
void frmArrearsManager::ShowItem(int item)
{
    if (item < 0 || item >= static_cast<int>(m_arrears.Items().size()))
        return;
    m_currentItem = item;
    lblItemCode->setText(m_arrears.Items()[static_cast<std::size_t>(item)].Code);
    ShowItemBookings(item);
}

void frmArrearsManager::ShowItemBookings(int item)
{
    // Creating rows and setting check states fires itemChanged; the flag stops
    // lvBookings_ItemCheck from taking that as the user's ticks.
    m_settingChecks = true;
    lvBookings->clear();
    for (const ArrearsBooking& b : m_arrears.Items()[static_cast<std::size_t>(item)].ItemBookings) {
        auto* row = new QTreeWidgetItem(lvBookings);
        row->setText(0, QString::number(b.BookingNumber));
        row->setCheckState(0, b.Ticked ? Qt::Checked : Qt::Unchecked);
        // The list shows what is still to be allocated, not the booking's full amount: 500 with
        // 200 allocated shows 300.00, and with 600 allocated it shows 0.00 instead of a negative
        // figure.
        const Currency left = b.Amount - b.Allocated;
        row->setText(1, money(left < Currency() ? Currency() : left));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_settingChecks = false;
}

// Reads the amount back from the list, so callers work with the two-decimal figure the user sees.
// A missing row or text that does not parse counts as zero.
Currency frmArrearsManager::shownAmount(int booking) const
{
    const QTreeWidgetItem* row = lvBookings->topLevelItem(booking);
    return row ? Currency::parse(row->text(1)).value_or(Currency()) : Currency();
}

// Also decides whether Accept is enabled, so code that changes ticks or allocations has to call
// this afterwards.
void frmArrearsManager::showUnallocated()
{
    txtUnallocatedAmount->setText(money(m_arrears.Unallocated()));
    btnAccept->setEnabled(m_arrears.CanAccept());
}

void frmArrearsManager::btnAdd_Click()
{
    // Asked for before AppendMonth, so the proposal comes from the months already arranged and not
    // from the new one.
    const QDate proposed = m_arrears.ProposedMonth(clock::today());
    m_arrears.AppendMonth(clock::now());
    // The month is added at the end of m_arrears and of the grid alike, so the last row still
    // matches the last month until the picker sets its date.
    fgMonths->AddItem(u"\t\t0.00\t0.00"_s);
    const int row = fgMonths->Rows() - 1;
    fgMonths->setRow(row);
    fgMonths->setCol(0);
    fgMonths->setCellPicture(style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16, 16));
    fgMonths->setSelectedRow(row);
    fgMonths->setTopRow(row);
    // Lays the picker over the month cell of the new row, and makes it at least as tall as it asks
    // to be.
    dpMonth->setGeometry(fgMonths->ColPos(1) / 15, fgMonths->RowPos(row) / 15, fgMonths->ColWidth(1) / 15,
                         std::max(dpMonth->sizeHint().height(), fgMonths->RowHeightMin() / 15));
    dpMonth->setDate(proposed);
    dpMonth->setVisible(true);
    dpMonth->raise();
    dpMonth->setFocus();
}

// Reached from Enter in the picker and from the end of its editing. The selected row tells which
// month is being dated, so the selection must still be the row the picker was opened on.
void frmArrearsManager::dpMonth_Validate(bool& cancel)
{
    const int row = fgMonths->SelectedRow();
    if (row < 1)
        return;
    const DateTime month = DateTime::fromDate(dpMonth->date());
    if (m_arrears.MonthExists(month)) {
        ui::prompts().msgBox(u"This month already exists in the arrears arrangement."_s, ui::vbExclamation);
        cancel = true;
        dpMonth->setFocus();
        return;
    }
    // SetMonth returns the index at which the month now stands, which may differ from the one
    // passed. For grid row 3 the index passed is 2; if 0 comes back, row 1 is selected after the
    // redraw.
    const int placed = m_arrears.SetMonth(row - 1, month);
    dpMonth->setVisible(false);
    ShowMonths();
    fgMonths->setSelectedRow(placed + 1);
}

// m_arrears decides whether the tick or untick is allowed, and a refusal puts the former state
// back. An accepted untick shows the booking's full amount again and redraws whichever grid view
// is open, since the month figures may have changed with it.
void frmArrearsManager::lvBookings_ItemCheck(QTreeWidgetItem* row)
{
    const int index = lvBookings->indexOfTopLevelItem(row);
    const Currency shown = shownAmount(index);
    const bool ticked = row->checkState(0) == Qt::Checked;
    // Without the flag, putting the state back would fire this handler again as if the user had
    // made the opposite change.
    const auto putBack = [&](Qt::CheckState state) {
        m_settingChecks = true;
        row->setCheckState(0, state);
        m_settingChecks = false;
    };
    if (ticked) {
        if (!m_arrears.Tick(m_currentItem, index, shown))
            putBack(Qt::Unchecked);
    } else if (!m_arrears.Untick(m_currentItem, index, shown)) {
        putBack(Qt::Checked);
    } else {
        row->setText(1, money(m_arrears.Booking(m_currentItem, index).Amount));
        if (m_monthView)
            ShowMonthEntries(m_openMonth);
        else
            ShowMonths();
    }
    showUnallocated();
    refreshRemove();
}

// The target month is the selected grid row, which the drag has moved to the row under the
// pointer. The heading row or no selection gives a negative month and ends the call.
void frmArrearsManager::AllocateBookingToMonth(int booking)
{
    const int month = fgMonths->SelectedRow() - 1;
    if (month < 0 || booking < 0 || booking >= lvBookings->topLevelItemCount())
        return;
    // Proposes all that is still open on the booking, so accepting the prompt unchanged allocates
    // the rest.
    m_input->setText(money(shownAmount(booking)));
    showModal(*m_input);
    // An empty text ends the call with nothing allocated; a text that does not parse is taken as
    // zero further down.
    if (m_input->Text().isEmpty())
        return;
    const Currency amount = Currency::parse(m_input->Text()).value_or(Currency());
    m_arrears.AllocateBookingToMonth(m_currentItem, booking, month, amount);
    const ArrearsMonth& m = m_arrears.Months()[static_cast<std::size_t>(month)];
    // Only the cells of this month and this booking are updated, from figures read after the
    // allocation, instead of rebuilding both panes.
    fgMonths->setTextMatrix(month + 1, 2, money(m.Amount));
    fgMonths->setRow(month + 1);
    fgMonths->setCol(0);
    fgMonths->setCellPicture(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16, 16));
    const ArrearsBooking& b = m_arrears.Booking(m_currentItem, booking);
    QTreeWidgetItem* row = lvBookings->topLevelItem(booking);
    // An allocated booking is shown as ticked. The flag keeps this from reaching m_arrears as a
    // separate tick.
    m_settingChecks = true;
    row->setCheckState(0, Qt::Checked);
    m_settingChecks = false;
    row->setText(1, money(b.Amount - b.Allocated));
    showUnallocated();
}

// In the months view a double-click opens the month; in the entries view only the back row reacts.
// Add is off while entries are shown, because btnAdd_Click would append a month row among them.
void frmArrearsManager::fgMonths_DblClick()
{
    const int row = fgMonths->SelectedRow();
    if (!m_monthView && row >= 1) {
        OpenMonth(row - 1);
        btnAdd->setEnabled(false);
    } else if (m_monthView && row == 1) {
        ShowMonths();
        btnAdd->setEnabled(true);
    }
    refreshRemove();
}

void frmArrearsManager::OpenMonth(int month)
{
    // Kept so that later redraws and removals in the entries view know which month they belong to.
    m_openMonth = month;
    ShowMonthEntries(month);
}

// Rows below 1 are the headings or no selection. In the months view row 1 is month 0; in the
// entries view row 1 leads back and row 2 is entry 0. Whether that month or entry may go is left
// to m_arrears.
bool frmArrearsManager::CanRemoveSelection() const
{
    const int row = fgMonths->SelectedRow();
    if (row < 1)
        return false;
    if (m_monthView)
        return row != 1 && m_arrears.CanRemoveEntry(m_openMonth, row - 2);
    return m_arrears.CanRemoveMonth(row - 1);
}

void frmArrearsManager::refreshRemove() { btnRemove->setEnabled(CanRemoveSelection()); }

void frmArrearsManager::btnRemove_Click()
{
    // Checked again at the click, as the selection can change without the button having been
    // refreshed.
    if (!CanRemoveSelection())
        return;
    const int row = fgMonths->SelectedRow();
    if (m_monthView) {
        m_arrears.RemoveMonthEntry(m_openMonth, row - 2);
        ShowMonthEntries(m_openMonth);
    } else {
        m_arrears.RemoveMonth(row - 1);
        ShowMonths();
    }
    // A removal can free amounts on the bookings, so their open amounts and the unallocated total
    // are shown anew. The redraw has also replaced the rows, so Remove stays off until the next
    // refreshRemove.
    ShowItemBookings(m_currentItem);
    showUnallocated();
    btnRemove->setEnabled(false);
}

void frmArrearsManager::btnAccept_Click()
{
    try {
        m_arrears.Save();
    } catch (const Error& e) {
        // Nothing was written; the window stays as it is.
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
        return;
    }
    accept();
}

void frmArrearsManager::btnCancel_Click() { reject(); }

// Searches downwards from the first scrolled row and gives -1 for a point below the last row, or
// once a row is no longer visible. Both edges count as inside, so a point on the border of two
// rows belongs to the upper one: with rows at 510 and 1020, each 510 high, y = 1020 gives the
// first.
int frmArrearsManager::RowAtY(float y) const
{
    for (int r = fgMonths->TopRow(); r < fgMonths->Rows(); ++r) {
        if (!fgMonths->RowIsVisible(r))
            return -1;
        const int top = fgMonths->RowPos(r);
        if (y >= top && y <= top + fgMonths->RowHeight(r))
            return r;
    }
    return -1;
}

} // namespace qb
