#pragma once
// The hire contract on the layout that shows every line's matrix discount: the price per item
// before the discount and the discount percentage beside the amount charged.

#include "contracts/documents/crHireContract.h"

namespace qb {

class crHireContractDiscount : public crHireContract {
public:
    crHireContractDiscount();

    static std::vector<docfield::Field> BookingLineFields();

protected:
    void DefineBookingLineFields() override;
    void FillLineExtras(clsReservation& line) override;
};

} // namespace qb
