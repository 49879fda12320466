/*
 * Holds one fixed-length data file record and converts its fields from bytes as they are first
 * reached. RecordFields starts from an owned row, a row inside a shared reply, a blank row or a
 * zero row; once a field is converted, its slot counts and its bytes no longer do. PastelRecord
 * sets a table through setShape before it loads, because a load measures the row against that
 * table. Save goes the other way: it turns the fields into plain values, builds a new row and
 * writes it by key inside a RecordTransaction, which joins a transaction already running.
 */
#include "ledgerlink/pastel/PastelRecord.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"

#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Begin, end and abort act on the client's transaction and not on an open file, so a zeroed
// position block and an empty key are enough.
std::int16_t transactionCall(std::int16_t operation)
{
    std::uint8_t block[btr::PositionBlockSize] = {};
    std::uint8_t key[btr::MaxKeyLength + 1] = {};
    std::uint32_t length = 0;
    return BTRCALL(operation, block, nullptr, &length, key, 0, 0);
}

} // namespace

// The status is the data client's or, when Save could not build the row, the conversion's result
// code.
Error NotSavedError(const QString& path, std::int32_t status)
{
    return Error(RecordNotSaved,
                 u"The record could not be saved. File: "_s + path + u", status "_s + QString::number(status) + u'.',
                 u"Ledgerlink"_s);
}

// When a transaction is already active the begin is refused with TransactionActive. This object
// then owns nothing, and its writes stand or fall with the outer transaction.
RecordTransaction::RecordTransaction()
    : m_status(transactionCall(btr::BeginTransaction)), m_own(m_status == btr::Success)
{
}

RecordTransaction::~RecordTransaction()
{
    if (m_own)
        transactionCall(btr::AbortTransaction);
}

bool RecordTransaction::usable() const
{
    return m_own || m_status == btr::TransactionActive;
}

// Inside an outer transaction this reports success without ending anything; the outer owner still
// decides whether the writes stay.
std::int16_t RecordTransaction::commit()
{
    if (!m_own)
        return btr::Success;
    // Cleared before the end call, so the destructor does not send an abort after it, even when
    // the end call returns a failure.
    m_own = false;
    return transactionCall(btr::EndTransaction);
}

// The result says whether the file opened, not whether a record was read.
bool ReadFirstRecord(const QString& dataFilePath, const FieldTable& table, RecordStructure& structure)
{
    clsBtrvAPI client;
    client.OpenConnection(dataFilePath, QString());
    const bool open = client.Status();
    if (open) {
        client.GetFirst(0);
        RecordAlignment::RowToStruct(client.Record(), table, structure);
    }
    client.CloseConnection();
    return open;
}

// Gives one value per table entry, in table order, so a field number indexes both. A type 0 entry
// of length 6 followed by a type 1 entry of length 2 gives six blanks and a 16-bit zero.
RecordStructure BlankStructure(const FieldTable& table)
{
    RecordStructure s;
    s.reserve(table.size());
    for (const FieldEntry& f : table) {
        switch (f.type) {
        case 0:
            s.emplace_back(QString(f.length, u' '));
            break;
        case 1:
            if (f.length == 2)
                s.emplace_back(std::int16_t{0});
            else
                s.emplace_back(std::int32_t{0});
            break;
        case 2:
            if (f.length == 4)
                s.emplace_back(0.0f);
            else
                s.emplace_back(0.0);
            break;
        case 6:
            s.emplace_back(Currency());
            break;
        case 7:
            s.emplace_back(false);
            break;
        case 21:
            if (f.length == 4)
                s.emplace_back(PastelDateBytes{});
            else
                s.emplace_back(std::uint8_t{0});
            break;
        default:
            // An unknown type still takes a place; without it the later fields would move down by
            // one.
            s.emplace_back(std::monostate{});
        }
    }
    return s;
}

QString RecordStamp(const QDateTime& moment)
{
    return moment.toString(u"dd/MM/yyyy HH:mm:ss"_s);
}

// The blocks are copied in depth, so a change in one copy does not show in the other. A shared
// reply is not copied: both point to the same constant bytes.
RecordFields::RecordFields(const RecordFields& other)
    : m_shape(other.m_shape), m_source(other.m_source), m_row(other.m_row), m_sharedRows(other.m_sharedRows),
      m_sharedAt(other.m_sharedAt), m_values(other.m_values)
{
    for (std::size_t i = 0; i < NearBlocks; ++i)
        if (other.m_near[i])
            m_near[i] = std::make_unique<Block>(*other.m_near[i]);
    m_blocks.reserve(other.m_blocks.size());
    for (const auto& b : other.m_blocks)
        m_blocks.push_back(b ? std::make_unique<Block>(*b) : nullptr);
}

