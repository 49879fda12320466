#pragma once
// An item action's writes in two phases. Phase 1 runs the action's steps on the contract in
// memory, dialogs included, and only records what it would write at once (stock counts, rain-day
// and hygiene rows, audit rows, item details, the saves of a repricing). Phase 2, after the last
// dialog, runs the recorded writes and then the contract's own save in one transaction: either
// all of it is stored or none of it, and a run that stops before phase 2 writes nothing.

#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

class ItemActionRun {
public:
    using Step = std::function<void()>;

    // A write of its own, run in phase 2 in the order recorded.
    void record(Step write);
    // A statement of the company database, run in phase 2.
    void execute(const QString& sql, const QList<Variant>& params = {});
    // The item's counters moved by relative amounts in one statement, so that what another
    // workstation wrote meanwhile is kept: OnRent + onRent, Available + available.
    void moveStock(const QString& itemCode, Currency onRent, Currency available);
    // An audit row of the signed-in user, written in phase 2.
    void logAction(std::int32_t bookingNumber, std::int32_t action, const QString& notes = QString());
    // Run, last in reverse order, when phase 2 fails, to put the objects back as they were loaded
    // (the window shows the stored contract again).
    void onRollback(Step restore);

    // Whether anything was recorded.
    bool empty() const { return m_writes.empty(); }
    std::size_t size() const { return m_writes.size(); }
    // Forgets the recorded writes: a run refused after some steps writes nothing.
    void abandon();

    // Phase 2: the recorded writes, then store (the contract's save; may be empty), in one
    // transaction guard. A failure rolls every write back, runs the rollback steps and passes the
    // error on. The run is empty afterwards either way.
    void commit(const Step& store);

private:
    std::vector<Step> m_writes;
    std::vector<Step> m_rollback;
};

} // namespace qb
