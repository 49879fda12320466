#pragma once
// The foreign-currency facts of a customer that the shift posting reads, and the customer's tax
// exemption reference printed on documents.

#include "platform/types/DateTime.h"

#include <QString>

namespace qb {

// The buy rate of the customer's foreign currency on that day; 0 for an unknown customer or a
// home-currency one. A missing rate is logged (ErrorLog, error 77, the document number as the
// reference), reported, and gives 0.
double GetCustomerExchangeRate(const QString& customerCode, const DateTime& date, const QString& documentNumber);
// The customer has a foreign currency code.
bool CustomerHasForeignCurrency(const QString& customerCode);
// The customer's CurrencyCode is not 0.
bool GetCustomerCurrencyCode(const QString& customerCode);
// False for an unknown customer; True for a home-currency one; otherwise whether the currency
// has a rate on that day.
bool CustomerExchangeRateExists(const QString& customerCode, const DateTime& date);
// The customer's ExemptRef, trimmed; empty for an unknown customer.
QString GetCustomerExemptRef(const QString& customerCode);

} // namespace qb
