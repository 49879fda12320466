/*
 * Builds a contract's return note, either by numbering the returns not yet on one or by finding an
 * earlier note again. Both paths walk the group's lines, sort each by kind and turn it into a
 * printed row. A serial line keeps its note number on the booking, while a bulk line's movements
 * carry theirs in LCHVTransactions. A new note reads the counter, moves it and marks lines and
 * movements inside one transaction. The line objects and the cached counter change only after the
 * commit, so they never run ahead of the database.
 */
#include "contracts/ReturnNote.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Clears the hook when the globals are reset, so one set earlier does not carry over.
const globals::ResetRegistrar reset([] { returnNoteAfterNumberHook() = nullptr; });

QString linkCodeOf(clsReservation& line)
{
    const auto& item = line.Item();
    return item ? QString(item->LinkCode()).trimmed() : QString();
}

QString descriptionOf(clsReservation& line)
{
    const auto& item = line.Item();
    return item ? QString(item->Description()) : QString();
}

// A bulk line's movements on no note yet, returns only, of the item's link code.
QString unnotedReturns(clsReservation& line)
{
    // The count, the sum and the marking update all use this one clause, so they select by the
    // same conditions. It starts with a space because it is appended straight to the table name.
    return u" WHERE BookingNum = "_s + SqlNumber(line.BookingNumber()) + u" AND ItemCode = "_s +
           SqlString(linkCodeOf(line)) + u" AND (DocumentNumber IS NULL OR DocumentNumber = '') AND TransQTY < 0"_s;
}

// Reads one column of the first row. No row gives null, which callers cannot tell from a stored
// NULL; number() turns both into 0.
Variant single(const QString& sql, const QString& column)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant value = rs->eof() ? Variant::null() : rs->value(column);
    rs->close();
    return value;
}

double number(const Variant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

// Returns are stored as negative movements, so a sum of -5 is printed as a quantity of 5.
QString quantityText(double sum) { return Variant(Currency::fromDouble(std::fabs(sum))).toString(); }

ReturnNoteRow rowFor(clsReservation& line, const QString& qty) { return {line.ItemCode(), descriptionOf(line), qty}; }

} // namespace

// The static is created on the first call, and returning it by reference lets a caller assign the
// hook.
std::function<void()>& returnNoteAfterNumberHook()
{
    static std::function<void()> hook;
    return hook;
}

QString ReturnNoteDocumentNumber(std::int32_t n) { return u"RN "_s + QString::number(n); }

// The code prefix is tested first, so a container is recognised without reading its item. A line
// with no item, or with another item type, counts as serial.
ReturnLineKind ReturnLineKindOf(clsReservation& line)
{
    if (line.ItemCode().startsWith(u"ZGR"_s))
        return ReturnLineKind::Container;
    const auto& item = line.Item();
    if (item && QString(item->ItemType()).trimmed() == u"Non-Serial"_s)
        return ReturnLineKind::Bulk;
    return ReturnLineKind::Serial;
}

ReturnNoteContent MakeNewReturnNote(clsGroupReservation& group)
{
    ReturnNoteContent note;
    std::vector<clsReservation*> taken;
    {
        db::TransactionGuard guard(CompanyConnection());
        // A serial line can be judged from its own fields. A bulk line has to ask the database,
        // since it may come back in parts and each movement has its own note mark.
        const auto pending = [&](clsReservation& line) {
            switch (ReturnLineKindOf(line)) {
            case ReturnLineKind::Container:
                return false;
            case ReturnLineKind::Serial:
                return line.QtyMain() == Currency() && line.ReturnNoteNumber() == 0;
            case ReturnLineKind::Bulk:
                return number(single(u"SELECT COUNT(*) AS N FROM LCHVTransactions"_s + unnotedReturns(line), u"N"_s)) > 0;
            }
            return false;
        };
        // The || stops asking once one line is pending, which saves the remaining count queries.
        bool any = false;
        for (const auto& line : group.Reservations())
            any = any || pending(*line);
        // Leaving here drops the guard without a commit, before the counter has been touched.
        if (!any)
            return note;

        const std::int32_t stored =
            static_cast<std::int32_t>(number(single(u"SELECT NextReturnNote FROM Parameter"_s, u"NextReturnNote"_s)));
        // A missing, NULL or zero counter starts the numbering at 1, and the counter then becomes
        // 2. A stored 57 gives note 57 and leaves 58.
        note.Number = stored == 0 ? 1 : stored;
        ExecuteCompanySql(u"UPDATE Parameter SET NextReturnNote = "_s + SqlNumber(note.Number + 1));
        if (const auto& hook = returnNoteAfterNumberHook())
            hook();

        const QString mark = SqlNumber(note.Number);
        for (const auto& ptr : group.Reservations()) {
            clsReservation& line = *ptr;
            // Asked again for each line, because the first pass only established that at least one
            // was pending.
            if (!pending(line))
                continue;
            if (ReturnLineKindOf(line) == ReturnLineKind::Serial) {
                // Taken only while no other workstation has put it on a note.
                if (ExecuteCompanySql(u"UPDATE Bookings SET ReturnNoteNumber = "_s + mark + u" WHERE BookingNumber = "_s +
                                      SqlNumber(line.BookingNumber()) +
                                      u" AND (ReturnNoteNumber = 0 OR ReturnNoteNumber IS NULL)"_s) == 0)
                    continue;
                taken.push_back(&line);
                // The main quantity is already 0 for a returned serial line, so the row shows the
                // total quantity.
                note.Rows.push_back(rowFor(line, QString::number(line.QtyTotal())));
            } else {
                // The sum must be read before the update below: once marked, the movements no
                // longer match the clause.
                const double sum = number(single(u"SELECT SUM(TransQTY) AS Total FROM LCHVTransactions"_s + unnotedReturns(line), u"Total"_s));
                ExecuteCompanySql(u"UPDATE LCHVTransactions SET DocumentNumber = "_s + SqlString(QString::number(note.Number)) +
                                  unnotedReturns(line));
                // Unlike a serial line, this has no check for an earlier number. A bulk line can
                // appear on several notes, and the booking holds the latest.
                ExecuteCompanySql(u"UPDATE Bookings SET ReturnNoteNumber = "_s + mark + u" WHERE BookingNumber = "_s +
                                  SqlNumber(line.BookingNumber()));
                taken.push_back(&line);
                note.Rows.push_back(rowFor(line, quantityText(sum)));
            }
        }
        if (note.Rows.empty())
            return {};   // all taken meanwhile: the number goes back with the rollback
        guard.commit();
    }
    // Done after the commit, so a failed transaction leaves the objects with the numbers they had.
    for (clsReservation* line : taken)
        line->setReturnNoteNumber(note.Number);
    Parameters()->setNextReturnNote(note.Number + 1);
    note.NoteDate = DateTime::fromDate(clock::today());
    return note;
}

