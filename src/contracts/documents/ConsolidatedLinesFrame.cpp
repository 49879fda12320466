/*
 * Fills one recordset with all rows of the contract's line subreport: a row for each ordinary
 * line, a row for each movement of a bulk line, and rain-day rows beneath them. The row kinds
 * share the table, and the section formatters tell them apart by which fields are filled.
 * FillBookingLines settles m_rainDays before it adds rows, because both the formatter and the row
 * code depend on it. The hooks BeforeLineRow, BeforeBulkLine and MovementRowExtras run at fixed
 * points along the way. m_bookingLines must be ready before filling starts.
 */
#include "contracts/documents/ConsolidatedLinesFrame.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Used both to attach the rain-day formatter and to collapse the section, so the two must keep
// meaning the same section.
constexpr int RainDaySection = 3;

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

bool filled(const Variant& v) { return !v.isNull() && !v.isEmpty(); }

} // namespace

ConsolidatedLinesFrame::ConsolidatedLinesFrame(const QString& layoutResource, bool nullDatesRaise)
    : ContractDocumentFrame(layoutResource), m_nullDatesRaise(nullDatesRaise)
{
    report::CrystalReport& lines = OpenSubreport(u"crGroupReservations"_s);
    // Rain-day rows carry no BookingNumber, so this section disappears for them.
    lines.onFormat(u"DetailSection1"_s, [](report::FormatEvent& e) { e.section.visible = filled(e.value(u"BookingNumber"_s)); });
    // Captures this, so the frame must live as long as the subreport is being formatted. Without
    // rain days it leaves the section alone, already hidden by FillBookingLines.
    lines.onFormat(lines.section(RainDaySection).name, [this](report::FormatEvent& e) {
        if (m_rainDays)
            e.section.visible = filled(e.value(u"RDDate"_s));
    });
}

// The row writers below set these columns by name, so a renamed column must change there too.
// RDDate is text, not a date, because the total row puts the words "Off-Hire Total" in it.
std::vector<docfield::Field> ConsolidatedLinesFrame::LineFields()
{
    using db::DataType;
    // The row key is an item code, "-" and a number: the code's width and ten digits.
    return {{"BookingNumber", DataType::Integer},
            {"CustomerCode", DataType::VarChar, 6},
            {"CustomerDescription", DataType::VarChar, 40},
            {"Duration", DataType::Double},
            {"ItemCode", DataType::VarChar, docfield::RecordText + 11},
            {"ItemDescription", DataType::VarChar, 70},
            {"InclAmount", DataType::Currency},
            {"QTY", DataType::Integer},
            {"PlantHour", DataType::Currency},
            {"DateOut", DataType::VarChar, 20},
            {"TimeOut", DataType::VarChar, 20},
            {"DateIn", DataType::VarChar, 20},
            {"TimeIn", DataType::VarChar, 20},
            {"Rate", DataType::Currency},
            {"RDDate", DataType::VarChar, 20},
            {"RDDays", DataType::Currency},
            // A note of any length.
            {"RDNotes", DataType::LongVarWChar, 0}};
}

// Variant's conversion of a Null raises "Invalid use of Null".
QString ConsolidatedLinesFrame::dateText(const Variant& v) const
{
    // With m_nullDatesRaise off, a missing date becomes empty text; with it on, the value goes to
    // toDate() regardless and the error reaches the caller.
    return !m_nullDatesRaise && !filled(v) ? QString() : DateToText(v.toDate(), false);
}

QString ConsolidatedLinesFrame::timeText(const Variant& v) const
{
    return !m_nullDatesRaise && !filled(v) ? QString() : TimeText(v.toDate());
}

void ConsolidatedLinesFrame::FillBookingLines() { FillBookingLines(OpenSubreport(u"crGroupReservations"_s)); }

void ConsolidatedLinesFrame::FillBookingLines(report::CrystalReport& lines)
{
    // Cleared first, so a second fill does not inherit the answer of the one before.
    m_rainDays = false;
    // Rain days need both the parameter and at least one history row of status 1 for this
    // contract; the query only has to show that a row exists.
    if (Parameters()->ShowRainDays()) {
        const db::RecordsetPtr any = readOnly(u"SELECT GroupNumber FROM RainDayHistory WHERE GroupNumber = "_s +
                                              SqlNumber(Contract().Number()) + u" AND OHDStatus = 1"_s);
        m_rainDays = !any->eof();
        any->close();
    }
    if (!m_rainDays) {
        report::Section& rain = lines.Sections(RainDaySection);
        rain.height = 0;
        rain.visible = false;
    }

    // Numbers the ordinary lines across the whole contract. Two such lines of item DRL get the
    // keys DRL-1 and DRL-2, which keeps their rain days apart.
    int lineNumber = 1;
    for (const auto& line : Contract().Reservations()) {
        // Skipped lines add no row and use up no number.
        if (line->ItemCode().left(3) == u"ZGR"_s || line->Status() == u"C"_s || line->TariffToReservation())
            continue;
        if (line->Item()->ItemType() != u"Non-Serial"_s) {
            const QString key = line->ItemCode() + u"-"_s + QString::number(lineNumber);
            addLineRow(*line, key);
            if (m_rainDays)
                addRainDays(line->BookingNumber(), key);
            ++lineNumber;
            continue;
        }
        BeforeBulkLine(*line);
        const db::RecordsetPtr movements = readOnly(u"SELECT * From LCHVTransactions WHERE BookingNum = "_s +
                                                    SqlNumber(line->BookingNumber()) + u" AND HireDays <> 0"_s);
        // Movements are numbered from 1 again for each bulk line. A line whose query finds none
        // adds no rows at all, rain days included.
        for (int movement = 1; !movements->eof(); movements->moveNext(), ++movement) {
            const QString key = line->ItemCode() + u"-"_s + QString::number(movement);
            addMovement(*line, *movements, key);
            // Rain days belong to the booking, not to a movement, so they hang on the first one;
            // otherwise each movement would repeat them and their total.
            if (m_rainDays && movement == 1)
                addRainDays(line->BookingNumber(), key);
        }
        movements->close();
    }
}

