/*
 * Reads the parameter record through field tables built from one list of rows, each marked with
 * the first layout that has it. SetDataPath and Load settle the version and the flag from which
 * layout() picks one of four tables and the matching structure; the getters then find a field by
 * its member's first index in that same layout. SetDataPath must come before Load, and the getters
 * show the new folder's values only after Load.
 */
#include "ledgerlink/pastel/LedgerParameters.h"

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/PastelRecord.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// The fields that members read.
enum Member { None, Periods, Starts, Ends, Current, FirstEntryTypes, Accounts };

struct Row {
    std::int32_t type;
    std::int16_t length;
    std::int32_t count;
    int fromLayout; // the first layout that has the row
    Member member;
};

// Rows stand in record order, since the index of a field is the number of fields before it. Starts
// and Ends are 52 single bytes, 4 for each of 13 periods. A row that a later layout inserts moves
// those behind it: FirstEntryTypes begins at 245 in layout 1 and at 247 from layout 2 on.
constexpr Row kRows[] = {
    {0, 1, 2, 1, None},        {2, 8, 1, 1, None},      {0, 7, 2, 1, None},     {1, 2, 1, 1, None},
    {1, 2, 1, 1, Periods},     {1, 2, 1, 1, None},      {0, 13, 2, 1, None},    {21, 1, 52, 1, Starts},
    {21, 1, 52, 1, None},      {21, 1, 52, 1, Ends},    {21, 1, 52, 1, None},   {0, 20, 13, 1, None},
    {0, 20, 13, 1, None},      {1, 2, 1, 1, Current},   {21, 1, 1, 2, None},    {0, 7, 1, 2, None},
    {1, 2, 30, 1, FirstEntryTypes}, {0, 7, 30, 1, Accounts}, {1, 2, 30, 1, None}, {2, 8, 30, 1, None},
    {0, 20, 90, 1, None},      {0, 1, 90, 1, None},     {21, 1, 90, 1, None},   {0, 1, 90, 1, None},
    {21, 1, 90, 1, None},      {0, 40, 1, 1, None},     {0, 30, 5, 1, None},    {0, 30, 5, 1, None},
    {0, 6, 1, 1, None},        {0, 8, 1, 1, None},      {1, 2, 1, 1, None},     {21, 1, 4, 1, None},
    {1, 2, 1, 1, None},        {0, 1, 1, 1, None},      {0, 3, 1, 1, None},     {21, 1, 1, 2, None},
    {0, 50, 1, 2, None},       {0, 3, 1, 2, None},      {0, 30, 2, 3, None},    {0, 20, 2, 4, None},
};

struct Layout {
    FieldTable table;
    std::array<std::size_t, 7> first{}; // the first field of each member
};

Layout buildLayout(int layout)
{
    Layout l;
    std::size_t fields = 0;
    for (const Row& r : kRows)
        if (r.fromLayout <= layout)
            fields += static_cast<std::size_t>(r.count);
    l.table.resize(fields);
    std::int16_t index = 0;
    for (const Row& r : kRows) {
        if (r.fromLayout > layout)
            continue;
        // SetFieldDescriptor moves `index` on, so here it stands at the row's first field. Unnamed
        // rows all overwrite the entry None, which no getter reads.
        l.first[r.member] = static_cast<std::size_t>(index);
        for (std::int32_t i = 0; i < r.count; ++i)
            SetFieldDescriptor(l.table, r.type, r.length, index);
    }
    return l;
}

const Layout& layoutOf(int layout)
{
    static const std::array<Layout, 4> layouts = {buildLayout(1), buildLayout(2), buildLayout(3), buildLayout(4)};
    return layouts.at(static_cast<std::size_t>(layout - 1));
}

std::size_t elementOf(std::size_t first, std::int32_t count, std::int16_t index)
{
    if (index < 1 || index > count)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    return first + static_cast<std::size_t>(index - 1);
}

QDate dateAt(const RecordStructure& s, std::size_t first, std::int16_t index)
{
    // Each date takes four fields: period 3 of Starts, which begins at 10, reads fields 18 to 21.
    const std::size_t at = first + 4 * (elementOf(0, 13, index));
    PastelDateBytes bytes;
    for (std::size_t i = 0; i < 4; ++i) {
        const FieldValue& v = s.at(at + i);
        bytes.bytes[i] = std::holds_alternative<std::uint8_t>(v) ? std::get<std::uint8_t>(v) : 0;
    }
    return PastelDateToDate(bytes);
}

std::int16_t int16At(const RecordStructure& s, std::size_t field)
{
    const FieldValue& v = s.at(field);
    // A field of another type counts as 0 rather than raising an error.
    return std::holds_alternative<std::int16_t>(v) ? std::get<std::int16_t>(v) : 0;
}

} // namespace

LedgerParameters::LedgerParameters()
{
    // All four are blanked because the layout can change with the folder and the flag; getters
    // called before any load find every field in place.
    for (int l = 1; l <= 4; ++l) {
        RecordStructure& s = m_structures.at(static_cast<std::size_t>(l - 1));
        s = BlankStructure(layoutOf(l).table);
    }
}

int LedgerParameters::layout() const
{
    if (m_version == 6 || m_version == 7)
        return 1;
    if (m_version >= 8 && m_version <= 10)
        return 2;
    // Any other version lands here, also the 0 that stands before a folder is set.
    return m_past1215 ? 4 : 3;
}

const RecordStructure& LedgerParameters::current() const
{
    return m_structures.at(static_cast<std::size_t>(layout() - 1));
}

std::size_t LedgerParameters::fieldCount() const
{
    return layoutOf(layout()).table.size();
}

std::int16_t LedgerParameters::SetDataPath(const QString& pstrDataPath)
{
    m_folder = pstrDataPath;
    m_version = GetCompanyVersion(pstrDataPath);
    return 0;
}

void LedgerParameters::Load()
{
    clsCompany company;
    company.SetPath(m_folder);
    // layout() depends on this flag, so it is read before the table and the structure are chosen;
    // the other three structures keep what they held.
    m_past1215 = company.Past1215();
    const int l = layout();
    ReadFirstRecord(m_folder + u"\\accprmgl.dat"_s, layoutOf(l).table, m_structures.at(static_cast<std::size_t>(l - 1)));
}

QDate LedgerParameters::PeriodDateStart(std::int16_t index) const
{
    return dateAt(current(), layoutOf(layout()).first[Starts], index);
}

QDate LedgerParameters::PeriodDateEnd(std::int16_t index) const
{
    return dateAt(current(), layoutOf(layout()).first[Ends], index);
}

std::int16_t LedgerParameters::NumberOfPeriods() const
{
    return int16At(current(), layoutOf(layout()).first[Periods]);
}

std::int16_t LedgerParameters::CurrentPeriod() const
{
    return int16At(current(), layoutOf(layout()).first[Current]);
}

std::int16_t LedgerParameters::CashbookFirstEntryType(std::int16_t index) const
{
    return int16At(current(), elementOf(layoutOf(layout()).first[FirstEntryTypes], 30, index));
}

QString LedgerParameters::CashbookAccount(std::int16_t index) const
{
    const FieldValue& v = current().at(elementOf(layoutOf(layout()).first[Accounts], 30, index));
    return std::holds_alternative<QString>(v) ? std::get<QString>(v) : QString();
}

} // namespace qb::ledgerlink::lib
