#pragma once
// A customer category of a Pastel Partner company, one record of "accdcat.dat" per category: a
// 16-bit number, the key, and a 30-character name. One class per company version, all of one
// layout; they read only, and their setters change the object alone.

#include "ledgerlink/pastel/PastelRecord.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class CustCategoryRecord : public PastelRecord {
public:
    // Reads the category of the number; an unknown number or a file that does not open keeps
    // the fields. A number outside 0 to 255 has no key: error 5, the file closed first.
    void LoadFromID(std::int16_t pintCode);

    std::int16_t Code() const { return value<std::int16_t>(CodeField); }
    void setCode(std::int16_t v) { setValue(CodeField, v); }
    // Trimmed; written left-aligned, cut after thirty characters.
    QString Description() const;
    void setDescription(const QString& v) { setText(DescriptionField, v); }

protected:
    CustCategoryRecord();

private:
    static constexpr std::size_t CodeField = 0;
    static constexpr std::size_t DescriptionField = 1;
};

class clsCustCategoryVer06 : public CustCategoryRecord {
public:
    clsCustCategoryVer06() : CustCategoryRecord() {}
};

class clsCustCategoryVer07 : public CustCategoryRecord {
public:
    clsCustCategoryVer07() : CustCategoryRecord() {}
};

class clsCustCategoryVer08 : public CustCategoryRecord {
public:
    clsCustCategoryVer08() : CustCategoryRecord() {}
};

class clsCustCategoryVer09 : public CustCategoryRecord {
public:
    clsCustCategoryVer09() : CustCategoryRecord() {}
};

// Versions 10 and later.
class clsCustCategoryVer10 : public CustCategoryRecord {
public:
    clsCustCategoryVer10() : CustCategoryRecord() {}
};

} // namespace qb::ledgerlink::lib
