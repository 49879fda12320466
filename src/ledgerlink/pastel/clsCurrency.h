#pragma once
// A currency of a Pastel Partner company, one record of "accfcurr.dat": code, description, the
// rates of this year's and last year's thirteen periods, the variance account and percentage,
// format, EU code and entry method. It only decodes bytes its caller read; before any, the texts
// hold NULs and the numbers 0.

#include "ledgerlink/pastel/PastelRecord.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class clsCurrencyVer14 : public PastelRecord {
public:
    clsCurrencyVer14();

    std::int16_t CurrCode() const { return value<std::int16_t>(CodeField); }
    // The texts trimmed of blanks at both ends.
    QString CurrDesc() const { return text(DescriptionField); }
    // Periods 1 to 13 as 0 to 12; error 9 outside.
    double RateThis(std::int16_t pintIndex) const;
    double RateLast(std::int16_t pintIndex) const;
    QString VarianceAccount() const { return text(VarianceAccountField); }
    double VariancePercentage() const { return value<double>(VariancePercentageField); }
    QString FieldFormat() const { return text(FieldFormatField); }
    QString EUcode() const { return text(EUcodeField); }
    // The entry-method byte in decimal: "0" or "1".
    QString EntryMethod() const;

private:
    static constexpr std::size_t CodeField = 0;
    static constexpr std::size_t DescriptionField = 1;
    static constexpr std::size_t RateThisField = 2;
    static constexpr std::size_t RateLastField = 15;
    static constexpr std::size_t VarianceAccountField = 28;
    static constexpr std::size_t VariancePercentageField = 29;
    static constexpr std::size_t FieldFormatField = 30;
    static constexpr std::size_t EUcodeField = 31;
    static constexpr std::size_t EntryMethodField = 32;
};

} // namespace qb::ledgerlink::lib
