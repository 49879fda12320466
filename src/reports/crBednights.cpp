/*
 * Works out how full each listed item was in a period and binds one row per item to the layout.
 * PeriodNights reads the bookings and then their extra costs, and sums both per item code;
 * GenerateReport walks Items and looks each code up in those sums. Codes that start with ZGR are
 * containers: they bring in money, including the costs of their contracts, but no nights and no
 * capacity. The dates, Items, StatusFilter and Bed have to be set before GenerateReport runs.
 */
#include "reports/crBednights.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "contracts/clsGroupReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "reports/OccupancyFigures.h"

#include <QHash>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Field {
    const char* name;
    db::DataType type;
    std::int32_t size;
};

// GenerateReport cuts the texts for Item and OccupiedDesc to the same 8 and 20 characters, so a
// width and its cut must be changed together.
constexpr Field kFields[] = {
    {"Item", db::DataType::Char, 8},        {"OccupiedDesc", db::DataType::Char, 20},
    {"Qty", db::DataType::Integer, 0},      {"Booked", db::DataType::Integer, 0},
    {"Available", db::DataType::Integer, 0}, {"Occupied", db::DataType::Currency, 0},
    {"Total", db::DataType::Currency, 0},
};

QString name(const char* n) { return QString::fromLatin1(n); }

bool isContainer(const QString& code) { return code.startsWith(u"ZGR"_s); }

struct Mode {
    const char *heading, *qty, *booked, *available, *footerBooked, *footerAvailable;
};
constexpr Mode kBed{"BEDNIGHTS REPORT", "Max Beds", "Booked Bednights", "Bednights Avail", "Booked Bednights", "Bednights Available"};
constexpr Mode kUnit{"UNITNIGHTS REPORT", "Units", "Booked Units", "Units Avail", "Booked Unitsnights", "Unitnights Available"};

// What the report prints of one item code, summed over its bookings of the period as they are
// read: a year of a large business keeps a few numbers per unit, not its bookings.
struct ItemNights {
    Currency total;
    // Plain nights, kept beside booked because the description and the footer need them even when
    // booked holds bednights. In a unit run the two are equal.
    std::int32_t nights = 0;
    std::int32_t booked = 0;
    std::vector<std::int32_t> contracts;   // a container's bookings on contracts, whose costs count too
};

QHash<QString, ItemNights> PeriodNights(const DateTime& from, const DateTime& to, const QString& statusFilter, bool bed)
{
    QHash<QString, ItemNights> byItem;
    // A blank filter would give IN (), which is not valid SQL, so no query is run.
    if (statusFilter.trimmed().isEmpty())
        return byItem;
    // Two periods overlap when each starts no later than the other ends. The columns carry the
    // table name, as the same text also serves the join with the costs.
    const QString touching = u" WHERE Bookings.ArrivalDate <= #"_s + DateToText(to, false) +
                             u"# AND Bookings.DepartureDate >= #"_s + DateToText(from, false) +
                             u"# AND Bookings.Status IN ("_s + statusFilter + u")"_s;
    const auto read = [](const QString& sql) {
        return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    };
    // In arrival order, as the bookings were always walked.
    const db::RecordsetPtr rs = read(u"SELECT ItemCode, ItemPrice, ArrivalDate, DepartureDate, QtyMain, GroupNumber "_s
                                     u"FROM Bookings"_s + touching + u" ORDER BY Bookings.ArrivalDate"_s);
    const QDate first = from.date();
    const QDate last = to.date();
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = rs->field(0).value().toString();
        // The reference holds only until the next insertion into the hash, so the rest of the loop
        // body must not add another key.
        ItemNights& item = byItem[code];
        // The whole ItemPrice counts, not a share of it: a ten-night booking with two nights in
        // the period still adds its full price.
        item.total += rs->field(1).value().toCurrency();
        if (isContainer(code)) {
            const std::int32_t group = NzTyped(rs->field(5).value(), u"INTEGER"_s).toInt32();
            if (group != 0)
                item.contracts.push_back(group);
            // Leaving here keeps a container's nights and booked at 0.
            continue;
        }
        const std::int32_t n = OccupancyFigures::NightsInPeriod(first, last, rs->field(2).value().toDate().date(),
                                                                rs->field(3).value().toDate().date());
        item.booked = bed ? OccupancyFigures::AddBednights(item.booked, n,
                                                           NzTyped(rs->field(4).value(), u"INTEGER"_s).toCurrency())
                          : item.booked + n;
        item.nights += n;
    }
    rs->close();
    // The costs need a query of their own: joined into the first one, they would repeat a booking
    // once per cost line and count its price and nights again.
    const db::RecordsetPtr costs =
        read(u"SELECT Bookings.ItemCode, ReservationAdditionalCosts.InclCharge FROM ReservationAdditionalCosts INNER JOIN "_s
             u"Bookings ON ReservationAdditionalCosts.ReservationNum = Bookings.BookingNumber"_s + touching);
    for (; !costs->eof(); costs->moveNext())
        byItem[costs->field(0).value().toString()].total += NzTyped(costs->field(1).value(), u"INTEGER"_s).toCurrency();
    costs->close();
    return byItem;
}

} // namespace

