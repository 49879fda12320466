/*
 * Builds the grid rows of one document: its lines, with what was removed from it shown as extra
 * rows of negative quantity. FillTransactionDetails drives the rest: it merges duplicate lines,
 * puts removal rows under lines that have log entries, adds pairs of rows for items of which no
 * line is left, then sorts and marks. These steps share m_rows, where row 0 is the heading and
 * blank rows at the end are spare room. Restaurant shifts use six columns and keep preparations
 * apart; others use five and ignore them.
 */
#include "shifts/TransactionDetailRows.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "shifts/ShiftSupport.h"
#include "shifts/ShiftTransactionRows.h"
#include "transactions/modPOS.h"

#include <algorithm>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Blank or unreadable cells count as zero, so sums over grid text can go on.
Currency number(const QString& cell) { return Currency::parse(cell.trimmed()).value_or(Currency()); }

// The unit amount of a line; a line of no quantity is taken as one unit.
Currency unitAmount(const QString& amount, const QString& quantity)
{
    // With 30.00 for quantity 3 the unit is 10.00; with quantity 0 the 30.00 itself is the unit,
    // which avoids dividing by zero.
    const Currency q = number(quantity);
    return q == Currency() ? number(amount) : number(amount) / q;
}

// Charge codes compare as the database compares them.
bool sameCode(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

db::RecordsetPtr read(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString rateDescription(const QString& code)
{
    const db::RecordsetPtr rs = read(u"SELECT Description FROM Rates WHERE Code = "_s + SqlString(code));
    QString description = rs->eof() ? QString() : fields::readPlain(rs->value(u"Description"_s));
    rs->close();
    return description;
}

} // namespace

TransactionDetailRows::TransactionDetailRows(std::int16_t selectedShiftLocation)
    : m_six(selectedShiftLocation == shiftlocation::Restaurant)
{
    FormatTransactionDetailsGrid();
}

// The last column has width 0 and takes the document number. The Prepared column moves quantity
// and amount one place to the right, so fixed cell indexes hold for one layout only; code serving
// both must ask QuantityColumn and AmountColumn.
std::vector<TransactionDetailColumn> TransactionDetailRows::Columns(bool sixColumns)
{
    if (sixColumns)
        return {{u"Item", 800, Qt::AlignHCenter},   {u"Description", 3500, Qt::AlignLeft},
                {u"Prepared", 3000, Qt::AlignHCenter}, {u"Qty", 700, Qt::AlignRight},
                {u"Price", 900, Qt::AlignRight},   {u"", 0, Qt::AlignRight}};
    return {{u"Item", 800, Qt::AlignHCenter}, {u"Description", 6500, Qt::AlignLeft}, {u"Qty", 400, Qt::AlignRight},
            {u"Price", 900, Qt::AlignRight},  {u"", 0, Qt::AlignRight}};
}

void TransactionDetailRows::ClearTransactionDetails()
{
    const TransactionDetailRow heading = m_rows.empty() ? TransactionDetailRow() : m_rows.front();
    m_rows.assign(2, TransactionDetailRow());
    m_rows.front() = heading;
    TransTime.clear();
    DocuNum.clear();
    Type.clear();
}

void TransactionDetailRows::FormatTransactionDetailsGrid()
{
    m_rows.assign(1, TransactionDetailRow());
    const auto columns = Columns(m_six);
    for (std::size_t c = 0; c < columns.size(); ++c)
        m_rows.front().cells[c] = QString::fromUtf16(columns[c].Heading);
}

bool TransactionDetailRows::IsRemovedRow(std::size_t row) const
{
    // The heading does not count as removed: its text does not parse as a number and is taken as
    // zero.
    const QString& quantity = m_rows.at(row).text(QuantityColumn());
    return !quantity.trimmed().isEmpty() && number(quantity) < Currency();
}

void TransactionDetailRows::FillTransactionDetails(std::int32_t documentId)
{
    m_documentId = documentId;
    m_rows.resize(1);
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.Rate, TransactionLines.InclAmount, TransactionLines.Prepared, TransactionLines.Qty, "_s
        u"TransactionHeader.OrderType, TransactionHeader.DeliveryNumber, TransactionHeader.CreationTimeStamp, "_s
        u"TransactionHeader.DocumentNum, Rates.Description FROM TransactionHeader, TransactionLines, Rates "_s
        u"WHERE TransactionHeader.ID = "_s + SqlNumber(documentId) +
            u" AND TransactionLines.TransID = TransactionHeader.ID AND TransactionLines.Rate = Rates.Code "_s
            u"ORDER BY TransactionLines.Rate"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    std::size_t next = 1;
    if (!rs->eof()) {
        // Room for the heading, one row per line and a blank row at the end; 3 lines give 5 rows.
        // The size keeps step with next: a merge drops one spare row and a removal row adds one,
        // so m_rows[next] exists for each line and one blank row is left after the last.
        m_rows.resize(static_cast<std::size_t>(rs->recordCount()) + 2);
        TransTime = vbFormat(Variant(fields::readDate(rs->value(u"CreationTimeStamp"_s))), u"General Date"_s);
        DocuNum = fields::readText(rs->value(u"DocumentNum"_s));
        Type = OrderTypeName(fields::readInt32(rs->value(u"OrderType"_s)));
        for (; !rs->eof(); rs->moveNext()) {
            const QString code = fields::readText(rs->value(u"Rate"_s));
            const QString description = fields::readPlain(rs->value(u"Description"_s));
            const QString preparation = fields::readText(rs->value(u"Prepared"_s));
            const QString quantity = fields::readMoney(rs->value(u"Qty"_s)).toString();
            const QString amount = fields::readMoney(rs->value(u"InclAmount"_s)).toFixed(2);
            const QString document = fields::readText(rs->value(u"DocumentNum"_s));
            if (m_six) {
                if (MergeDuplicatePreparedLine(code, preparation, amount, quantity))
                    continue;
                m_rows[next].cells = {code, description, preparation, quantity, amount, document};
                // The call returns 1 when it put a removal row below the line, so next moves on by
                // two rows, else by one.
                next += static_cast<std::size_t>(
                            AddPreparedLineRemovalRow(code, description, amount, quantity, next, preparation)) + 1;
            } else {
                // The merge must come before the log is looked at: the first line of a code has
                // already taken in the log entries of that code, and a second look would count
                // them twice.
                if (MergeDuplicateDetailLine(code))
                    continue;
                // A description starting with a digit gets a leading blank in this layout; the
                // removal row below the line gets it without the blank.
                const bool digitFirst = !description.isEmpty() && description.front().isDigit();
                m_rows[next].cells = {code, digitFirst ? u" "_s + description : description, quantity, amount,
                                      document, QString()};
                next += static_cast<std::size_t>(AddLineRemovalRow(code, description, amount, quantity, next)) + 1;
            }
        }
    }
    rs->close();
    // The order matters: the deleted items need the blank row left by the loop, the sort drops
    // blank rows and clears the marks, and the marking comes last because it belongs to the final
    // row positions.
    AddDeletedItemRows();
    SortTransactionDetails();
    PaintRemovedDetailRows();
}

// Row 0 is the heading, so 0 can mean not found. Without a preparation any row of the code
// matches; with one, its text must match exactly, case included. An empty code finds the first
// blank row, which is how AddDeletedItemRows looks for spare room.
std::size_t TransactionDetailRows::firstDataRow(const QString& chargeCode, const QString* preparation) const
{
    for (std::size_t r = 1; r < m_rows.size(); ++r) {
        const TransactionDetailRow& row = m_rows[r];
        if (sameCode(row.text(0), chargeCode) && (!preparation || row.text(2) == *preparation))
            return r;
    }
    return 0;
}

// Inserting may move the whole vector, so references to rows taken before the call must not be
// used after it.
void TransactionDetailRows::insertRow(std::size_t at)
{
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), TransactionDetailRow());
}

