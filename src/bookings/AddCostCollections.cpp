/*
 * Loads, holds and saves the cost lines of one owner, building its SQL from a CostTableLayout, so
 * that the classes at the end supply little more than a layout. Setting an owner reads its rows
 * into m_lines and takes a text snapshot, against which later edits are told. Removed lines that
 * have a row wait in m_removed until Save deletes them. An id of 0 marks a line without a row, and
 * decides between insert and update. Many owners can also be read together, through
 * eachOwnersLines and takeLines, with the same result as single loads.
 */
#include "bookings/AddCostCollections.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Driver.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using F = CostField;

// The order in which a loaded line takes its values: the code and the quantity price the line,
// so the stored amount comes after them; the id first, so that the stored tax governs.
constexpr CostField loadOrder[] = {F::Type, F::Code, F::Qty, F::Excl, F::Amount, F::Remarks, F::TaxPerc,
                                   F::ServiceCharge, F::TaxCode};

Error invalidArgument() { return Error::invalidProcedureCall(); }

// Rounds in the current floating-point mode, by default half to even: 2.5 gives 2 and 3.5 gives 4.
// The range is checked after rounding and before the cast, so 32767.4 passes as 32767 while
// 32767.5 becomes 32768 and throws an overflow.
std::int16_t wholeQuantity(Currency qty)
{
    const double rounded = std::nearbyint(qty.toDouble());
    if (rounded < -32768.0 || rounded > 32767.0)
        throw Error::overflow();
    return static_cast<std::int16_t>(rounded);
}

// Bookings and contract groups share this table and its ResNum column; only the booking side maps
// TaxCode. Lines stay in memory after a save, so references held by callers remain part of the
// collection.
CostTableLayout refundLayout(bool withTaxCode)
{
    CostTableLayout l{.table = u"ReservationRefundableCharges"_s,
                      .ownerColumn = u"ResNum"_s,
                      .columns = {{F::Type, u"Type"_s}, {F::Code, u"RateCode"_s}, {F::Qty, u"Qty"_s},
                                  {F::Amount, u"Amount"_s}, {F::Remarks, u"Remarks"_s}},
                      .reloadAfterSave = false,
                      .wholeQuantity = true};
    if (withTaxCode)
        l.columns.emplace_back(F::TaxCode, u"TaxCode"_s);
    return l;
}

// The forfeit and contract tables: type, charge code, quantity, amount and remarks.
CostTableLayout plainLayout(const QString& table, const QString& ownerColumn)
{
    // Neither tax nor exclusive amount has a column here, so each load takes the tax from the
    // charge as it is then. reloadAfterSave keeps its default, so a save replaces the line objects
    // with fresh ones.
    return {.table = table,
            .ownerColumn = ownerColumn,
            .columns = {{F::Type, u"Type"_s}, {F::Code, u"Rate"_s}, {F::Qty, u"Qty"_s}, {F::Amount, u"Amount"_s},
                        {F::Remarks, u"Remarks"_s}},
            .wholeQuantity = true};
}

} // namespace

AddCostCollection::AddCostCollection(CostTableLayout layout) : m_layout(std::move(layout)) {}
AddCostCollection::~AddCostCollection() = default;

// An empty result is the sign that the table does not keep the field; readLine relies on it to
// skip the field or to derive the tax.
QString AddCostCollection::columnOf(CostField field) const
{
    for (const auto& [f, column] : m_layout.columns)
        if (f == field)
            return column;
    return {};
}

void AddCostCollection::Add(const AddCostPtr& line) { m_lines.push_back(line); }

void AddCostCollection::AddAddCost(std::int32_t type, const QString& rateCode, Currency qty, Currency amount,
                                   const QString& remarks)
{
    auto line = std::make_shared<clsAddCost>();
    line->setAddCostType(type);
    line->setRateCode(rateCode);
    line->setQty(qty);
    // Comes after the code and the quantity, since those price the line and would replace an
    // amount set earlier.
    line->setAmount(amount);
    line->setRemarks(remarks);
    Add(line);
}

void AddCostCollection::Add(const QString& rateCode, Currency qty, Currency inclAmount, const QString& remarks)
{
    // With a whole-number layout a quantity of 2.5 is stored as 2, and one beyond 16 bits throws
    // before a line is added.
    if (m_layout.wholeQuantity)
        qty = Currency::fromInt(wholeQuantity(qty));
    AddAddCost(ChargeLine, rateCode, qty, inclAmount, remarks);
}

