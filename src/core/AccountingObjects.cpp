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
    std::unique_ptr<clsPastelTax> pastelTax;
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

clsPastelTax::clsPastelTax()
{
    RefreshTaxDetails();
}

void clsPastelTax::RefreshTaxDetails()
{
    std::array<TaxType, TaxTypeCount> table;
    for (int n = 0; n < TaxTypeCount; ++n)
        table[static_cast<std::size_t>(n)] = {QString::number(n), QString(), u"0"_s, u"0"_s};
    table[0].TaxDescription = u"Tax Type 0"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TaxCode, TaxDescription, TaxPercentage, TaxIndex FROM KestraTax"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant code = rs->value(u"TaxCode"_s);
        if (code.isNull())
            continue;
        const std::int32_t n = code.toInt32();
        if (n < 1 || n >= TaxTypeCount)
            continue;
        TaxType& entry = table[static_cast<std::size_t>(n)];
        entry.TaxDescription = NzTyped(rs->value(u"TaxDescription"_s), u"STRING"_s).toString();
        entry.TaxPercentage = Variant(NzTyped(rs->value(u"TaxPercentage"_s), u"CURRENCY"_s).toCurrency()).toString();
        entry.TaxIndex = QString::number(NzTyped(rs->value(u"TaxIndex"_s), u"INTEGER"_s).toInt16());
    }
    rs->close();
    TaxTypes() = table;
}

std::unique_ptr<clsDepositParameter>& DepositParameters() { return objects().depositParameters; }
std::unique_ptr<clsPastelFields>& PastelFields() { return objects().pastelFields; }
std::unique_ptr<clsEvoTransactionTypes>& EvoTransactionTypes() { return objects().evoTransactionTypes; }
std::unique_ptr<clsPastelTax>& PastelTax() { return objects().pastelTax; }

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
