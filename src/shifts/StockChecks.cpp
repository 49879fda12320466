/*
 * Compares the accounting package's stock and item types with what the charges sold or say, and
 * builds the report pages. A Scope selects the candidate query, candidates copies its rows, and
 * weigh sets the package's quantity against the sum from soldSum. anyFails stops at the first
 * failure for the yes-or-no checks, while weighedRows goes through the whole list for the pages;
 * both report progress as a count first and then 0 per row. The item type checks follow the same
 * pattern over the charges in Rates, without stock or shifts. A page queries and weighs afresh,
 * taking nothing from an earlier check.
 */
#include "shifts/StockChecks.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "shifts/CashUpPackage.h"
#include "shifts/modPrintTransactions/ShiftPages.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Candidate {
    QString rate;
    QString store;
    QString item;
    QString description;
    Variant physical;   // may hold no value
};

// PastelShift works without stores; the Evo scopes need one on each candidate. EvoShift takes the
// stock charges of one shift, EvoShiftAll its lines unfiltered, and EvoClosed the stock charges of
// all closed shifts not yet cashed up. The scope also settles which sales weigh subtracts.
enum class Scope { PastelShift, EvoShift, EvoShiftAll, EvoClosed };

// DISTINCT includes the store, so one charge sold from two stores gives two candidates, each
// weighed against its own warehouse.
const QString kSelectEvo =
    u"SELECT DISTINCT TL.Rate, TL.MultiStoreCode, TH.Shiftnumber, R.PastelCode, R.Description, R.Item, R.PhysicalItem "_s;
// These tests read the left-joined Rates, so a line whose charge has no Rates row drops out: NULL
// equals neither False nor True.
const QString kStockCharges = u"R.Item = False AND R.PhysicalItem = True"_s;

// condition must be empty or end in " AND ", because the shift test is appended directly after it.
QString shiftCandidates(const QString& select, const QString& condition, const QString& shiftNumber)
{
    return select +
           u"FROM (TransactionLines AS TL LEFT JOIN TransactionHeader AS TH ON TL.TransID = TH.ID) "_s
           u"LEFT JOIN Rates AS R ON TL.Rate = R.Code WHERE "_s +
           condition + u"TH.Shiftnumber = "_s + SqlString(shiftNumber) + u" ORDER BY TL.Rate"_s;
}

QString candidateSql(Scope scope, const QString& shiftNumber)
{
    switch (scope) {
    case Scope::PastelShift:
        return shiftCandidates(
            u"SELECT DISTINCT TL.Rate, TH.Shiftnumber, R.PastelCode, R.Description, R.Item, R.PhysicalItem "_s,
            kStockCharges + u" AND "_s, shiftNumber);
    case Scope::EvoShift:
        return shiftCandidates(kSelectEvo, kStockCharges + u" AND "_s, shiftNumber);
    case Scope::EvoShiftAll:
        return shiftCandidates(kSelectEvo, QString(), shiftNumber);
    case Scope::EvoClosed:
        break;
    }
    // Each charge and store once, whichever closed shifts sold it.
    return u"SELECT DISTINCT TL.Rate, TL.MultiStoreCode, R.PastelCode, R.Description, R.Item, R.PhysicalItem "
           u"FROM ((TransactionLines AS TL LEFT JOIN TransactionHeader AS TH ON TL.TransID = TH.ID) "
           u"LEFT JOIN Rates AS R ON TL.Rate = R.Code) "
           u"LEFT JOIN TransactionShift AS TS ON TH.ShiftNumber = TS.ShiftNumber "
           u"WHERE TS.Status = False AND TS.CashUpStatus = False AND "_s +
           kStockCharges + u" ORDER BY TL.Rate"_s;
}

// Copies all rows and closes the recordset, so that none stays open while weigh runs its own query
// per candidate, and the callers know the row count before the first step.
std::vector<Candidate> candidates(Scope scope, const QString& shiftNumber)
{
    const bool evolution = scope != Scope::PastelShift;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(candidateSql(scope, shiftNumber), db::CursorType::Static, db::LockType::ReadOnly);
    std::vector<Candidate> out;
    for (; !rs->eof(); rs->moveNext()) {
        Candidate c;
        c.rate = fields::readText(rs->field(u"Rate"_s).value());
        // The Pastel query does not select MultiStoreCode, so the field may be read only for the
        // Evo scopes.
        c.store = evolution ? fields::readText(rs->field(u"MultiStoreCode"_s).value()) : QString();
        c.item = fields::readText(rs->field(u"PastelCode"_s).value());
        c.description = fields::readText(rs->field(u"Description"_s).value());
        c.physical = rs->field(u"PhysicalItem"_s).value();
        out.push_back(std::move(c));
    }
    rs->close();
    return out;
}

