/*
 * Reads and writes the single SetupEvents row that belongs to a key, where the mode decides which
 * column holds that key. Loading turns the row into an EventDetails, or into nothing when no row
 * matches. Saving counts the matching rows first and then updates or inserts, all inside one
 * transaction. The statements are built as text, so each value passes through a helper that writes
 * it as an SQL literal of its type.
 */
#include "contracts/EventDetails.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The WHERE clause, the update and the insert all take the column from here, so they agree on the
// key.
QString keyColumn(EventDetailsMode mode) { return mode == EventDetailsMode::Event ? u"GroupNumber"_s : u"ContractID"_s; }

QString where(EventDetailsMode mode, std::int32_t key)
{
    return u" WHERE "_s + keyColumn(mode) + u" = "_s + SqlNumber(key);
}

// A null date or time becomes the default DateTime, so callers get a value for each field.
DateTime dateOf(const Variant& v) { return v.isNull() ? DateTime() : v.toDate(); }

// Access SQL marks date and time literals with number signs.
QString timeLiteral(const DateTime& t) { return u"#"_s + TimeText(t) + u"#"_s; }

// The time of day is cut off, so the event date is stored as a whole day.
QString dayLiteral(const DateTime& d) { return SqlDate(DateTime::fromDate(d.date())); }

} // namespace

std::optional<EventDetails> LoadEventDetails(EventDetailsMode mode, std::int32_t key)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM SetupEvents"_s + where(mode, key),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<EventDetails> found;
    if (!rs->eof()) {
        const auto text = [&](const char* c) { return NzTyped(rs->value(QString::fromLatin1(c)), u"STRING"_s).toString(); };
        const auto date = [&](const char* c) { return dateOf(rs->value(QString::fromLatin1(c))); };
        // The values are matched to the members of EventDetails by order alone. Swapping two
        // strings or two dates would still compile, so a change to the struct must be made here as
        // well.
        found = EventDetails{text("CustCode"),        text("CustDesc"),        date("EventDate"),
                             date("EventTime"),       text("DeliveryAddress"), date("DeliveryTime"),
                             text("CollectionAddress"), date("CollectionTime")};
    }
    rs->close();
    return found;
}

void SaveEventDetails(EventDetailsMode mode, std::int32_t key, const EventDetails& d)
{
    // Opened before the count, so that the decision between update and insert and the write itself
    // belong to the same transaction.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM SetupEvents"_s + where(mode, key),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A COUNT query returns a row even when nothing matches, so the number decides and not the
    // presence of a row.
    const bool exists = !rs->eof() && rs->value(u"N"_s).toInt32() > 0;
    rs->close();
    if (exists) {
        // The key column is set to the value the WHERE clause already matches, so it does not
        // change.
        ExecuteCompanySql(u"UPDATE SetupEvents SET "_s + keyColumn(mode) + u" = "_s + SqlNumber(key) + u", CustCode = "_s +
                          SqlString(d.CustCode) + u", CustDesc = "_s + SqlString(d.CustDesc) + u", EventDate = "_s +
                          dayLiteral(d.EventDate) + u", EventTime = "_s + timeLiteral(d.EventTime) +
                          u", DeliveryAddress = "_s + SqlString(d.DeliveryAddress) + u", DeliveryTime = "_s +
                          timeLiteral(d.DeliveryTime) + u", CollectionAddress = "_s + SqlString(d.CollectionAddress) +
                          u", CollectionTime = "_s + timeLiteral(d.CollectionTime) + where(mode, key));
    } else {
        // The values must stay in the order of the column list, with the key first.
        ExecuteCompanySql(u"INSERT INTO SetupEvents ("_s + keyColumn(mode) +
                          u", CustCode, CustDesc, EventDate, EventTime, DeliveryAddress, DeliveryTime, "
                          u"CollectionAddress, CollectionTime) VALUES ("_s +
                          SqlNumber(key) + u", "_s + SqlString(d.CustCode) + u", "_s + SqlString(d.CustDesc) + u", "_s +
                          dayLiteral(d.EventDate) + u", "_s + timeLiteral(d.EventTime) + u", "_s +
                          SqlString(d.DeliveryAddress.trimmed()) + u", "_s + timeLiteral(d.DeliveryTime) + u", "_s +
                          SqlString(d.CollectionAddress.trimmed()) + u", "_s + timeLiteral(d.CollectionTime) + u")"_s);
    }
    guard.commit();
}

} // namespace qb
