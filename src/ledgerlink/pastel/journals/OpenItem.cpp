/*
 * Collects one open-item record field by field and inserts it into accoi.dat. SetDataPath has to
 * come first: it reads the company version, picks one of three layouts and fills the fixed fields,
 * and the setters then write into the record of that layout, so values set before a change of
 * layout stay behind in the other record. Save packs the chosen record with the table of the same
 * layout and raises an error when the row was not stored.
 */
#include "ledgerlink/pastel/journals/OpenItem.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/Periods.h"
#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvDataAdapter.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Layout C widens the references and the description; B and C end with three further fields.
FieldTable defineFields(bool wide, bool tail)
{
    // The index of the first tail field doubles as the number of fields without the tail: 23
    // entries, against 26 with it.
    FieldTable t(tail ? oi::Count : oi::Zero24);
    std::int16_t i = 0;
    const std::int16_t reference = wide ? 25 : 8;
    // The calls keep to the order of the oi enum, because the setters and the packing find a field
    // by its position alone.
    SetFieldDescriptor(t, 0, 1, i);
    SetFieldDescriptor(t, 0, 1, i);
    SetFieldDescriptor(t, 0, 6, i);
    SetFieldDescriptor(t, 0, reference, i);
    SetFieldDescriptor(t, 1, 2, i);
    SetFieldDescriptor(t, 1, 4, i);
    SetFieldDescriptor(t, 1, 2, i);
    // The date is four separate byte fields here, not one date field, which is why DDate fills
    // them one at a time.
    for (int b = 0; b < 4; ++b)
        SetFieldDescriptor(t, 21, 1, i);
    SetFieldDescriptor(t, 1, 2, i);
    SetFieldDescriptor(t, 0, reference, i);
    // Amount, TaxAmount, CurrAmount and Spare17; no setter fills the fourth, so it is stored as
    // zero bytes.
    for (int m = 0; m < 4; ++m)
        SetFieldDescriptor(t, 2, 8, i);
    SetFieldDescriptor(t, 1, 2, i);
    SetFieldDescriptor(t, 0, 1, i);
    SetFieldDescriptor(t, 0, 1, i);
    SetFieldDescriptor(t, 0, wide ? 60 : 36, i);
    SetFieldDescriptor(t, 0, 1, i);
    SetFieldDescriptor(t, 0, 9, i);
    if (tail) {
        SetFieldDescriptor(t, 0, 1, i);
        SetFieldDescriptor(t, 0, 4, i);
        SetFieldDescriptor(t, 1, 4, i);
    }
    return t;
}

int layoutOf(std::int16_t version)
{
    if (version == 9)
        return 1;
    return version >= 10 ? 2 : 0;
}

FieldTable tableOf(int layout)
{
    switch (layout) {
    case 1:
        return DefineOpenItemFieldsVer09();
    case 2:
        return DefineOpenItemFieldsVer10();
    default:
        return DefineOpenItemFieldsVer06();
    }
}

QString leftIn(const QString& text, qsizetype width)
{
    return text.left(width).leftJustified(width, u' ');
}

} // namespace

FieldTable DefineOpenItemFieldsVer06()
{
    return defineFields(false, false);
}

FieldTable DefineOpenItemFieldsVer09()
{
    return defineFields(false, true);
}

FieldTable DefineOpenItemFieldsVer10()
{
    return defineFields(true, true);
}

// Sizes the records of all three layouts, so that a setter finds its field before SetDataPath has
// run. The members start empty and an empty member is packed as zero bytes.
OpenItem::OpenItem()
{
    for (int l = 0; l < 3; ++l)
        m_records.at(static_cast<std::size_t>(l)).assign(tableOf(l).size(), FieldValue{});
}

std::int16_t OpenItem::SetDataPath(const QString& pstrDataPath)
{
    m_folder = pstrDataPath;
    m_version = GetCompanyVersion(pstrDataPath);
    m_layout = layoutOf(m_version);
    field(oi::Kind) = u"5"_s;
    field(oi::Fixed99) = std::int16_t{99};
    field(oi::FlagN) = u"N"_s;
    // The character with code 1, not the digit "1".
    field(oi::Code1) = QString(QChar(1));
    // Layout A ends before this field, and at() would throw on it.
    if (m_layout != 0)
        field(oi::Zero24) = u"0"_s;
    return 0;
}

void OpenItem::DC(const QString& value)
{
    field(oi::DC) = leftIn(value, 1);
}

void OpenItem::CSCode(const QString& value)
{
    field(oi::CSCode) = leftIn(value, 6);
}

void OpenItem::BatchId(std::int32_t value)
{
    field(oi::BatchId) = value;
}

// The year is split low byte first: 2024 is 0x07E8, so YearLow gets 232 and YearHigh 7.
void OpenItem::DDate(const DateTime& value)
{
    const PastelDateBytes bytes = PastelDateBytesOf(value.date());
    field(oi::Day) = bytes.bytes[0];
    field(oi::Month) = bytes.bytes[1];
    field(oi::YearLow) = bytes.bytes[2];
    field(oi::YearHigh) = bytes.bytes[3];
    // By the day, as the journal line it goes with finds its period.
    field(oi::Period) = PeriodOfDate(m_folder, DateTime::fromDate(value.date()));
}

void OpenItem::EntryType(std::int16_t value)
{
    field(oi::EntryType) = value;
}

// Text longer than the field keeps its left part: in width 8 "INV12" gets three blanks in front,
// and "INVOICE0012" becomes "INVOICE0".
void OpenItem::MatchReference(const QString& value)
{
    field(oi::MatchReference) = value.rightJustified(referenceWidth(), u' ', true);
}

void OpenItem::Reference(const QString& value)
{
    field(oi::Reference) = value.rightJustified(referenceWidth(), u' ', true);
}

// The field is a double on file, and the packing refuses a Currency there, hence the conversion.
void OpenItem::Amount(qb::Currency value)
{
    field(oi::Amount) = value.toDouble();
}

void OpenItem::TaxAmount(qb::Currency value)
{
    field(oi::TaxAmount) = value.toDouble();
}

void OpenItem::CurrAmount(qb::Currency value)
{
    field(oi::CurrAmount) = value.toDouble();
}

void OpenItem::TaxType(std::int16_t value)
{
    field(oi::TaxType) = value;
}

void OpenItem::Description(const QString& value)
{
    field(oi::Description) = leftIn(value, m_layout == 2 ? 60 : 36);
}

void OpenItem::Save()
{
    const QString path = m_folder + u"\\accoi.dat"_s;
    clsBtrvDataAdapter file;
    file.OpenConnection(path, QString());
    std::int32_t failure = btr::Success;
    if (!file.Status()) {
        failure = file.LastStatus();
    } else {
        const FieldTable table = tableOf(m_layout);
        ByteArray row = ByteArray::zeros(1, static_cast<std::size_t>(RecordAlignment::RecordLength(table)));
        const std::int16_t packed = RecordAlignment::StructToRow(row, table, record());
        if (packed != RecordAlignment::Converted) {
            // A packing failure shares the variable with the record manager's statuses and ends in
            // the same error below.
            failure = packed;
        } else {
            try {
                file.Insert(row);
            } catch (...) {
                file.CloseConnection();
                throw;
            }
            failure = file.LastStatus();
        }
    }
    file.CloseConnection();
    // The posting that wrote the journal line must learn that its open item is missing.
    if (failure != btr::Success)
        throw NotSavedError(path, failure);
}

} // namespace qb::ledgerlink::lib
