/*
 * Presents a QTableView over FlexGridModel as a grid addressed by absolute row numbers and
 * measured in twips; the fixed rows come first and stand in the horizontal header. The current
 * cell (m_row, m_col) is what the Cell properties act on, while the selected row and column, kept
 * apart from it, drive highlighting and editing. The event filter turns platform events into
 * handler calls: a press selects a row, the release opens a text or combo box over the cell, and
 * edits go straight into the model. Changes to the rows must keep each column's enabled flags in
 * step with the model.
 */
#include "controls/ctlFlexGrid.h"

#include "controls/FlexGridModel.h"
#include "platform/ui/widgets/VbColour.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace qb {

namespace {

constexpr int TwipsPerPixel = 15;
// Rows and columns stop at 32767 because the selected row and column are stored as 16-bit numbers.
constexpr std::int32_t MaxIndex = std::numeric_limits<std::int16_t>::max();
const QString Source = QStringLiteral("ctlFlexGrid");

int vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The bits add up: Shift with Alt gives 1 | 4 = 5.
int vbShift(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

// Keeps the grid from repainting cell by cell while many cells change. What is restored is the
// view's own switch: a pause while the window holds the grid's painting must not leave the view
// switched off once the window lets go.
class PaintPause {
public:
    // Reads the widget's own attribute because updatesEnabled() is also false when just an
    // ancestor is switched off. A pause inside another pause finds the switch off and leaves it
    // off.
    explicit PaintPause(QWidget* widget)
        : m_widget(widget), m_was(!widget->testAttribute(Qt::WA_ForceUpdatesDisabled))
    {
        m_widget->setUpdatesEnabled(false);
    }
    ~PaintPause() { m_widget->setUpdatesEnabled(m_was); }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    QWidget* m_widget;
    bool m_was;
};

// Runs the handling of one platform event; a failure skips the rest of that handling only.
template <class F> void guarded(F&& handle)
{
    // Qt's signal and event dispatch is not built to carry exceptions, so they have to end here,
    // before control returns to Qt.
    try {
        handle();
    } catch (const std::exception&) {
    }
}

// A generic sort key compares numbers as numbers when both cells hold one.
int compareCells(const QString& a, const QString& b, int sort)
{
    // Returns a negative, zero or positive number in ascending terms; setSort reverses the test
    // for the descending keys.
    const bool numeric = sort == flexsort::NumericAscending || sort == flexsort::NumericDescending;
    const bool generic = sort == flexsort::GenericAscending || sort == flexsort::GenericDescending;
    if (numeric || generic) {
        const Variant va(a);
        const Variant vb(b);
        const bool na = va.isNumeric();
        const bool nb = vb.isNumeric();
        if (na && nb) {
            // Compared by value, so 9 comes before 10, where a text comparison would put "10"
            // first.
            const double x = va.toDouble();
            const double y = vb.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        // Under a numeric key a cell without a number ranks below one with a number, and two such
        // cells count as equal: ascending, "abc" comes before "5".
        if (numeric)
            return na == nb ? 0 : (na ? 1 : -1);
        // A generic key falls back to text as soon as one side is no number: "10" against "9a"
        // puts "10" first.
        return a.compare(b, Qt::CaseInsensitive);
    }
    const bool noCase = sort == flexsort::StringNoCaseAscending || sort == flexsort::StringNoCaseDescending;
    return a.compare(b, noCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

} // namespace

ctlFlexGrid::ctlFlexGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctlFlexGrid"));
    m_model = new FlexGridModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("flexGrid"));
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionsClickable(false);
    m_view->horizontalHeader()->setHighlightSections(false);
    // With a minimum of 0 a column can be made as narrow as the host asks, down to nothing; Qt
    // would otherwise hold it at the style's minimum.
    m_view->horizontalHeader()->setMinimumSectionSize(0);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_view->verticalHeader()->setMinimumSectionSize(0);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Qt's own selection and editing stay off: the highlight is painted through cell colours and
    // the editors are the two widgets created below.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling by item makes the scroll bar's value a count of rows, which TopRow and setTopRow
    // rely on.
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setWordWrap(false);
    // The grid scrolls only when the user or the host scrolls it, never to follow Qt's own cursor.
    m_view->setAutoScroll(false);
    m_view->setToolTip(QString());
    m_view->setGeometry(0, 0, width(), height());
    m_model->baseFont = m_view->font();

    // The editors are children of the viewport, so they are clipped to the cell area and placed in
    // its coordinates; ShowEditor converts to these.
    m_txtCell = new QLineEdit(m_view->viewport());
    m_txtCell->setObjectName(QStringLiteral("txtCell"));
    m_txtCell->setFrame(false);
    m_txtCell->hide();
    m_cboCell = new QComboBox(m_view->viewport());
    m_cboCell->setObjectName(QStringLiteral("cboCell"));
    m_cboCell->hide();

    // In a scroll area the mouse and drag events arrive at the viewport, not at the view, so the
    // filter goes on the viewports of the cells and of the header.
    m_view->viewport()->installEventFilter(this);
    m_view->horizontalHeader()->viewport()->installEventFilter(this);
    m_txtCell->installEventFilter(this);
    m_cboCell->installEventFilter(this);

    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { guarded([this] { flexGrid_Scroll(); }); });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { guarded([this] { flexGrid_Scroll(); }); });
    // textChanged also fires when code sets the text, which is why ShowEditor is called with
    // m_suppressChange on.
    connect(m_txtCell, &QLineEdit::textChanged, this, [this] { guarded([this] { txtCell_Change(); }); });
    // activated fires when the user picks an entry, not when ShowEditor sets the index.
    connect(m_cboCell, &QComboBox::activated, this, [this] { guarded([this] { cboCell_Click(); }); });
    // The model holds the widths in twips and the merge settings; after a reset the view has to be
    // given both again.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        applyMerges();
    });

    m_appearance = 1;
    m_scrollBars = 3;
    m_gridLines = 2;
    m_backColorBkg = vbcolour::ButtonFace;
    m_model->backColor = vbcolour::Window;
    m_gridColorFixed = vbcolour::WindowText;
    m_gridColor = vbcolour::WindowText;
    m_model->foreColor = vbcolour::WindowText;
    m_rowHeightMin = 315;
    // The order matters: setFixedCols and setFixedRows refuse more than the grid has, so columns
    // and rows are made before any are fixed. The last setRows cuts the grid back to a single row.
    setCols(1);
    setFixedCols(0);
    setRows(2);
    setFixedRows(1);
    setRows(1);
    applyLook();
}

