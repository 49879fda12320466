#pragma once
// The hire contract on one customer's own layout: the standard contract's sets without the end
// date, the billing interval and the logo, the first line's time as the start time, and no
// identity number for a corporate customer.

#include "contracts/documents/crHireContract.h"

namespace qb {

class crHireContractWendover : public crHireContract {
public:
    crHireContractWendover();

    void GenerateReport(clsGroupReservation& contract);
    void GenerateContractDocument(clsGroupReservation& contract, bool /*proForma*/) override { GenerateReport(contract); }

    static std::vector<docfield::Field> HeaderFields();

    QStringList ObjectNames() const override;

protected:
    void DefineHeaderFields() override;
    bool PersonIdOfCorporate() const override { return false; }
};

} // namespace qb