// Opens a row and fills what both kinds of line share, but does not save it. The caller must set
// the rest and call update().
void ConsolidatedLinesFrame::addLineStart(clsReservation& line, const QString& key)
{
    db::Recordset& rs = *m_bookingLines;
    rs.addNew();
    rs.setValue(u"BookingNumber"_s, line.BookingNumber());
    rs.setValue(u"CustomerCode"_s, line.ClientCode());
    rs.setValue(u"CustomerDescription"_s, line.ClientDescription());
    rs.setValue(u"ItemCode"_s, key);
    rs.setValue(u"ItemDescription"_s, line.Item()->Description());
    rs.setValue(u"DateOut"_s, DateToText(line.ArrivalDate(), false));
    rs.setValue(u"TimeOut"_s, TimeText(line.ArrivalTime()));
}

void ConsolidatedLinesFrame::addLineRow(clsReservation& line, const QString& key)
{
    db::Recordset& rs = *m_bookingLines;
    addLineStart(line, key);
    rs.setValue(u"Duration"_s, line.DurationCharged().toDouble());
    // The item price and the hour total together: 200.00 and 50.00 show as 250.00.
    rs.setValue(u"InclAmount"_s, line.ItemPrice() + line.HourTotalAmount());
    rs.setValue(u"QTY"_s, static_cast<std::int32_t>(line.QtyTotal()));
    rs.setValue(u"PlantHour"_s, line.PlantHour());
    rs.setValue(u"DateIn"_s, DateToText(line.DepartureDate(), false));
    rs.setValue(u"TimeIn"_s, TimeText(line.DepartureTime()));
    // The item type decides which price counts as the rate. A container shows its whole line price
    // under a fixed monthly rate and the price per item otherwise. A type not named here leaves
    // Rate unset.
    const QString type = line.Item()->ItemType();
    if (type == u"Plant"_s)
        rs.setValue(u"Rate"_s, line.PricePerHour());
    else if (type == u"Container"_s)
        rs.setValue(u"Rate"_s, Parameters()->MonthlyFixedRate() ? line.ItemPrice() : line.PricePerItem());
    else if (type == u"Serial"_s || type == u"Hygiene"_s)
        rs.setValue(u"Rate"_s, line.PricePerItem());
    // Called while the row is still open, so values the hook sets are saved with it.
    BeforeLineRow(line, key);
    rs.update();
}

void ConsolidatedLinesFrame::addMovement(clsReservation& line, db::Recordset& movement, const QString& key)
{
    db::Recordset& rs = *m_bookingLines;
    addLineStart(line, key);
    rs.setValue(u"Duration"_s, movement.value(u"HireDays"_s).toDouble());
    rs.setValue(u"InclAmount"_s, movement.value(u"TotalAmount"_s).toCurrency());
    const Currency qty = movement.value(u"TransQTY"_s).toCurrency();
    // The sign is dropped before rounding, and halves round up: a movement of -12 shows 12, and
    // -2.5 shows 3.
    rs.setValue(u"QTY"_s, static_cast<std::int32_t>(std::llround((qty < Currency() ? -qty : qty).toDouble())));
    rs.setValue(u"PlantHour"_s, Currency());
    // DateOut and TimeOut are the booking's arrival, set by addLineStart; the movement's own date
    // and time close the period.
    rs.setValue(u"DateIn"_s, dateText(movement.value(u"TransDate"_s)));
    rs.setValue(u"TimeIn"_s, timeText(movement.value(u"TransTime"_s)));
    rs.setValue(u"Rate"_s, movement.value(u"ItemPrice"_s).toCurrency());
    MovementRowExtras(line);
    rs.update();
}

// Adds a row for each rain day of the booking, then one with their sum. They carry the key of the
// line they belong to but no BookingNumber, which is what hides the ordinary detail section for
// them.
void ConsolidatedLinesFrame::addRainDays(std::int32_t bookingNumber, const QString& key)
{
    const db::RecordsetPtr days = readOnly(u"SELECT * FROM RainDayHistory WHERE BookingNumber = "_s +
                                           SqlNumber(bookingNumber) + u" AND OHDStatus = 1 ORDER BY RDDate, QTY DESC"_s);
    db::Recordset& rs = *m_bookingLines;
    Currency total;
    bool any = false;
    for (; !days->eof(); days->moveNext()) {
        const Currency qty = days->value(u"QTY"_s).toCurrency();
        rs.addNew();
        rs.setValue(u"ItemCode"_s, key);
        rs.setValue(u"RDDate"_s, dateText(days->value(u"RDDate"_s)));
        rs.setValue(u"RDDays"_s, qty);
        rs.setValue(u"RDNotes"_s, days->value(u"Notes"_s));
        rs.update();
        total += qty;
        any = true;
    }
    days->close();
    // A booking without rain days gets no total row either.
    if (!any)
        return;
    rs.addNew();
    rs.setValue(u"ItemCode"_s, key);
    rs.setValue(u"RDDate"_s, u"Off-Hire Total"_s);
    // The sum of the days listed above: 2 and 1.5 give 3.5.
    rs.setValue(u"RDDays"_s, total);
    rs.update();
}

} // namespace qb
