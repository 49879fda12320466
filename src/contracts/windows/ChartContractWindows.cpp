#include "contracts/windows/ChartContractWindows.h"

#include "bookings/frmGridItem/ChartWindows.h"
#include "contracts/windows/frmContractManager.h"
#include "contracts/windows/frmCrossHireMatrices.h"
#include "contracts/windows/frmDepositInterestManager.h"
#include "contracts/windows/frmSellingPricesUpdate.h"
#include "contracts/windows/frmSetupDepInterestRates.h"
#include "controls/ModalHook.h"

namespace qb {

void InstallChartContractWindows()
{
    ChartWindows& w = chartWindows();
    w.contractManager = [] {
        frmContractManager window;
        showModal(window);
        return window.IsDirty();
    };
    w.crossHireMatrices = [] {
        frmCrossHireMatrices window;
        window.Form_Load();
        showModal(window);
    };
    w.setupDepositInterestRates = [] {
        frmSetupDepInterestRates window;
        showModal(window);
    };
    w.depositInterestRoll = [](QString& reason) {
        frmDepositInterestManager window;
        if (!window.IsRollPossible(reason))
            return false;
        showModal(window);
        return true;
    };
    w.sellingPricesUpdate = [] {
        frmSellingPricesUpdate window;
        showModal(window);
    };
}

} // namespace qb
