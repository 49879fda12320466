/*
 * Lists the stock movements of a month and writes the ticked ones to a text file of quoted,
 * comma-separated fields. ExportNumber separates the two lists: 0 marks a new movement, and an
 * export replaces it with its own number, which the file name also carries. Code and description
 * come from the movement's charge, which also decides whether it is stock or a service. A ticked
 * service is marked as exported but gets no line in the file. The text is gathered in memory and
 * written after the last row.
 */
#include "workorders/StockExport.h"

#include "core/CompanyConnection.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Folders.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <QHash>
#include <QSaveFile>
#include <QStringEncoder>

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The defaults also stand for a charge that cannot be loaded: no code, no description, not stock.
struct Charge {
    QString pastelCode;
    QString description;
    bool stock = false;
};

// Charges read once per listing or export.
class ChargeCache {
public:
    // A failed lookup is cached too, so an unknown code is tried once. Use the returned reference
    // before the next call, as inserting another charge may move the stored ones.
    const Charge& get(const QString& code)
    {
        auto it = m_charges.find(code);
        if (it == m_charges.end()) {
            clsRate rate;
            Charge c;
            if (rate.LoadFromId(code)) {
                c.pastelCode = rate.PastelCode();
                c.description = rate.Description();
                c.stock = rate.PhysicalItem();
            }
            it = m_charges.insert(code, c);
        }
        return *it;
    }

private:
    QHash<QString, Charge> m_charges;
};

// Takes the first character of the regional short date format that is not a letter: "yyyy-MM-dd"
// gives a hyphen. A format of letters alone gives a slash.
QChar dateSeparator()
{
    for (const QChar c : regional().shortDateFormat)
        if (!c.isLetter())
            return c;
    return u'/';
}

// Shared by the listing and the export, so both read a movement alike. Null quantities become zero
// and a Null date an empty DateTime.
StockMovementRow rowFrom(db::Recordset& rs, ChargeCache& charges)
{
    StockMovementRow row;
    row.ExportID = rs.value(u"ExportID"_s).toInt32();
    row.WONumber = rs.value(u"WONumber"_s).toInt32();
    const Variant date = rs.value(u"TransDate"_s);
    row.TransDate = date.isNull() ? DateTime() : date.toDate();
    const Variant store = rs.value(u"MultiStoreCode"_s);
    row.MultiStoreCode = store.isNull() ? QString() : store.toString();
    const Variant out = rs.value(u"QtyOut"_s);
    row.QtyOut = out.isNull() ? Currency() : out.toCurrency();
    const Variant in = rs.value(u"QtyIn"_s);
    row.QtyIn = in.isNull() ? Currency() : in.toCurrency();
    const Variant code = rs.value(u"RateCode"_s);
    const Charge& c = charges.get(code.isNull() ? QString() : code.toString());
    row.PastelCode = c.pastelCode;
    row.Description = c.description;
    // Anything not known to be a physical item is a service, including a movement whose charge was
    // not found.
    row.Service = !c.stock;
    return row;
}

QString quoted(const QString& text) { return u'"' + text + u'"'; }

} // namespace

QStringList StockExport::MonthNames()
{
    return {u"January"_s, u"February"_s, u"March"_s,     u"April"_s,   u"May"_s,      u"June"_s,
            u"July"_s,    u"August"_s,   u"September"_s, u"October"_s, u"November"_s, u"December"_s};
}

// Eight years, oldest first: 2024 gives 2019 to 2026.
QStringList StockExport::YearTexts(int currentYear)
{
    QStringList years;
    for (int y = currentYear - 5; y <= currentYear + 2; ++y)
        years << QString::number(y);
    return years;
}

// The case of the letters matters: FormatExportDate recognises only upper-case year marks and
// lower-case day and month marks.
QString StockExport::BuildDateFormat(DateSequence sequence, const QString& separator, bool longYear)
{
    const QString year = longYear ? u"YYYY"_s : u"YY"_s;
    switch (sequence) {
    case DateSequence::DMY: return u"dd"_s + separator + u"mm"_s + separator + year;
    case DateSequence::MDY: return u"mm"_s + separator + u"dd"_s + separator + year;
    case DateSequence::YMD: return year + separator + u"mm"_s + separator + u"dd"_s;
    }
    return QString();
}

