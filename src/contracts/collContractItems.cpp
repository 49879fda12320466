/*
 * Turns the rows of a recordset into contract items, each with its hire item and two sets of
 * escalation terms, one for the hire and one for the sub-hire.
 */
#include "contracts/collContractItems.h"

#include "core/modGeneral/FieldReading.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
Currency money(db::Recordset& rs, const QString& column)
{
    return NzTyped(rs.field(column).value(), u"CURRENCY"_s).toCurrency();
}
std::uint8_t month(db::Recordset& rs, const QString& column)
{
    // Narrowed to eight bits, which is ample for months 1 to 12.
    return static_cast<std::uint8_t>(NzTyped(rs.field(column).value(), u"INTEGER"_s).toInt32());
}
} // namespace

void collContractItems::FillFromRS(db::Recordset& rs)
{
    while (!rs.eof()) {
        auto item = std::make_shared<clsContractItem>();
        auto hireItem = std::make_shared<clsItem>();
        // Loaded anew for each row, so two rows with the same code get separate item objects.
        hireItem->LoadFromId(NzTyped(rs.field(u"ItemCode"_s).value(), u"STRING"_s).toString());
        item->setItem(hireItem);
        item->setInitialAmount(money(rs, u"InitialAmount"_s));
        item->setEscalationMonth(month(rs, u"EscMonth"_s));
        item->setEscalationPercentage(money(rs, u"EscPerc"_s));
        item->setSubhireInitialAmount(money(rs, u"SubhireInitialAmount"_s));
        item->setSubhireEscalationMonth(month(rs, u"SubhireEscMonth"_s));
        item->setSubhireEscalationPercentage(money(rs, u"SubhireEscPerc"_s));
        // Added only once all its fields are read, so a failing row leaves no half-filled item.
        Add(item);
        rs.moveNext();
    }
}

} // namespace qb
