#pragma once
// Manufactures one sold bill-of-materials item in the Pastel Partner company while a shift is
// posted. Every failure is shown and logged in ErrorLog and goes no further, so the posting
// carries on with its next line; only a failure to write the log row reaches the caller.

#include "accounting/BomManufacturer.h"
#include "platform/types/Currency.h"

#include <QString>

#include <memory>

namespace qb {

class clsManufacture {
public:
    // Makes the component for the company folder; a failure leaves no component to call.
    clsManufacture();
    ~clsManufacture();
    clsManufacture(const clsManufacture&) = delete;
    clsManufacture& operator=(const clsManufacture&) = delete;

    void Manufacture(const QString& bomCode, const QString& storeCode, Currency quantity);

private:
    std::unique_ptr<BomManufacturer> m_component;
};

} // namespace qb
