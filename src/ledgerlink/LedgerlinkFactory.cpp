#include "ledgerlink/LedgerlinkFactory.h"

#include "ledgerlink/Collections.h"
#include "ledgerlink/Customer.h"
#include "ledgerlink/Inventory.h"
#include "ledgerlink/Supplier.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/evolution/EvoBranches.h"
#include "ledgerlink/evolution/EvoCompanyQuery.h"
#include "ledgerlink/evolution/EvoLinePostings.h"
#include "ledgerlink/evolution/EvoLookupHelpers.h"
#include "ledgerlink/evolution/InventoryGroupEvo.h"
#include "ledgerlink/evolution/LedgerParametersEvo.h"
#include "ledgerlink/evolution/PastelEvolutionConnector.h"
#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/pastel/CustomerDiscounts.h"
#include "ledgerlink/pastel/GUIDGenerator.h"
#include "ledgerlink/pastel/InventoryGroup.h"
#include "ledgerlink/pastel/LedgerParameters.h"
#include "ledgerlink/pastel/journals/InventoryJournal.h"
#include "ledgerlink/pastel/journals/Journal.h"
#include "ledgerlink/pastel/journals/OpenItem.h"
#include "ledgerlink/pastel/statements/CustomerStatement.h"
#include "ledgerlink/pastel/records/clsBtrvDataAdapter.h"
#include "ledgerlink/xero/XeroCashupHelper.h"
#include "ledgerlink/xero/store/XeroStoreReaders.h"
// Last: the public currency shadows the amount type that the headers above name.
#include "ledgerlink/LedgerAccounts.h"
#include "ledgerlink/PackageCollections.h"
#include "ledgerlink/PackageDefaults.h"
#include "ledgerlink/Invoice.h"
// The document history and receipt readers.
#include "ledgerlink/pastel/history/AccountDocuments.h"
#include "ledgerlink/pastel/history/HistoryHeaders.h"
#include "ledgerlink/pastel/history/HistoryLines.h"
#include "ledgerlink/pastel/history/ReceiptTransactions.h"

#include <QString>

