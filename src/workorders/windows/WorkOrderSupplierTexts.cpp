/*
 * Copies the supplier's name, numbers and address out of the supplier record, so that the printed
 * document works on plain values.
 */
#include "workorders/windows/WorkOrderSupplierTexts.h"

#include "statements/clsSupplierKestra.h"
#include "workorders/clsWorkOrder.h"

namespace qb {

WorkOrderSupplierTexts SupplierTextsOf(const clsWorkOrder& workOrder)
{
    WorkOrderSupplierTexts texts;
    if (workOrder.SupplierID().isEmpty())
        return texts;
    clsSupplierKestra supplier;
    supplier.LoadFromId(workOrder.SupplierID());
    texts.Description = supplier.Description();
    texts.Telephone = supplier.Telephone();
    texts.CellPhone = supplier.CellPhone();
    texts.Fax = supplier.Fax();
    // The bound comes from the array, so address parts 0 to 4 are read.
    for (std::size_t i = 0; i < texts.Address.size(); ++i)
        texts.Address[i] = supplier.Address(static_cast<std::int16_t>(i));
    return texts;
}

} // namespace qb
