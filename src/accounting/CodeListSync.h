#pragma once
// The package's code lists and settings copied into the company database at every sign-in:
// agents, inventory and customer categories, the accounting periods, the tax types, the cash-book
// entry types, cost codes, currencies, stores and the customers' default open-item setting. Each
// step adds or updates rows by the package's key; a step that empties its table refills it in the
// same transaction, so that a failure leaves the old rows and no other workstation reads the
// table empty. A failure is raised to the caller.

#include <QList>
#include <QString>

namespace qb {

class Variant;

class CodeListSync {
public:
    static void UpdateAgents();
    static void UpdateInventoryCategories();
    static void UpdateCustomerCategories();
    static void UpdateAccountParameters();
    // Shows the Evolution warning and ends when a named tax type has no numeric Evolution code.
    static void UpdateTaxDetails();
    static void UpdateCashbookEntryTypes();
    static void UpdateCostCodes();
    static void UpdateForeignCurrency();
    static void UpdateStores();
    static void UpdateDefaultOpenItem();
};

// Sets the columns of the row whose key column equals the key (text compared as the database
// compares text, no character a wildcard), adding the row when there is none.
void UpsertCompanyRow(const QString& table, const QString& keyColumn, const Variant& key,
                      const QList<QPair<QString, Variant>>& columns);

} // namespace qb
