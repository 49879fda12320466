#pragma once
// The receipts of an accommodation payment and of a pre-payment on the shared till receipt.

#include "pos/PayableItems.h"
#include "pos/TillSlips.h"

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace qb {

namespace report {
class DataReport;
}

// What the payment window shows when the receipt prints.
struct PaymentSlipTexts {
    QString CustCode;
    QString CustDescription;
    QString ItemCaption;       // the item shown: code, " - ", description
    TillSlipTender Tender;
    QString PaymentDue;
    QString PaymentReceived;
    bool ChangeGiven = false;
    QString Change;
    QDate PaymentDate;
    QString ShiftNumber;
    QString DocumentNumber;
};

// One line per allocated booking (its rent) and per allocated charge whose rate the booking
// still has; the detail section is bound to it.
db::RecordsetPtr BuildSlipLines(report::DataReport& report, const PayableItems& model);
void FillPaymentSlip(report::DataReport& report, const PaymentSlipTexts& texts, const PayableItems& model);
void PrintPaymentSlip(const PaymentSlipTexts& texts, const PayableItems& model);

struct PrePaymentSlipTexts {
    QString CustCode;
    TillSlipTender Tender;
    QString PaymentReceived;
    QDate PaymentDate;
    QString ShiftNumber;
    QString DocumentNumber;
};

void FillPrePaymentSlip(report::DataReport& report, const PrePaymentSlipTexts& texts);
// To the front-desk printer for self storage, otherwise on screen.
void PrintPrePaymentSlip(const PrePaymentSlipTexts& texts);

} // namespace qb
