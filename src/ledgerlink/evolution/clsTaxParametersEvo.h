#pragma once
// The package's tax rates as the system's own tax types 1 to 99: type n is the n-th rate in the
// order of its id. Slot 0 and slots above 99 read as empty; a negative slot is error 9.

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class EvoTaxSlots {
public:
    // The own tax type of the package's rate id, or -1.
    std::int32_t GetKestraTaxIDFromEVOTaxID(std::int32_t plngEvoID) const;
    QString EvoTaxCode(std::int32_t slot) const;
    // The stored id; a slot never filled reads as -1.
    std::int32_t EvoTaxId(std::int32_t slot) const;

    QString CompanyPath;

protected:
    static constexpr std::int32_t Slots = 99;
    static const QString FromTaxRates;
    // Whether n is a slot of the table (1 to 99); error 9 for a negative n.
    static bool inTable(std::int32_t n);

    std::array<QString, Slots + 1> m_code{};
    std::array<std::int32_t, Slots + 1> m_id{};
};

class clsTaxParametersEvo : public EvoTaxSlots {
public:
    // Reads the rates into the slots; a failing query leaves them as they are.
    void Load();
    // Hundredths of a percent: 15 % is 1500.
    std::int32_t TaxPercentage(std::int32_t slot) const;

private:
    std::array<std::int32_t, Slots + 1> m_percentage{};
};

class TaxDescriptionEvo : public EvoTaxSlots {
public:
    void Load();
    QString TaxDesc(std::int32_t pintIndex) const;
    QString TaxBoxDesc(std::int32_t) const { return QString(); }
    // The package has no tax records to read from bytes.
    void LoadFromByteArray(const QByteArray&) {}

private:
    std::array<QString, Slots + 1> m_description{};
};

} // namespace qb::ledgerlink::lib
