#include "statements/clsSupplierKesToPas.h"

#include "accounting/clsSupplierPastel.h"
#include "core/AccountingWorkstation.h"
#include "statements/clsSupplierKestra.h"

namespace qb {

namespace {

// One supplier class behind the interface; the marks exist on the own supplier only.
template <class S>
class SupplierRecordOf : public ISupplierRecord {
public:
    void LoadFromId(const QString& number) override { m_s.LoadFromId(number); }
    void Save(const QString& code) override { m_s.Save(code); }
    QString Number() const override { return m_s.Number(); }
    void setNumber(const QString& v) override { m_s.setNumber(v); }
    QString Description() const override { return m_s.Description(); }
    void setDescription(const QString& v) override { m_s.setDescription(v); }
    QString Address(std::int16_t index) const override { return m_s.Address(index); }
    void setAddress(std::int16_t index, const QString& v) override { m_s.setAddress(index, v); }
    QString DeliveryAddress(std::int16_t index) const override { return m_s.DeliveryAddress(index); }
    void setDeliveryAddress(std::int16_t index, const QString& v) override { m_s.setDeliveryAddress(index, v); }
    QString UserDefined(std::int16_t index) const override { return m_s.UserDefined(index); }
    void setUserDefined(std::int16_t index, const QString& v) override { m_s.setUserDefined(index, v); }
    QString CellPhone() const override { return m_s.CellPhone(); }
    void setCellPhone(const QString& v) override { m_s.setCellPhone(v); }
    QString email() const override { return m_s.email(); }
    void setEmail(const QString& v) override { m_s.setEmail(v); }
    QString Fax() const override { return m_s.Fax(); }
    void setFax(const QString& v) override { m_s.setFax(v); }
    QString Telephone() const override { return m_s.Telephone(); }
    void setTelephone(const QString& v) override { m_s.setTelephone(v); }
    clsSupplierDetails& Details() override { return m_s.Details(); }

    bool ToPastel() const override
    {
        if constexpr (requires(const S& s) { s.ToPastel(); })
            return m_s.ToPastel();
        else
            return false;
    }
    void setToPastel(bool v) override
    {
        if constexpr (requires(S& s) { s.setToPastel(v); })
            m_s.setToPastel(v);
    }
    bool UpdatePastel() const override
    {
        if constexpr (requires(const S& s) { s.UpdatePastel(); })
            return m_s.UpdatePastel();
        else
            return false;
    }
    void setUpdatePastel(bool v) override
    {
        if constexpr (requires(S& s) { s.setUpdatePastel(v); })
            m_s.setUpdatePastel(v);
    }

private:
    S m_s;
};

} // namespace

clsSupplierKesToPas::clsSupplierKesToPas() : m_package(UsePastelInterface())
{
    if (m_package)
        m_chosen = std::make_unique<SupplierRecordOf<clsSupplierPastel>>();
    else
        m_chosen = std::make_unique<SupplierRecordOf<clsSupplierKestra>>();
}

clsSupplierKesToPas::~clsSupplierKesToPas() = default;

} // namespace qb
