#pragma once
// The suppliers of the company's own SupplierMaster as a supplier collection, the source of the
// supplier list when no accounting package is linked.

#include "core/KesResInterfaces.h"
#include "core/OwnCollection.h"

#include <array>

namespace qb {

// One supplier row. Address, DeliveryAddress and UserDefined take lines 1 to 5; another is the
// subscript error.
class ListedSupplier : public ISupplier {
public:
    struct Fields {
        QString Id, Description, Telephone, Fax, Mobile, Email;
        std::array<QString, 5> Address, DeliveryAddress, UserDefined;
    };

    ListedSupplier() = default;
    explicit ListedSupplier(Fields fields) : m_f(std::move(fields)) {}

    void NewSupplier() override { m_f = Fields{}; }
    // Reads the row of the code again; a code no longer there leaves the object empty but for it.
    void Refresh() override;
    // Writes the texts to the row of the code (added when missing); the supplier's other columns
    // and its link record are kept.
    void Save() override;

    QString Id() const override { return m_f.Id; }
    void setId(const QString& v) override { m_f.Id = v; }
    QString Description() const override { return m_f.Description; }
    void setDescription(const QString& v) override { m_f.Description = v; }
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
    QString UserDefined(std::int16_t line) const override { return OwnCollectionLine(m_f.UserDefined, line); }
    void setUserDefined(std::int16_t line, const QString& v) override { OwnCollectionLine(m_f.UserDefined, line) = v; }

private:
    Fields m_f;
};

namespace kessdk {

// The supplier collection over SupplierMaster, in code order when loaded.
class Suppliers : public ICollSuppliers {
public:
    void Add(std::shared_ptr<ISupplier> supplier) override { m_items.add(std::move(supplier)); }
    void Clear() override { m_items.clear(); }
    std::shared_ptr<ISupplier> GetSupplier(const QString& code) const override { return m_items.find(code); }
    void LoadAllSuppliers() override;
    void LoadNewSuppliers() override;
    void Remove(const Variant& index) override { m_items.remove(index); }
    void SortById(bool descending) override;
    void SortByDescription(bool descending) override;
    std::int32_t Count() const override { return m_items.count(); }
    std::shared_ptr<ISupplier> Item(const Variant& index) const override { return m_items.item(index); }
    std::vector<std::shared_ptr<ISupplier>> NewEnum() const override { return m_items.items(); }

private:
    OwnCollectionItems<ISupplier> m_items;
};

} // namespace kessdk

} // namespace qb
