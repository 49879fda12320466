#include "core/clsPastelParameter.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/system/Globals.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { PastelParameters().reset(); });
}

void clsPastelParameter::Load()
{
    if (m_forceTPInterface)
        m_implementation = m_tPInterfaceToForce == 1   ? AccountingImplementation::Evolution
                           : m_tPInterfaceToForce == 2 ? AccountingImplementation::Xero
                                                       : AccountingImplementation::PastelPartner;
    else
        m_implementation = CurrentAccountingImplementation();
    if (m_implementation != AccountingImplementation::PastelPartner)
        return;
    m_taxOnCommission = 0;
    m_eTSupplierPayments = 0;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TaxOnCommission, ETSupplierPayments FROM PastelParameter"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        m_taxOnCommission = NzTyped(rs->value(u"TaxOnCommission"_s), u"LONG"_s).toInt32();
        m_eTSupplierPayments = NzTyped(rs->value(u"ETSupplierPayments"_s), u"INTEGER"_s).toInt16();
    }
    rs->close();
}

std::unique_ptr<clsPastelParameter>& PastelParameters()
{
    static std::unique_ptr<clsPastelParameter> instance;
    return instance;
}

} // namespace qb
