#pragma once
// The customers of the company's own CustomerMaster as a customer collection.

#include "core/KesResInterfaces.h"
#include "core/OwnCollection.h"

#include <array>

namespace qb {

// One customer row. Address, DeliveryAddress and UserDefined take lines 1 to 5; another is the
// subscript error.
class ListedCustomer : public ICustomer {
public:
    struct Fields {
        QString Id, Description;
        // The customer category's number; 0 when the customer has none.
        std::int16_t Category = 0;
        QString Telephone, Fax, Mobile, Email, TaxCode;
        std::array<QString, 5> Address, DeliveryAddress, UserDefined;
    };

    ListedCustomer() = default;
    explicit ListedCustomer(Fields fields) : m_f(std::move(fields)) {}

    void NewCustomer() override { m_f = Fields{}; }
    // Reads the row of the code again; a code no longer there leaves the object empty but for it.
    void Refresh() override;
    // Writes the texts and the category to the row of the code (added when missing); the
    // customer's other columns are kept.
    void Save() override;

    QString Id() const override { return m_f.Id; }
    void setId(const QString& v) override { m_f.Id = v; }
    QString Description() const override { return m_f.Description; }
    void setDescription(const QString& v) override { m_f.Description = v; }
    std::int16_t Category() const override { return m_f.Category; }
    void setCategory(std::int16_t v) override { m_f.Category = v; }
    QString Address(std::int16_t line) const override { return OwnCollectionLine(m_f.Address, line); }
    void setAddress(std::int16_t line, const QString& v) override { OwnCollectionLine(m_f.Address, line) = v; }
    QString DeliveryAddress(std::int16_t line) const override { return OwnCollectionLine(m_f.DeliveryAddress, line); }
    void setDeliveryAddress(std::int16_t line, const QString& v) override { OwnCollectionLine(m_f.DeliveryAddress, line) = v; }
    QString Telephone() const override { return m_f.Telephone; }
    void setTelephone(const QString& v) override { m_f.Telephone = v; }
    QString Fax() const override { return m_f.Fax; }
    void setFax(const QString& v) override { m_f.Fax = v; }
    QString Mobile() const override { return m_f.Mobile; }
    void setMobile(const QString& v) override { m_f.Mobile = v; }
    QString Email() const override { return m_f.Email; }
    void setEmail(const QString& v) override { m_f.Email = v; }
    // The tax exemption reference.
    QString TaxCode() const override { return m_f.TaxCode; }
    void setTaxCode(const QString& v) override { m_f.TaxCode = v; }
    QString UserDefined(std::int16_t line) const override { return OwnCollectionLine(m_f.UserDefined, line); }
    void setUserDefined(std::int16_t line, const QString& v) override { OwnCollectionLine(m_f.UserDefined, line) = v; }
    // While an accounting package is linked, the balance of the package's customer of the code;
    // otherwise debits less credits of the customer's money documents.
    Currency CurrentBalance() const override;
    // The package's balance at the date; the own ledger keeps none by period: 0.
    Currency BalancePerPeriod(const DateTime& date) const override;

private:
    Fields m_f;
};

namespace kessdk {

// The customer collection over CustomerMaster, in code order when loaded.
class Customers : public ICollCustomers {
public:
    void Add(std::shared_ptr<ICustomer> customer) override { m_items.add(std::move(customer)); }
    void Clear() override { m_items.clear(); }
    std::shared_ptr<ICustomer> GetCustomer(const QString& code) const override { return m_items.find(code); }
    void LoadAllCustomers() override;
    void LoadNewCustomers() override;
    void Remove(const Variant& index) override { m_items.remove(index); }
    void SortById(bool descending) override;
    void SortByDescription(bool descending) override;
    std::int32_t Count() const override { return m_items.count(); }
    std::shared_ptr<ICustomer> Item(const Variant& index) const override { return m_items.item(index); }
    std::vector<std::shared_ptr<ICustomer>> NewEnum() const override { return m_items.items(); }

private:
    OwnCollectionItems<ICustomer> m_items;
};

} // namespace kessdk

} // namespace qb
