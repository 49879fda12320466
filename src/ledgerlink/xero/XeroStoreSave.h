#pragma once
// What every Xero save shares: the context it needs, a refused row raised, and the task it leaves
// for the companion program.

#include "core/AccountingLink.h"
#include "core/AccountingLink/XeroModels.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

// The number and source the library gives a row that the store did not save.
inline constexpr std::int32_t XeroNotSavedError = 23401;

// The context; error 91 without one.
const XeroInfo& requireXeroInfo(const std::shared_ptr<XeroInfo>& info);
// The new row's id; error 23401 with the text when the store gave none.
std::int32_t requireSaved(std::int32_t id, const QString& notSaved);
// A task of the context's product, data set and organisation.
XeroTaskModel NewXeroTask(const XeroInfo& info, std::int32_t taskType);
void QueueXeroTask(const XeroInfo& info, const XeroTaskModel& task);

} // namespace qb::ledgerlink::lib
