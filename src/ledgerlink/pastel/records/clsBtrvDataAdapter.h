/*
 * Implements the core library's record interface with one position block, one record buffer and
 * one end flag per object, so an object serves one file at a time. Open it before reading, since
 * the open sizes the buffer that the reads fill.
 */
#pragma once
// The public record-level access to one data file: open, read by key or in key order, write, and
// close, with the record bytes left to the caller.

#include "core/AccountingLink/clsBtrvDataAdapter.h"

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class clsBtrvDataAdapter : public _clsBtrvDataAdapter {
public:
    clsBtrvDataAdapter();

    void CloseConnection() override;
    // The key number comes by reference, but the implementation only reads it.
    bool GetEqual(const QString& pstrKeyValue, std::int16_t& pintKeyNum) override;
    void GetFirst(std::int16_t pintKeyNum) override;
    void GetLast(std::int16_t pintKey) override;
    void GetNext() override;
    bool GetGreaterOrEqual(const QString& pstrKeyValue, std::int16_t pintKeyNum) override;
    void GetPrevious() override;
    void Reset() override;
    void Insert(ByteArray& pbytDataBuffer) override;
    void OpenConnection(const QString& pstrDataFilePath, const QString& pstrFileOwnerName) override;
    void StopOperation() override;
    void Update(ByteArray& pbytDataBuffer) override;
    void setDataFilePath(const QString& path) override { m_dataFilePath = path; }
    QString DataFilePath() const override { return m_dataFilePath; }
    bool Eof() const override { return m_eof; }
    ByteArray Record() const override { return m_record; }
    bool Status() const override { return m_open; }
    std::int16_t LastStatus() const override { return m_lastStatus; }

private:
    // `length` is the buffer's room on entry and the reported length on return.
    std::int16_t send(std::int16_t operation, std::uint8_t* data, std::uint16_t& length, std::uint8_t* key,
                      std::uint8_t keyLength, std::int16_t keyNumber);
    std::int16_t ReadRecordLength();
    std::int16_t readRecord(std::int16_t operation, std::int16_t keyNumber);
    void write(std::int16_t operation, ByteArray& data, std::int16_t keyNumber);

    // The same block has to go with each call from open to close.
    std::array<std::uint8_t, 128> m_positionBlock;
    ByteArray m_record;
    // 0 until the first successful open, and a write throws while it is; later the length that the
    // last read or write reported.
    std::int16_t m_recordLength = 0;
    std::int16_t m_currentKey = 0;
    QString m_dataFilePath;
    bool m_open = false;
    // True before the open as well, so a loop on Eof does not start without a record.
    bool m_eof = true;
    std::int16_t m_lastStatus = 0;
};

} // namespace qb::ledgerlink::lib
