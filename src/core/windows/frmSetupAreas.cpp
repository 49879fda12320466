/*
 * Lists area codes and descriptions in a grid and edits them through two text boxes laid over the
 * current row. Form_Load fills the grid, a mouse press selects a row, and Add or Edit leads
 * through EnterEditing to Save or Cancel, which return through LeaveEditing. The selection is kept
 * in m_currentRow, counted from 1 with 0 for none, while the grid counts from 0. An empty code
 * cell marks a row that has not been saved yet, and Save and Cancel both depend on that.
 */
#include "core/windows/frmSetupAreas.h"

#include "controls/WindowSize.h"
#include "core/AreaRecords.h"
#include "controls/TextBox.h"
#include "core/windows/frmMDIMain.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// At 96 pixels to the inch, 1440 twips make 15 twips a pixel, so a row of 315 twips is 21 pixels
// high.
constexpr int TwipsPerPixel = 15;
constexpr int RowHeightTwips = 315;

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Without this, Enter pressed in a text box of the dialog would trigger one of the buttons.
    b->setAutoDefault(false);
    return b;
}

TextBox* editor(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    // Looks like the selected row it lies over.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, parent->palette().color(QPalette::Highlight));
    palette.setColor(QPalette::Text, parent->palette().color(QPalette::HighlightedText));
    box->setPalette(palette);
    QFont font(u"MS Sans Serif"_s, 8);
    font.setPointSizeF(8.25);
    font.setBold(true);
    box->setFont(font);
    box->setFrame(false);
    box->hide();
    // The code box too, although it is locked while an area is edited.
    box->onGotFocus = [box] { box->selectAll(); };
    return box;
}

} // namespace

frmSetupAreas::frmSetupAreas(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupAreas"_s);
    setWindowTitle(u"Area Setup"_s);

    flexAreas = new QTableWidget(this);
    flexAreas->setObjectName(u"flexAreas"_s);
    txtCode = editor(this, "txtCode", 8);
    txtDescription = editor(this, "txtDescription", 50);
    btnAdd = button(this, "btnAdd", u"Add"_s);
    btnEdit = button(this, "btnEdit", u"Edit"_s);
    btnDelete = button(this, "btnDelete", u"Delete"_s);
    btnSave = button(this, "btnSave", u"Save"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnClose = button(this, "btnClose", u"Close"_s);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnSave, btnCancel, btnClose})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(flexAreas, 1);
    layout->addLayout(buttons);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    // Mouse presses on the rows reach the table's viewport and not the table itself, so the filter
    // has to sit there.
    flexAreas->viewport()->installEventFilter(this);

    // Runs last because it works on the grid and the buttons created above.
    Form_Load();
    SetFirstSize(*this);
}

void frmSetupAreas::Form_Load()
{
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    // The window paints the selected row itself; the grid's own selection and focus marks stay off.
    flexAreas->setToolTip(QString());
    flexAreas->setColumnCount(2);
    flexAreas->setRowCount(0);
    flexAreas->setHorizontalHeaderLabels({u"Code"_s, u"Description"_s});
    flexAreas->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    flexAreas->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    flexAreas->verticalHeader()->hide();
    flexAreas->verticalHeader()->setMinimumSectionSize(RowHeightTwips / TwipsPerPixel);
    flexAreas->verticalHeader()->setDefaultSectionSize(RowHeightTwips / TwipsPerPixel);
    // Integer division gives 113 pixels for the code and 246 for the description.
    flexAreas->setColumnWidth(0, 1700 / TwipsPerPixel);
    flexAreas->setColumnWidth(1, 3700 / TwipsPerPixel);
    // Wide enough for both columns, so that the editors lie inside the grid.
    flexAreas->setMinimumWidth((1700 + 3700) / TwipsPerPixel + 2 * flexAreas->frameWidth() +
                               flexAreas->verticalScrollBar()->sizeHint().width());
    flexAreas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flexAreas->setSelectionMode(QAbstractItemView::NoSelection);
    flexAreas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexAreas->setFocusPolicy(Qt::NoFocus);
    QPalette palette = flexAreas->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    flexAreas->setPalette(palette);

    btnSave->hide();
    btnCancel->hide();

    // A failed load is reported and the window still opens, with whatever rows were added before
    // the failure.
    try {
        for (const AreaRecord& area : LoadAreas()) {
            const int row = flexAreas->rowCount();
            flexAreas->insertRow(row);
            flexAreas->setItem(row, 0, new QTableWidgetItem(area.Code));
            flexAreas->setItem(row, 1, new QTableWidgetItem(area.Description));
        }
    } catch (const std::exception& e) {
        reportError(e);
    }
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
    m_currentRow = 0;
}

