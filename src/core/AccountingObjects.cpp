#include "core/AccountingObjects.h"

#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Globals.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Objects {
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

namespace {

// The name sets, in the order of the names: own tables, Pastel Partner 6, 7, 8 and later,
// Evolution, Xero. nullptr is a name the set leaves empty.
struct NameRow {
    const char16_t* sets[6];
};

constexpr NameRow kFieldNames[] = {
    {{u"Number", u"Number", u"Number", u"CustomerCode", u"Account", u"ContactCode"}},            // CustCode
    {{u"Description", u"Description", u"Description", u"CustomerDesc", u"Name", u"ContactName"}}, // CustDesc
    {{u"Number", u"Number", u"Number", u"SupplCode", u"Account", u"ContactCode"}},                // SuppCode
    {{u"Description", u"Description", u"Description", u"SupplDesc", u"Name", u"ContactName"}},    // SuppDesc
    {{u"Code", u"Code", u"Code", u"ItemCode", u"Code", u"Code"}},                                 // InvCode
    {{u"Description", u"Desc", u"Description", u"Description", u"Description_1", u"Name"}},       // InvDesc
    {{nullptr, u"Number", u"Number", u"AccNumber", u"Master_Sub_Account", u"LC"}},                // LedgerMasterCode
    {{nullptr, u"Description", u"Description", u"AccDesc", u"Description", u"LC"}},              // LedgerMasterDesc
    {{nullptr, u"NumberSubAccs", u"NumberSubAccs", u"NumberSubAccs", u"LC", u"LC"}},              // LedgerMasterSubCount
    {{nullptr, u"FinancialCategory", u"FinancialCategory", u"FinancialCategory", u"LC", u"LC"}},  // LedgerMasterFinCategory
    {{nullptr, u"BillsHeader", u"BillsHeader", u"BOMHeader", u"BomMast", u"LC"}},                 // BOMTableName
    {{nullptr, u"Code", u"Code", u"BOMCode", u"BomStockCode", u"LC"}},                            // BOMCode
    {{nullptr, u"Description", u"Description", u"BOMDesc", u"BomDescription", u"LC"}},           // BOMDesc
    {{nullptr, u"Code", u"Code", u"JobCode", u"ProjectCode", u"LC"}},                             // CostCodeCode
    {{nullptr, u"Description", u"Description", u"JCDesc", u"ProjectDescription", u"LC"}},        // CostCodeDesc
    {{nullptr, u"Code", u"Code", u"CCCode", u"Code", u"XeroContactGroupID"}},                     // CustCategoryCode
    {{nullptr, u"Description", u"Description", u"CCDesc", u"Description", u"GroupName"}},        // CustCategoryDesc
    {{nullptr, u"Code", u"Code", u"StoreCode", u"Code", u"LC"}},                                  // MultiStoreCode
    {{nullptr, u"Description", u"Description", u"Description", u"Name", u"LC"}},                 // MultiStoreDesc
    {{u"Code", u"Code", u"Code", u"Code", u"Code", u"LC"}},                                       // SalesManCode
    {{u"Description", u"Description", u"Description", u"Description", u"Name", u"LC"}},          // SalesManDesc
    {{nullptr, u"TaxPercentage", u"TaxPercent", u"TaxPercent", u"LC", u"LC"}},                    // TaxParamTaxPerc
    {{nullptr, u"StoreCode", u"StoreCode", u"StoreCode", nullptr, u"LC"}},                         // MultiTrnCode
};

// The set of names, or -1 for none at all (an Evolution version without names).
int nameSet()
{
    if (!UsePastelInterface() || TPInterfaceType() != 1)
        return 0;
    if (EvolutionInterface()) {
        const int key = static_cast<int>(Variant(EvolutionVersion()).toString().left(2).toDouble());
        return key == 6 || key == 7 || key == 10 || key == 11 ? 4 : -1;
    }
    if (XeroInterface())
        return 5;
    return PastelCompanyVersion() == 6 ? 1 : PastelCompanyVersion() == 7 ? 2 : 3;
}

} // namespace

clsPastelFields::clsPastelFields()
{
    if (EvolutionInterface())
        m_evolutionVersion = Variant(EvolutionVersion()).toString().left(2);
    static_assert(std::size(kFieldNames) == static_cast<std::size_t>(Name::Count));
    const int set = nameSet();
    if (set < 0)
        return;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        const char16_t* name = kFieldNames[i].sets[set];
        if (name)
            m_names[i] = QString::fromUtf16(name);
    }
}

QString clsPastelFields::UserDefined(std::int32_t index) const
{
    // The company database's own CustomerMaster numbers its fields from 1.
    if (index < 0 || index > 4 || nameSet() != 0)
        return u"LC"_s;
    return u"UserDefined"_s + QString::number(index + 1);
}

QString clsPastelFields::Address(std::int32_t index) const
{
    if (index < 0 || index > 4 || nameSet() != 0)
        return u"LC"_s;
    return u"Address"_s + QString::number(index + 1);
}

QString clsPastelFields::DelivAddress(std::int32_t index) const
{
    if (index < 0 || index > 4 || nameSet() != 0)
        return u"LC"_s;
    return u"DAddress"_s + QString::number(index + 1);
}

QString clsPastelFields::CellPhone() const
{
    return nameSet() == 0 ? u"CellPhone"_s : u"LC"_s;
}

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
