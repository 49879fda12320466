#pragma once
// The account of a hire contract at departure, without its widgets: a row per booking line with
// its deposit rows, the credit note, the contract's costs, under the Ghana scheme the totals and
// levies, the payments made, and the amount still due.

#include "platform/types/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

struct DepartureAccountRow {
    QString Code;
    QString Description;
    QString Dur;
    QString Qty;
    QString Tax;
    QString Amount;   // inclusive, or exclusive under the Ghana scheme
};

struct DepartureAccount {
    QList<DepartureAccountRow> Rows;
    Currency AmountDue;

    static QStringList ColumnHeaders(bool ghanaVat);
    // Nothing listed and 0 due for contract 0.
    static DepartureAccount LoadContractAccount(std::int32_t contractNumber);
};

} // namespace qb
