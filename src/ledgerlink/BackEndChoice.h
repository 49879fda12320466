#pragma once
// Which package's implementation the library's public objects serve: read from the workstation's
// registry values when an object is created. The Evolution check wins over the Xero one.

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class clsPastelEvoChecker {
public:
    // "EvoInt" reads "1".
    bool EvolutionInterface() const;
    // The text of "EvoVer"; "0" when it is missing.
    QString EvolutionVer() const;
};

class clsXeroChecker {
public:
    // "XeroInt" reads "1".
    bool XeroInterface() const;
};

enum class BackEnd { PastelPartner, Evolution, Xero, None };

// Evolution (versions 6, 7 and 10 only; any other version has no implementation), Xero, else
// Pastel Partner.
BackEnd ActiveBackEnd();
// The first two characters of the trimmed version text as a whole number; 0 when they are not one.
std::int32_t EvolutionClassVersion(const QString& evoVer);

} // namespace qb::ledgerlink::lib