RecordFields& RecordFields::operator=(const RecordFields& other)
{
    // Copies first and then moves the copy in, so a copy that throws leaves this object unchanged.
    if (this != &other)
        *this = RecordFields(other);
    return *this;
}

RecordFields::~RecordFields() = default;

// Drops each earlier source and each converted slot, so nothing of the previous record shows
// through. The shape comes by value because callers pass the member itself, which is assigned
// here.
void RecordFields::start(std::shared_ptr<const RecordShape> shape, Source source)
{
    m_shape = std::move(shape);
    m_source = source;
    m_row.clear();
    m_sharedRows.reset();
    m_near = {};
    m_blocks.clear();
    m_values.clear();
}

void RecordFields::reset(std::shared_ptr<const RecordShape> shape, std::vector<std::uint8_t> row)
{
    start(std::move(shape), Source::Row);
    m_row = std::move(row);
}

// The record keeps the whole reply alive until it is reset, converted in full or given bytes of
// its own.
void RecordFields::resetShared(std::shared_ptr<const RecordShape> shape,
                               std::shared_ptr<const std::vector<std::uint8_t>> rows, std::size_t at)
{
    start(std::move(shape), Source::Shared);
    m_sharedRows = std::move(rows);
    m_sharedAt = at;
}

void RecordFields::resetBlank(std::shared_ptr<const RecordShape> shape)
{
    start(std::move(shape), Source::Blank);
}

void RecordFields::resetZeroed(std::shared_ptr<const RecordShape> shape)
{
    start(std::move(shape), Source::Zeros);
}

RecordFields& RecordFields::operator=(RecordStructure structure)
{
    start(m_shape, Source::Values);
    m_values = std::move(structure);
    return *this;
}

// Null means that no field of that block has been converted yet; the lookup itself creates
// nothing.
RecordFields::Block* RecordFields::blockOf(std::size_t field) const
{
    const std::size_t b = field / BlockSize;
    if (b < NearBlocks)
        return m_near[b].get();
    return b - NearBlocks < m_blocks.size() ? m_blocks[b - NearBlocks].get() : nullptr;
}

// Callers must first see that the field's converted bit is clear, as bytesOf gives null once it is
// set.
FieldValue RecordFields::converted(std::size_t field) const
{
    return RecordAlignment::ReadField(m_shape->table[field], bytesOf(field));
}

// With convert false the slot is marked as converted but left unread, which suits set, as it
// overwrites the value at once.
FieldValue& RecordFields::slot(std::size_t field, bool convert) const
{
    if (field >= size())
        throw std::out_of_range("record field");
    if (m_source == Source::Values)
        return m_values[field];
    const std::size_t b = field / BlockSize;
    // The far block pointers are made when a field beyond the near blocks is first reached. The
    // field is inside the table, so the subtraction cannot go below zero: with blocks of 16, 2 of
    // them near, 70 fields give 5 - 2 = 3.
    if (b >= NearBlocks && m_blocks.empty())
        m_blocks.resize((m_shape->table.size() + BlockSize - 1) / BlockSize - NearBlocks);
    std::unique_ptr<Block>& block = b < NearBlocks ? m_near[b] : m_blocks[b - NearBlocks];
    if (!block)
        block = std::make_unique<Block>();
    // One bit per field in a 32-bit mask, so BlockSize must not exceed 32.
    const std::uint32_t bit = 1u << (field % BlockSize);
    FieldValue& value = block->values[field % BlockSize];
    if (!(block->converted & bit)) {
        if (convert)
            value = converted(field);
        // Set after the conversion, since bytesOf returns null for a field whose bit is set.
        block->converted |= bit;
    }
    return value;
}

const FieldValue& RecordFields::at(std::size_t field) const
{
    return slot(field, true);
}

// The caller may change the value through the reference. The bytes do not follow, which is why a
// converted field no longer offers them.
FieldValue& RecordFields::at(std::size_t field)
{
    return slot(field, true);
}

void RecordFields::set(std::size_t field, FieldValue value)
{
    slot(field, false) = std::move(value);
}

// Reads without making a block or setting a bit, so a value needed once costs no lasting storage
// and the field's bytes stay usable for copyText.
FieldValue RecordFields::peek(std::size_t field) const
{
    if (field >= size())
        throw std::out_of_range("record field");
    if (m_source == Source::Values)
        return m_values[field];
    if (const Block* block = blockOf(field); block && (block->converted & (1u << (field % BlockSize))))
        return block->values[field % BlockSize];
    return converted(field);
}

