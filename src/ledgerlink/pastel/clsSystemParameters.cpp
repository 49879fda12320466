#include "ledgerlink/pastel/clsSystemParameters.h"

#include "ledgerlink/modLedgerlink/Conversions.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::size_t VersionField = 12;

} // namespace

clsSystemParameters::clsSystemParameters() : PastelRecord(u"accprmsy.dat"_s, 0, 0)
{
    FieldTable table(14);
    std::int16_t index = 0;
    SetFieldDescriptor(table, 0, 1, index);
    for (int i = 0; i < 11; ++i)
        SetFieldDescriptor(table, 0, 90, index);
    SetFieldDescriptor(table, 0, 3, index); // Version
    SetFieldDescriptor(table, 0, 3, index);
    setTable(std::move(table));
}

void clsSystemParameters::Load()
{
    loadFirst();
}

QString clsSystemParameters::Version() const
{
    return fullText(VersionField);
}

} // namespace qb::ledgerlink::lib
