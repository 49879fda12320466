#include "workorders/clsUpdateSupplier.h"

namespace qb {

QString clsUpdateSupplier::UpdateSupplier(const DateTime&)
{
    return QString();
}

} // namespace qb
