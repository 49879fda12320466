#pragma once
// A supplier loaded, changed and saved without knowing whether an accounting package is linked:
// the package supplier when one of the Pastel family (Pastel Partner, Evolution, Xero) is linked,
// else the own supplier of SupplierMaster. The choice is made once, at creation. Errors of the
// chosen supplier reach the caller unchanged.

#include "statements/ISupplierRecord.h"

#include <memory>

namespace qb {

class clsSupplierKesToPas : public ISupplierRecord {
public:
    clsSupplierKesToPas();
    ~clsSupplierKesToPas() override;

    // Whether the package supplier was chosen.
    bool UsesPackage() const { return m_package; }

    void LoadFromId(const QString& number) override { m_chosen->LoadFromId(number); }
    void Save(const QString& code) override { m_chosen->Save(code); }
    QString Number() const override { return m_chosen->Number(); }
    void setNumber(const QString& v) override { m_chosen->setNumber(v); }
    QString Description() const override { return m_chosen->Description(); }
    void setDescription(const QString& v) override { m_chosen->setDescription(v); }
    QString Address(std::int16_t index) const override { return m_chosen->Address(index); }
    void setAddress(std::int16_t index, const QString& v) override { m_chosen->setAddress(index, v); }
    QString DeliveryAddress(std::int16_t index) const override { return m_chosen->DeliveryAddress(index); }
    void setDeliveryAddress(std::int16_t index, const QString& v) override { m_chosen->setDeliveryAddress(index, v); }
    QString UserDefined(std::int16_t index) const override { return m_chosen->UserDefined(index); }
    void setUserDefined(std::int16_t index, const QString& v) override { m_chosen->setUserDefined(index, v); }
    QString CellPhone() const override { return m_chosen->CellPhone(); }
    void setCellPhone(const QString& v) override { m_chosen->setCellPhone(v); }
    QString email() const override { return m_chosen->email(); }
    void setEmail(const QString& v) override { m_chosen->setEmail(v); }
    QString Fax() const override { return m_chosen->Fax(); }
    void setFax(const QString& v) override { m_chosen->setFax(v); }
    QString Telephone() const override { return m_chosen->Telephone(); }
    void setTelephone(const QString& v) override { m_chosen->setTelephone(v); }
    clsSupplierDetails& Details() override { return m_chosen->Details(); }
    bool ToPastel() const override { return m_chosen->ToPastel(); }
    void setToPastel(bool v) override { m_chosen->setToPastel(v); }
    bool UpdatePastel() const override { return m_chosen->UpdatePastel(); }
    void setUpdatePastel(bool v) override { m_chosen->setUpdatePastel(v); }

private:
    bool m_package = false;
    std::unique_ptr<ISupplierRecord> m_chosen;
};

} // namespace qb
