#pragma once
// The accounting link's public record-level access to one data file of a Pastel Partner company
// folder. Made through the library's entry by its class id; the program calls it through this
// interface.

#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink {

class _clsBtrvDataAdapter {
public:
    virtual ~_clsBtrvDataAdapter() = default;
    virtual void CloseConnection() = 0;
    // True when the record was found; the key number is not changed.
    virtual bool GetEqual(const QString& pstrKeyValue, std::int16_t& pintKeyNum) = 0;
    virtual void GetFirst(std::int16_t pintKeyNum) = 0;
    virtual void GetLast(std::int16_t pintKey) = 0;
    virtual void GetNext() = 0;
    // The first record whose key is not below the value; true when found, and the key number
    // becomes the one that GetNext and GetPrevious follow.
    virtual bool GetGreaterOrEqual(const QString& pstrKeyValue, std::int16_t pintKeyNum) = 0;
    // The record before the current one in the current key's order; at the first, EOF is set.
    virtual void GetPrevious() = 0;
    // Ends this process's use of the record manager: its files are closed.
    virtual void Reset() = 0;
    virtual void Insert(ByteArray& pbytDataBuffer) = 0;
    // A second open without a close raises 80000 "The file is already open.".
    virtual void OpenConnection(const QString& pstrDataFilePath, const QString& pstrFileOwnerName) = 0;
    virtual void StopOperation() = 0;
    virtual void Update(ByteArray& pbytDataBuffer) = 0;
    virtual void setDataFilePath(const QString& path) = 0;
    virtual QString DataFilePath() const = 0;
    // The end-of-file flag (EOF: the name is a macro of the C library).
    virtual bool Eof() const = 0;
    // A copy of the record buffer, first index 1.
    virtual ByteArray Record() const = 0;
    virtual bool Status() const = 0;
    // The record manager's status of the last call, so that a caller can tell a refused write.
    virtual std::int16_t LastStatus() const = 0;
};

} // namespace qb::ledgerlink
