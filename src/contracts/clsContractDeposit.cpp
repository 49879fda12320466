#include "contracts/clsContractDeposit.h"

#include "core/modGeneral/FieldReading.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsContractDeposit::LoadFromRS(db::Recordset& rs)
{
    Id = NzTyped(rs.value(u"Id"_s), u"LONG"_s).toInt32();
    ContractID = NzTyped(rs.value(u"ContractId"_s), u"LONG"_s).toInt32();
}

} // namespace qb
