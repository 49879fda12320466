#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include "platform/types/Error.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Every key buffer holds the longest key any file can have, and its zero byte.
constexpr std::size_t kKeyBufferSize = btr::MaxKeyLength + 1;
constexpr std::size_t kStatSize = 1936;

Error subscriptOutOfRange()
{
    return Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsBtrvAPI"_s);
}

std::vector<std::uint8_t> blanks()
{
    std::vector<std::uint8_t> b(kKeyBufferSize, 0);
    std::fill(b.begin(), b.begin() + 255, static_cast<std::uint8_t>(' '));
    return b;
}

} // namespace

clsBtrvAPI::clsBtrvAPI() = default;

std::int16_t clsBtrvAPI::send(std::int16_t operation, std::uint8_t* data, std::uint32_t length, std::uint8_t* key,
                              std::uint8_t keyLength, std::int16_t keyNumber)
{
    m_lastStatus = BTRCALL(operation, m_positionBlock.data(), data, &length, key, keyLength,
                           static_cast<std::int8_t>(keyNumber));
    return m_lastStatus;
}

void clsBtrvAPI::OpenConnection(const QString& dataFilePath, const QString& ownerName)
{
    if (!dataFilePath.isEmpty())
        m_dataFilePath = dataFilePath;
    std::vector<std::uint8_t> owner = AnsiText::toBytes(ownerName.left(8));
    owner.resize(8, static_cast<std::uint8_t>(' '));
    // Quoted, so that a path with blanks opens.
    std::vector<std::uint8_t> path = AnsiText::zeroEnded(u"\""_s + m_dataFilePath + u"\""_s, kKeyBufferSize);
    if (send(btr::Open, owner.data(), 8, path.data(), 255, btr::NormalMode) != btr::Success)
        return;

    std::vector<std::uint8_t> stat(kStatSize, 0);
    std::vector<std::uint8_t> key = blanks();
    const std::int16_t statStatus = send(btr::Stat, stat.data(), kStatSize, key.data(), 255, 0);
    const std::uint16_t recordLength = statStatus == btr::Success ? static_cast<std::uint16_t>(stat[0] | (stat[1] << 8)) : 0;
    if (recordLength == 0) {
        // Without its record length the file cannot be read: the open counts as failed.
        std::uint8_t scratch[4] = {};
        BTRCALL(btr::Close, m_positionBlock.data(), scratch, nullptr, scratch, 0, 0);
        m_lastStatus = statStatus == btr::Success ? btr::InvalidRecordLength : statStatus;
        return;
    }
    m_open = true;
    m_recordCount = static_cast<std::uint32_t>(stat[6] | (stat[7] << 8) | (stat[8] << 16)) |
                    (static_cast<std::uint32_t>(stat[9]) << 24);
    m_record = ByteArray::zeros(1, recordLength);
}

void clsBtrvAPI::CloseConnection()
{
    std::uint8_t scratch[4] = {};
    if (send(btr::Close, scratch, 0, scratch, 0, 0) == btr::Success)
        m_open = false;
}

std::int16_t clsBtrvAPI::read(std::int16_t operation, std::int16_t keyNumber, bool fromZero)
{
    const std::int32_t first = fromZero ? 0 : 1;
    if (!m_record.holds(first))
        throw subscriptOutOfRange();
    const auto length = static_cast<std::uint32_t>(m_record.upper() - first + 1);
    std::vector<std::uint8_t> key = blanks();
    return send(operation, m_record.at(first), length, key.data(), 255, keyNumber);
}

std::int16_t clsBtrvAPI::readByKey(std::int16_t operation, const QString& key, std::int16_t keyNumber)
{
    if (!m_record.holds(1))
        throw subscriptOutOfRange();
    // A copy: the caller's text is never changed by what the record manager writes back.
    std::vector<std::uint8_t> buffer = AnsiText::zeroEnded(key, kKeyBufferSize);
    return send(operation, m_record.at(1), static_cast<std::uint32_t>(m_record.upper()), buffer.data(), 0, keyNumber);
}

void clsBtrvAPI::positioned(std::int16_t status, std::int16_t keyNumber)
{
    if (status != btr::Success)
        return;
    m_currentKey = keyNumber;
    m_eof = false;
}

