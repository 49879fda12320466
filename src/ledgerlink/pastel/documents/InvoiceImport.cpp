/*
 * Collects a document in memory and drives its import for a range of company versions, each
 * version class handing the shared base its own ImportVariant. Header setters write into m_header
 * and line setters into m_buffer, from which AddLine copies each line to m_lines. ImportDocument
 * then validates the whole and passes it to WriteHistory, so the data path, header and lines must
 * be set beforehand. The outcome is kept per thread and read through Error(). Class versions below
 * 10 report a failure with an empty result, the later ones by throwing.
 */
#include "ledgerlink/pastel/documents/InvoiceImport.h"

#include "ledgerlink/pastel/clsInventory.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Shared by all import objects on the thread, so the next import overwrites it whichever object
// runs it.
thread_local ImportError t_error;

const QString kSource = u"Ledgerlink"_s;

void record(const qb::Error& e)
{
    t_error = ImportError{e.number(), e.source(), e.description(), QString(), 0};
}

// The members are filled by position, so the order here must match ImportVariant. Class version 10
// is where the newer behaviour starts; version 9, for example, gets the older behaviour with 590,
// 49 and a tail width of 74.
ImportVariant variantOf(std::int16_t classVersion)
{
    const bool isNew = classVersion >= 10;
    ImportVariant v{classVersion, HistoryLayoutFor(classVersion), isNew, classVersion >= 9 ? 590 : 585,
                    static_cast<std::uint8_t>(classVersion >= 8 ? 49 : 1), 57, classVersion >= 11, classVersion == 14};
    if (classVersion == 8)
        v.grnTailWidth = 65;
    else if (classVersion == 9)
        v.grnTailWidth = 74;
    return v;
}

// The largest signed 16-bit value; AddLine raises an overflow instead of going past it.
constexpr std::int16_t kMaxLines = 32767;

} // namespace

// Both vectors are sized for every known field, so any field number is a valid index even when the
// variant's layout lacks that field.
PastelInvoiceImport::PastelInvoiceImport(const ImportVariant& variant)
    : m_variant(variant), m_header(hh::Count), m_buffer(hl::Count)
{
    ResetHistoryHeader();
}

PastelInvoiceImport::~PastelInvoiceImport() = default;

// Gives each field of the layout a cleared value of its own kind, which later access depends on:
// setDateBytes, for one, needs a date to be in place already. Fields outside the layout are not
// touched by the loop.
void PastelInvoiceImport::ResetHistoryHeader()
{
    using namespace hh;
    const HistoryRecordLayout& layout = HistoryRecords::BuildHeaderFieldTable(m_variant.layout);
    for (const HistoryField& f : layout.fields) {
        FieldValue& v = m_header[static_cast<std::size_t>(f.field)];
        if (f.type == 0)
            v = QString(f.width, u' ');
        else if (f.type == 1)
            v = f.width == 2 ? FieldValue(std::int16_t{0}) : FieldValue(std::int32_t{0});
        else if (f.type == 2)
            v = 0.0;
        else if (f.width == 4)
            v = PastelDateBytes{};
        else
            v = std::uint8_t{0};
    }
    // Texts the package leaves at zero characters, and the marker the newer layouts carry.
    m_header[Reserved10] = std::monostate{};
    m_header[Reserved11] = std::monostate{};
    m_header[Reserved12] = std::monostate{};
    m_header[Reserved9] = m_variant.newVariant ? FieldValue(u"0"_s) : FieldValue(std::monostate{});
}

// Stores the path as given and returns 0 without checking it; a wrong path shows up when a file is
// opened.
std::int16_t PastelInvoiceImport::SetDataPath(const QString& path)
{
    m_dataPath = path;
    return 0;
}

QString PastelInvoiceImport::file(const QString& name) const
{
    return m_dataPath + u"\\"_s + name;
}

void PastelInvoiceImport::fail(std::int32_t number, const QString& description)
{
    throw qb::Error(number, description, kSource);
}

// The width comes from the variant's layout. A field the layout lacks has width 0, so its text is
// cut to nothing.
void PastelInvoiceImport::setHeaderText(int field, const QString& v)
{
    const std::int16_t width = HistoryRecords::BuildHeaderFieldTable(m_variant.layout).width(field);
    m_header[static_cast<std::size_t>(field)] = FitText(v, width);
}

void PastelInvoiceImport::setLineText(int field, const QString& v, std::int32_t width)
{
    m_buffer[static_cast<std::size_t>(field)] = FitText(v, width);
}

// The index counts from 0 to 2 and is added to Message1, so the three message fields must stay
// next to each other in the enum. setpDeliveryAddress depends on the same for its five.
void PastelInvoiceImport::setpMessage(std::int16_t index, const QString& v)
{
    if (index < 0 || index > 2)
        throw qb::Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, kSource);
    setHeaderText(hh::Message1 + index, v);
}

void PastelInvoiceImport::setpDeliveryAddress(std::int16_t index, const QString& v)
{
    if (index < 0 || index > 4)
        throw qb::Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, kSource);
    setHeaderText(hh::DeliveryAddress1 + index, v);
}

