/*
 * Fills in the callbacks through which the booking chart and the main window open the settings
 * windows. The parent window is looked up when a callback runs, not at installation.
 */
#include "statements/windows/AccountSettingsWindows.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "core/windows/MainWindowTargets.h"
#include "statements/windows/frmSettlementDiscountScale.h"
#include "statements/windows/frmSetupCurrencyExchange.h"
#include "statements/windows/frmSetupPaymentTerms.h"

namespace qb {

void InstallAccountSettingsWindows()
{
    ChartWindows& chart = chartWindows();
    chart.setupCurrencyExchange = [] { ShowSetupCurrencyExchange(ProgramMainWindow()); };
    chart.setupPaymentTerms = [] { ShowSetupPaymentTerms(ProgramMainWindow()); };
    // One callback serves both places, so a scale opens the same way from either.
    const auto scale = [](const QString& formType) { ShowSettlementDiscountScale(ProgramMainWindow(), formType); };
    chart.settlementDiscountScale = scale;
    mainWindowTargets().settlementDiscountScale = scale;
}

} // namespace qb