// One candidate weighed: the package's stock against what was sold.
struct Weighed {
    double onHand = 0;   // Pastel Partner's currency held as its double
    Currency onHandMoney;
    Currency sold;
    bool fails = false;
};

// Sums stock units, not lines: 3 sold at PhysicalQty 1 and 5 at PhysicalQty 0.2 make 4. It matches
// by package item, so charges that share one PastelCode are added together. Documents the
// supervisor's cash-up has taken are left out. params must hold the item code first and then the
// values for where's placeholders in order; where goes into the SQL as it stands, so it has to be
// fixed text.
Currency soldSum(const QString& where, const QList<Variant>& params)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT SUM(TL.Qty * R.PhysicalQty) FROM ((TransactionLines AS TL "
        u"INNER JOIN TransactionHeader AS TH ON TL.TransID = TH.ID) "
        u"INNER JOIN Rates AS R ON TL.Rate = R.Code) "
        u"INNER JOIN TransactionShift AS TS ON TH.ShiftNumber = TS.ShiftNumber "
        u"WHERE R.PastelCode = ? AND TH.SupervisorCashupStatus = False AND "_s +
            where,
        params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Currency sum = rs->eof() ? Currency() : fields::readMoney(rs->field(0).value());
    rs->close();
    return sum;
}

QString number(double v) { return Variant(v).toString(); }
QString number(Currency v) { return Variant(v).toString(); }
QString typeCell(bool physical) { return physical ? u"<td>Physical</td>"_s : u"<td>Service</td>"_s; }
// NoWarehouseRecord comes back in place of a quantity. The exact comparison of doubles holds
// because weigh passes the package's value on unchanged.
QString linkedCell(double onHand)
{
    return onHand == CashUpPackage::NoWarehouseRecord ? u"<td>No</td>"_s : u"<td></td>"_s;
}

const QString kStockHeading = u"Charges (Inventory Items) with negative Stock Values."_s;
const QStringList kEvoStockColumns = {u"Charge Code"_s, u"Evo Code"_s,     u"Description"_s, u"Warehouse"_s,
                                      u"On Hand Evo"_s, u"Sold Kestra"_s, u"On Hand"_s,     u"Linked"_s};

QString shiftLine(const QString& shiftNumber, const QString& userName)
{
    return u"<font color='darkblue'><b>Shift Number: "_s + shiftNumber.toHtmlEscaped() + u" User: "_s +
           userName.toHtmlEscaped() + u"</b></font></br>"_s;
}

} // namespace

StockChecks::StockChecks(CashUpPackage& package, CheckProgress progress)
    : m_package(package), m_progress(std::move(progress))
{
}

// A count announces the list's length and 0 stands for one finished row, as in
// ShiftSupport::StepSupervisorProgress; without a callback the checks run silently.
void StockChecks::step(std::int16_t count) const
{
    if (m_progress)
        m_progress(count);
}

Currency StockChecks::QtySoldNotCashedUp(const QString& itemCode)
{
    return soldSum(u"TS.Status = False AND TS.CashUpStatus = False"_s, {Variant(itemCode)});
}

// The shift's own status is not tested, so an open shift's sales count too.
Currency StockChecks::QtySoldInShiftStore(const QString& itemCode, const QString& storeCode, const QString& shiftNumber)
{
    return soldSum(u"TL.MultiStoreCode = ? AND TH.ShiftNumber = ?"_s,
                   {Variant(itemCode), Variant(storeCode), Variant(shiftNumber)});
}

Currency StockChecks::QtySoldNotCashedUpInStore(const QString& itemCode, const QString& storeCode)
{
    return soldSum(u"TL.MultiStoreCode = ? AND TS.Status = False AND TS.CashUpStatus = False"_s,
                   {Variant(itemCode), Variant(storeCode)});
}

namespace {

// Nothing when the candidate has no item code (or, with Evolution, no store): it is passed over.
std::optional<Weighed> weigh(CashUpPackage& package, Scope scope, const Candidate& c, const QString& shiftNumber)
{
    if (c.item.isEmpty() || (scope != Scope::PastelShift && c.store.isEmpty()))
        return std::nullopt;
    Weighed w;
    if (scope == Scope::PastelShift) {
        w.onHandMoney = package.PackageQtyOnHandAllStores(c.item);
        w.onHand = w.onHandMoney.toDouble();
        // The shift only chose the candidates; the sales come from every closed shift not cashed
        // up, in all stores. With 6 on hand, 2 sold in this closed shift and 5 in another, 6 - 7 =
        // -1 fails.
        w.sold = StockChecks::QtySoldNotCashedUp(c.item);
        // The second test matters when sold is negative: -2 on hand less -5 sold is 3, yet stock
        // below zero still fails.
        w.fails = w.onHandMoney - w.sold < Currency() || w.onHandMoney < Currency();
        return w;
    }
    w.onHand = package.PackageQtyOnHand(c.item, c.store);
    w.onHandMoney = Currency::fromDouble(w.onHand);
    // EvoClosed subtracts the store's sales in all closed shifts, the other Evo scopes only those
    // of the given shift: with 4 on hand, 3 sold here and 2 elsewhere, the shift check gets 1 and
    // passes, the closed-shift check gets -1 and fails.
    w.sold = scope == Scope::EvoClosed ? StockChecks::QtySoldNotCashedUpInStore(c.item, c.store)
                                       : StockChecks::QtySoldInShiftStore(c.item, c.store, shiftNumber);
    w.fails = w.onHand < 0 || w.onHandMoney - w.sold < Currency();
    return w;
}

} // namespace