// Needs elements 0 to 3 of the array and raises a subscript error at the first that is absent.
void PastelInvoiceImport::setDateBytes(int field, const ByteArray& bytes)
{
    auto& date = std::get<PastelDateBytes>(m_header[static_cast<std::size_t>(field)]);
    for (std::int32_t i = 0; i < 4; ++i) {
        if (!bytes.holds(i))
            throw qb::Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, kSource);
        date.bytes[static_cast<std::size_t>(i)] = *bytes.at(i);
    }
}

// After an import this is the number given to the document, padded to 8 characters; a failed write
// brings back the earlier value.
QString PastelInvoiceImport::pDocumentNumber() const
{
    return textOf(m_header, hh::DocumentNumber);
}

// A field that is empty or holds a number reads as an empty text, so callers need not test the
// kind first.
QString PastelInvoiceImport::textOf(const std::vector<FieldValue>& values, int field)
{
    const auto* t = std::get_if<QString>(&values.at(static_cast<std::size_t>(field)));
    return t ? *t : QString();
}

// Takes a copy of the buffer as it stands and does not clear it, so values stay for the next line
// until they are set again. Search types 4 and 6 take the item fields along; others keep just the
// description and search type.
void PastelInvoiceImport::AddLine()
{
    if (m_lineCount >= kMaxLines)
        throw qb::Error::overflow(kSource);
    DocumentLine line;
    line.values.assign(hl::Count, FieldValue{});
    line.values[hl::Description] = m_buffer[hl::Description];
    line.values[hl::SearchType] = m_buffer[hl::SearchType];
    const auto type = numberOf<std::uint8_t>(m_buffer, hl::SearchType);
    if (type == 4 || type == 6) {
        for (int f : {hl::CostPrice, hl::Qty, hl::UnitPrice, hl::InclusivePrice, hl::UnitUsed, hl::TaxType,
                      hl::DiscountType, hl::DiscountPerc, hl::ItemCode, hl::StoreCode, hl::CostCode})
            line.values[static_cast<std::size_t>(f)] = m_buffer[static_cast<std::size_t>(f)];
    }
    m_lines.push_back(std::move(line));
    ++m_lineCount;
}

// Decides by the last digit, so 4 and 104 both count as customer documents while 6, 106 and 109 do
// not.
bool PastelInvoiceImport::IsCustomerDocument(std::int16_t type)
{
    const QString digits = QString::number(type);
    return digits.right(1).toInt() < 6;
}

// Both branches validate before WriteHistory touches a file for writing, but they report
// differently: the older variants run a chain of steps and return an empty text on failure, the
// newer ones record the error and rethrow it.
QString PastelInvoiceImport::ImportDocument(std::int16_t DocType, std::int16_t TUser, const QString& pstrDocumentNumber)
{
    const QString done = u"Import Completed Successfully"_s;
    if (!m_variant.newVariant) {
        t_error = ImportError{};
        // Skips its work once an earlier step has recorded an error, so the first failure is the
        // one kept and nothing is written after it.
        auto step = [](auto&& f) {
            if (t_error.Number != 0)
                return;
            try {
                f();
            } catch (const qb::Error& e) {
                record(e);
            }
        };
        step([&] {
            m_header[hh::DocumentType] = DocType;
            // Checked before the cast because the header keeps the user in one byte, where 256
            // would turn into 0.
            if (TUser < 0 || TUser > 255)
                throw qb::Error::overflow(kSource);
            m_header[hh::UserID] = static_cast<std::uint8_t>(TUser);
        });
        step([&] { ValidateHeader(); });
        step([&] { ValidateLines(); });
        step([&] { WriteHistory(DocType, TUser, pstrDocumentNumber); });
        return t_error.Number == 0 ? done : QString();
    }
    try {
        m_header[hh::DocumentType] = DocType;
        if (TUser < 0 || TUser > 255)
            throw qb::Error::overflow(kSource);
        m_header[hh::UserID] = static_cast<std::uint8_t>(TUser);
        ValidateHeader();
        // Fills in the salesman and tax rate of each line, after the header has been validated and
        // before the lines are.
        PrepareLines();
        ValidateSalesmanAndTerms();
        ValidateLines();
        WriteHistory(DocType, TUser, pstrDocumentNumber);
    } catch (const qb::Error& e) {
        record(e);
        throw;
    }
    // Cleared on success here, whereas the older branch clears it before its first step.
    t_error = ImportError{};
    return done;
}

ImportError PastelInvoiceImport::Error()
{
    return t_error;
}

clsInvoiceHeaderVer06::clsInvoiceHeaderVer06() : PastelInvoiceImport(variantOf(6)) {}
clsInvoiceHeaderVer07::clsInvoiceHeaderVer07() : PastelInvoiceImport(variantOf(7)) {}
clsInvoiceHeaderVer08::clsInvoiceHeaderVer08() : PastelInvoiceImport(variantOf(8)) {}
clsInvoiceHeaderVer09::clsInvoiceHeaderVer09() : PastelInvoiceImport(variantOf(9)) {}
clsInvoiceHeaderVer10::clsInvoiceHeaderVer10() : PastelInvoiceImport(variantOf(10)) {}
clsInvoiceHeaderVer11::clsInvoiceHeaderVer11() : PastelInvoiceImport(variantOf(11)) {}
clsInvoiceHeaderVer14::clsInvoiceHeaderVer14() : PastelInvoiceImport(variantOf(14)) {}

} // namespace qb::ledgerlink::lib
