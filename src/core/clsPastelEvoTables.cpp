/*
 * Translates a table name into its Evolution counterpart by searching a fixed list from the top.
 */
#include "core/clsPastelEvoTables.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

QString clsPastelEvoTables::GetEquivalent(const QString& tableName)
{
    // Keys must be lower case, since the argument is lowered before an exact comparison:
    // "CustomerMaster" becomes "customermaster" and gives "Client".
    static const std::pair<QString, QString> kTables[] = {
        {u"customermaster"_s, u"Client"_s},       {u"deliveryaddresses"_s, u"Client"_s},
        {u"customercategories"_s, u"CliClass"_s}, {u"suppliermaster"_s, u"Vendor"_s},
        {u"accountuser"_s, u"_rtblAgents"_s},     {u"costcodes"_s, u"Project"_s},
        {u"inventory"_s, u"StkItem"_s},           {u"inventoryparameters"_s, u"StDfTbl"_s},
        {u"inventorygroups"_s, u"GrpTbl"_s},      {u"multistore"_s, u"WhseMst"_s},
        {u"salesmanmaster"_s, u"SalesRep"_s},     {u"ledgermaster"_s, u"Accounts"_s},
        {u"bommast"_s, u"BomMast"_s},             {u"bomheader"_s, u"BomMast"_s},
    };
    const QString name = tableName.toLower();
    for (const auto& [own, evolution] : kTables)
        if (own == name)
            return evolution;
    // An unlisted name gives a null string, which callers can test with isEmpty.
    return QString();
}

} // namespace qb
