/*
 * Lists the bookings that touch one day and binds them to the housekeeping report. GenerateReport
 * reads the bookings into Line values, sorts them where the query has not, and only then writes
 * the recordset. If nothing is found it tells the user and leaves DisplayReport false.
 * HouseKeepingDesigner wraps the report for callers that set properties by name, and it must be
 * given its date before Generate.
 */
#include "reports/crHouseKeeping.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportDesigners.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Field {
    const char* name;
    db::DataType type;
    std::int32_t size;
};

// Creates the columns and answers FieldNames. The 8 and 49 characters for Item and Customer are
// the lengths GenerateReport cuts those texts to, so change both places together.
constexpr Field kFields[] = {
    {"Item", db::DataType::Char, 8},          {"Customer", db::DataType::Char, 49},
    {"Status", db::DataType::VarChar, 8},     {"Date", db::DataType::Char, 20},
    {"Time", db::DataType::Char, 20},         {"PreviousDays", db::DataType::Integer, 0},
    {"Duration", db::DataType::Integer, 0},   {"ArrivalMemo", db::DataType::LongVarChar, 32000},
    {"HouseNotes", db::DataType::LongVarChar, 32000}, {"Adults", db::DataType::Integer, 0},
    {"Children", db::DataType::Integer, 0},
};

// Holds a booking with its real date and time, so that sorting works on values and text is made
// only when the rows are written.
struct Line {
    QString item, customer, status;
    QDate date;
    DateTime time;
    std::int32_t previous = 0, duration = 0, adults = 0, children = 0;
    QString memo, notes;
};

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }

} // namespace

crHouseKeeping::crHouseKeeping() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crHouseKeeping.json"_s)) {}

QStringList crHouseKeeping::FieldNames()
{
    QStringList names;
    for (const Field& f : kFields)
        names << QString::fromLatin1(f.name);
    return names;
}

