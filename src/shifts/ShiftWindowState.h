#pragma once
// What the supervisor's shift window keeps while it is open: its supervisor shift, the selected
// shift's location, the cash-up's check flags, and the accounting settings read once at start
// for the posting and the cash-up checks.

#include <QString>

#include <cstdint>

namespace qb {

struct ShiftPostingSettings {
    std::int16_t SupplierDocumentMode = 8;   // 108 with the supplier interface mode
    std::int16_t CustomerDocumentMode = 3;   // 103 with the customer interface mode
    std::int16_t ETAccPayments = 0;
    QString CashOnHandAcc;
    QString CashSalesAcc;
    QString RestCostCode;
    QString POSCostCode;
    QString BarCostCode;
    QString DiscountAcc;
    QString ShortOverAcc;
    std::int16_t ETShortOver = 0;
    std::int16_t ETCommissionTransfer = 0;
    QString CommissionControlAcc;
};

struct ShiftWindowState {
    QString CurrentSuperShiftNumber;   // empty while the supervisor has none open
    bool SuperShiftOpen = false;
    bool ShiftCashup = false;          // the last cash-up closed the supervisor shift
    std::int16_t SelectedShiftLocation = -1;
    bool ChargesLinkChecked = false;
    bool CostCodesChecked = false;
    bool PeriodDatesChecked = false;
    bool NegativeStockChecked = false;
    std::int16_t PackageUserId = 0;    // the supervisor's user id in the accounting package
    ShiftPostingSettings Posting;

    // Refreshes the company parameters and copies the settings; the signed-in user gives the
    // package user id.
    void LoadPostingSettings();
};

} // namespace qb
