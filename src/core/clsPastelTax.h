#pragma once
// The tax-table object of the accounting side: creating it fills the program's tax table
// (TaxTypes, modGeneral/TaxArithmetic.h) from the own tax codes of KestraTax.

#include "core/collKestraTax.h"

#include <memory>

namespace qb {

class clsPastelTax {
public:
    // Fills the table at once; a database failure reaches the caller.
    clsPastelTax();
    // Entry 0 is code 0 "Tax Type 0" at 0%; entry n takes the description, percentage and index
    // of the own tax code n, and without one has an empty description, percentage 0 and index 0.
    // The percentage is written in the one fixed form ("12.5") whatever the workstation's number
    // format, and TaxRate reads it back in that form.
    void RefreshTaxDetails();
    // The own tax codes of the last fill, in code order.
    const collKestraTax& TaxCodes() const { return *m_codes; }
    // The tax list could not select a tax type: Abort ends the program; Retry and Ignore reload
    // the table for the caller to fill its list again.
    static void TaxConnectionError();

private:
    void LoadTaxCodes();

    std::unique_ptr<collKestraTax> m_codes = std::make_unique<collKestraTax>();
};

// The program's tax-table object: empty until the accounting start or a window that needs the
// table creates it.
std::unique_ptr<clsPastelTax>& PastelTax();

} // namespace qb
