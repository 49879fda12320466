#pragma once
// What the confirm-item dialog shows of a chosen item for a period: the bookings and quotations
// that hold it, and the free items of its category and sub-category, on hand or on a quotation.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

// A row of the item's status: a booking holding it in the period, or a quotation naming it.
struct ItemStatusRow {
    bool OnContract = false;
    // "Hire #", "Contract", "Volume", "Start Date", "End Date", "Qty".
    std::array<QString, 6> Cells;
};

// A quotation line of an item (not a work order's), whatever its dates.
struct ItemQuoteLine {
    QString QuotationID;
    QString DateStart;
    QString DateEnd;
    QString Qty;
};

// A free alternative: on hand, or on one quotation line.
struct AvailableItemRow {
    bool OnQuote = false;
    QString ItemCode;
    QString Qty;
    QString DateStart;
    QString DateEnd;
    QString QuoteID;
};

// The category and sub-category numbers an item code begins with (two and three characters),
// read as VB's Val reads them.
std::int32_t ItemCodeCategory(const QString& itemCode);
std::int32_t ItemCodeSubCategory(const QString& itemCode);

// Bookings of the item touching the period whose status is none of "A", "R", "C".
std::vector<ItemStatusRow> HoldingBookings(const QString& itemCode, const DateTime& start, const DateTime& end);
std::vector<ItemQuoteLine> ItemQuoteLines(const QString& itemCode);
std::vector<ItemStatusRow> FillItemStatus(const QString& itemCode, const DateTime& start, const DateTime& end);

// The rows a free candidate gives: a serial item is on hand only without quotation lines, else
// on quote once per line; a non-serial item can be both.
std::vector<AvailableItemRow> CandidateRows(const QString& itemCode, const QString& available, bool nonSerial,
                                            const std::vector<ItemQuoteLine>& quoteLines, bool onHand, bool onQuote);
// The alternatives of the item: same category and sub-category, another code, some available,
// not held in the period and not a line of the contract being made.
std::vector<AvailableItemRow> FillAvailableItems(const QString& itemCode, const DateTime& start, const DateTime& end,
                                                 const QStringList& contractItemCodes, bool onHand, bool onQuote);

// Whether Continue may be pressed after a fill, given whether it could before.
bool ContinueAfterFill(const std::vector<ItemStatusRow>& status, bool continueEnabled);

// The customer of a booking (its ClientCode) and of a quotation (its CustCode).
QString BookingCustomer(const QString& bookingNumber);
QString QuotationCustomer(const QString& quotationId);

} // namespace qb
