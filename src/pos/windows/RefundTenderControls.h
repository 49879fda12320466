#pragma once
// What the till's pay-out and credit-note pay-out windows share around their refund tender
// panel: the cash-book frame and the panel's state shown on the widgets.

#include "contracts/windows/creditnote/CreditNoteLineRow.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace qb {

class RefundTenderPanel;

struct RefundCashbookControls {
    QGroupBox* frameCashbook = nullptr;
    QLabel *lblCBET = nullptr, *lblCBDescription = nullptr, *lblCBAccount = nullptr;
    QPushButton* btnCBETSelect = nullptr;
};
// "Cashbook :" with the entry type and its description, "GL Account :", and "Payment Acc".
QGroupBox* AddRefundCashbookFrame(QWidget* parent, RefundCashbookControls& c);

// The number fields with their captions and lists, the numbers and lists as the panel holds
// them, and its cash-book entry type.
void ShowRefundTender(const RefundTenderPanel& panel, CreditNoteTenderControls& tender,
                      RefundCashbookControls& cashbook);
// The entry type picked from the list of receipt entry types; none picked changes nothing.
void PickRefundCashbookEntry(QWidget* parent, RefundTenderPanel& panel, RefundCashbookControls& cashbook);

} // namespace qb
