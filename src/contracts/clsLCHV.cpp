/*
 * Moves bulk-issue records between LCHVMain and memory and finds keys for new ones. A record holds
 * its row twice: the values being edited in m_state, and in m_stored the row as the table last had
 * it. Loading and saving bring the two together again, and updates and deletes find their row
 * through m_stored. collLCHV fills itself by running the record's own loader over a query, while
 * InsertLCHVMain draws a number, saves and draws again when the number turns out to be taken.
 */
#include "contracts/clsLCHV.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QStringList Columns = {u"MainID"_s,   u"ClientCode"_s, u"GroupNum"_s, u"ContractID"_s,
                             u"BookingNum"_s, u"ItemCode"_s, u"Invoice"_s,  u"Issued"_s,
                             u"Returned"_s, u"Balance"_s,    u"LinkCode"_s, u"InProcess"_s};

// Parameters are bound by position, so this list must keep the order of Columns exactly; a field
// added to one belongs at the same place in the other.
QList<Variant> boundValues(const LCHVValues& v)
{
    using namespace fields;
    return {bindInt32(v.MainID),   bindPlain(v.ClientCode), bindInt32(v.GroupNum), bindInt32(v.ContractID),
            bindInt32(v.BookingNum), bindPlain(v.ItemCode), bindPlain(v.Invoice),  bindMoney(v.Issued),
            bindMoney(v.Returned), bindMoney(v.Balance),    bindPlain(v.LinkCode), bindMoney(v.InProcess)};
}

// The insert, and the update that finds the row only as it was loaded, built once.
const QString& insertText()
{
    static const QString text = fields::insertIntoBound(u"LCHVMain"_s, Columns);
    return text;
}

const QString& updateText()
{
    // Takes 17 parameters: the 12 columns of the SET part first, then the five of the condition.
    static const QString text = u"UPDATE LCHVMain SET "_s + fields::boundAssignments(Columns) +
                                u" WHERE MainID = ? AND Issued = ? AND Returned = ? AND Balance = ? AND InProcess = ?"_s;
    return text;
}

bool mainIdTaken(std::int32_t id)
{
    return fields::hasRow(u"SELECT MainID FROM LCHVMain WHERE MainID = "_s + fields::sqlInt32(id));
}

} // namespace

void clsLCHV::GetLCHVMain(db::Recordset& rs)
{
    using namespace fields;
    LCHVValues& v = m_state.values();
    v.MainID = readInt32(rs.value(u"MainID"_s));
    v.ClientCode = readText(rs.value(u"ClientCode"_s));
    v.GroupNum = readInt32(rs.value(u"GroupNum"_s));
    v.ContractID = readInt32(rs.value(u"ContractID"_s));
    v.BookingNum = readInt32(rs.value(u"BookingNum"_s));
    v.ItemCode = readText(rs.value(u"ItemCode"_s));
    v.Invoice = readText(rs.value(u"Invoice"_s));
    v.Issued = readMoney(rs.value(u"Issued"_s));
    v.Returned = readMoney(rs.value(u"Returned"_s));
    v.Balance = readMoney(rs.value(u"Balance"_s));
    v.LinkCode = readText(rs.value(u"LinkCode"_s));
    v.InProcess = readMoney(rs.value(u"InProcess"_s));
    m_stored = v;
    m_state.markClean();
}

void clsLCHV::Save()
{
    if (!IsDirty())
        return;
    const LCHVValues& v = m_state.values();
    if (IsNew()) {
        ExecuteCompanySql(insertText(), boundValues(v));
    } else {
        using namespace fields;
        // With Balance loaded as 10 and edited to 7, SET gets 7 while the condition asks for 10; a
        // row that now holds 8 is not matched and the count is 0. The key in the condition is the
        // stored one too, so a changed MainID still finds its old row.
        const std::int32_t changed = ExecuteCompanySql(
            updateText(), boundValues(v) << bindInt32(m_stored.MainID) << bindMoney(m_stored.Issued)
                                         << bindMoney(m_stored.Returned) << bindMoney(m_stored.Balance)
                                         << bindMoney(m_stored.InProcess));
        if (changed == 0)
            throw db::rowCannotBeLocated();
    }
    // Without this a second save of the same object would ask for the quantities from before the
    // first one and find no row.
    m_stored = v;
    m_state.markClean();
}

void clsLCHV::Delete()
{
    if (IsNew())
        return;
    ExecuteCompanySql(u"DELETE FROM LCHVMain WHERE MainID = "_s + fields::sqlInt32(m_stored.MainID));
}

bool clsLCHV::LCHVMainExits(const QString& mainId)
{
    bool number = false;
    // Text that is empty, not a whole number or too large for 32 bits answers false without a
    // query; " 12 " is looked up as 12.
    const std::int32_t id = mainId.trimmed().toInt(&number);
    return number && mainIdTaken(id);
}

bool clsLCHV::LCHVMainLinkedToContract() const
{
    if (IsNew())
        return false;
    return fields::firstNumber(u"SELECT COUNT(Number) FROM Groups WHERE Number = "_s +
                               fields::sqlInt32(m_state.values().GroupNum)) > 0;
}

void collLCHV::GetLCHVMain(std::int32_t groupNum, std::int32_t bookingNum)
{
    QString sql = u"SELECT * FROM LCHVMain WHERE GroupNum = "_s + fields::sqlInt32(groupNum);
    if (bookingNum != 0)
        sql += u" AND BookingNum = "_s + fields::sqlInt32(bookingNum);
    appendRows(sql + u" ORDER BY ItemCode"_s, &clsLCHV::GetLCHVMain);
}

void collLCHV::Remove(std::int32_t position)
{
    // The row goes first: if its delete raises an error, the record stays in the list.
    Item(position)->Delete();
    removeAt(position);
}

std::int32_t FreeLCHVMainId()
{
    std::int32_t id = NextLCHVMainId();
    for (int draws = 0; draws < 100 && mainIdTaken(id); ++draws)
        id = NextLCHVMainId();
    return id;
}

void InsertLCHVMain(clsLCHV& record)
{
    db::TransactionGuard guard(CompanyConnection());
    for (int tries = 0;; ++tries) {
        record.setMainID(FreeLCHVMainId());
        try {
            record.Save();
            break;
        } catch (const Error&) {
            // Tells a duplicate key from other failures by looking whether the number is in the
            // table now; if it is not, the error had another cause and goes on to the caller. A
            // failed Save leaves the record new and changed, so the next round inserts again.
            if (tries >= 100 || !mainIdTaken(record.MainID()))
                throw;
        }
    }
    guard.commit();
}

} // namespace qb
