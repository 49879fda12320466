/*
 * Prints the hire contract on a layout of its own by reusing the standard contract's steps with a
 * changed header set and without the logo step.
 */
#include "documents/crHireContractWendover.h"

using namespace Qt::StringLiterals;

namespace qb {

crHireContractWendover::crHireContractWendover()
    : crHireContract(u":/layouts/documents/crHireContractWendover.json"_s)
{
}

std::vector<docfield::Field> crHireContractWendover::HeaderFields()
{
    // TimeOut is replaced in place, so StartTime takes over its position in the list.
    std::vector<docfield::Field> fields = docfield::Without(crHireContract::HeaderFields(), {"EndDate", "Billing"});
    for (docfield::Field& f : fields)
        if (QLatin1StringView(f.name) == "TimeOut"_L1)
            f = {"StartTime", db::DataType::VarChar, 20};
    return fields;
}

// HeaderFields is static and not virtual, so this override is what makes the header use the list
// above.
void crHireContractWendover::DefineHeaderFields() { m_header = docfield::NewRecordset(HeaderFields()); }

QStringList crHireContractWendover::ObjectNames() const
{
    return {u"crGroupReservations"_s, u"crGroupAdditionalCosts"_s};
}

// As the standard contract, but this layout carries no logo.
void crHireContractWendover::GenerateReport(clsGroupReservation& contract)
{
    KeepContract(contract);
    BindBookingLines();
    BindAdditionalCosts();
    DefineHeaderFields();
    FillHeaderRecord();
    Database().SetDataSource(m_header);
}

} // namespace qb
