#pragma once
// The package's tax rates as the system's own tax types 1 to 99, in the order of their ids.

#include "ledgerlink/modLedgerlink/TaxSlots.h"

#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <array>
#include <cstdint>

namespace qb::ledgerlink::lib {

class EvoTaxSlots : public TaxSlots {
public:
    // The own tax type of the package's rate id, or -1.
    std::int32_t GetKestraTaxIDFromEVOTaxID(std::int32_t plngEvoID) const { return slotOfId(plngEvoID); }
    QString EvoTaxCode(std::int32_t slot) const { return codeAt(slot); }
    // The stored id; a slot never filled reads as -1.
    std::int32_t EvoTaxId(std::int32_t slot) const { return idAt(slot); }

    QString CompanyPath;

protected:
    static const QString FromTaxRates;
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
    void LoadFromByteArray(const ByteArray&) {}

private:
    std::array<QString, Slots + 1> m_description{};
};

} // namespace qb::ledgerlink::lib
