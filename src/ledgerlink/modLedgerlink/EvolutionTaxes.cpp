/*
 * Finds the zero tax rate in two steps: a query picks the id, and the COM helper then loads the
 * tax object for it.
 */
#include "ledgerlink/modLedgerlink/EvolutionTaxes.h"

#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

evo::TaxRatePtr GetZeroTaxRate()
{
    clsPastelEvoDML dml;
    const db::RecordsetPtr rs =
        dml.ExecuteQueryRS(u"SELECT TOP 1 idTaxRate From TaxRate "_s + u"WHERE TaxRate = 0 ORDER BY idTaxRate"_s, 1);
    if (!rs)
        return nullptr;
    evo::TaxRatePtr rate;
    if (!rs->eof())
        rate = evo::ComHelperExtended().GetTaxTypeById(DefaultForNull(rs->value(u"idTaxRate"_s), u"INTEGER"_s).toInt32());
    // Reached with or without a row, so an opened recordset is closed either way.
    rs->close();
    return rate;
}

} // namespace qb::ledgerlink::lib
