/*
 * Turns bookings and their contract documents into rows of an in-memory recordset for the history
 * reports. A run has a fixed order: CreateHistoryRecordset makes the recordset and empties the
 * caches, BuildItemRows or BuildSiteRows fills it, and FinishRows binds it for display or says
 * that nothing was found. Both builders go through forEachBooking, which loads bookings in batches
 * and reads their document lines and off-hire days a batch at a time. Invoice lines become
 * charges, credit lines a matching share taken back. The free functions at the end write the
 * booking selection and the heading for a chosen manufacturer.
 */
#include "reports/HistoryLayoutFrame.h"

#include "bookings/clsReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using db::DataType;

// Amounts the rows show go through "0.00": two decimals, halves away from zero.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

// Null counts as zero in amounts and numbers and as empty in texts, so the row code below needs no
// null tests of its own for these columns.
Currency amountOf(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? Currency() : v.toCurrency();
}

QString textOf(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

std::int32_t numberOf(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? 0 : v.toInt32();
}

// The invoiced amount per item and day; a line without a quantity or days has none to share.
Currency rentPerDay(Currency amount, Currency qty, std::int16_t days)
{
    // These are the divisors below. The days arrive already rounded by WholeCount, so a charged
    // duration of 0.5 comes in as 0 and ends here too.
    if (amount == Currency() || qty == Currency() || days == 0)
        return Currency();
    // Worked in doubles and rounded once at the end: 100.00 for 3 items over 7 days is 4.7619 and
    // gives 4.76. Rounding after each division could shift the cent.
    return cents(Currency::fromDouble(amount.toDouble() / qty.toDouble() / days));
}

using Bookings = std::span<const std::unique_ptr<clsReservation>>;

// What the rows take of a booking: its selection reads these columns alone.
const clsReservation::FieldSet& bookingFields()
{
    // HistoryBookingSql selects this same set and forEachBooking loads it. A booking column that a
    // row newly needs has to be added here; otherwise the row would show the value of a new
    // record.
    static const clsReservation::FieldSet fields{
        u"BookingNumber", u"ItemCode",   u"Status",          u"ClientCode", u"ArrivalDate",     u"DepartureDate",
        u"GroupNumber",   u"DurationCharged", u"PricePerItem", u"Saturday", u"SiteDescription", u"NumberOfRainDay",
        u"Sunday",        u"Holiday",    u"SupplierPrice",   u"Insurance"};
    return fields;
}

// Each booking of the selection loaded as it is read, not looked up again by its number. The
// bookings come a batch at a time, so that what their rows take from other tables is read once
// for the batch (readBatch) rather than once a booking.
template <class Read, class Each>
void forEachBooking(const QString& sql, const Read& readBatch, const Each& each)
{
    // Bounds the length of the IN lists that BatchReads::read writes, as well as the number of
    // records held at once.
    constexpr std::size_t batchSize = 500;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The batch's records are made once and loaded again for each batch: the load sets every
    // column the rows take, and the rest keep what a new record holds.
    std::vector<std::unique_ptr<clsReservation>> records;
    while (!rs->eof()) {
        std::size_t n = 0;
        // Stops at the end of the selection or at a full batch: 1200 bookings come as 500, 500 and
        // 200. The recordset moves on after the load, so the next batch starts at the first
        // booking not yet read.
        for (; !rs->eof() && n < batchSize; rs->moveNext(), ++n) {
            if (n == records.size())
                records.push_back(std::make_unique<clsReservation>());
            records[n]->LoadFields(*rs, bookingFields());
        }
        // Covers the first n records only. After a short last batch the records beyond n still
        // hold bookings of the batch before, which must not be given out again.
        const Bookings batch(records.data(), n);
        const auto reads = readBatch(batch);
        // The records are loaded over for the next batch and reads ends with this one, so the
        // callback must not keep references to either.
        for (const auto& booking : batch)
            each(*booking, reads);
    }
    rs->close();
}

// "(1, 2, 3)" of the distinct numbers.
template <class Number>
QString numberList(const Bookings& batch, const Number& number)
{
    // The set drops repeats and sorts: group numbers 7, 3, 7 give "(3, 7)". A batch holds at least
    // one booking, so the list is not left as an empty pair of brackets, which SQL would reject.
    std::set<std::int32_t> distinct;
    for (const auto& b : batch)
        distinct.insert(number(*b));
    QString list = u"("_s;
    for (const std::int32_t n : distinct) {
        // A size above 1 means that a number already follows the opening bracket.
        if (list.size() > 1)
            list += u", "_s;
        list += SqlNumber(n);
    }
    return list + u")"_s;
}

} // namespace

