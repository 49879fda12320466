#pragma once
// The slip of an account receipt on the shared till receipt: "RECEIPT", the customer, the tender
// and the three amounts, the payment date, the staff member, the shift and the receipt number;
// no detail rows.

#include <QDate>
#include <QString>

namespace qb {

namespace report {
class DataReport;
}

// What the receipt window shows when it prints.
struct ReceiptSlipTexts {
    QString ClientCode;
    QString ClientDescription;
    QString CashbookDescription;   // the chosen cash-book account's description, may be empty
    QString PaymentTypeText;       // the tender list's text
    QString PaymentDue;
    QString PaymentReceived;
    QString Change;
    QDate PaymentDate;
    QString ReceiptNumber;
};

void FillReceiptSlip(report::DataReport& report, const ReceiptSlipTexts& texts);
void PrintReceiptSlip(const ReceiptSlipTexts& texts, const QString& printer);

} // namespace qb
