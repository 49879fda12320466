#include "core/clsDepParamXero.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr ParameterColumn kColumns[] = {
#define QB_DEP_PARAM_COLUMN(member, kind, type, column, field) {column, ParameterKind::kind, static_cast<int>(DepositParameterField::field)},
    QB_DEP_PARAM_XERO_COLUMNS(QB_DEP_PARAM_COLUMN)
#undef QB_DEP_PARAM_COLUMN
};

const QString kTable = u"DepositParameterXero"_s;

} // namespace

clsDepParamXero::clsDepParamXero() : DepositParameterRecord(kColumns, std::size(kColumns))
{
    static_assert(std::size(kColumns) == Index::Count);
}

void clsDepParamXero::Load() { m_row.load(kTable); }

void clsDepParamXero::Save() { m_row.save(kTable); }

} // namespace qb
