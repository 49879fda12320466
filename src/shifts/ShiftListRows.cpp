/*
 * Builds the rows of a shift list and places date pickers beside its closed shifts. A fill reads
 * the shifts of one supervisor shift that are not yet cashed up, then lays them out in blocks by
 * location, adding each listed shift to the list's total. The blocks find their place by looking
 * for rows without a shift number, so the blank rows are part of the layout. The pickers depend on
 * the open flag and the end date text which the fill leaves in the cells.
 */
#include "shifts/ShiftListRows.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "shifts/ShiftSupport.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A user shift as the list shows it, read once per fill.
struct ListedShift {
    QString Number;
    QString UserName;
    std::int16_t Location = 0;
    bool Open = false;
    // Zero for an open shift until the recordset is closed, then calculated.
    Currency Total;
    // Short Date text, left empty while the shift is open.
    QString End;
};

// The join drops a shift whose user has no Users row. No order is requested, so rows come as the
// database returns them.
std::vector<ListedShift> readShifts(const QString& superShiftNumber)
{
    std::vector<ListedShift> shifts;
    // Spares a second location lookup when a user has several shifts.
    std::map<std::int16_t, std::int16_t> locations;   // by user id
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionShift.ShiftNumber, TransactionShift.UserId, TransactionShift.Status, "_s
        u"TransactionShift.ShiftTotal, TransactionShift.ShiftEnd, Users.UserName, Users.Permission "_s
        u"FROM TransactionShift, Users WHERE TransactionShift.CashupStatus = False AND "_s
        u"TransactionShift.UserId = Users.UserId AND TransactionShift.SuperVisorShiftNumber = "_s +
            SqlString(superShiftNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ListedShift s;
        const std::int16_t userId = fields::readInt16(rs->value(u"UserId"_s));
        auto known = locations.find(userId);
        if (known == locations.end())
            known = locations
                        .emplace(userId, ShiftSupport::UserLocationCode(
                                             userId, fields::readPlain(rs->value(u"Permission"_s))))
                        .first;
        s.Location = known->second;
        s.Number = fields::readPlain(rs->value(u"ShiftNumber"_s));
        s.UserName = fields::readPlain(rs->value(u"UserName"_s));
        s.Open = fields::readBool(rs->value(u"Status"_s));
        if (s.Open)
            s.Total = Currency();   // the live total is taken once the reading is closed
        else {
            s.Total = fields::readMoney(rs->value(u"ShiftTotal"_s));
            s.End = vbFormat(Variant(fields::readDate(rs->value(u"ShiftEnd"_s))), u"Short Date"_s);
        }
        shifts.push_back(std::move(s));
    }
    rs->close();
    for (ListedShift& s : shifts)
        if (s.Open)
            s.Total = ShiftSupport::CalculateShiftTotal(s.Number);
    return shifts;
}

bool blankNumber(const std::vector<ShiftListRow>& rows, std::size_t r) { return rows[r].text(ShiftListRow::Number).isEmpty(); }

