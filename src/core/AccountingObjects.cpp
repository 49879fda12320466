#include "core/AccountingObjects.h"

#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Globals.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Objects {
    std::unique_ptr<clsDepositParameter> depositParameters;
    std::unique_ptr<clsPastelFields> pastelFields;
    std::unique_ptr<clsEvoTransactionTypes> evoTransactionTypes;
};

Objects& objects()
{
    static Objects o;
    return o;
}

const globals::ResetRegistrar reset([] { objects() = Objects{}; });

} // namespace

AccountingImplementation CurrentAccountingImplementation()
{
    if (EvolutionInterface())
        return AccountingImplementation::Evolution;
    if (XeroInterface())
        return AccountingImplementation::Xero;
    return AccountingImplementation::PastelPartner;
}

void clsDepositParameter::Load()
{
    m_implementation = CurrentAccountingImplementation();
    m_loaded = true;
}

clsPastelFields::clsPastelFields()
{
    if (EvolutionInterface())
        m_evolutionVersion = Variant(EvolutionVersion()).toString().left(2);
}

clsEvoTransactionTypes::clsEvoTransactionTypes()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ID, KestraTT, EvoTTCode FROM PastelEvoTransactionTypes"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant type = rs->value(u"KestraTT"_s);
        if (!type.isNull())
            m_codes[type.toInt32()] = NzTyped(rs->value(u"EvoTTCode"_s), u"STRING"_s).toString();
    }
    rs->close();
}

QString clsEvoTransactionTypes::EvoCode(std::int32_t transactionType) const
{
    const auto it = m_codes.find(transactionType);
    return it == m_codes.end() ? QString() : it->second;
}

std::unique_ptr<clsDepositParameter>& DepositParameters() { return objects().depositParameters; }
std::unique_ptr<clsPastelFields>& PastelFields() { return objects().pastelFields; }
std::unique_ptr<clsEvoTransactionTypes>& EvoTransactionTypes() { return objects().evoTransactionTypes; }

void PrepareAccountingObjects()
{
    if (!DepositParameters()) {
        DepositParameters() = std::make_unique<clsDepositParameter>();
        DepositParameters()->Load();
    }
    if (!PastelFields())
        PastelFields() = std::make_unique<clsPastelFields>();
    if (!PastelParameters()) {
        PastelParameters() = std::make_unique<clsPastelParameter>();
        PastelParameters()->Load();
    }
    if (EvolutionInterface() && !EvoTransactionTypes())
        EvoTransactionTypes() = std::make_unique<clsEvoTransactionTypes>();
}

namespace {

// A reload of the company database releases them; the next interface start makes them again.
[[maybe_unused]] const bool releasedOnReload = (registerReloadRelease(ReleaseAccountingObjects), true);

} // namespace

void ReleaseAccountingObjects()
{
    DepositParameters().reset();
    PastelFields().reset();
    PastelParameters().reset();
    EvoTransactionTypes().reset();
    PastelTax().reset();
}

} // namespace qb
