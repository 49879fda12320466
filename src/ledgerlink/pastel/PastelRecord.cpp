#include "ledgerlink/pastel/PastelRecord.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"

#include <cstring>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

std::int16_t transactionCall(std::int16_t operation)
{
    std::uint8_t block[btr::PositionBlockSize] = {};
    std::uint8_t key[btr::MaxKeyLength + 1] = {};
    std::uint32_t length = 0;
    return BTRCALL(operation, block, nullptr, &length, key, 0, 0);
}

} // namespace

Error NotSavedError(const QString& path, std::int32_t status)
{
    return Error(RecordNotSaved,
                 u"The record could not be saved. File: "_s + path + u", status "_s + QString::number(status) + u'.',
                 u"Ledgerlink"_s);
}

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

std::int16_t RecordTransaction::commit()
{
    if (!m_own)
        return btr::Success;
    m_own = false;
    return transactionCall(btr::EndTransaction);
}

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
            s.emplace_back(std::monostate{});
        }
    }
    return s;
}

QString RecordStamp(const QDateTime& moment)
{
    return moment.toString(u"dd/MM/yyyy HH:mm:ss"_s);
}

PastelRecord::PastelRecord(QString dataFileName, std::int16_t keyNumber, std::size_t keyField)
    : m_dataFileName(std::move(dataFileName)), m_keyNumber(keyNumber), m_keyField(keyField)
{
}

void PastelRecord::setTable(FieldTable table)
{
    m_table = std::move(table);
    m_fields = BlankStructure(m_table);
}

void PastelRecord::setZeroedTable(FieldTable table)
{
    // A list load makes thousands of records of a few layouts; the zeroed fields of a layout are
    // converted once a thread and copied after that.
    thread_local std::vector<std::pair<FieldTable, RecordStructure>> zeroed;
    m_table = std::move(table);
    for (const auto& [t, fields] : zeroed) {
        if (t == m_table) {
            m_fields = fields;
            return;
        }
    }
    const auto length = static_cast<std::size_t>(RecordAlignment::RecordLength(m_table));
    RecordAlignment::RowToStruct(ByteArray::zeros(1, length), m_table, m_fields);
    zeroed.emplace_back(m_table, m_fields);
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
    return static_cast<std::int16_t>(RecordAlignment::RecordLength(m_table));
}

bool PastelRecord::loadByKey(const QString& key)
{
    clsBtrvAPI client;
    client.OpenConnection(dataFilePath(), QString());
    bool found = false;
    if (client.Status() && client.GetEqual(key, m_keyNumber))
        found = RecordAlignment::RowToStruct(client.Record(), m_table, m_fields) == RecordAlignment::Converted;
    client.CloseConnection();
    return found;
}

void PastelRecord::loadFirst()
{
    ReadFirstRecord(dataFilePath(), m_table, m_fields);
}

void PastelRecord::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    RecordAlignment::RowToStruct(pbytRecordBuffer, m_table, m_fields);
}

void PastelRecord::clearFields()
{
    m_fields = BlankStructure(m_table);
}

void PastelRecord::Save()
{
    const QString path = dataFilePath();
    clsBtrvAPI client;
    client.OpenConnection(path, QString());
    if (!client.Status())
        throw NotSavedError(path, client.LastStatus());
    std::int32_t failure = btr::Success;
    ByteArray row = ByteArray::zeros(1, static_cast<std::size_t>(RecordAlignment::RecordLength(m_table)));
    const std::int16_t converted = RecordAlignment::StructToRow(row, m_table, m_fields);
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
            if (!found && client.LastStatus() != btr::KeyNotFound) {
                failure = client.LastStatus();
            } else {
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
    client.CloseConnection();
    if (failure != btr::Success)
        throw NotSavedError(path, failure);
}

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

void PastelRecord::setText(std::size_t field, const QString& value)
{
    const std::int32_t width = m_table.at(field).length;
    m_fields.at(field) = value.left(width).leftJustified(width, u' ');
}

bool PastelRecord::flag(std::size_t field) const
{
    const FieldValue& v = m_fields.at(field);
    if (std::holds_alternative<bool>(v))
        return std::get<bool>(v);
    return std::holds_alternative<std::uint8_t>(v) && ByteToBoolean(std::get<std::uint8_t>(v));
}

void PastelRecord::setFlag(std::size_t field, bool value)
{
    if (m_table.at(field).type == 7)
        m_fields.at(field) = value;
    else
        m_fields.at(field) = BooleanToByte(value);
}

QDate PastelRecord::date(std::size_t field) const
{
    return PastelDateToDate(value<PastelDateBytes>(field));
}

void PastelRecord::setDate(std::size_t field, const QDate& value)
{
    m_fields.at(field) = PastelDateBytesOf(value);
}

double clsConversions::ConvertByteArrayToDouble(const ByteArray& bytes) const
{
    if (!bytes.holds(0) || !bytes.holds(7))
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    double d = 0;
    std::memcpy(&d, bytes.at(0), sizeof d);
    return d;
}

} // namespace qb::ledgerlink::lib
