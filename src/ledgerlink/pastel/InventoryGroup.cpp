/*
 * Reads one inventory group record through PastelRecord: the constructor names the file, key and
 * field table, LoadFromID fills the fields, and the getters pick them by index.
 */
#include "ledgerlink/pastel/InventoryGroup.h"

#include "ledgerlink/pastel/RecordLayout.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// The order has to follow the rows of QB_GROUP, whose third number repeats a field: one number,
// one description, seven accounts and two tax types make the 11 indexes here.
enum Field : std::size_t { NumberF, DescF, SalesF, PurchF, CosF, AdjustmentF, StockCtlF, VarianceF, PurchVarianceF, SalesTaxF, PurchTaxF };

#define QB_GROUP(X) X(0, 3, 1, 0) X(0, 30, 1, 0) X(0, 7, 7, 0) X(1, 2, 2, 0)

QB_RECORD_LAYOUT(groupLayout, QB_GROUP)

} // namespace

InventoryGroup::InventoryGroup() : PastelRecord(u"accgrp.dat"_s, 0, NumberF)
{
    setZeroedTable(groupLayout().table);
}

void InventoryGroup::LoadFromID(const QString& pstrNumber)
{
    // The key is exactly three characters: "A" is padded with two blanks, "ABCD" is cut to "ABC".
    loadByKey(pstrNumber.leftJustified(3, u' ', true));
}

QString InventoryGroup::Number() const { return fullText(NumberF); }
QString InventoryGroup::Desc() const { return fullText(DescF); }
QString InventoryGroup::SalesAcc() const { return fullText(SalesF); }
QString InventoryGroup::PurchAcc() const { return fullText(PurchF); }
QString InventoryGroup::COS() const { return fullText(CosF); }
QString InventoryGroup::Adjustment() const { return fullText(AdjustmentF); }
QString InventoryGroup::StockCtl() const { return fullText(StockCtlF); }
QString InventoryGroup::Variance() const { return fullText(VarianceF); }
QString InventoryGroup::PurchVariance() const { return fullText(PurchVarianceF); }
std::int16_t InventoryGroup::SalesTaxType() const { return value<std::int16_t>(SalesTaxF); }
std::int16_t InventoryGroup::PurchTaxType() const { return value<std::int16_t>(PurchTaxF); }

} // namespace qb::ledgerlink::lib
