#include "core/clsPastelTax.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/ProgramEnd.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::unique_ptr<clsPastelTax> g_pastelTax;
const globals::ResetRegistrar resetPastelTax([] { g_pastelTax.reset(); });

} // namespace

clsPastelTax::clsPastelTax() { RefreshTaxDetails(); }

void clsPastelTax::RefreshTaxDetails()
{
    std::array<TaxType, TaxTypeCount> table;
    for (int n = 0; n < TaxTypeCount; ++n)
        table[static_cast<std::size_t>(n)] = {QString::number(n), QString(), u"0"_s, u"0"_s};
    table[0].TaxDescription = u"Tax Type 0"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TaxCode, TaxDescription, TaxPercentage, TaxIndex FROM KestraTax"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant code = rs->value(u"TaxCode"_s);
        if (code.isNull())
            continue;
        const std::int32_t n = code.toInt32();
        if (n < 1 || n >= TaxTypeCount)
            continue;
        TaxType& entry = table[static_cast<std::size_t>(n)];
        entry.TaxDescription = NzTyped(rs->value(u"TaxDescription"_s), u"STRING"_s).toString();
        entry.TaxPercentage = Variant(NzTyped(rs->value(u"TaxPercentage"_s), u"CURRENCY"_s).toCurrency()).toString();
        entry.TaxIndex = QString::number(NzTyped(rs->value(u"TaxIndex"_s), u"INTEGER"_s).toInt16());
    }
    rs->close();
    TaxTypes() = table;
}

std::unique_ptr<clsPastelTax>& PastelTax() { return g_pastelTax; }

void clsPastelTax::TaxConnectionError()
{
    const int answer = ui::prompts().msgBox(u"Connection to the TAX table not successful or interrupted!  "_s,
                                            ui::vbAbortRetryIgnore | ui::vbCritical);
    if (answer == ui::vbAbort)
        throw ProgramEnd(0);
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    else
        PastelTax()->RefreshTaxDetails();
}

} // namespace qb
