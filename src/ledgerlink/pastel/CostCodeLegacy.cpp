#include "ledgerlink/pastel/CostCodeLegacy.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

CostCodeLegacy::CostCodeLegacy() : PastelRecord(u"accjcode.dat"_s, 0, CodeField)
{
    FieldTable table(3);
    RecordAlignment::SetField(table[CodeField], 0, 5);
    RecordAlignment::SetField(table[DescriptionField], 0, 30);
    RecordAlignment::SetField(table[BlockedField], 7, 1);
    setTable(std::move(table));
}

void CostCodeLegacy::LoadFromCode(const QString& code)
{
    // A longer code is looked for as the five characters a record can hold.
    loadByKey(code.left(5).leftJustified(5, u' '));
}

} // namespace qb::ledgerlink::lib
