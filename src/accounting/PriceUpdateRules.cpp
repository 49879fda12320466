/*
 * Supplies the steps from which a price run is put together. A run checks its store choice, then
 * WalkStoreRecords hands it the matching package records, and the charge readers fetch the Rates
 * rows belonging to each item. Amounts pass through PriceCents, so that comparisons and pages work
 * with the same two decimals. WriteChargeIfUnchanged saves a result by comparing the raw values
 * kept at reading time, which lets runs work without locking the table. The page functions build
 * the HTML in order: head, rows, end.
 */
#include "accounting/PriceUpdateRules.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

// The second setting counts only when stores are in use. PickedStore never comes from here, as it
// takes a user's choice.
StoreMode StoreModeOfSettings(bool multiStore, bool useDefaultMultiStore)
{
    if (!multiStore)
        return StoreMode::NoStores;
    return useDefaultMultiStore ? StoreMode::SettingsStore : StoreMode::AllStores;
}

// Must run before the walk, because it may change the choice: without stores it fills in "001",
// the code the walk then compares with. No value means the run may start, and a text is the reason
// to refuse it.
std::optional<QString> CheckStoreChoice(StoreChoice& choice)
{
    switch (choice.Mode) {
    case StoreMode::NoStores:
        choice.SelectedStore = u"001"_s;
        return std::nullopt;
    case StoreMode::SettingsStore:
        if (choice.SelectedStore.isEmpty())
            return NoSettingsStore;
        return std::nullopt;
    case StoreMode::PickedStore:
        if (choice.SelectedStore.isEmpty())
            return NoPickedStore;
        return std::nullopt;
    case StoreMode::AllStores:
        return std::nullopt;
    }
    // Reached only by a mode outside the enum. The result holds an empty text, which still counts
    // as a refusal.
    return QString();
}

QStringList SellingPriceSets()
{
    QStringList sets;
    for (int n = 1; n <= 10; ++n)
        sets << u"%1"_s.arg(n, 2, 10, QChar(u'0'));
    return sets;
}

// The set is appended unchecked, "01" giving SellIncl01, so it has to be one of SellingPriceSets.
QString SellInclColumn(const QString& set) { return u"SellIncl"_s + set; }
QString SellExclColumn(const QString& set) { return u"SellExcl"_s + set; }

// Currency counts in ten-thousandths, so a cent is 100 units. The sign is taken off first because
// integer division cuts toward zero: 12.3450 is 123450, plus 50 and divided by 100 gives 1235,
// thus 12.35, and -12.3450 gives -12.35.
Currency PriceCents(Currency amount)
{
    const std::int64_t scaled = amount.scaled();
    const std::int64_t away = scaled < 0 ? -scaled : scaled;
    const std::int64_t cents = (away + 50) / 100;
    return Currency::fromScaled((scaled < 0 ? -cents : cents) * 100);
}

Currency PriceCents(double amount)
{
    // Through the cents, as the "0.00" pattern reads a double: halves away from zero.
    const double cents = std::round(amount * 100.0);
    return Currency::fromScaled(static_cast<std::int64_t>(cents) * 100);
}

Currency CentsOf(const Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return Currency();
    // A floating value is rounded once, straight to cents. Going through four decimals first could
    // round twice: 1.00499 would become 1.0050 and then 1.01 instead of 1.00.
    if (value.type() == VarType::Double || value.type() == VarType::Single)
        return PriceCents(value.toDouble());
    return PriceCents(value.toCurrency());
}

// A price of 15.00 over a cost of 12.00 gives 3 / 12 * 100 = 25.00, and a price below cost gives a
// negative mark-up. The test for a zero cost prevents a division by zero.
Currency MarkupOver(Currency exclusive, Currency cost)
{
    if (cost == Currency())
        return Currency();
    return PriceCents((exclusive - cost).toDouble() / cost.toDouble() * 100.0);
}

