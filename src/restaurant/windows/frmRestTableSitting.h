#pragma once
// The touch window of one table sitting: the table and the number of guests, one button per
// bill, a new bill, renaming a bill or moving the sitting to another table, and Ok, which saves.
// The caller reads the sitting it passed in, which the window changes in place.

#include "transactions/clsTableSitting.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace qb {

class ctlTSButton;
class ctlTSButtonGrid;

class frmRestTableSitting : public QDialog {
    Q_OBJECT
public:
    explicit frmRestTableSitting(QWidget* parent = nullptr);

    // Set before loading.
    TableSittingPtr TableSitting;

    void Form_Load();
    void btnUp_Click();
    void btnDown_Click();
    void btnNewTransaction_Click();
    void btnSplitBills_Click();
    void btnOk_Click();
    void bgTableTransactions_ItemClick(std::int16_t index);
    bool MoveMode() const { return m_moveMode; }

    QWidget* picTableSitting = nullptr;
    QLabel* lblSitting = nullptr;
    QLabel* lblTable = nullptr;
    QLabel* lblTableNum = nullptr;
    QLabel* lblPersons = nullptr;
    QLabel* lblNumberOfPersons = nullptr;
    ctlTSButton* btnUp = nullptr;
    ctlTSButton* btnDown = nullptr;
    ctlTSButtonGrid* bgTableTransactions = nullptr;
    ctlTSButton* btnNewTransaction = nullptr;
    ctlTSButton* btnSplitBills = nullptr;
    ctlTSButton* btnOk = nullptr;
    QPushButton* btnMain = nullptr;

protected:
    // The close box hides the window without saving; the changes stay in the sitting.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowTableTransactions();
    void ShowOrder(const TransactionPtr& order);
    void RenameOrMoveTransaction(clsTableTransaction& bill);
    void setMoveMode(bool on);

    bool m_moveMode = false;
};

} // namespace qb
