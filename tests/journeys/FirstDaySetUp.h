#pragma once
// The first day's set-up as the user makes it on the delivered database: the date check, the
// notice, the item setup, an own tax code "1" (VAT 15 %), the charge "DEL", the category
// "Trailers" with its sub-category "Box Trailer", the supplier "MNT01", the branch "Stellenbosch,
// Winelands" and the item "TRL1" of that branch at 250 a day; it ends on the refreshed chart.
// Journeys that need a working company queue these steps first and then their own.

#include "platform/types/Variant.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace qb::journey {

class Journey;

void queueFirstDaySetUp(Journey& j);

// Types the first day's customer "Brink, Pieter" (two postal lines, copied to the physical
// address, a South African ID) into the new customer's window, ready for Accept. A contract asks
// for an ID that passes the check.
void typeFirstCustomer(Journey& j, QWidget& customerWindow, const QString& idNumber = QStringLiteral("P1234567"));
// In the customer browser, as a user searches: the start value typed into the filter box (which
// clears the option chosen before), then the search option clicked, which lists from that value.
void searchCustomers(Journey& j, QWidget& browser, const QString& start, const QString& option);
// In the customer window after its site list's Add: a second site "Farm Gate" typed and accepted,
// then the person Marie Brink added from the Private Customer tab; `then` runs in the customer
// window once both are listed.
void queueSecondSiteAndPerson(Journey& j, const std::function<void(QWidget& customerWindow)>& then);
// Whether the list of the window shows a row holding the text.
bool listShows(Journey& j, QWidget& window, const QString& list, const QString& text);
// After the set-up: the user "anna" (password "anna1") is made at the branch, the built-in user is
// signed out, and anna signs in at the branch and sees its item on the chart. With `showSecondAdd`
// the user list's Add is pressed once more, the clean page looked at and cancelled.
void queueBranchUserSignIn(Journey& j, bool showSecondAdd = false);
// Signs in as anna at the branch the choice offers; `what` names the steps.
void queueSignIn(Journey& j, const QString& what);

// Setup > Company from the chart: the company's invoice series numbered (the set-up saves only with
// them), `more` ticks or types what the journey needs through `reach` (which shows the named
// control's tab and scrolls to it), then Accept.
using CompanyControl = std::function<QWidget&(const QString& objectName)>;
void queueCompanySetUp(Journey& j, const std::function<void(QWidget& setUp, const CompanyControl& reach)>& more);

// A value from the company database the program works on.
Variant companyValue(const QString& sql);

// Finds the booking on the chart by its number; the find dialog then opens its details.
void queueFindBooking(Journey& j, const std::shared_ptr<std::int32_t>& number, const QString& what);

} // namespace qb::journey
