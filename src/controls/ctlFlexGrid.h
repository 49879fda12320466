#pragma once
// The system's editable grid: a flex grid (fixed header rows, cells by row and column, sizes in
// twips, per-cell colours and fonts) with a selected row painted in the selection colours, a
// per-cell enabled flag with a disabled look, and in-place editing of a cell through a text box
// or a combo box laid over it. Hosts configure it in code and fill it through AddItem, Rows and
// TextMatrix; it keeps everything in memory.

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QMimeData;
class QTableView;

namespace qb {

class FlexGridModel;

// The flex grid's own error numbers.
namespace flexerr {
constexpr std::int32_t InvalidRow = 30009;
constexpr std::int32_t InvalidCol = 30010;
constexpr std::int32_t InvalidValue = 380;
constexpr std::int32_t Subscript = 381;
constexpr std::int32_t LastNonFixedRow = 30015;
} // namespace flexerr

// The flex grid's sort codes.
namespace flexsort {
constexpr int GenericAscending = 1;
constexpr int GenericDescending = 2;
constexpr int NumericAscending = 3;
constexpr int NumericDescending = 4;
constexpr int StringNoCaseAscending = 5;
constexpr int StringNoCaseDescending = 6;
constexpr int StringAscending = 7;
constexpr int StringDescending = 8;
} // namespace flexsort

class ctlFlexGrid : public QWidget {
    Q_OBJECT
public:
    explicit ctlFlexGrid(QWidget* parent = nullptr);
    ~ctlFlexGrid() override;

    // Methods.
    void AddItem(const QString& item, std::int32_t index = -1);
    void AddColumnOption(std::int32_t col, const QString& text);
    void HighlightRow(std::int32_t row, std::int32_t backColor, std::int32_t foreColor);
    void Clear();
    void RemoveItem(std::int32_t index);

    // Properties.
    bool AllowSelection() const { return m_allowSelection; }
    void setAllowSelection(bool allow);
    std::int32_t Appearance() const { return m_appearance; }
    void setAppearance(std::int32_t value);
    std::int32_t BackColor() const;
    void setBackColor(std::int32_t colour);
    std::int32_t BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(std::int32_t colour);
    std::int32_t BackColorFixed() const;
    void setBackColorFixed(std::int32_t colour);
    std::int32_t BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(std::int32_t value);
    std::int16_t CellAlignment() const;
    void setCellAlignment(std::int16_t alignment);
    std::int32_t CellBackColor() const;
    void setCellBackColor(std::int32_t colour);
    bool CellEnabled() const;
    void setCellEnabled(bool enabled);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    bool CellFontItalic() const;
    void setCellFontItalic(bool italic);
    QString CellFontName() const;
    void setCellFontName(const QString& name);
    float CellFontSize() const;
    void setCellFontSize(float size);
    std::int32_t CellForeColor() const;
    void setCellForeColor(std::int32_t colour);
    QPixmap CellPicture() const;
    void setCellPicture(const QPixmap& picture);
    std::int16_t CellPictureAlignment() const;
    void setCellPictureAlignment(std::int16_t alignment);
    std::int32_t Col() const { return m_col; }
    void setCol(std::int32_t col);
    std::int16_t ColAlignment(std::int32_t index) const;
    void setColAlignment(std::int32_t index, std::int16_t alignment);
    bool ColEdit(std::int32_t index) const;
    void setColEdit(std::int32_t index, bool edit);
    std::int16_t ColMaxLength(std::int32_t index) const;
    void setColMaxLength(std::int32_t index, std::int16_t length);
    std::int32_t ColPos(std::int32_t index) const;
    void ColPosition(std::int32_t index, std::int32_t position);
    std::int32_t Cols() const;
    void setCols(std::int32_t cols);
    std::int32_t ColType(std::int32_t index) const;
    void setColType(std::int32_t index, std::int32_t type);
    std::int32_t ColWidth(std::int32_t index) const;
    void setColWidth(std::int32_t index, std::int32_t twips);
    bool ColIsVisible(std::int32_t index) const;
    // The own switch: clicks select rows and open editors. The grid stays scrollable.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    std::int32_t FixedCols() const;
    void setFixedCols(std::int32_t cols);
    std::int32_t FixedRows() const;
    void setFixedRows(std::int32_t rows);
    std::int32_t ForeColor() const;
    void setForeColor(std::int32_t colour);
    // The font of every cell that sets none of its own.
    QFont GridFont() const;
    void setGridFont(const QFont& font);
    std::int32_t GridColor() const { return m_gridColor; }
    void setGridColor(std::int32_t colour);
    std::int32_t GridColorFixed() const { return m_gridColorFixed; }
    void setGridColorFixed(std::int32_t colour);
    std::int32_t GridLines() const { return m_gridLines; }
    void setGridLines(std::int32_t lines);
    std::int32_t GridLinesFixed() const { return m_gridLinesFixed; }
    void setGridLinesFixed(std::int32_t lines);
    std::int32_t LeftCol() const;
    std::int32_t MergeCells() const;
    void setMergeCells(std::int32_t mode);
    bool MergeRow(std::int32_t index) const;
    void setMergeRow(std::int32_t index, bool merge);
    std::int32_t OLEDropMode() const { return m_oleDropMode; }
    void setOLEDropMode(std::int32_t mode);
    std::int32_t Row() const { return m_row; }
    void setRow(std::int32_t row);
    std::int32_t RowHeight(std::int32_t index) const;
    void setRowHeight(std::int32_t index, std::int32_t twips);
    std::int32_t RowHeightMin() const { return m_rowHeightMin; }
    void setRowHeightMin(std::int32_t twips);
    bool RowIsVisible(std::int32_t index) const;
    std::int32_t RowPos(std::int32_t index) const;
    void RowPosition(std::int32_t index, std::int32_t position);
    std::int32_t Rows() const;
    void setRows(std::int32_t rows);
    std::int32_t ScrollBars() const { return m_scrollBars; }
    void setScrollBars(std::int32_t bars);
    std::int16_t SelectedCol() const { return m_selectedCol; }
    std::int16_t SelectedRow() const { return m_selectedRow; }
    void setSelectedRow(std::int32_t row);
    void setSort(std::int16_t sort);
    QString Text() const;
    void setText(const QString& text);
    QString TextMatrix(std::int32_t row, std::int32_t col) const;
    void setTextMatrix(std::int32_t row, std::int32_t col, const QString& text);
    std::int32_t TopRow() const;
    void setTopRow(std::int32_t row);

