#include "documents/crHireContractWendover.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

crHireContractWendover::crHireContractWendover()
    : crHireContract(u":/layouts/documents/crHireContractWendover.json"_s)
{
}

std::vector<docfield::Field> crHireContractWendover::HeaderFields()
{
    std::vector<docfield::Field> fields = crHireContract::HeaderFields();
    const auto dropped = [](const docfield::Field& f) {
        const QLatin1StringView name(f.name);
        return name == "EndDate"_L1 || name == "Billing"_L1;
    };
    fields.erase(std::remove_if(fields.begin(), fields.end(), dropped), fields.end());
    for (docfield::Field& f : fields)
        if (QLatin1StringView(f.name) == "TimeOut"_L1)
            f = {"StartTime", db::DataType::VarChar, 20};
    return fields;
}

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
