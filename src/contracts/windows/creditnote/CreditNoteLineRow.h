#pragma once
// One row of a credit note's page of invoice lines, as the contract and the work-order credit
// notes show it: sixteen controls across a grid row, each named with the row's index.

#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace qb {

class TextBox;

struct CreditNoteLineRow {
    QLabel* lblNbr = nullptr;
    QLabel* lbRateCode = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblLineCostCode = nullptr;
    QLabel* lblStore = nullptr;
    QLabel* lblTaxPerc = nullptr;
    QLabel* lblQTY = nullptr;
    QLabel* lblInclAmount = nullptr;
    QLabel* lblPrevCNInclAmount = nullptr;
    QLabel* lblPrevCNQTY = nullptr;
    QLabel* lblLineInclBalance = nullptr;
    QLabel* lblBalanceQTY = nullptr;
    TextBox* txtAllocation = nullptr;
    TextBox* txtAllocationQty = nullptr;
    QLabel* lblNewTotal = nullptr;
    QCheckBox* chkAllocate = nullptr;
};

// Makes row k of the page in row gridRow of the grid; the balance quantity's control takes the
// name balanceQtyName and the index.
CreditNoteLineRow AddCreditNoteLineRow(QWidget* frame, QGridLayout& grid, int gridRow, int k,
                                       const QString& balanceQtyName);

} // namespace qb
