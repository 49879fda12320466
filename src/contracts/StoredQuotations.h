#pragma once
// Stored hire quotations found again: the purge of expired ones, the list of those still valid
// for a quote mode, and what a reloaded quotation puts back into the window's boxes and lines.

#include "contracts/HireQuotationLines.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class clsQuotationHeader;

namespace stored_quotations {

// Deletes the hire quotations (WONumber 0) saved before today less `intervalDays`, with their
// lines, in one transaction; 0 deletes nothing. A quotation dated on the cut-off day stays.
void PurgeExpired(std::int32_t intervalDays, const QDate& today);

struct ListRow {
    QString Id;
    QString CustCode;
    QString CustDescription;
};
// The hire quotations of that mode, of every branch, lowest id first.
std::vector<ListRow> ValidQuotations(std::int32_t quoteMode);

// The discount boxes: 12.05 gives "12" and "05".
struct DiscountBoxes {
    QString Whole;
    QString Part;
};
DiscountBoxes SplitDiscount(Currency discountPerc);

// The duration text of a reloaded quotation and its end date (a weekly end moves to the next
// whole number of weeks).
struct ReloadedDuration {
    QString Duration;
    DateTime End;
};
ReloadedDuration Duration(std::int32_t quoteMode, bool imageLayout, const clsQuotationHeader& header);

// The lines of a stored hire quotation as rows of the lines list, in stored order.
std::vector<QuotationLineRow> LineRows(std::int32_t quotationId);

// The A4 layout a quotation prints on, the first rule that applies winning: the levy layout, the
// picture layout, then by the workstation's pre-print setting (2 the custom layouts, any other
// value the standard ones), each with unit prices excluding tax when the option says so.
enum class QuotationLayout { Ghana, Images, Standard, StandardUnit, Custom, CustomUnit };
QuotationLayout ChooseA4Layout(bool ghanaVat, bool imageLayout, std::int32_t invoicePreprint, bool exclUnit);
const char* LayoutName(QuotationLayout layout);

} // namespace stored_quotations
} // namespace qb
