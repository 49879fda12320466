#include "core/clsPastelTax.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Globals.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::unique_ptr<clsPastelTax> g_pastelTax;
const globals::ResetRegistrar resetPastelTax([] { g_pastelTax.reset(); });

} // namespace

clsPastelTax::clsPastelTax() { RefreshTaxDetails(); }

void clsPastelTax::RefreshTaxDetails()
{
    auto& table = TaxTypes();
    const QString zero = Variant(Currency()).toString();
    for (int n = 0; n < TaxTypeCount; ++n)
        table[static_cast<std::size_t>(n)] = TaxType{QString::number(n), QString(), zero, u"0"_s};
    table[0].TaxDescription = u"Tax Type 0"_s;

    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM KestraTax ORDER BY TaxCode"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        const std::int32_t code = NzTyped(rs->value(u"TaxCode"_s), u"LONG"_s).toInt32();
        if (code >= 1 && code < TaxTypeCount) {
            TaxType& entry = table[static_cast<std::size_t>(code)];
            entry.TaxDescription = NzTyped(rs->value(u"TaxDescription"_s), u"STRING"_s).toString();
            entry.TaxPercentage = Variant(NzTyped(rs->value(u"TaxPercentage"_s), u"CURRENCY"_s).toCurrency()).toString();
            entry.TaxIndex = QString::number(NzTyped(rs->value(u"TaxIndex"_s), u"INTEGER"_s).toInt32());
        }
        rs->moveNext();
    }
    rs->close();
}

std::unique_ptr<clsPastelTax>& PastelTax() { return g_pastelTax; }

} // namespace qb