// Null means the bytes may no longer match the value: the field was converted, or the record holds
// plain values.
const std::uint8_t* RecordFields::bytesOf(std::size_t field) const
{
    if (field >= size())
        throw std::out_of_range("record field");
    if (m_source == Source::Values)
        return nullptr;
    if (const Block* block = blockOf(field); block && (block->converted & (1u << (field % BlockSize))))
        return nullptr;
    const std::uint8_t* bytes = m_source == Source::Row      ? m_row.data()
                                : m_source == Source::Shared ? m_sharedRows->data() + m_sharedAt
                                : m_source == Source::Blank  ? m_shape->blankRow.data()
                                                             : m_shape->zeroRow.data();
    return bytes + m_shape->offsets[field];
}

// Reads as many bytes as the field is long. False means the record holds plain values and has no
// row to write to; the caller must then store a value instead.
bool RecordFields::setBytes(std::size_t field, const std::uint8_t* bytes)
{
    if (field >= size())
        throw std::out_of_range("record field");
    if (m_source == Source::Values)
        return false;
    // The shared reply is constant and may serve other records, so this record first takes its own
    // copy of its row.
    if (m_source == Source::Shared) {
        const auto first = m_sharedRows->begin() + static_cast<std::ptrdiff_t>(m_sharedAt);
        m_row.assign(first, first + static_cast<std::ptrdiff_t>(m_shape->length));
        m_sharedRows.reset();
    } else if (m_source != Source::Row) {
        m_row = m_source == Source::Blank ? m_shape->blankRow : m_shape->zeroRow;
    }
    m_source = Source::Row;
    std::memcpy(m_row.data() + m_shape->offsets[field], bytes, static_cast<std::size_t>(m_shape->table[field].length));
    if (Block* block = blockOf(field)) {
        // The old slot would hide the new bytes, so the field goes back to unconverted and is read
        // afresh next time. Other converted fields keep their slots.
        block->converted &= ~(1u << (field % BlockSize));
        block->values[field % BlockSize] = FieldValue{};
    }
    return true;
}

// After this call the record stays in plain values until it is next started. References handed out
// earlier by at() end here, because their blocks are freed.
const RecordStructure& RecordFields::all() const
{
    if (m_source != Source::Values) {
        // Filled in a local first: slot still needs the old source and blocks while the loop runs.
        RecordStructure values(m_shape->table.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::move(slot(i, true));
        m_values = std::move(values);
        m_source = Source::Values;
        m_row.clear();
        m_sharedRows.reset();
        m_near = {};
        m_blocks.clear();
    }
    return m_values;
}

namespace {

// The shape of a table a class built itself, worked out once a thread for each distinct table.
std::shared_ptr<const RecordShape> shapeOf(FieldTable table)
{
    // Kept per thread, so no lock is needed. Tables are compared by content, and records with
    // equal tables share one shape.
    thread_local std::vector<std::shared_ptr<const RecordShape>> shapes;
    for (const auto& s : shapes)
        if (s->table == table)
            return s;
    shapes.push_back(RecordAlignment::MakeShape(std::move(table)));
    return shapes.back();
}

} // namespace

// Begins with the shape of an empty table, so the checks that read m_shape have something to point
// to before a table is set.
PastelRecord::PastelRecord(QString dataFileName, std::int16_t keyNumber, std::size_t keyField)
    : m_shape(shapeOf({})), m_dataFileName(std::move(dataFileName)), m_keyNumber(keyNumber), m_keyField(keyField)
{
}

void PastelRecord::setShape(std::shared_ptr<const RecordShape> shape, bool zeroed)
{
    m_shape = std::move(shape);
    if (zeroed) {
        // A table the conversions refuse leaves the fields as they were.
        if (m_shape->known)
            m_fields.resetZeroed(m_shape);
    } else if (m_shape->known) {
        m_fields.resetBlank(m_shape);
    } else {
        // A table the conversions refuse gets its blank values built directly. Such fields have no
        // bytes behind them, so bytesOf gives null and setBytes refuses.
        m_fields = BlankStructure(m_shape->table);
    }
}

void PastelRecord::setTable(FieldTable table)
{
    setShape(shapeOf(std::move(table)), false);
}

void PastelRecord::setTable(const RecordLayout& layout)
{
    setShape(layout.shape, false);
}

void PastelRecord::setZeroedTable(FieldTable table)
{
    setShape(shapeOf(std::move(table)), true);
}

void PastelRecord::setZeroedTable(const RecordLayout& layout)
{
    setShape(layout.shape, true);
}

bool PastelRecord::rowFits(const ByteArray& row) const
{
    return m_shape->known && row.bytes.size() >= m_shape->length;
}

// A refused row leaves the fields untouched. Bytes past the record length are dropped: with a
// length of 100, a row of 120 keeps its first 100.
std::int16_t PastelRecord::loadRow(const ByteArray& row)
{
    if (!rowFits(row))
        return m_shape->known ? RecordAlignment::RowTooShort : RecordAlignment::UnknownField;
    m_fields.reset(m_shape, std::vector<std::uint8_t>(row.bytes.begin(),
                                                      row.bytes.begin() + static_cast<std::ptrdiff_t>(m_shape->length)));
    return RecordAlignment::Converted;
}

std::int16_t PastelRecord::loadRow(ByteArray&& row)
{
    if (!rowFits(row))
        return m_shape->known ? RecordAlignment::RowTooShort : RecordAlignment::UnknownField;
    // Takes the buffer over whole; extra bytes at the end do no harm, as the offsets stay within
    // the record length.
    m_fields.reset(m_shape, std::move(row.bytes));
    return RecordAlignment::Converted;
}

std::int16_t PastelRecord::SetDataPath(const QString& pstrDataPath)
{
    m_folder = pstrDataPath;
    return 0;
}

QString PastelRecord::dataFilePath() const
{
    return m_folder + u"\\"_s + m_dataFileName;
}

std::int16_t PastelRecord::RecordLength() const
{
    return static_cast<std::int16_t>(RecordAlignment::RecordLength(table()));
}

// False covers a file that did not open, a key not found and a row that does not fit; the fields
// then keep what they held.
bool PastelRecord::loadByKey(const QString& key)
{
    clsBtrvAPI client;
    client.OpenConnection(dataFilePath(), QString());
    bool found = false;
    if (client.Status() && client.GetEqual(key, m_keyNumber))
        found = loadRow(client.Record()) == RecordAlignment::Converted;
    client.CloseConnection();
    return found;
}

void PastelRecord::loadFirst()
{
    clsBtrvAPI client;
    client.OpenConnection(dataFilePath(), QString());
    if (client.Status()) {
        client.GetFirst(0);
        loadRow(client.Record());
    }
    client.CloseConnection();
}

void PastelRecord::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    loadRow(pbytRecordBuffer);
}

