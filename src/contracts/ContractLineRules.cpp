/*
 * Decides which items may be added to a contract and whether a line may be taken off it. For
 * adding, the codes booked in the period are collected first and the branch's candidate items are
 * then filtered against them. For removal, RemovalFactsOf gathers settings and line values into a
 * plain struct, CheckLineRemoval judges that struct alone, and LineRemovalMessage words the
 * result. Keeping the facts separate lets the rules run without a database.
 */
#include "contracts/ContractLineRules.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }
bool flag(const Variant& v) { return NzTyped(v, u"BOOLEAN"_s).toBool(); }
// The argument is a position in the status table, not a code, so reordering that table would
// change which bookings count as free below.
QString statusCode(int entry) { return StatusTable()[static_cast<std::size_t>(entry)].Code; }

} // namespace

QString ContractItemListSql(bool useSupplierPricing, const ContractPricingOptions& boxes, std::int32_t branchId)
{
    // The parentheses are needed because AND binds tighter than OR. Without them the branch and
    // disposal conditions would apply to 'Plant' only, and the monthly condition to 'Hygiene'
    // only.
    const QString serialKinds = u"([Type] = 'Plant' OR [Type] = 'Serial' OR [Type] = 'Hygiene')"_s;
    QString kind;
    // Only the value 1 counts as ticked. With container and recovery both 1, the container test
    // comes first and wins.
    if (boxes.monthlyContainer == 1)
        kind = u"[Type] = 'Container'"_s;
    else if (boxes.monthlyBilled == 1)
        kind = serialKinds + u" AND MonthlyBilledItem = True"_s;
    else if (boxes.monthlyRecovery == 1)
        kind = u"[Type] = 'Recovery'"_s;
    else
        kind = serialKinds;
    if (useSupplierPricing)
        kind += u" AND SubhireItem = False"_s;
    return u"SELECT Code, PlantNumber, Registration, Description, IsLinkCode, MaintenanceDue, [Type], Barcode FROM Item "
           u"WHERE Code NOT LIKE 'ZGR%' AND IsKitItem = False AND Disposed = False AND Branch = "_s +
           SqlNumber(branchId) + u" AND "_s + kind + u" ORDER BY Code"_s;
}

std::vector<ContractItemRow> AvailableContractItems(const ContractPricingOptions& boxes, std::int32_t branchId,
                                                    const DateTime& startDate, const DateTime& endDate)
{
    // A set rather than a walk over the two ordered lists: the database orders and compares codes
    // without case, so a walk comparing with case would pass over a booked code.
    QSet<QString> booked;
    // Two periods overlap when each starts no later than the other ends, and both end days count.
    // For a hire from the 10th to the 12th, a booking from the 12th to the 15th blocks the item,
    // while one starting on the 13th does not.
    for (auto rs = readOnly(u"SELECT DISTINCT ItemCode FROM Bookings WHERE ArrivalDate <= "_s + SqlDate(endDate) +
                            u" AND DepartureDate >= "_s + SqlDate(startDate) + u" AND Status <> "_s +
                            SqlString(statusCode(4)) + u" AND Status <> "_s + SqlString(statusCode(11)) +
                            u" AND Status <> "_s + SqlString(statusCode(0)) + u" ORDER BY ItemCode"_s);
         !rs->eof(); rs->moveNext())
        booked.insert(text(rs->value(u"ItemCode"_s)).toCaseFolded());

    std::vector<ContractItemRow> rows;
    for (auto rs = readOnly(ContractItemListSql(Parameters()->UseSupplierPricing(), boxes, branchId)); !rs->eof();
         rs->moveNext()) {
        const QString code = text(rs->value(u"Code"_s));
        // The set holds folded codes, so the lookup must fold too: a booking for "ab1" then blocks
        // item "AB1". The row itself keeps the code as stored.
        if (flag(rs->value(u"IsLinkCode"_s)) || booked.contains(code.toCaseFolded()))
            continue;
        rows.push_back({code, text(rs->value(u"PlantNumber"_s)), text(rs->value(u"Registration"_s)),
                        text(rs->value(u"Description"_s)), flag(rs->value(u"MaintenanceDue"_s)),
                        text(rs->value(u"Type"_s)), text(rs->value(u"Barcode"_s))});
    }
    return rows;
}

