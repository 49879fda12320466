#pragma once
// The tax tables of a Pastel Partner company: the rates of the 99 tax types, the one record of
// "accprmtx.dat", and the texts of the 32 tax boxes and the 99 tax types, the one record of
// "acctdesc.dat". Index 0 answers 0 or the empty text without looking at the record. Read only.

#include "ledgerlink/pastel/PastelRecord.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class clsTaxParametersLegacy : public PastelRecord {
public:
    clsTaxParametersLegacy();
    // Reads the first record; a file that does not open leaves the rates as they were.
    void Load();
    QString CompanyPath() const { return DataPath(); }
    void setCompanyPath(const QString& path) { SetDataPath(path); }
    // Hundredths of a percent (1500 is 15 %); error 9 outside 0 to 99.
    std::int16_t TaxPercentage(std::int32_t taxType) const;
};

class TaxDescriptionLegacy : public PastelRecord {
public:
    TaxDescriptionLegacy();
    void Load();
    QString CompanyPath() const { return DataPath(); }
    void setCompanyPath(const QString& path) { SetDataPath(path); }
    // Trimmed; error 9 outside 0 to 32 and 0 to 99.
    QString TaxBoxDesc(std::int32_t box) const;
    QString TaxDesc(std::int32_t taxType) const;
};

} // namespace qb::ledgerlink::lib
