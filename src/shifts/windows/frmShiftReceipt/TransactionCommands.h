/*
 * Declares one object per shift window that joins three things: the window's document list, the
 * lines of the document opened from it, and the menus that act on both. The handlers are public
 * and take plain values such as a button and a y position, so they can be called directly as well
 * as from the signals. Apart from the remembered highlight and the loaded lines, the selection
 * itself is kept in the grids and not here.
 */
#pragma once
// The shift window's commands on the documents of the selected shift: the details frame with a
// document's lines and their voids, the transaction menu's payment voids, reprints and the
// deposit's reallocation.

#include "shifts/TransactionDetailRows.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace qb {

class ctlFlexGrid;
class frmShiftReceipt;
class frmTransactionReallocation;

class ShiftTransactionCommands : public QObject {
    Q_OBJECT
public:
    explicit ShiftTransactionCommands(frmShiftReceipt& window);

    // The widgets handed out here belong to the shift window through Qt's parent chain, so callers
    // must not delete them.
    QGroupBox* FrameTransDetails() const { return m_frame; }
    ctlFlexGrid* FgTransDetails() const { return m_grid; }
    QMenu* mnuTransactionDetails() const { return m_menu; }
    QMenu* mnuVoidTransactionLine() const { return m_lineMenu; }

    void FgHeader_MouseUp(int button, float y);
    void FgTransDetails_MouseUp(int button, float y);
    void FgHeader_SelChange();
    void FgTransDetails_SelChange();
    void OpenTransactionDetails();
    void btnTransDetClose_Click();
    void btnReprint_Click();
    void btnShiftReport_Click();
    void PrintTransactionSummarySlip();
    void VoidSelectedLine();
    void mnuVoidTransactionAccPayment_Click();
    void mnuVoidTransactionDepositPayment_Click();
    void mnuVoidTransactionDepositRaised_Click();
    void mnuVoidTransactionUnallocated_Click();
    void mnuTransactionDetailsReprintReceipt_Click();
    void mnuTransactionDetailsReprintDeposit_Click();
    void mnuTransactionDetailsDepositReallo_Click();
    void mnuTransactionDetailsAccountReallo_Click();

    void ClearTransactionDetails();
    void FillTransactionDetails();
    void ColourDetailLines();
    void HighlightTransactionRow();
    void ShowShiftListTotal();

private:
    void BuildControls();
    void ShowDetailRows();
    // Gives 0 when there is no usable selection.
    std::int32_t SelectedTransactionId() const;
    QString SelectedTransactionCell(int column) const;
    QString SelectedShiftNumber() const;
    void AfterPaymentVoid();
    // The reallocation window on the selected document: 0 an account payment, 1 a deposit.
    void ShowReallocation(std::int32_t type);

    // Held by reference, which is sound because the window is also this object's parent and
    // outlives it.
    frmShiftReceipt& m_window;
    // Lines of the document last opened, indexed like the rows of m_grid.
    TransactionDetailRows m_details;
    // Row of the document list that was highlighted last, to be repainted plainly at the next
    // change.
    std::int32_t m_previousRow = 1;
    // Null until the first reallocation.
    frmTransactionReallocation* m_reallocation = nullptr;

    QGroupBox* m_frame = nullptr;
    ctlFlexGrid* m_grid = nullptr;
    QLabel* m_lblTransactionNumber = nullptr;
    QLabel* m_lblTransFgHeader = nullptr;
    QLabel* m_lblTransTime = nullptr;
    QLabel* m_lblDocuNum = nullptr;
    QLabel* m_lblType = nullptr;
    QMenu* m_menu = nullptr;
    QMenu* m_lineMenu = nullptr;
    QAction* m_mnuTransDetails = nullptr;
    QAction* m_mnuReprintReceipt = nullptr;
    QAction* m_mnuReprintDeposit = nullptr;
    QAction* m_mnuDepositReallo = nullptr;
    QAction* m_mnuAccountReallo = nullptr;
    QAction* m_mnuVoidAccPayment = nullptr;
    QAction* m_mnuVoidDepositPayment = nullptr;
    QAction* m_mnuVoidDepositRaised = nullptr;
    QAction* m_mnuVoidUnallocated = nullptr;
};

} // namespace qb
