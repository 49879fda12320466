/*
 * Answers small questions about customers, contracts and bookings with single queries on the
 * company database, and keeps two side tables in step with what the user chose. The reads go
 * through one helper that binds their values as parameters, and a missing row comes back as zero
 * or false instead of an error. The two save functions do their check and their write inside one
 * transaction guard and commit last, so an exception on the way skips the commit. Adding an item's
 * fixed costs reads the database but changes the given collection in memory, so storing those
 * lines is left to the caller.
 */
#include "contracts/ContractSideTables.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "contracts/ContractActionLists.h"
#include "core/CompanyConnection.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr readOnly(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

bool customerFlag(const QString& column, const QString& customerCode, bool& found)
{
    // A column name cannot be bound as a parameter, so it is joined into the text and must be a
    // fixed name from the code; the customer code is bound.
    const db::RecordsetPtr rs =
        readOnly(u"SELECT "_s + column + u" FROM CustomerMaster WHERE Number = ?"_s, {Variant(customerCode)});
    found = !rs->eof();
    // The test of found comes first, so no field is read when the query gave no row.
    const bool value = found && NzTyped(rs->field(0).value(), u"BOOLEAN"_s).toBool();
    rs->close();
    return value;
}

Currency money(const Variant& v) { return v.isNull() ? Currency() : v.toCurrency(); }

} // namespace

std::int32_t GetTransactionIdByType(std::int32_t bookingContainer, std::int32_t transactionType)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT Id FROM TransactionHeader WHERE BookingNum = ? AND TransactionType = ?"_s,
                                         {Variant(bookingContainer), Variant(transactionType)});
    const std::int32_t id = rs->eof() ? 0 : NzTyped(rs->field(0).value(), u"LONG"_s).toInt32();
    rs->close();
    return id;
}

bool CustomerHasMonthlyBilling(const QString& customerCode)
{
    const db::RecordsetPtr rs =
        readOnly(u"SELECT Number FROM CustomerMonthlyBillingDetails WHERE Number = ?"_s, {Variant(customerCode)});
    const bool any = !rs->eof();
    rs->close();
    return any;
}

bool CustomerUsesMonthlyContainer(const QString& customerCode)
{
    bool found = false;
    return customerFlag(u"UseMonthlyContainer"_s, customerCode, found);
}

bool IsCashCustomer(const QString& customerCode)
{
    bool found = false;
    // The flag is negated here, so a missing customer or a Null flag, both read as false, gives
    // true.
    return !customerFlag(u"IsCorporateCustomer"_s, customerCode, found);
}

bool RemoveLineEnabled(bool userHasShift, Currency lineDepositPaid, bool editing, int chosenAction)
{
    // The tests run from strict to loose: with no shift and 50.00 paid the answer is false even in
    // edit mode, while a paid deposit of zero leaves the decision to the edit mode.
    if (chosenAction != ActionHireItem)
        return false;
    if (!userHasShift && lineDepositPaid > Currency())
        return false;
    return editing;
}

void AddItemFixedCosts(collGroupAddCosts& costs, const QString& itemCode)
{
    // The inner join drops a fixed cost whose rate code has no row in Rates, so such a cost adds
    // nothing.
    const db::RecordsetPtr rs = readOnly(
        u"SELECT ItemFixedAdditionalCosts.RateCode, ItemFixedAdditionalCosts.Qty, Rates.Rate FROM "_s
        u"ItemFixedAdditionalCosts INNER JOIN Rates ON ItemFixedAdditionalCosts.RateCode = Rates.Code "_s
        u"WHERE ItemFixedAdditionalCosts.ItemCode = ?"_s,
        {Variant(itemCode)});
    for (; !rs->eof(); rs->moveNext()) {
        const QString rateCode = NzTyped(rs->value(u"RateCode"_s), u"STRING"_s).toString();
        const Currency qty = money(rs->value(u"Qty"_s));
        const Currency rate = money(rs->value(u"Rate"_s));
        auto charge = std::make_shared<clsRate>();
        charge->LoadFromId(rateCode);
        // Looked up again for each row, so a second row with the same rate code grows the line
        // that the first one added.
        AddCostPtr line = costs.FindAddCostWithCode(rateCode);
        if (!line) {
            line = std::make_shared<clsAddCost>();
            line->setRate(charge);
            costs.Add(line);
        }
        // The old amount is read before the quantity changes and the new amount is set last, so
        // the sum does not depend on what setQty does. A line of 2 for 30.00 that gets 3 more at
        // 12.00 ends as 5 for 66.00.
        const Currency before = line->Amount();
        line->setQty(line->Qty() + qty);
        line->setAmount(rate * qty + before);
    }
    rs->close();
}

bool RecoveryContractExists(std::int32_t contractId)
{
    const db::RecordsetPtr rs =
        readOnly(u"SELECT ContractNumber FROM RecoveryContracts WHERE ContractNumber = ?"_s, {Variant(contractId)});
    const bool any = !rs->eof();
    rs->close();
    return any;
}

void SaveRecoveryContract(std::int32_t contractId, RecoveryTick tick)
{
    if (contractId == 0 || tick == RecoveryTick::Grey)
        return;
    db::TransactionGuard guard(CompanyConnection());
    const bool exists = RecoveryContractExists(contractId);
    // Two of the four cases write; a ticked contract with a row and an unticked one without a row
    // are already in step.
    if (!exists && tick == RecoveryTick::Checked)
        ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber) VALUES (?)"_s, {Variant(contractId)});
    else if (exists && tick == RecoveryTick::Unchecked)
        ExecuteCompanySql(u"DELETE FROM RecoveryContracts WHERE ContractNumber = ?"_s, {Variant(contractId)});
    guard.commit();
}

bool GetNonSerialSubhireItem(std::int32_t bookingNumber)
{
    if (bookingNumber == 0)
        return false;
    const db::RecordsetPtr rs =
        readOnly(u"SELECT SubhireItem FROM NonSerialSubhires WHERE BookingNum = ?"_s, {Variant(bookingNumber)});
    const bool value = !rs->eof() && NzTyped(rs->field(0).value(), u"BOOLEAN"_s).toBool();
    rs->close();
    return value;
}

void SaveNonSerialSubhire(std::int32_t bookingNumber, bool subhireItem)
{
    // The check and the write share one write transaction, so two stores make one row.
    db::TransactionGuard guard(CompanyConnection());
    // One list serves both statements because both name SubhireItem before BookingNum; changing
    // that order in one of them would swap the values.
    const QList<Variant> params{Variant(subhireItem), Variant(bookingNumber)};
    // An update that touched no row is taken to mean that the booking has none yet, and the insert
    // follows.
    if (ExecuteCompanySql(u"UPDATE NonSerialSubhires SET SubhireItem = ? WHERE BookingNum = ?"_s, params) == 0)
        ExecuteCompanySql(u"INSERT INTO NonSerialSubhires (SubhireItem, BookingNum) VALUES (?, ?)"_s, params);
    guard.commit();
}

} // namespace qb
