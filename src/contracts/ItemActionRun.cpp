/*
 * Collects the writes of an item action as closures and runs them later inside one database
 * transaction. Statements, stock moves and audit rows all go through record(), so commit() runs
 * them in the order they were asked for, whatever their kind. Restore steps wait in a second list
 * that is used only when commit() fails.
 */
#include "contracts/ItemActionRun.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "items/ItemReadScope.h"

using namespace Qt::StringLiterals;

namespace qb {

void ItemActionRun::record(Step write) { m_writes.push_back(std::move(write)); }

void ItemActionRun::execute(const QString& sql, const QList<Variant>& params)
{
    // The text and parameters are captured by value because the closure runs after this call has
    // returned.
    record([sql, params] { ExecuteCompanySql(sql, params); });
}

void ItemActionRun::moveStock(const QString& itemCode, Currency onRent, Currency available)
{
    if (onRent == Currency() && available == Currency())
        return;
    // The held item is forgotten at once, while the update itself waits for commit().
    ForgetHeldItem(itemCode);
    // Renting out 2 passes 2 and -2; the brackets keep the negative number a valid term, as in
    // Available + (-2).
    execute(u"UPDATE Item SET OnRent = OnRent + ("_s + SqlNumber(onRent) + u"), Available = Available + ("_s +
                SqlNumber(available) + u") WHERE Code = ?"_s,
            {itemCode});
}

void ItemActionRun::logAction(std::int32_t bookingNumber, std::int32_t action, const QString& notes)
{
    record([bookingNumber, action, notes] { CurrentUser()->LogAction(bookingNumber, action, notes); });
}

void ItemActionRun::onRollback(Step restore) { m_rollback.push_back(std::move(restore)); }

void ItemActionRun::abandon()
{
    m_writes.clear();
    m_rollback.clear();
}

void ItemActionRun::commit(const Step& store)
{
    std::vector<Step> writes;
    std::vector<Step> rollback;
    // Swapping first leaves the run empty on success and on failure, so no write can run twice. A
    // step that records something adds to the next run, not to the list being walked.
    writes.swap(m_writes);
    rollback.swap(m_rollback);
    try {
        db::TransactionGuard guard(CompanyConnection());
        for (const Step& w : writes)
            w();
        // An empty std::function throws when called, hence the test.
        if (store)
            store();
        guard.commit();
    } catch (...) {
        // The write's own failure is the one to report; a restore that fails too must not hide it.
        for (auto it = rollback.rbegin(); it != rollback.rend(); ++it) {
            // The guard is already destroyed at this point, so the restores run outside the
            // transaction. Each has its own try, so one that fails does not stop the others.
            try {
                (*it)();
            } catch (...) {
            }
        }
        throw;
    }
}

} // namespace qb
