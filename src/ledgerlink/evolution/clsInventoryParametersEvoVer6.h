#pragma once
// The package's inventory defaults: the names of its first ten price lists, and fixed defaults
// for new items.

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class clsInventoryParametersEvoVer6 {
public:
    // A failing query keeps the names.
    void Load();
    void SetDataPath(const QString&) {}

    std::int16_t DefaultDiscountTyp() const { return m_defaultDiscountTyp; }
    bool DefaultFixed() const { return m_defaultFixed; }
    bool DefaultPhysical() const { return m_defaultPhysical; }
    bool DefaultSerialItem() const { return m_defaultSerialItem; }
    bool DefaultShowQty() const { return m_defaultShowQty; }
    QString DefaultUnit() const { return m_defaultUnit.trimmed(); }
    QString DftGroup() const { return m_dftGroup.trimmed(); }
    bool NumberPerUser() const { return m_numberPerUser; }
    // Slot 0 to 9; error 9 otherwise.
    const QString& RegimeDescription(std::int16_t index) const;

private:
    std::array<QString, 10> m_regimeDescription{};
    std::int16_t m_defaultDiscountTyp = 0;
    bool m_defaultFixed = false;
    bool m_defaultPhysical = false;
    bool m_defaultSerialItem = false;
    bool m_defaultShowQty = false;
    QString m_defaultUnit;
    QString m_dftGroup;
    bool m_numberPerUser = false;
};

} // namespace qb::ledgerlink::lib
