#include "core/clsDepParamLegacy.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr ParameterColumn kColumns[] = {
#define QB_DEP_PARAM_COLUMN(member, kind, type, column) {column, ParameterKind::kind, static_cast<int>(DepositParameterField::member)},
    QB_DEP_PARAM_LEGACY_COLUMNS(QB_DEP_PARAM_COLUMN)
#undef QB_DEP_PARAM_COLUMN
};

const QString kTable = u"DepositParameter"_s;

} // namespace

clsDepParamLegacy::clsDepParamLegacy() : DepositParameterRecord(kColumns, std::size(kColumns))
{
    static_assert(std::size(kColumns) == Index::Count);
}

void clsDepParamLegacy::Load() { m_row.load(kTable); }

} // namespace qb
