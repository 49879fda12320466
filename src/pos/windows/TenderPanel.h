#pragma once
// What the tender panels of the sale and account receipt windows share: their lists filled, and
// the pick list of receipt cash-book entry types behind "Payment Acc".

#include "pos/SaleTender.h"

#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QLabel;
class QWidget;

namespace qb {

struct CashbookEntryChoice {
    QString code;
    QString account;
    QString description;
};

// The list emptied and given the entries.
void FillTenderList(QComboBox& list, const QStringList& entries);

// The number fields a tender shows, with their captions, and its card or bank list.
struct TenderFieldControls {
    QLabel* label1;
    QWidget* box1;
    QLabel* label2;
    QWidget* cardList;
    QWidget* bankList;
};
void ShowTenderFields(Tender tender, const TenderFieldControls& controls);

// Nothing when the user chose none.
std::optional<CashbookEntryChoice> PickReceiptCashbookEntryType(QWidget* parent);

} // namespace qb