namespace qb::ledgerlink::lib {

template <class Interface, class Class>
void LedgerlinkMakers::add()
{
    Maker m;
    m.interfaceId = LedgerlinkClass<Interface>::interfaceId;
    // Handed over as the interface's own pointer, so that the caller's static_cast back is exact.
    m.make = [] { return static_cast<void*>(static_cast<Interface*>(new Class())); };
    // Class ids compare without regard to case.
    m_makers.emplace(QString::fromLatin1(LedgerlinkClass<Interface>::classId).toUpper().toStdString(), std::move(m));
}

template <class Class>
void LedgerlinkMakers::addComponent(const char* classId)
{
    Maker m;
    m.interfaceId = ComponentObjectInterfaceId;
    m.make = [] { return static_cast<void*>(static_cast<ComponentObject*>(new Class())); };
    m_makers.emplace(QString::fromLatin1(classId).toUpper().toStdString(), std::move(m));
}

LedgerlinkMakers::LedgerlinkMakers()
{
    add<_clsBtrvDataAdapter, clsBtrvDataAdapter>();
    add<ledgerlink::PastelEvolutionConnector, PastelEvolutionConnector>();
    add<ledgerlink::clsPastelEvoInfo, clsPastelEvoInfo>();
    add<ledgerlink::LedgerParametersEvo, LedgerParametersEvo>();
    add<ledgerlink::LedgerParameters, LedgerParameters>();
    add<ledgerlink::CustomerDiscounts, CustomerDiscounts>();
    add<ledgerlink::Company, Company>();
    add<ledgerlink::Customer, Customer>();
    add<ledgerlink::Inventory, Inventory>();
    add<ledgerlink::InventoryGroup, InventoryGroup>();
    add<ledgerlink::Supplier, Supplier>();
    add<ledgerlink::Journal, Journal>();
    add<ledgerlink::CustomerStatement, CustomerStatement>();
    add<InventoryJournal, InventoryJournal>();
    add<UnpostedInvJournalLines, UnpostedInvJournalLines>();
    add<ledgerlink::Customers, CollCustomers>();
    add<ledgerlink::Suppliers, CollSuppliers>();
    add<ledgerlink::EvoBranches, EvoBranches>();
    add<ledgerlink::EvoBranch, EvoBranch>();
    add<ledgerlink::CostCodeEvo, CostCodeEvo>();
    add<ledgerlink::clsCurrencyEvoVer7, clsCurrencyEvoVer7>();
    add<ledgerlink::EvoGeneralHelper, EvoGeneralHelper>();
    add<ledgerlink::EvoUOMHelper, EvoUOMHelper>();
    add<ledgerlink::InventoryGroupEvo, InventoryGroupEvo>();
    add<ledgerlink::XeroCashupHelper, XeroCashupHelper>();
    add<ledgerlink::XeroCacheQuery, xero::XeroCacheQuery>();
    add<ledgerlink::XeroCacheChecker, xero::XeroCacheChecker>();
    add<ledgerlink::XeroOrganisationCache, xero::XeroOrganisationCache>();
    add<ledgerlink::XeroInventoryLookup, xero::XeroInventoryLookup>();
    add<ledgerlink::XeroAccountLookup, xero::XeroAccountLookup>();
    add<ledgerlink::clsTaxParameters, clsTaxParameters>();
    add<ledgerlink::TaxDescription, TaxDescription>();
    add<ledgerlink::EvoCashbook, EvoCashbook>();
    add<ledgerlink::EvoJournalBatch, EvoJournalBatch>();
    add<ledgerlink::EvoStandardTran, EvoStandardTran>();
    add<ledgerlink::EvoCompanyQuery, EvoCompanyQuery>();
    add<ledgerlink::EvolutionLists, EvolutionLists>();
    add<AccountUser, AccountUser>();
    add<GLAccount, GLAccount>();
    add<GLAccounts, GLAccounts>();
    add<TransactionType, TransactionType>();
    add<TransactionTypes, TransactionTypes>();
    add<lib::Currency, lib::Currency>();
    add<CustomerCategory, CustomerCategory>();
    add<ledgerlink::_CustSuppParam, CustSuppParam>();
    add<InventoryParameters, InventoryParameters>();
    add<ledgerlink::_CostCode, CostCode>();
    add<ledgerlink::_InventoryColl, InventoryColl>();
    add<CustomerCategories, CustomerCategories>();
    add<ledgerlink::_Currencies, Currencies>();
    add<AccountUsers, AccountUsers>();
    addComponent<xero::TaxRateLookup>(XeroTaxRateLookupClassId);
    addComponent<GUIDGenerator>(GUIDGeneratorClassId);
    // Open items.
    add<ledgerlink::_OpenItem, OpenItem>();
    // The document import.
    add<ledgerlink::Invoice, Invoice>();
    // The document history and receipt readers.
    add<HistoryHeaders, HistoryHeaders>();
    add<ledgerlink::AccountDocuments, AccountDocuments>();
    add<HistoryHeader, HistoryHeader>();
    add<HistoryLines, HistoryLines>();
    add<HistoryLine, HistoryLine>();
    add<clsHistoryHeaderVer09, clsHistoryHeaderVer09>();
    add<clsHistoryHeaderVer10, clsHistoryHeaderVer10>();
    add<clsHistoryLineVer10, clsHistoryLineVer10>();
    add<ReceiptTransactions, ReceiptTransactions>();
    add<ReceiptTransaction, ReceiptTransaction>();
    add<clsReceiptTransactionVer07, clsReceiptTransactionVer07>();
    add<clsReceiptTransactionVer09, clsReceiptTransactionVer09>();
}

const LedgerlinkMakers& LedgerlinkMakers::instance()
{
    static const LedgerlinkMakers makers;
    return makers;
}

void* LedgerlinkMakers::make(const std::string& classId, const std::string& interfaceId) const
{
    const auto it = m_makers.find(QString::fromStdString(classId).toUpper().toStdString());
    if (it == m_makers.end() || it->second.interfaceId != interfaceId)
        return nullptr;
    return it->second.make();
}

} // namespace qb::ledgerlink::lib

extern "C" void* LedgerlinkFactory(const char* classId, const char* interfaceId)
{
    if (!classId || !interfaceId)
        return nullptr;
    try {
        return qb::ledgerlink::lib::LedgerlinkMakers::instance().make(classId, interfaceId);
    } catch (...) {
        // Nothing crosses the entry but the object or its absence.
        return nullptr;
    }
}
