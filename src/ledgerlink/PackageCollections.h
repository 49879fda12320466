#pragma once
// The package's stock items, customer categories, currencies and users as keyed collections of
// the library's public record objects, each loaded from the active link: on Pastel Partner from
// the company's file, on Evolution one look-up per id, on Xero from the data store.

// The stock item first: it names the amount type, which the public currency shadows.
#include "ledgerlink/Inventory.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/InventoryColl.h"
#include "core/AccountingLink/LedgerlinkEntry.h"
#include "core/AccountingLink/PackageLists.h"
#include "ledgerlink/AccountUser.h"
#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/CurrencyCategory.h"
#include "ledgerlink/LibraryList.h"
#include "ledgerlink/evolution/EvoBranches.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class clsPastelEvoDML;

// The branch clause of the stock item and category statements over the branch column.
QString BranchClause(const QString& column, EnumEvoBranchFilter filter, std::int32_t branchId);
// The records of one extended request for records of the length: 63998 bytes of reply room.

// Keyed by code; Item gives none for an absent key or position.
class InventoryColl : public ledgerlink::_InventoryColl, public LibraryList<Inventory> {
public:
    InventoryColl();
    ~InventoryColl() override;

    // Pastel Partner empties the collection first; elsewhere a code already there is error 457.
    void LoadAllInventoryItems() override;
    void Add(const Member& pobjInventory) { LibraryList::Add(pobjInventory, pobjInventory->Code()); }
    std::int16_t SetDataPath(const QString& pstrDataPath) override;
    std::int32_t Count() const override { return LibraryList::Count(); }
    std::vector<std::shared_ptr<ledgerlink::Inventory>> Members() const override;
    // By code without regard to case.
    void Sort(bool pboolDescending);
    void SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID);
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) override;
    Member Item(const Variant& pvarKey) const { return ItemOrNone(pvarKey); }

private:
    void loadPastel();
    void loadEvolution();
    void loadXero();

    BackEndFlags m_flags;
    QString m_dataPath;
    EnumEvoBranchFilter m_branchFilter = EnumEvoBranchFilter::AllBranches;
    std::int32_t m_branchId = 0;
    std::shared_ptr<XeroInfo> m_xero;
    std::unique_ptr<clsPastelEvoDML> m_evo;
};

// Keyed by number in decimal; Item of an absent key or position fails (errors 5 and 9).
class CustomerCategories : public LibraryList<CustomerCategory> {
public:
    CustomerCategories();

    void Add(const Member& pobjCustomerCategory)
    {
        LibraryList::Add(pobjCustomerCategory, QString::number(pobjCustomerCategory->Code()));
    }
    void LoadAllCategories();
    std::int16_t SetDataPath(const QString& pstrDataPath);
    void SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID);
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo);
    std::int16_t Count() const { return static_cast<std::int16_t>(LibraryList::Count()); }
    Member Item(const Variant& pvarKey) const { return ItemOrError(pvarKey); }

private:
    BackEndFlags m_flags;
    QString m_dataPath;
    EnumEvoBranchFilter m_branchFilter = EnumEvoBranchFilter::AllBranches;
    std::int32_t m_branchId = 0;
    std::shared_ptr<XeroInfo> m_xero;
};

// Keyed by code in decimal; a Pastel Partner currency without a description is left out.
class Currencies : public LibraryList<Currency>, public ledgerlink::_Currencies {
public:
    Currencies();
    ~Currencies() override;

    void LoadAllCurrencies() override;
    void Add(const Member& pobjCurrency) { LibraryList::Add(pobjCurrency, QString::number(pobjCurrency->CurrCode())); }
    std::int16_t SetDataPath(const QString& pstrDataPath) override;
    // None when the collection is empty; otherwise error 9 outside 1 to the count.
    Member GetCurrencyItemByIndex(std::int32_t pintIndex) const;
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) override;
    std::int32_t CurrencyCount() const override { return static_cast<std::int32_t>(LibraryList::Count()); }
    ledgerlink::PackageCurrency CurrencyAt(std::int32_t position) const override;
    Member Item(const Variant& pvarKey) const { return ItemOrNone(pvarKey); }

private:
    BackEndFlags m_flags;
    QString m_dataPath;
    std::shared_ptr<XeroInfo> m_xero;
    std::unique_ptr<clsPastelEvoDML> m_evo;
};

// Keyed by number in decimal. A Pastel Partner load keeps the 100 lowest numbers in order.
class AccountUsers : public LibraryList<AccountUser> {
public:
    AccountUsers();
    ~AccountUsers();

    void LoadAllAccUsers();
    void Add(const Member& pobjAccUser) { LibraryList::Add(pobjAccUser, QString::number(pobjAccUser->ID())); }
    std::int16_t SetDataPath(const QString& pstrDataPath);
    Member Item(const Variant& pvarKey) const { return ItemOrNone(pvarKey); }

private:
    BackEndFlags m_flags;
    QString m_dataPath;
    std::unique_ptr<clsPastelEvoDML> m_evo;
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
#define QB_LIBRARY_CLASS(Class, Interface, Id)                                                                         \
    template <>                                                                                                        \
    struct LedgerlinkClass<lib::Class> {                                                                               \
        static constexpr const char* classId = Id;                                                                     \
        static constexpr const char* interfaceId = #Interface;                                                         \
    };
QB_LIBRARY_CLASS(InventoryColl, _InventoryColl, "{A24D1B6C-27D9-43E0-9B0B-2579BCB92AA6}")
QB_LIBRARY_CLASS(CustomerCategories, _CustomerCategories, "{5D784E81-37AF-4C2F-BE84-5E61C8A10991}")
QB_LIBRARY_CLASS(AccountUsers, _AccountUsers, "{B9C990B0-917C-44AC-A030-60986A948F1A}")
#undef QB_LIBRARY_CLASS
} // namespace qb::ledgerlink
