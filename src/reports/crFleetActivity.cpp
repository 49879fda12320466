/*
 * Fills one row per item with its days on rent, odometer figures and income, then binds the rows
 * to the report. GenerateReport loads the period's bookings once and, for each item, adds up the
 * bookings found under its code. The dates, the item list and the status filter must be set before
 * it is called.
 */
#include "reports/crFleetActivity.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "reports/OccupancyFigures.h"
#include "reports/PeriodBookings.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Field {
    const char* name;
    db::DataType type;
    std::int32_t size;
};

// The one list of columns: it creates the recordset and answers FieldNames. The names written in
// GenerateReport must match it, and the item code is cut to the 8 characters given here.
constexpr Field kFields[] = {
    {"Item", db::DataType::Char, 8},         {"OnRent", db::DataType::Integer, 0}, {"KMStart", db::DataType::Integer, 0},
    {"KMEnd", db::DataType::Integer, 0},     {"KMUsed", db::DataType::Integer, 0}, {"KMLost", db::DataType::Integer, 0},
    {"AvgIncome", db::DataType::Currency, 0}, {"Income", db::DataType::Currency, 0},
};

} // namespace

crFleetActivity::crFleetActivity() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crFleetActivity.json"_s)) {}

QStringList crFleetActivity::FieldNames()
{
    QStringList names;
    for (const Field& f : kFields)
        names << QString::fromLatin1(f.name);
    return names;
}

void crFleetActivity::GenerateReport()
{
    using namespace OccupancyFigures;
    auto rows = std::make_shared<db::Recordset>();
    for (const Field& f : kFields)
        rows->appendField(QString::fromLatin1(f.name), f.type, f.size);
    rows->open();

    const QDate from = dateFrom.date();
    const QDate to = dateTo.date();
    report::Section& header = Sections(1);
    header.object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    header.object(u"txtPeriod"_s)
        .SetText(u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
    header.object(u"txtDays"_s).SetText(u"Amount of Days : "_s + QString::number(PeriodDays(from, to)));
    Sections(2).object(u"Text1"_s).SetText(Captions() ? Captions()->ItemCaption() : QString());

    const PeriodBookings bookings(dateFrom, dateTo, StatusFilter);
    // Without an item list the count is 0, and an empty recordset is bound.
    const std::int16_t itemCount = Items ? Items->Count() : 0;
    // The collection counts from 1, so the last index is itemCount itself.
    for (std::int16_t i = 1; i <= itemCount; ++i) {
        const QString code = Items->Item(i)->Code().trimmed();
        Odometer km;
        std::int32_t onRent = 0;
        Currency income;
        for (clsReservation* b : bookings.ofItem(code)) {
            // The odometer and the sums start afresh for each item, so an item without bookings
            // still gets a row, with zero days and income.
            km.AddTrip(b->KMOut(), b->KMIn());
            onRent += DaysInPeriod(from, to, b->ArrivalDate().date(), b->DepartureDate().date());
            // Costs are added in full, with no share taken for the days inside the period. A
            // booking that only partly falls in it still brings all of its costs to Income.
            for (const auto& cost : b->AddCosts())
                income += cost->Amount();
        }
        rows->addNew();
        rows->setValue(u"Item"_s, code.left(8));
        rows->setValue(u"OnRent"_s, onRent);
        rows->setValue(u"KMStart"_s, static_cast<std::int32_t>(km.KMStart));
        rows->setValue(u"KMEnd"_s, static_cast<std::int32_t>(km.KMEnd));
        rows->setValue(u"KMUsed"_s, static_cast<std::int32_t>(km.KMUsed));
        rows->setValue(u"KMLost"_s, static_cast<std::int32_t>(km.KMLost()));
        // Average per day on rent: an income of 900 over 3 days gives 300. With no days the
        // average is set to 0, which avoids a division by zero even when there is income.
        rows->setValue(u"AvgIncome"_s, onRent < 1 ? Currency() : income / Currency::fromInt(onRent));
        rows->setValue(u"Income"_s, income);
        rows->update();
    }
    if (rows->recordCount() > 0)
        rows->moveFirst();
    Database().SetDataSource(rows);
}

} // namespace qb
