/*
 * Keeps the host's rows in m_rows and copies them in batches into a flex grid, below one header
 * row. Choosing a sort column moves it to the front of the column order and of the grid;
 * RefreshGrid then sorts, looks up the typed text and loads the first batch from the row found,
 * and scrolling down loads more through appendRows. m_firstShown links the two numberings: data
 * index = grid row + m_firstShown - 1. At -1 there is nothing to load. Rows changed by the host
 * show once a refresh or a later append reads them.
 */
#include "controls/ctlSelectGrid.h"

#include "platform/ui/widgets/VbColour.h"
#include "controls/ctlFlexGrid.h"
#include "platform/types/Error.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <algorithm>

namespace qb {

namespace {
constexpr int TwipsPerPixel = 15;

// A failure inside the handling of one user action ends that handling only.
template <class F> void guarded(F&& handle)
{
    // An exception must not leave a slot and enter Qt's event loop, which does not support that.
    try {
        handle();
    } catch (const std::exception&) {
    }
}

constexpr int MinimumTwips = 5000;
constexpr int RowsPerStep = 20;
} // namespace

ctlSelectGrid::ctlSelectGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctlSelectGrid"));
    frameSearch = new QGroupBox(QStringLiteral("Search"), this);
    frameSearch->setObjectName(QStringLiteral("frameSearch"));
    frameSearchCenter = new QFrame(frameSearch);
    frameSearchCenter->setObjectName(QStringLiteral("frameSearchCenter"));
    lblSearch = new QLabel(QStringLiteral("Search for :"), frameSearchCenter);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    txtSearch = new QLineEdit(frameSearchCenter);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    lblSort = new QLabel(QStringLiteral("Sort by :"), frameSearchCenter);
    lblSort->setObjectName(QStringLiteral("lblSort"));
    cboSort = new QComboBox(frameSearchCenter);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    imgListImage = new QLabel(frameSearchCenter);
    imgListImage->setObjectName(QStringLiteral("imgListImage"));

    auto* line = new QHBoxLayout(frameSearchCenter);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(lblSearch);
    line->addWidget(txtSearch, 1);
    line->addSpacing(12);
    line->addWidget(lblSort);
    line->addWidget(cboSort, 1);
    line->addWidget(imgListImage);
    auto* band = new QHBoxLayout(frameSearch);
    band->addWidget(frameSearchCenter);

    cfgGrid = new ctlFlexGrid(this);
    cfgGrid->setObjectName(QStringLiteral("cfgGrid"));

    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    // QComboBox sends activated only for a choice made by the user, so code that calls
    // setCurrentIndex has to call cboSort_Click itself.
    connect(cboSort, &QComboBox::activated, this, [this] { guarded([this] { cboSort_Click(); }); });
    connect(cfgGrid, &ctlFlexGrid::ItemClick, this, [this](std::int16_t row) { Q_EMIT ItemClicked(row); });
    connect(cfgGrid, &ctlFlexGrid::DblClick, this, [this] { Q_EMIT ItemDoubleClicked(); });
    connect(cfgGrid, &ctlFlexGrid::VScroll, this, [this] { guarded([this] { cfgGrid_VScroll(); }); });

    // The division drops the remainder, so one pixel is added: 5000 / 15 = 333 pixels are 4995
    // twips, 334 are 5010.
    setMinimumSize(MinimumTwips / TwipsPerPixel + 1, MinimumTwips / TwipsPerPixel + 1);
    resize(MinimumTwips / TwipsPerPixel + 1, MinimumTwips / TwipsPerPixel + 1);
}

void ctlSelectGrid::AddColumnHeader(const QString& description, std::int16_t width, std::int32_t alignment,
                                    std::int32_t dataType, const QString& format)
{
    m_rows.addColumn({description, width, alignment, dataType, format});
    const std::int32_t col = m_rows.columnCount() - 1;
    cfgGrid->setCols(m_rows.columnCount());
    // Never narrower than its heading (twips, 15 to the pixel, with room for the margins).
    const std::int32_t heading = (cfgGrid->fontMetrics().horizontalAdvance(description) + 12) * 15;
    // A heading 50 pixels wide needs (50 + 12) * 15 = 930 twips, so a width of 300 becomes 930 and
    // one of 1200 stays. Zero and negative widths are passed on unchanged.
    cfgGrid->setColWidth(col, width > 0 ? std::max<std::int32_t>(width, heading) : width);
    cfgGrid->setColAlignment(col, static_cast<std::int16_t>(alignment));
    cfgGrid->setTextMatrix(0, col, description);
    // Refilling after each column lets an order set earlier by SetOrderByField take effect as soon
    // as its column arrives.
    fillSortList();
}

