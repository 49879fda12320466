#pragma once
// The areas list: the company's area codes and descriptions in a grid, added, given a new
// description and removed in place. Editing lays two text boxes over the row being edited and
// disables the grid until Save or Cancel. Shown modally; every opening reads the list afresh.

#include <QDialog>
#include <QString>

class QPushButton;
class QTableWidget;

namespace qb {

class TextBox;

class frmSetupAreas : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupAreas(QWidget* parent = nullptr);

    // A mouse press on the grid at the vertical position y of its data area (pixels from the
    // top of the rows' viewport).
    void flexAreas_MouseDown(int y);
    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnSave_Click();
    void btnCancel_Click();
    void btnClose_Click();

    // The selected data row (1 is the first), 0 when none.
    int CurrentRow() const { return m_currentRow; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void SelectRow(int row);
    void PaintRow(int row, bool selected);
    void EnterEditing();
    void LeaveEditing();
    void PlaceEditors(int row);
    QString cellText(int row, int column) const;
    void reportError(const std::exception& e);

    QTableWidget* flexAreas = nullptr;
    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnClose = nullptr;
    int m_currentRow = 0;
};

// Creates the window, shows it modally and unloads it when it closes.
void ShowSetupAreas(QWidget* parent = nullptr);

} // namespace qb
