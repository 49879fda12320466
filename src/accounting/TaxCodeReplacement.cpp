/*
 * Recodes rows from one tax code to another and works out again the amounts that depend on the
 * rate. ReplaceTaxCode changes the master tables and UpdateRunningBusiness the open documents,
 * each committing only after its last part has returned. Additional costs are priced from a map of
 * charge prices that loadCharges fills once a run, at the percentage in m_newPercentage; lines
 * whose charge is not in the map gather in m_unpriced. The free functions for rounding, net price
 * and mark-up also serve the pre-update pages, so both use the same arithmetic.
 */
#include "accounting/TaxCodeReplacement.h"

#include "core/CompanyConnection.h"
#include "core/RowStamps.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Provisional, Confirmed and On Rent.
const QString OpenStatuses = u"Status IN ('P', 'D', 'L')"_s;

// Item charges and other charges share one kind, since both are rows of Rates.
constexpr std::int16_t SyncRentItem = 1;
constexpr std::int16_t SyncItemSubCategory = 3;
constexpr std::int16_t SyncRates = 4;

// The running business reads a missing tax code as 0, so code 0 takes the rows without one too.
QString carriesCode(const QString& column, std::int16_t code)
{
    // The brackets matter: callers join this condition to others with AND, which binds tighter
    // than OR. Code 0 on TaxCode gives (TaxCode = 0 OR TaxCode IS NULL), code 3 gives TaxCode = 3.
    return code == 0 ? u"("_s + column + u" = 0 OR "_s + column + u" IS NULL)"_s : column + u" = "_s + QString::number(code);
}

// Not rounded here, as quantities are read through it too and may need their four decimals;
// callers round the amounts they store.
Currency money(db::Recordset& rs, const QString& field)
{
    return NzTyped(rs.value(field), u"CURRENCY"_s).toCurrency();
}

void flagWhenMaster(std::int16_t kind)
{
    if (SyncMasterOn())
        FlagSyncChange(kind);
}

// The code is used as the position in the tax table. A code outside the table or a percentage that
// is not a number throws, so a run cannot go on with a made-up rate.
Currency percentageOf(std::int16_t code)
{
    if (code < 0 || code >= TaxTypeCount)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    const std::optional<Currency> rate =
        Currency::parseStored(TaxTypes()[static_cast<std::size_t>(code)].TaxPercentage.trimmed());
    if (!rate)
        throw Error::typeMismatch();
    return *rate;
}

} // namespace

TaxCodeLists FillTaxCodeLists(std::int32_t defaultTaxType)
{
    TaxCodeLists lists;
    for (const TaxType& slot : TaxTypes()) {
        if (slot.TaxDescription.isEmpty())
            continue;
        const std::int16_t code = static_cast<std::int16_t>(slot.TaxCode.toInt());
        // Taken before the entry is added, so the size is the position the entry is about to get.
        // Positions differ from codes once a slot is skipped: with descriptions only in slots 0
        // and 2, the third slot's entry stands at position 1. If two slots share the default code,
        // the later one wins.
        if (code == defaultTaxType)
            lists.DefaultPosition = static_cast<int>(lists.Entries.size());
        lists.Entries.push_back(
            {code, slot.TaxCode + u" - "_s + slot.TaxDescription + u" ("_s + slot.TaxPercentage + u"%)"_s});
    }
    return lists;
}

std::optional<std::int16_t> TaxCodeOfListText(const QString& text)
{
    bool ok = false;
    // Two characters are enough because FillTaxCodeLists puts a blank after the code: "7 - ..."
    // gives "7 ", trimmed to 7. A dash directly after a single digit would make the conversion
    // fail and return nothing.
    const int code = text.left(2).trimmed().toInt(&ok);
    if (!ok || code < 0 || code >= TaxTypeCount)
        return std::nullopt;
    return static_cast<std::int16_t>(code);
}

