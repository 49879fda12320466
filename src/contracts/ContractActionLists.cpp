/*
 * Decides what the item actions of a contract may do, working only on status codes, item types and
 * cell texts passed in. ItemActionRefusal judges the contract as a whole, LineListedForAction
 * picks lines by their own status, and LineTickedForAction presets the tick from the texts of a
 * row. InvoiceButtonCaption stands apart and needs the status texts of the full list. No state is
 * kept between calls.
 */
#include "contracts/ContractActionLists.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool statusIn(const QString& status, std::initializer_list<const char16_t*> codes)
{
    for (const char16_t* c : codes)
        if (status == QString::fromUtf16(c))
            return true;
    return false;
}

// The deposit container's item codes begin so.
bool containerCode(const QString& itemCode) { return itemCode.startsWith(u"ZGR"_s); }

bool listedForReturn(const ActionLineFacts& line)
{
    // A container is accepted before the type and quantity tests, so it is listed whatever its
    // InProcess and QtyMain hold.
    if (containerCode(line.ItemCode))
        return true;
    const QString& t = line.ItemType;
    if (t == u"Serial"_s || t == u"Hygiene"_s || t == u"Plant"_s || t == u"Container"_s || t == u"Recovery"_s)
        return line.InProcess == 0;
    if (t == u"Non-Serial"_s)
        return line.QtyMain == 0;
    return false;
}

} // namespace

QString ItemActionRefusal(int action, const QString& contractStatus, bool allowRainDayProvisional)
{
    if (action == ActionRainDay) {
        // The option widens rain days from L alone to P and D as well. LineListedForAction applies
        // the same option to the line's status, so the two must change together.
        const bool allowed = contractStatus == u"L"_s ||
                             (allowRainDayProvisional && statusIn(contractStatus, {u"P", u"D"}));
        return allowed ? QString() : QString::fromUtf16(RainDayRefusedMessage);
    }
    if (action == ActionProvisional && !statusIn(contractStatus, {u"L", u"D", u"P"}))
        return QString::fromUtf16(ProvisionalRefusedMessage);
    return {};
}

bool LineListedForAction(int action, const ActionLineFacts& line, bool allowRainDayProvisional)
{
    switch (action) {
    case ActionRainDay:
        return line.RainDayItem &&
               (allowRainDayProvisional ? statusIn(line.Status, {u"P", u"D", u"L"}) : line.Status == u"L"_s);
    case ActionOnRent:
    case ActionCancel:
    case ActionMoveContract:
        return statusIn(line.Status, {u"P", u"D"});
    case ActionDeliver:
        return line.Status == u"L"_s && !containerCode(line.ItemCode);
    case ActionReturn:
        return line.Status == u"L"_s && listedForReturn(line);
    case ActionProvisional:
        return statusIn(line.Status, {u"C", u"D", u"L", u"A"});
    default:
        return false;
    }
}

bool LineTickedForAction(int action, const QStringList& rowCells)
{
    switch (action) {
    case ActionRainDay:
        // value() gives an empty string for a cell past the end of the row, so a short row stays
        // unticked.
        return rowCells.value(6) == u"Y"_s;
    case ActionOnRent:
    case ActionProvisional:
        return true;
    case ActionDeliver:
        return rowCells.value(8) == u"Deliver"_s;
    default:
        return false;
    }
}

std::optional<QString> InvoiceButtonCaption(const QStringList& lineStatusTexts)
{
    // An empty list leaves this true and ends as "Invoice". One "Returned" beside any other text
    // clears all and sets some, which gives "Invoice Now".
    bool all = true;
    bool some = false;
    for (const QString& s : lineStatusTexts) {
        if (s == u"Returned"_s)
            some = true;
        else
            all = false;
    }
    if (all)
        return u"Invoice"_s;
    if (some)
        return u"Invoice Now"_s;
    return std::nullopt;
}

} // namespace qb
