#pragma once
// The pick list of receipt cash-book entry types behind the tender panels' "Payment Acc".

#include <QString>

#include <optional>

class QWidget;

namespace qb {

struct CashbookEntryChoice {
    QString code;
    QString account;
    QString description;
};

// Nothing when the user chose none.
std::optional<CashbookEntryChoice> PickReceiptCashbookEntryType(QWidget* parent);

} // namespace qb
