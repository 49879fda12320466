#pragma once
// The working-branch choice after a sign-in: any entry of the branch list, "All Branches"
// included, or for a manager only the manager branch and its sub-hire branch. The chosen branch's
// id is kept as the fill colour of the shape beside the list.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QFrame;
class QPushButton;

namespace qb {

class frmSelectAdminBranch : public QDialog {
    Q_OBJECT
public:
    // Loads the window: fills the list and selects the manager's branch or "All Branches".
    explicit frmSelectAdminBranch(QWidget* parent = nullptr);

    void cboBranches_Click();
    void btnAccept_Click();

    // The shape's fill colour: the id of the selected branch.
    std::int32_t ShapeFillColor() const { return m_fillColor; }

protected:
    bool event(QEvent* event) override;

private:
    QComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    QPushButton* btnAccept = nullptr;
    std::int32_t m_fillColor = 0;
    bool m_manager = false;
};

// Loads, shows modally and unloads the window, as the login routine does.
void ShowSelectAdminBranch();

} // namespace qb
