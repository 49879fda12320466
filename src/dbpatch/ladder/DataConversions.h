#pragma once
// The data conversions of the version ladder: fills, re-keys and recomputed totals that steps run
// after their schema changes, and the item look-ups the link-item conversion uses. All work on
// RunState().UpdateConnection; they have no error handling of their own, so a failure reaches the
// calling step, which decides whether the step goes on.

#include <QString>
#include <cstdint>

namespace qb::dbpatch {

// Every charge's PhysicalQty = 1.
void ChargeQuantityFactorFill();
// Bookings take the Saturday, half-Saturday, Sunday and holiday flags of their item (or of the
// item its link code names, for a link item).
void CopyItemChargingFlags();
// Bookings.ReceiptTotal = contract payments and deposits paid, less their deleted payments.
void RecalculateReceiptTotals();
// ItemSubCategory.ItemSubCategoryCode becomes a plain LONG with the same values.
void RekeyItemSubCategoryCode();
// Persons' numeric Id becomes the text key ID = CustCode + "/" + Id as "000".
void RekeyPersonIds();
// SplitReceiptTotal, ReceivedTotal and Outstanding of every money document.
void InitSplitPaymentTotals();

// The highest number in use, 0 when the table has no row.
std::int32_t HighestBookingNumber();
std::int32_t HighestGroupNumber();
std::int32_t HighestQuantityHireLineId();
// DocumentNumberMaster's three counters, seeded with the highest numbers in use.
void SeedDocumentNumberCounters();

// Rates.TaxCode of the charge with that code; 0 when none or empty.
std::int32_t TaxCodeOfCharge(const QString& chargeCode);
// TaxCode of additional costs and money-document lines from their charges.
void FillChargeTaxCodes();
// QuotationLines.LineQty becomes CURRENCY with the same values, as the table's last column.
void ConvertQuotationLineQty();
// Each money document of a contract group takes that group's branch.
void FillTransactionBranchIds();
// Unallocated receipts of clients without unallocated funds become their funds.
void CopyUnallocatedReceipts();

// Item look-ups: "" when no row matches.
QString GetItemLinkCode(const QString& itemCode);
QString ItemOfLinkCode(const QString& linkCode);
bool ItemCodeExists(const QString& code);
bool ChargeCodeExists(const QString& code);
// The first link-item code to try for an item in the sub-category whose highest code is `last`
// ("" when it has none); "" when none can be formed.
QString FirstLinkItemCandidate(const QString& head, const QString& last);

// Non-serial items get their link items, unless this database is a synchronisation slave.
void GiveNonSerialItemsLinkItems();
void FillLinkCodesFromLinkItems();
void CreateMissingLinkItems();
// Bookings.OrderNum rebuilt as VARCHAR(25), the last column of Bookings (file database).
void RebuildBookingOrderNum();
// Non-serial items without a link code take the code of the link item that names them.
void FillSourceLinkCodes();
// Off-hire rows of several days become one row per day.
void SplitRainDayQuantities();
// Link items take the monthly-billing mark of the item that names them.
void CopyMonthlyBillingToLinkItems();
// Parameter.UseMonthlyBilling from the workstation's registry value MonthlyBilling.
void SetMonthlyBillingFromRegistry();

} // namespace qb::dbpatch
