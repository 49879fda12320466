/*
 * Reads the version text from a company's system parameter record, with one class for each of two
 * layouts of the same file. The caller picks the class, calls Load and then Version, which takes
 * the text from the fields in memory.
 */
#include "ledgerlink/pastel/clsSystemParameters.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/RecordLayout.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Position in the table of 14: one text of 1 and eleven of 90 come before it, so the version
// starts at byte 991.
constexpr std::size_t VersionField = 12;

enum Ver06Member { None, Ver06Version };

#define QB_SYSTEM_PARAMETERS_VER06(X)                                                                                  \
    X(0, 1, 2, None) X(7, 1, 2, None) X(0, 90, 10, None) X(0, 3, 1, Ver06Version) X(0, 3, 1, None) X(7, 1, 1, None)

QB_RECORD_LAYOUT(layoutVer06, QB_SYSTEM_PARAMETERS_VER06)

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

clsSystemParametersVer06::clsSystemParametersVer06() : PastelRecord(u"accprmsy.dat"_s, 0, 0)
{
    setTable(layoutVer06().table);
}

void clsSystemParametersVer06::Load()
{
    loadFirst();
}

QString clsSystemParametersVer06::Version() const
{
    // The tag resolves to entry 14, behind two texts, two flags and ten texts of 90.
    return fullText(layoutVer06().first[Ver06Version]);
}

} // namespace qb::ledgerlink::lib