bool TransactionDetailRows::MergeDuplicateDetailLine(const QString& chargeCode)
{
    const std::size_t r = firstDataRow(chargeCode, nullptr);
    if (r == 0)
        return false;
    // One more, whatever the merged line's quantity; the first line's amount stays.
    QString& quantity = m_rows[r].cells[2];
    quantity = (number(quantity) + Currency::fromInt(1)).toString();
    // The row dropped is a spare blank at the end, reserved for the line just merged.
    m_rows.pop_back();
    return true;
}

bool TransactionDetailRows::MergeDuplicatePreparedLine(const QString& chargeCode, const QString& preparation,
                                                       const QString& amount, const QString& quantity)
{
    const std::size_t r = firstDataRow(chargeCode, &preparation);
    if (r == 0)
        return false;
    TransactionDetailRow& row = m_rows[r];
    // Unlike the five-column merge, this one sums both quantity and amount: 2 at 30.00 and 1 at
    // 15.00 give 3 at 45.00.
    row.cells[3] = (number(row.text(3)) + number(quantity)).toString();
    row.cells[4] = (number(row.text(4)) + number(amount)).toString();
    m_rows.pop_back();
    return true;
}

int TransactionDetailRows::AddLineRemovalRow(const QString& chargeCode, const QString& description,
                                             const QString& amount, const QString& quantity, std::size_t row)
{
    // The line holds what is left after the removals, so the removed count is added back to it and
    // shown below as a negative. A line of 2 at 20.00 with 1 removed gets quantity 3, followed by
    // a row of -1 at 10.00; the removal row's amount is written as positive.
    const std::int16_t removed = ShiftTransactionRows::CountDeletedItems(m_documentId, chargeCode);
    if (removed <= 0)
        return 0;
    insertRow(row + 1);
    m_rows[row + 1].cells = {chargeCode, description, QString::number(-removed),
                             (unitAmount(amount, quantity) * removed).toFixed(2), QString(), QString()};
    m_rows[row].cells[2] = (number(quantity) + Currency::fromInt(removed)).toString();
    return 1;
}

