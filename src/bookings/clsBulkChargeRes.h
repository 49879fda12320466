#pragma once
// One booking of a bulk charge update: the booking, its cost line that carries the charge (the
// very line in the booking's cost collection) and its customer, when one was found.

#include "core/KesResInterfaces.h"

#include <memory>

namespace qb {

class clsAddCost;
class clsReservation;

class clsBulkChargeRes {
public:
    void SetAddCostDetails(std::shared_ptr<clsAddCost> pobjAddCost) { m_addCost = std::move(pobjAddCost); }
    void SetCustomerDetails(std::shared_ptr<ICustomer> pobjCustomer) { m_customer = std::move(pobjCustomer); }
    void SetReservationDetails(std::shared_ptr<clsReservation> pobjReservation)
    {
        m_reservation = std::move(pobjReservation);
    }
    // Saves the booking under its own number; neither the cost line nor the customer.
    void Save();
    const std::shared_ptr<ICustomer>& Customer() const { return m_customer; }
    const std::shared_ptr<clsReservation>& Reservation() const { return m_reservation; }
    const std::shared_ptr<clsAddCost>& AddCost() const { return m_addCost; }

private:
    std::shared_ptr<clsReservation> m_reservation;
    std::shared_ptr<clsAddCost> m_addCost;
    std::shared_ptr<ICustomer> m_customer;
};

} // namespace qb