// What one batch of bookings needs from the document and off-hire tables, read with two statements
// and then looked up in memory. The lines are keyed by contract and code rather than by booking,
// so two bookings of the same item on one contract find the same lines.
struct HistoryLayoutFrame::BatchReads {
    struct Line {
        std::int32_t id = 0;
        std::int32_t document = 0;
        std::int32_t type = 0;
        QString invoiceNum;
        Currency qty;
        Currency amount;
    };
    // Keeps the status beside the OffHireDay, since HiddenOffHireDays works on the day's id, date
    // and quantity alone.
    struct Day {
        OffHireDay day;
        std::int32_t status = 0;
    };
    // The batch's contract invoice (14) and credit-note (15) lines by group and rate code, in line
    // order. The code is kept case-folded: the per-line LIKE on a plain code matched letter case
    // aside.
    std::map<std::pair<std::int32_t, QString>, std::vector<Line>> lines;
    // The batch's off-hire days other than rain days, by booking, in id order.
    std::map<std::int32_t, std::vector<Day>> days;

    // Both statements go by their owners' index: each owner's rows are put in id order here, and the
    // documents' types are kept here, as the engine would otherwise walk the whole table in id
    // order, or every invoice of the file by its type's index.
    static BatchReads read(const Bookings& batch)
    {
        BatchReads reads;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT TransactionLines.Id AS LineId, TransactionHeader.ID, TransactionHeader.GroupNum, "_s
            u"TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, TransactionLines.Rate, "_s
            u"TransactionLines.Qty, TransactionLines.InclAmount FROM TransactionLines INNER JOIN TransactionHeader ON "_s
            u"TransactionLines.TransID = TransactionHeader.ID WHERE TransactionHeader.GroupNum IN "_s +
                numberList(batch, [](const clsReservation& b) { return b.GroupNumber(); }),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            const std::int32_t type = numberOf(rs, u"TransactionType"_s);
            // No code matches a line without one.
            const Variant rate = rs->value(u"Rate"_s);
            if ((type != 14 && type != 15) || rate.isNull())
                continue;
            // The key is folded here and again in linesOf; both sides have to use the same
            // folding, or lines would go unfound.
            reads.lines[{numberOf(rs, u"GroupNum"_s), rate.toString().toCaseFolded()}].push_back(
                {numberOf(rs, u"LineId"_s), numberOf(rs, u"ID"_s), type, textOf(rs, u"InvoiceNum"_s),
                 amountOf(rs, u"Qty"_s), amountOf(rs, u"InclAmount"_s)});
        }
        rs->close();
        // Rows are later written in this order, and invoicedAmount relies on it to choose among
        // the lines of one document.
        for (auto& [key, lines] : reads.lines)
            std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.id < b.id; });
        const db::RecordsetPtr dayRows = OpenCompanyRecordset(
            u"SELECT BookingNumber, ID, RDDate, QTY, OHDStatus FROM RainDayHistory WHERE BookingNumber IN "_s +
                numberList(batch, [](const clsReservation& b) { return b.BookingNumber(); }) + u" AND OHDStatus <> 1"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !dayRows->eof(); dayRows->moveNext())
            reads.days[numberOf(dayRows, u"BookingNumber"_s)].push_back(
                {{numberOf(dayRows, u"ID"_s), dayRows->value(u"RDDate"_s), amountOf(dayRows, u"QTY"_s)},
                 numberOf(dayRows, u"OHDStatus"_s)});
        dayRows->close();
        for (auto& [booking, days] : reads.days)
            std::sort(days.begin(), days.end(), [](const Day& a, const Day& b) { return a.day.id < b.day.id; });
        return reads;
    }

    const std::vector<Line>& linesOf(std::int32_t group, const QString& rateCode) const
    {
        // A shared empty list lets a booking without document lines get a reference like the
        // others; its row loop then simply does nothing.
        static const std::vector<Line> none;
        const auto it = lines.find({group, rateCode.toCaseFolded()});
        return it == lines.end() ? none : it->second;
    }

    // The first invoice line's amount, as the contract's documents are met: by document, then by
    // line; 0 when there is none.
    static Currency invoicedAmount(const std::vector<Line>& of)
    {
        const Line* first = nullptr;
        for (const Line& l : of)
            if (l.type == 14 && (!first || l.document < first->document))
                first = &l;
        return first ? first->amount : Currency();
    }
};

QString AllManufacturers() { return u"All Manufacturers"_s; }

