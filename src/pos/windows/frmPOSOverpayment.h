#pragma once
// The till window "Contract Refund to Unallocated": one receipt of a contract (or of none), picked
// as the window opens, refunded whole as contract refunds with their slips. No command opens it:
// a caller sets GroupNumber, shows it through ShowContractReceiptRefund and reads Refunded.

#include "pos/windows/ReceiptReversalWindow.h"

#include <cstdint>

namespace qb {

class frmPOSOverpayment : public ReceiptReversalWindow {
    Q_OBJECT
public:
    explicit frmPOSOverpayment(QWidget* parent = nullptr);

    // Set before the window loads; 0 offers the receipts of no contract.
    std::int32_t GroupNumber = 0;
    // True once an Accept has run to its end.
    bool Refunded = false;

    void Form_Load();
    void ChooseReceipt();
    void radResOverpayment_Click();
    void btnAccept_Click();
    void ListReceiptRows(const QString& custCode, const QString& documentNum);
    void ResetRefund();
    void EnableTenderAndDate(bool enable);
    void SetUpReceiptGrid();
};

// Shows the window for the contract modally; whether refunds were saved.
bool ShowContractReceiptRefund(QWidget* parent, std::int32_t groupNumber);

} // namespace qb
