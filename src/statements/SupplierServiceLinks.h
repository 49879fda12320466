#pragma once
// The supplier category and service code lists, and the "code - description" entries through
// which the supplier window holds a supplier's category and services.

#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

struct CodeListRow {
    QString code;
    QString description;
};

// The entry the supplier window shows for a code: code, separator, description.
QString CodeEntry(const QString& code, const QString& description);
// The text before the first separator; the whole entry when it has none.
QString EntryCode(const QString& entry);
// The code as the supplier window stores it: the text up to and including the blank before the
// first separator. Empty when the entry has no separator.
QString StoredEntryCode(const QString& entry);

// The services of SupplierServices, as stored and in the database's order, whose trimmed code is
// not the trimmed code of one of the entries (an entry without a separator has an empty code).
std::vector<CodeListRow> AddableServices(const QStringList& entries);
// One row per entry that holds a separator: its stored code and the text after the separator.
std::vector<CodeListRow> RemovableServices(const QStringList& entries);
// The position of the first entry whose stored code equals code; -1 when none.
int RemovableEntryIndex(const QStringList& entries, const QString& code);

enum class SupplierCodeList { Categories, Services };

// The rows, code and description trimmed, in the database's order.
std::vector<CodeListRow> ReadSupplierCodeList(SupplierCodeList list);
// Inserts the trimmed code and description; false, with nothing written, when a row holds the code
// already. The check and the insert share one transaction.
bool AddSupplierCodeListRow(SupplierCodeList list, const QString& code, const QString& description);
// The code is never changed, only the trimmed description of its row.
void ChangeSupplierCodeListDescription(SupplierCodeList list, const QString& code, const QString& description);
// Link rows that name the code are left as they are.
void DeleteSupplierCodeListRow(SupplierCodeList list, const QString& code);

} // namespace qb