void PastelRecord::LoadFromByteArray(ByteArray&& pbytRecordBuffer)
{
    loadRow(std::move(pbytRecordBuffer));
}

// The size is compared with the offset before the subtraction, which is unsigned: a reply of 100
// bytes with an offset of 120 would otherwise wrap to a huge remainder and pass.
void PastelRecord::LoadFromReply(std::shared_ptr<const std::vector<std::uint8_t>> reply, std::size_t at)
{
    // As LoadFromByteArray: a table the conversions refuse or too few bytes leave the fields.
    if (m_shape->known && reply && reply->size() >= at && reply->size() - at >= m_shape->length)
        m_fields.resetShared(m_shape, std::move(reply), at);
}

void PastelRecord::clearFields()
{
    setShape(m_shape, false);
}

void PastelRecord::Save()
{
    const QString path = dataFilePath();
    clsBtrvAPI client;
    client.OpenConnection(path, QString());
    if (!client.Status())
        throw NotSavedError(path, client.LastStatus());
    std::int32_t failure = btr::Success;
    ByteArray row = ByteArray::zeros(1, static_cast<std::size_t>(RecordAlignment::RecordLength(table())));
    // Calling all() leaves this record in plain values, so a later copyText from it works on
    // strings and not on bytes.
    const std::int16_t converted = RecordAlignment::StructToRow(row, table(), m_fields.all());
    if (converted != RecordAlignment::Converted) {
        failure = converted;
    } else {
        // The read by key and the write in one transaction: two workstations saving one new key
        // write one record between them.
        RecordTransaction transaction;
        if (!transaction.usable()) {
            failure = transaction.status();
        } else {
            const bool found = client.GetEqual(saveKey(), m_keyNumber);
            // Only KeyNotFound means a new record. Another failure must not lead to an insert, as
            // the record may well exist.
            if (!found && client.LastStatus() != btr::KeyNotFound) {
                failure = client.LastStatus();
            } else {
                // The update acts on the record that GetEqual has just positioned on, so no other
                // read may come between them.
                if (found)
                    client.Update(row);
                else
                    client.Insert(row);
                failure = client.LastStatus();
                if (failure == btr::Success)
                    failure = transaction.commit();
            }
        }
    }
    // The transaction has left its scope by now, so a failed write is aborted while the file is
    // still open.
    client.CloseConnection();
    if (failure != btr::Success)
        throw NotSavedError(path, failure);
}