// The space in this text is a no-break one, so the same words typed with an ordinary space do not
// compare equal. Compare with the result of this function, as ManufacturerCondition does.
QString UnassignedManufacturers() { return u"Unassigned\u00A0Manufacturers"_s; }

// The names are the ones the row code passes to setText and setNumber, and a text's size is where
// setText cuts it. Sunday is an Integer while Saturday and Holiday are Currency, which is why the
// rows write Sunday apart from the others.
const std::vector<HistoryColumn>& HistoryLayoutFrame::ItemColumns()
{
    static const std::vector<HistoryColumn> columns = {
        {"ItemCode", DataType::Char, 8},      {"ItemDesc", DataType::Char, 100},   {"InvoiceNum", DataType::Char, 15},
        {"DateOut", DataType::Char, 20},      {"DateIn", DataType::Char, 20},      {"SupplierCode", DataType::Char, 20},
        {"ExclTotal", DataType::Currency, 0}, {"TaxTotal", DataType::Currency, 0}, {"InclTotal", DataType::Currency, 0},
        {"Status", DataType::Char, 50},       {"GroupNumber", DataType::Integer, 0}, {"Qty", DataType::Integer, 0},
        {"Saturday", DataType::Currency, 0},  {"Sunday", DataType::Integer, 0},    {"Holiday", DataType::Currency, 0},
        {"OffHireDay", DataType::Currency, 0}, {"HireDays", DataType::Currency, 0}, {"Unit", DataType::Currency, 0},
    };
    return columns;
}

// Shares its first nine columns with the item layout and then differs: Qty is at index 11 there
// and at 10 here. Field indexes therefore hold for one recordset only.
const std::vector<HistoryColumn>& HistoryLayoutFrame::SiteColumns()
{
    static const std::vector<HistoryColumn> columns = {
        {"ItemCode", DataType::Char, 8},      {"ItemDesc", DataType::Char, 100},   {"InvoiceNum", DataType::Char, 15},
        {"DateOut", DataType::Char, 20},      {"DateIn", DataType::Char, 20},      {"SupplierCode", DataType::Char, 20},
        {"ExclTotal", DataType::Currency, 0}, {"TaxTotal", DataType::Currency, 0}, {"InclTotal", DataType::Currency, 0},
        {"GroupNumber", DataType::Integer, 0}, {"Qty", DataType::Integer, 0},      {"HireDays", DataType::Currency, 0},
        {"Unit", DataType::Currency, 0},      {"Insurance", DataType::Currency, 0}, {"Site", DataType::Char, 100},
    };
    return columns;
}