    // The control's place on its window, in twips.
    std::int32_t Left() const { return x() * 15; }
    std::int32_t Top() const { return y() * 15; }
    std::int32_t Width() const { return width() * 15; }
    std::int32_t Height() const { return height() * 15; }
    void Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

    // The colours a disabled cell takes.
    std::int32_t DisabledBackColor() const { return m_disabledBack; }
    std::int32_t DisabledForeColor() const { return m_disabledFore; }

    // Platform events of the inner grid and the editors, public so that tests can drive them.
    // X and Y are twips of the grid.
    void flexGrid_MouseDown(int button, int shift, float x, float y);
    void flexGrid_MouseUp(int button, int shift, float x, float y);
    void flexGrid_DblClick();
    void flexGrid_Scroll();
    void txtCell_Change();
    void txtCell_GotFocus();
    void txtCell_Validate(bool& cancel);
    void txtCell_LostFocus();
    void cboCell_Click();
    void cboCell_LostFocus();

    // The row and column under a point of the grid (twips); -1 when none.
    std::int32_t RowAtY(float y) const;
    std::int32_t ColumnAtX(float x) const;

    // The inner controls.
    QTableView* flexGrid() const { return m_view; }
    QLineEdit* txtCell() const { return m_txtCell; }
    QComboBox* cboCell() const { return m_cboCell; }

    // The grid fills the control: it asks for the room its view asks for.
    QSize sizeHint() const override;

Q_SIGNALS:
    void MouseDown(int button, int shift, float x, float y);
    void ItemClick(std::int16_t row);
    void HScroll();
    void VScroll();
    void CellChange();
    void CellValidate(bool& cancel);
    void OLEDragDrop(const QMimeData* data, std::int32_t& effect, int button, int shift, float x, float y);
    void OLEDragOver(const QMimeData* data, std::int32_t& effect, int button, int shift, float x, float y,
                     std::int16_t state);
    void DblClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ColumnSettings {
        std::int32_t editorType = 0;
        bool edit = false;
        std::vector<bool> enabled;
        QStringList options;
        std::int16_t maxLength = 0;
    };

    ColumnSettings& settings(std::int32_t col);
    const ColumnSettings& settings(std::int32_t col) const;
    bool cellIsEnabled(std::int32_t row, std::int32_t col) const;
    void growFlags(std::int32_t count, std::int32_t position);
    void removeFlagsAt(std::int32_t index);
    void moveFlags(const std::function<void(std::vector<bool>&)>& move);
    void lookUpSelectedRow(bool quiet);
    void HideEditors();
    void ShowEditor(std::int32_t row, std::int32_t col);
    void checkRow(std::int32_t row) const;
    void checkCol(std::int32_t col) const;
    void checkCell(std::int32_t row, std::int32_t col) const;
    void applyLook();
    void applyWidths();
    void applyMerges();
    // Twips of the grid for a point of a child widget.
    QPointF twipsOf(QWidget* from, const QPoint& at) const;

    FlexGridModel* m_model = nullptr;
    QTableView* m_view = nullptr;
    QLineEdit* m_txtCell = nullptr;
    QComboBox* m_cboCell = nullptr;

    std::vector<ColumnSettings> m_columns;
    std::int16_t m_selectedRow = -1;
    std::int16_t m_selectedCol = -1;
    bool m_allowSelection = true;
    bool m_enabled = true;
    std::int32_t m_lastTopRow = -1;
    bool m_mayHide = false;
    bool m_suppressChange = false;
    bool m_doubleClickArmed = false;
    std::int32_t m_disabledBack = static_cast<std::int32_t>(0x80000011u);
    std::int32_t m_disabledFore = 0xFFFFFF;

    // Platform state.
    std::int32_t m_row = 0;
    std::int32_t m_col = 0;
    std::int32_t m_appearance = 1;
    std::int32_t m_borderStyle = 1;
    std::int32_t m_backColorBkg = static_cast<std::int32_t>(0x80000000u);
    bool m_backColorBkgSet = false;
    std::int32_t m_gridColor = 0xC0C0C0;
    std::int32_t m_gridColorFixed = 0;
    std::int32_t m_gridLines = 1;
    std::int32_t m_gridLinesFixed = 2;
    std::int32_t m_oleDropMode = 0;
    std::int32_t m_rowHeightMin = 0;
    std::int32_t m_scrollBars = 3;
};

} // namespace qb