// Maps a caller's index to a field number. With first 10, count 5 and base 1, index 3 gives field
// 12, while 0 and 6 raise the error.
std::size_t PastelRecord::element(std::size_t first, std::int32_t count, std::int32_t index, std::int32_t base)
{
    if (index < base || index >= base + count)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    return first + static_cast<std::size_t>(index - base);
}

QString PastelRecord::saveKey() const
{
    return fullText(m_keyField);
}

QString PastelRecord::fullText(std::size_t field) const
{
    return value<QString>(field);
}

QString PastelRecord::passingText(std::size_t field) const
{
    const FieldValue v = m_fields.peek(field);
    const QString* held = std::get_if<QString>(&v);
    return held ? held->trimmed() : QString();
}

// Cuts or pads to the field's width: at width 6, "AB" gains four blanks and "ABCDEFGH" becomes
// "ABCDEF".
void PastelRecord::setText(std::size_t field, const QString& value)
{
    const std::int32_t width = table().at(field).length;
    m_fields.set(field, value.left(width).leftJustified(width, u' '));
}

namespace {

// Whether the byte reads as a character that trimming takes away.
bool spaceByte(std::uint8_t b)
{
    static const std::array<bool, 256> spaces = [] {
        std::array<bool, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const auto c = static_cast<std::uint8_t>(i);
            t[static_cast<std::size_t>(i)] = AnsiText::fromBytes(&c, 1).at(0).isSpace();
        }
        return t;
    }();
    return spaces[b];
}

// Whether the text of the bytes is its trimmed value padded with blanks.
bool standsTrimmed(const std::uint8_t* bytes, std::size_t width)
{
    std::size_t end = width;
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    return end == 0 || (!spaceByte(bytes[0]) && !spaceByte(bytes[end - 1]));
}

} // namespace

// Stores the source's trimmed text, padded to this field's width, by the cheapest way that gives
// that result: raw bytes, then the string as it stands, then trimming and padding.
void PastelRecord::copyText(std::size_t field, const PastelRecord& from, std::size_t fromField)
{
    const FieldEntry& to = table().at(field);
    const FieldEntry& source = from.table().at(fromField);
    // The bytes themselves where they convert to what the setter would store.
    if (const std::uint8_t* bytes = from.m_fields.bytesOf(fromField);
        bytes && to.type == 0 && source.type == 0 && to.length == source.length &&
        standsTrimmed(bytes, static_cast<std::size_t>(to.length)) && m_fields.setBytes(field, bytes))
        return;
    FieldValue held = from.m_fields.peek(fromField);
    QString* full = std::get_if<QString>(&held);
    // A source field that holds no text leaves this field blank.
    if (!full) {
        setText(field, QString());
        return;
    }
    const qsizetype width = table().at(field).length;
    // A string of exactly this width with nothing but padding to trim is already in stored form
    // and can be moved in.
    if (full->size() == width) {
        qsizetype end = width;
        while (end > 0 && full->at(end - 1) == u' ')
            --end;
        if (end == 0 || (!full->at(0).isSpace() && !full->at(end - 1).isSpace())) {
            m_fields.set(field, std::move(*full));
            return;
        }
    }
    setText(field, std::move(*full).trimmed());
}

// A field that holds neither a bool nor a byte reads as false and raises no error.
bool PastelRecord::flag(std::size_t field) const
{
    const FieldValue& v = m_fields.at(field);
    if (std::holds_alternative<bool>(v))
        return std::get<bool>(v);
    return std::holds_alternative<std::uint8_t>(v) && ByteToBoolean(std::get<std::uint8_t>(v));
}

// The table's type decides the stored form, so that the value fits the field when Save builds the
// row.
void PastelRecord::setFlag(std::size_t field, bool value)
{
    if (table().at(field).type == 7)
        m_fields.set(field, value);
    else
        m_fields.set(field, BooleanToByte(value));
}

QDate PastelRecord::date(std::size_t field) const
{
    return PastelDateToDate(value<PastelDateBytes>(field));
}

void PastelRecord::setDate(std::size_t field, const QDate& value)
{
    m_fields.set(field, PastelDateBytesOf(value));
}

double clsConversions::ConvertByteArrayToDouble(const ByteArray& bytes) const
{
    // Checks both ends of the eight bytes that are copied. They are taken in the machine's own
    // order: on a little-endian machine 00 00 00 00 00 00 F0 3F gives 1.0.
    if (!bytes.holds(0) || !bytes.holds(7))
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    double d = 0;
    std::memcpy(&d, bytes.at(0), sizeof d);
    return d;
}

} // namespace qb::ledgerlink::lib
