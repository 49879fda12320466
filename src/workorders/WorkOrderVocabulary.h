#pragma once
// The texts of WorkOrderHeader.Status and WorkOrderHeader.WOType. The whole system tests these
// columns by exact value, so every unit takes them from here.

#include <QLatin1StringView>

#include <array>

namespace qb {

namespace WorkOrderStatus {
inline constexpr QLatin1StringView New{"New"};
inline constexpr QLatin1StringView Quotation{"Quotation"};
inline constexpr QLatin1StringView QuotationAccepted{"Quotation Accepted"};
inline constexpr QLatin1StringView Workshop{"Workshop"};
inline constexpr QLatin1StringView Completed{"Completed"};
inline constexpr QLatin1StringView Invoiced{"Invoiced"};
inline constexpr QLatin1StringView Cancelled{"Cancelled"};
inline constexpr QLatin1StringView CashOutstanding{"Cash - Outstanding"};

inline constexpr std::array<QLatin1StringView, 8> Values{New,      Quotation, QuotationAccepted, Workshop,
                                                         Completed, Invoiced, Cancelled,         CashOutstanding};

// Not a status: the work-order lists take it to mean every status.
inline constexpr QLatin1StringView All{"All"};
} // namespace WorkOrderStatus

namespace WorkOrderType {
inline constexpr QLatin1StringView Internal{"Internal"};
inline constexpr QLatin1StringView External{"External"};
inline constexpr QLatin1StringView Supplier{"Supplier"};

// In the order the work-order window offers them.
inline constexpr std::array<QLatin1StringView, 3> Values{Internal, External, Supplier};
} // namespace WorkOrderType

} // namespace qb
