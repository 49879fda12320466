#pragma once
// The windows the booking chart's bar menu opens that live in other folders. Each window's unit
// sets its opener when it installs; while an opener is empty the menu does not offer its entry.
// Every opener shows its window modally and returns when it closes.

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

class clsGroupReservation;
class clsReservation;

// What the supplier monthly statement is run with (report type 8, detailed).
struct SupplierMonthlyReportRequest {
    QString SupplierCode;
    QString SupplierName;
    int Month = 0;   // 1 to 12
    int Year = 0;
    QString ItemCode;
};

// What the contract invoicing reports.
struct GroupUpdateOutcome {
    bool Passed = false;
    QString Message;   // why it failed
};

struct BookingChartOpeners {
    // The hire contract window on a stored contract.
    std::function<void(std::int32_t groupNumber)> ContractDetails;
    // The hire contract window starting a new contract for the booking.
    std::function<void(std::int32_t bookingNumber, std::int32_t branchId, const QString& clientCode)> NewContract;
    std::function<void(std::int32_t bookingNumber)> RestaurantDiet;
    std::function<void(clsReservation& reservation)> IssueCreditNote;
    // The change-over dialog; true when the booking was replaced.
    std::function<bool(std::int32_t bookingNumber)> ChangeOver;
    std::function<void(std::int32_t bookingNumber, const QString& itemCode, const QString& customerCode)>
        PaymentReversal;
    std::function<void(std::int32_t bookingNumber)> RefundableCharges;
    // Runs the report without showing the report selection.
    std::function<void(const SupplierMonthlyReportRequest& request)> SupplierMonthlyReport;
    // The booking detail window of the business type; true when accepted.
    std::function<bool(std::int32_t bookingNumber)> BookingDetails;
    // The contract arrivals window, which puts the contract's bookings on rent.
    std::function<void(clsGroupReservation& group)> GroupArrivals;
    // Invoices a whole contract (clsGroupUpdate).
    std::function<GroupUpdateOutcome(clsGroupReservation& group)> GroupUpdate;
};

BookingChartOpeners& ChartOpeners();

} // namespace qb