Currency RoundToCents(Currency amount)
{
    // The scaled value counts ten-thousandths, so a hundred of them make a cent. 1.2350 is 12350:
    // 123 cents and a rest of 50, and as 123 is odd it becomes 1.24. 1.2450 has 124 cents and the
    // same rest, and stays 1.24. Division cuts towards zero, so negative amounts have a negative
    // rest and step down: -1.2350 becomes -1.24.
    const std::int64_t scaled = amount.scaled();
    std::int64_t cents = scaled / 100;
    const std::int64_t rest = scaled % 100;
    const std::int64_t away = rest < 0 ? -rest : rest;
    if (away > 50 || (away == 50 && cents % 2 != 0))
        cents += scaled < 0 ? -1 : 1;
    return Currency::fromScaled(cents * 100);
}

Currency ExclusiveOfTax(Currency inclusive, std::int16_t taxCode)
{
    bool isInclusive = true;
    return RoundToCents(Variant(ConvertTaxInclusion(Variant(inclusive), taxCode, isInclusive)).toCurrency());
}

Currency MarkupOverCost(Currency exclusive, Currency cost)
{
    // Avoids dividing by zero. Otherwise a price of 100.00 over a cost of 80.00 gives 25.00, and a
    // price below the cost gives a negative mark-up.
    if (cost == Currency())
        return Currency::fromInt(100);
    return RoundToCents(Currency::fromDouble((exclusive - cost).toDouble() / cost.toDouble() * 100.0));
}

TaxCodeReplacement::TaxCodeReplacement(std::int16_t currentCode, std::int16_t newCode)
    : m_current(currentCode), m_new(newCode)
{
    // Does not throw: an unusable code or percentage leaves 0 here. UpdateRunningBusiness reads
    // the percentage again through percentageOf, which does throw, whereas a part called on its
    // own works with this value.
    if (newCode >= 0 && newCode < TaxTypeCount)
        m_newPercentage =
            Currency::parseStored(TaxTypes()[static_cast<std::size_t>(newCode)].TaxPercentage.trimmed()).value_or(Currency());
}

void TaxCodeReplacement::ReplaceTaxCode(TaxCodeScope scope, bool subCategories)
{
    // An exception in any part leaves the function before the commit, which undoes the parts
    // already run.
    db::TransactionGuard guard(CompanyConnection());
    if (scope != TaxCodeScope::Charges) {
        UpdateItemsTaxCode();
        UpdateItemChargesTaxCode();
    }
    if (scope != TaxCodeScope::Items)
        UpdateChargesTaxCode();
    if (scope != TaxCodeScope::Charges && subCategories)
        UpdateSubCategoriesTaxCode();
    guard.commit();
}

void TaxCodeReplacement::UpdateRunningBusiness()
{
    // Clears what an earlier run left, so that charge prices changed since then are read anew and
    // the list of unpriced costs covers this run alone. The percentage is checked before the
    // transaction opens.
    m_unpriced.clear();
    m_chargesLoaded = false;
    m_newPercentage = percentageOf(m_new);
    db::TransactionGuard guard(CompanyConnection());
    if (SameCodes())
        UpdateFixedTermBookingsTaxCode();
    else
        UpdateBookingsTaxCode();
    UpdateContractsCosts();
    // With equal codes this and the quotation part write the code the lines already carry; for
    // code 0 they also fill in 0 where the code was missing.
    UpdateWorkOrderLinesTaxCode();
    UpdateQuotationLinesTaxCode();
    guard.commit();
}

