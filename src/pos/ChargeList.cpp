/*
 * Loads the charges the till may sell from the Rates table as rows of text and answers the till's
 * searches on them. LoadCharges builds the statement, turns each record into a row and hands the
 * rows to setRows, which keeps one copy in query order and one working copy. SetSearchKind
 * rebuilds and sorts the working copy, and the lookups read only that one. A row number therefore
 * holds only until the next load or change of kind. FindScannedCharge combines the exact lookup
 * with the two price-barcode readers.
 */
#include "pos/ChargeList.h"

#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString boolText(bool value) { return value ? u"True"_s : u"False"_s; }

// The condition ends in " AND " so that it can stand directly before the Blocked condition in
// ChargeStatement. Supervisor gives an empty text, which leaves that role with the charges of all
// the others.
QString roleFlag(TillRole role)
{
    switch (role) {
    case TillRole::Bar:
        return u"BarItem = true AND "_s;
    case TillRole::Shop:
        return u"ShopItem = true AND "_s;
    case TillRole::FrontDesk:
        return u"POSItem = true AND "_s;
    case TillRole::Supervisor:
        break;
    }
    return QString();
}

} // namespace

// The first right found decides, so the order of the checks matters: a user holding both bit 11
// (mask 2048) and bit 13 (mask 8192) gets Bar.
TillRole TillRoleOf(const clsUser* user)
{
    if (!user)
        return TillRole::FrontDesk;
    if (user->CheckPermission(std::int32_t{1} << 11))
        return TillRole::Bar;
    if (user->CheckPermission(std::int32_t{1} << 13))
        return TillRole::Shop;
    if (user->CheckPermission(std::int32_t{1} << SupervisorCashupRight))
        return TillRole::Supervisor;
    return TillRole::FrontDesk;
}

QStringList ChargeList::SearchKindEntries(const QStringList& userDefinedCaptions)
{
    QStringList entries{u"Code"_s, u"Description"_s, u"Barcode"_s};
    // value(i) gives an empty text past the end of the list, so there are eight entries even when
    // fewer captions are passed, and an entry's index stays equal to its search kind.
    for (int i = 0; i < 5; ++i)
        entries.append(userDefinedCaptions.value(i));
    return entries;
}

int ChargeList::SearchColumn(int kind)
{
    switch (kind) {
    case 0:
        return ChargeRow::Code;
    case 1:
        return ChargeRow::Description;
    case BarcodeKind:
        return ChargeRow::Barcode;
    default:
        // The user-defined kinds lie two below their columns: kind 3 is column 5 (UserDefined1)
        // and kind 7 is column 9 (UserDefined5). A kind outside 0 to 7 falls back to Code.
        return kind >= 3 && kind <= 7 ? kind + 2 : ChargeRow::Code;
    }
}

// Barcode kind searches column 4 but leaves the list in code order; the other kinds sort by the
// column they search.
int ChargeList::SortColumn(int kind) { return kind == BarcodeKind ? int(ChargeRow::Code) : SearchColumn(kind); }

std::int32_t ChargeList::BranchInventoryCategory(std::int32_t branchId)
{
    for (const BranchEntry& entry : BranchTable()) {
        if (entry.Id == branchId)
            return entry.InventoryCategoryCode;
    }
    return 0;
}

// For Bar with only the branch option on and branch 7, the condition reads "WHERE Branch = 7 AND
// BarItem = true AND Blocked = False AND Item = False ORDER BY Code". The order by Code has to
// stay, because SetSearchKind relies on the loaded rows being in code order and does not sort for
// kind 0.
QString ChargeList::ChargeStatement(TillRole role, bool useInventoryCategory, bool useBranch, std::int32_t category,
                                    std::int32_t branchId)
{
    QString sql = u"SELECT Code,Description,Rate,Barcode, InventoryCategoryCode, Branch, UserDefined1,UserDefined2,"
                  u"UserDefined3, UserDefined4,UserDefined5,AllowTax,TaxCode,PastelCode,ServiceChargeItem, "
                  u"ForceSerialNumber FROM Rates"_s;
    const QString rest = roleFlag(role) + u"Blocked = False AND Item = False ORDER BY Code"_s;
    if (useInventoryCategory)
        sql += u" WHERE InventoryCategoryCode = "_s + QString::number(category) + u" AND "_s + rest;
    else if (useBranch)
        sql += u" WHERE Branch = "_s + QString::number(branchId) + u" AND "_s + rest;
    else
        sql += u" WHERE "_s + rest;
    return sql;
}

