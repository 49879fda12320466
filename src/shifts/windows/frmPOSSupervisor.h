#pragma once
// "Supervisor Z Reading": every user shift that no supervisor's cash-up has taken yet, with its
// user, its current total and whether it is still open, and the grand total.

#include <QDialog>

class QLabel;

namespace qb {

class ctlFlexGrid;

class frmPOSSupervisor : public QDialog {
    Q_OBJECT
public:
    explicit frmPOSSupervisor(QWidget* parent = nullptr);

    // Reads the signed-in user's open shift without opening one; database errors reach the
    // caller.
    void Form_Load();
    void btnClose_Click();

    ctlFlexGrid* FgSuperZ() const { return m_grid; }
    QLabel* lblUserName() const { return m_lblUserName; }
    QLabel* lblShiftNum() const { return m_lblShiftNum; }
    QLabel* lblTotal() const { return m_lblTotal; }

private:
    void SetupShiftGrid();
    void FillOpenShifts();

    QLabel* m_lblUserName = nullptr;
    QLabel* m_lblShiftNum = nullptr;
    QLabel* m_lblTotal = nullptr;
    ctlFlexGrid* m_grid = nullptr;
};

} // namespace qb
