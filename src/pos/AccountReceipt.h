#pragma once
// Saving an account receipt: one money document per document the payment pays, all under one
// receipt number, the rest kept as unallocated funds, the customer's earlier funds spent on the
// rows they were allocated to, and the customer's balance lowered. Everything is written in one
// transaction: a failure leaves nothing saved and no number used.

#include "pos/OpenDocumentRows.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

struct AccountReceiptInput {
    QString ClientCode;
    QList<OpenDocumentRow> Rows;
    int Count = 0;                       // the listed rows of Rows
    int Tender = 0;                      // 0 cash, 1 card, 2 cheque, 3 bank transfer, -1 none
    QString PaymentNumber;
    QString CardType;
    QString BankType;
    std::int16_t CashbookEntryType = 0;
    DateTime PaymentDate;
    Currency PaymentReceived;
    Currency PaymentRemain;              // of the payment, on no row
    Currency UnallocatedRemain;          // of the earlier funds, on no row
    bool Change = false;
};

struct AccountReceiptResult {
    QString ReceiptNumber;               // empty when no money was taken now
    std::int32_t UnallocatedTransId = 0;
    bool Change = false;
    Currency ChangeAmount;
    Currency FundsAfter;                 // the customer's unallocated funds afterwards
    QString CreditNoteNumber;            // of a settlement discount granted
    // Why nothing was saved (a negative amount, no open shift, a document no longer due);
    // empty when the receipt was saved.
    QString Refusal;
};

// The local record of a contract payment for Xero.
void SaveXeroBookingPayment(std::int32_t transactionId, std::int32_t contract, const QString& invoice, Currency amount);

class AccountReceipt {
public:
    // When the customer still has funds the rest of a new payment goes back as change, unless
    // the company lets it be kept.
    static bool RestGoesBackAsChange(const AccountReceiptInput& input, bool overrideChange);

    // Errors reach the caller with nothing stored; a refusal is told in the result's Refusal, with
    // nothing stored either. The shift and each document's due are read again under the write
    // lock, so a shift closed or a document paid elsewhere since the window loaded refuses it.
    static AccountReceiptResult Save(AccountReceiptInput input);

    static QString NegativeAmountMessage(Currency amount);
    static QString NoLongerDueMessage(const QString& document, Currency due, Currency allocated);

    // Numbers and saves the discount's credit note with its history rows, inside the caller's
    // transaction; nextNumber gets the series' next value for after the commit.
    static QString SaveSettlementDiscountCreditNote(const QString& clientCode, Currency discount,
                                                    const DateTime& paymentDate, QString& nextNumber);

    // A contract's invoice number on its receipt: its own, or the adjective and six digits.
    static QString ContractInvoiceNumber(const OpenDocumentRow& row, const QString& adjective);
};

} // namespace qb
