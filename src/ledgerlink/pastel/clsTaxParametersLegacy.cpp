/*
 * Looks up a tax type's percentage in one file and the descriptions of tax types and tax boxes in
 * another. Each class loads its own record, and the same tax type number serves both. Types and
 * boxes count from 1, with 0 standing for none.
 */
#include "ledgerlink/pastel/clsTaxParametersLegacy.h"

#include "ledgerlink/pastel/RecordLayout.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

enum Member { None, Rates, Boxes, Descriptions };

#define QB_TAX_PARAMETERS(X)                                                                                           \
    X(0, 1, 1, None) X(0, 7, 2, None) X(21, 1, 1, None) X(1, 2, 1, None) X(1, 2, 99, Rates) X(1, 2, 99, None)          \
    X(21, 1, 396, None) X(21, 1, 396, None) X(0, 1, 99, None) X(0, 99, 1, None) X(0, 9, 1, None) X(0, 3, 1, None)      \
    X(21, 1, 1, None) X(0, 16, 1, None) X(0, 2, 2, None) X(1, 2, 1, None) X(0, 1, 32, None) X(0, 30, 32, None)         \
    X(1, 2, 32, None) X(0, 20, 9, None) X(1, 2, 36, None) X(21, 1, 9, None) X(0, 1, 1, None)

// The boxes come first, so the tax descriptions start at entry 32, byte 640.
#define QB_TAX_DESCRIPTIONS(X) X(0, 20, 32, Boxes) X(0, 20, 99, Descriptions)

QB_RECORD_LAYOUT(parametersLayout, QB_TAX_PARAMETERS)
QB_RECORD_LAYOUT(descriptionsLayout, QB_TAX_DESCRIPTIONS)

} // namespace

clsTaxParametersLegacy::clsTaxParametersLegacy() : PastelRecord(u"accprmtx.dat"_s, 0, 0)
{
    setZeroedTable(parametersLayout().table);
}

void clsTaxParametersLegacy::Load()
{
    loadFirst();
}

std::int16_t clsTaxParametersLegacy::TaxPercentage(std::int32_t taxType) const
{
    // Type 0 has no entry and would fail the index check, so it is answered here with a rate of 0.
    if (taxType == 0)
        return 0;
    // Type 3 is the third integer, at byte 22; a type outside 1 to 99 raises error 9.
    return value<std::int16_t>(element(parametersLayout().first[Rates], 99, taxType));
}

TaxDescriptionLegacy::TaxDescriptionLegacy() : PastelRecord(u"acctdesc.dat"_s, 0, 0)
{
    setZeroedTable(descriptionsLayout().table);
}

void TaxDescriptionLegacy::Load()
{
    loadFirst();
}

QString TaxDescriptionLegacy::TaxBoxDesc(std::int32_t box) const
{
    if (box == 0)
        return QString();
    return text(element(descriptionsLayout().first[Boxes], 32, box));
}

QString TaxDescriptionLegacy::TaxDesc(std::int32_t taxType) const
{
    if (taxType == 0)
        return QString();
    // Type 5 is entry 36, at byte 720.
    return text(element(descriptionsLayout().first[Descriptions], 99, taxType));
}

} // namespace qb::ledgerlink::lib
