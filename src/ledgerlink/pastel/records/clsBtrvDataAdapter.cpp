/*
 * Drives one data file through BTRCALL, with the position block in the object tying each call to
 * the open file. OpenConnection comes first: it learns the record length and sizes the record
 * buffer, whose element 1 the reads check for before they fill it. GetFirst, GetLast and
 * GetGreaterOrEqual set the key number that GetNext and GetPrevious then follow. Record manager
 * failures on reads and writes are not thrown; they show in the last status, and partly in the
 * results and the end flag.
 */
#include "ledgerlink/pastel/records/clsBtrvDataAdapter.h"

#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include "platform/types/Error.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Every key buffer holds the longest key any file can have, and a zero byte.
constexpr std::size_t kKeyBufferSize = btr::MaxKeyLength + 1;
constexpr std::uint16_t kStatSize = 1936;

Error subscriptOutOfRange()
{
    return Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsBtrvDataAdapter"_s);
}

// The fill writes 255 bytes whatever the buffer's size, so kKeyBufferSize must not drop below
// that; what lies past them stays 0.
std::vector<std::uint8_t> blanks()
{
    std::vector<std::uint8_t> b(kKeyBufferSize, 0);
    std::fill(b.begin(), b.begin() + 255, static_cast<std::uint8_t>(' '));
    return b;
}

// The key length travels in one byte, so it is capped first: 300 characters give 255, where a bare
// cast would give 44.
std::uint8_t textKeyLength(qsizetype characters)
{
    return static_cast<std::uint8_t>(std::min<qsizetype>(characters, 255));
}

} // namespace

// The block has no initializer in the class, so it gets defined contents here, before the first
// open.
clsBtrvDataAdapter::clsBtrvDataAdapter()
{
    m_positionBlock.fill(static_cast<std::uint8_t>(' '));
}

// BTRCALL takes a 32-bit length by pointer while the callers keep 16 bits, so the value is widened
// on the way in and narrowed on the way out. The status of every call made here replaces
// m_lastStatus, even that of a close.
std::int16_t clsBtrvDataAdapter::send(std::int16_t operation, std::uint8_t* data, std::uint16_t& length,
                                      std::uint8_t* key, std::uint8_t keyLength, std::int16_t keyNumber)
{
    std::uint32_t wide = length;
    m_lastStatus = BTRCALL(operation, m_positionBlock.data(), data, &wide, key, keyLength,
                           static_cast<std::int8_t>(keyNumber));
    length = static_cast<std::uint16_t>(wide);
    return m_lastStatus;
}

void clsBtrvDataAdapter::OpenConnection(const QString& pstrDataFilePath, const QString& pstrFileOwnerName)
{
    // One position block serves one open file; a second open would overwrite the block that the
    // first still needs.
    if (m_open)
        throw Error(80000, u"The file is already open."_s, u"Ledgerlink"_s);
    std::vector<std::uint8_t> owner = AnsiText::zeroEnded(pstrFileOwnerName, 1);
    std::vector<std::uint8_t> path = AnsiText::zeroEnded(pstrDataFilePath, kKeyBufferSize);
    // The length counts the ending zero byte, so an empty owner name is sent as 1 byte. The path's
    // length below is counted the same way.
    auto ownerLength = static_cast<std::uint16_t>(pstrFileOwnerName.size() + 1);
    if (send(btr::Open, owner.data(), ownerLength, path.data(), textKeyLength(pstrDataFilePath.size() + 1), 0) !=
        btr::Success)
        return;
    // The statistics call needs the file open in the record manager, so it runs after the open but
    // before m_open is set.
    const std::int16_t length = ReadRecordLength();
    if (length <= 0) {
        // Without its record length no read could use the file: close it, and the open fails.
        const std::int16_t statStatus = m_lastStatus;
        std::uint8_t scratch[4] = {};
        std::uint16_t none = 0;
        send(btr::Close, scratch, none, scratch, 0, 0);
        // The close has just replaced m_lastStatus, so the reason for the failure is put back.
        // When the statistics call itself succeeded but gave no usable length, InvalidRecordLength
        // stands in, so the caller does not see success.
        m_lastStatus = statStatus == btr::Success ? btr::InvalidRecordLength : statStatus;
        return;
    }
    m_open = true;
    m_eof = true;
    m_recordLength = length;
    m_record = ByteArray::zeros(1, static_cast<std::size_t>(length));
}

std::int16_t clsBtrvDataAdapter::ReadRecordLength()
{
    std::vector<std::uint8_t> stat(kStatSize, 0);
    std::vector<std::uint8_t> key = blanks();
    std::uint16_t length = kStatSize;
    if (send(btr::Stat, stat.data(), length, key.data(), 255, 0) != btr::Success)
        return 0;
    // Low byte first: 0x2C, 0x01 gives 300. A length above 32767 turns negative (40000 becomes
    // -25536), and the open then refuses the file.
    return static_cast<std::int16_t>(stat[0] | (stat[1] << 8));
}

// The flags change only when the close succeeds; after a failed one the file still counts as open
// and LastStatus has the reason.
void clsBtrvDataAdapter::CloseConnection()
{
    std::uint8_t scratch[4] = {};
    std::uint16_t none = 0;
    if (send(btr::Close, scratch, none, scratch, 0, 0) == btr::Success) {
        m_open = false;
        m_eof = true;
    }
}