// Works row by row, since each charge's mark-up depends on its own price and cost. The static
// recordset keeps the rows to be walked apart from the updates that take them out of the
// selection.
void TaxCodeReplacement::UpdateChargesTaxCode()
{
    // The tax-inclusive price stays: the new rate changes the price without tax, and the mark-up
    // follows it.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Rate, Markup, CostPrice, TaxCode FROM Rates WHERE TaxCode = ? AND (Item = False OR Item IS NULL)"_s,
        {Variant(m_current)}, db::CursorType::Static, db::LockType::ReadOnly);
    const Variant stamp(clock::now());
    for (; !rs->eof(); rs->moveNext()) {
        const Variant code = rs->value(u"Code"_s);
        const Currency price = RoundToCents(money(*rs, u"Rate"_s));
        const Currency cost = RoundToCents(money(*rs, u"CostPrice"_s));
        const Currency exclusive = ExclusiveOfTax(price, m_new);
        // Without a price the mark-up over any cost would come out as -100, so the stored mark-up
        // is left alone and only code and stamp change.
        if (exclusive != Currency())
            ExecuteCompanySql(u"UPDATE Rates SET TaxCode = ?, ChangeTimeStamp = ?, Markup = ? WHERE Code = ?"_s,
                              {Variant(m_new), stamp, Variant(MarkupOverCost(exclusive, cost)), code});
        else
            ExecuteCompanySql(u"UPDATE Rates SET TaxCode = ?, ChangeTimeStamp = ? WHERE Code = ?"_s,
                              {Variant(m_new), stamp, code});
    }
    rs->close();
    flagWhenMaster(SyncRates);
}

void TaxCodeReplacement::UpdateItemsTaxCode()
{
    ExecuteCompanySql(u"UPDATE Item SET TaxCode = ?, ChangeTimeStamp = ? WHERE TaxCode = ?"_s,
                      {Variant(m_new), Variant(clock::now()), Variant(m_current)});
    flagWhenMaster(SyncRentItem);
}

void TaxCodeReplacement::UpdateItemChargesTaxCode()
{
    // Prices and mark-ups of item charges stay as they are.
    ExecuteCompanySql(u"UPDATE Rates SET TaxCode = ?, ChangeTimeStamp = ? WHERE TaxCode = ? AND Item = True"_s,
                      {Variant(m_new), Variant(clock::now()), Variant(m_current)});
    flagWhenMaster(SyncRates);
}

void TaxCodeReplacement::UpdateSubCategoriesTaxCode()
{
    ExecuteCompanySql(u"UPDATE ItemSubCategory SET ChangeTimeStamp = ?, TaxCode = ? WHERE TaxCode = ?"_s,
                      {Variant(clock::now()), Variant(m_new), Variant(m_current)});
    flagWhenMaster(SyncItemSubCategory);
}

void TaxCodeReplacement::UpdateBookingsTaxCode() { recodeBookings(false); }

void TaxCodeReplacement::UpdateFixedTermBookingsTaxCode() { recodeBookings(true); }

// The parameters must follow the order of the set list, percentage before code. With equal codes
// the update still matters, because it brings the bookings to the percentage now in the tax table.
void TaxCodeReplacement::recodeBookings(bool fixedTermOnly)
{
    const QString fixedTerm = fixedTermOnly ? u" AND FixedTerm = True"_s : QString();
    // Stamped, so that a booking window holding an older copy is refused at its save.
    UpdateStampedRows(u"Bookings"_s, u"TaxPerc = ?, TaxCode = ?"_s,
                      OpenStatuses + fixedTerm + u" AND "_s + carriesCode(u"TaxCode"_s, m_current),
                      {Variant(m_newPercentage), Variant(m_new)});
    // Whatever the booking's own code, its costs of the current code are priced again.
    UpdateBookingCostsTaxCode(fixedTermOnly);
}

void TaxCodeReplacement::loadCharges()
{
    if (m_chargesLoaded)
        return;
    m_charges.clear();
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Code, Rate FROM Rates"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Keys are case folded here and in chargePrice, so a cost line finds its charge whatever the
    // letter case. Should two codes fold to the same key, the one read last stays.
    for (; !rs->eof(); rs->moveNext())
        m_charges.insert(NzTyped(rs->value(u"Code"_s), u"STRING"_s).toString().toCaseFolded(), money(*rs, u"Rate"_s));
    rs->close();
    m_chargesLoaded = true;
}

