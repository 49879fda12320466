#pragma once
// The system parameter record of a company, the one record of "accprmsy.dat": its three-character
// Version, whose first two bytes tell the newer layouts apart. Read only.

#include "ledgerlink/pastel/PastelRecord.h"

namespace qb::ledgerlink::lib {

class clsSystemParameters : public PastelRecord {
public:
    clsSystemParameters();
    void Load();
    // The three characters as they stand, blanks included.
    QString Version() const;
};

// The version-6 record: 911 bytes, the Version at 904. Blank until a load finds the file.
class clsSystemParametersVer06 : public PastelRecord {
public:
    clsSystemParametersVer06();
    void Load();
    QString Version() const;
};

} // namespace qb::ledgerlink::lib