Currency RoundUpToStep(Currency amount, Currency step)
{
    // Without a step the amount comes back untouched, not even rounded to cents. With a step of
    // 0.50, 12.31 becomes 12.50.
    if (step == Currency())
        return amount;
    return PriceCents(RoundToMultiple(Variant(amount), step.toDouble(), true));
}

std::optional<double> TaxPercentageOf(std::int16_t taxCode) { return KnownTaxRate(taxCode); }

Currency InclusiveOf(Currency exclusive, std::int16_t taxCode)
{
    // The flag tells the conversion which kind of amount it is given: false here for one without
    // tax, true in ExclusiveOf.
    bool inclusive = false;
    return PriceCents(Variant(ConvertTaxInclusion(Variant(exclusive), taxCode, inclusive)).toCurrency());
}

Currency ExclusiveOf(Currency inclusive, std::int16_t taxCode)
{
    bool isInclusive = true;
    return PriceCents(Variant(ConvertTaxInclusion(Variant(inclusive), taxCode, isInclusive)).toCurrency());
}

// The OR list stands in brackets so that callers can join this text to other conditions with AND.
// It holds no placeholders, so it adds nothing to their parameters.
QString CounterChargeCondition()
{
    return u"Item = False AND (MenuItem = True Or POSItem = True Or BarItem = True Or "
           "ShopItem = True Or PayoutItem = True Or ScaleItem = True)"_s;
}

namespace {

QString textOf(db::Recordset& rs, const QString& field) { return NzTyped(rs.value(field), NzType::String).toString(); }

// Reads all rows into memory and closes the recordset before returning, so no cursor is open on
// Rates when the caller starts writing to it.
std::vector<PricedCharge> readCharges(const QString& sql, const QList<Variant>& params)
{
    std::vector<PricedCharge> rows;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        PricedCharge row;
        // Kept untrimmed, because WriteChargeIfUnchanged finds the row by this exact value; the
        // pages trim it for display.
        row.Code = textOf(*rs, u"Code"_s);
        row.Description = textOf(*rs, u"Description"_s);
        row.PastelCode = textOf(*rs, u"PastelCode"_s).trimmed();
        row.MultiStoreCode = textOf(*rs, u"MultiStoreCode"_s);
        // The raw values stay beside the rounded ones. A stored rate of 10.0050 is worked with as
        // 10.01, but the later check has to compare with 10.0050 or it would never match.
        row.StoredCost = rs->value(u"CostPrice"_s);
        row.StoredMarkup = rs->value(u"Markup"_s);
        row.StoredRate = rs->value(u"Rate"_s);
        row.CostPrice = CentsOf(row.StoredCost);
        row.Markup = CentsOf(row.StoredMarkup);
        row.Rate = CentsOf(row.StoredRate);
        row.TaxCode = NzTyped(rs->value(u"TaxCode"_s), NzType::Integer).toInt16();
        rows.push_back(std::move(row));
    }
    rs->close();
    return rows;
}

const QString ChargeColumns =
    u"SELECT Code, Description, PastelCode, MultiStoreCode, CostPrice, Markup, Rate, TaxCode FROM Rates WHERE "_s;

} // namespace

namespace {

std::vector<PricedCharge> chargesOfItem(const QString& pastelCode, const std::optional<QString>& store,
                                     const QString& condition)
{
    QString sql = ChargeColumns + u"PastelCode = ?"_s;
    QList<Variant> params{Variant(pastelCode)};
    // No store means charges of every store. A given store always filters, even when its text is
    // empty.
    if (store) {
        sql += u" AND MultiStoreCode = ?"_s;
        params << Variant(*store);
    }
    return readCharges(sql + u" AND "_s + condition, params);
}

// A comparison with NULL is not true in SQL, so charges whose flag was never set need their own
// test. The brackets keep the OR from reaching into the conditions joined around it.
const QString NotBlocked = u"(Blocked = False OR Blocked IS NULL)"_s;

} // namespace