ctlFlexGrid::~ctlFlexGrid() = default;

// --- checks -------------------------------------------------------------------------------------

void ctlFlexGrid::checkRow(std::int32_t row) const
{
    if (row < 0 || row >= Rows())
        throw Error(flexerr::InvalidRow, QStringLiteral("Invalid Row value"), Source);
}

void ctlFlexGrid::checkCol(std::int32_t col) const
{
    if (col < 0 || col >= Cols())
        throw Error(flexerr::InvalidCol, QStringLiteral("Invalid Col value"), Source);
}

// For calls that name a row and a column together: either one being out of range gives the
// subscript error instead of the separate row and column errors.
void ctlFlexGrid::checkCell(std::int32_t row, std::int32_t col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        throw Error(flexerr::Subscript, QStringLiteral("Subscript out of range"), Source);
}

// Bounded by m_columns and not by Cols(): setCols(0) keeps one default entry, so index 0 stays
// usable in a grid without columns.
ctlFlexGrid::ColumnSettings& ctlFlexGrid::settings(std::int32_t col)
{
    if (col < 0 || col >= static_cast<std::int32_t>(m_columns.size()))
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"), Source);
    return m_columns[static_cast<std::size_t>(col)];
}

const ctlFlexGrid::ColumnSettings& ctlFlexGrid::settings(std::int32_t col) const
{
    if (col < 0 || col >= static_cast<std::int32_t>(m_columns.size()))
        throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"), Source);
    return m_columns[static_cast<std::size_t>(col)];
}

// Never throws. A row beyond the stored flags counts as disabled, as does any index outside the
// columns.
bool ctlFlexGrid::cellIsEnabled(std::int32_t row, std::int32_t col) const
{
    if (col < 0 || col >= static_cast<std::int32_t>(m_columns.size()) || row < 0)
        return false;
    const auto& flags = m_columns[static_cast<std::size_t>(col)].enabled;
    return static_cast<std::size_t>(row) < flags.size() && flags[static_cast<std::size_t>(row)];
}

// --- cell-enabled flags -------------------------------------------------------------------------

void ctlFlexGrid::growFlags(std::int32_t count, std::int32_t position)
{
    const auto rows = static_cast<std::size_t>(Rows());
    const auto n = static_cast<std::size_t>(count);
    for (auto& column : m_columns) {
        auto& flags = column.enabled;
        // Also fills up a list that was shorter than the grid; those older rows stay disabled.
        flags.resize(rows + n, false);
        std::size_t first = rows;
        if (position >= 0) {
            first = static_cast<std::size_t>(position);
            // Shifts from the end so that no flag is overwritten before it is copied. With 4 rows
            // and one inserted at 1, i runs 4, 3, 2: flag 3 goes to 4, 2 to 3, 1 to 2, and then
            // flag 1 is set.
            for (std::size_t i = rows + n; i-- > first + n;)
                flags[i] = flags[i - n];
        }
        for (std::size_t i = first; i < first + n && i < flags.size(); ++i)
            flags[i] = true;
    }
}

void ctlFlexGrid::moveFlags(const std::function<void(std::vector<bool>&)>& move)
{
    // The flags travel with their rows; a row with no flag yet counts as disabled, as before.
    for (auto& column : m_columns) {
        // With exactly one flag for each row, the move callbacks can index by row number without
        // bounds checks.
        column.enabled.resize(static_cast<std::size_t>(Rows()), false);
        move(column.enabled);
    }
}

// The index is the row's number before the removal, so it stays right although the model has
// already dropped the row.
void ctlFlexGrid::removeFlagsAt(std::int32_t index)
{
    for (auto& column : m_columns) {
        auto& flags = column.enabled;
        if (static_cast<std::size_t>(index) < flags.size())
            flags.erase(flags.begin() + index);
    }
}

// --- methods ------------------------------------------------------------------------------------

void ctlFlexGrid::AddItem(const QString& item, std::int32_t index)
{
    if (index != -1 && (index < 0 || index > Rows()))
        throw Error(flexerr::InvalidRow, QStringLiteral("Invalid Row value"), Source);
    if (Rows() >= MaxIndex)
        throw Error::overflow(Source);
    // Before insertRow, since growFlags needs the old row count.
    growFlags(1, index);
    m_model->insertRow(index == -1 ? Rows() : index, item.split(QLatin1Char('\t')));
    applyMerges();
}

void ctlFlexGrid::AddColumnOption(std::int32_t col, const QString& text)
{
    ColumnSettings& column = settings(col);
    if (column.options.size() >= MaxIndex)
        throw Error::overflow(Source);
    column.options.append(text);
}

// Takes the highlight off other rows and then paints the enabled cells of the given one.
// Afterwards the current row is the given row, while the current column is put back.
void ctlFlexGrid::HighlightRow(std::int32_t row, std::int32_t backColor, std::int32_t foreColor)
{
    checkRow(row);
    // Many cells may change here, so painting waits until the method ends, also when it ends with
    // an exception.
    PaintPause pause(m_view);
    const std::int32_t rememberedCol = m_col;
    const std::int32_t rows = Rows();
    const std::int32_t cols = Cols();
    const std::int32_t fixedCols = FixedCols();
    for (std::int32_t r = FixedRows(); r < rows; ++r) {
        m_row = r;
        if (!cellIsEnabled(r, m_col) || fixedCols >= cols)
            continue;
        m_col = fixedCols;
        // A row counts as highlighted when its first non-fixed cell differs from the grid in both
        // text and background colour, whoever set them; a cell with just one colour changed does
        // not trigger the reset. All non-fixed cells of such a row go back to the grid's colours.
        if (m_model->cellFore(r, fixedCols) != m_model->foreColor && m_model->cellBack(r, fixedCols) != m_model->backColor) {
            for (std::int32_t c = fixedCols; c < cols; ++c) {
                FlexCell& cell = m_model->cell(r, c);
                cell.back = m_model->backColor;
                cell.fore = m_model->foreColor;
            }
            m_model->rowChanged(r);
        }
    }
    m_row = row;
    for (std::int32_t c = fixedCols; c < cols; ++c) {
        // Disabled cells keep their own colours, so they stay recognisable inside a highlighted
        // row.
        if (!cellIsEnabled(row, c))
            continue;
        FlexCell& cell = m_model->cell(row, c);
        cell.back = backColor;
        cell.fore = foreColor;
    }
    m_model->rowChanged(row);
    // The loop above may have moved m_col. The clamp gives 0 in a grid without columns.
    m_col = std::min(rememberedCol, std::max(0, cols - 1));
}

