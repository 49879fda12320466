#pragma once
// A customer's account as the accounting package keeps it: the package's customer header and
// its statement lines of periods 1 to 13, with the signed total due.

#include "platform/report/CrystalReport.h"

#include <QStringList>

namespace qb {

class crPastelCustStatement : public report::CrystalReport {
public:
    crPastelCustStatement();

    // Fills the header, the lines and the total from the package's company folder (PastelPath).
    // The package's errors (no link installed, a code it refuses) reach the caller.
    void GenerateCustomerStatement(const QString& pstrCustomerCode);

    // The sections and objects the code writes, for the layout's test.
    static QStringList SectionNames();
    static QStringList ObjectNames();
};

} // namespace qb