std::vector<PricedCharge> CounterChargesOfItem(const QString& pastelCode, const std::optional<QString>& store,
                                            bool withBlocked)
{
    return chargesOfItem(pastelCode, store,
                         withBlocked ? CounterChargeCondition() : NotBlocked + u" AND "_s + CounterChargeCondition());
}

std::vector<PricedCharge> UnblockedChargesOfItem(const QString& pastelCode, const std::optional<QString>& store)
{
    return chargesOfItem(pastelCode, store, u"Item = False AND "_s + NotBlocked);
}

// The extra condition goes in without brackets, so one with an OR at its top level must bring its
// own. Its placeholders are the only ones in the statement and follow the order of the parameters.
std::vector<PricedCharge> CounterCharges(const QString& extraCondition, const QList<Variant>& params)
{
    QString sql = ChargeColumns;
    if (!extraCondition.isEmpty())
        sql += extraCondition + u" AND "_s;
    return readCharges(sql + CounterChargeCondition(), params);
}

// Placeholders are filled by position, so the parameters are added in the order of the text:
// stamp, new values, code, then the values read. With only Rate and Markup given, CostPrice is
// left out of the SET list but is still checked. False also results when the charge has been
// deleted.
bool WriteChargeIfUnchanged(const PricedCharge& charge, const ChargeWrite& values)
{
    QStringList sets{u"ChangeTimeStamp = ?"_s};
    QList<Variant> params{Variant(clock::now())};
    if (values.Rate) {
        sets << u"Rate = ?"_s;
        params << Variant(*values.Rate);
    }
    if (values.Markup) {
        sets << u"Markup = ?"_s;
        params << Variant(*values.Markup);
    }
    if (values.CostPrice) {
        sets << u"CostPrice = ?"_s;
        params << Variant(*values.CostPrice);
    }
    params << Variant(charge.Code);
    // One statement: the check that the values read still stand and the write are one transaction.
    QString where = u" WHERE Code = ?"_s;
    const std::pair<const char*, const Variant*> read[] = {
        {"CostPrice", &charge.StoredCost}, {"Markup", &charge.StoredMarkup}, {"Rate", &charge.StoredRate}};
    for (const auto& [column, value] : read) {
        // A value read as NULL needs IS NULL, since an equals test with NULL would match no row
        // and the charge would always look changed.
        if (value->isNull() || value->isEmpty()) {
            where += u" AND "_s + QLatin1String(column) + u" IS NULL"_s;
        } else {
            where += u" AND "_s + QLatin1String(column) + u" = ?"_s;
            params << Variant(value->toCurrency());
        }
    }
    return ExecuteCompanySql(u"UPDATE Rates SET "_s + sets.join(u", "_s) + where, params) > 0;
}

QString SkippedChargesText(const std::vector<SkippedCharge>& skipped)
{
    if (skipped.empty())
        return QString();
    QString text = u"These charges were left as they were:"_s;
    for (const SkippedCharge& s : skipped)
        text += u"\r\n"_s + s.Code.trimmed() + u": "_s + s.Reason;
    return text;
}

bool StoreRecordsAvailable() { return !EvolutionInterface() && !XeroInterface(); }

