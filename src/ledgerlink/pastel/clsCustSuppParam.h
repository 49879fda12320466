#pragma once
// The customer and supplier parameters of a company, the one record of "accprmdc.dat": the
// package's defaults for new accounts. Side 1 is customers, side 2 suppliers. One class per
// layout; read only. Until a load finds the file every number is 0 and every text NULs.

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/RecordLayout.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class CustSuppParamRecord : public PastelRecord {
public:
    // Reads the first record; a file that does not open leaves every value as it was.
    void Load();

    // Sides 1 and 2; error 9 for any other.
    std::uint8_t MonthOrDay(std::int16_t side) const;
    std::int16_t DefaultPayTerms(std::int16_t side) const;
    std::int16_t DefaultPriceRegime() const;
    std::int16_t DefaultInterestAfter() const;
    std::int32_t DefaultCreditLimit() const;
    std::int16_t DefaultDiscount() const;
    std::int16_t DefaultTerms(std::int16_t side) const;
    std::int16_t DefaultDocPrintOrEmail(std::int16_t side) const;
    std::int16_t DefaultStatementPrintOrEmail(std::int16_t side) const;
    std::int16_t DefaultAgedMessages(std::int16_t side) const;
    std::uint8_t DefaultOpenItem(std::int16_t side) const;
    std::uint8_t DefaultIncExc(std::int16_t side) const;
    // The stored category as a whole number in text ("07" gives "7"); "0" when it is none.
    QString DefaultCategory() const;
    // Untrimmed: all ten and sixteen characters.
    QString Freight(std::int16_t side) const;
    QString Ship(std::int16_t side) const;
    // Entries 1 to 32 of the term table; error 9 outside.
    std::int16_t TermDays(std::int16_t term) const;
    std::int32_t TermPercent(std::int16_t term) const;

protected:
    explicit CustSuppParamRecord(const RecordLayout& layout);
    std::size_t first(int member) const { return m_layout.first.at(static_cast<std::size_t>(member)); }
    std::size_t side(int member, std::int16_t side) const;

    QString supplierCategory() const;
    std::uint8_t useGRN() const;

private:
    const RecordLayout& m_layout;
};

class clsCustSuppParamVer06 : public CustSuppParamRecord {
public:
    clsCustSuppParamVer06();
};

// The version-7 package keeps the version-6 record.
class clsCustSuppParamVer07 : public CustSuppParamRecord {
public:
    clsCustSuppParamVer07();
};

class clsCustSuppParamVer08 : public CustSuppParamRecord {
public:
    clsCustSuppParamVer08();
};

class clsCustSuppParamVer09 : public CustSuppParamRecord {
public:
    clsCustSuppParamVer09();
};

// Versions 10 and later.
class clsCustSuppParamVer10 : public CustSuppParamRecord {
public:
    clsCustSuppParamVer10();
    // The two stored characters, untrimmed.
    QString DefaultSupplierCategory() const { return supplierCategory(); }
    // Non-zero when goods received notes are used.
    std::uint8_t UseGRN() const { return useGRN(); }
};

} // namespace qb::ledgerlink::lib
