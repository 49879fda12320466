#pragma once
// The package's customers and suppliers as collections of the public Customer and Supplier: all,
// the new ones or a page of the company's accounts, keyed by code without regard to case, and
// sorted by code or name. The Pastel Partner customers also take their default delivery
// addresses.

#include "ledgerlink/Customer.h"
#include "ledgerlink/Supplier.h"
#include "ledgerlink/modLedgerlink/KeyedCollection.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

enum EnumSortBy : std::int16_t { sbCode = 0, sbDescription = 1 };

template <class M>
class AccountCollection {
public:
    using Member = std::shared_ptr<M>;

    // Keyed by its code; error 457 when the code is there already.
    void Add(const Member& member) { m_store.Add(member, member->Number()); }
    void Clear() { m_store.Clear(); }
    // None when no member has the code.
    Member FindId(const QString& pstrSearchId) const { return m_store.find(pstrSearchId); }
    // A position or a code: error 9, respectively 5, when none.
    void Remove(const Variant& pvarKey);
    std::int16_t SetDataPath(const QString& pstrDataPath);
    void Sort(EnumSortBy penumSortBy, bool pboolDescending);
    std::int32_t Count() const { return m_store.Count(); }
    std::vector<Member> NewEnum() const { return m_store.items(); }

protected:
    AccountCollection();
    // The member at a position or of a code; the store's errors 9 and 5 when none.
    Member itemOrError(const Variant& pvarKey) const;
    Member newMember() const;
    // Starts a Pastel paged run or goes on with it, the page then in the store.
    void loadPage(const QString& fileName, std::int32_t lngBuffer, bool blnStart, const QString& strFilter,
                  std::int16_t intFilterType);
    // Adds the records of the Pastel file whose code (at `codeAt`) no member has.
    void loadNew(const QString& fileName, std::size_t codeAt);

    BackEndFlags m_flags;
    QString m_dataPath;
    KeyedCollection<M> m_store;
    std::unique_ptr<clsBtrvAPI> m_cursor;
};

class Customers : public AccountCollection<Customer> {
public:
    void LoadAllCustomers();
    void LoadNewCustomers();
    void LoadCustomersPaged(std::int32_t lngBuffer, bool blnStart, const QString& strFilter, std::int16_t intFilterType);
    // No member when none has the position or code.
    Member Item(const Variant& pvarKey) const;

private:
    void mergeDefaultDeliveryAddresses();
};

class Suppliers : public AccountCollection<Supplier> {
public:
    void LoadAllSuppliers();
    void LoadNewSuppliers();
    void LoadSuppliersPaged(std::int32_t lngBuffer, bool blnStart, const QString& strFilter, std::int16_t intFilterType);
    // The store's errors when none has the position or code.
    Member Item(const Variant& pvarKey) const { return itemOrError(pvarKey); }
};

} // namespace qb::ledgerlink::lib