// The press is passed on after it has been handled, so the grid still gets its normal processing.
bool frmSetupAreas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == flexAreas->viewport() && event->type() == QEvent::MouseButtonPress)
        flexAreas_MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    return QDialog::eventFilter(watched, event);
}

void frmSetupAreas::flexAreas_MouseDown(int y)
{
    if (!flexAreas->isEnabled())
        return;
    // On the edge between two rows the lower one wins.
    int matched = -1;
    // Starts at the topmost visible row, or at 0 when rowAt finds none in an empty grid. Both
    // edges of a row count as inside it: with rows at 0 and 21, each 21 pixels high, y = 21
    // matches both and the later match stands. A press below the last row matches nothing and
    // leaves the selection alone.
    for (int row = std::max(flexAreas->rowAt(0), 0); row < flexAreas->rowCount(); ++row) {
        const int top = flexAreas->rowViewportPosition(row);
        if (top > flexAreas->viewport()->height())
            break;
        if (y >= top && y <= top + flexAreas->rowHeight(row))
            matched = row;
    }
    if (matched < 0)
        return;
    SelectRow(matched + 1);
    btnEdit->setEnabled(true);
    btnDelete->setEnabled(true);
}

// The row counts from 1. A cell without an item reads as empty text.
QString frmSetupAreas::cellText(int row, int column) const
{
    const QTableWidgetItem* item = flexAreas->item(row - 1, column);
    return item ? item->text() : QString();
}

