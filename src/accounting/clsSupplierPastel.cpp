#include "accounting/clsSupplierPastel.h"

#include "core/AccountingLink.h"
#include "core/modDatabase.h"

namespace qb {

void clsSupplierPastel::setNumber(const QString& code)
{
    const std::unique_ptr<ledgerlink::Supplier> supplier = ledgerlink::NewSupplier();
    supplier->SetDataPath(PastelPath());
    supplier->LoadFromID(code);
    m_number = supplier->Number();
    m_description = supplier->Description();
    for (std::size_t i = 0; i < m_deliveryAddress.size(); ++i)
        m_deliveryAddress[i] = supplier->DeliveryAddress(static_cast<std::int16_t>(i + 1));
    m_telephone = supplier->Telephone();
    m_fax = supplier->Fax();
}

QString clsSupplierPastel::DeliveryAddress(std::int16_t index) const
{
    if (index < 0 || index >= static_cast<std::int16_t>(m_deliveryAddress.size()))
        return QString();
    return m_deliveryAddress[static_cast<std::size_t>(index)];
}

} // namespace qb
