#include "core/ParameterPackage.h"

#include "core/AccountingWorkstation.h"

namespace qb {

void ChooseParameterPackage(bool forced, std::int32_t code, bool& evolution, bool& xero)
{
    if (!forced) {
        evolution = EvolutionInterface();
        xero = XeroInterface();
    } else if (code == 0 || code == 1 || code == 2) {
        evolution = code == 1;
        xero = code == 2;
    }
}

} // namespace qb
