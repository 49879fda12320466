#include "accounting/clsBtrvApi.h"

#include "core/AccountingLink/clsBtrvDataAdapter.h"
#include "core/LoadLedgerlink.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The status with which the record manager answers an empty file's first read.
constexpr std::int16_t EndOfFile = 9;

Error subscriptOutOfRange()
{
    return Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsBtrvApi"_s);
}

} // namespace

clsBtrvApi::clsBtrvApi() = default;
// The file is left as it is: callers close it.
clsBtrvApi::~clsBtrvApi() = default;

void clsBtrvApi::OpenConnection(const QString& dataFilePath, const QString& ownerName)
{
    if (!dataFilePath.isEmpty())
        m_dataFilePath = dataFilePath;
    if (!m_file)
        m_file = ledgerlink::NewBtrvDataAdapter();
    // A second open of an open file is a failed call: nothing changes.
    if (m_file->Status())
        return;
    m_file->OpenConnection(m_dataFilePath, ownerName);
    if (!m_file->Status())
        return;
    m_open = true;
    m_record = ledgerlink::ByteArray::zeros(1, m_file->Record().bytes.size());
}

void clsBtrvApi::CloseConnection()
{
    if (!m_file)
        return;
    m_file->CloseConnection();
    if (!m_file->Status()) {
        m_open = false;
        m_eof = true;
    }
}

void clsBtrvApi::Reset()
{
    if (!m_file)
        m_file = ledgerlink::NewBtrvDataAdapter();
    m_file->Reset();
    if (!m_file->Status()) {
        m_open = false;
        m_eof = true;
    }
}

void clsBtrvApi::keepRecord()
{
    // Only as many bytes as the buffer holds: it keeps its size from the open.
    const ledgerlink::ByteArray read = m_file->Record();
    const std::size_t n = std::min(read.bytes.size(), m_record.bytes.size());
    std::copy_n(read.bytes.begin(), n, m_record.bytes.begin());
}

bool clsBtrvApi::positionByKey(bool found, std::int16_t keyNumber)
{
    if (!found)
        return false;
    keepRecord();
    m_currentKey = keyNumber;
    m_eof = false;
    return true;
}

bool clsBtrvApi::GetEqual(const QString& keyValue, std::int16_t keyNumber)
{
    if (!m_record.holds(1))
        throw subscriptOutOfRange();
    if (!m_open)
        return false;
    std::int16_t key = keyNumber;
    bool found = m_file->GetEqual(keyValue, key);
    // The adapter's reads in order follow the key of its last positioning by key: a record found
    // on another key is positioned again by that key, at the same first equal record.
    if (found && keyNumber != m_currentKey)
        found = m_file->GetGreaterOrEqual(keyValue, keyNumber);
    return positionByKey(found, keyNumber);
}

bool clsBtrvApi::GetGreaterOrEqual(const QString& keyValue, std::int16_t keyNumber)
{
    if (!m_record.holds(1))
        throw subscriptOutOfRange();
    if (!m_open)
        return false;
    return positionByKey(m_file->GetGreaterOrEqual(keyValue, keyNumber), keyNumber);
}

void clsBtrvApi::GetFirst(std::int16_t keyNumber)
{
    if (!m_open)
        return;
    m_file->GetFirst(keyNumber);
    if (m_file->LastStatus() == 0) {
        keepRecord();
        m_currentKey = keyNumber;
        m_eof = false;
    }
}

void clsBtrvApi::GetLast(std::int16_t keyNumber)
{
    if (!m_open)
        return;
    m_file->GetLast(keyNumber);
    if (m_file->LastStatus() == 0) {
        keepRecord();
        m_currentKey = keyNumber;
        m_eof = false;
    }
}

void clsBtrvApi::GetNext()
{
    if (!m_open)
        return;
    m_file->GetNext();
    const std::int16_t status = m_file->LastStatus();
    if (status == 0)
        keepRecord();
    else if (status == EndOfFile)
        m_eof = true;
}

void clsBtrvApi::GetPrevious()
{
    if (!m_open)
        return;
    m_file->GetPrevious();
    const std::int16_t status = m_file->LastStatus();
    if (status == 0)
        keepRecord();
    else if (status == EndOfFile)
        m_eof = true;
}

void clsBtrvApi::write(const ledgerlink::ByteArray& record, bool insert)
{
    if (!m_open || record.empty())
        return;
    // Elements 1 to the upper bound, whatever the array's lower bound.
    if (!record.holds(1))
        throw subscriptOutOfRange();
    ledgerlink::ByteArray fromOne(1, std::vector<std::uint8_t>(record.at(1), record.at(1) + record.upper()));
    try {
        if (insert)
            m_file->Insert(fromOne);
        else
            m_file->Update(fromOne);
    } catch (const Error& e) {
        // A record shorter than the file's is refused by the adapter; the status is not kept.
        if (e.number() != err::SubscriptOutOfRange)
            throw;
    }
}

void clsBtrvApi::Insert(const ledgerlink::ByteArray& record) { write(record, true); }
void clsBtrvApi::Update(const ledgerlink::ByteArray& record) { write(record, false); }

} // namespace qb
