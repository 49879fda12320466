#pragma once
// The accounting-link library's one exported entry, and the class id and interface of each of
// its public classes. The program makes every object of the library through the entry by class
// id; the interface id travels with the request, so that an object comes back only behind the
// interface the caller will use.

#include "core/AccountingLink.h"
#include "core/AccountingLink/EvoCompanyQuery.h"
#include "core/AccountingLink/EvoLookups.h"
#include "core/AccountingLink/EvoPostings.h"
#include "core/AccountingLink/InventoryItem.h"
#include "core/AccountingLink/TaxTables.h"
#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/AccountingLink/XeroCashupHelper.h"
#include "core/AccountingLink/clsBtrvDataAdapter.h"

namespace qb::ledgerlink {

// The entry's symbol in libledgerlink.so: the object of the class id behind the interface id, or
// nullptr for an unknown class id or another interface. The caller owns the object.
extern "C" {
using LedgerlinkEntry = void*(const char* classId, const char* interfaceId);
}
inline constexpr const char* LedgerlinkEntryName = "LedgerlinkFactory";

// The class id and interface id of the class behind the interface I.
template <class I>
struct LedgerlinkClass;

#define QB_LEDGERLINK_CLASS(Interface, ClassId)                                                                        \
    template <>                                                                                                        \
    struct LedgerlinkClass<Interface> {                                                                                \
        static constexpr const char* classId = ClassId;                                                                \
        static constexpr const char* interfaceId = #Interface;                                                         \
    };

QB_LEDGERLINK_CLASS(_clsBtrvDataAdapter, "{E3945E0E-ECAC-48FF-B4D1-28A6095283A1}")
QB_LEDGERLINK_CLASS(Customer, "{F4310E88-5786-4F6C-86CC-4CB426D076C8}")
QB_LEDGERLINK_CLASS(Supplier, "{E4903C70-55F1-4F58-B41A-E6E63F150DD5}")
QB_LEDGERLINK_CLASS(Customers, "{D24A97F9-DF2D-4466-9453-9A45C6AE5D79}")
QB_LEDGERLINK_CLASS(Suppliers, "{1EDFE8B1-7A3E-433E-8798-D87F4B1D8C10}")
QB_LEDGERLINK_CLASS(Invoice, "{05753B54-1BE9-4A6C-B827-BD3721725102}")
QB_LEDGERLINK_CLASS(Journal, "{4B05B1B4-6163-4AAB-9EF2-B1FC69EC7C60}")
QB_LEDGERLINK_CLASS(CustomerStatement, "CustomerStatement")
QB_LEDGERLINK_CLASS(PastelEvolutionConnector, "PastelEvolutionConnector")
QB_LEDGERLINK_CLASS(clsPastelEvoInfo, "clsPastelEvoInfo")
QB_LEDGERLINK_CLASS(LedgerParametersEvo, "LedgerParametersEvo")
QB_LEDGERLINK_CLASS(LedgerParameters, "LedgerParameters")
QB_LEDGERLINK_CLASS(CustomerDiscounts, "{6D0C3B52-8E4A-4C1F-9B7D-2F5A1E8C4D93}")
QB_LEDGERLINK_CLASS(AccountDocuments, "AccountDocuments")
QB_LEDGERLINK_CLASS(EvolutionLists, "EvolutionLists")
QB_LEDGERLINK_CLASS(EvoBranches, "EvoBranches")
QB_LEDGERLINK_CLASS(EvoBranch, "EvoBranch")
QB_LEDGERLINK_CLASS(CostCodeEvo, "CostCodeEvo")
QB_LEDGERLINK_CLASS(clsCurrencyEvoVer7, "clsCurrencyEvoVer7")
QB_LEDGERLINK_CLASS(EvoGeneralHelper, "EvoGeneralHelper")
QB_LEDGERLINK_CLASS(EvoUOMHelper, "EvoUOMHelper")
QB_LEDGERLINK_CLASS(InventoryGroupEvo, "InventoryGroupEvo")
QB_LEDGERLINK_CLASS(Company, "{703876D2-5E46-4C8E-81C0-EDA228166E99}")
QB_LEDGERLINK_CLASS(Inventory, "{2794CE35-CA7D-41AF-B68A-6B47F669C785}")
QB_LEDGERLINK_CLASS(InventoryGroup, "InventoryGroup")
QB_LEDGERLINK_CLASS(XeroCashupHelper, "XeroCashupHelper")
QB_LEDGERLINK_CLASS(XeroCacheQuery, "XeroCacheQuery")
QB_LEDGERLINK_CLASS(XeroCacheChecker, "XeroCacheChecker")
QB_LEDGERLINK_CLASS(XeroOrganisationCache, "XeroOrganisationCache")
QB_LEDGERLINK_CLASS(XeroInventoryLookup, "XeroInventoryLookup")
QB_LEDGERLINK_CLASS(XeroAccountLookup, "XeroAccountLookup")
QB_LEDGERLINK_CLASS(clsTaxParameters, "clsTaxParameters")
QB_LEDGERLINK_CLASS(TaxDescription, "TaxDescription")
QB_LEDGERLINK_CLASS(EvoCashbook, "EvoCashbook")
QB_LEDGERLINK_CLASS(EvoJournalBatch, "EvoJournalBatch")
QB_LEDGERLINK_CLASS(EvoStandardTran, "EvoStandardTran")
QB_LEDGERLINK_CLASS(EvoCompanyQuery, "EvoCompanyQuery")

#undef QB_LEDGERLINK_CLASS

} // namespace qb::ledgerlink
