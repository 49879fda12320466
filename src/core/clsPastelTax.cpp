#include "core/clsPastelTax.h"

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

void clsPastelTax::LoadTaxCodes()
{
    auto codes = std::make_unique<collKestraTax>();
    codes->LoadAll();
    m_codes = std::move(codes);
}

void clsPastelTax::RefreshTaxDetails()
{
    LoadTaxCodes();
    // Built aside and put in place whole, so that a failed load leaves the table as it was.
    std::array<TaxType, TaxTypeCount> table;
    table[0] = {u"0"_s, u"Tax Type 0"_s, u"0"_s, u"0"_s};
    for (int n = 1; n < TaxTypeCount; ++n) {
        TaxType& entry = table[static_cast<std::size_t>(n)];
        entry = {QString::number(n), QString(), u"0"_s, u"0"_s};
        for (const collKestraTax::Member& code : *m_codes)
            if (code->TaxCode() == n) {
                entry = {QString::number(n), code->TaxDescription(), TaxPercentageText(code->TaxPercentage()),
                         QString::number(code->TaxIndex())};
                break;
            }
    }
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