bool clsBtrvAPI::Exists(const QString& key, std::int16_t keyNumber)
{
    if (!m_open)
        return false;
    return readByKey(btr::GetEqualKeyOnly, key, keyNumber) == btr::Success;
}

bool clsBtrvAPI::GetEqual(const QString& key, std::int16_t keyNumber)
{
    if (!m_open)
        return false;
    return readByKey(btr::GetEqual, key, keyNumber) == btr::Success;
}

bool clsBtrvAPI::GetGreaterOrEqual(const QString& key, std::int16_t keyNumber)
{
    if (!m_open)
        return false;
    const std::int16_t status = readByKey(btr::GetGreaterOrEqual, key, keyNumber);
    positioned(status, keyNumber);
    if (status == btr::EndOfFile)
        m_eof = true;
    return status == btr::Success;
}

void clsBtrvAPI::GetFirst(std::int16_t keyNumber)
{
    if (m_open)
        positioned(read(btr::GetFirst, keyNumber), keyNumber);
}

void clsBtrvAPI::GetLast(std::int16_t keyNumber)
{
    if (m_open)
        positioned(read(btr::GetLast, keyNumber), keyNumber);
}

void clsBtrvAPI::StepFirst(std::int16_t keyNumber)
{
    if (m_open)
        positioned(read(btr::StepFirst, keyNumber), keyNumber);
}

void clsBtrvAPI::StepLast(std::int16_t keyNumber)
{
    if (m_open)
        positioned(read(btr::StepLast, keyNumber), keyNumber);
}

void clsBtrvAPI::StepNext(std::int16_t keyNumber)
{
    if (m_open)
        positioned(read(btr::StepNext, keyNumber), keyNumber);
}

void clsBtrvAPI::StepPrevious(std::int16_t keyNumber)
{
    if (m_open)
        positioned(read(btr::StepPrevious, keyNumber), keyNumber);
}

void clsBtrvAPI::Reset()
{
    if (m_open)
        positioned(read(btr::Reset, 0), 0);
}

// A scan ends on any failing status, not only at the end of the file: a loop that reads until
// EOF cannot repeat its last record.
void clsBtrvAPI::GetNext()
{
    if (m_open && read(btr::GetNext, m_currentKey) != btr::Success)
        m_eof = true;
}

void clsBtrvAPI::GetPrevious()
{
    if (m_open && read(btr::GetPrevious, m_currentKey) != btr::Success)
        m_eof = true;
}

void clsBtrvAPI::extended(std::int16_t operation)
{
    if (!m_open)
        return;
    const std::int16_t status = read(operation, m_currentKey, true);
    if (status == btr::Success) {
        m_eof = false;
        return;
    }
    m_eof = true;
    // After a refused request the buffer reads as an answer without records, never as the
    // request itself.
    if (status != btr::EndOfFile && status != btr::FilterLimitReached && m_record.holds(0) && m_record.holds(1)) {
        *m_record.at(0) = 0;
        *m_record.at(1) = 0;
    }
}

void clsBtrvAPI::GetNextExtended()
{
    extended(btr::GetNextExtended);
}

void clsBtrvAPI::StepNextExtended()
{
    extended(btr::StepNextExtended);
}

void clsBtrvAPI::Insert(const ByteArray& record)
{
    if (!m_open)
        return;
    if (!record.holds(1))
        throw subscriptOutOfRange();
    ByteArray copy = record;
    std::vector<std::uint8_t> key(kKeyBufferSize, 0);
    send(btr::Insert, copy.at(1), static_cast<std::uint32_t>(copy.upper()), key.data(), 0, 0);
}

void clsBtrvAPI::Update(const ByteArray& record)
{
    if (!m_open)
        return;
    if (!record.holds(1))
        throw subscriptOutOfRange();
    ByteArray copy = record;
    std::vector<std::uint8_t> key(kKeyBufferSize, 0);
    send(btr::Update, copy.at(1), static_cast<std::uint32_t>(copy.upper()), key.data(), 0, 0);
}

} // namespace qb::ledgerlink::lib
