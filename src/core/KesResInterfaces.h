#pragma once
// The interfaces through which the accounting link, the customer and supplier collections and the
// cost lines hand records to each other without knowing their classes.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

// A charge, one row of Rates.
class IRate {
public:
    virtual ~IRate() = default;
    virtual QString Code() const = 0;
    virtual QString Description() const = 0;
    virtual bool AllowTax() const = 0;
};

// A customer as the customer list yields it, from the company's own table or an accounting package.
// The indexed texts count lines from 1.
class ICustomer {
public:
    virtual ~ICustomer() = default;
    // Empties the object for a customer not yet saved.
    virtual void NewCustomer() = 0;
    // Reads the customer of the code again from its source.
    virtual void Refresh() = 0;
    virtual void Save() = 0;
    virtual QString Id() const = 0;
    virtual void setId(const QString& value) = 0;
    virtual QString Description() const = 0;
    virtual void setDescription(const QString& value) = 0;
    // The customer category's number.
    virtual std::int16_t Category() const = 0;
    virtual void setCategory(std::int16_t value) = 0;
    virtual QString Address(std::int16_t line) const = 0;
    virtual void setAddress(std::int16_t line, const QString& value) = 0;
    virtual QString DeliveryAddress(std::int16_t line) const = 0;
    virtual void setDeliveryAddress(std::int16_t line, const QString& value) = 0;
    virtual QString Telephone() const = 0;
    virtual void setTelephone(const QString& value) = 0;
    virtual QString Fax() const = 0;
    virtual void setFax(const QString& value) = 0;
    virtual QString Mobile() const = 0;
    virtual void setMobile(const QString& value) = 0;
    virtual QString Email() const = 0;
    virtual void setEmail(const QString& value) = 0;
    virtual QString TaxCode() const = 0;
    virtual void setTaxCode(const QString& value) = 0;
    virtual QString UserDefined(std::int16_t index) const = 0;
    virtual void setUserDefined(std::int16_t index, const QString& value) = 0;
    virtual Currency CurrentBalance() const = 0;
    virtual Currency BalancePerPeriod(const DateTime& date) const = 0;
};

// A supplier as the supplier list yields it, from the company's own table or an accounting package.
// The indexed texts count lines from 1.
class ISupplier {
public:
    virtual ~ISupplier() = default;
    virtual void NewSupplier() = 0;
    virtual void Refresh() = 0;
    virtual void Save() = 0;
    virtual QString Id() const = 0;
    virtual void setId(const QString& value) = 0;
    virtual QString Description() const = 0;
    virtual void setDescription(const QString& value) = 0;
    virtual QString Address(std::int16_t line) const = 0;
    virtual void setAddress(std::int16_t line, const QString& value) = 0;
    virtual QString DeliveryAddress(std::int16_t line) const = 0;
    virtual void setDeliveryAddress(std::int16_t line, const QString& value) = 0;
    virtual QString Telephone() const = 0;
    virtual void setTelephone(const QString& value) = 0;
    virtual QString Fax() const = 0;
    virtual void setFax(const QString& value) = 0;
    virtual QString Mobile() const = 0;
    virtual void setMobile(const QString& value) = 0;
    virtual QString Email() const = 0;
    virtual void setEmail(const QString& value) = 0;
    virtual QString UserDefined(std::int16_t index) const = 0;
    virtual void setUserDefined(std::int16_t index, const QString& value) = 0;
};

// A collection of customers. Item takes a 1-based position (or, where the source allows, a code).
class ICollCustomers {
public:
    virtual ~ICollCustomers() = default;
    virtual void Add(std::shared_ptr<ICustomer> customer) = 0;
    virtual void Clear() = 0;
    // None when no loaded item has the code.
    virtual std::shared_ptr<ICustomer> GetCustomer(const QString& code) const = 0;
    // Every customer of the source, in place of what was held.
    virtual void LoadAllCustomers() = 0;
    // The customers of the source not yet held.
    virtual void LoadNewCustomers() = 0;
    virtual void Remove(const Variant& index) = 0;
    virtual void SortById(bool descending) = 0;
    virtual void SortByDescription(bool descending) = 0;
    virtual std::int32_t Count() const = 0;
    virtual std::shared_ptr<ICustomer> Item(const Variant& index) const = 0;
    virtual std::vector<std::shared_ptr<ICustomer>> NewEnum() const = 0;
};

// A collection of suppliers, the twin of ICollCustomers.
class ICollSuppliers {
public:
    virtual ~ICollSuppliers() = default;
    virtual void Add(std::shared_ptr<ISupplier> supplier) = 0;
    virtual void Clear() = 0;
    virtual std::shared_ptr<ISupplier> GetSupplier(const QString& code) const = 0;
    virtual void LoadAllSuppliers() = 0;
    virtual void LoadNewSuppliers() = 0;
    virtual void Remove(const Variant& index) = 0;
    virtual void SortById(bool descending) = 0;
    virtual void SortByDescription(bool descending) = 0;
    virtual std::int32_t Count() const = 0;
    virtual std::shared_ptr<ISupplier> Item(const Variant& index) const = 0;
    virtual std::vector<std::shared_ptr<ISupplier>> NewEnum() const = 0;
};

// One additional cost: a charge with a quantity and amounts, or a remark line.
class IAddCost {
public:
    virtual ~IAddCost() = default;
    // The line's charge; null when it has none.
    virtual IRate* Rate() const = 0;
    virtual Currency Qty() const = 0;
    virtual Currency ExclAmount() const = 0;
    virtual Currency Tax() const = 0;
    virtual Currency InclAmount() const = 0;
};

// The additional costs of one owner (a booking, a contract group, a contract, a sub-hire, a
// refundable charge or a deposit forfeit). Positions count from 0.
class ICollAddCosts {
public:
    virtual ~ICollAddCosts() = default;
    // A charge line from the code, the quantity, the amount including tax and the remarks.
    virtual void Add(const QString& rateCode, Currency qty, Currency inclAmount, const QString& remarks) = 0;
    virtual void Clear() = 0;
    virtual void Remove(std::int16_t index) = 0;
    virtual std::int16_t Count() const = 0;
    virtual IAddCost& Item(std::int16_t index) = 0;
    virtual std::vector<std::shared_ptr<IAddCost>> NewEnum() const = 0;
    virtual Currency TotalExcl() const = 0;
    virtual Currency TotalTax() const = 0;
    virtual Currency TotalIncl() const = 0;
};

} // namespace qb
