/*
 * Collects the settings that layouts are chosen by and picks the layout for the contract summary
 * from them.
 */
#include "contracts/ContractDocumentChoice.h"

#include "bookings/ChartSettings.h"
#include "core/clsParameters.h"

using namespace Qt::StringLiterals;

namespace qb {

ContractLayoutSettings CurrentContractLayoutSettings()
{
    ContractLayoutSettings settings;
    // Without company parameters these fields keep the defaults of ContractLayoutSettings.
    if (const std::shared_ptr<clsParameters>& p = Parameters()) {
        settings.UseGhanaVAT = p->UseGhanaVAT();
        settings.OwnCurrency = p->OwnCurrency();
        settings.ForeignCurrency = p->ForeignCurrency();
        settings.UseCustomHireContract = p->UseCustomHireContract();
        settings.DisplayMXDiscount = p->DisplayMXDiscount();
    }
    // Read outside the test, as it does not come from the parameters.
    settings.InvoicePreprint = InvoicePreprint();
    return settings;
}

ContractLayoutChoice ChooseSummaryLayout(const ContractLayoutSettings& s)
{
    // Ghana VAT is tested first and so overrides the discount setting.
    if (s.UseGhanaVAT)
        return {u"crConsInvoiceCustomGhana"_s, 0, true};
    return {s.DisplayMXDiscount ? u"crDepartGrStatementDisc"_s : u"crDepartGroupStatement"_s, -1, false};
}

} // namespace qb