void AddCostCollection::Clear()
{
    // Removing from the end avoids shifting the remaining lines each time.
    while (!m_lines.empty())
        Remove(static_cast<std::int16_t>(m_lines.size() - 1));
    // Remove has just noted every saved line for deletion; dropping the notes is what keeps the
    // rows. It also drops removals made before Clear, so those rows are no longer deleted either.
    // m_loaded stays, so clearing loaded lines still counts as a change.
    m_removed.clear();
}

AddCostPtr AddCostCollection::FindAddCostWithCode(const QString& rateCode) const
{
    for (const AddCostPtr& line : m_lines)
        if (line->RateCode() == rateCode)
            return line;
    return nullptr;
}

// The one bounds check behind Remove, AddCost, setAddCost and Item; a negative index or one past
// the end throws the same error from each.
const AddCostPtr& AddCostCollection::at(std::int16_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_lines.size())
        throw invalidArgument();
    return m_lines[static_cast<std::size_t>(index)];
}

void AddCostCollection::Remove(std::int16_t index)
{
    // A copy of the pointer, not a reference into the vector, so the line survives the erase
    // below.
    const AddCostPtr line = at(index);
    // A line with id 0 has no row to delete and simply disappears. Lines after the index move down
    // by one.
    if (line->Id() != 0)
        m_removed.push_back(line);
    m_lines.erase(m_lines.begin() + index);
}

AddCostPtr AddCostCollection::AddCost(std::int16_t index) const { return at(index); }

void AddCostCollection::setAddCost(std::int16_t index, AddCostPtr line)
{
    // Called only for its bounds check. The line replaced is not noted in m_removed, so the next
    // Save deletes no row for it.
    at(index);
    m_lines[static_cast<std::size_t>(index)] = std::move(line);
}

std::int16_t AddCostCollection::Count() const
{
    // The interface counts in 16 bits, so 32768 lines throw instead of wrapping to a negative
    // count.
    if (m_lines.size() > 32767)
        throw Error::overflow();
    return static_cast<std::int16_t>(m_lines.size());
}

clsAddCost& AddCostCollection::Item(std::int16_t index) { return *at(index); }

std::vector<std::shared_ptr<IAddCost>> AddCostCollection::NewEnum() const
{
    // The list is a copy but the lines are shared: removing from the collection does not disturb a
    // caller's loop, while edits reach the same objects.
    return {m_lines.begin(), m_lines.end()};
}

Currency AddCostCollection::TotalInc() const
{
    Currency total;
    for (const AddCostPtr& line : m_lines)
        total += line->Amount();
    return total;
}

// TotalTax is TotalInc less this sum, so one line of 115 inclusive and 100 exclusive gives a tax
// of 15.
Currency AddCostCollection::TotalExcl() const
{
    Currency total;
    for (const AddCostPtr& line : m_lines)
        total += line->Excl();
    return total;
}

Currency AddCostCollection::totalServiceChargeIncl() const
{
    Currency total;
    for (const AddCostPtr& line : m_lines)
        total += line->ServiceChargeIncl();
    return total;
}

// Always reads the table again, even for the number already set, so unsaved edits and pending
// removals are lost.
void AddCostCollection::loadOwner(std::int32_t ownerNumber)
{
    m_owner = ownerNumber;
    loadLines();
}

void AddCostCollection::loadLines()
{
    m_lines.clear();
    m_removed.clear();
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM "_s + m_layout.table + u" WHERE "_s + m_layout.ownerColumn + u" = "_s +
                                 SqlNumber(m_owner) + u" ORDER BY Id"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        m_lines.push_back(readLine(*rs));
    rs->close();
    // Taken after the last row, so that ChangedSinceLoaded starts out false.
    m_loaded = snapshot();
}

namespace {

// A new line's charge by its code: read, or copied from the same code read before. A new line's
// charge starts empty, so the same code always reads the same.
void readCharge(clsAddCost& line, const QString& code, ChargesRead* charges)
{
    if (!charges) {
        line.setRateCode(code);
        return;
    }
    const auto known = charges->constFind(code);
    if (known != charges->cend()) {
        // Each line gets a charge object of its own; sharing the cached one would let an edit on
        // one line show on the others.
        line.setRate(std::make_shared<clsRate>(**known));
        return;
    }
    line.setRateCode(code);
    // Copied straight after the read, before the line's other values can touch the charge.
    charges->insert(code, std::make_shared<const clsRate>(*line.Rate()));
}

} // namespace