std::int16_t HistoryLayoutFrame::WholeCount(Currency value)
{
    // Rounds to the nearest whole with halves going to the even neighbour: 2.5 gives 2, 3.5 gives
    // 4 and -3.5 gives -4. It works on the scaled integer, so no floating-point error can move a
    // half. Division and remainder both truncate toward zero, which is why negative values need
    // the mirrored branch.
    const std::int64_t scaled = value.scaled();
    std::int64_t whole = scaled / Currency::Scale;
    const std::int64_t rest = scaled % Currency::Scale;
    const std::int64_t half = Currency::Scale / 2;
    if (rest > half || (rest == half && whole % 2 != 0))
        ++whole;
    else if (rest < -half || (rest == -half && whole % 2 != 0))
        --whole;
    // A count beyond 16 bits is held at the bound rather than ending the report.
    if (whole > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (whole < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(whole);
}

QString HistoryLayoutFrame::DateAsText(const DateTime& date) { return vbFormat(Variant(date), u"General Date"_s); }

const HistoryLayoutFrame::ItemFacts& HistoryLayoutFrame::itemOf(clsReservation& booking)
{
    // Many hire lines share an item: each is read once a run.
    const QString code = booking.ItemCode();
    // The reference handed out points into the map and holds until CreateHistoryRecordset clears
    // it.
    if (const auto it = m_items.find(code); it != m_items.end())
        return it->second;
    clsItem item;
    // A booking without an item code gets the facts of an item that was not loaded, kept under the
    // empty code like the others.
    if (!code.isEmpty())
        item.LoadFromId(code);
    ItemFacts facts{item.ItemType() == u"Non-Serial"_s, item.LinkCode(), item.Description(), item.Manufacturer(),
                    item.ItemCategoryCode(), item.ItemSubCategoryCode()};
    return m_items.emplace(code, std::move(facts)).first->second;
}

// The code under which a contract's document lines carry the booking's item.
QString HistoryLayoutFrame::rateCodeOf(clsReservation& booking, const ItemFacts& item)
{
    // The bookings of a non-serial item are filed under the item's link code; other items go by
    // the code on the booking itself.
    return item.nonSerial ? item.linkCode : booking.ItemCode();
}

// Hands back an open recordset that the caller reads and closes. The order by line id matters to
// InsuranceCreditFamily::Open, which keeps the number of the last credit note it meets.
db::RecordsetPtr HistoryLayoutFrame::DocumentLines(std::int32_t groupNumber, const QString& rateCode, bool creditNotesOnly)
{
    // The code's own "%", "_" and "[" are escaped, so that it matches itself only.
    return OpenCompanyRecordset(
        u"SELECT TransactionHeader.PaymentDate, TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, "_s
        u"TransactionLines.* FROM TransactionLines INNER JOIN TransactionHeader ON TransactionLines.TransID = "_s
        u"TransactionHeader.ID WHERE TransactionHeader.GroupNum = "_s +
            SqlNumber(groupNumber) +
            (creditNotesOnly ? u" AND TransactionHeader.TransactionType = 15"_s
                             : u" AND (TransactionHeader.TransactionType = 14 OR TransactionHeader.TransactionType = 15)"_s) +
            u" AND TransactionLines.Rate LIKE '"_s + SqlLikeKey(rateCode) + u"' ORDER BY TransactionLines.Id"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Asks the database for a single contract and code, taking the first invoice line returned and 0
// when there is none. The row builders use BatchReads::invoicedAmount on lines already in memory
// instead.
Currency HistoryLayoutFrame::GetInvoicedLineAmount(std::int32_t groupNumber, const QString& rateCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.InclAmount FROM TransactionLines INNER JOIN TransactionHeader ON "_s
        u"TransactionLines.TransID = TransactionHeader.ID WHERE TransactionHeader.GroupNum = "_s +
            SqlNumber(groupNumber) + u" AND TransactionHeader.TransactionType = 14 AND TransactionLines.Rate LIKE '"_s +
            SqlLikeKey(rateCode) + u"'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Currency amount = rs->eof() ? Currency() : amountOf(rs, u"InclAmount"_s);
    rs->close();
    return amount;
}

Currency HistoryLayoutFrame::CreditedValue(Currency fullValue, Currency invoiced, Currency creditInclAmount)
{
    // Credits are stored as negative amounts, so the sign is turned to compare them with the
    // invoiced amount. Equal to the cent means a full credit, which takes back the whole value
    // without passing through a rounded share.
    const Currency a = cents(invoiced);
    const Currency c = -creditInclAmount;
    if (a == cents(c))
        return cents(-fullValue);
    // Nothing invoiced: no share can be worked out.
    if (a == Currency())
        return Currency();
    // The share credited of the invoice is applied to the value shown in this report: with 100.00
    // invoiced, a credit of -50.00 and a full value of 80.00, the share is 0.5 and the result
    // -40.00.
    const Currency share = c / a;
    return cents(-(fullValue * share));
}

std::set<std::int32_t> HistoryLayoutFrame::HiddenOffHireDays(const std::vector<OffHireDay>& days)
{
    // As a removal's date is looked up by its day alone, a day stored with a time of day matches
    // no removal.
    std::set<std::int32_t> hidden;
    // A removal is an entry with a negative quantity, and it hides itself together with the other
    // entries of its day. With id 4 at +1 and id 9 at -1 on the same date, both are hidden.
    for (const OffHireDay& removal : days) {
        if (removal.qty >= Currency() || removal.date.isNull())
            continue;
        const DateTime day = DateTime::fromDate(removal.date.toDate().date());
        std::vector<std::int32_t> same;
        for (const OffHireDay& d : days)
            if (!d.date.isNull() && d.date.toDate() == day)
                same.push_back(d.id);
        // A single match is an entry without a counterpart, such as a removal standing alone, and
        // stays visible.
        if (same.size() > 1)
            hidden.insert(same.begin(), same.end());
    }
    return hidden;
}

QString HistoryLayoutFrame::headerText(const QString& name) const
{
    // A text that has not been set reads as empty.
    const auto it = m_texts.find(name);
    return it == m_texts.end() ? QString() : it->second;
}

void HistoryLayoutFrame::CreateHistoryRecordset(const std::vector<HistoryColumn>& columns)
{
    // The caches belong to one run. Items, status texts and dates are read afresh, and the field
    // indexes must go because the new recordset may have the other column layout.
    m_items.clear();
    m_offHireStatus.clear();
    m_dateTexts.clear();
    m_fieldIndex.clear();
    m_rows = std::make_shared<db::Recordset>();
    for (const HistoryColumn& c : columns)
        m_rows->appendField(QString::fromLatin1(c.name), c.type, c.size);
    // Fields can be appended only while the recordset is closed, so opening it comes last; rows
    // can be added from here on.
    m_rows->open();
}

void HistoryLayoutFrame::SetHeaderText(const QString& name, const QString& text)
{
    // Kept as well as shown, so that headerText can give it back later.
    m_texts[name] = text;
    ShowHeaderText(name, text);
}

void HistoryLayoutFrame::SetPrintedTexts()
{
    // The period text takes dateFrom and dateTo as they stand now, so both have to be set before
    // this call.
    SetHeaderText(u"txtDate"_s, u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    SetHeaderText(u"txtPeriod"_s,
                  u"Report for the period "_s + DateToText(dateFrom, false) + u" to "_s + DateToText(dateTo, false));
}

const QString& HistoryLayoutFrame::dateText(const DateTime& date)
{
    // A run's lines share few dates: each is formatted once.
    if (const auto it = m_dateTexts.find(date); it != m_dateTexts.end())
        return it->second;
    return m_dateTexts.emplace(date, DateAsText(date)).first->second;
}

db::Field& HistoryLayoutFrame::rowField(const char* field)
{
    // Found by name once a run for each literal naming it.
    auto it = m_fieldIndex.find(field);
    if (it == m_fieldIndex.end())
        it = m_fieldIndex.emplace(field, m_rows->fieldIndex(QString::fromLatin1(field))).first;
    return m_rows->field(it->second);
}

void HistoryLayoutFrame::setText(const char* field, const QString& value)
{
    // A text wider than its column is cut, so that a long code or site never ends the report.
    db::Field& f = rowField(field);
    // A column without a defined size takes the text whole. An item code of ten characters in the
    // eight of ItemCode keeps its first eight.
    const std::int32_t size = f.definedSize();
    f.setValue(size > 0 ? value.left(size) : value);
}

void HistoryLayoutFrame::setNumber(const char* field, const Variant& value) { rowField(field).setValue(value); }

// Writes one row for each document line of a booking, then the booking's off-hire days. For
// CustomerRent the amounts are those on the documents; for the other values they are worked out
// from the booking's insurance or supplier price.
void HistoryLayoutFrame::BuildItemRows(const QString& bookingSql, HistoryValue value)
{
    forEachBooking(bookingSql, BatchReads::read, [&](clsReservation& booking, const BatchReads& reads) {
        const ItemFacts& item = itemOf(booking);
        const QString rate = rateCodeOf(booking, item);
        // The SupplierCode column holds the customer's code when the report shows customer rent,
        // and the item's manufacturer otherwise.
        const QString supplier = value == HistoryValue::CustomerRent ? booking.ClientCode() : item.manufacturer;
        const QString& description = item.description;
        // Two forms of the same figure: the whole count is shown as HireDays and divides the rent,
        // while the exact duration prices the total. A duration of 2.5 at 20.00 shows 2 days and a
        // total of 50.00.
        const std::int16_t days = WholeCount(booking.DurationCharged());
        const Currency duration = booking.DurationCharged();
        const Currency price = value == HistoryValue::Insurance ? booking.Insurance() : booking.SupplierPrice();
        const std::vector<BatchReads::Line>& lines = reads.linesOf(booking.GroupNumber(), rate);
        for (const BatchReads::Line& line : lines) {
            const bool invoice = line.type == 14;
            const Currency amount = line.amount;
            const Currency qty = line.qty;
            m_rows->addNew();
            setText("ItemCode", rate.trimmed());
            setText("ItemDesc", rate + u" - "_s + description);
            setText("InvoiceNum", line.invoiceNum);
            setText("DateOut", dateText(booking.ArrivalDate()));
            setText("DateIn", dateText(booking.DepartureDate()));
            setText("SupplierCode", supplier);
            setNumber("GroupNumber", Variant(booking.GroupNumber()));
            setNumber("Qty", Variant(static_cast<std::int32_t>(WholeCount(qty))));
            Currency unit;
            Currency total;
            if (invoice) {
                setText("Status", StatusText(booking.Status()));
                setNumber("Saturday", Variant(Currency::fromInt(WholeCount(booking.Saturday()))));
                setNumber("Sunday", Variant(static_cast<std::int32_t>(booking.Sunday())));
                setNumber("Holiday", Variant(Currency::fromInt(WholeCount(booking.Holiday()))));
                setNumber("OffHireDay", Variant(Currency::fromInt(WholeCount(booking.NumberOfRainDay()))));
                setNumber("HireDays", Variant(Currency::fromInt(days)));
                if (value == HistoryValue::CustomerRent) {
                    // The unit is worked back from the invoiced amount here, whereas in the other
                    // branch the booking's price gives the unit and the total follows from it.
                    unit = rentPerDay(amount, qty, days);
                    total = cents(amount);
                } else {
                    unit = cents(price);
                    total = cents(price * duration);
                }
            } else {
                setText("Status", u"Credit Note"_s);
                // The day counts are already on the invoice row; zeros here keep them from being
                // added twice when the rows are summed. The credit row's unit stays zero as well.
                for (const char* f : {"Saturday", "Holiday", "OffHireDay", "HireDays"})
                    setNumber(f, Variant(Currency()));
                setNumber("Sunday", Variant(std::int32_t{0}));
                // A document's credit already carries its minus sign and is shown as it is. For a
                // price from the booking, the credited part of the invoice decides how much of
                // that value is taken back.
                total = value == HistoryValue::CustomerRent
                            ? cents(amount)
                            : CreditedValue(price * duration, BatchReads::invoicedAmount(lines), amount);
            }
            setNumber("Unit", Variant(unit));
            setNumber("InclTotal", Variant(total));
            m_rows->update();
        }
        // Called once after the loop, because the days belong to the booking: inside it, a booking
        // with two document lines would list its off-hire days twice. It also runs when there are
        // no document lines.
        AddOffHireRows(booking, reads, rate, supplier);
    });
}

const QString& HistoryLayoutFrame::offHireStatusText(std::int32_t status)
{
    // A handful of statuses serve every day of a run: each is looked up once.
    if (const auto it = m_offHireStatus.find(status); it != m_offHireStatus.end())
        return it->second;
    return m_offHireStatus.emplace(status, GetOffHireStatusText(status)).first->second;
}

void HistoryLayoutFrame::AddOffHireRows(clsReservation& booking, const BatchReads& reads, const QString& rateCode,
                                        const QString& supplier)
{
    const auto found = reads.days.find(booking.BookingNumber());
    if (found == reads.days.end())
        return;
    const std::vector<BatchReads::Day>& read = found->second;
    std::set<std::int32_t> hidden;
    // With DisplayRemovedOHD set nothing is hidden, and a removed day is listed along with its
    // removal.
    if (!DisplayRemovedOHD) {
        std::vector<OffHireDay> days;
        for (const BatchReads::Day& d : read)
            days.push_back(d.day);
        hidden = HiddenOffHireDays(days);
    }
    for (const BatchReads::Day& d : read) {
        if (hidden.count(d.day.id))
            continue;
        const Currency qty = d.day.qty;
        // A day without a date is shown under today's date.
        const QString date = dateText(d.day.date.isNull() ? DateTime::fromDate(clock::today()) : d.day.date.toDate());
        QString status = offHireStatusText(d.status);
        // Marks a removal in the status text, so that it can be told from the day it takes back.
        if (qty < Currency())
            status = u"- "_s + status;
        m_rows->addNew();
        setText("ItemCode", rateCode.trimmed());
        setText("ItemDesc", QString());
        setText("InvoiceNum", qty > Currency() ? u"+ Off-Hire"_s : u"- Off-Hire"_s);
        setText("DateOut", date);
        setText("DateIn", date);
        setText("SupplierCode", supplier);
        setNumber("GroupNumber", Variant(booking.GroupNumber()));
        setText("Status", status);
        // Off-hire rows inform only: the count and amount columns written here are zero, so they
        // leave the report's sums unchanged.
        setNumber("Qty", Variant(std::int32_t{0}));
        setNumber("Sunday", Variant(std::int32_t{0}));
        for (const char* f : {"Saturday", "Holiday", "OffHireDay", "HireDays", "Unit", "InclTotal"})
            setNumber(f, Variant(Currency()));
        m_rows->update();
    }
}

// Prepares the insurance credit that the items of one code family on a contract share, a family
// being the codes with the same first five characters. Returns false and leaves the running state
// alone when the prefix is the one already open, so that later bookings go on drawing from what
// remains. One prefix is held at a time: the bookings of a family need to follow each other for
// their shares to add up.
bool InsuranceCreditFamily::Open(std::int32_t groupNumber, const QString& rateCode, std::int32_t category,
                                 std::int32_t subCategory)
{
    const QString p = rateCode.left(5);
    // An empty prefix does not count as open, so a booking without a code starts afresh.
    if (!prefix.isEmpty() && prefix == p)
        return false;
    prefix = p;
    creditTotal = Currency();
    remaining = Currency();
    bookingCount = 0;
    insuranceRateCode.clear();
    lastCreditNote.clear();
    // Every booking of the contract with the prefix takes a share, whatever its dates.
    std::int32_t count = 0;
    const db::RecordsetPtr items = OpenCompanyRecordset(
        u"SELECT ItemCode FROM Bookings WHERE GroupNumber = "_s + SqlNumber(groupNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !items->eof(); items->moveNext())
        if (textOf(items, u"ItemCode"_s).left(5) == prefix)
            ++count;
    items->close();
    // Held at the 16-bit bound, as a larger count would wrap in the conversion.
    bookingCount = static_cast<std::int16_t>(std::min<std::int32_t>(count, std::numeric_limits<std::int16_t>::max()));
    insuranceRateCode = GetSubCategoryInsuranceRateCode(category, subCategory);
    // Insurance is credited under a rate code of its own, found from the item's category and
    // subcategory, so the lines read for the item's code do not include it.
    const db::RecordsetPtr credits = HistoryLayoutFrame::DocumentLines(groupNumber, insuranceRateCode, true);
    for (; !credits->eof(); credits->moveNext()) {
        // The sign is turned so that both sums are positive while credit is left to give out.
        // Rounding each line to cents first keeps the sums in whole cents, like the shares taken
        // from them.
        const Currency c = cents(-amountOf(credits, u"InclAmount"_s));
        creditTotal += c;
        remaining += c;
        lastCreditNote = textOf(credits, u"InvoiceNum"_s).trimmed();
    }
    credits->close();
    return true;
}

// Gives the next booking its part of the credit as a negative amount. With 200.00 among 3 bookings
// the share is 66.67: two calls return -66.67 and leave 66.66, and the third returns that rest, so
// the rows add up to -200.00.
Currency InsuranceCreditFamily::TakeShare()
{
    if (remaining == Currency())
        return Currency();
    // No booking to share among: the share is 0 rather than a division by zero.
    const Currency share = creditTotal == Currency() || bookingCount == 0
                               ? Currency()
                               : cents(creditTotal / Currency::fromInt(bookingCount));
    // Taken in full only while more than a share is left; otherwise the rest goes out and
    // remaining becomes zero, which ends the insurance rows for this family.
    if (remaining > share) {
        remaining -= share;
        return -share;
    }
    const Currency rest = remaining;
    remaining = Currency();
    return -rest;
}

void HistoryLayoutFrame::BuildSiteRows(const QString& bookingSql, HistoryValue value)
{
    // Lives across the whole selection, not one batch, since a family's bookings may fall on both
    // sides of a batch boundary.
    InsuranceCreditFamily family;
    forEachBooking(bookingSql, BatchReads::read, [&](clsReservation& booking, const BatchReads& reads) {
        const ItemFacts& item = itemOf(booking);
        const QString rate = rateCodeOf(booking, item);
        const QString& description = item.description;
        const QString& manufacturer = item.manufacturer;
        const std::int16_t days = WholeCount(booking.DurationCharged());
        const Currency duration = booking.DurationCharged();
        const Currency insurance = booking.Insurance();
        // PricePerItem is what the customer pays and SupplierPrice what is owed to the supplier;
        // the insurance is added to either on invoice rows.
        const Currency price =
            value == HistoryValue::CustomerRentIns ? booking.PricePerItem() : booking.SupplierPrice();
        // The columns that document rows and insurance credit rows have in common. It writes to
        // the current row, so addNew must come first.
        const auto common = [&] {
            setText("ItemCode", rate);
            setText("ItemDesc", rate + u" - "_s + description);
            setText("DateOut", dateText(booking.ArrivalDate()));
            setText("DateIn", dateText(booking.DepartureDate()));
            setText("SupplierCode", manufacturer);
            setNumber("GroupNumber", Variant(booking.GroupNumber()));
            setText("Site", booking.SiteDescription());
        };
        const std::vector<BatchReads::Line>& lines = reads.linesOf(booking.GroupNumber(), rate);
        for (const BatchReads::Line& line : lines) {
            const bool invoice = line.type == 14;
            const Currency amount = line.amount;
            const Currency qty = line.qty;
            m_rows->addNew();
            common();
            setText("InvoiceNum", line.invoiceNum);
            setNumber("Qty", Variant(static_cast<std::int32_t>(WholeCount(qty))));
            if (invoice) {
                setNumber("HireDays", Variant(Currency::fromInt(days)));
                setNumber("Unit", Variant(value == HistoryValue::CustomerRentIns ? rentPerDay(amount, qty, days)
                                                                                  : cents(price)));
                setNumber("Insurance", Variant(cents(insurance)));
                // Insurance and price both count per day of the exact duration: 5.00 and 20.00
                // over 3 days make 75.00.
                setNumber("InclTotal", Variant(cents((insurance + price) * duration)));
            } else {
                for (const char* f : {"HireDays", "Unit", "Insurance"})
                    setNumber(f, Variant(Currency()));
                // Takes back the rent alone. The insurance part of a credit comes through the
                // family rows below, and adding it here would credit it twice.
                setNumber("InclTotal",
                          Variant(CreditedValue(price * duration, BatchReads::invoicedAmount(lines), amount)));
            }
            m_rows->update();
        }
        family.Open(booking.GroupNumber(), rate, item.category, item.subCategory);
        // Open may have kept the earlier state, so this asks what is left now. Once the credit is
        // used up, further bookings of the family get no row.
        if (family.remaining != Currency()) {
            m_rows->addNew();
            common();
            setText("InvoiceNum", family.lastCreditNote);
            setNumber("Qty", Variant(std::int32_t{1}));
            for (const char* f : {"HireDays", "Unit", "Insurance"})
                setNumber(f, Variant(Currency()));
            setNumber("InclTotal", Variant(family.TakeShare()));
            m_rows->update();
        }
    });
}

void HistoryLayoutFrame::FinishRows()
{
    // The rows of an earlier run are let go first, so that a run without results does not leave
    // them behind in m_bound.
    m_bound.reset();
    if (m_rows->recordCount() == 0) {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation, u"No Results"_s);
        m_display = false;
    } else {
        // Adding rows leaves the recordset at the last one; it goes back to the start before it is
        // bound.
        m_rows->moveFirst();
        BindRows(m_rows);
        m_bound = m_rows;
        m_display = true;
    }
    // Ends the run: m_bound keeps the rows when there are some, and building again needs a new
    // CreateHistoryRecordset.
    m_rows.reset();
}

QString HistoryBookingSql(const DateTime& from, const DateTime& to, bool joinItem, const QString& extra,
                          const QString& order)
{
    // Both dates have to lie within the period: for 1 to 31 March, a booking from 28 February to 3
    // March is left out. The text of extra is appended as it is, so it must be empty or begin with
    // " AND ", and order comes without its ORDER BY.
    return u"SELECT "_s + bookingFields().SelectList() + u" FROM Bookings"_s +
           (joinItem ? u" LEFT JOIN Item ON Bookings.ItemCode = Item.Code"_s : QString()) +
           u" WHERE Bookings.ArrivalDate >= "_s + SqlDate(from) + u" AND Bookings.DepartureDate <= "_s + SqlDate(to) +
           u" AND Bookings.ItemCode NOT LIKE 'ZGR%' AND Bookings.MonthlyBilled = False AND "_s
           u"Bookings.MonthlyContainer = False AND Bookings.FixedTerm = False AND Bookings.Invoiced = True"_s +
           extra + u" ORDER BY "_s + order;
}

QString ManufacturerCondition(const QString& manufacturer, bool allWithoutRecovery)
{
    // The result fits the extra argument of HistoryBookingSql. The two conditions further down
    // name Item.Manufacturer, so a selection using them has to be made with joinItem set.
    if (manufacturer == AllManufacturers())
        return allWithoutRecovery ? u" AND Bookings.MonthlyRecovery = False"_s : QString();
    // Only the empty text: a missing item or a null manufacturer is not unassigned.
    if (manufacturer == UnassignedManufacturers())
        return u" AND Item.Manufacturer = ''"_s;
    return u" AND Item.Manufacturer = "_s + SqlString(manufacturer);
}

QString ManufacturerHeading(const QString& manufacturer, const QString& valued)
{
    // The valued text says what the amounts stand for and goes in the middle: for manufacturer M
    // and valued V the heading reads "Supplier (Manufacturer) M Due per Item V - Invoiced".
    const QString tail = u" Due per Item "_s + valued + u" - Invoiced"_s;
    if (manufacturer == AllManufacturers())
        return u"All Suppliers (Manufacturers)"_s + tail;
    if (manufacturer == UnassignedManufacturers())
        return u"Unassigned Suppliers (Manufacturers)"_s + tail;
    return u"Supplier (Manufacturer) "_s + manufacturer + tail;
}

} // namespace qb
