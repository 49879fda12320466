/*
 * Keeps escalation settings (a percentage, a month and an initial amount) for a contract's fixed
 * cost lines of type 0 and reprices booking cost lines from them. SetContract comes first: it
 * binds the contract and fills the entries from the database, and the other methods work through
 * that pointer. Entries and lines are matched by rate code. After the contract's lines change, a
 * resync brings the entries back in step before they are applied or saved.
 */
#include "contracts/clsContractAddCostEsc.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractPeriods.h"
#include "contracts/clsContract.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

Currency AddCostEscalatedAmount(Currency initial, int escalationMonth, Currency percentage, const QDate& contractStart,
                                const QDate& arrival)
{
    Currency amount = initial;
    // Counts calendar months and ignores the days. A start of 15 March 2023 and an arrival on 10
    // February 2025 give 24 - 1 = 23 months; with January as the escalation month two of them
    // match, so 100.00 at 10 percent becomes 110.00, then 121.00. An arrival in the start month or
    // earlier keeps the initial amount.
    const int n = (arrival.year() - contractStart.year()) * 12 + (arrival.month() - contractStart.month());
    for (int j = 1; j <= n; ++j)
        if (contractStart.addMonths(j).month() == escalationMonth)
            amount = (amount + Currency::fromDouble(amount.toDouble() * (percentage.toDouble() / 100.0)))
                         .roundedAwayFromZero(2);
    return amount;
}

void clsContractAddCostEsc::SetContract(clsContract* contract)
{
    m_contract = contract;
    m_escalations.Clear();
    if (!contract || contract->Id() == 0)
        return;
    struct Row {
        QString rate;
        Variant percentage, month;
    };
    std::vector<Row> rows;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM ContractAdditionalCosts WHERE ContractNum = "_s + SqlNumber(contract->Id()),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            rows.push_back({rs->value(u"Rate"_s).toString().trimmed(), rs->value(u"EscPercentage"_s),
                            rs->value(u"EscMonth"_s)});
        rs->close();
    }
    for (const AddCostPtr& line : contract->ContractFixedAddCosts()) {
        if (line->AddCostType() != 0)
            continue;
        const AddCostEscalationPtr e = m_escalations.Add(line->RateCode(), Currency(), 1, line->Amount());
        // The first row with the rate wins; without one the entry keeps zero percent and January.
        for (const Row& row : rows) {
            if (row.rate.compare(line->RateCode(), Qt::CaseInsensitive) != 0)
                continue;
            e->EscalationPercentage =
                row.percentage.isNull() ? Currency() : Currency::fromDouble(row.percentage.toDouble());
            const int month = row.month.isNull() ? 0 : row.month.toInt32();
            e->EscalationMonth = static_cast<std::int16_t>(month == 0 ? 1 : month);
            break;
        }
    }
}

// Entries that still have a line keep their percentage and month and take the line's current
// amount; a new line of type 0 starts at zero percent in January.
void clsContractAddCostEsc::ResyncWithContractAddCosts()
{
    collContractAddCosts& lines = m_contract->ContractFixedAddCosts();
    for (const AddCostPtr& line : lines) {
        if (const AddCostEscalationPtr e = m_escalations.Find(line->RateCode()))
            e->InitialAmount = line->Amount();
        else if (line->AddCostType() == 0)
            m_escalations.Add(line->RateCode(), Currency(), 1, line->Amount());
    }
    // Runs backwards so that a removal does not shift the positions still to be visited.
    for (int i = m_escalations.Count(); i >= 1; --i) {
        const QString code = m_escalations.Item(i)->RateCode;
        if (std::none_of(lines.begin(), lines.end(), [&code](const AddCostPtr& l) { return l->RateCode() == code; }))
            m_escalations.RemoveAt(i);
    }
}

void clsContractAddCostEsc::ApplyEscalationToReservation(clsReservation& reservation) const
{
    for (const AddCostPtr& line : reservation.AddCosts()) {
        const AddCostEscalationPtr e = m_escalations.Find(line->RateCode());
        if (!e)
            continue;
        // Starts from the entry's initial amount, not the line's present one, so applying it twice
        // does not raise the price twice.
        line->setAmount(AddCostEscalatedAmount(e->InitialAmount, e->EscalationMonth, e->EscalationPercentage,
                                               m_contract->dateStart().date(), reservation.ArrivalDate().date()));
    }
}

void clsContractAddCostEsc::ApplyEscalations() const
{
    if (!m_contract)
        throw Error(91, u"Object variable or With block variable not set"_s);
    for (const ContractItemPtr& item : m_contract->ContractItems())
        for (const PeriodPtr& p : *item->Periods())
            if (const auto& r = p->Reservation(); r && !r->Invoiced())
                ApplyEscalationToReservation(*r);
}

void clsContractAddCostEsc::Save() const
{
    // Updates existing rows and inserts none, so the contract's cost lines must have been written
    // first.
    for (const AddCostEscalationPtr& e : m_escalations)
        ExecuteCompanySql(u"UPDATE ContractAdditionalCosts SET EscPercentage = "_s + SqlNumber(e->EscalationPercentage) +
                          u", EscMonth = "_s + SqlNumber(static_cast<std::int32_t>(e->EscalationMonth)) +
                          u" WHERE ContractNum = "_s + SqlNumber(m_contract->Id()) + u" AND Rate = "_s +
                          SqlString(e->RateCode));
}

} // namespace qb
