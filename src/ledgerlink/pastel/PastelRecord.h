#pragma once
// The frame of every Pastel Partner record class: the company folder, the layout as a field
// table, a load by key, of the first record or from bytes, a save as an update or an insert, and
// the property conversions. A load that finds nothing leaves the fields as they were; a save that
// writes nothing raises, so that no caller takes a lost record for a saved one.

#include "ledgerlink/pastel/RecordLayout.h"
#include "ledgerlink/pastel/records/RecordAlignment.h"

#include "core/AccountingLink/ByteArray.h"
#include "platform/types/Error.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb::ledgerlink::lib {

// The error of a save that wrote nothing.
constexpr std::int32_t RecordNotSaved = 80001;

// The RecordNotSaved error of the data file and the record manager's status.
Error NotSavedError(const QString& path, std::int32_t status);

// Reads the first record of the data file by key 0 into the structure, converting whatever the
// buffer holds (zeros on an empty file). False when the file did not open.
bool ReadFirstRecord(const QString& dataFilePath, const FieldTable& table, RecordStructure& structure);
// A structure of the table's members at their empty values: texts blank, numbers and bytes 0.
RecordStructure BlankStructure(const FieldTable& table);
// The "dd/MM/yyyy HH:mm:ss" stamp of a moment.
QString RecordStamp(const QDateTime& moment);

// The record manager's transaction around saves; inside a transaction already begun it joins
// that one and leaves its end to whoever began it. Aborted when not committed.
class RecordTransaction {
public:
    RecordTransaction();
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;
    bool usable() const;
    std::int16_t status() const { return m_status; }
    std::int16_t commit();

private:
    std::int16_t m_status;
    bool m_own;
};

// The members of a record, each converted from the record's bytes when it is first read or
// written: a list load makes thousands of records and reads a field or two of each. Like the
// record that holds it, used by one thread at a time.
class RecordFields {
public:
    RecordFields() = default;
    RecordFields(const RecordFields& other);
    RecordFields& operator=(const RecordFields& other);
    RecordFields(RecordFields&&) noexcept = default;
    RecordFields& operator=(RecordFields&&) noexcept = default;
    ~RecordFields();

    // The record of the bytes (at least the shape's length); nothing converted yet.
    void reset(std::shared_ptr<const RecordShape> shape, std::vector<std::uint8_t> row);
    // The record at `at` of bytes other records share; nothing converted yet.
    void resetShared(std::shared_ptr<const RecordShape> shape, std::shared_ptr<const std::vector<std::uint8_t>> rows,
                     std::size_t at);
    // The shape's blank record, respectively its record of zero bytes.
    void resetBlank(std::shared_ptr<const RecordShape> shape);
    void resetZeroed(std::shared_ptr<const RecordShape> shape);
    // Members already converted.
    RecordFields& operator=(RecordStructure structure);

    std::size_t size() const { return m_source == Source::Values ? m_values.size() : m_shape->table.size(); }
    // Out of range past the last member.
    const FieldValue& at(std::size_t field) const;
    FieldValue& at(std::size_t field);
    // Replaces a member without converting what it held.
    void set(std::size_t field, FieldValue value);
    // The member as at() gives it, without keeping what was converted.
    FieldValue peek(std::size_t field) const;
    // The bytes a member not yet converted reads from; none once it was converted or replaced.
    const std::uint8_t* bytesOf(std::size_t field) const;
    // Lays bytes of the member's width over it, converted when it is read; false when the
    // members hold no bytes.
    bool setBytes(std::size_t field, const std::uint8_t* bytes);
    // Every member converted.
    const RecordStructure& all() const;

private:
    enum class Source : std::uint8_t { Values, Row, Shared, Blank, Zeros };
    // Members in blocks that never move, so that a member's reference outlives the conversion of
    // another; a block is made when one of its members is first reached.
    static constexpr std::size_t BlockSize = 16;
    struct Block {
        std::uint32_t converted = 0;
        std::array<FieldValue, BlockSize> values;
    };

    void start(std::shared_ptr<const RecordShape> shape, Source source);
    // The member's block; none not made yet.
    Block* blockOf(std::size_t field) const;
    // The member converted from the bytes.
    FieldValue converted(std::size_t field) const;
    // The member's place, converted first unless `convert` is false.
    FieldValue& slot(std::size_t field, bool convert) const;

