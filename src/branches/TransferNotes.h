#pragma once
// Transfer notes: the number a printed note gives its transfers, and the note lines the layout
// prints.

#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

// The number before the first: the first note is STR00001.
inline const QString FirstTransferNumberBase = QStringLiteral("STR00000");

// The number the next note takes.
QString NextTransferNumber();

// Takes the next number and writes it on the transfers with these ids (the list's "ID" cells),
// in one transaction, so that two workstations never share a number. Returns the number; with no
// ids nothing is taken or written and the result is empty. At a synchronised branch a numbered
// transfer of the exchange is marked changed, so that its number reaches the other copies.
QString NumberTransfers(const QStringList& ids);

// One line of the note, from the outbound list's cells.
struct TransferNoteLine {
    QString code;
    QString description;
    QString qty;
    DateTime transferDate;
    QString branchTo;
    QString documentNumber;
};

// The lines as the in-memory set the note layout binds; the last line is current.
db::RecordsetPtr TransferNoteRecordset(const std::vector<TransferNoteLine>& lines, bool reprint);

} // namespace qb