// Spans are worked out from the cell texts, so they are computed again once the cells have
// changed.
void ctlFlexGrid::Clear()
{
    m_model->clearCells();
    applyMerges();
}

void ctlFlexGrid::RemoveItem(std::int32_t index)
{
    // Comes before the index is checked, so a refused removal drops the selection as well.
    setSelectedRow(-1);
    try {
        checkRow(index);
        if (index >= FixedRows() && Rows() - FixedRows() == 1) {
            // The platform grid never removes its last non-fixed row: it is cut back instead.
            m_model->setRows(FixedRows());
        } else {
            // Fixed rows cannot be removed. This error, like the one for an index outside the
            // grid, ends in the catch below.
            if (index < FixedRows())
                throw Error(flexerr::InvalidRow, QStringLiteral("Invalid Row value"), Source);
            m_model->removeRow(index);
        }
        removeFlagsAt(index);
        // Keeps the current row inside the smaller grid: row 4 becomes 3 when 4 rows are left.
        m_row = std::clamp(m_row, 0, std::max(0, Rows() - 1));
        applyMerges();
    } catch (const Error&) {
        // Nothing further changes and no error reaches the caller.
    }
}

// --- properties ---------------------------------------------------------------------------------

void ctlFlexGrid::setAllowSelection(bool allow)
{
    m_allowSelection = allow;
    if (!allow)
        setSelectedRow(-1);
}

void ctlFlexGrid::setAppearance(std::int32_t value)
{
    m_appearance = value;
    applyLook();
}

std::int32_t ctlFlexGrid::BackColor() const { return m_model->backColor; }

void ctlFlexGrid::setBackColor(std::int32_t colour)
{
    m_model->backColor = colour;
    m_model->allChanged();
}

void ctlFlexGrid::setBackColorBkg(std::int32_t colour)
{
    m_backColorBkg = colour;
    // From now on applyLook also writes the colour into the style sheet; the default set in the
    // constructor goes into the palette alone.
    m_backColorBkgSet = true;
    applyLook();
}

std::int32_t ctlFlexGrid::BackColorFixed() const { return m_model->backColorFixed; }

void ctlFlexGrid::setBackColorFixed(std::int32_t colour)
{
    m_model->backColorFixed = colour;
    m_model->allChanged();
}

void ctlFlexGrid::setBorderStyle(std::int32_t value)
{
    m_borderStyle = value;
    applyLook();
}

// Like the other Cell properties this acts on the current cell and throws the subscript error when
// there is none, for example at row 0 of a grid without rows.
std::int32_t ctlFlexGrid::CellBackColor() const
{
    checkCell(m_row, m_col);
    return m_model->cellBack(m_row, m_col);
}

void ctlFlexGrid::setCellBackColor(std::int32_t colour)
{
    checkCell(m_row, m_col);
    m_model->cell(m_row, m_col).back = colour;
    m_model->cellChanged(m_row, m_col);
}

bool ctlFlexGrid::CellEnabled() const { return cellIsEnabled(m_row, m_col); }

// Sets the flag and also replaces both colours of the cell, with the grid's own or with the
// disabled ones. A colour of the cell's own therefore has to be set after this call.
void ctlFlexGrid::setCellEnabled(bool enabled)
{
    checkCell(m_row, m_col);
    auto& flags = settings(m_col).enabled;
    // The list can be shorter than the grid; the rows skipped while extending it stay disabled.
    if (static_cast<std::size_t>(m_row) >= flags.size())
        flags.resize(static_cast<std::size_t>(m_row) + 1, false);
    flags[static_cast<std::size_t>(m_row)] = enabled;
    FlexCell& cell = m_model->cell(m_row, m_col);
    cell.back = enabled ? m_model->backColor : m_disabledBack;
    cell.fore = enabled ? m_model->foreColor : m_disabledFore;
    m_model->cellChanged(m_row, m_col);
}

std::int16_t ctlFlexGrid::CellAlignment() const
{
    checkCell(m_row, m_col);
    // A cell without an alignment of its own follows its column.
    return m_model->cell(m_row, m_col).alignment.value_or(m_model->alignment(m_col));
}

void ctlFlexGrid::setCellAlignment(std::int16_t alignment)
{
    checkCell(m_row, m_col);
    m_model->cell(m_row, m_col).alignment = alignment;
    m_model->cellChanged(m_row, m_col);
}

bool ctlFlexGrid::CellFontBold() const
{
    checkCell(m_row, m_col);
    return m_model->cellFont(m_row, m_col).bold();
}

void ctlFlexGrid::setCellFontBold(bool bold)
{
    checkCell(m_row, m_col);
    m_model->cell(m_row, m_col).bold = bold;
    m_model->cellChanged(m_row, m_col);
}

bool ctlFlexGrid::CellFontItalic() const
{
    checkCell(m_row, m_col);
    return m_model->cellFont(m_row, m_col).italic();
}

void ctlFlexGrid::setCellFontItalic(bool italic)
{
    checkCell(m_row, m_col);
    m_model->cell(m_row, m_col).italic = italic;
    m_model->cellChanged(m_row, m_col);
}

QString ctlFlexGrid::CellFontName() const
{
    checkCell(m_row, m_col);
    return m_model->cellFont(m_row, m_col).family();
}

void ctlFlexGrid::setCellFontName(const QString& name)
{
    checkCell(m_row, m_col);
    m_model->cell(m_row, m_col).fontName = name;
    m_model->cellChanged(m_row, m_col);
}

float ctlFlexGrid::CellFontSize() const
{
    checkCell(m_row, m_col);
    // QFont reports -1 here when the font was sized in pixels.
    return static_cast<float>(m_model->cellFont(m_row, m_col).pointSizeF());
}

void ctlFlexGrid::setCellFontSize(float size)
{
    checkCell(m_row, m_col);
    // QFont accepts only point sizes above 0, so others are refused before they reach the model.
    if (size <= 0)
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    m_model->cell(m_row, m_col).fontSize = size;
    m_model->cellChanged(m_row, m_col);
}

std::int32_t ctlFlexGrid::CellForeColor() const
{
    checkCell(m_row, m_col);
    return m_model->cellFore(m_row, m_col);
}

void ctlFlexGrid::setCellForeColor(std::int32_t colour)
{
    checkCell(m_row, m_col);
    m_model->cell(m_row, m_col).fore = colour;
    m_model->cellChanged(m_row, m_col);
}

