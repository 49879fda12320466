#pragma once
// Raising or lowering by a percentage the first-break price of the special prices that Pastel
// Partner keeps per customer and item: for all customers, the customers of one customer category
// or one customer, optionally for one item only; and the pre-update page of the prices it would
// change. The special prices of an account holding "~" are never touched.

#include "accounting/PriceUpdateRules.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

enum class CustomerScope { AllCustomers, Category, SingleCustomer };

// What the user chose, read once when a run starts.
struct CustomerPriceInputs {
    double Percentage = 0;   // -100 to 100
    CustomerScope Scope = CustomerScope::AllCustomers;
    std::int32_t Category = 0;   // the category scope's number
    QString CustomerCode;        // the single-customer scope's code, as typed
    std::optional<QString> ItemCode;   // one item only
    QString DataPath;            // the Pastel Partner company folder
};

// The category number of a category list entry ("05 - Retail" is 5, "0 - No category" 0);
// nothing when its first two characters are not a whole number.
std::optional<std::int32_t> CategoryOfListText(const QString& text);
// The customer numbers of a category in the company database.
QStringList LoadCategoryCustomers(std::int32_t category);

// The new first-break price: (p + 100) / 100 times the price, to two decimals.
Currency NewSpecialPrice(double price, double percentage);

// Sets the first-break price of every special price the run takes and saves the list once.
// Returns how many were changed.
std::int32_t UpdateAllCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step = {});
std::int32_t UpdateCategoryCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step = {});
std::int32_t UpdateSingleCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step = {});
// The one of the three the scope names.
std::int32_t UpdateCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step = {});

// The page, one piece of HTML a line, by scope; and its writing and showing.
QStringList ReportAllCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step = {});
QStringList ReportCategoryCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step = {});
QStringList ReportSingleCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step = {});
void ShowCustomerPricesReport(const CustomerPriceInputs& inputs, const ProgressStep& step = {});

} // namespace qb
