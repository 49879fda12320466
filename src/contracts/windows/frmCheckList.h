#pragma once
// A contract's check list: every question of the set-up list in a grid, answered through the
// editors laid over its "Status" column (a tick, a tick with a memo, or a date). At most 18 editor
// sets exist; they stay on the rows in view and are refilled as the grid scrolls.

#include "contracts/CheckListReport.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmCheckList : public QDialog {
    Q_OBJECT
public:
    // Set before Load.
    QString Property;
    QString Customer;
    std::int32_t ContractID = 0;

    explicit frmCheckList(QWidget* parent = nullptr);
    // Reads the questions and answers and lays out the grid and editors.
    void Load();

    const std::vector<CheckListLine>& Lines() const { return m_lines; }
    bool IsChanged() const { return m_changed; }
    int EditorSets() const { return m_sets; }

    void btnSave_Click();
    void btnReport_Click();
    void btnCancel_Click();
    void chkChecklist_Click(int k);
    void txtChecklist_Change(int k);
    void DTPicker1_Change(int k);
    void FgChecklist_Scroll();
    void FgChecklist_SelChange();
    // Clicking a memo box or a date picker marks its row.
    void editor_Click(int k);

    QFrame* FrameChecklist;
    ctlFlexGrid* FgChecklist;
    QLabel* lblNumber;
    QLabel* lblDescription;
    QLabel* lblStatus;
    QLabel* lblUser;
    QLabel* lblModified;
    std::vector<QCheckBox*> chkChecklist;
    std::vector<QLineEdit*> txtChecklist;
    std::vector<QDateEdit*> DTPicker1;
    QPushButton* btnSave;
    QPushButton* btnReport;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutCheckGrid();
    void CountEditorSets();
    void FillCheckGrid();
    void CreateRowEditors();
    void PlaceRowEditors();
    void FillRowEditors();
    void HighlightCheckRow(int row = -1);
    void ColourCheckBoxes();
    void PlaceColumnHeadings();
    void SaveAndConfirm();
    // The line under editor set k; -1 when the set lies past the last line.
    int lineOf(int k) const;
    void edited(int line);

    std::vector<CheckListLine> m_lines;
    bool m_changed = false;
    bool m_editorsLive = false;
    bool m_scrollingLive = false;
    int m_sets = 0;
};

// Opens the check list of the contract modally; the caller has made sure the set-up list holds
// a question.
void OpenCheckList(QWidget* parent, std::int32_t contractId, const QString& property, const QString& customer);

} // namespace qb