QPixmap ctlFlexGrid::CellPicture() const
{
    checkCell(m_row, m_col);
    return m_model->cell(m_row, m_col).picture;
}

void ctlFlexGrid::setCellPicture(const QPixmap& picture)
{
    checkCell(m_row, m_col);
    m_model->cell(m_row, m_col).picture = picture;
    m_model->cellChanged(m_row, m_col);
}

std::int16_t ctlFlexGrid::CellPictureAlignment() const
{
    checkCell(m_row, m_col);
    return m_model->cell(m_row, m_col).pictureAlignment;
}

// Announces no change to the view; set before the picture, it is shown together with it by the
// notice setCellPicture sends.
void ctlFlexGrid::setCellPictureAlignment(std::int16_t alignment)
{
    checkCell(m_row, m_col);
    m_model->cell(m_row, m_col).pictureAlignment = alignment;
}

// Moves the current cell only: nothing is selected and no signal is sent.
void ctlFlexGrid::setCol(std::int32_t col)
{
    checkCol(col);
    m_col = col;
}

std::int16_t ctlFlexGrid::ColAlignment(std::int32_t index) const
{
    checkCol(index);
    return m_model->alignment(index);
}

void ctlFlexGrid::setColAlignment(std::int32_t index, std::int16_t alignment)
{
    checkCol(index);
    m_model->setAlignment(index, alignment);
}

bool ctlFlexGrid::ColEdit(std::int32_t index) const { return settings(index).edit; }
void ctlFlexGrid::setColEdit(std::int32_t index, bool edit) { settings(index).edit = edit; }
std::int16_t ctlFlexGrid::ColMaxLength(std::int32_t index) const { return settings(index).maxLength; }
void ctlFlexGrid::setColMaxLength(std::int32_t index, std::int16_t length) { settings(index).maxLength = length; }
std::int32_t ctlFlexGrid::ColType(std::int32_t index) const { return settings(index).editorType; }
void ctlFlexGrid::setColType(std::int32_t index, std::int32_t type) { settings(index).editorType = type; }

// Left edge of the column in twips from the view's left edge, so the viewport's offset is added. A
// viewport at 1 px and a column at 100 px give 101 * 15 = 1515; a column scrolled off to the left
// gives a smaller or negative value.
std::int32_t ctlFlexGrid::ColPos(std::int32_t index) const
{
    checkCol(index);
    return (m_view->viewport()->geometry().left() + m_view->columnViewportPosition(index)) * TwipsPerPixel;
}

void ctlFlexGrid::ColPosition(std::int32_t index, std::int32_t position)
{
    checkCol(index);
    checkCol(position);
    m_model->moveCol(index, position);
}

std::int32_t ctlFlexGrid::Cols() const { return m_model->cols(); }

void ctlFlexGrid::setCols(std::int32_t cols)
{
    if (cols < 0 || cols > MaxIndex)
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    m_model->setCols(cols);
    // A column cut off here loses its options, flags and editor settings; widening the grid again
    // brings back defaults.
    if (cols < 1)
        m_columns.assign(1, ColumnSettings());
    else
        m_columns.resize(static_cast<std::size_t>(cols));
    m_col = std::clamp(m_col, 0, std::max(0, cols - 1));
}

std::int32_t ctlFlexGrid::ColWidth(std::int32_t index) const
{
    checkCol(index);
    const std::int32_t stored = m_model->widthTwips(index);
    // The stored twips are returned as set, not as drawn: 100 twips show as 6 px, which would read
    // back as 90. A negative stored value means the default width, and then the view is measured.
    return stored >= 0 ? stored : m_view->columnWidth(index) * TwipsPerPixel;
}

void ctlFlexGrid::setColWidth(std::int32_t index, std::int32_t twips)
{
    checkCol(index);
    if (twips < -1)
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    m_model->setWidthTwips(index, twips);
    // -1 asks for the header's default width.
    m_view->setColumnWidth(index, twips < 0 ? m_view->horizontalHeader()->defaultSectionSize() : twips / TwipsPerPixel);
}

// Judges by the left edge alone: a column cut off on the right counts as visible, one whose left
// edge has scrolled out does not.
bool ctlFlexGrid::ColIsVisible(std::int32_t index) const
{
    checkCol(index);
    const int x = m_view->columnViewportPosition(index);
    return x >= 0 && x <= m_view->viewport()->width();
}

// Keeps a flag of its own and leaves the widget enabled, so a disabled grid still scrolls and
// reports MouseDown but neither selects a row by mouse nor opens an editor.
void ctlFlexGrid::setEnabled(bool enabled) { m_enabled = enabled; }

std::int32_t ctlFlexGrid::FixedCols() const { return m_model->fixedCols(); }

void ctlFlexGrid::setFixedCols(std::int32_t cols)
{
    if (cols < 0 || cols > Cols())
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    m_model->setFixedCols(cols);
}

std::int32_t ctlFlexGrid::FixedRows() const { return m_model->fixedRows(); }

void ctlFlexGrid::setFixedRows(std::int32_t rows)
{
    if (rows < 0 || rows > Rows())
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    m_model->setFixedRows(rows);
    // The header is where the fixed rows are drawn, so without fixed rows it is hidden.
    m_view->horizontalHeader()->setVisible(rows > 0);
    // TopRow counts the fixed rows: going from 1 to 2 of them changes it from 1 to 2 without any
    // scrolling. Without this update the next sideways scroll would be reported as a vertical one.
    m_lastTopRow = TopRow();
}

std::int32_t ctlFlexGrid::ForeColor() const { return m_model->foreColor; }

QFont ctlFlexGrid::GridFont() const { return m_model->baseFont; }

void ctlFlexGrid::setGridFont(const QFont& font)
{
    m_model->baseFont = font;
    // Set before applyLook, which measures the view's font to find the row height.
    m_view->setFont(font);
    applyLook();
    for (std::int32_t r = 0; r < Rows(); ++r)
        m_model->rowChanged(r);
}

void ctlFlexGrid::setForeColor(std::int32_t colour)
{
    m_model->foreColor = colour;
    m_model->allChanged();
}

void ctlFlexGrid::setGridColor(std::int32_t colour)
{
    m_gridColor = colour;
    applyLook();
}
void ctlFlexGrid::setGridColorFixed(std::int32_t colour) { m_gridColorFixed = colour; }

void ctlFlexGrid::setGridLines(std::int32_t lines)
{
    m_gridLines = lines;
    applyLook();
}

void ctlFlexGrid::setGridLinesFixed(std::int32_t lines) { m_gridLinesFixed = lines; }