void crHouseKeeping::GenerateReport()
{
    // Cleared first, so that the early return below reports nothing to display even after an
    // earlier run that succeeded.
    m_display = false;
    report::Section& header = Sections(1);
    header.object(u"txtPeriod"_s).SetText(u"Report for the period "_s + DateToText(dateFrom, false));
    header.object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    report::Section& captions = Sections(2);
    captions.object(u"Text1"_s).SetText(Captions() ? Captions()->ItemCaption() : QString());
    captions.object(u"Text3"_s).SetText(Captions() ? Captions()->CustomerCaption() : QString());

    // The database sorts by item or customer code. For SortId 2 and 3 the query asks for no order
    // and the lines are sorted after reading; there the stable sort keeps equal lines as they were
    // read, and the status texts fall as Arrive, Depart, In-House. Any other value leaves the
    // order open.
    const QString order = SortId == 0 ? u" ORDER BY ItemCode ASC"_s : SortId == 1 ? u" ORDER BY ClientCode ASC"_s : QString();
    const QString day = u"#"_s + DateToText(dateFrom, false) + u"#"_s;
    // A booking counts when it arrives on or before the day and departs on or after it. For the
    // 10th, a stay from the 8th to the 10th is in and one from the 11th is not. The status left
    // out is the first one in the status table, or "C" when that entry has no code.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ItemCode, ClientCode, ClientDescription, DepartureDate, DepartureTime, ArrivalDate, ArrivalTime, Remarks, "_s
        u"GeneralNotes, NumberOfRainday, Saturday FROM Bookings WHERE ArrivalDate <= "_s +
            day + u" AND DepartureDate >= "_s + day + u" AND ItemCode NOT LIKE 'ZGR%' AND Status <> "_s +
            SqlString(StatusTable()[0].Code.isEmpty() ? u"C"_s : StatusTable()[0].Code) + order,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QDate today = dateFrom.date();
    std::vector<Line> lines;
    for (; !rs->eof(); rs->moveNext()) {
        Line l;
        l.item = text(rs->value(u"ItemCode"_s)).trimmed();
        const QString client = text(rs->value(u"ClientCode"_s));
        l.customer = text(rs->value(u"ClientDescription"_s));
        const QDate arrival = rs->value(u"ArrivalDate"_s).toDate().date();
        const QDate departure = rs->value(u"DepartureDate"_s).toDate().date();
        // Runs once for each booking read, so a full house costs as many extra queries as it has
        // lines. The customer code goes in as a parameter and needs no quoting.
        const db::RecordsetPtr count = OpenCompanyRecordset(u"SELECT COUNT(*) FROM Bookings WHERE ClientCode = ?"_s, {Variant(client)},
                                                            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The count includes the booking at hand, hence the 1 taken off: a customer with 4
        // bookings shows 3. There is no condition on date or status, so later and cancelled
        // bookings count too, although the column is called PreviousDays.
        l.previous = count->field(0).value().toInt32() - 1;
        count->close();
        // Arrival is tested first, so a booking that arrives and departs on this day shows as
        // "Arrive". The date and time follow the status: those of arrival here, those of departure
        // for the other two.
        if (arrival == today) {
            l.status = u"Arrive"_s;
            l.date = arrival;
            l.time = rs->value(u"ArrivalTime"_s).toDate();
        } else {
            l.status = departure == today ? u"Depart"_s : u"In-House"_s;
            l.date = departure;
            l.time = rs->value(u"DepartureTime"_s).toDate();
        }
        // Counts the nights: from the 8th to the 10th is 2, and a stay within one day is 0.
        l.duration = static_cast<std::int32_t>(arrival.daysTo(departure));
        l.memo = text(rs->value(u"Remarks"_s));
        l.notes = text(rs->value(u"GeneralNotes"_s));
        // The adults come from the column NumberOfRainday and the children from Saturday, whatever
        // those names suggest.
        l.adults = NzTyped(rs->value(u"NumberOfRainday"_s), u"LONG"_s).toInt32();
        l.children = NzTyped(rs->value(u"Saturday"_s), u"LONG"_s).toInt32();
        lines.push_back(std::move(l));
    }
    rs->close();
    // Leaves before a recordset is built, so m_display stays false.
    if (lines.empty()) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation | ui::vbOKOnly, u"No Results"_s);
        return;
    }
    // By the dates themselves: their short-date texts do not sort as dates on a day-first workstation.
    if (SortId == 2)
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.date < b.date; });
    else if (SortId == 3)
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.status < b.status; });

    auto rows = std::make_shared<db::Recordset>();
    for (const Field& f : kFields)
        rows->appendField(QString::fromLatin1(f.name), f.type, f.size);
    rows->open();
    for (const Line& l : lines) {
        rows->addNew();
        rows->setValue(u"Item"_s, l.item.left(8));
        rows->setValue(u"Customer"_s, l.customer.left(49));
        rows->setValue(u"Status"_s, l.status);
        rows->setValue(u"Date"_s, vbFormat(Variant(DateTime::fromDate(l.date)), u"Short Date"_s));
        rows->setValue(u"Time"_s, vbFormat(Variant(l.time), u"Long Time"_s));
        rows->setValue(u"PreviousDays"_s, l.previous);
        rows->setValue(u"Duration"_s, l.duration);
        rows->setValue(u"ArrivalMemo"_s, l.memo);
        rows->setValue(u"HouseNotes"_s, l.notes);
        rows->setValue(u"Adults"_s, l.adults);
        rows->setValue(u"Children"_s, l.children);
        rows->update();
    }
    // The lines are known not to be empty here, so there is a first row to move to.
    rows->moveFirst();
    Database().SetDataSource(rows);
    m_display = true;
}

namespace {

// Lets a caller drive the report through the general designer interface. The report is a member,
// so the pointer from Report() is good only while the designer lives.
class HouseKeepingDesigner : public ReportDesigner {
public:
    void setProperty(const QString& name, const Variant& value) override
    {
        // Names match in any letter case, and a name that is neither of these two is ignored
        // without an error. The time of day is dropped from the date, as the report works on a
        // whole day.
        if (name.compare(u"SortId"_s, Qt::CaseInsensitive) == 0)
            m_report.SortId = value.toInt16();
        else if (name.compare(u"dateFrom"_s, Qt::CaseInsensitive) == 0)
            m_report.dateFrom = DateTime::fromDate(value.toDate().date());
    }
    void Generate(const QString&) override { m_report.GenerateReport(); }
    bool DisplayReport() const override { return m_report.DisplayReport(); }
    report::CrystalReport* Report() override { return &m_report; }

private:
    crHouseKeeping m_report;
};

} // namespace

std::unique_ptr<ReportDesigner> MakeHouseKeepingDesigner() { return std::make_unique<HouseKeepingDesigner>(); }

} // namespace qb