int TransactionDetailRows::AddPreparedLineRemovalRow(const QString& chargeCode, const QString& description,
                                                     const QString& amount, const QString& quantity,
                                                     std::size_t row, const QString& preparation)
{
    int removed = 0;
    const db::RecordsetPtr rs = read(u"SELECT Prepared FROM TransactionDeleteLog WHERE TransID = "_s +
                                     SqlNumber(m_documentId) + u" AND ItemDeleted = "_s + SqlString(chargeCode));
    for (; !rs->eof(); rs->moveNext())
        if (fields::readText(rs->value(u"Prepared"_s)) == preparation)
            ++removed;
    rs->close();
    if (removed == 0)
        return 0;
    const Currency unit = unitAmount(amount, quantity);
    insertRow(row + 1);
    m_rows[row + 1].cells = {chargeCode, description, preparation, QString::number(-removed),
                             (unit * removed).toFixed(2), QString()};
    // Here the amount rises together with the quantity: 2 at 30.00 with one log entry gives a unit
    // of 15.00, a line of 3 at 45.00 and a row of -1 at 15.00. The reference is taken only after
    // the insert, which may have moved the rows.
    TransactionDetailRow& line = m_rows[row];
    line.cells[4] = (number(line.text(4)) + unit * removed).toFixed(2);
    line.cells[3] = (number(line.text(3)) + Currency::fromInt(removed)).toString();
    return 1;
}

void TransactionDetailRows::AddDeletedItemRows()
{
    if (m_rows.size() == 1)
        m_rows.resize(2);
    // The keys of the document's lines; a log entry of one of them is shown below its line.
    std::vector<std::pair<QString, QString>> lines;
    {
        const db::RecordsetPtr rs =
            read(u"SELECT Rate, Prepared FROM TransactionLines WHERE TransID = "_s + SqlNumber(m_documentId));
        for (; !rs->eof(); rs->moveNext())
            lines.emplace_back(fields::readText(rs->value(u"Rate"_s)), fields::readText(rs->value(u"Prepared"_s)));
        rs->close();
    }
    const auto hasLine = [&lines, this](const QString& code, const QString& preparation) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return sameCode(line.first, code) && (!m_six || line.second == preparation);
        });
    };
    const db::RecordsetPtr rs = read(u"SELECT ItemDeleted, Prepared, InclAmount FROM TransactionDeleteLog "_s
                                     u"WHERE TransID = "_s + SqlNumber(m_documentId));
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = fields::readText(rs->value(u"ItemDeleted"_s));
        const QString preparation = m_six ? fields::readText(rs->value(u"Prepared"_s)) : QString();
        // Entries whose item still has a line were counted by the removal row under that line;
        // showing them here would double them.
        if (hasLine(code, preparation))
            continue;
        const QString amount = fields::readMoney(rs->value(u"InclAmount"_s)).toFixed(2);
        const bool merged = m_six ? MergeRepeatedRemovedPreparedItem(code, preparation, amount)
                                  : MergeRepeatedRemovedItem(code, amount);
        if (merged)
            continue;
        // The pair takes the blank row and the one after it, and growing by two keeps one blank
        // row free for the next item. A document without lines goes from 2 rows to 4: heading,
        // pair, blank.
        const std::size_t spare = firstDataRow(QString(), nullptr);
        const std::size_t at = spare == 0 ? m_rows.size() - 1 : spare;
        m_rows.resize(m_rows.size() + 2);
        const QString description = rateDescription(code);
        if (m_six) {
            m_rows[at].cells = {code, description, preparation, u"1"_s, amount, QString()};
            m_rows[at + 1].cells = {code, description, preparation, u"-1"_s, amount, QString()};
        } else {
            m_rows[at].cells = {code, description, u"1"_s, amount, QString(), QString()};
            m_rows[at + 1].cells = {code, description, u"-1"_s, amount, QString(), QString()};
        }
    }
    rs->close();
}

