/*
 * Searches the service history and lays each hit out as a workbench row. The three Fill functions
 * supply a condition and its values to one shared reader, which adds item and site details from
 * the WorkbenchFacts passed in. Typed numbers go through wholeNumber first, so batch and
 * instruction searches refuse the same entries with the same messages. DueDateSearchRefusal does
 * that check for the due-date search and belongs before FillHistoryByDueDate.
 */
#include "hygiene/HistorySearch.h"

#include "hygiene/WorkbenchFilter.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString numberOf(const Variant& v) { return QString::number(fields::readInt32(v)); }
// Keeps the day alone, so a time stored with the value never reaches the list.
QString dateOf(const Variant& v) { return Variant(DateTime::fromDate(fields::readDate(v).date())).toString(); }

// The condition must hold one "?" for each value in params, in the same order. The area is tested
// after reading, because it comes from the site facts and not from the history row.
std::vector<WorkbenchRow> fill(const QString& condition, const QList<Variant>& params, WorkbenchFacts& facts,
                               const std::optional<QString>& areaCode = std::nullopt)
{
    std::vector<WorkbenchRow> out;
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM HygieneServiceHistory WHERE "_s + condition +
                                             u" ORDER BY DocumentNumber"_s,
                                         params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString site = fields::readText(rs->value(u"SiteNumber"_s));
        const WorkbenchFacts::Site& s = facts.site(site);
        // Without an area code a row is listed even when its site is not found; with one, a row of
        // an unknown site is dropped.
        if (areaCode && !(s.Found && s.AreaCode == *areaCode))
            continue;
        const QString item = fields::readText(rs->value(u"ItemCode"_s));
        // The fifteen cells follow the order of HistoryColumns, so a column added or moved there
        // must change here as well.
        out.push_back({{item, facts.ItemDescription(item), fields::readText(rs->value(u"DocumentNumber"_s)),
                        dateOf(rs->value(u"ServiceDate"_s)), fields::readText(rs->value(u"ServiceType"_s)),
                        numberOf(rs->value(u"BatchNumber"_s)), site, numberOf(rs->value(u"BookingNumber"_s)),
                        dateOf(rs->value(u"ServiceDueDate"_s)), fields::readText(rs->value(u"ServiceAgent"_s)),
                        numberOf(rs->value(u"UserID"_s)), fields::readText(rs->value(u"Instructions"_s)), s.AreaDescription,
                        s.Found ? s.Client : QString(), s.Found ? s.Address : QString()}});
    }
    return out;
}

// The typed number as a whole number, rounded; empty when it is not one or passes 32 bits.
std::optional<std::int64_t> wholeNumber(const QString& text, QString& message)
{
    // Tested before trimming: an entry of blanks passes here and gets the numerical message below.
    if (text.isEmpty()) {
        message = u"Please enter number"_s;
        return std::nullopt;
    }
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::round(value) > std::numeric_limits<std::int32_t>::max() ||
        std::round(value) < std::numeric_limits<std::int32_t>::min()) {
        message = u"Please enter a numerical value"_s;
        return std::nullopt;
    }
    // Halves round away from zero, so 12.5 gives 13 and -12.5 gives -13.
    return static_cast<std::int64_t>(std::llround(value));
}

} // namespace

std::vector<WorkbenchColumn> HistoryColumns()
{
    std::vector<WorkbenchColumn> out;
    // The columns of width 0 still take a place, which keeps the later cells under their headings.
    for (const auto& [heading, width] : std::initializer_list<std::pair<const char*, int>>{
             {"ItemCode", 1500}, {"Description", 3500}, {"Doc #", 1000}, {"Service Date", 1500}, {"Type", 900},
             {"Batch", 1500}, {"Site", 1500}, {"Hire #", 1000}, {"Serv Due Date", 1500}, {"Agent", 0},
             {"User Id", 0}, {"Instructions", 0}, {"Area", 1600}, {"Customer", 2000}, {"Delivery Address", 2000}})
        out.push_back({QString::fromUtf8(heading), width});
    return out;
}

std::vector<WorkbenchRow> FillHistoryByBatch(std::int32_t batchNumber, WorkbenchFacts& facts)
{
    return fill(u"BatchNumber = ?"_s, {Variant(batchNumber)}, facts);
}

std::vector<WorkbenchRow> FillHistoryBySINumber(const QString& documentNumber, WorkbenchFacts& facts)
{
    return fill(u"DocumentNumber = ?"_s, {Variant(documentNumber)}, facts);
}

std::vector<WorkbenchRow> FillHistoryByDueDate(const QDate& dueDate, const QString& agent, const QString& areaCode,
                                               WorkbenchFacts& facts)
{
    return fill(u"ServiceDueDate = ? AND ServiceAgent = ?"_s, {Variant(DateTime::fromDate(dueDate)), Variant(agent)},
                facts, areaCode);
}

std::optional<std::int32_t> ParseBatchNumber(const QString& text, QString& message)
{
    const auto n = wholeNumber(text, message);
    if (!n)
        return std::nullopt;
    // The cast loses nothing, since wholeNumber has already held the value to 32 bits.
    return static_cast<std::int32_t>(*n);
}

std::optional<QString> ParseSINumber(const QString& text, QString& message)
{
    const auto n = wholeNumber(text, message);
    if (!n)
        return std::nullopt;
    // The sign comes off before padding and goes back in front of the zeros: -5 gives SI-000005.
    // More than six digits stay whole, as in SI1234567. Working in 64 bits lets the lowest 32-bit
    // number be negated without overflow.
    const QString digits = QString::number(*n < 0 ? -*n : *n).rightJustified(6, u'0');
    return u"SI"_s + (*n < 0 ? u"-"_s : QString()) + digits;
}

QString DueDateSearchRefusal(const QString& areaText, const QString& agent)
{
    // The area is checked first, so when both choices are missing the user is told about the area.
    if (AreaCodeOfEntry(areaText) == u"XX"_s)
        return u"Please select area"_s;
    if (agent.isEmpty())
        return u"Please select Service Agent"_s;
    return QString();
}

} // namespace qb
