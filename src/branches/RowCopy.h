#pragma once
// Rows of one table carried between the company database and the central sync database, column
// by column by position, so that a column added to the schema travels without a change here. A
// step names only the columns that stay behind or take a value of their own on an added row.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace qb {

enum class SyncSide { Company, Sync };

struct KeyedCopy {
    QString Table;
    // Read from here, written to the other side.
    SyncSide Source = SyncSide::Sync;
    // What follows "SELECT * FROM <Table>" on the source: " WHERE ...", " ORDER BY ...".
    QString SourceClauses;
    // The target row's key condition, built from the source row (use KeyNumber and KeyText).
    std::function<QString(db::Recordset& source)> KeyClause;
    // Columns never written.
    QStringList Skip;
    // Columns written only on an added row, with their value there.
    std::vector<std::pair<QString, std::function<Variant(db::Recordset& source)>>> AddedOnly;
    // Runs after the row is saved, in the same target transaction.
    std::function<void(db::Recordset& source)> AfterRow;
};

// Writes every source row to the target row with the same key, adding it when missing. Each row
// and its after-actions are one transaction of the target, so a run ended half-way leaves whole
// rows only; written again, a row lands on itself. Gives the number of source rows written.
int CopyKeyed(const KeyedCopy& copy);

// A key condition: "<column> = <number>", and "<column> = '<text>'" with apostrophes doubled.
QString KeyNumber(const QString& column, const Variant& value);
QString KeyText(const QString& column, const Variant& value);

// Empties the company table and fills it with every row of the same table in the sync database,
// in one company transaction, so a failure leaves the table as it was.
void ReplaceFromSync(const QString& table);

// The condition of a pull of changed rows: none on a first synchronisation, otherwise
// " WHERE ChangeTimeStamp >= #<stamp>#", the stamp in the system's own date and time text (a
// regional short date would be read month first on a day-first workstation).
QString SinceLastSync(bool firstSync, const DateTime& lastSyncStamp);

// The recordset and statement roads of the two sides.
db::RecordsetPtr OpenSideRecordset(SyncSide side, const QString& sql);
// The open connection of a side; "Object required" without one.
db::Connection& SideConnection(SyncSide side);
// A named column's position in the recordset; an unknown name is a step's mistake (error 3265).
int ColumnOrdinal(db::Recordset& rs, const QString& column);

} // namespace qb