namespace {

bool anyFails(CashUpPackage& package, const CheckProgress& step, Scope scope, const QString& shiftNumber)
{
    const std::vector<Candidate> rows = candidates(scope, shiftNumber);
    if (step)
        step(ProgressCount(static_cast<std::int64_t>(rows.size())));
    for (const Candidate& c : rows) {
        const std::optional<Weighed> w = weigh(package, scope, c, shiftNumber);
        // Ends at the first failure, so the bar stays short of its maximum and the package is not
        // asked about the remaining items.
        if (w && w->fails)
            return true;
        if (step)
            step(0);
    }
    return false;
}

// The page's rows: every failing candidate, or with `all` every candidate weighed.
template <typename Row>
void weighedRows(CashUpPackage& package, const CheckProgress& step, Scope scope, const QString& shiftNumber,
                 bool all, Row row)
{
    const std::vector<Candidate> rows = candidates(scope, shiftNumber);
    if (step)
        step(ProgressCount(static_cast<std::int64_t>(rows.size())));
    for (const Candidate& c : rows) {
        const std::optional<Weighed> w = weigh(package, scope, c, shiftNumber);
        // A candidate passed over by weigh stays off the page even with all set, since there is no
        // quantity to show; the progress step below still counts it.
        if (w && (all || w->fails))
            row(c, *w);
        if (step)
            step(0);
    }
}

} // namespace

bool StockChecks::HasNegativeStockPastel(const QString& shiftNumber)
{
    return anyFails(m_package, m_progress, Scope::PastelShift, shiftNumber);
}

bool StockChecks::HasNegativeStockEvoShift(const QString& shiftNumber)
{
    return anyFails(m_package, m_progress, Scope::EvoShift, shiftNumber);
}

bool StockChecks::HasNegativeStockEvoClosedShifts()
{
    return anyFails(m_package, m_progress, Scope::EvoClosed, QString());
}

CheckReportPage StockChecks::NegativeStockPastelPage(const QString& shiftNumber)
{
    CheckReportPage page(u"Negative Stock Validation"_s,
                         {u"Charge Code"_s, u"Pastel Code"_s, u"Description"_s, u"On Hand Pastel"_s,
                          u"Sold Kestra"_s, u"On Hand"_s},
                         CheckReportPage::TableWide, kStockHeading);
    weighedRows(m_package, m_progress, Scope::PastelShift, shiftNumber, false,
                [&](const Candidate& c, const Weighed& w) {
                    page.addRow({c.rate, c.item, c.description, ShiftPageAmount(w.onHandMoney),
                                 ShiftPageAmount(w.sold), ShiftPageAmount(w.onHandMoney - w.sold)});
                });
    return page;
}

namespace {

// The eight cells must stay in the order of kEvoStockColumns, which both Evo stock pages use. On
// Hand Evo shows the package's figure and On Hand what is left after the sales.
void evoStockRow(CheckReportPage& page, const Candidate& c, const Weighed& w)
{
    page.addCells({CheckReportPage::cell(c.rate), CheckReportPage::cell(c.item), CheckReportPage::cell(c.description),
                   CheckReportPage::cell(c.store), CheckReportPage::cell(number(w.onHand)),
                   CheckReportPage::cell(number(w.sold)), CheckReportPage::cell(number(w.onHandMoney - w.sold)),
                   linkedCell(w.onHand)});
}

} // namespace

CheckReportPage StockChecks::NegativeStockEvoShiftPage(const QString& shiftNumber, const QString& userName)
{
    CheckReportPage page(u"Negative Stock Validation - Single Shift"_s, kEvoStockColumns, CheckReportPage::TableWide,
                         kStockHeading);
    page.addLine(shiftLine(shiftNumber, userName));
    weighedRows(m_package, m_progress, Scope::EvoShift, shiftNumber, false,
                [&](const Candidate& c, const Weighed& w) { evoStockRow(page, c, w); });
    return page;
}

