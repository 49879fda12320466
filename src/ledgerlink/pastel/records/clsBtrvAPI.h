#pragma once
// The library's wrapper of the record manager for one data file of a company folder: it owns the
// file's position block and a record buffer, and turns the statuses into boolean results and an
// end-of-file flag. A record class makes one, opens the file, reads or writes, closes it.

#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class clsBtrvAPI {
public:
    clsBtrvAPI();

    void CloseConnection();
    // True when a record with the key exists; reads no record data.
    bool Exists(const QString& key, std::int16_t keyNumber);
    bool GetEqual(const QString& key, std::int16_t keyNumber);
    void GetFirst(std::int16_t keyNumber);
    void StepFirst(std::int16_t keyNumber);
    void StepLast(std::int16_t keyNumber);
    void StepNext(std::int16_t keyNumber);
    void StepPrevious(std::int16_t keyNumber);
    void Reset();
    void GetLast(std::int16_t keyNumber);
    void GetNext();
    // The next batch of records that pass the filter built in Record (from index 0): in key
    // order, respectively in physical order.
    void GetNextExtended();
    void StepNextExtended();
    void GetPrevious();
    bool GetGreaterOrEqual(const QString& key, std::int16_t keyNumber);
    // The bytes from index 1, as many as their upper bound.
    void Insert(const ByteArray& record);
    void OpenConnection(const QString& dataFilePath, const QString& ownerName);
    // Rewrites the record read last.
    void Update(const ByteArray& record);

    const QString& DataFilePath() const { return m_dataFilePath; }
    void setDataFilePath(const QString& path) { m_dataFilePath = path; }
    // The end-of-file flag (EOF: the name is a macro of the C library).
    bool Eof() const { return m_eof; }
    // Good until the next call that reads or sets the buffer.
    const ByteArray& Record() const { return m_record; }
    void setRecord(const ByteArray& record) { m_record = record; }
    // True while the file is open.
    bool Status() const { return m_open; }
    // The file's record count as the open's statistics gave it.
    std::uint32_t RecordCount() const { return m_recordCount; }
    // The record manager's status of the last call (0 before any).
    std::int16_t LastStatus() const { return m_lastStatus; }

private:
    std::int16_t send(std::int16_t operation, std::uint8_t* data, std::uint32_t length, std::uint8_t* key,
                      std::uint8_t keyLength, std::int16_t keyNumber);
    // A read into the record buffer from element 1 (or 0 for the extended reads).
    std::int16_t read(std::int16_t operation, std::int16_t keyNumber, bool fromZero = false);
    std::int16_t readByKey(std::int16_t operation, const QString& key, std::int16_t keyNumber);
    void positioned(std::int16_t status, std::int16_t keyNumber);
    void extended(std::int16_t operation);

    QString m_dataFilePath;
    std::array<std::uint8_t, 128> m_positionBlock{};
    bool m_open = false;
    bool m_eof = true;
    ByteArray m_record;
    std::int16_t m_currentKey = 0;
    std::uint32_t m_recordCount = 0;
    std::int16_t m_lastStatus = 0;
};

} // namespace qb::ledgerlink::lib