ChargeRow ChargeList::RowFromRecord(db::Recordset& record)
{
    ChargeRow row;
    // NzTyped stands between the record and the conversion in both helpers, so a null field is
    // dealt with before toString or toBool is called.
    const auto text = [&record](const QString& name) { return NzTyped(record.value(name), u"STRING"_s).toString(); };
    const auto flag = [&record](const QString& name) {
        return boolText(NzTyped(record.value(name), u"BOOLEAN"_s).toBool());
    };
    row.text(ChargeRow::Code) = record.value(u"Code"_s).toString();
    const Variant description = record.value(u"Description"_s);
    row.text(ChargeRow::Description) = description.isNull() ? QString() : description.toString();
    row.text(ChargeRow::RateIncl) = vbFormat(NzTyped(record.value(u"Rate"_s), u"INTEGER"_s), u"#0.00"_s);
    row.text(ChargeRow::Barcode) = text(u"Barcode"_s);
    for (int i = 0; i < 5; ++i)
        row.text(ChargeRow::UserDefined1 + i) = text(u"UserDefined"_s + QString::number(i + 1));
    const Variant allowTax = record.value(u"AllowTax"_s);
    row.text(ChargeRow::AllowTax) = boolText(!allowTax.isNull() && allowTax.toBool());
    row.text(ChargeRow::PastelCode) = text(u"PastelCode"_s);
    const std::int16_t taxCode = NzTyped(record.value(u"TaxCode"_s), u"INTEGER"_s).toInt16();
    row.text(ChargeRow::TaxCode) = QString::number(taxCode);
    row.text(ChargeRow::ServiceChargeItem) = flag(u"ServiceChargeItem"_s);
    // The price without tax is worked out from the formatted text, so it starts from the same two
    // decimals the list shows. RateIncl and the tax code must both be read before this step. Text
    // that cannot be parsed counts as 0.
    const Currency listed = Currency::parse(row.text(ChargeRow::RateIncl)).value_or(Currency());
    row.text(ChargeRow::Excl) = RemoveTax(listed, taxCode);
    row.text(ChargeRow::ForceSerialNumber) = flag(u"ForceSerialNumber"_s);
    return row;
}

// The rows are gathered in a local list and handed over only after the last record, so a database
// error on the way leaves the current list as it was.
void ChargeList::LoadCharges(TillRole role)
{
    const clsPOSParameter* options = POSParameter().get();
    // With nobody signed in the branch is 0, and without options neither filter applies, which
    // leaves only the role to narrow the charges.
    const std::int32_t branchId = CurrentUser() ? CurrentUser()->BranchID() : 0;
    const QString sql = ChargeStatement(role, options && options->UseInventCatForSelect(),
                                        options && options->UseBranchForSelect(), BranchInventoryCategory(branchId),
                                        branchId);
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QList<ChargeRow> rows;
    for (; !rs->eof(); rs->moveNext())
        rows.append(RowFromRecord(*rs));
    rs->close();
    setRows(std::move(rows));
}

void ChargeList::setRows(QList<ChargeRow> rows)
{
    // The parameter is moved into m_loaded first and m_rows is copied from there, since the
    // parameter no longer holds the rows after the move. Kind 0 matches the order in which the
    // rows arrive.
    m_loaded = std::move(rows);
    m_rows = m_loaded;
    m_kind = 0;
}

