#pragma once
// Answers about one transaction that the shift pages ask while they write its row.

#include "platform/types/Currency.h"

#include "platform/types/Variant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

// Each line's quantity is rounded to a whole number (halves to even) before it is added.
std::int32_t GetTransRateQty(const QString& rate, std::int32_t transId);
Currency GetTransRateInclAmount(const QString& rate, std::int32_t transId);
// "Paid", "Raised", "Applied" or "Refunded" for the deposit types; empty for any other.
QString GetDepositTypeText(std::int16_t transactionType);
// The booking's client, else the contract's customer, else the document's own code as passed.
QString GetTransCustomerCode(std::int32_t bookingNumber, std::int32_t contractNumber, const QString& customerCode);
// The booking's item, else the contract's items joined by "; ", else "-".
QString GetTransItemCodes(std::int32_t bookingNumber, std::int32_t contractNumber);
// GetTransCustomerCode and GetTransItemCodes for many documents at once: the bookings, contracts and
// contract items behind the documents that a TransactionHeader condition picks, one statement each.
class TransLookupBatch {
public:
    TransLookupBatch(const QString& documentsWhere, const QList<Variant>& params);
    QString CustomerCode(std::int32_t bookingNumber, std::int32_t contractNumber, const QString& customerCode) const;
    QString ItemCodes(std::int32_t bookingNumber, std::int32_t contractNumber) const;

private:
    struct Booking {
        QString client;
        QString item;
    };
    QHash<std::int32_t, Booking> bookings_;
    QHash<std::int32_t, QString> contractCustomers_;
    QHash<std::int32_t, QStringList> contractItems_;
};

// The restaurant order the document belongs to, as one HTML table cell.
QString GetTransOrderCell(std::int32_t transId);
// The same cell from the document's order columns.
QString OrderCell(std::int16_t orderType, std::int32_t table, std::int32_t takeAway, std::int32_t delivery,
                  std::int32_t barSale);

} // namespace qb