void ctlSelectGrid::AddItem() { m_rows.addRow(); }

void ctlSelectGrid::Clear()
{
    m_rows.clear();
    cfgGrid->setRows(1);
}

std::int16_t ctlSelectGrid::SelectedRow() const
{
    const std::int16_t gridRow = cfgGrid->SelectedRow();
    if (gridRow == -1)
        return -1;
    // With m_firstShown at 40, grid row 3 is data row 3 + 40 - 1 = 42; the 1 stands for the header
    // row.
    return static_cast<std::int16_t>(gridRow + m_firstShown - 1);
}

void ctlSelectGrid::RefreshGrid()
{
    m_firstShown = 0;
    // The grid is emptied before sort and search, so that a failure in either cannot leave rows of
    // the old order on screen.
    cfgGrid->setRows(1);
    const QString value = m_rows.searchValue(txtSearch->text());
    if (m_rows.rowCount() >= 2)
        m_rows.sort(m_sortOrder);
    // An empty value skips the search and keeps the list starting at row 0.
    if (!value.isEmpty())
        m_firstShown = m_rows.search(value, m_sortOrder);
    if (m_firstShown == -1)
        return;
    appendRows(RowsPerStep);
    // The first row is selected only when its sort column equals the whole value, ignoring case.
    // The count is tested first because an empty list has no row to read.
    if (m_rows.rowCount() >= 1
        && m_rows.text(m_firstShown, m_rows.sortColumn()).compare(value, Qt::CaseInsensitive) == 0)
        cfgGrid->setSelectedRow(1);
}

void ctlSelectGrid::appendRows(std::int32_t count)
{
    // After a search without result, scrolling must not load rows either: the sum below would
    // start at 1 - 1 - 1 = -1.
    if (m_firstShown < 0)
        return;
    const bool was = cfgGrid->updatesEnabled();
    cfgGrid->setUpdatesEnabled(false);
    const auto& order = m_rows.order();
    for (std::int32_t k = 0; k < count; ++k) {
        // Rows() counts the header, so with m_firstShown at 40 and 21 grid rows, data rows 40 to
        // 59 are loaded and the next is 21 + 40 - 1 = 60.
        const std::int32_t next = cfgGrid->Rows() + m_firstShown - 1;
        if (next >= m_rows.rowCount())
            break;
        cfgGrid->AddItem(QString());
        const std::int32_t gridRow = cfgGrid->Rows() - 1;
        // Grid column j shows the column at place j of the order, not data column j.
        for (std::size_t j = 0; j < order.size(); ++j)
            cfgGrid->setTextMatrix(gridRow, static_cast<std::int32_t>(j), m_rows.text(next, order[j]));
    }
    // Puts back the former state instead of true, so a caller that had switched painting off keeps
    // it off.
    cfgGrid->setUpdatesEnabled(was);
}

void ctlSelectGrid::cfgGrid_VScroll()
{
    const std::int32_t top = cfgGrid->TopRow();
    // Keeps twenty rows loaded from the top visible one on. With 21 grid rows and top row 5, the
    // last row is 20 but 24 is needed, so 4 are appended; appendRows stops by itself at the end of
    // the data.
    if (cfgGrid->Rows() - 1 < top + RowsPerStep - 1)
        appendRows(top + RowsPerStep - 1 - cfgGrid->Rows() + 1);
}

void ctlSelectGrid::SetSelectedRow(std::int32_t row)
{
    if (row >= cfgGrid->Rows())
        appendRows(m_rows.rowCount() - cfgGrid->Rows() + 1);
    // Undoes the sum in SelectedRow: with m_firstShown at 40, data row 42 is grid row 42 - 40 + 1
    // = 3.
    const std::int32_t gridRow = row - m_firstShown + 1;
    cfgGrid->setSelectedRow(gridRow);
    cfgGrid->setTopRow(gridRow);
}

void ctlSelectGrid::SetOrderByField(const QString& caption)
{
    m_orderBy = caption;
    for (int i = 0; i < cboSort->count(); ++i) {
        if (cboSort->itemText(i) == caption) {
            cboSort->setCurrentIndex(i);
            cboSort_Click();
            return;
        }
    }
}