crBednights::crBednights() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crBednights.json"_s)) {}

QStringList crBednights::FieldNames()
{
    QStringList names;
    for (const Field& f : kFields)
        names << name(f.name);
    return names;
}

void crBednights::GenerateReport()
{
    using namespace OccupancyFigures;
    // Cleared first, so that a run which throws or finds nothing leaves DisplayReport false.
    m_display = false;
    auto rows = std::make_shared<db::Recordset>();
    for (const Field& f : kFields)
        rows->appendField(name(f.name), f.type, f.size);
    rows->open();

    const QDate from = dateFrom.date();
    const QDate to = dateTo.date();
    const std::int32_t L = PeriodDays(from, to);
    report::Section& header = Sections(1);
    header.object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    header.object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
    header.object(u"txtDays"_s).SetText(u"Amount of Days : "_s + QString::number(L));
    const Mode& mode = Bed ? kBed : kUnit;
    header.object(u"txtHeading"_s).SetText(name(mode.heading));
    report::Section& captions = Sections(u"PageHeaderSection1"_s);
    captions.object(u"Text4"_s).SetText(name(mode.qty));
    captions.object(u"Text5"_s).SetText(name(mode.booked));
    captions.object(u"Text6"_s).SetText(name(mode.available));
    report::Section& footer = Sections(u"ReportFooterSection1"_s);
    footer.object(u"Text10"_s).SetText(name(mode.footerBooked));
    footer.object(u"Text11"_s).SetText(name(mode.footerAvailable));

    const QHash<QString, ItemNights> nights = PeriodNights(dateFrom, dateTo, StatusFilter, Bed);
    std::int64_t counted = 0;
    std::int64_t unitNights = 0;
    // Without Items, or with a blank filter, the count is 0, which leads to the message at the end
    // instead of rows full of zeros.
    const std::int16_t itemCount = Items && !StatusFilter.trimmed().isEmpty() ? Items->Count() : 0;
    for (std::int16_t i = 1; i <= itemCount; ++i) {
        const collItems::Member item = Items->Item(i);
        const QString code = item->Code().trimmed();
        const bool container = isContainer(code);
        if (!container)
            ++counted;
        // A code without bookings gives an entry of zeros, so an item that was never booked still
        // gets its row.
        const ItemNights found = nights.value(code);
        const std::int32_t u = found.nights;
        const std::int32_t booked = found.booked;
        Currency total = found.total;
        // The costs of a contract hang on the contract and not on a booking, so the query in
        // PeriodNights does not bring them in.
        for (const std::int32_t group : found.contracts) {
            clsGroupReservation contract;
            contract.LoadFromId(group);
            total += contract.AddCosts().TotalInc();
        }
        // With L at 30, an item with 4 beds has 30 * 4 = 120 bednights available, and the same
        // item in a unit run has 30 * 1 = 30. A qty of 0 bypasses Percentage below, since there is
        // no capacity to measure against.
        const std::int32_t qty = container ? 0 : Bed ? item->Qty() : 1;
        rows->addNew();
        rows->setValue(u"Item"_s, code.left(8));
        rows->setValue(u"OccupiedDesc"_s, container ? u"0"_s : OccupiedDesc(u, L).left(20));
        rows->setValue(u"Qty"_s, qty);
        rows->setValue(u"Booked"_s, container ? 0 : booked);
        rows->setValue(u"Available"_s, container ? 0 : L * qty);
        // Units are counted one each, so an item without beds still shows its share of the period.
        rows->setValue(u"Occupied"_s, container || (Bed && qty == 0) ? Currency() : Percentage(booked, static_cast<std::int64_t>(L) * qty));
        rows->setValue(u"Total"_s, total);
        rows->update();
        unitNights += u;
    }
    // The footer sets plain nights against item nights in both modes: 5 items that are not
    // containers over 30 days give 150, however many beds they have. As counted is 64-bit, the
    // product is too.
    footer.object(u"txtOccupied"_s).SetText(QString::number(unitNights) + u"/"_s + QString::number(L * counted));
    footer.object(u"txtOccupiedPerc"_s).SetText(PercentText(unitNights, L * counted));

    if (rows->recordCount() > 0) {
        rows->moveFirst();
        Database().SetDataSource(rows);
        m_display = true;
    } else {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation | ui::vbOKOnly, u"No Results"_s);
    }
}

} // namespace qb
