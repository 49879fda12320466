#include "core/clsDepParamEvo.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr ParameterColumn kColumns[] = {
#define QB_DEP_PARAM_COLUMN(member, kind, type, column) {column, ParameterKind::kind, static_cast<int>(DepositParameterField::member)},
    QB_DEP_PARAM_EVO_COLUMNS(QB_DEP_PARAM_COLUMN)
#undef QB_DEP_PARAM_COLUMN
};

const QString kTable = u"DepositParameterEvo"_s;

} // namespace

clsDepParamEvo::clsDepParamEvo() : DepositParameterRecord(kColumns, std::size(kColumns))
{
    static_assert(std::size(kColumns) == Index::Count);
}

void clsDepParamEvo::Load() { m_row.load(kTable); }

void clsDepParamEvo::Save() { m_row.save(kTable); }

} // namespace qb