void ctlSelectGrid::ListImage(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw Error(err::FileNotFound, QStringLiteral("File not found"), QStringLiteral("ctlSelectGrid"));
    QPixmap picture;
    if (!picture.load(path))
        throw Error(481, QStringLiteral("Invalid picture"), QStringLiteral("ctlSelectGrid"));
    imgListImage->setPixmap(picture);
}

// This method and cboSort_Click call each other. The chain ends because cboSort_Click first moves
// the chosen column to the front: on the next pass its caption is found at index 0, where
// cboSort_Click returns at once.
void ctlSelectGrid::fillSortList()
{
    {
        const QSignalBlocker blocker(cboSort);
        cboSort->clear();
        for (std::int16_t natural : m_rows.order())
            cboSort->addItem(m_rows.column(natural).caption);
    }
    for (int i = 0; i < cboSort->count(); ++i) {
        if (cboSort->itemText(i) == m_orderBy) {
            cboSort->setCurrentIndex(i);
            cboSort_Click();
            return;
        }
    }
}

void ctlSelectGrid::cboSort_Click()
{
    const int chosen = cboSort->currentIndex();
    if (chosen <= 0)
        return;
    m_orderBy = cboSort->itemText(chosen);
    const auto& order = m_rows.order();
    // The column in front goes back to its natural place first, so that natural matches a grid
    // position again. With columns A B C shown as C A B, choosing B moves C from 0 to 2, giving A
    // B C, then B from 1 to 0, giving B A C. order.front() has to be read before moveToFront
    // changes the order.
    cfgGrid->ColPosition(0, order.front());
    const std::int16_t natural = order[static_cast<std::size_t>(chosen)];
    m_rows.moveToFront(natural);
    cfgGrid->ColPosition(natural, 0);
    fillSortList();
    cboSort->setCurrentIndex(0);
    RefreshGrid();
}

void ctlSelectGrid::txtSearch_Change()
{
    // A failed refresh leaves the header only; the user's next change refreshes again.
    try {
        RefreshGrid();
    } catch (const Error&) {
    }
}

void ctlSelectGrid::txtSearch_KeyPress(std::int16_t& keyAscii)
{
    const std::int16_t sortCol = m_rows.sortColumn();
    if (sortCol < 0 || m_rows.column(sortCol).dataType != SelectGridRows::NumberType)
        return;
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return;
    // Zero tells eventFilter to drop the key.
    keyAscii = 0;
}

bool ctlSelectGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys without text and control characters below 32, Backspace among them, go on to the
        // line edit unchecked.
        if (text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() < 0xFFFF) {
            auto keyAscii = static_cast<std::int16_t>(text.at(0).unicode() & 0x7FFF);
            txtSearch_KeyPress(keyAscii);
            if (keyAscii == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ctlSelectGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    frameSearchCenter->setPalette(palette());
    cfgGrid->setRowHeightMin(315);
    cfgGrid->setAppearance(1);
    cfgGrid->setBorderStyle(1);
    cfgGrid->setBackColorBkg(vbcolour::ButtonFace);
    if (m_rows.columnCount() >= 1) {
        fillSortList();
        cboSort->setCurrentIndex(0);
        {
            // Blocked so that setText does not refresh through txtSearch_Change; the one refresh
            // follows below. Each show puts the setSearch text back over what the user typed.
            const QSignalBlocker blocker(txtSearch);
            txtSearch->setText(m_searchText);
        }
        try {
            RefreshGrid();
        } catch (const Error&) {
        }
    }
    if (txtSearch->isVisible())
        txtSearch->setFocus(Qt::OtherFocusReason);
}

void ctlSelectGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void ctlSelectGrid::layOut()
{
    const int w = std::max(width(), MinimumTwips / TwipsPerPixel);
    const int h = std::max(height(), MinimumTwips / TwipsPerPixel);
    const int band = frameSearch->sizeHint().height();
    frameSearch->setGeometry(0, 0, w, band);
    cfgGrid->setUpdatesEnabled(false);
    // 60 / 15 leaves 4 pixels between band and grid; max keeps the height from going negative when
    // the band needs more than there is.
    cfgGrid->setGeometry(0, band + 60 / TwipsPerPixel, w, std::max(0, h - band - 60 / TwipsPerPixel));
    cfgGrid->setUpdatesEnabled(true);
}

} // namespace qb