CheckReportPage StockChecks::NegativeStockEvoClosedShiftsPage()
{
    CheckReportPage page(u"Negative Stock Validation - All Closed Shifts"_s, kEvoStockColumns,
                         CheckReportPage::TableWide, kStockHeading);
    weighedRows(m_package, m_progress, Scope::EvoClosed, QString(), false,
                [&](const Candidate& c, const Weighed& w) { evoStockRow(page, c, w); });
    return page;
}

CheckReportPage StockChecks::ShiftSoldVersusEvoOnHandPage(const QString& shiftNumber, const QString& userName)
{
    const QString title = u"Stock sold in Kestra versus On Hand in Evolution - Single Shift"_s;
    CheckReportPage page(title,
                         {u"Charge Code"_s, u"Evo Code"_s, u"Description"_s, u"Warehouse"_s, u"On Hand Evo"_s,
                          u"Sold Kestra"_s, u"On Hand"_s, u"Evo Type"_s, u"Kes Type"_s, u"Linked"_s},
                         CheckReportPage::TableWide, title + u"."_s);
    page.addLine(shiftLine(shiftNumber, userName));
    const auto right = [](const QString& v) { return u"<td align = 'right'>"_s + v.toHtmlEscaped() + u"</td>"_s; };
    // EvoShiftAll with all set lists every charge that has an item code and a store, services and
    // well-stocked items included, so a row here is no sign of a shortage.
    weighedRows(m_package, m_progress, Scope::EvoShiftAll, shiftNumber, true,
                [&](const Candidate& c, const Weighed& w) {
                    // Evo Type is the package's answer and Kes Type the charge's flag; a flag
                    // without a value shows as Service.
                    page.addCells({CheckReportPage::cell(c.rate), CheckReportPage::cell(c.item),
                                   CheckReportPage::cell(c.description), CheckReportPage::cell(c.store),
                                   right(number(w.onHand)), right(number(w.sold)),
                                   right(number(w.onHandMoney - w.sold)),
                                   typeCell(m_package.IsPackageItemPhysical(c.item)),
                                   typeCell(!c.physical.isNull() && fields::readBool(c.physical)),
                                   linkedCell(w.onHand)});
                });
    return page;
}

namespace {

struct ChargeType {
    QString code;
    QString description;
    QString item;
    Variant physical;
};

// Reads the charges straight from Rates, so a mismatch shows up even for one never sold.
std::vector<ChargeType> itemCharges()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Code, Description, PastelCode, PhysicalItem FROM Rates WHERE Item = False"_s,
                             db::CursorType::Static, db::LockType::ReadOnly);
    std::vector<ChargeType> out;
    for (; !rs->eof(); rs->moveNext())
        out.push_back({fields::readText(rs->field(u"Code"_s).value()),
                       fields::readText(rs->field(u"Description"_s).value()),
                       fields::readText(rs->field(u"PastelCode"_s).value()), rs->field(u"PhysicalItem"_s).value()});
    rs->close();
    return out;
}

// A charge whose stock flag holds no value never mismatches.
bool mismatches(const ChargeType& c, bool packagePhysical)
{
    return !c.physical.isNull() && fields::readBool(c.physical) != packagePhysical;
}

} // namespace

bool StockChecks::HasItemTypeMismatch()
{
    const std::vector<ChargeType> charges = itemCharges();
    step(ProgressCount(static_cast<std::int64_t>(charges.size())));
    for (const ChargeType& c : charges) {
        // The empty-code test comes first, so the package is never asked about a charge without an
        // item.
        if (!c.item.isEmpty() && mismatches(c, m_package.IsPackageItemPhysical(c.item)))
            return true;
        step(0);
    }
    return false;
}

CheckReportPage StockChecks::ItemTypeMismatchPage()
{
    CheckReportPage page(u"Item Type Mismatch"_s,
                         {u"Charge Code"_s, u"Evo Code"_s, u"Description"_s, u"Charge Item Type"_s,
                          u"Evo Item Type"_s});
    const std::vector<ChargeType> charges = itemCharges();
    step(ProgressCount(static_cast<std::int64_t>(charges.size())));
    for (const ChargeType& c : charges) {
        if (!c.item.isEmpty()) {
            const bool physical = m_package.IsPackageItemPhysical(c.item);
            if (mismatches(c, physical))
                page.addCells({CheckReportPage::cell(c.code), CheckReportPage::cell(c.item),
                               CheckReportPage::cell(c.description), typeCell(fields::readBool(c.physical)),
                               typeCell(physical)});
        }
        // Stands outside the item test, so that charges without an item code, which were counted
        // above, take their step too.
        step(0);
    }
    return page;
}

} // namespace qb