// columnAt answers -1 when no column lies at the left edge, as in an empty grid; that becomes 0.
std::int32_t ctlFlexGrid::LeftCol() const { return std::max(0, m_view->columnAt(0)); }

std::int32_t ctlFlexGrid::MergeCells() const { return m_model->mergeCells; }

// The modes 1 to 4 are stored as given; applyMerges asks only whether the mode is 0.
void ctlFlexGrid::setMergeCells(std::int32_t mode)
{
    if (mode < 0 || mode > 4)
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    m_model->mergeCells = mode;
    applyMerges();
}

bool ctlFlexGrid::MergeRow(std::int32_t index) const
{
    checkRow(index);
    return m_model->mergeRow(index);
}

void ctlFlexGrid::setMergeRow(std::int32_t index, bool merge)
{
    checkRow(index);
    m_model->setMergeRow(index, merge);
    applyMerges();
}

void ctlFlexGrid::setOLEDropMode(std::int32_t mode)
{
    m_oleDropMode = mode;
    // Without this the viewport would get no drag events and the event filter nothing to pass on.
    m_view->viewport()->setAcceptDrops(mode != 0);
}

void ctlFlexGrid::setRow(std::int32_t row)
{
    checkRow(row);
    m_row = row;
}

// The fixed rows share the header's height evenly: 42 px for two rows give 21 px, or 315 twips,
// each. Other rows are numbered from 0 in the view, so with one fixed row, row 3 is view row 2.
std::int32_t ctlFlexGrid::RowHeight(std::int32_t index) const
{
    checkRow(index);
    if (index < FixedRows())
        return m_view->horizontalHeader()->height() / FixedRows() * TwipsPerPixel;
    return m_view->rowHeight(index - FixedRows()) * TwipsPerPixel;
}

void ctlFlexGrid::setRowHeight(std::int32_t index, std::int32_t twips)
{
    checkRow(index);
    if (twips < -1)
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    const int pixels = twips < 0 ? m_view->verticalHeader()->defaultSectionSize() : twips / TwipsPerPixel;
    // One fixed row sets the height of them all, and the minimum height holds here: 600 twips with
    // two fixed rows make 40 px each and a header of 80 px. The other rows take the height as
    // given.
    if (index < FixedRows())
        m_view->horizontalHeader()->setFixedHeight(std::max(pixels, m_rowHeightMin / TwipsPerPixel) * FixedRows());
    else
        m_view->setRowHeight(index - FixedRows(), pixels);
}

void ctlFlexGrid::setRowHeightMin(std::int32_t twips)
{
    if (twips < 0)
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    m_rowHeightMin = twips;
    applyLook();
}

bool ctlFlexGrid::RowIsVisible(std::int32_t index) const
{
    checkRow(index);
    if (index < FixedRows())
        return true;   // the fixed rows never scroll away
    const int vr = index - FixedRows();
    const int y = m_view->rowViewportPosition(vr);
    // Only the top edge has to be in view, so a row cut off at the bottom still counts.
    return y >= 0 && y < m_view->viewport()->height();
}

std::int32_t ctlFlexGrid::RowPos(std::int32_t index) const
{
    checkRow(index);
    if (index < FixedRows()) {
        const QHeaderView* header = m_view->horizontalHeader();
        // Multiplied before dividing, so the rounding stays below one pixel: row 1 of two in a 42
        // px header starts at 42 * 1 / 2 = 21 px.
        return (header->geometry().top() + header->height() * index / FixedRows()) * TwipsPerPixel;
    }
    return (m_view->viewport()->geometry().top() + m_view->rowViewportPosition(index - FixedRows())) * TwipsPerPixel;
}

// The position is the row's number after the move: moving row 0 of A B C D to 2 gives B C A D. The
// flags follow in the same way.
void ctlFlexGrid::RowPosition(std::int32_t index, std::int32_t position)
{
    checkRow(index);
    checkRow(position);
    if (index != position)
        moveFlags([index, position](std::vector<bool>& flags) {
            const bool moved = flags[static_cast<std::size_t>(index)];
            flags.erase(flags.begin() + index);
            flags.insert(flags.begin() + position, moved);
        });
    m_model->moveRow(index, position);
    applyMerges();
    // The highlight colours move with the rows, so the selection is found again by colour. Not
    // quiet: the row found is selected anew and ItemClick is sent.
    lookUpSelectedRow(false);
}

std::int32_t ctlFlexGrid::Rows() const { return m_model->rows(); }

void ctlFlexGrid::setRows(std::int32_t rows)
{
    if (rows < 0 || rows > MaxIndex)
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    // Done while the old rows still exist, so a selection that would fall outside the new count is
    // given up first.
    if (m_selectedRow >= rows)
        setSelectedRow(-1);
    const std::int32_t current = Rows();
    if (current < rows) {
        // Has to precede the model's setRows, because growFlags starts from the old count.
        growFlags(rows - current, -1);
    } else if (current > rows && rows > 0) {
        // With rows at 0 the flags are left alone; the next growth then starts at row 0 and
        // overwrites them with enabled ones.
        for (auto& column : m_columns)
            if (column.enabled.size() > static_cast<std::size_t>(rows))
                column.enabled.resize(static_cast<std::size_t>(rows));
    }
    m_model->setRows(rows);
    m_view->horizontalHeader()->setVisible(FixedRows() > 0);
    m_row = std::clamp(m_row, 0, std::max(0, rows - 1));
    applyMerges();
}

// Moves the highlight and the current row to the given row and sends ItemClick. A fixed row, -1 or
// anything below ends without a selection and without the signal; a row past the end throws.
void ctlFlexGrid::setSelectedRow(std::int32_t row)
{
    if (row >= Rows())
        throw Error(flexerr::InvalidRow, QStringLiteral("Invalid Row value"), Source);
    if (row < -1)
        row = -1;
    m_selectedRow = static_cast<std::int16_t>(row);
    // Painting the row in the grid's colours first clears the old highlight, also when the row
    // turns out to be a fixed one and the method returns below.
    if (row >= 0)
        HighlightRow(row, m_model->backColor, m_model->foreColor);
    if (row < FixedRows()) {
        m_selectedRow = -1;
        return;
    }
    HighlightRow(row, vbcolour::Highlight, vbcolour::HighlightText);
    m_selectedRow = static_cast<std::int16_t>(row);
    // Sent last, so that a handler finds the new selection and its colours in place.
    Q_EMIT ItemClick(m_selectedRow);
}

