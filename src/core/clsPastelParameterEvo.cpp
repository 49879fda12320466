#include "core/clsPastelParameterEvo.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr ParameterColumn kColumns[] = {
#define QB_PASTEL_EVO_COLUMN(member, kind, type, column, field, access)                            \
    {column, ParameterKind::kind, static_cast<int>(PastelParameterField::field)},
    QB_PASTEL_EVO_COLUMNS(QB_PASTEL_EVO_COLUMN)
#undef QB_PASTEL_EVO_COLUMN
};

const QString kTable = u"PastelEvoParameter"_s;
const QString kWhat = u"Evolution Accounting parameters :"_s;
const QString kTitle = u"Roomstack"_s;

} // namespace

clsPastelParameterEvo::clsPastelParameterEvo(RecordStart start) : ParameterRecordBase(kColumns, std::size(kColumns))
{
    static_assert(std::size(kColumns) == Index::Count);
    if (start != RecordStart::Read)
        return;
    if (const std::optional<Error> failure = m_row.load(kTable))
        ReportParameterFailure(*failure, false, kWhat, kTitle);
}

void clsPastelParameterEvo::Save()
{
    if (const std::optional<Error> failure = m_row.save(kTable, Index::UsePastelTaxRefNo))
        ReportParameterFailure(*failure, true, kWhat, kTitle);
}

void clsPastelParameterEvo::SetValue(PastelParameterField field, const Variant& value)
{
    if (field != PastelParameterField::UsePastelTaxRefNo)
        ParameterRecordBase::SetValue(field, value);
}

} // namespace qb
