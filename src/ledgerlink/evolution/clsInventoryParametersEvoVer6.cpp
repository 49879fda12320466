/*
 * Fills the price list names from the database and sets the other defaults to constants. Call Load
 * before reading them: until then the physical default is false, not true.
 */
#include "ledgerlink/evolution/clsInventoryParametersEvoVer6.h"

#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

void clsInventoryParametersEvoVer6::Load()
{
    clsPastelEvoDML dml;
    if (const db::RecordsetPtr rs =
            dml.ExecuteQueryRS(u"SELECT TOP 10 cDescription FROM _etblPriceListName ORDER BY IDPriceListName"_s, 1)) {
        // Runs over all ten slots, so names from an earlier load do not linger: with three price
        // lists, slots 0 to 2 are named and 3 to 9 become empty.
        for (std::size_t k = 0; k < m_regimeDescription.size(); ++k) {
            m_regimeDescription[k] =
                rs->eof() ? QString() : DefaultForNull(rs->value(u"cDescription"_s), u"STRING"_s).toString();
            if (!rs->eof())
                rs->moveNext();
        }
        rs->close();
    }
    // Set even when the query gave no recordset.
    m_defaultDiscountTyp = 0;
    m_defaultFixed = false;
    m_defaultPhysical = true;
    m_defaultSerialItem = false;
    m_defaultShowQty = false;
    m_defaultUnit.clear();
    m_dftGroup = u"0"_s;
    m_numberPerUser = false;
}

// The reference points into this object, and a later Load changes its text.
const QString& clsInventoryParametersEvoVer6::RegimeDescription(std::int16_t index) const
{
    if (index < 0 || index >= static_cast<std::int16_t>(m_regimeDescription.size()))
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"clsInventoryParametersEvoVer6"_s);
    return m_regimeDescription[static_cast<std::size_t>(index)];
}

} // namespace qb::ledgerlink::lib