QString StockExport::FormatExportDate(const DateTime& date, const QString& pattern)
{
    // Without a pattern the date follows the regional short format.
    if (pattern.isEmpty())
        return vbFormat(Variant(date), u"Short Date"_s);
    const QDate d = date.toQDateTime().date();
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        // The four-letter year must be tested before the two-letter one, or "YYYY" would print the
        // short year twice.
        if (rest.startsWith(u"YYYY")) {
            out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            i += 4;
        } else if (rest.startsWith(u"YY")) {
            out += QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (rest.startsWith(u"dd")) {
            out += QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (rest.startsWith(u"mm")) {
            out += QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else {
            // A slash stands for the regional date separator; other characters are copied. With a
            // hyphen as separator, "dd/mm/YY" turns 5 March 2024 into 05-03-24.
            out += pattern.at(i) == u'/' ? dateSeparator() : pattern.at(i);
            ++i;
        }
    }
    return out;
}

// Both ends of the month are included. A movement whose ExportNumber is Null appears in neither
// list, since a comparison with Null does not hold.
std::vector<StockMovementRow> StockExport::ListMovements(std::int16_t month, std::int16_t year, bool newMovements)
{
    const QString sql = u"SELECT * FROM WorkOrderStockMovement WHERE "_s +
                        (newMovements ? u"ExportNumber = 0"_s : u"ExportNumber <> 0"_s) + u" AND TransDate >= "_s +
                        SqlDate(MonthStartDate(month, year)) + u" AND TransDate <= "_s +
                        SqlDate(MonthEndDate(month, year));
    ChargeCache charges;
    std::vector<StockMovementRow> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        rows.push_back(rowFrom(*rs, charges));
    rs->close();
    return rows;
}

// New movements hold 0, so the first export gets 1, as does an empty table. Rows must be marked
// with the number before it moves on.
std::int32_t StockExport::NextExportNumber()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT TOP 1 ExportNumber FROM WorkOrderStockMovement ORDER BY ExportNumber DESC"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::int32_t number = 1;
    if (!rs->eof()) {
        const Variant highest = rs->value(u"ExportNumber"_s);
        number = (highest.isNull() ? 0 : highest.toInt32()) + 1;
    }
    rs->close();
    return number;
}

// Builds a Windows path, which ExportMovements converts for the platform. Number 7 for March 2024
// ends in "Stock-Export-2024-March-7.txt".
QString StockExport::ExportFileName(const QString& folder, bool newMovements, const QString& yearText,
                                    const QString& monthName, std::int32_t number)
{
    return folder + u"\\"_s + (newMovements ? u"Stock-Export-"_s : u"Stock-Re-Export-"_s) + yearText + u"-"_s +
           monthName + u"-"_s + QString::number(number) + u".txt"_s;
}

QString StockExport::ExportLine(const StockMovementRow& row, const QString& datePattern, const QString& account)
{
    // The order of the nine fields is the layout of the file. Work order 42 is written as
    // "W0000042", and quantities carry two decimals.
    const QStringList fields = {
        FormatExportDate(row.TransDate, datePattern),
        row.PastelCode,
        row.Description,
        u"W"_s + vbFormat(Variant(row.WONumber), u"0000000"_s),
        vbFormat(Variant(row.QtyOut), u"0.00"_s),
        vbFormat(Variant(row.QtyIn), u"0.00"_s),
        account,
        u"     "_s,
        row.MultiStoreCode,
    };
    QStringList out;
    for (const QString& f : fields)
        out << quoted(f);
    return out.join(u',');
}

// A re-export runs the same way as a first export: it takes a new number, and its rows lose their
// earlier one.
StockExportResult StockExport::ExportMovements(const StockExportRequest& request, const std::function<void()>& progress)
{
    StockExportResult result;
    ChargeCache charges;
    QString text;
    db::TransactionGuard guard(CompanyConnection());
    result.number = NextExportNumber();
    result.fileName = fromWindowsPath(
        ExportFileName(request.folder, request.newMovements, request.yearText, request.monthName, result.number));
    // QSaveFile writes to a temporary file, and the real name is replaced only by its commit().
    QSaveFile file(result.fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(err::AdoFail, file.errorString(), u"ExportMovements"_s);
    for (const auto& [id, ticked] : request.rows) {
        // Called before the tick is tested, so progress counts every requested row, not just the
        // exported ones.
        if (progress)
            progress();
        if (!ticked)
            continue;
        // Reads the movement again by its id, so the file holds the values stored now, not those
        // listed earlier.
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM WorkOrderStockMovement WHERE ExportID = "_s + SqlNumber(id),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // A movement gone since the listing is neither written nor counted.
        if (rs->eof()) {
            rs->close();
            continue;
        }
        const StockMovementRow row = rowFrom(*rs, charges);
        rs->close();
        if (!row.Service) {
            text += ExportLine(row, request.datePattern, request.account) + u"\r\n"_s;
            ++result.written;
        }
        // Runs for services as well, which moves them out of the new movements; marked can
        // therefore exceed written.
        ExecuteCompanySql(u"UPDATE WorkOrderStockMovement SET ExportNumber = ?, UserID = ? WHERE ExportID = ?"_s,
                          {Variant(result.number), Variant(request.userId), Variant(id)});
        ++result.marked;
    }
    QStringEncoder ansi(QStringConverter::Latin1);
    const QByteArray bytes = ansi.encode(text);
    // A short write counts as a failure and throws before the database commit is reached.
    if (file.write(bytes) != bytes.size())
        throw Error(err::AdoFail, file.errorString(), u"ExportMovements"_s);
    guard.commit();
    if (!file.commit())
        throw Error(err::AdoFail, file.errorString(), u"ExportMovements"_s);
    return result;
}

} // namespace qb