void ChargeList::SetSearchKind(int kind)
{
    m_kind = kind;
    // Each change starts again from the query's order, so the result depends on the new kind alone
    // and not on the kinds chosen before it.
    m_rows = m_loaded;
    const int column = SortColumn(kind);
    if (column == ChargeRow::Code)
        return;
    // The sort must be stable: charges with the same text in the column, such as an empty
    // user-defined field, then stay in code order among themselves. Capitals and small letters
    // count as equal.
    std::stable_sort(m_rows.begin(), m_rows.end(), [column](const ChargeRow& a, const ChargeRow& b) {
        return a.text(column).compare(b.text(column), Qt::CaseInsensitive) < 0;
    });
}

QString ChargeList::GetChargeColumnText(int column, int row) const
{
    // Both numbers are checked here because row() and text() index their containers directly; a
    // number outside the list or the 15 columns reads as empty text.
    if (row < 1 || row > count() || column < 1 || column > ChargeRow::ColumnCount)
        return QString();
    // The parameter hides the method of the same name, hence the explicit this.
    return this->row(row).text(column);
}

QString ChargeList::GetSearchColumnText(int row) const { return GetChargeColumnText(SearchColumn(m_kind), row); }

int ChargeList::FindClosestCharge(const QString& text) const
{
    const QString wanted = text.toUpper();
    if (wanted.isEmpty() || m_rows.isEmpty())
        return 0;
    int best = 0;
    // Starting at -1 lets the first row win even with no letter in common. With "COF" typed,
    // "COCOA" shares 2 letters and "COFFEE" 3, so the row of "COFFEE" is returned; a later row
    // with 3 would not replace it, as only a higher count does.
    int bestCount = -1;
    for (int r = 1; r <= count(); ++r) {
        const QString candidate = GetSearchColumnText(r).toUpper();
        int same = 0;
        while (same < wanted.size() && same < candidate.size() && candidate.at(same) == wanted.at(same))
            ++same;
        if (same > bestCount) {
            bestCount = same;
            best = r;
        }
    }
    return best;
}

// The loop runs to the end without stopping, which is what makes the last match win. The
// comparison heeds capitals, unlike FindClosestCharge.
int ChargeList::FindChargeByColumn(const QString& value, int column) const
{
    int found = 0;
    for (int r = 1; r <= count(); ++r) {
        if (GetChargeColumnText(column, r) == value)
            found = r;
    }
    return found;
}

// The first six characters are the charge code. The text must be longer than that, so "123456"
// alone gives no code.
QString ChargeList::GetPriceBarcodeCode(const QString& scanned)
{
    return scanned.size() > 6 ? scanned.left(6) : QString();
}

// The five characters after the code are the amount in hundredths: "1234560012505" yields "00125",
// thus 1.25. Characters from the twelfth on are not read, yet a shorter text gives 0.
Currency ChargeList::GetPriceBarcodeAmount(const QString& scanned)
{
    if (scanned.size() < 12)
        return Currency();
    const QString digits = scanned.mid(6, 5);
    const std::optional<Currency> amount = Currency::parse(digits.trimmed());
    if (!amount || digits.trimmed().isEmpty())
        return Currency();
    return *amount / Currency::fromInt(100);
}

std::optional<ChargeList::Scan> ChargeList::FindScannedCharge(const QString& text) const
{
    Scan scan;
    // The whole text is tried as a barcode first, so a charge stored under the full scanned code
    // wins over reading the same code as one with a price in it.
    scan.row = FindChargeByColumn(text, ChargeRow::Barcode);
    if (scan.row != 0)
        return scan;
    const QString code = GetPriceBarcodeCode(text);
    scan.row = code.isEmpty() ? 0 : FindChargeByColumn(code, ChargeRow::Code);
    if (scan.row == 0)
        return std::nullopt;
    const Currency listed = Currency::parse(row(scan.row).text(ChargeRow::RateIncl)).value_or(Currency());
    if (listed == Currency())
        return std::nullopt;
    // An amount of 12.50 on a charge listed at 25.00 gives a quantity of 0.5. The check for a 0.00
    // price above keeps this division from having a zero divisor.
    scan.quantity = GetPriceBarcodeAmount(text) / listed;
    return scan;
}

} // namespace qb
