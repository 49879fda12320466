#include "branches/TransferLists.h"

#include "contracts/modCalculations.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/RecordFields.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace fields;

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString dateLiteral(const DateTime& d) { return u"#"_s + DateToText(d, false) + u"#"_s; }

// The cell text of a stored value: trimmed, empty for Null, a date in the short date format.
QString cell(const Variant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

} // namespace

DateTime EmptyTransferDate() { return DateTime::fromDate(QDate(1905, 6, 1)); }

QString TransferListSql(TransferList list, const TransferListFilter& f)
{
    QStringList where;
    const QString open = u"CompletedDate = "_s + dateLiteral(EmptyTransferDate());
    const auto windowBranch = [&] { where << u"BranchFrom = "_s + SqlNumber(f.windowBranch); };
    const auto transferBranch = [&] {
        if (f.transferBranch)
            where << u"BranchTo = "_s + SqlNumber(*f.transferBranch);
    };
    const auto period = [&] {
        if (f.periodStart && f.periodEnd)
            where << u"TransferDate BETWEEN "_s + dateLiteral(*f.periodStart) + u" AND "_s + dateLiteral(*f.periodEnd);
    };
    switch (list) {
    case TransferList::Outbound:
        where << u"Status = 'On Transfer'"_s << open;
        windowBranch();
        transferBranch();
        period();
        break;
    case TransferList::Inbound:
        where << u"Status = 'On Transfer'"_s << open << u"Recieved = False"_s
              << u"BranchTo = "_s + SqlNumber(f.userBranch);
        period();
        break;
    case TransferList::Cancelled:
        where << u"Status = 'Cancelled'"_s;
        transferBranch();
        period();
        break;
    case TransferList::Completed:
        where << u"Status = 'Completed'"_s;
        windowBranch();
        transferBranch();
        period();
        break;
    case TransferList::History:
        windowBranch();
        transferBranch();
        period();
        break;
    case TransferList::Overdue:
        where << u"ReturnDate < "_s + dateLiteral(f.today) << u"InProcess = True"_s
              << u"TransferType = 'Temporary Transfer'"_s;
        windowBranch();
        break;
    case TransferList::ByNumber:
        where << u"DocumentNumber = "_s + SqlString(f.documentNumber);
        break;
    }
    QString sql = u"SELECT * FROM TransferHistory"_s;
    if (!where.isEmpty())
        sql += u" WHERE "_s + where.join(u" AND "_s);
    return sql;
}

std::vector<TransferRow> ReadTransferRows(TransferList list, const TransferListFilter& filter)
{
    std::vector<TransferRow> rows;
    const auto rs = readOnly(TransferListSql(list, filter));
    const QString branchColumn = list == TransferList::Inbound ? u"BranchFrom"_s : u"BranchTo"_s;
    for (; !rs->eof(); rs->moveNext()) {
        TransferRow row;
        row.id = cell(rs->value(u"ID"_s));
        row.branch = BranchTextFromId(readInt32(rs->value(branchColumn)));
        row.qty = cell(rs->value(u"TransferQTY"_s));
        row.itemCode = cell(rs->value(u"ItemCode"_s));
        row.description = GetItemDescriptionByCode(row.itemCode);
        row.transferDate = cell(rs->value(u"TransferDate"_s));
        row.status = cell(rs->value(u"Status"_s));
        const Variant returnDate = rs->value(u"ReturnDate"_s);
        if (!returnDate.isNull() && readDate(returnDate).date() != EmptyTransferDate().date())
            row.returnDate = cell(returnDate);
        row.transferType = cell(rs->value(u"TransferType"_s));
        row.branchToCode = cell(rs->value(u"BranchToLCHV"_s));
        row.documentNumber = cell(rs->value(u"DocumentNumber"_s));
        row.woNumber = readInt32(rs->value(u"WONumber"_s));
        row.syncTransfer = readBool(rs->value(u"SyncTransfer"_s));
        row.received = readBool(rs->value(u"Recieved"_s));
        rows.push_back(std::move(row));
    }
    rs->close();
    return rows;
}

QString BranchBoxText(const BranchEntry& entry)
{
    return entry.Country.isEmpty() ? entry.City : entry.City + u",  "_s + entry.Country;
}

std::int32_t BranchIdFromText(const QString& text)
{
    const QStringList parts = text.split(u',');
    const QString city = parts.value(0);
    const QString country = parts.value(1).trimmed();
    // A branch without a Country is listed by its City alone.
    const QString countryTest = parts.size() < 2 ? u"(Country = '' OR Country IS NULL)"_s
                                                 : u"Country = "_s + SqlString(country);
    const auto rs = readOnly(u"SELECT Colour FROM Branch WHERE City = "_s + SqlString(city) + u" AND "_s + countryTest);
    const std::int32_t id = rs->eof() ? 0 : readInt32(rs->value(u"Colour"_s));
    rs->close();
    return id;
}

QString BranchTextFromId(std::int32_t branchId) { return GetBranchName(branchId); }

QString LastTransferNumber()
{
    const auto rs = readOnly(u"SELECT TOP 1 DocumentNumber FROM TransferHistory ORDER BY DocumentNumber DESC"_s);
    const QString number = rs->eof() ? QString() : readText(rs->value(u"DocumentNumber"_s));
    rs->close();
    return number;
}

TransferPeriod TransferPeriodOf(int month, int year)
{
    const DateTime start = DateTime::fromDate(QDate(year, month, 1));
    return {start, LastDayOfMonth(start).toDate()};
}

std::optional<QString> SearchedTransferNumber(const QString& typed)
{
    const Variant v(typed);
    if (!v.isNumeric())
        return std::nullopt;
    const qint64 number = qRound64(v.toDouble());
    return u"STR"_s + QString::number(number).rightJustified(5, u'0');
}

} // namespace qb
