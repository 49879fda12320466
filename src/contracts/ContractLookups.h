#pragma once
// What the hire contract window looks up and decides without its widgets: the texts of its fixed
// drop-down lists and captions, the descriptions and the rate category it finds by code, the
// open shifts of the signed-in user's branch, the tender a refund defaults to, and the field
// rules of the header (when "Save" is available, the order number, the kit group code, the
// barcode search). Database errors reach the caller.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

// ---- Lists and captions ----
// "Hire Item" and the seven actions, in the order the action list offers them.
QStringList ItemActionListTexts();
QStringList IssuedListTexts();
// "Default", then the four rental-day range captions when day limits are active.
QStringList DayLimitRateListTexts();
QStringList FixedTermUnitListTexts();
inline constexpr int ContractTabsPerRow = 9;
QString HireItemTabCaption();
// The business type's word for a customer followed by " Code :".
QString CustomerCodeCaption();

// ---- Look-ups ----
// "No Category" when no category has the code; a Null description gives "".
QString GetCustomerCategoryDescription(const QString& categoryCode);
// The description of the agent whose code equals the given one; "" when none.
QString GetAgentDescription(const QString& agentCode);
// The tariff of the customer's category for the item category and sub-category; "" when none
// applies, also for a customer without a (numeric) category or no such customer.
QString GetRateCategoryName(const QString& customerCode, std::int32_t itemCategory, std::int32_t itemSubCategory);

// The open shift of the signed-in user's branch: "" for none, "Cashiers" or "InvoiceUsers" for
// several, otherwise its number.
QString GetOpenCashierShift();
QString GetOpenInvoiceUserShift();

// "entry type~tender" of the contract's first payment of types 1 to 3: deposit payments first for
// a deposit refund, contract payments first otherwise. Tender 0 cash, 1 card, 2 cheque, 3 bank
// transfer; "0~0" without a payment or when its tender amounts are all zero.
QString GetContractPaymentSplit(std::int32_t contractNumber, bool depositRefund);

// ---- Header field rules ----
struct SaveRuleFields {
    QString SiteNumber;
    QString CustomerCode;
    QString Description;
    bool BranchChosen = false;
    bool OrderNoRequired = false;
    QString OrderNum;
};
// Any text counts as filled in, blanks too.
bool HasOrderNumber(bool orderNoRequired, const QString& orderNum);
bool SaveButtonEnabled(const SaveRuleFields& fields);

inline constexpr auto OrderNumberRequiredMessage = u"Order Number Required.";
inline constexpr auto ExistingKitGroupMessage = u"Existing Kit Group.";
// A contract not saved yet whose customer requires an order number, left without one.
bool OrderNumberMissing(std::int32_t contractNumber, const QString& customerCode, const QString& orderNum);
// Whether a kit group has the code; the empty code is free.
bool KitGroupCodeExists(const QString& code);
// The first line whose barcode equals the scanned one, ignoring case; -1 for none or an empty scan.
int MatchingBarcodeRow(const QStringList& lineBarcodes, const QString& scanned);

} // namespace qb
