#pragma once
// The package's customers and suppliers as collections of the public Customer and Supplier: all,
// the new ones or a page of the company's accounts, keyed by code without regard to case, and
// sorted by code or name. The Pastel Partner customers also take their default delivery
// addresses.

#include "ledgerlink/Customer.h"
#include "ledgerlink/Supplier.h"
#include "ledgerlink/evolution/EvoBranches.h"
#include "ledgerlink/modLedgerlink/KeyedCollection.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace qb::ledgerlink::lib {

enum EnumSortBy : std::int16_t { sbCode = 0, sbDescription = 1 };

class clsPastelEvoDML;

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
    // Evolution only; taken at the next statement.
    void SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID);
    // Xero only.
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo);

    virtual ~AccountCollection();

protected:
    // The package's names: the Pastel file and the Evolution table, which also names the branch
    // column.
    AccountCollection(QString pastelFile, QString evoTable);
    // The Evolution and Xero roads; false on Pastel Partner.
    bool loadAllElsewhere();
    bool loadNewElsewhere();
    bool loadPageElsewhere(std::int32_t lngBuffer, bool blnStart, const QString& strFilter, std::int16_t intFilterType);
    // The branch condition, its prefix " WHERE" or " AND".
    QString branchCondition(const QString& prefix) const;
    db::RecordsetPtr evolutionRows(const QString& sql) const;
    db::RecordsetPtr xeroRows(const QString& sql) const;
    // The member at a position or of a code; the store's errors 9 and 5 when none.
    Member itemOrError(const Variant& pvarKey) const;
    // A member on the collection's folder; a customer takes what prepareMembers read.
    Member newMember() const;
    // Customers: reads the link flags and the company's layout once for the members of the load
    // that starts, instead of once a member.
    void prepareMembers();
    // Starts a Pastel paged run or goes on with it, the page then in the store.
    void loadPage(const QString& fileName, std::int32_t lngBuffer, bool blnStart, const QString& strFilter,
                  std::int16_t intFilterType);
    // Adds the records of the Pastel file whose code (at `codeAt`) no member has.
    void loadNew(const QString& fileName, std::size_t codeAt);

    BackEndFlags m_flags;
    QString m_dataPath;
    KeyedCollection<M> m_store;
    std::unique_ptr<clsBtrvAPI> m_cursor;
    QString m_pastelFile;
    QString m_evoTable;
    std::unique_ptr<clsPastelEvoDML> m_evo;
    EnumEvoBranchFilter m_branchFilter = EnumEvoBranchFilter::AllBranches;
    std::int32_t m_branchId = 0;
    std::shared_ptr<XeroInfo> m_xero;
    QString m_resumeCode;

private:
    struct MemberSetup {
        BackEndFlags flags;
        CustomerCompanyLayout layout;
    };
    std::optional<MemberSetup> m_memberSetup;
};

class Customers : public AccountCollection<Customer> {
public:
    Customers();
    void LoadAllCustomers();
    void LoadNewCustomers();
    void LoadCustomersPaged(std::int32_t lngBuffer, bool blnStart, const QString& strFilter, std::int16_t intFilterType);
    // No member when none has the position or code.
    Member Item(const Variant& pvarKey) const;
    // Evolution only: code, name, blocked and category of every customer.
    void LoadAllMinimalEVO();

private:
    void mergeDefaultDeliveryAddresses();
};

class Suppliers : public AccountCollection<Supplier> {
public:
    Suppliers();
    void LoadAllSuppliers();
    void LoadNewSuppliers();
    void LoadSuppliersPaged(std::int32_t lngBuffer, bool blnStart, const QString& strFilter, std::int16_t intFilterType);
    // The store's errors when none has the position or code.
    Member Item(const Variant& pvarKey) const { return itemOrError(pvarKey); }
};

// The collections as the program makes them by class id, with the interfaces of its own lists.
class CollCustomers : public ledgerlink::Customers {
public:
    lib::Customers& collection() { return m_c; }

    void SetDataPath(const QString& path) override { m_c.SetDataPath(path); }
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) override { m_c.SetXeroInfo(info); }
    // Only a customer of this collection's kind; any other object is the type-mismatch error.
    void Add(std::shared_ptr<ICustomer> customer) override;
    void Clear() override { m_c.Clear(); }
    std::shared_ptr<ICustomer> GetCustomer(const QString& code) const override { return face(m_c.FindId(code)); }
    void LoadAllCustomers() override { m_c.LoadAllCustomers(); }
    void LoadNewCustomers() override { m_c.LoadNewCustomers(); }
    void Remove(const Variant& index) override { m_c.Remove(index); }
    void SortById(bool descending) override { m_c.Sort(sbCode, descending); }
    void SortByDescription(bool descending) override { m_c.Sort(sbDescription, descending); }
    std::int32_t Count() const override { return m_c.Count(); }
    std::shared_ptr<ICustomer> Item(const Variant& index) const override { return face(m_c.Item(index)); }
    std::vector<std::shared_ptr<ICustomer>> NewEnum() const override;

private:
    static std::shared_ptr<ICustomer> face(const std::shared_ptr<Customer>& c);
    lib::Customers m_c;
};

class CollSuppliers : public ledgerlink::Suppliers {
public:
    lib::Suppliers& collection() { return m_s; }

    void SetDataPath(const QString& path) override { m_s.SetDataPath(path); }
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) override { m_s.SetXeroInfo(info); }
    // Only the library's supplier; any other object is the type-mismatch error.
    void Add(std::shared_ptr<ISupplier> supplier) override;
    void Clear() override { m_s.Clear(); }
    std::shared_ptr<ISupplier> GetSupplier(const QString& code) const override { return face(m_s.FindId(code)); }
    void LoadAllSuppliers() override { m_s.LoadAllSuppliers(); }
    void LoadNewSuppliers() override { m_s.LoadNewSuppliers(); }
    void Remove(const Variant& index) override { m_s.Remove(index); }
    void SortById(bool descending) override { m_s.Sort(sbCode, descending); }
    void SortByDescription(bool descending) override { m_s.Sort(sbDescription, descending); }
    std::int32_t Count() const override { return m_s.Count(); }
    std::shared_ptr<ISupplier> Item(const Variant& index) const override { return face(m_s.Item(index)); }
    std::vector<std::shared_ptr<ISupplier>> NewEnum() const override;

private:
    static std::shared_ptr<ISupplier> face(const std::shared_ptr<Supplier>& s);
    lib::Suppliers m_s;
};

} // namespace qb::ledgerlink::lib
