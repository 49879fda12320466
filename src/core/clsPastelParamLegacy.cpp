#include "core/clsPastelParamLegacy.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr ParameterColumn kColumns[] = {
#define QB_PASTEL_LEGACY_COLUMN(member, kind, type, column)                                        \
    {column, ParameterKind::kind, static_cast<int>(PastelParameterField::member)},
    QB_PASTEL_LEGACY_COLUMNS(QB_PASTEL_LEGACY_COLUMN)
#undef QB_PASTEL_LEGACY_COLUMN
};

const QString kTable = u"PastelParameter"_s;
const QString kWhat = u"Pastel Accounting parameters :"_s;

} // namespace

clsPastelParamLegacy::clsPastelParamLegacy(RecordStart start) : ParameterRecordBase(kColumns, std::size(kColumns))
{
    static_assert(std::size(kColumns) == Index::Count);
    if (start == RecordStart::Read)
        LoadParameters();
}

void clsPastelParamLegacy::Save() { SaveParameters(); }

void clsPastelParamLegacy::SaveOrRaise()
{
    if (const std::optional<Error> failure = m_row.save(kTable))
        throw *failure;
}

void clsPastelParamLegacy::LoadParameters()
{
    if (const std::optional<Error> failure = m_row.load(kTable))
        ReportParameterFailure(*failure, false, kWhat, QString());
}

void clsPastelParamLegacy::SaveParameters()
{
    if (const std::optional<Error> failure = m_row.save(kTable))
        ReportParameterFailure(*failure, true, kWhat, QString());
}

bool clsPastelParamLegacy::Has(PastelParameterField field) const
{
    return field == PastelParameterField::MultiStoreDefault || ParameterRecordBase::Has(field);
}

Variant clsPastelParamLegacy::Value(PastelParameterField field) const
{
    if (field == PastelParameterField::MultiStoreDefault)
        return MultiStoreDefault();
    return ParameterRecordBase::Value(field);
}

void clsPastelParamLegacy::SetValue(PastelParameterField field, const Variant& value)
{
    if (field != PastelParameterField::MultiStoreDefault)
        ParameterRecordBase::SetValue(field, value);
}

} // namespace qb