// Serves the reads that take no key value. The length goes in as the room in the buffer and comes
// back as what the record manager reports, which the next call then uses. The key buffer is local,
// so a key written back to it is dropped.
std::int16_t clsBtrvDataAdapter::readRecord(std::int16_t operation, std::int16_t keyNumber)
{
    if (!m_record.holds(1))
        throw subscriptOutOfRange();
    std::vector<std::uint8_t> key = blanks();
    auto length = static_cast<std::uint16_t>(m_recordLength);
    const std::int16_t status = send(operation, m_record.at(1), length, key.data(), 255, keyNumber);
    m_recordLength = static_cast<std::int16_t>(length);
    return status;
}

// False stands for any failing status, not only for a missing key; LastStatus tells them apart.
// Neither the end flag nor the current key number changes here.
bool clsBtrvDataAdapter::GetEqual(const QString& pstrKeyValue, std::int16_t& pintKeyNum)
{
    if (!m_record.holds(1))
        throw subscriptOutOfRange();
    // A copy: what the record manager writes back is discarded.
    std::vector<std::uint8_t> key = AnsiText::zeroEnded(pstrKeyValue, kKeyBufferSize);
    auto length = static_cast<std::uint16_t>(m_recordLength);
    const std::int16_t status =
        send(btr::GetEqual, m_record.at(1), length, key.data(), textKeyLength(pstrKeyValue.size()), pintKeyNum);
    m_recordLength = static_cast<std::int16_t>(length);
    return status == btr::Success;
}

// The key number is kept even if the read fails. A status other than success or end of file leaves
// the end flag as it was.
void clsBtrvDataAdapter::GetFirst(std::int16_t pintKeyNum)
{
    m_currentKey = pintKeyNum;
    const std::int16_t status = readRecord(btr::GetFirst, pintKeyNum);
    if (status == btr::Success)
        m_eof = false;
    else if (status == btr::EndOfFile)
        m_eof = true;
}

// A failed read changes neither the flag nor the key number. On an empty file just opened, Eof is
// still true because the open set it.
void clsBtrvDataAdapter::GetLast(std::int16_t pintKey)
{
    if (readRecord(btr::GetLast, pintKey) == btr::Success) {
        m_eof = false;
        m_currentKey = pintKey;
    }
}

// A scan ends on any failing status, not only at the end of the file.
void clsBtrvDataAdapter::GetNext()
{
    if (readRecord(btr::GetNext, m_currentKey) != btr::Success)
        m_eof = true;
}

// When no key is equal or greater, the end flag is set and the result is false; on other failures
// the flag keeps its value.
bool clsBtrvDataAdapter::GetGreaterOrEqual(const QString& pstrKeyValue, std::int16_t pintKeyNum)
{
    if (!m_record.holds(1))
        throw subscriptOutOfRange();
    std::vector<std::uint8_t> key = AnsiText::zeroEnded(pstrKeyValue, kKeyBufferSize);
    auto length = static_cast<std::uint16_t>(m_recordLength);
    const std::int16_t status = send(btr::GetGreaterOrEqual, m_record.at(1), length, key.data(),
                                     textKeyLength(pstrKeyValue.size()), pintKeyNum);
    m_recordLength = static_cast<std::int16_t>(length);
    if (status == btr::Success) {
        m_currentKey = pintKeyNum;
        m_eof = false;
    } else if (status == btr::EndOfFile) {
        m_eof = true;
    }
    return status == btr::Success;
}

void clsBtrvDataAdapter::GetPrevious()
{
    // Any failing status ends the backward scan too, including the step before the first record.
    if (readRecord(btr::GetPrevious, m_currentKey) != btr::Success)
        m_eof = true;
}

// After a successful reset the object counts as closed, so OpenConnection must run again before
// further reads.
void clsBtrvDataAdapter::Reset()
{
    std::uint8_t scratch[4] = {};
    std::uint16_t none = 0;
    if (send(btr::Reset, scratch, none, scratch, 0, 0) == btr::Success) {
        m_open = false;
        m_eof = true;
    }
}

void clsBtrvDataAdapter::write(std::int16_t operation, ByteArray& data, std::int16_t keyNumber)
{
    // The record manager takes a whole record from element 1.
    if (m_recordLength <= 0 || !data.holds(1) || !data.holds(m_recordLength))
        throw subscriptOutOfRange();
    std::vector<std::uint8_t> key(kKeyBufferSize, 0);
    auto length = static_cast<std::uint16_t>(m_recordLength);
    // The status is not returned or thrown: after an insert or update the caller has to look at
    // LastStatus.
    send(operation, data.at(1), length, key.data(), 255, keyNumber);
    m_recordLength = static_cast<std::int16_t>(length);
}

void clsBtrvDataAdapter::Insert(ByteArray& pbytDataBuffer)
{
    // This key number keeps the position in the file, so a scan can go on after the insert.
    write(btr::Insert, pbytDataBuffer, btr::NoPositionChange);
}

void clsBtrvDataAdapter::Update(ByteArray& pbytDataBuffer)
{
    // The record manager rewrites the current record, so a successful read has to come first.
    write(btr::Update, pbytDataBuffer, 0);
}

// Calls BTRCALL directly with a block of its own, so m_lastStatus, the flags and the file's
// position block stay as they were.
void clsBtrvDataAdapter::StopOperation()
{
    std::array<std::uint8_t, 128> block{};
    std::uint8_t scratch[4] = {};
    std::uint32_t none = 0;
    BTRCALL(btr::Stop, block.data(), scratch, &none, scratch, 0, 0);
}

} // namespace qb::ledgerlink::lib
