/*
 * Fills numbered tax slots from the package's TaxRate table, one class keeping percentages and the
 * other descriptions. Each Load must run before its slots can be looked up, and both number the
 * rows in the order they arrive. The look-ups answer an index outside the table with a neutral
 * value instead of failing.
 */
#include "ledgerlink/evolution/clsTaxParametersEvo.h"

#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "platform/types/Error.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

// Shared by both queries, so a slot number means the same rate in either class; another order
// would renumber the slots.
const QString EvoTaxSlots::FromTaxRates = u"FROM TaxRate ORDER BY idTaxRate"_s;

void clsTaxParametersEvo::Load()
{
    clsPastelEvoDML dml;
    // The factor 100 keeps two decimals in a whole number: 15 becomes 1500, while 0.125 becomes
    // 12.5 and rounds to 12.
    const db::RecordsetPtr rs =
        dml.ExecuteQueryRS(u"SELECT TOP 99 idTaxRate, Code, (TaxRate * 100) As Rate "_s + FromTaxRates, 1);
    if (!rs)
        return;
    // Slot 0 is never filled. With fewer rows than slots, the later slots keep what they held.
    for (std::size_t n = 1; n <= Slots && !rs->eof(); ++n, rs->moveNext()) {
        // Halves to the even number, as the default rounding mode does.
        m_percentage[n] =
            static_cast<std::int32_t>(std::nearbyint(DefaultForNull(rs->value(u"Rate"_s), u"CURRENCY"_s).toDouble()));
        m_code[n] = DefaultForNull(rs->value(u"Code"_s), u"STRING"_s).toString();
        m_id[n] = DefaultForNull(rs->value(u"idTaxRate"_s), u"LONG"_s).toInt32();
    }
    rs->close();
}

std::int32_t clsTaxParametersEvo::TaxPercentage(std::int32_t slot) const
{
    return inTable(slot) ? m_percentage[static_cast<std::size_t>(slot)] : 0;
}

void TaxDescriptionEvo::Load()
{
    clsPastelEvoDML dml;
    const db::RecordsetPtr rs =
        dml.ExecuteQueryRS(u"SELECT TOP 99 idTaxRate, Code, Description "_s + FromTaxRates, 1);
    if (!rs)
        return;
    for (std::size_t n = 1; n <= Slots && !rs->eof(); ++n, rs->moveNext()) {
        m_description[n] = DefaultForNull(rs->value(u"Description"_s), u"STRING"_s).toString();
        m_code[n] = DefaultForNull(rs->value(u"Code"_s), u"STRING"_s).toString();
        m_id[n] = DefaultForNull(rs->value(u"idTaxRate"_s), u"LONG"_s).toInt32();
    }
    rs->close();
}

QString TaxDescriptionEvo::TaxDesc(std::int32_t pintIndex) const
{
    return inTable(pintIndex) ? m_description[static_cast<std::size_t>(pintIndex)].trimmed() : QString();
}

} // namespace qb::ledgerlink::lib
