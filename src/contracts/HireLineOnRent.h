#pragma once
// The point-of-sale sales and credit notes charged in house to a hire line, as its On Rent tab
// lists them.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// The till a document came from; the first number set decides.
QString OnRentDepartment(std::int32_t takeAwayNum, std::int32_t deliveryNumber, std::int32_t barSaleNum,
                         std::int32_t tableNum, std::int32_t transactionType);

struct OnRentRow {
    QString id;
    QString date;
    QString documentNum;
    QString invoiceNum;   // "Open Shift" while not invoiced
    QString shiftNumber;
    QString department;
    QString inclusive;
};

// The in-house sales (type 0) and credit notes (type 7) of the booking, in the order read; none
// for a booking not yet saved.
std::vector<OnRentRow> OnRentTransactions(std::int32_t bookingNumber);

} // namespace qb
