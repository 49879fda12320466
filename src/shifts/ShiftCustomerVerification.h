#pragma once
// The checks that prepare a clean cash-up: every customer of the closed shifts must be in the
// package (a missing one is marked to be sent at the next sign-in), and the company's copy of
// the package's cost codes rebuilt before the cost-code check.

#include "shifts/CashUpPackage.h"
#include "shifts/CheckReportPage.h"

namespace qb {

class ShiftCustomerVerification {
public:
    ShiftCustomerVerification(CashUpPackage& package, CashUpInterface link, CheckProgress progress = {});

    // Every closed shift of the grid, whatever the option; true when a customer was missing
    // (with Xero, also while an import is pending).
    bool VerifyShiftCustomers(const CashUpShiftChoice& shifts);
    // With Xero the copy stays empty.
    void RefreshCostCodes();

private:
    CashUpPackage& m_package;
    CashUpInterface m_link;
    CheckProgress m_progress;
};

} // namespace qb
