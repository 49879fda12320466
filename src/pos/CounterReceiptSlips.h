#pragma once
// The printed receipts of the counter payments on the shared till receipt: the arrears receipt
// of a long-term contract and the deposit receipt of a hire contract.

#include "platform/types/Currency.h"
#include "pos/TillSlips.h"

#include <QDate>
#include <QString>

namespace qb {

struct ArrearsSlipTexts {
    QString CustomerDescription;
    QString PaymentTypeText;       // the tender's numbers are not printed on this receipt
    QString PaymentDue;
    QString PaymentReceived;
    QString Unallocated;           // printed as the change
    QString ShiftNumber;
    QString AmountPaid;            // what went to the arrears
    QDate PaymentDate;             // the day the receipt was taken
};

// The row "Amount Paid :" under the payment received, with the change moved below it under its
// rule, in the place of the discount row: a receipt that gives less than it took says what was paid.
// The caption of the change row when the rest of a payment is kept as the customer's funds.
inline const QString UnallocatedCaption = QStringLiteral("Unallocated Amount :");
void ShowAmountPaid(report::DataReport& report, const QString& amountPaid);
// The tax held in a tax-inclusive amount at the company's rate; 0 when the company charges none.
Currency TaxIncluded(Currency amount);

void FillArrearsReceipt(report::DataReport& report, const ArrearsSlipTexts& texts, const QString& documentNumber);
// To the front-desk printer.
void PrintArrearsReceipt(const ArrearsSlipTexts& texts, const QString& documentNumber);

// The contract deposit receipt: the deposit slip with the contract number as its group.
void FillDepositReceipt(report::DataReport& report, const DepositSlipTexts& texts);
void PrintDepositReceipt(const DepositSlipTexts& texts, const QString& printer);

} // namespace qb
