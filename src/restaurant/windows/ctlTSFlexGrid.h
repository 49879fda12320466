#pragma once
// The bill list of the restaurant order window: the lines of the open bill grouped by charge, one
// row per group that opens to its lines with their preparations and components. A touch on a group
// selects it and opens or closes it; a touch on a line selects the line. The window owns the groups
// and, after every change to the bill, tells the list which group to add, redraw or remove; the
// list only shows them and reports each selection through SelectionChanged.

#include <QWidget>

#include <cstdint>

namespace qb {

class collGroupTrnLines;
class ctlFlexGrid;

class ctlTSFlexGrid : public QWidget {
    Q_OBJECT
public:
    explicit ctlTSFlexGrid(QWidget* parent = nullptr);

    // The groups shown; nothing is redrawn. The window keeps them alive while they are shown.
    void setGroups(collGroupTrnLines* groups) { m_groups = groups; }

    void DisplayGroups();
    void AddGroup(std::int16_t pintGroupIndex);
    void RefreshGroup(std::int16_t pintGroupIndex);
    void RemoveTransactionLine(std::int16_t pintGroupIndex);
    void RemoveGroup(std::int16_t pintGroupIndex);
    void ExpandGroup(std::int16_t pintGroupIndex);
    void CollapseGroup(std::int16_t pintGroupIndex);
    bool IsGroupExpanded(std::int16_t pintGroupIndex) const;
    void RefreshGroupsPrintStatus();
    void SelectTransactionLine(std::int16_t pintTransactionLineIndex);

    std::int16_t SelectedGroup() const { return m_selectedGroup; }
    void setSelectedGroup(std::int16_t group) { selectGroup(group, 0); }
    std::int16_t SelectedTransactionLine() const { return m_selectedLine; }
    void setSelectedTransactionLine(std::int16_t line) { SelectTransactionLine(line); }
    std::int16_t Rows() const;
    std::int16_t TopRow() const;
    void setTopRow(std::int16_t row);

    // A mouse button pressed on the grid at a vertical position in twips of the grid.
    void fgGroups_MouseDown(int button, int shift, float x, float y);
    // The row under a vertical position of the grid (twips), among the rows shown; 0 when none.
    int RowAtY(float y) const;

    ctlFlexGrid* fgGroups = nullptr;

Q_SIGNALS:
    void SelectionChanged(std::int16_t pintRow);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Repainting stops while the outermost of nested operations runs, and resumes when it ends,
    // also when it ends by an error.
    class Suspend {
    public:
        explicit Suspend(ctlTSFlexGrid& grid);
        ~Suspend();
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;

    private:
        ctlTSFlexGrid& m_grid;
    };
    void beginUpdate();
    void endUpdate();

    bool isGroupRow(int row) const;
    bool isOpen(int row) const;
    bool isBarRow(int row) const;
    void writeGroupRow(int group, int row);
    void writeRowCells(int row, const struct BillRow& cells);
    void setMark(int row, const QString& mark);
    void setRowFore(int row, std::int32_t colour);
    void open(int group, int row);
    void close(int row);
    void paintSelection(std::int32_t colour);
    void selectGroup(int group, int row);
    void relocateSelectedRow();
    int rowOfGroup(int group) const;

    collGroupTrnLines* m_groups = nullptr;
    std::int16_t m_selectedGroup = 0;
    std::int16_t m_selectedGroupRow = 0;
    std::int16_t m_selectedLine = 0;
    std::int16_t m_updateDepth = 0;
};

} // namespace qb