AddCostPtr AddCostCollection::readLine(db::Recordset& rs, ChargesRead* charges) const
{
    auto line = std::make_shared<clsAddCost>();
    // The id has to be in place before the other values, because a saved line goes by its stored
    // tax.
    line->setId(rs.value(u"Id"_s).toInt32());
    for (const CostField field : loadOrder) {
        const QString column = columnOf(field);
        if (column.isEmpty())
            continue;
        // Only the code and the remarks are text. The other fields are converted to numbers below,
        // so a blank string such as two spaces must become a Null first.
        const bool text = field == F::Code || field == F::Remarks;
        Variant stored = rs.value(column);
        // Blank text in a number column (left by older programs and imports) reads as a Null.
        if (!text && stored.isString() && stored.toString().trimmed().isEmpty())
            stored = Variant::null();
        const Variant v = NzTyped(stored, text ? u"STRING"_s : u"INTEGER"_s);
        switch (field) {
        case F::Type: line->setAddCostType(v.toInt32()); break;
        case F::Code: readCharge(*line, v.toString(), charges); break;
        case F::Qty: line->setQty(v.toCurrency()); break;
        case F::Excl: line->setExcl(v.toCurrency()); break;
        case F::Amount: line->setAmount(v.toCurrency()); break;
        case F::Remarks: line->setRemarks(v.toString()); break;
        case F::TaxPerc: line->setTaxPerc(v.toCurrency()); break;
        case F::ServiceCharge: line->setServiceChargeIncl(v.toCurrency()); break;
        case F::TaxCode: line->setTaxCode(v.toInt16()); break;
        }
    }
    // A table that keeps no tax of its own taxes the line as its charge does.
    if (columnOf(F::TaxCode).isEmpty())
        line->setTaxCode(line->Rate()->TaxCode());
    // Needs the tax code settled just above. A booking's refundable charge keeps its stored code
    // and looks up the percentage; a group's refundable charge has neither column, so its charge
    // gives the code and the code gives the percentage.
    if (columnOf(F::TaxPerc).isEmpty())
        line->setTaxPerc(Currency::fromDouble(TaxRate(line->TaxCode())));
    return line;
}

void AddCostCollection::eachOwnersLines(const std::vector<std::int32_t>& owners,
                                        const std::function<void(std::int32_t, std::vector<AddCostPtr>)>& take,
                                        ChargesRead* kept) const
{
    // Keeps each IN list bounded: 1000 owners are read in three statements of 400, 400 and 200. An
    // empty owner list runs none.
    constexpr std::size_t PerRead = 400;
    ChargesRead own;
    // Without a cache from the caller, charges are still shared between all the statements of this
    // call.
    ChargesRead& charges = kept ? *kept : own;
    for (std::size_t from = 0; from < owners.size(); from += PerRead) {
        QStringList numbers;
        for (std::size_t i = from; i < std::min(owners.size(), from + PerRead); ++i)
            numbers << SqlNumber(owners[i]);
        // Sorting by owner first puts an owner's rows next to each other, which the grouping below
        // depends on; the id then gives the same line order as a single load.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT * FROM "_s + m_layout.table + u" WHERE "_s + m_layout.ownerColumn + u" IN ("_s +
                numbers.join(u", "_s) + u") ORDER BY "_s + m_layout.ownerColumn + u", Id"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int ownerColumn = rs->fieldIndex(m_layout.ownerColumn);
        std::vector<AddCostPtr> lines;
        std::int32_t owner = 0;
        for (; !rs->eof(); rs->moveNext()) {
            const std::int32_t rowOwner = rs->field(ownerColumn).value().toInt32();
            // A change of owner closes the group before it. For rows of owners 5, 5 and 7, the
            // third row hands over two lines for 5, and exchange leaves the vector empty for 7.
            if (!lines.empty() && rowOwner != owner)
                take(owner, std::exchange(lines, {}));
            owner = rowOwner;
            lines.push_back(readLine(*rs, &charges));
        }
        rs->close();
        // The last owner has no following row to close its group. Owners without rows are not
        // handed over here; loadOwners gives them an empty collection.
        if (!lines.empty())
            take(owner, std::move(lines));
    }
}

// Leaves the same state as loadOwner without a query, so the collection counts as unchanged.
void AddCostCollection::takeLines(std::int32_t owner, std::vector<AddCostPtr> lines)
{
    m_owner = owner;
    m_lines = std::move(lines);
    m_removed.clear();
    m_loaded = snapshot();
}

