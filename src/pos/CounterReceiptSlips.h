#pragma once
// The printed receipts of the counter payments on the shared till receipt: the arrears receipt
// of a long-term contract and the deposit receipt of a hire contract.

#include "pos/TillSlips.h"

#include <QString>

namespace qb {

struct ArrearsSlipTexts {
    QString CustomerDescription;
    QString PaymentTypeText;       // the tender's numbers are not printed on this receipt
    QString PaymentDue;
    QString PaymentReceived;
    QString Unallocated;           // printed as the change
    QString ShiftNumber;
};

void FillArrearsReceipt(report::DataReport& report, const ArrearsSlipTexts& texts, const QString& documentNumber);
// To the front-desk printer.
void PrintArrearsReceipt(const ArrearsSlipTexts& texts, const QString& documentNumber);

// The contract deposit receipt: the deposit slip with the contract number as its group.
void FillDepositReceipt(report::DataReport& report, const DepositSlipTexts& texts);
void PrintDepositReceipt(const DepositSlipTexts& texts, const QString& printer);

} // namespace qb
