#include "core/clsPastelParameterXero.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr ParameterColumn kColumns[] = {
#define QB_PASTEL_XERO_COLUMN(member, kind, type, column, field)                                   \
    {column, ParameterKind::kind, static_cast<int>(PastelParameterField::field)},
    QB_PASTEL_XERO_COLUMNS(QB_PASTEL_XERO_COLUMN)
#undef QB_PASTEL_XERO_COLUMN
};

const QString kTable = u"PastelXeroParameter"_s;
const QString kWhat = u"Xero Accounting parameters :"_s;
const QString kTitle = u"Quellbay"_s;

} // namespace

clsPastelParameterXero::clsPastelParameterXero(RecordStart start) : ParameterRecordBase(kColumns, std::size(kColumns))
{
    static_assert(std::size(kColumns) == Index::Count);
    if (start != RecordStart::Read)
        return;
    if (const std::optional<Error> failure = m_row.load(kTable))
        ReportParameterFailure(*failure, false, kWhat, kTitle);
}

void clsPastelParameterXero::Save()
{
    if (const std::optional<Error> failure = m_row.save(kTable))
        ReportParameterFailure(*failure, true, kWhat, kTitle);
}

} // namespace qb