bool TransactionDetailRows::MergeRepeatedRemovedItem(const QString& chargeCode, const QString& amount)
{
    const std::size_t r = firstDataRow(chargeCode, nullptr);
    if (r == 0)
        return false;
    const Currency count = number(m_rows[r].text(2)) + Currency::fromInt(1);
    m_rows[r].cells[2] = count.toString();
    // The removal row sits directly below. Its amount is worked out anew from this entry's amount:
    // on a second entry of 12.50 the pair goes to 2 and -2 and the removal row to 25.00, while the
    // upper row keeps its amount.
    if (r + 1 < m_rows.size() && sameCode(m_rows[r + 1].text(0), chargeCode)) {
        const Currency negative = number(m_rows[r + 1].text(2)) - Currency::fromInt(1);
        m_rows[r + 1].cells[2] = negative.toString();
        m_rows[r + 1].cells[3] = (number(amount) * -negative).toFixed(2);
    }
    return true;
}

bool TransactionDetailRows::MergeRepeatedRemovedPreparedItem(const QString& chargeCode, const QString& preparation,
                                                             const QString& amount)
{
    const std::size_t r = firstDataRow(chargeCode, &preparation);
    if (r == 0)
        return false;
    m_rows[r].cells[3] = (number(m_rows[r].text(3)) + Currency::fromInt(1)).toString();
    // Testing the code alone is enough, because each pair is written side by side and the next row
    // belongs to the preparation just found.
    if (r + 1 < m_rows.size() && sameCode(m_rows[r + 1].text(0), chargeCode)) {
        const Currency negative = number(m_rows[r + 1].text(3)) - Currency::fromInt(1);
        m_rows[r + 1].cells[3] = negative.toString();
        m_rows[r + 1].cells[4] = (number(amount) * -negative).toFixed(2);
    }
    return true;
}

void TransactionDetailRows::SortTransactionDetails()
{
    std::vector<TransactionDetailRow> sorted;
    // Blank rows have no code and are left out here; a single one is put back at the end.
    for (std::size_t r = 1; r < m_rows.size(); ++r)
        if (!m_rows[r].text(0).isEmpty())
            sorted.push_back(m_rows[r]);
    const int q = QuantityColumn();
    std::stable_sort(sorted.begin(), sorted.end(), [this, q](const auto& a, const auto& b) {
        if (const int c = a.text(0).compare(b.text(0), Qt::CaseInsensitive); c != 0)
            return c < 0;
        if (m_six)
            if (const int c = a.text(2).compare(b.text(2), Qt::CaseInsensitive); c != 0)
                return c < 0;
        // Larger quantities come first, so a removal row of -1 follows its line of 3.
        return number(b.text(q)) < number(a.text(q));
    });
    m_rows.resize(1);
    for (TransactionDetailRow& row : sorted) {
        // Merging writes amounts with toString and the removal rows with toFixed; this brings both
        // to one format.
        row.cells[static_cast<std::size_t>(q)] = number(row.text(q)).toString();
        row.cells[static_cast<std::size_t>(AmountColumn())] = number(row.text(AmountColumn())).toFixed(2);
        row.Painted = false;
        m_rows.push_back(std::move(row));
    }
    m_rows.emplace_back();
}

void TransactionDetailRows::PaintRemovedDetailRows()
{
    // The test is the sign of the quantity alone, so a document line that is itself negative is
    // marked too.
    for (std::size_t r = 1; r < m_rows.size(); ++r)
        if (IsRemovedRow(r))
            PaintRemovedDetailRow(r);
}

void TransactionDetailRows::PaintRemovedDetailRow(std::size_t row) { m_rows[row].Painted = true; }

} // namespace qb