ReturnNoteContent FindReturnNote(clsGroupReservation& group, std::int32_t wanted, const DateTime& day)
{
    ReturnNoteContent note;
    // The time of day is cut off and the range is half open: from midnight of the day up to, but
    // not including, the next midnight.
    const DateTime from = DateTime::fromDate(day.date());
    const QString onDay = u" AND TransDate >= "_s + SqlDate(from) + u" AND TransDate < "_s + SqlDate(from.addDays(1));
    for (const auto& ptr : group.Reservations()) {
        clsReservation& line = *ptr;
        const QString base = u" FROM LCHVTransactions WHERE BookingNum = "_s + SqlNumber(line.BookingNumber());
        switch (ReturnLineKindOf(line)) {
        case ReturnLineKind::Container:
            break;
        case ReturnLineKind::Serial:
            if (line.QtyMain() != Currency())
                break;
            // With a number the booking's note must match exactly. Without one, a line on
            // whichever note qualifies if it departed on that day.
            if (wanted != 0 ? line.ReturnNoteNumber() == wanted
                            : line.ReturnNoteNumber() != 0 && line.DepartureDate().date() == day.date()) {
                note.Number = line.ReturnNoteNumber();
                note.NoteDate = DateTime::fromDate(line.DepartureDate().date());
                note.Rows.push_back(rowFor(line, QString::number(line.QtyTotal())));
            }
            break;
        case ReturnLineKind::Bulk:
            if (wanted != 0) {
                const QString noted = base + u" AND DocumentNumber = "_s + SqlString(QString::number(wanted));
                const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TransDate, TransQTY"_s + noted,
                                                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
                if (!rs->eof()) {
                    note.Number = wanted;
                    note.NoteDate = DateTime::fromDate(rs->value(u"TransDate"_s).toDate().date());
                    double sum = 0;
                    // Only negative movements count, so -2, 1 and -3 give a quantity of 5.
                    for (; !rs->eof(); rs->moveNext())
                        if (number(rs->value(u"TransQTY"_s)) < 0)
                            sum += number(rs->value(u"TransQTY"_s));
                    note.Rows.push_back(rowFor(line, quantityText(sum)));
                }
                rs->close();
            } else {
                // One noted return on that day is enough to include the line, and its number is
                // read from the first row found.
                const Variant doc = single(u"SELECT DocumentNumber"_s + base +
                                               u" AND DocumentNumber IS NOT NULL AND DocumentNumber <> '' AND TransQTY < 0"_s +
                                               onDay,
                                           u"DocumentNumber"_s);
                if (doc.isNull())
                    break;
                const double sum = number(single(u"SELECT SUM(TransQTY) AS Total"_s + base + u" AND TransQTY < 0"_s + onDay,
                                                 u"Total"_s));
                // Movements hold the number as text, so it is trimmed and converted; text that is
                // not a number would give 0.
                note.Number = doc.toString().trimmed().toInt();
                note.NoteDate = from;
                note.Rows.push_back(rowFor(line, quantityText(sum)));
            }
            break;
        }
    }
    return note;
}

} // namespace qb
