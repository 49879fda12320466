#pragma once
// The generic selection window: the caller builds a list in the search-and-select grid, shows
// the window modally and reads back the row chosen with Select (-1 when the user cancelled).
// The instance stays loaded after it hides, so that the caller can read the chosen row's texts.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QFrame;
class QPushButton;

namespace qb {

class ctlSelectGrid;

class frmSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmSelect(QWidget* parent = nullptr);

    void AddColumnHeader(const QString& caption, std::int16_t width, std::int32_t alignment, std::int32_t dataType,
                         const QString& format = QString());
    void AddItem();
    void RefreshGrid();
    // Twips; a width under 5000 is raised to 5000.
    void SetFormWidth(std::int32_t width);
    void SetOrderByField(const QString& caption);
    void ListImage(const QString& path);
    QString OrderByField() const;
    std::int16_t Rows() const;
    void setSearch(const QString& text);
    std::int16_t SelectedRow() const { return m_selectedRow; }
    void setSortOrder(std::int32_t order);
    QString TextMatrix(std::int16_t row, std::int16_t col) const;
    void setTextMatrix(std::int16_t row, std::int16_t col, const QString& value);

    // Shows the window modally; returns once it is hidden.
    void ShowModal();
    // Tests stand in for the user here: ShowModal calls the hook instead of showing the window.
    static void setShowHook(std::function<void(frmSelect&)> hook);

    // The window's and the grid's widths as SetFormWidth placed them, in twips.
    std::int32_t FormWidth() const { return m_formWidth; }
    std::int32_t GridLeft() const { return m_gridLeft; }
    std::int32_t GridWidth() const { return m_gridWidth; }
    std::int32_t ButtonsLeft() const { return m_buttonsLeft; }

    void btnSelect_Click();
    void btnCancel_Click();
    void ctlSelectGrid_ItemClicked(std::int16_t row);
    // unloadMode 0 is the title bar's close box or the system menu; any other mode proceeds.
    void Form_QueryUnload(bool& cancel, int unloadMode);

    ctlSelectGrid* grid() const { return m_grid; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Form_Load();
    void place();

    ctlSelectGrid* m_grid = nullptr;
    QFrame* frameButtons = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnCancel = nullptr;

    std::int16_t m_selectedRow = -1;
    std::int32_t m_formWidth = 0;
    std::int32_t m_gridLeft = 150;
    std::int32_t m_gridWidth = 0;
    std::int32_t m_buttonsLeft = 0;
};

} // namespace qb