QStringList AddCostCollection::snapshot() const
{
    QStringList lines;
    for (const AddCostPtr& line : m_lines) {
        // Uses the texts the SQL would write, so a difference that would not be stored is no
        // change: with two decimals, 10.001 and 10.00 compare equal. The separator keeps
        // neighbouring values apart, as 1 and 23 would otherwise read like 12 and 3.
        QString values = QString::number(line->Id());
        for (const auto& column : m_layout.columns)
            values += u'\x1f' + valueText(column.first, *line);
        lines.append(values);
    }
    return lines;
}

AddCostCollection::SavePoint AddCostCollection::savePoint() const
{
    // Ids are stored beside the pointers because Save writes new ids into these same line objects.
    // The other values are not copied.
    SavePoint point{{}, m_removed, m_loaded, m_owner};
    for (const AddCostPtr& line : m_lines)
        point.lines.emplace_back(line, line->Id());
    return point;
}

void AddCostCollection::restore(const SavePoint& point)
{
    m_lines.clear();
    for (const auto& [line, id] : point.lines) {
        // A new line that took id 57 in a rolled-back save goes back to 0 and is inserted again.
        // Edits to its other values stay as they are.
        line->setId(id);
        m_lines.push_back(line);
    }
    m_removed = point.removed;
    m_loaded = point.loaded;
    m_owner = point.owner;
}

// A new line added and removed again leaves no trace in either test, so the answer is false.
bool AddCostCollection::ChangedSinceLoaded() const { return !m_removed.empty() || snapshot() != m_loaded; }

QString AddCostCollection::valueText(CostField field, clsAddCost& line) const
{
    // Applies to money and the tax percentage; the quantity keeps its own decimals in every
    // layout.
    const auto amount = [this](Currency v) { return m_layout.twoDecimalAmounts ? v.toFixed(2) : SqlNumber(v); };
    switch (field) {
    case F::Type: return SqlNumber(line.AddCostType());
    case F::Code: return SqlString(line.RateCode());
    case F::Qty: return SqlNumber(line.Qty());
    case F::Excl: return amount(line.Excl());
    case F::Amount: return amount(line.Amount());
    case F::Remarks: return SqlString(line.Remarks());
    case F::TaxPerc: return amount(line.TaxPerc());
    case F::ServiceCharge: return amount(line.ServiceChargeIncl());
    case F::TaxCode: return SqlNumber(std::int32_t{line.TaxCode()});
    }
    return {};
}

QString AddCostCollection::insertStatement(clsAddCost& line) const
{
    // Both lists grow in the same loop, so names and values stay in step. Id is left out, as the
    // database assigns it.
    QString columns = m_layout.ownerColumn;
    QString values = SqlNumber(m_owner);
    for (const auto& [field, column] : m_layout.columns) {
        columns += u", "_s + column;
        values += u", "_s + valueText(field, line);
    }
    return u"INSERT INTO "_s + m_layout.table + u" ("_s + columns + u") VALUES ("_s + values + u")"_s;
}

QString AddCostCollection::updateStatement(clsAddCost& line) const
{
    // Writing the owner too moves saved lines to the new number when Save was given one.
    QString sets = m_layout.ownerColumn + u" = "_s + SqlNumber(m_owner);
    for (const auto& [field, column] : m_layout.columns)
        sets += u", "_s + column + u" = "_s + valueText(field, line);
    return u"UPDATE "_s + m_layout.table + u" SET "_s + sets + u" WHERE Id = "_s + SqlNumber(line.Id());
}

void AddCostCollection::Save(std::int32_t newOwnerNumber)
{
    if (newOwnerNumber != -1)
        m_owner = newOwnerNumber;
    // The lines of one owner are written whole or not at all.
    db::TransactionGuard guard(CompanyConnection());
    // New ids wait here until the commit, so a failed save leaves the lines at 0 and the next one
    // inserts them again.
    std::vector<std::pair<AddCostPtr, std::int32_t>> inserted;
    for (const AddCostPtr& line : m_lines) {
        if (line->Id() != 0) {
            ExecuteCompanySql(updateStatement(*line));
        } else {
            ExecuteCompanySql(insertStatement(*line));
            // Asked for right after its own insert, before the next one replaces it.
            inserted.emplace_back(line, CompanyConnection()->driver().lastInsertId().toInt32());
        }
    }
    for (const AddCostPtr& line : m_removed)
        ExecuteCompanySql(u"DELETE FROM "_s + m_layout.table + u" WHERE Id = "_s + SqlNumber(line->Id()));
    guard.commit();
    // Cleared only after the commit, so a failed save still knows which rows to delete.
    m_removed.clear();
    if (m_layout.reloadAfterSave) {
        // Builds new line objects; references callers held before the save no longer belong to the
        // collection.
        loadLines();
        return;
    }
    // The lines stay for the caller to build on; they take their ids so that the next save
    // updates their rows instead of inserting them again, and keep the tax they were saved with.
    for (const auto& [line, id] : inserted) {
        // Not a no-op: the tax as it reads while the id is still 0 is fixed on the line before the
        // id makes the stored values govern. The id must therefore be set last.
        line->setTaxCode(line->TaxCode());
        line->setTaxPerc(line->TaxPerc());
        line->setId(id);
    }
    m_loaded = snapshot();
}

