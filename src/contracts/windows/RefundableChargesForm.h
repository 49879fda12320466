#pragma once
// What the booking's and the contract's refundable-charges windows build and check alike.

#include <QString>

#include <functional>

class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace qb {

class ctlAddCosts;

// The collected, damages and remaining rows, from row 0 of the frame's grid.
struct RefundableChargesTotals {
    QLabel* lblTotalInvoice;
    QLabel* lblTotalDamageShortage;
    QLabel* lblTotalCollected;
    QLabel* lblTotalRemaining;
};
RefundableChargesTotals AddRefundableChargesTotals(QGroupBox& frame, QGridLayout& grid);

// The row of the update, print and close buttons.
struct RefundableChargesButtons {
    QHBoxLayout* row;
    QPushButton* btnUpdateCash;
    QPushButton* cmdUpdate;
    QPushButton* btnPrintReceipt;
    QPushButton* btnPrintInvoice;
    QPushButton* cmdClose;
};
RefundableChargesButtons AddRefundableChargesButtons(QWidget& frame);

// The "Shortages / Damages" tab with its charge lines.
struct RefundableChargesTab {
    QGroupBox* frameCharges;
    ctlAddCosts* fgAddCosts;
};
RefundableChargesTab AddRefundableChargesTab(QTabWidget& tabs);

// Calls lostFocus when the focus passes from inside the lines to a widget outside them.
void OnAddCostsLostFocus(QDialog& window, ctlAddCosts& lines, std::function<void()> lostFocus);

// A settled settlement's invoice and refund numbers, and the reprints it has.
void ShowRefundableChargesSettled(QLabel& lblInvoiceNum, QLabel& lblDocumentNumber, QPushButton& btnPrintReceipt,
                                  QPushButton& btnPrintInvoice, const QString& invoiceNumber,
                                  const QString& refundNumber, bool hasCharges);

// False, after saying why, when the signed-in user's shift was closed under the supervisor's or
// no shift is open.
bool RefundableChargesShiftReady(bool closedShift);

} // namespace qb