// Sorts the non-fixed rows by the texts of the current column. Key 0 leaves the order alone; the
// other even keys sort descending, the odd ones ascending.
void ctlFlexGrid::setSort(std::int16_t sort)
{
    if (sort < 0 || sort > 9)
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    const std::int32_t first = FixedRows();
    const std::int32_t rows = Rows();
    if (sort != 0 && rows - first > 1 && m_col < Cols()) {
        std::vector<std::int32_t> order;
        for (std::int32_t r = first; r < rows; ++r)
            order.push_back(r);
        const bool descending = sort % 2 == 0;
        const std::int32_t col = m_col;
        // Descending turns the comparison round instead of reversing the result, so rows with
        // equal cells keep their order in both directions.
        std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
            const int result = compareCells(m_model->cell(a, col).text, m_model->cell(b, col).text, sort);
            return descending ? result > 0 : result < 0;
        });
        // order[i] is the old number of the row that now stands at first + i: with one fixed row
        // and the order 3, 1, 2, row 1 takes the flag of old row 3. The copy is needed because
        // writing in place would overwrite flags still to be read.
        moveFlags([&order, first](std::vector<bool>& flags) {
            const std::vector<bool> old = flags;
            for (std::size_t i = 0; i < order.size(); ++i)
                flags[static_cast<std::size_t>(first) + i] = old[static_cast<std::size_t>(order[i])];
        });
        m_model->reorderRows(order);
    }
    // The highlighted row may stand elsewhere now. The quiet lookup corrects its number without
    // sending ItemClick.
    if (m_selectedRow != -1)
        lookUpSelectedRow(true);
}

QString ctlFlexGrid::Text() const { return TextMatrix(m_row, m_col); }
void ctlFlexGrid::setText(const QString& text) { setTextMatrix(m_row, m_col, text); }

QString ctlFlexGrid::TextMatrix(std::int32_t row, std::int32_t col) const
{
    // -1 is the selected row's value when nothing is selected: it reads as empty text, and writing
    // to it does nothing.
    if (row == -1)
        return QString();
    checkCell(row, col);
    return m_model->cell(row, col).text;
}

void ctlFlexGrid::setTextMatrix(std::int32_t row, std::int32_t col, const QString& text)
{
    if (row == -1)
        return;
    checkCell(row, col);
    m_model->cell(row, col).text = text;
    m_model->cellChanged(row, col);
    // Spans depend on equal neighbouring texts, so they are computed again only when this row
    // takes part in merging.
    if (m_model->mergeCells != 0 && m_model->mergeRow(row))
        applyMerges();
}

// The scroll value counts the non-fixed rows scrolled away: one fixed row and a value of 4 give
// row 5.
std::int32_t ctlFlexGrid::TopRow() const { return FixedRows() + m_view->verticalScrollBar()->value(); }

void ctlFlexGrid::setTopRow(std::int32_t row)
{
    checkRow(row);
    m_view->doItemsLayout();   // the scroll range may still wait for a delayed layout
    // A fixed row scrolls to the start, and the scroll bar limits a row too near the end to its
    // maximum.
    m_view->verticalScrollBar()->setValue(std::max(0, row - FixedRows()));
}

// Takes twips and drops fractions of a pixel: 1000 twips become 66 px.
void ctlFlexGrid::Move(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h)
{
    setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, w / TwipsPerPixel, h / TwipsPerPixel);
}

// --- selection lookup ---------------------------------------------------------------------------

void ctlFlexGrid::lookUpSelectedRow(bool quiet)
{
    std::int32_t found = -1;
    if (FixedCols() < Cols()) {
        m_col = FixedCols();
        for (std::int32_t r = 0; r < Rows(); ++r) {
            m_row = r;
            if (m_model->cellBack(r, m_col) == vbcolour::Highlight) {
                found = r;
                break;
            }
        }
    }
    if (quiet)
        m_selectedRow = static_cast<std::int16_t>(found);
    else
        setSelectedRow(found);
}

// --- look ---------------------------------------------------------------------------------------

