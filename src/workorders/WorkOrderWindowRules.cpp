/*
 * Computes what the work-order window allows from the order's status, type and settings, as
 * ordered lists of control changes, yes/no answers and the values a save stores. The rules work
 * only on their arguments and append changes in sequence; ApplyChanges then replays a list onto a
 * state map. Order matters, because a rule often closes a whole group and reopens single controls
 * afterwards, and the last change to a property wins. The two lookups at the end stand apart from
 * this and query the company database.
 */
#include "workorders/WorkOrderWindowRules.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "workorders/WorkOrderVocabulary.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace qb {

// Visible, Locked and Enabled are independent, so an Unlock does not undo a Disable on the same
// control. Changes run first to last: Lock then Unlock on cboBranches leaves it unlocked. A
// control met for the first time gets a default entry, and one that the list does not name keeps
// the state an earlier list gave it.
void ApplyChanges(ControlStates& states, const ControlChanges& changes)
{
    for (const ControlChange& change : changes) {
        ControlState& state = states[change.Control];
        switch (change.What) {
        case ControlChange::Hide: state.Visible = false; break;
        case ControlChange::Show: state.Visible = true; break;
        case ControlChange::Lock: state.Locked = true; break;
        case ControlChange::Unlock: state.Locked = false; break;
        case ControlChange::Disable: state.Enabled = false; break;
        case ControlChange::Enable: state.Enabled = true; break;
        }
    }
}