// Leaves m_loaded and m_removed alone, so an edit written here still counts as a change in
// ChangedSinceLoaded until a full save or load.
void AddCostCollection::SaveLine(clsAddCost& line)
{
    if (line.Id() != 0) {
        ExecuteCompanySql(updateStatement(line));
        return;
    }
    ExecuteCompanySql(insertStatement(line));
    const std::int32_t id = CompanyConnection()->driver().lastInsertId().toInt32();
    line.setTaxCode(line.TaxCode());
    line.setTaxPerc(line.TaxPerc());
    line.setId(id);
}

collReservationAddCosts::collReservationAddCosts()
    : AddCostCollection({.table = u"ReservationAdditionalCosts"_s,
                         .ownerColumn = u"ReservationNum"_s,
                         .columns = {{F::Type, u"Type"_s}, {F::Code, u"RateCode"_s}, {F::Qty, u"Qty"_s},
                                     {F::Excl, u"ExclCharge"_s}, {F::Amount, u"InclCharge"_s},
                                     {F::TaxPerc, u"TaxPerc"_s}, {F::ServiceCharge, u"ServiceChargeIncl"_s},
                                     {F::Remarks, u"Remarks"_s}, {F::TaxCode, u"TaxCode"_s}},
                         .twoDecimalAmounts = true})
{
}

// Keeps the same nine fields as the booking table under partly different column names. The order
// here shapes only the SQL and the snapshot; reading follows loadOrder.
collGroupAddCosts::collGroupAddCosts()
    : AddCostCollection({.table = u"GroupAdditionalCosts"_s,
                         .ownerColumn = u"GroupNum"_s,
                         .columns = {{F::Type, u"Type"_s}, {F::Code, u"Rate"_s}, {F::Qty, u"Qty"_s},
                                     {F::Amount, u"Amount"_s}, {F::Remarks, u"Remarks"_s},
                                     {F::TaxPerc, u"TaxPerc"_s}, {F::ServiceCharge, u"ServiceChargeIncl"_s},
                                     {F::Excl, u"ExclCharge"_s}, {F::TaxCode, u"TaxCode"_s}},
                         .twoDecimalAmounts = true})
{
}

collResRefundCharges::collResRefundCharges() : WholeQuantityAddCosts(refundLayout(true)) {}
collGroupRefundCharges::collGroupRefundCharges() : WholeQuantityAddCosts(refundLayout(false)) {}
collResDepForfeitAC::collResDepForfeitAC()
    : WholeQuantityAddCosts(plainLayout(u"ReservationDepositForfeitAddCosts"_s, u"ResNum"_s))
{
}
collContractDepForfAC::collContractDepForfAC()
    : WholeQuantityAddCosts(plainLayout(u"ContractDepositForfeitAddCosts"_s, u"ContractNum"_s))
{
}
collContractAddCosts::collContractAddCosts()
    : WholeQuantityAddCosts(plainLayout(u"ContractAdditionalCosts"_s, u"ContractNum"_s))
{
}
collContractSHAddCosts::collContractSHAddCosts()
    : WholeQuantityAddCosts(plainLayout(u"ContractSubhireFixedAddCosts"_s, u"ContractNum"_s))
{
}

// Stores the exclusive amount but no tax columns, so on reading, the code and percentage come from
// the charge.
collSubhireAddCosts::collSubhireAddCosts()
    : WholeQuantityAddCosts({.table = u"SubhireAdditionalCosts"_s,
                             .ownerColumn = u"SubhireNum"_s,
                             .columns = {{F::Type, u"Type"_s}, {F::Code, u"RateCode"_s}, {F::Qty, u"Qty"_s},
                                         {F::Excl, u"ExclCharge"_s}, {F::Amount, u"InclCharge"_s},
                                         {F::Remarks, u"Remarks"_s}},
                             .wholeQuantity = true})
{
}

} // namespace qb