    std::shared_ptr<const RecordShape> m_shape;
    mutable Source m_source = Source::Values;
    mutable std::vector<std::uint8_t> m_row;
    mutable std::shared_ptr<const std::vector<std::uint8_t>> m_sharedRows;
    std::size_t m_sharedAt = 0;
    // The first blocks' places inline: most records reach only those.
    static constexpr std::size_t NearBlocks = 2;
    mutable std::array<std::unique_ptr<Block>, NearBlocks> m_near;
    mutable std::vector<std::unique_ptr<Block>> m_blocks;
    mutable RecordStructure m_values;
};

class PastelRecord {
public:
    virtual ~PastelRecord() = default;

    // Stores the folder; always 0.
    virtual std::int16_t SetDataPath(const QString& pstrDataPath);
    const QString& DataPath() const { return m_folder; }
    std::int16_t RecordLength() const;
    // Fills the fields from bytes read elsewhere (from element 1); opens no file.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffer);
    void LoadFromByteArray(ByteArray&& pbytRecordBuffer);
    // Fills the fields from the record at `at` of a reply that the records of a list share.
    void LoadFromReply(std::shared_ptr<const std::vector<std::uint8_t>> reply, std::size_t at);
    // Rewrites the record of the same key, or inserts it; raises RecordNotSaved when nothing was
    // written.
    void Save();

protected:
    // The data file's name in the folder, the key number and the field that holds the key.
    PastelRecord(QString dataFileName, std::int16_t keyNumber, std::size_t keyField);
    // Sets the table that the class built, and blanks the fields.
    void setTable(FieldTable table);
    void setTable(const RecordLayout& layout);
    // Sets the table with every field holding zero bytes, as a record not yet read.
    void setZeroedTable(FieldTable table);
    void setZeroedTable(const RecordLayout& layout);
    const FieldTable& table() const { return m_shape->table; }
    // Fills the fields from a record's bytes (from its first element), as RowToStruct does; a
    // result other than Converted leaves them as they were.
    std::int16_t loadRow(const ByteArray& row);
    std::int16_t loadRow(ByteArray&& row);
    // The folder, a backslash and the data file's name.
    QString dataFilePath() const;
    // Loads the record of the key (already padded to the key's width); false when the file did
    // not open or the key was not found, the fields then unchanged.
    bool loadByKey(const QString& key);
    // Loads the first record of the file.
    void loadFirst();
    // Clears every field to its empty value.
    void clearFields();
    // The key text a save looks for: the key field as it stands.
    virtual QString saveKey() const;

    // The field of element `index` (from `base`) of a repeated field of `count` entries starting
    // at `first`; error 9 outside it.
    static std::size_t element(std::size_t first, std::int32_t count, std::int32_t index, std::int32_t base = 1);

    QString text(std::size_t field) const { return fullText(field).trimmed(); }
    // As text(), converted from the bytes without keeping the conversion: for a field read once.
    QString passingText(std::size_t field) const;
    QString fullText(std::size_t field) const;
    void setText(std::size_t field, const QString& value);
    // As setText(field, from.text(fromField)); a text that already stands as its trimmed value
    // padded to the width is taken as it is.
    void copyText(std::size_t field, const PastelRecord& from, std::size_t fromField);
    bool flag(std::size_t field) const;
    void setFlag(std::size_t field, bool value);
    QDate date(std::size_t field) const;
    void setDate(std::size_t field, const QDate& value);
    template <class T>
    T value(std::size_t field) const
    {
        const FieldValue& v = m_fields.at(field);
        const T* held = std::get_if<T>(&v);
        return held ? *held : T{};
    }
    template <class T>
    void setValue(std::size_t field, T v)
    {
        m_fields.set(field, v);
    }

    RecordFields m_fields;

private:
    void setShape(std::shared_ptr<const RecordShape> shape, bool zeroed);
    bool rowFits(const ByteArray& row) const;

    std::shared_ptr<const RecordShape> m_shape;
    QString m_folder;
    QString m_dataFileName;
    std::int16_t m_keyNumber;
    std::size_t m_keyField;
};

// Reads eight bytes from element 0 as a little-endian double.
class clsConversions {
public:
    double ConvertByteArrayToDouble(const ByteArray& bytes) const;
};

} // namespace qb::ledgerlink::lib
