#pragma once
// Whole records of one Pastel Partner data file, read and written through the accounting link's
// record manager; turning the bytes into fields is the caller's business. The statuses of the
// record manager are never raised: they only move the end-of-file flag and the Boolean results.

#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

namespace ledgerlink {
class _clsBtrvDataAdapter;
}

class clsBtrvApi {
public:
    clsBtrvApi();
    ~clsBtrvApi();
    clsBtrvApi(const clsBtrvApi&) = delete;
    clsBtrvApi& operator=(const clsBtrvApi&) = delete;

    void CloseConnection();
    void Reset();
    // Before any open these raise the subscript-out-of-range error: there is no record buffer yet.
    bool GetEqual(const QString& keyValue, std::int16_t keyNumber);
    void GetFirst(std::int16_t keyNumber);
    bool GetGreaterOrEqual(const QString& keyValue, std::int16_t keyNumber);
    void GetLast(std::int16_t keyNumber);
    void GetNext();
    void GetPrevious();
    // The record is elements 1 to its upper bound.
    void Insert(const ledgerlink::ByteArray& record);
    // An empty path opens DataFilePath.
    void OpenConnection(const QString& dataFilePath, const QString& ownerName);
    void Update(const ledgerlink::ByteArray& record);

    const QString& DataFilePath() const { return m_dataFilePath; }
    void setDataFilePath(const QString& path) { m_dataFilePath = path; }
    // EOF of the file (the C library owns the name EOF).
    bool Eof() const { return m_eof; }
    // A copy of the record buffer, elements 1 to the record length.
    ledgerlink::ByteArray Record() const { return m_record; }
    // True while the file is open.
    bool Status() const { return m_open; }

private:
    void keepRecord();
    bool positionByKey(bool found, std::int16_t keyNumber);
    void write(const ledgerlink::ByteArray& record, bool insert);

    std::unique_ptr<ledgerlink::_clsBtrvDataAdapter> m_file;
    QString m_dataFilePath;
    bool m_open = false;
    bool m_eof = true;
    ledgerlink::ByteArray m_record;
    std::int16_t m_currentKey = 0;
};

} // namespace qb