void ctlFlexGrid::applyLook()
{
    if (m_borderStyle == 0)
        m_view->setFrameShape(QFrame::NoFrame);
    else
        m_view->setFrameStyle(m_appearance == 0 ? (QFrame::Box | QFrame::Plain) : (QFrame::StyledPanel | QFrame::Sunken));
    m_view->setShowGrid(m_gridLines != 0);
    // The grid draws no focus rectangle of its own.
    // A palette set beside a style sheet is not kept: a colour the host chose for the empty area
    // goes into the sheet.
    const QString empty = vbColourToQColor(m_backColorBkg).name();
    const QString background = m_backColorBkgSet ? QStringLiteral(" background-color: %1;").arg(empty) : QString();
    const QString header =
        m_backColorBkgSet ? QStringLiteral(" QHeaderView { background-color: %1; }").arg(empty) : QString();
    m_view->setStyleSheet(QStringLiteral("QTableView { outline: 0; gridline-color: %1;%2 }%3")
                              .arg(vbColourToQColor(m_gridColor).name(), background, header));
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Base, vbColourToQColor(m_backColorBkg));
    m_view->setPalette(palette);
    // Bit 1 allows the horizontal bar and bit 2 the vertical one, so 3 allows both.
    m_view->setHorizontalScrollBarPolicy((m_scrollBars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy((m_scrollBars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int minimum = m_rowHeightMin / TwipsPerPixel;
    const int natural = m_view->fontMetrics().height() + 4;
    // The larger of the set minimum and the font's height plus 4 px wins: 315 twips are 21 px,
    // which beats a 15 px font with its 19.
    m_view->verticalHeader()->setDefaultSectionSize(std::max(minimum, natural));
    // Room for each fixed row, and for one row when there are none.
    m_view->horizontalHeader()->setMinimumHeight(std::max(minimum, natural) * std::max(1, FixedRows()));
}

void ctlFlexGrid::setScrollBars(std::int32_t bars)
{
    if (bars < 0 || bars > 3)
        throw Error(flexerr::InvalidValue, QStringLiteral("Invalid property value"), Source);
    m_scrollBars = bars;
    applyLook();
}

void ctlFlexGrid::applyWidths()
{
    for (std::int32_t c = 0; c < Cols(); ++c) {
        const std::int32_t twips = m_model->widthTwips(c);
        m_view->setColumnWidth(c, twips < 0 ? m_view->horizontalHeader()->defaultSectionSize() : twips / TwipsPerPixel);
    }
}

// Joins runs of equal, non-empty texts in each row marked for merging; the texts A A B B B give a
// span of 2 at column 0 and one of 3 at column 2. Fixed rows are left out, as they stand in the
// header.
void ctlFlexGrid::applyMerges()
{
    // Old spans go first, since a changed text may have ended a run.
    m_view->clearSpans();
    if (m_model->mergeCells == 0)
        return;
    const std::int32_t cols = Cols();
    for (std::int32_t r = FixedRows(); r < Rows(); ++r) {
        if (!m_model->mergeRow(r))
            continue;
        std::int32_t start = 0;
        while (start < cols) {
            std::int32_t end = start + 1;
            const QString& text = m_model->cell(r, start).text;
            // Empty cells never join, or a blank row would become one wide cell.
            while (end < cols && !text.isEmpty() && m_model->cell(r, end).text == text)
                ++end;
            if (end - start > 1)
                m_view->setSpan(r - FixedRows(), start, 1, end - start);
            start = end;
        }
    }
}

QSize ctlFlexGrid::sizeHint() const { return m_view->sizeHint(); }

void ctlFlexGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // There is no layout, so the view is stretched over the control by hand.
    m_view->setGeometry(0, 0, width(), height());
}

// --- row and column under a point ---------------------------------------------------------------

std::int32_t ctlFlexGrid::RowAtY(float y) const
{
    std::int32_t found = -1;
    for (std::int32_t r = TopRow(); r < Rows(); ++r) {
        // The rows further down start lower still, so the search can stop.
        if (!RowIsVisible(r))
            break;
        const double top = RowPos(r);
        if (top <= y && static_cast<double>(y) <= top + RowHeight(r))
            found = r;
    }
    return found;
}

// Returns the first match, so a point on the edge shared by two columns belongs to the left one.
std::int32_t ctlFlexGrid::ColumnAtX(float x) const
{
    for (std::int32_t c = LeftCol(); c < Cols(); ++c) {
        if (!ColIsVisible(c))
            return -1;
        const double left = ColPos(c);
        if (left <= x && static_cast<double>(x) <= left + ColWidth(c))
            return c;
    }
    return -1;
}

// --- platform events ----------------------------------------------------------------------------

void ctlFlexGrid::flexGrid_MouseDown(int button, int shift, float x, float y)
{
    // Disarmed on each press and armed again only when a row is hit, so a double click on empty
    // space is not reported.
    m_doubleClickArmed = false;
    // Sent before the checks: the host hears of a press even while the grid is disabled or
    // selection is off.
    Q_EMIT MouseDown(button, shift, x, y);
    if (!m_allowSelection || !m_enabled)
        return;
    const std::int32_t row = RowAtY(y);
    if (row == -1)
        return;
    m_doubleClickArmed = true;
    const std::int32_t col = ColumnAtX(x);
    // A click on a cell that cannot be edited keeps the earlier column, so the release then opens
    // the editor in that column of the newly selected row, if that cell is enabled.
    if (col != -1 && cellIsEnabled(row, col) && ColEdit(col))
        m_selectedCol = static_cast<std::int16_t>(col);
    setSelectedRow(row);
}

// Opens the editor on release, after the press has settled row and column; the cell must be in
// view, enabled and in an editable column.
void ctlFlexGrid::flexGrid_MouseUp(int, int, float, float)
{
    HideEditors();
    if (!m_enabled || m_selectedCol == -1 || m_selectedRow == -1)
        return;
    if (!ColIsVisible(m_selectedCol) || !RowIsVisible(m_selectedRow) || !ColEdit(m_selectedCol)
        || !cellIsEnabled(m_selectedRow, m_selectedCol))
        return;
    // Keeps the new editor open when it loses the focus, until txtCell_Validate accepts and sets
    // the flag again.
    m_mayHide = false;
    // Loading the cell's text into the box would otherwise count as an edit and send CellChange.
    m_suppressChange = true;
    ShowEditor(m_selectedRow, m_selectedCol);
    m_suppressChange = false;
}

void ctlFlexGrid::flexGrid_DblClick()
{
    if (!m_doubleClickArmed)
        return;
    m_doubleClickArmed = false;
    Q_EMIT DblClick();
}

// Serves both scroll bars and tells them apart by the top row: unchanged means a sideways scroll.
// Then the editor is opened again at the cell's new place, or hidden once the cell is out of view.
void ctlFlexGrid::flexGrid_Scroll()
{
    const std::int32_t top = TopRow();
    if (top == m_lastTopRow) {
        Q_EMIT HScroll();
    } else {
        Q_EMIT VScroll();
        m_lastTopRow = top;
    }
    if (m_selectedRow == -1 || m_selectedCol == -1)
        return;
    // The same checks as the mouse release: a scroll must not open a cell its host disabled.
    if (m_enabled && m_selectedRow < Rows() && m_selectedCol < Cols() && ColIsVisible(m_selectedCol)
        && RowIsVisible(m_selectedRow) && ColEdit(m_selectedCol) && cellIsEnabled(m_selectedRow, m_selectedCol)) {
        // Reloading the box loses nothing typed, because txtCell_Change has already written each
        // change to the cell.
        m_suppressChange = true;
        ShowEditor(m_selectedRow, m_selectedCol);
        m_suppressChange = false;
    } else {
        HideEditors();
    }
}

// --- editors ------------------------------------------------------------------------------------

void ctlFlexGrid::HideEditors()
{
    m_txtCell->hide();
    m_cboCell->hide();
}

void ctlFlexGrid::ShowEditor(std::int32_t row, std::int32_t col)
{
    HideEditors();
    const ColumnSettings& column = settings(col);
    // Type 0 is the text box and 1 the combo box; a column of any other type gets no editor.
    if (column.editorType != 0 && column.editorType != 1)
        return;
    // ColPos and RowPos count from the view's corner, but the editors live in the viewport: with
    // the viewport at y 22, a row at 43 px is placed at 21.
    const QPoint origin = m_view->viewport()->geometry().topLeft();
    const int left = ColPos(col) / TwipsPerPixel - origin.x();
    const int top = RowPos(row) / TwipsPerPixel - origin.y();
    const int w = ColWidth(col) / TwipsPerPixel;
    if (column.editorType == 0) {
        m_txtCell->setGeometry(left, top, w, RowHeight(row) / TwipsPerPixel);
        const std::int16_t code = m_model->alignment(col);
        Qt::Alignment alignment = Qt::AlignLeft;
        // Codes 3 to 5 centre and 6 to 8 align right; the rest go left.
        if (code >= 3 && code <= 5)
            alignment = Qt::AlignHCenter;
        else if (code >= 6 && code <= 8)
            alignment = Qt::AlignRight;
        m_txtCell->setAlignment(alignment | Qt::AlignVCenter);
        // A length of 0 means no limit, written as 32767. Set before the text, so a longer text is
        // cut in the box, while the cell keeps it whole until an edit.
        m_txtCell->setMaxLength(column.maxLength > 0 ? column.maxLength : 32767);
        m_txtCell->setText(TextMatrix(row, col));
        m_txtCell->show();
        m_txtCell->setFocus(Qt::OtherFocusReason);
        // Taking the focus selects the whole text through txtCell_GotFocus; these two calls undo
        // that and put the cursor at the start, so they must follow setFocus.
        m_txtCell->setCursorPosition(0);
        m_txtCell->deselect();
        return;
    }
    m_cboCell->clear();
    m_cboCell->addItems(column.options);
    // With no entry chosen, a cell text that is not among the options shows as blank instead of as
    // the first option.
    m_cboCell->setCurrentIndex(-1);
    const QString text = TextMatrix(row, col);
    for (int i = 0; i < m_cboCell->count(); ++i) {
        if (m_cboCell->itemText(i) == text) {
            m_cboCell->setCurrentIndex(i);
            break;
        }
    }
    m_cboCell->move(left, top);
    // Only the width follows the column; the height is the combo box's own and may exceed the
    // row's.
    m_cboCell->resize(w, m_cboCell->sizeHint().height());
    m_cboCell->show();
    m_cboCell->setFocus(Qt::OtherFocusReason);
}

// Each change of the text goes into the cell at once, so the cell already holds the new text when
// CellValidate is sent.
void ctlFlexGrid::txtCell_Change()
{
    if (m_suppressChange || m_selectedRow == -1 || m_selectedCol == -1)
        return;
    setTextMatrix(m_selectedRow, m_selectedCol, m_txtCell->text());
    Q_EMIT CellChange();
}

void ctlFlexGrid::txtCell_GotFocus() { m_txtCell->selectAll(); }

// The handler can set cancel to keep the user in the box; only an accepted text allows the editor
// to hide.
void ctlFlexGrid::txtCell_Validate(bool& cancel)
{
    cancel = false;
    Q_EMIT CellValidate(cancel);
    if (!cancel)
        m_mayHide = true;
}

void ctlFlexGrid::txtCell_LostFocus()
{
    if (m_mayHide)
        m_txtCell->hide();
}

void ctlFlexGrid::cboCell_Click()
{
    if (m_suppressChange || m_selectedRow == -1 || m_selectedCol == -1)
        return;
    setTextMatrix(m_selectedRow, m_selectedCol, m_cboCell->currentText());
    Q_EMIT CellChange();
}

void ctlFlexGrid::cboCell_LostFocus()
{
    if (m_mayHide)
        m_cboCell->hide();
}

// --- event routing ------------------------------------------------------------------------------

QPointF ctlFlexGrid::twipsOf(QWidget* from, const QPoint& at) const
{
    const QPoint inGrid = from->mapTo(m_view, at);
    return QPointF(inGrid.x() * TwipsPerPixel, inGrid.y() * TwipsPerPixel);
}

bool ctlFlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // A failure inside the handling of one platform event skips the rest of that handling only.
    try {
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool onCells = watched == m_view->viewport();
        const bool onHeader = watched == m_view->horizontalHeader()->viewport();
        if (onCells || onHeader) {
            switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const QPointF at = twipsOf(widget, mouse->position().toPoint());
                const auto x = static_cast<float>(at.x());
                const auto y = static_cast<float>(at.y());
                if (onHeader) {
                    // A press on the header is reported but selects nothing, and it disarms the
                    // double click.
                    m_doubleClickArmed = false;
                    Q_EMIT MouseDown(vbButton(mouse->button()), vbShift(mouse->modifiers()), x, y);
                } else {
                    flexGrid_MouseDown(vbButton(mouse->button()), vbShift(mouse->modifiers()), x, y);
                }
                break;
            }
            case QEvent::MouseButtonRelease: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const QPointF at = twipsOf(widget, mouse->position().toPoint());
                flexGrid_MouseUp(vbButton(mouse->button()), vbShift(mouse->modifiers()), static_cast<float>(at.x()),
                                 static_cast<float>(at.y()));
                break;
            }
            case QEvent::MouseButtonDblClick:
                flexGrid_DblClick();
                // Stops the event here, so that the table view does not handle the double click
                // itself.
                return true;
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                if (!onCells || m_oleDropMode == 0)
                    break;
                auto* drop = static_cast<QDropEvent*>(event);
                const QPointF at = twipsOf(widget, drop->position().toPoint());
                // The handler may change the effect; leaving it at 0 refuses the drop.
                std::int32_t effect = 1;
                const int button = (drop->buttons() & Qt::RightButton) ? 2 : 1;
                // The last argument of OLEDragOver is 0 when the drag enters and 2 while it moves.
                if (event->type() == QEvent::Drop)
                    Q_EMIT OLEDragDrop(drop->mimeData(), effect, button, vbShift(drop->modifiers()),
                                       static_cast<float>(at.x()), static_cast<float>(at.y()));
                else
                    Q_EMIT OLEDragOver(drop->mimeData(), effect, button, vbShift(drop->modifiers()),
                                       static_cast<float>(at.x()), static_cast<float>(at.y()),
                                       static_cast<std::int16_t>(event->type() == QEvent::DragEnter ? 0 : 2));
                if (effect != 0)
                    drop->acceptProposedAction();
                else
                    drop->ignore();
                return true;
            }
            default: break;
            }
        } else if (watched == m_txtCell) {
            if (event->type() == QEvent::FocusIn) {
                txtCell_GotFocus();
            } else if (event->type() == QEvent::FocusOut) {
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                // Switching windows or opening a popup is not leaving the box. The visibility test
                // covers HideEditors: a box that is hidden while it has the focus loses it too and
                // must not be validated.
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_txtCell->isVisible()) {
                    bool cancel = false;
                    txtCell_Validate(cancel);
                    // The focus is still on its way to the other widget, so it is taken back once
                    // the event loop runs again. With the box as context, the call lapses if the
                    // box is gone by then.
                    if (cancel)
                        QTimer::singleShot(0, m_txtCell, [box = m_txtCell] { box->setFocus(Qt::OtherFocusReason); });
                    else
                        txtCell_LostFocus();
                }
            }
        } else if (watched == m_cboCell && event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Opening the combo box's own list takes the focus with the popup reason and must not
            // hide the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                cboCell_LostFocus();
        }
    } catch (const std::exception&) {
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qb
