#pragma once
// The opener of the job card, installed with the other work-order windows.

#include <functional>

namespace qb {

class clsWorkOrder;

// Shows the job card on the work order and gives back its CancelTrans.
std::function<bool(clsWorkOrder&)>& jobCardWindow();
void InstallJobCardWindow();

} // namespace qb