// Appends one location's heading and shift rows. The heading takes the second of the first two
// rows without a shift number, so a heading left without text by a location without shifts is
// taken again by the next one.
void AddLocationShifts(std::int16_t location, const std::vector<ListedShift>& shifts, ShiftList& list)
{
    // Without any shifts the list keeps just its starting rows.
    if (shifts.empty())
        return;
    std::vector<ShiftListRow>& rows = list.Rows;
    rows.emplace_back();
    std::size_t r = 1;
    // Row 0 is never examined. With three starting rows and one appended, rows 1 and 2 match, the
    // heading is row 2 and shifts start at row 3. After two shifts, rows 5 and 6 are the blank
    // pair, so the next heading is row 6.
    while (!(blankNumber(rows, r) && blankNumber(rows, r + 1)))
        ++r;
    const std::size_t heading = r + 1;
    rows[heading].kind = ShiftListRow::Kind::Heading;
    std::size_t at = r + 2;
    bool first = true;
    for (const ListedShift& s : shifts) {
        if (s.Location != location)
            continue;
        if (first) {
            for (int c = 0; c <= ShiftListRow::Total; ++c)
                rows[heading].cells[static_cast<std::size_t>(c)] = ShiftListRows::LocationText(location);
            first = false;
        }
        ShiftListRow row;
        row.kind = ShiftListRow::Kind::Shift;
        row.cells[ShiftListRow::Number] = s.Number;
        row.cells[ShiftListRow::User] = s.UserName;
        row.cells[ShiftListRow::Total] = vbFormat(Variant(s.Total), u"0.00"_s);
        row.cells[ShiftListRow::InvoiceDate] = s.End;
        row.cells[ShiftListRow::OpenFlag] = s.Open ? u"1"_s : u"0"_s;
        row.cells[ShiftListRow::Location] = QString::number(location);
        // Only shifts of the requested location get here, so the total follows the filter.
        list.Total += s.Total;
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
        ++at;
    }
    // Together with the row appended at the start, this leaves the two adjacent blanks the next
    // location's search needs to stop.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), ShiftListRow());
}

} // namespace

const QStringList& ShiftListRows::LocationTexts()
{
    static const QStringList texts{u"All"_s, u"Restaurant"_s, u"Bar"_s, u"Front Desk"_s, u"Shop"_s, u"Supervisor"_s};
    return texts;
}

QString ShiftListRows::LocationText(std::int16_t location)
{
    // Location codes run one behind the texts because "All" comes first: code 1 gives "Bar" at
    // index 2. Other codes give an empty text.
    return location >= 0 && location < 5 ? LocationTexts().at(location + 1) : QString();
}

ShiftList ShiftListRows::FillShiftList(const QString& location, const QString& superShiftNumber)
{
    ShiftList list;
    const qsizetype index = LocationTexts().indexOf(location);
    // An unknown location text returns before Changed is set and before the database is read.
    if (index < 0)
        return list;
    list.Changed = true;
    list.Rows.resize(3);   // the heading and two blank rows
    const std::vector<ListedShift> shifts = readShifts(superShiftNumber);
    if (index == 0) {
        for (std::int16_t l = shiftlocation::Restaurant; l <= shiftlocation::Supervisor; ++l)
            AddLocationShifts(l, shifts, list);
    } else {
        // Undoes the offset of "All": "Shop" at index 4 becomes location 3.
        AddLocationShifts(static_cast<std::int16_t>(index - 1), shifts, list);
    }
    return list;
}

// Picker i belongs to row topRow + i, and those without a closed shift keep their default values.
// topRow must not be negative, since it is used as an index.
std::array<ShiftEndPicker, ShiftListRows::PickerCount>
ShiftListRows::PlaceShiftEndPickers(const std::vector<ShiftListRow>& rows, std::int32_t topRow)
{
    std::array<ShiftEndPicker, PickerCount> pickers{};
    const auto count = static_cast<std::int32_t>(rows.size());
    // Stops at the last row when fewer rows than pickers remain; a topRow past the end leaves the
    // loop without a pass.
    const std::int32_t last = topRow + PickerCount - 1 < count ? topRow + PickerCount - 1 : count - 1;
    for (std::int32_t row = topRow; row <= last; ++row) {
        const ShiftListRow& r = rows[static_cast<std::size_t>(row)];
        // Headings and blank rows do not hold "0" either, so only closed shifts pass.
        if (r.text(ShiftListRow::OpenFlag) != QLatin1String("0"))
            continue;
        ShiftEndPicker& p = pickers[static_cast<std::size_t>(row - topRow)];
        p.Row = row;
        const std::optional<DateTime> shown = ShiftSupport::DateInCell(r.text(ShiftListRow::InvoiceDate));
        // An end date that can't be read from the cell falls back to today; the time of day is
        // dropped.
        p.Date = DateTime::fromDate((shown ? *shown : fields::today()).date());
    }
    return pickers;
}

} // namespace qb
