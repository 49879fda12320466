#pragma once
// The frame of every Pastel Partner record class: the company folder, the layout as a field
// table, a load by key, of the first record or from bytes, a save as an update or an insert, and
// the property conversions. A load that finds nothing leaves the fields as they were; a save that
// writes nothing raises, so that no caller takes a lost record for a saved one.

#include "ledgerlink/pastel/records/RecordAlignment.h"

#include "core/AccountingLink/ByteArray.h"
#include "platform/types/Error.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>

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

class PastelRecord {
public:
    virtual ~PastelRecord() = default;

    // Stores the folder; always 0.
    virtual std::int16_t SetDataPath(const QString& pstrDataPath);
    const QString& DataPath() const { return m_folder; }
    std::int16_t RecordLength() const;
    // Fills the fields from bytes read elsewhere (from element 1); opens no file.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffer);
    // Rewrites the record of the same key, or inserts it; raises RecordNotSaved when nothing was
    // written.
    void Save();

protected:
    // The data file's name in the folder, the key number and the field that holds the key.
    PastelRecord(QString dataFileName, std::int16_t keyNumber, std::size_t keyField);
    // Sets the table that the class built, and blanks the fields.
    void setTable(FieldTable table);
    // Sets the table with every field holding zero bytes, as a record not yet read.
    void setZeroedTable(FieldTable table);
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
    QString fullText(std::size_t field) const;
    void setText(std::size_t field, const QString& value);
    bool flag(std::size_t field) const;
    void setFlag(std::size_t field, bool value);
    QDate date(std::size_t field) const;
    void setDate(std::size_t field, const QDate& value);
    template <class T>
    T value(std::size_t field) const
    {
        const FieldValue& v = m_fields.at(field);
        return std::holds_alternative<T>(v) ? std::get<T>(v) : T{};
    }
    template <class T>
    void setValue(std::size_t field, T v)
    {
        m_fields.at(field) = v;
    }

    FieldTable m_table;
    RecordStructure m_fields;

private:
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
