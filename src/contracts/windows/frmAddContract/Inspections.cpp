// The inspections each contract item is due for over the contract's run, saved with the contract.

#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "contracts/clsContract.h"
#include "contracts/clsContractItem.h"
#include "items/clsItem.h"
#include "workorders/clsInspectionScheduled.h"

#include <algorithm>

namespace qb {

namespace {
// No item holds an inspection interval yet: none is due.
int InspectionIntervalDays(const clsItem&) { return 0; }
} // namespace

// Rebuilds m_inspections from nothing, one list per contract item in the contract's order, so a
// second run replaces the earlier dates instead of adding to them.
void frmAddContract::ScheduleInspections(const QDate& start, const QDate& end)
{
    // A negative count would turn into a huge size_t, hence the floor of 0.
    m_inspections.assign(static_cast<std::size_t>(std::max(0, m_contract->ContractItems().Count())), {});
    int position = 0;
    for (const ContractItemPtr& item : m_contract->ContractItems()) {
        const int interval = InspectionIntervalDays(*item->Item());
        for (const QDate& d : BuildInspectionSchedule(start, end, interval))
            AddScheduledInspection(position, item->Item()->Code(), d);
        // Moves on even when an item got no dates, which keeps list and item numbers in step.
        ++position;
    }
}

void frmAddContract::AddScheduledInspection(int position, const QString& itemCode, const QDate& date)
{
    // A position without a list is dropped silently.
    if (position < 0 || position >= static_cast<int>(m_inspections.size()))
        return;
    auto inspection = std::make_shared<clsInspectionScheduled>();
    inspection->setItemCode(itemCode);
    inspection->setScheduledDate(DateTime::fromDate(date));
    m_inspections[static_cast<std::size_t>(position)].push_back(std::move(inspection));
}

// SaveContract runs this inside the contract's own save; with nothing scheduled it writes nothing.
void frmAddContract::SaveScheduledInspections()
{
    for (const auto& list : m_inspections)
        for (const auto& inspection : list)
            inspection->Save();
}

} // namespace qb
