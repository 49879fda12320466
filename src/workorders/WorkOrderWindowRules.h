#pragma once
// What the work-order window may still change, and how its type, branch and quotation choices
// stay consistent: the rules as changes to controls named as the window names them, so that the
// window only maps them onto its widgets. The two lookups read the company database.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace qb {

struct ControlChange {
    enum Op { Hide, Show, Lock, Unlock, Disable, Enable };
    QString Control;
    Op What;
    bool operator==(const ControlChange& other) const = default;
};
using ControlChanges = std::vector<ControlChange>;

// The state of a control as the changes leave it; a control never changed is visible, editable
// and enabled.
struct ControlState {
    bool Visible = true;
    bool Locked = false;
    bool Enabled = true;
};
using ControlStates = std::map<QString, ControlState>;
void ApplyChanges(ControlStates& states, const ControlChanges& changes);

// The company settings and the user's branch, which every rule reads.
struct WorkOrderSettings {
    bool UserBranchIsMaintenance = false;
    bool OpenWorkOrderAtBranch = false;
    bool OnSiteMaintenance = false;
    QString CashSalesAcc;
};

namespace WorkOrderWindowRules {

// "Enter/Select", the item-code placeholder of an external work order.
QString ItemPlaceholder();

// The type list's entry for a new work order: 1 ("External") or 0 ("Internal").
int NewOrderTypeIndex(const WorkOrderSettings& settings);
// Only a new work order at an ordinary branch with on-site maintenance may choose its type.
bool TypeListUnlockedForNew(const WorkOrderSettings& settings);
// -1 for a stored type the list does not hold.
int TypeIndex(const QString& woType);

struct LockContext {
    QString Status;          // the status shown
    QString WOType;          // the stored type; empty before the first save
    bool IsNew = false;
    bool HasInvoicedLines = false;
};
// The locks of the opening, by status, type, branch and settings.
ControlChanges StatusLocks(const LockContext& context, const WorkOrderSettings& settings);
// The locks after a job card closed with a save: the branch list, then the status row.
ControlChanges RefreshLocks(const LockContext& context, const WorkOrderSettings& settings);

struct TypeContext {
    QString Type;             // the text the type list now reads
    bool IsNew = false;
    QString Status;           // the work order's status
    bool TypeListActive = false;   // the user made the choice
};
struct TypeEffect {
    std::optional<int> TypeIndex;   // the list set back to this entry first
    ControlChanges Changes;
    // CashAccount: the cash-sales account as customer, phone and e-mail emptied; Clear: code,
    // description, phone and e-mail emptied; Remove: the code and description only.
    enum class Customer { Keep, CashAccount, Clear, Remove } CustomerFill = Customer::Keep;
    std::optional<bool> IsCashCustomer;
    bool ItemPlaceholder = false;    // item code "Enter/Select", description emptied
    bool ClearItem = false;          // item code and description emptied
    bool ClearSupplier = false;
    bool MaintenanceSupplier = false;   // the user's branch's maintenance supplier filled in
    bool SelectUserBranch = false;
};
TypeEffect TypeChosen(const TypeContext& context, const WorkOrderSettings& settings);

// Whether the branch list may stay on the entry chosen; otherwise the user's branch returns.
bool BranchChoiceAllowed(bool entryIsMaintenance, bool entryIsUserBranch, const WorkOrderSettings& settings);
// Whether "Quotation Required" may stay ticked.
bool QuoteMayStayTicked(const QString& type, const WorkOrderSettings& settings);
QString JobCardCaption(bool quoteTicked, bool quoteAccepted);

bool PaymentEnabled(Currency invoiceAmount, Currency payment, const QString& type, bool isCashCustomer);
bool QuotationAcceptEnabled(const QString& status, Currency quotationAmount, bool quoteAccepted);
bool BlankJobCardEnabled(const QString& status);
bool MultipleJobCardsTicked(const QString& type, bool isCashCustomer);
// The status a save stores: "Cash - Outstanding" with nothing due becomes "Invoiced".
QString SavedStatus(const QString& statusShown, Currency due);
// Transferred after a save: set for External, and for a new on-site Internal; else unchanged.
bool SavedTransferred(bool transferred, const QString& storedType, bool isNew, bool onSiteMaintenance);

} // namespace WorkOrderWindowRules

// True when the customer is not a corporate one, also when no customer has that code.
bool IsCashCustomerCode(const QString& customerCode);
// True when a job-card line of that work order carries an invoice number.
bool HasInvoicedLines(std::int32_t woNumber);

} // namespace qb