LineRemovalFacts RemovalFactsOf(clsReservation& line, const clsGroupReservation& contract)
{
    LineRemovalFacts facts;
    facts.itemCode = line.ItemCode();
    facts.status = line.Status();
    // A line without an item gets an empty type, so the non-serial rule cannot match it.
    facts.itemType = line.Item() ? line.Item()->ItemType() : QString();
    facts.incrementDate = contract.IncrementDate();
    facts.contractStart = contract.dateStart();
    facts.rainDays = line.NumberOfRainDay();
    facts.supervisorForRemoval = Parameters()->SupPromptForItemRemove();
    // Without POS parameters this is false, and the one-day rule applies in full.
    facts.allowItemReturn = POSParameter() && POSParameter()->AllowItemReturn();
    facts.cancelWithBalance = Parameters()->CancelReservation();
    // When skipped, outstanding keeps its default, which is harmless because CheckLineRemoval
    // tests the same setting before using it. Rounding drops fractions below half a cent: 0.004
    // becomes 0.00 and does not refuse.
    if (!facts.cancelWithBalance)
        facts.outstanding =
            (line.GetInvTotalGroupCancel() - line.GetReceiptTotalGroupCancel()).roundedAwayFromZero(2);
    return facts;
}

LineRemoval CheckLineRemoval(const LineRemovalFacts& facts, const std::function<bool()>& authoriseSupervisor)
{
    if (facts.itemCode.startsWith(u"ZGR"_s))
        return LineRemoval::ContainerLine;
    // The callback stands last in the condition, so it runs only when the setting and status both
    // call for it. It must hold a function, as calling an empty std::function throws.
    if (facts.supervisorForRemoval && (facts.status == u"L"_s || facts.status == u"A"_s || facts.status == u"D"_s) &&
        !authoriseSupervisor())
        return LineRemoval::SupervisorRefused;
    if (facts.itemType == u"Non-Serial"_s)
        return LineRemoval::NonSerial;
    // Only the dates are compared, so times within the same day never refuse. A start on 1 March
    // with an increment date of 2 March refuses unless item returns are allowed.
    if (facts.incrementDate.date() > facts.contractStart.date() && !facts.allowItemReturn)
        return LineRemoval::MoreThanOneDay;
    if (facts.rainDays > Currency())
        return LineRemoval::RainDays;
    if (!facts.cancelWithBalance && facts.outstanding > Currency())
        return LineRemoval::AmountOutstanding;
    return LineRemoval::Allowed;
}

QString LineRemovalMessage(LineRemoval result, const LineRemovalFacts& facts)
{
    switch (result) {
    case LineRemoval::Allowed: return {};
    case LineRemoval::ContainerLine: return u"Unable to remove! "_s;
    case LineRemoval::SupervisorRefused: return u"Invalid supervisor password."_s;
    case LineRemoval::NonSerial: return u"Unable to remove! - Non-Serial Item. Remove from Non-Serial TAB"_s;
    case LineRemoval::MoreThanOneDay: return u"Unable to remove! - Item more than one day on rent"_s;
    case LineRemoval::RainDays: return u"Unable to remove! - Rain/Off-Hire days must first be removed"_s;
    case LineRemoval::AmountOutstanding:
        // The amount comes from the same facts that were checked; 125.5 reads "125.50".
        return u"Unable to remove! Amount outstanding: "_s + vbFormat(Variant(facts.outstanding), u"0.00"_s);
    }
    return {};
}

} // namespace qb