std::optional<Currency> TaxCodeReplacement::chargePrice(const QString& code) const
{
    const auto found = m_charges.constFind(code.toCaseFolded());
    if (found == m_charges.constEnd())
        return std::nullopt;
    return *found;
}

void TaxCodeReplacement::UpdateBookingCostsTaxCode(bool fixedTermOnly)
{
    // Chooses bookings by status and term, not by tax code, so it still finds them after
    // recodeBookings has given them the new code.
    const QString bookings = u"SELECT BookingNumber FROM Bookings WHERE "_s + OpenStatuses +
                             (fixedTermOnly ? u" AND FixedTerm = True"_s : QString());
    repriceCosts({u"ReservationAdditionalCosts"_s, u"ReservationNum"_s, u"RateCode"_s, u"InclCharge"_s, u"Booking "_s},
                 bookings);
}

void TaxCodeReplacement::UpdateContractsCosts() { UpdateContractCostsTaxCode(); }

void TaxCodeReplacement::UpdateContractCostsTaxCode()
{
    repriceCosts({u"GroupAdditionalCosts"_s, u"GroupNum"_s, u"Rate"_s, u"Amount"_s, u"Contract "_s},
                 u"SELECT Number FROM Groups WHERE "_s + OpenStatuses);
}

// The cost lines of the current code whose owner the selection names, priced again from their
// charge at the new code; a line whose charge is gone keeps its price and is listed.
void TaxCodeReplacement::repriceCosts(const CostTable& table, const QString& owners)
{
    // Table and column names come from the CostTable and go straight into the SQL, so they must be
    // fixed names from this class and not data.
    loadCharges();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Id, "_s + table.owner + u", "_s + table.charge + u", Qty FROM "_s + table.name +
            u" WHERE Type = 0 AND "_s + carriesCode(u"TaxCode"_s, m_current) + u" AND "_s + table.owner + u" IN ("_s +
            owners + u") ORDER BY Id"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    const double rate = m_newPercentage.toDouble();
    const QString update = u"UPDATE "_s + table.name + u" SET "_s + table.amount +
                           u" = ?, TaxCode = ?, TaxPerc = ?, ExclCharge = ? WHERE Id = ?"_s;
    for (; !rs->eof(); rs->moveNext()) {
        const QString charge = NzTyped(rs->value(table.charge), u"STRING"_s).toString();
        const std::optional<Currency> price = chargePrice(charge);
        if (!price) {
            m_unpriced.push_back({table.ownerWord + rs->value(table.owner).toString(), charge});
            continue;
        }
        // The amount is rounded first and the exclusive charge is taken from the rounded amount,
        // so the two stored figures belong together. Quantity 2 at 57.50 gives 115.00, and at 15%
        // 115.00 * 100 / 115 gives 100.00.
        const Currency amount = RoundToCents(money(*rs, u"Qty"_s) * *price);
        const Currency exclusive = RoundToCents(Currency::fromDouble(amount.toDouble() * 100.0 / (rate + 100.0)));
        ExecuteCompanySql(update, {Variant(amount), Variant(m_new), Variant(m_newPercentage), Variant(exclusive),
                                   rs->value(u"Id"_s)});
    }
    rs->close();
}

void TaxCodeReplacement::UpdateWorkOrderLinesTaxCode()
{
    // Only work orders still in the workshop; line amounts stay.
    ExecuteCompanySql(u"UPDATE WorkOrderLines SET TaxCode = ? WHERE "_s + carriesCode(u"TaxCode"_s, m_current) +
                          u" AND WorkOrderCode IN (SELECT Number FROM WorkOrderHeader WHERE Status = 'Workshop')"_s,
                      {Variant(m_new)});
}

void TaxCodeReplacement::UpdateQuotationLinesTaxCode()
{
    ExecuteCompanySql(u"UPDATE QuotationLines SET TaxCode = ? WHERE "_s + carriesCode(u"TaxCode"_s, m_current),
                      {Variant(m_new)});
}

} // namespace qb
