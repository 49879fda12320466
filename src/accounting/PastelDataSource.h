#pragma once
// One table of a Pastel Partner company folder, read and written through data dictionaries of
// our own ("DDF/Ver6" to "DDF/Ver11" in the program folder) over the accounting link's record
// manager. It stands where the package's data-access control stood: the accounting recordset sets
// a table, opens it, reads records by key or in batches that pass a filter, and reads and sets
// fields by name.
//
// Failures of the record manager and of the dictionary raise an Error; the status of the last
// read stays readable, 8 and 9 meaning that the read ran past the end.

#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class PastelDataSource {
public:
    PastelDataSource();
    ~PastelDataSource();
    PastelDataSource(const PastelDataSource&) = delete;
    PastelDataSource& operator=(const PastelDataSource&) = delete;

    // The dictionary folder, holding "File.DDF" and the table dictionaries.
    void setDdfPath(const QString& folder);
    QString DdfPath() const;
    // The table by its dictionary name ("CustomerMaster", "Inventory" ...); it starts without a
    // field list and filter, which name the fields of one table.
    void setTableName(const QString& table);
    QString TableName() const;
    // The table's data file: as the dictionary gives it once the table is set (a file name of the
    // company folder), then set to the full path before Open.
    QString Location() const;
    void setLocation(const QString& path);
    // 0 opens for reading and writing, 1 read-only.
    void setOpenMode(std::int32_t mode);
    void Open();
    void Close();
    bool IsOpen() const;

    // The key that the reads follow.
    std::int16_t IndexNumber() const;
    void setIndexNumber(std::int16_t key);
    // One element per key segment of the table: its key number and the dictionary's field at the
    // segment's position, "Unknown" where no field starts there. Raises when the table is not open.
    struct KeySegment {
        std::int16_t keyNumber = 0;
        QString fieldName;
    };
    std::vector<KeySegment> KeyTable() const;

    // Record by record, in the order of the current key.
    void GetFirst();
    void GetNext();
    void GetLast();
    // Reads the record whose current-key field equals the value set on that field (SetFieldValue);
    // returns the status, 4 when no record has that key (the position is then kept).
    std::int16_t GetEqual();
    // The status of the last read: 0 found, 4 no such key, 8 and 9 past the end.
    std::int16_t Status() const;
    // The number of records of the file.
    std::int32_t RecordCount() const;

    // The current record's field by its dictionary name, compared without regard to case; an
    // unknown name raises.
    Variant FieldValue(const QString& name) const;
    void SetFieldValue(const QString& name, const Variant& value);
    // The position (from 1) in the field list of the field read last by name; in the
    // dictionary's order when the field list is empty.
    std::int16_t FieldPosition() const;
    // Writes the current record's fields as a new record, respectively over the record read last.
    void Insert();
    void Update();

    // Batch mode: while on, a batch read returns up to MaxBatchRecords records that pass the
    // filter, in key order from the start (after RestartBatches) or from the end of the previous
    // batch; only the fields of the field list (all when it is empty) are read. The current record
    // is then one of the batch: ReadBatch makes its first record current, GetNext the next one of
    // the batch and, past its last, the first of the next batch, so that a walk with GetNext sees
    // every passing record once; past the last passing record the status is 9. Off, the reads
    // above work record by record on the whole file.
    void setBatchMode(bool on);
    bool BatchMode() const;
    void setMaxBatchRecords(std::int32_t count);
    // Comma-separated dictionary names; read back as set.
    void setFieldList(const QString& fields);
    QString FieldList() const;
    // Conditions "Field = value" joined by " & " (and) and " | " (or); text and dates between
    // double quotes, taken as values (a value's characters are never read as syntax again),
    // numbers bare.
    void setFilter(const QString& filter);
    // The number of fields of the field list.
    std::int16_t FieldCount() const;
    // The next batch starts again at the first record.
    void RestartBatches();
    void ReadBatch();
    // The number of records of the current batch.
    std::int16_t BatchCount() const;
    // The field at `position` (from 1, in the field list) of record `record` (from 1) of the
    // current batch.
    Variant BatchValue(std::int16_t position, std::int16_t record) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace qb