// Records are matched by their trimmed store code, so the selected store must carry no surrounding
// spaces. The visitor runs while the package's recordset is open and reads its price columns from
// the current record.
void WalkStoreRecords(const StoreChoice& choice, const StoreRecordVisitor& visit, const ProgressStep& step)
{
    if (!StoreRecordsAvailable())
        return;
    // The store-item table's own column names: the store table's code column is another column.
    QString storeColumn = u"StoreCode"_s;
    QString itemColumn = u"ItemCode"_s;
    // The field settings may be absent or leave a name blank, and each default holds unless a name
    // is given.
    if (const std::unique_ptr<clsPastelFields>& fields = PastelFields()) {
        if (!fields->MultiTrnCode().isEmpty())
            storeColumn = fields->MultiTrnCode();
        if (!fields->MultiTrnItemCode().isEmpty())
            itemColumn = fields->MultiTrnItemCode();
    }
    PastelRecordset records;
    records.setPastelInterface(UsePastelInterface());
    records.OpenRS(u"SELECT * FROM MultiStoreTrn"_s, 0);
    if (step)
        step(records.RecordCount());
    for (; !records.Eof(); records.MoveNext()) {
        const QString store = NzTyped(records.GetFields(storeColumn), NzType::String).toString().trimmed();
        const QString item = NzTyped(records.GetFields(itemColumn), NzType::String).toString().trimmed();
        // The mode decides two things: which records count and whether their charges are narrowed
        // by store. The settings' store picks the records but takes charges of any store, while a
        // picked store narrows both. With all stores, an item kept in 001 and 002 is visited
        // twice, each time for that store's charges only.
        switch (choice.Mode) {
        case StoreMode::NoStores:
        case StoreMode::SettingsStore:
            if (store == choice.SelectedStore)
                visit(records, store, item, std::nullopt);
            break;
        case StoreMode::PickedStore:
            if (store == choice.SelectedStore)
                visit(records, store, item, choice.SelectedStore);
            break;
        case StoreMode::AllStores:
            if (!store.isEmpty())
                visit(records, store, item, store);
            break;
        }
        // Sent for passed-over records too, since the count given at the start was not narrowed to
        // the chosen store.
        if (step)
            step(-1);
    }
    records.CloseRS();
}

// Leaves the table open for the caller's rows, so PreUpdatePageEnd has to follow. The title and
// headings go in unescaped and must be plain text without markup characters. The clock is read
// once so that the date and time shown belong together.
void PreUpdatePageHead(QStringList& out, const QString& title, std::initializer_list<PageColumn> columns)
{
    const DateTime now = clock::now();
    out << u"<html><title>"_s + title + u"</title><body>"_s << u"<h1 align='center'>"_s + title + u"</h1>"_s
        << u"<br>"_s
        << u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>PRINTED DATE: "_s +
               vbFormat(Variant(now), u"dd MMMM yyyy"_s) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
               vbFormat(Variant(now), u"HH:mm:ss AM/PM"_s) + u"</font></h4>"_s
        << u"<table align = 'center' width = '100%'  border = 0 >"_s << u"<tr>"_s;
    for (const PageColumn& c : columns)
        out << u"<td align = '"_s + (c.Left ? u"left"_s : u"center"_s) + u"' width = '"_s + QLatin1String(c.Width) +
                   u"' bgcolor = 'darkblue'><b><font size = 2 color = 'White'>"_s + QLatin1String(c.Heading) +
                   u"</font></b></td>"_s;
    out << u"</tr>"_s;
}

void PreUpdatePageEnd(QStringList& out) { out << u"</table></body></html>"_s; }

// Escaping lets an ampersand or angle bracket in a description show as text and not break the
// table.
QString PageTextCell(const QString& text)
{
    return u"<td align = 'left'><font size = 2>"_s + text.toHtmlEscaped() + u"</font></td>"_s;
}

QString PageCodeCell(const QString& text)
{
    return u"<td align ='left'><font size =  2>"_s + text.toHtmlEscaped() + u"</font></td>"_s;
}

QString PageAmountCell(Currency amount)
{
    return u"<td align = 'right'><font size = 2>"_s + vbFormat(Variant(amount), u"0.00"_s) + u"</font></td>"_s;
}

void ShowPreUpdatePage(const QStringList& lines) { OpenDocument(WriteTempReport(lines)); }

// Applies no range, so any limits on the percentage are up to the caller.
std::optional<double> PercentageOfText(const QString& text)
{
    const Variant v(text);
    if (!v.isNumeric())
        return std::nullopt;
    return v.toDouble();
}

// Judges text that may be half typed. A lone "-" has to pass or a negative number could never be
// started, while "-x" fails because "x" is not a number.
bool PercentageTextAcceptable(const QString& text)
{
    if (Variant(text).isNumeric())
        return true;
    if (text.startsWith(u'-'))
        return text.size() == 1 || Variant(text.mid(1)).isNumeric();
    return false;
}

} // namespace qb
