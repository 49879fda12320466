#pragma once
// The branch list: every branch as a colour-coded row, eleven at a time, with the branch last
// chosen in the panel below; the way in to adding and editing a branch and to its link to the
// central synchronisation. Branches are never deleted.

#include "core/BranchRecord.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace qb {

class TextBox;
class frmAddBranch;

class frmSetupBranches : public QDialog {
    Q_OBJECT
public:
    static constexpr int VisibleRows = 11;

    explicit frmSetupBranches(QWidget* parent = nullptr);
    ~frmSetupBranches() override;

    // Read by the caller after the modal show: set once a branch was added or edited.
    bool NeedToBeRefreshed = false;

    const std::vector<BranchListEntry>& Entries() const { return m_entries; }
    int SelectedRow() const { return m_selectedRow; }
    // The shared branch window, made on first use.
    frmAddBranch& BranchWindow();

    void LoadListEntries();
    void FillListRows();
    void SelectListRow(int row);

    // A press on the list area at a height in twips from its top; 1 is the left button.
    void frameList_MouseDown(int button, int yTwips);
    void frameList_DblClick();
    void lblList_Click(int row);
    // The arrow keys and keypad 2 and 8, seen before the focused control.
    void Form_KeyDown(int key, bool keypad);
    void btnAddNew_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnSyncSetup_Click();
    void btnClose_Click();

    QFrame* frameList = nullptr;
    std::array<QFrame*, 8> lineBorder{};
    QScrollBar* scrollV = nullptr;
    std::array<QFrame*, VisibleRows> shpListItem{};
    std::array<QFrame*, VisibleRows> shpItem{};
    std::array<QLabel*, VisibleRows> lblListCity{};
    std::array<QLabel*, VisibleRows> lblListCountry{};
    QFrame* shpCurrentColour = nullptr;
    TextBox* txtCurrentCity = nullptr;
    TextBox* txtCurrentCountry = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSyncSetup = nullptr;
    QPushButton* btnClose = nullptr;
    TextBox* txtGhost = nullptr;

    // The colour shown in the current-branch panel; what Edit and Synchronization act on.
    std::int32_t CurrentColour() const { return m_currentColour; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutListRows();
    void ShowCurrentBranch(int row);
    void PaintRow(int row, bool highlighted);
    bool AccountingRefuses() const;
    int shownRows() const;

    std::vector<BranchListEntry> m_entries;
    int m_selectedRow = 0;
    std::int32_t m_currentColour = 0;
    std::unique_ptr<frmAddBranch> m_branchWindow;
};

// Shows the branch list modally and answers its NeedToBeRefreshed.
bool ShowSetupBranches(QWidget* parent = nullptr);

} // namespace qb
