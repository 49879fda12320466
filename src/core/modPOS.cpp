#include "core/modPOS.h"

#include "core/clsRate.h"

namespace qb {

std::shared_ptr<clsRate> GetRateByCode(const QString& code)
{
    auto rate = std::make_shared<clsRate>();
    // A code no charge has leaves the record's own code as it was: ask whether a row came back.
    if (!rate->LoadFromId(code))
        return nullptr;
    return rate;
}

} // namespace qb