void frmSetupAreas::PaintRow(int row, bool selected)
{
    const QPalette& palette = this->palette();
    for (int column = 0; column < 2; ++column) {
        QTableWidgetItem* item = flexAreas->item(row - 1, column);
        // A row just inserted has no items. Creating them here is what lets btnAdd_Click scroll to
        // the new row and btnSave_Click write into its cells.
        if (!item) {
            item = new QTableWidgetItem;
            flexAreas->setItem(row - 1, column, item);
        }
        item->setBackground(palette.color(selected ? QPalette::Highlight : QPalette::Window));
        item->setForeground(palette.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
    }
}

// Takes the highlight off the old row before painting the new one; 0 clears the selection. The old
// row is checked against the row count, but the new one is not, so callers must pass an existing
// row or 0.
void frmSetupAreas::SelectRow(int row)
{
    if (m_currentRow > 0 && m_currentRow <= flexAreas->rowCount())
        PaintRow(m_currentRow, false);
    if (row > 0)
        PaintRow(row, true);
    m_currentRow = row;
}

// Appends an empty row and edits it in place. SelectRow must come before scrollToItem because
// painting creates the items, and scrolling must come before EnterEditing because the text boxes
// are placed at the row's position on screen.
void frmSetupAreas::btnAdd_Click()
{
    const int row = flexAreas->rowCount();
    flexAreas->insertRow(row);
    SelectRow(row + 1);
    flexAreas->scrollToItem(flexAreas->item(row, 0), QAbstractItemView::PositionAtTop);
    EnterEditing();
    // Both buttons are hidden at this point. Enabling them now means they are ready when a save
    // brings them back, while Cancel on a new row disables them again.
    btnEdit->setEnabled(true);
    btnDelete->setEnabled(true);
}

void frmSetupAreas::btnEdit_Click()
{
    // After a failed deletion no row is selected although this button may still be enabled.
    if (m_currentRow == 0)
        return;
    // The row is brought into view, so that its editors can lie over it.
    flexAreas->scrollToItem(flexAreas->item(m_currentRow - 1, 0));
    EnterEditing();
}

// The boxes are children of the dialog, so positions in the viewport are shifted by the viewport's
// origin within the dialog. Unscrolled, row 3 starts at 2 * 21 = 42, which puts the boxes 41
// pixels below that origin. The position is worked out once, so the grid must not scroll to
// another row while they are shown.
void frmSetupAreas::PlaceEditors(int row)
{
    const QPoint origin = flexAreas->viewport()->mapTo(this, QPoint(0, 0));
    const int top = origin.y() + flexAreas->rowViewportPosition(row - 1) - 1;
    const int height = RowHeightTwips / TwipsPerPixel;
    txtCode->setGeometry(origin.x() + flexAreas->columnViewportPosition(0) - 1, top, flexAreas->columnWidth(0) - 1,
                         height);
    txtDescription->setGeometry(origin.x() + flexAreas->columnViewportPosition(1) - 1, top,
                                flexAreas->columnWidth(1) - 1, height);
}

void frmSetupAreas::EnterEditing()
{
    btnAdd->hide();
    btnEdit->hide();
    btnDelete->hide();
    btnSave->show();
    btnCancel->show();
    const QString code = cellText(m_currentRow, 0);
    txtCode->setText(code);
    txtDescription->setText(cellText(m_currentRow, 1));
    PlaceEditors(m_currentRow);
    txtCode->raise();
    txtCode->show();
    txtDescription->raise();
    txtDescription->show();
    // A saved area keeps its code.
    txtCode->setLocked(!code.isEmpty());
    if (code.isEmpty())
        txtCode->setFocus();
    else
        txtDescription->setFocus();
    // Disabling the grid keeps the current row fixed during editing, since flexAreas_MouseDown
    // ignores presses on a disabled grid.
    flexAreas->setEnabled(false);
}

void frmSetupAreas::LeaveEditing()
{
    txtCode->hide();
    txtDescription->hide();
    btnAdd->show();
    btnEdit->show();
    btnDelete->show();
    btnSave->hide();
    btnCancel->hide();
    flexAreas->setEnabled(true);
}

void frmSetupAreas::btnSave_Click()
{
    // The code is written back in the form AreaCodeText gives it, so the box, the saved record and
    // the grid cell all show the same text.
    txtCode->setText(AreaCodeText(txtCode->text()));
    // Judged by the grid cell and not the text box, because the cell of a new row stays empty
    // until its save has succeeded.
    const bool isNew = cellText(m_currentRow, 0).isEmpty();
    std::optional<AreaRefusal> refusal;
    try {
        refusal = SaveArea(txtCode->text(), txtDescription->text(), isNew);
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    // A refusal or an error leaves the editors open with the typed text. After a refusal the focus
    // goes to the field that caused it.
    if (refusal) {
        ui::prompts().msgBox(refusal->message, ui::vbExclamation);
        (refusal->field == AreaField::Code ? txtCode : txtDescription)->setFocus();
        return;
    }
    // The grid is changed after the save has gone through, so it does not show values that were
    // turned down.
    flexAreas->item(m_currentRow - 1, 0)->setText(txtCode->text());
    flexAreas->item(m_currentRow - 1, 1)->setText(AreaDescriptionText(txtDescription->text()));
    LeaveEditing();
}

void frmSetupAreas::btnCancel_Click()
{
    // An empty code means the row came from Add. Such a row is the last one, because Add appends
    // and the grid is disabled while editing. The selection is cleared before the row goes, so
    // m_currentRow does not point at a removed row. For a saved area, hiding the editors is
    // enough, as its cells were not touched.
    if (m_currentRow > 0 && cellText(m_currentRow, 0).isEmpty()) {
        SelectRow(0);
        flexAreas->removeRow(flexAreas->rowCount() - 1);
        btnEdit->setEnabled(false);
        btnDelete->setEnabled(false);
    }
    LeaveEditing();
}

void frmSetupAreas::btnDelete_Click()
{
    if (m_currentRow == 0)
        return;
    const QString code = cellText(m_currentRow, 0);
    if (ui::prompts().msgBox(u"You have chosen to remove area '"_s + code + u"'."_s + u"\r\n\r\n"_s +
                                 u"Do you wish to continue?"_s,
                             ui::vbYesNo | ui::vbInformation) != ui::vbYes)
        return;
    // SelectRow(0) resets m_currentRow, so the row number is kept for the removal below. If
    // DeleteArea throws, the row stays in the grid without a selection.
    const int row = m_currentRow;
    SelectRow(0);
    try {
        DeleteArea(code);
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    flexAreas->removeRow(row - 1);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
}

// Close stays visible during editing, and using it then drops the text that was not saved.
void frmSetupAreas::btnClose_Click() { reject(); }

// An Error carries a number and a description to show; other exceptions have just their what()
// text.
void frmSetupAreas::reportError(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        ui::prompts().msgBox(u"Error %1 - %2"_s.arg(error->number()).arg(error->description()), ui::vbCritical);
    else
        ui::prompts().msgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical);
}

// The constructor loads the areas, so a new window for each call is what gives a fresh list.
void ShowSetupAreas(QWidget* parent)
{
    frmSetupAreas window(parent);
    window.exec();
}

} // namespace qb
