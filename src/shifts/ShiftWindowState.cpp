/*
 * Copies the accounting settings into the window's state, so that later changes to the parameter
 * objects reach Posting only when LoadPostingSettings runs again.
 */
#include "shifts/ShiftWindowState.h"

#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"

namespace qb {

void ShiftWindowState::LoadPostingSettings()
{
    if (Parameters()) {
        // Refreshed first, so the two modes below come from reloaded parameters: a supplier mode
        // that is on gives 108, off gives 8.
        Parameters()->Refresh();
        Posting.SupplierDocumentMode = Parameters()->SuppInterfaceMode() ? 108 : 8;
        Posting.CustomerDocumentMode = Parameters()->CustInterfaceMode() ? 103 : 3;
    }
    if (const std::shared_ptr<clsUser>& user = CurrentUser())
        PackageUserId = static_cast<std::int16_t>(user->PasCustUserId());
    // Without this object the account fields keep the values they had, at first the defaults of
    // ShiftPostingSettings.
    if (const std::unique_ptr<clsPastelParameter>& pastel = PastelParameters()) {
        Posting.ETAccPayments = pastel->ETAccPayments();
        Posting.CashOnHandAcc = pastel->CashOnHandAcc();
        Posting.CashSalesAcc = pastel->CashSalesAcc();
        Posting.RestCostCode = pastel->RestCostCode();
        Posting.POSCostCode = pastel->POSCostCode();
        Posting.BarCostCode = pastel->BarCostCode();
        Posting.DiscountAcc = pastel->DiscountAcc();
        Posting.ShortOverAcc = pastel->ShortOverAcc();
        Posting.ETShortOver = pastel->ETShortOver();
        Posting.ETCommissionTransfer = pastel->ETCommissionTransfer();
        Posting.CommissionControlAcc = pastel->CommissionControlAcc();
    }
}

} // namespace qb