namespace WorkOrderWindowRules {

namespace {

void add(ControlChanges& changes, ControlChange::Op op, std::initializer_list<const char*> controls)
{
    for (const char* control : controls)
        changes.push_back({QString::fromLatin1(control), op});
}

// The common closed state for customer, item and description. Callers append it first and put
// their exceptions after it; an exception placed before it would be overridden.
void groupA(ControlChanges& changes)
{
    add(changes, ControlChange::Hide, {"btnSelectCustomer", "btnSupplierSearch", "btnSearchItem"});
    add(changes, ControlChange::Lock, {"txtItemDescription", "txtPlantNumber", "txtWODescription"});
    add(changes, ControlChange::Disable, {"dpDateDue", "frameAction", "txtQuantity"});
}

// An order has no stored type before its first save, and is then treated like an external one.
bool externalOrEmpty(const QString& type) { return type.isEmpty() || type == WorkOrderType::External; }

// Picks one of three cases: the user's branch is maintenance, orders may not be opened at a
// branch, or they may. The maintenance case is tested first and returns, so there
// OpenWorkOrderAtBranch decides only whether the branch list is unlocked for an external or
// untyped order. A type outside the known ones adds nothing in the first and third cases.
void branchTable(ControlChanges& changes, const LockContext& context, const WorkOrderSettings& settings)
{
    const QString& type = context.WOType;
    const bool internalOrSupplier = type == WorkOrderType::Internal || type == WorkOrderType::Supplier;
    if (settings.UserBranchIsMaintenance) {
        if (internalOrSupplier) {
            groupA(changes);
            add(changes, ControlChange::Lock, {"cboBranches"});
        } else if (externalOrEmpty(type)) {
            add(changes, ControlChange::Hide, {"btnSupplierSearch"});
            add(changes, settings.OpenWorkOrderAtBranch ? ControlChange::Unlock : ControlChange::Lock, {"cboBranches"});
        }
        return;
    }
    if (!settings.OpenWorkOrderAtBranch) {
        add(changes, ControlChange::Lock, {"txtComments"});
        add(changes, ControlChange::Hide, {"btnSelectServiceAgent"});
        add(changes, ControlChange::Disable, {"btnJobCard", "dpDateStart", "dpTimeStart", "dpDateEnd", "dpTimeEnd"});
        add(changes, ControlChange::Lock, {"cboBranches"});
        if (type == WorkOrderType::External || type == WorkOrderType::Internal)
            add(changes, ControlChange::Hide, {"btnSupplierSearch"});
        return;
    }
    if (externalOrEmpty(type)) {
        add(changes, ControlChange::Unlock, {"cboBranches"});
        add(changes, ControlChange::Hide, {"btnSupplierSearch"});
    } else if (internalOrSupplier) {
        groupA(changes);
        add(changes, ControlChange::Lock, {"cboBranches"});
        // Must follow groupA, since it reopens part of what that closed. The item description and
        // plant number stay locked and the quantity stays disabled.
        if (type == WorkOrderType::Internal && settings.OnSiteMaintenance
            && (context.IsNew || context.Status == WorkOrderStatus::New)) {
            add(changes, ControlChange::Show, {"btnSearchItem"});
            add(changes, ControlChange::Enable, {"dpDateDue", "frameAction"});
            add(changes, ControlChange::Unlock, {"txtWODescription"});
        }
    }
}

} // namespace

QString ItemPlaceholder() { return u"Enter/Select"_s; }

// The result is a position in WorkOrderType::Values, so reordering that array would change which
// type a new order starts with.
int NewOrderTypeIndex(const WorkOrderSettings& settings)
{
    return settings.UserBranchIsMaintenance || settings.OpenWorkOrderAtBranch ? 1 : 0;
}

bool TypeListUnlockedForNew(const WorkOrderSettings& settings)
{
    return settings.OnSiteMaintenance && !settings.UserBranchIsMaintenance;
}

// The comparison is exact, including letter case: "Supplier" gives 2, "supplier" gives -1.
int TypeIndex(const QString& woType)
{
    for (std::size_t i = 0; i < WorkOrderType::Values.size(); ++i)
        if (woType == WorkOrderType::Values[i])
            return static_cast<int>(i);
    return -1;
}

// Invoiced is settled first and returns, so the branch table never touches it. Every other status
// collects its locks in layers, with the branch table last so that its exceptions win. Repeating
// groupA on the way is harmless, because it sets the same states again.
ControlChanges StatusLocks(const LockContext& context, const WorkOrderSettings& settings)
{
    ControlChanges changes;
    if (context.Status == WorkOrderStatus::Invoiced) {
        groupA(changes);
        add(changes, ControlChange::Lock, {"cboBranches"});
        add(changes, ControlChange::Disable, {"dpDateStart", "dpTimeStart", "dpTimeEnd"});
        add(changes, ControlChange::Hide, {"btnSelectServiceAgent"});
        add(changes, ControlChange::Lock, {"txtComments"});
        add(changes, ControlChange::Disable, {"btnJobCard"});
        add(changes, ControlChange::Lock, {"txtQuantity", "txtOrderNum", "txtItemCode", "txtCustomerDesc"});
        // Undoes part of the locks just added: cboBranches, for example, gets Lock and then Unlock
        // and ends unlocked. The dates, the quantity and the job card button are not named here
        // and stay closed.
        if (context.WOType == WorkOrderType::External) {
            add(changes, ControlChange::Unlock, {"cboBranches", "txtCustomerDesc", "txtEmail", "txtPhone", "txtItemCode"});
            add(changes, ControlChange::Show, {"btnSearchItem"});
            add(changes, ControlChange::Unlock, {"txtItemDescription", "txtWODescription", "txtComments", "txtOrderNum"});
            add(changes, ControlChange::Show, {"btnSelectServiceAgent"});
            add(changes, ControlChange::Unlock, {"txtPlantNumber"});
        }
        return changes;
    }
    // There is no return here: the order goes on through the general lock and the branch table
    // below.
    if (context.Status == WorkOrderStatus::Workshop && context.HasInvoicedLines) {
        groupA(changes);
        add(changes, ControlChange::Disable, {"dpDateStart", "dpTimeStart", "dpTimeEnd"});
        add(changes, ControlChange::Lock, {"txtQuantity", "txtOrderNum", "txtItemCode", "txtCustomerDesc"});
    }
    if (context.Status != WorkOrderStatus::New)
        groupA(changes);
    branchTable(changes, context, settings);
    return changes;
}

// Unlike StatusLocks, this treats "Cash - Outstanding" like Invoiced and also locks the type list.
// It reads neither IsNew nor the maintenance flag of the user's branch. For a status other than
// Invoiced, Cash - Outstanding or Workshop, the branch list entry is the only change returned.
ControlChanges RefreshLocks(const LockContext& context, const WorkOrderSettings& settings)
{
    ControlChanges changes;
    const bool internalOrSupplier = context.WOType == WorkOrderType::Internal || context.WOType == WorkOrderType::Supplier;
    // Added first so that the status part can override it. For an invoiced external order with
    // OpenWorkOrderAtBranch off, cboBranches gets Lock, Lock, Unlock and ends unlocked.
    add(changes, settings.OpenWorkOrderAtBranch && !internalOrSupplier ? ControlChange::Unlock : ControlChange::Lock,
        {"cboBranches"});
    const QString& status = context.Status;
    if (status == WorkOrderStatus::Invoiced || status == WorkOrderStatus::CashOutstanding) {
        add(changes, ControlChange::Hide, {"btnSelectCustomer", "btnSupplierSearch", "btnSearchItem", "btnSelectServiceAgent"});
        add(changes, ControlChange::Lock,
            {"txtItemDescription", "txtPlantNumber", "txtWODescription", "txtComments", "txtQuantity", "txtOrderNum",
             "txtItemCode", "txtCustomerDesc", "cboBranches", "cboWOType"});
        add(changes, ControlChange::Disable,
            {"dpDateDue", "frameAction", "txtQuantity", "dpDateStart", "dpTimeStart", "dpTimeEnd", "btnJobCard"});
        // An order still at Cash - Outstanding is not reopened, even when it is external. The type
        // list remains locked in both cases.
        if (status == WorkOrderStatus::Invoiced && context.WOType == WorkOrderType::External) {
            add(changes, ControlChange::Unlock,
                {"cboBranches", "txtCustomerDesc", "txtEmail", "txtPhone", "txtItemCode", "txtItemDescription",
                 "txtWODescription", "txtComments", "txtOrderNum", "txtPlantNumber"});
            add(changes, ControlChange::Show, {"btnSearchItem", "btnSelectServiceAgent"});
        }
    } else if (status == WorkOrderStatus::Workshop) {
        if (context.HasInvoicedLines) {
            add(changes, ControlChange::Hide, {"btnSelectCustomer", "btnSupplierSearch", "btnSearchItem"});
            add(changes, ControlChange::Lock,
                {"txtItemDescription", "txtPlantNumber", "txtWODescription", "txtQuantity", "txtOrderNum", "txtItemCode",
                 "txtCustomerDesc"});
            add(changes, ControlChange::Disable,
                {"dpDateDue", "frameAction", "txtQuantity", "dpDateStart", "dpTimeStart", "dpTimeEnd"});
        }
        // Applies to every workshop order, with or without invoiced lines.
        add(changes, ControlChange::Lock, {"cboWOType"});
    }
    return changes;
}

// Returns the whole effect of a type choice without touching the window. Optional members left
// unset and flags left false mean that the choice does not ask for that step, and a type that is
// none of the three returns an effect with nothing in it.
TypeEffect TypeChosen(const TypeContext& context, const WorkOrderSettings& settings)
{
    TypeEffect effect;
    ControlChanges& changes = effect.Changes;
    if (context.Type == WorkOrderType::External) {
        add(changes, ControlChange::Hide, {"btnSupplierSearch"});
        add(changes, ControlChange::Unlock, {"txtItemCode"});
        add(changes, ControlChange::Enable, {"txtCustomerDesc", "txtPhone", "txtEmail"});
        // Only a new order has its customer and item refilled; a saved one keeps them, and
        // IsCashCustomer stays unset. With a cash-sales account configured and the choice made by
        // the user, the result is CashAccount, IsCashCustomer true and SelectUserBranch true.
        // Without an account it is Clear, false and false.
        if (context.IsNew) {
            const bool cashAccount = !settings.CashSalesAcc.isEmpty();
            effect.CustomerFill = cashAccount ? TypeEffect::Customer::CashAccount : TypeEffect::Customer::Clear;
            effect.ItemPlaceholder = true;
            add(changes, ControlChange::Unlock, {"txtItemCode", "txtItemDescription"});
            effect.IsCashCustomer = cashAccount;
            effect.SelectUserBranch = cashAccount && context.TypeListActive;
            if (settings.OpenWorkOrderAtBranch && !settings.UserBranchIsMaintenance)
                add(changes, ControlChange::Unlock, {"cboBranches"});
        }
        effect.ClearSupplier = true;
        add(changes, ControlChange::Enable, {"btnSelectCustomer"});
        add(changes, ControlChange::Disable, {"btnSupplierSearch"});
    } else if (context.Type == WorkOrderType::Internal) {
        // Without on-site maintenance, or at a maintenance branch, the customer is kept and the
        // fields are merely closed. The other case, on-site work at an ordinary branch, removes
        // the customer as well.
        if (!settings.OnSiteMaintenance || settings.UserBranchIsMaintenance) {
            add(changes, ControlChange::Lock, {"txtItemCode"});
            add(changes, ControlChange::Disable, {"txtCustomerDesc", "txtPhone", "txtEmail"});
            if (settings.OnSiteMaintenance)
                add(changes, ControlChange::Hide, {"btnSearchItem"});
        } else {
            effect.CustomerFill = TypeEffect::Customer::Remove;
            effect.IsCashCustomer = false;
            add(changes, ControlChange::Disable, {"txtCustomerDesc", "btnSelectCustomer", "btnSupplierSearch"});
            add(changes, ControlChange::Lock, {"cboBranches"});
            // A saved order whose status is still New also gets the maintenance supplier and the
            // item search, but its item is kept: only an unsaved order clears it below.
            if (context.IsNew || context.Status == WorkOrderStatus::New) {
                effect.MaintenanceSupplier = true;
                add(changes, ControlChange::Show, {"btnSearchItem"});
            }
            if (context.IsNew) {
                effect.ClearItem = true;
                effect.SelectUserBranch = context.TypeListActive;
            }
            add(changes, ControlChange::Lock, {"txtItemCode", "txtItemDescription"});
            add(changes, ControlChange::Disable, {"txtCustomerDesc", "txtPhone", "txtEmail"});
        }
    } else if (context.Type == WorkOrderType::Supplier) {
        // A new order cannot stay on Supplier: it takes the full External effect and the list is
        // set back to entry 1. The call nests one level only, since the External case does not
        // call again. Its result replaces the whole effect, so TypeIndex has to be set after it.
        if (context.IsNew) {
            TypeContext external = context;
            external.Type = QString(WorkOrderType::External);
            effect = TypeChosen(external, settings);
            effect.TypeIndex = 1;
        }
        // Comes after the nested call because that one unlocks txtItemCode and enables the
        // customer fields; here the later Lock and Disable win.
        add(effect.Changes, ControlChange::Lock, {"txtItemCode"});
        add(effect.Changes, ControlChange::Disable, {"txtCustomerDesc", "txtPhone", "txtEmail"});
    }
    return effect;
}

bool BranchChoiceAllowed(bool entryIsMaintenance, bool entryIsUserBranch, const WorkOrderSettings& settings)
{
    return entryIsMaintenance || settings.OpenWorkOrderAtBranch || entryIsUserBranch;
}

// False in just one combination: an internal order, on-site maintenance on, orders opened at the
// branch, and a user's branch that is not maintenance.
bool QuoteMayStayTicked(const QString& type, const WorkOrderSettings& settings)
{
    return settings.UserBranchIsMaintenance || !settings.OpenWorkOrderAtBranch || !settings.OnSiteMaintenance
           || type != WorkOrderType::Internal;
}

// An accepted quotation is captioned as a job card even while the quotation box remains ticked.
QString JobCardCaption(bool quoteTicked, bool quoteAccepted)
{
    return quoteTicked && !quoteAccepted ? u"Quotation Processing"_s : u"Job Card Processing"_s;
}

// Something must still be owed: 500 invoiced and 200 paid leaves 300 and enables payment, while
// 500 paid leaves zero and does not.
bool PaymentEnabled(Currency invoiceAmount, Currency payment, const QString& type, bool isCashCustomer)
{
    return invoiceAmount - payment > Currency() && type == WorkOrderType::External && isCashCustomer;
}

bool QuotationAcceptEnabled(const QString& status, Currency quotationAmount, bool quoteAccepted)
{
    return status == WorkOrderStatus::Quotation && quotationAmount != Currency() && !quoteAccepted;
}

bool BlankJobCardEnabled(const QString& status)
{
    return status != WorkOrderStatus::CashOutstanding && status != WorkOrderStatus::Invoiced;
}

bool MultipleJobCardsTicked(const QString& type, bool isCashCustomer)
{
    return !(type == WorkOrderType::External && isCashCustomer);
}

// Only a due of exactly zero changes the status, and only from "Cash - Outstanding"; any other
// status passes through as shown.
QString SavedStatus(const QString& statusShown, Currency due)
{
    if (statusShown == WorkOrderStatus::CashOutstanding && due == Currency())
        return QString(WorkOrderStatus::Invoiced);
    return statusShown;
}

// Can set the flag but never clears it: one that is already true comes back true for every type.
bool SavedTransferred(bool transferred, const QString& storedType, bool isNew, bool onSiteMaintenance)
{
    if (storedType == WorkOrderType::External)
        return true;
    if (storedType == WorkOrderType::Internal && onSiteMaintenance && isNew)
        return true;
    return transferred;
}

} // namespace WorkOrderWindowRules

bool IsCashCustomerCode(const QString& customerCode)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT IsCorporateCustomer FROM CustomerMaster WHERE Number LIKE '"_s
                                 + SqlLikeKey(customerCode) + u"'"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A missing row, a null and an empty value all count as not corporate, so the customer is
    // taken as cash. Only the first matching row is read.
    const Variant corporate = rs->eof() ? Variant() : rs->value(u"IsCorporateCustomer"_s);
    const bool cash = corporate.isNull() || corporate.isEmpty() || !corporate.toBool();
    rs->close();
    return cash;
}

bool HasInvoicedLines(std::int32_t woNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT InvNum FROM WorkOrderLines WHERE WorkOrderCode = "_s + SqlNumber(woNumber),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    bool invoiced = false;
    // Stops at the first line with an invoice number. Null and empty text both mean that the line
    // is not invoiced, and an order without lines gives false.
    for (; !rs->eof() && !invoiced; rs->moveNext()) {
        const Variant number = rs->value(u"InvNum"_s);
        invoiced = !number.isNull() && !number.toString().isEmpty();
    }
    rs->close();
    return invoiced;
}

} // namespace qb
