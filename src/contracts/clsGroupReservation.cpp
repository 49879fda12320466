/*
 * Loads a contract's row from Groups, writes it back with its booking lines, extra costs and
 * deposit, and answers status and money questions about the contract. Setting the number reads the
 * row at once, while lines, costs and deposit are fetched when first asked for and then held. Save
 * runs one transaction in a fixed order: the row first, because it may draw the contract number,
 * then costs, removed lines, remaining lines and the deposit. The stamp remembered at load decides
 * whether a later write is accepted or refused. Most totals and status tests walk the booking
 * lines, with receipts, refunds and forfeits read from the one line whose item code marks it as
 * the deposit container.
 */
#include "contracts/clsGroupReservation.h"

#include "bookings/clsResOverlapChecker.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <QStringList>

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The value a field keeps when a new contract starts.
struct Kept {};
constexpr Kept kept;
// The column list names a reset value for each field. An entry that names kept picks the second
// overload, which is the more specialised one and leaves the field untouched.
template <class T, class V> void resetField(T& field, const V& value) { field = value; }
template <class T> void resetField(T&, Kept) {}

// The columns read as stored, untrimmed; a Null (a row written elsewhere) reads as empty.
DateTime readPlainDay(const Variant& v) { return v.isNull() ? DateTime() : v.toDate(); }
using fields::readBool;
using fields::readDay;
using fields::readInt16;
using fields::readInt32;
using fields::readMoney;
using fields::readModified;
using fields::readText;
using fields::readPlain;

// The number an identifier's LONG column holds beside its text: the digits' value while they fit a
// LONG, else none (Null), so that no reader of the LONG takes 0 or a cut number for it.
std::optional<std::int32_t> numberBeside(const QString& text)
{
    // Trimmed as the load trims the text, so that the two agree again when read back.
    const QString typed = fields::readText(Variant(text));
    // Ten digits are the most a LONG can need, and the limit also keeps the conversion below from
    // overflowing. The length counts leading zeros, so "00000000012" gives none although its value
    // is 12.
    if (typed.isEmpty() || typed.size() > 10)
        return std::nullopt;
    // A sign, a space inside or a letter gives none, so "12A" is held by the text column alone.
    for (const QChar c : typed)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qlonglong value = typed.toLongLong();
    // Ten digits can still be too many: 2147483647 is kept and 2147483648 gives none.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Null becomes none rather than 0, so that it can be compared directly with the result of
// numberBeside.
std::optional<std::int32_t> storedNumber(const Variant& v)
{
    return v.isNull() ? std::nullopt : std::optional(fields::readInt32(v));
}

// A row stored before the text columns holds the LONG alone, read as its digits.
QString readTyped(const Variant& v) { return QString::number(fields::readInt32(v)); }
// Writes the LONG half only; WriteGroupRow binds the text half after the listed columns. "007" is
// bound as 7 and "AB7" as Null.
Variant bindTyped(const QString& v)
{
    const std::optional<std::int32_t> number = numberBeside(v);
    return number ? Variant(*number) : Variant::null();
}

// The identifier as typed from its text column, while the LONG beside it still holds what was
// written with it; a row saved by a program that writes only the LONG (or before the text column
// was added) is read from the LONG.
QString readTypedBeside(const db::Recordset& rs, const QString& numberColumn, const QString& textColumn)
{
    const Variant number = rs.value(numberColumn);
    const Variant text = rs.value(textColumn);
    if (!text.isNull()) {
        const QString typed = fields::readText(text);
        // The text is believed only while its number still equals the LONG. Text "007" beside 7
        // gives "007"; if the LONG has since become 8, the result is "8". Text "AB7" beside a Null
        // LONG agrees as well, since both sides are none.
        if (numberBeside(typed) == storedNumber(number))
            return typed;
    }
    return readTyped(number);
}

// The text columns of the identifiers, after the row's other columns.
const QString AccountNumberText = u"AccountNumberText"_s;
const QString ChequeNumberText = u"ChequeNumberText"_s;

Variant bindPlainDay(const DateTime& v) { return fields::bindDay(v); }
using fields::bindBool;
using fields::bindDay;
using fields::bindInt16;
using fields::bindInt32;
using fields::bindMoney;
using fields::bindPlain;
using fields::bindModified;
using fields::bindText;

// Recognised by the item code alone and with case respected, so "zgr" would be an ordinary item.
// This test is separate from the container booking number kept in the contract row.
bool isContainer(const clsReservation& line) { return line.ItemCode().startsWith(u"ZGR"_s, Qt::CaseSensitive); }

// The contract row's stored stamp, none while it is Null.
std::optional<DateTime> stampOf(const Variant& stored)
{
    return stored.isNull() ? std::nullopt : std::optional(fields::modifiedStamp(stored.toDate()));
}

// The contract's row as a save finds it: whether it is still there, and its stamp.
struct StoredGroupStamp {
    // Kept apart from the stamp because a row whose LastModified is Null is found and yet has no
    // stamp. Savers refuse a missing row but can accept one without a stamp.
    bool found = false;
    std::optional<DateTime> stamp;
};

StoredGroupStamp storedGroupStamp(std::int32_t number)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT LastModified FROM Groups WHERE Number = ?"_s, {Variant(number)},
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    StoredGroupStamp stored;
    if (!rs->eof())
        stored = {true, stampOf(rs->value(u"LastModified"_s))};
    rs->close();
    return stored;
}

// Whether a stored stamp is not the one loaded.
bool groupStampChanged(const std::optional<DateTime>& stored, const std::optional<DateTime>& loaded)
{
    // With a stamp missing on either side there is nothing to compare by time: two missing stamps
    // count as unchanged, one missing stamp as a change.
    if (!stored || !loaded)
        return stored.has_value() != loaded.has_value();
    return fields::stampChanged(*stored, *loaded);
}

// Goes through text with two decimals, so that a remainder smaller than a cent, such as 0.001,
// does not keep a balance from comparing equal to zero.
Currency toCents(Currency value) { return Variant(vbFormat(Variant(value), u"0.00"_s)).toCurrency(); }

// A line whose save would make it collide with another booking of its item.
Error overlapError(const clsReservation& line, std::int32_t other)
{
    // vbObjectError + 513: the first error number an object of the program's own may raise.
    const QString text =
        line.BookingNumber() == 0
            ? u"Item %1 cannot be added to the contract for its dates: booking %2 of the same item is in the way."_s
                  .arg(line.ItemCode())
                  .arg(other)
            : u"Booking %1 cannot be moved to the contract's dates: booking %2 of the same item is in the way."_s
                  .arg(line.BookingNumber())
                  .arg(other);
    return Error(static_cast<std::int32_t>(0x80040201u), text, u"clsGroupReservation"_s);
}

} // namespace

clsGroupReservation::clsGroupReservation() = default;
clsGroupReservation::~clsGroupReservation() = default;

// ---- Loading ----

void clsGroupReservation::setNumber(std::int32_t number)
{
    if (number != 0) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM Groups WHERE Number = ?"_s, {Variant(number)},
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        LoadFromRS(*rs);
        rs->close();
        m_Number = number;
    } else {
        ResetToDefaults();
    }
    // The lists belong to the contract held before. Dropping them makes the next Reservations or
    // AddCosts call fetch those of the new number, and no removal pending for the old contract is
    // carried into the next save.
    m_removed = std::make_shared<collReservations>();
    m_addCosts.reset();
    m_reservations.reset();
}

// Reads the row's fields again without touching the lines, costs or pending removals already held,
// which setNumber would drop.
void clsGroupReservation::LoadFromId(std::int32_t number)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Groups WHERE Number = ?"_s, {Variant(number)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    LoadFromRS(*rs);
    rs->close();
}

void clsGroupReservation::LoadFromRS(db::Recordset& rs)
{
    // Without a row every field, the number included, stays as it was.
    if (rs.eof())
        return;
    m_Number = fields::readInt32(rs.value(u"Number"_s));
// The kind of a column is pasted onto read here and onto bind in WriteGroupRow, so a new kind
// needs both functions visible under exactly those names.
#define QB_GROUP_READ(kind, name, column, reset) m_##name = read##kind(rs.value(QStringLiteral(column)));
    QB_GROUP_COLUMNS(QB_GROUP_READ)
#undef QB_GROUP_READ
    m_AccountNumber = readTypedBeside(rs, u"AccountNumber"_s, AccountNumberText);
    // Replaces the plain reading with the typed text where text and number still agree.
    m_ChequeNumber = readTypedBeside(rs, u"ChequeNumber"_s, ChequeNumberText);
    // An optional, so that a Null in the row stays distinct from a date. Later saves compare this
    // value, not m_LastModified, with the stored row.
    m_storedLastModified = stampOf(rs.value(u"LastModified"_s));
}

void clsGroupReservation::ResetToDefaults()
{
    // The number is not part of the column list and is cleared by hand; zero is what makes the
    // next save insert a row instead of updating one.
    m_Number = 0;
#define QB_GROUP_RESET(kind, name, column, reset) resetField(m_##name, reset);
    QB_GROUP_COLUMNS(QB_GROUP_RESET)
#undef QB_GROUP_RESET
    m_ApplyServiceCharge = ServiceCharge() > Currency();
    // A contract without a row has no stamp to compare.
    m_storedLastModified.reset();
}

collReservations& clsGroupReservation::Reservations()
{
    // A contract without a number gets an empty list and no query: group number 0 is what
    // ReleaseRemovedLines gives to bookings taken out of a contract, so a search for it would
    // bring in bookings that belong to none.
    if (!m_reservations) {
        m_reservations = std::make_shared<collReservations>();
        if (m_Number != 0)
            m_reservations->Find(u"GroupNumber = "_s + SqlNumber(m_Number), u"BookingNumber"_s);
    }
    return *m_reservations;
}

collGroupAddCosts& clsGroupReservation::AddCosts()
{
    // Until the first call the pointer stays null. Save then has no costs to write, and
    // GetGroupRateIndex finds nothing.
    if (!m_addCosts) {
        m_addCosts = std::make_shared<collGroupAddCosts>();
        if (m_Number != 0)
            m_addCosts->setGroupNumber(m_Number);
    }
    return *m_addCosts;
}

clsGroupDeposits& clsGroupReservation::GroupDeposit()
{
    // Without a container booking the held deposit is discarded on every call and an empty one
    // takes its place. Do not keep the returned reference, or anything set through it, across
    // calls in that state.
    if (m_BookingContainer == 0)
        m_groupDeposit.reset();
    if (!m_groupDeposit) {
        m_groupDeposit = std::make_shared<clsGroupDeposits>();
        if (m_BookingContainer != 0)
            m_groupDeposit->setResNum(m_BookingContainer);
    }
    return *m_groupDeposit;
}

bool clsGroupReservation::IsAutomaticInvoiceUpdateRequired() const
{
    // Without accounting parameters the answer is false, whatever the contract's status.
    const auto& accounting = PastelParameters();
    return accounting && accounting->UpdateInvoiceOnDeparture() && m_Status == u"A"_s && m_InvoiceNum.isEmpty();
}

void clsGroupReservation::RemoveReservation(std::int32_t bookingNumber)
{
    const collReservations::ReservationPtr line = Reservations().FindId(bookingNumber);
    if (!line)
        return;
    if (!m_removed)
        m_removed = std::make_shared<collReservations>();
    // The line moves to the removed list and nothing is written yet; the next Save releases it.
    // The shared pointer keeps it alive after it leaves the live list.
    m_removed->Add(line);
    collReservations& lines = Reservations();
    // This collection counts from 1. The loop stops straight after the removal, because the
    // positions behind it have shifted.
    for (std::int16_t i = 1; i <= lines.Count(); ++i) {
        if (lines.Item(i)->BookingNumber() == line->BookingNumber()) {
            lines.Remove(i);
            break;
        }
    }
}

// ---- Saving ----

void clsGroupReservation::Save()
{
    const std::int32_t numberBefore = m_Number;
    const DateTime modifiedBefore = m_LastModified;
    const std::optional<DateTime> storedBefore = m_storedLastModified;
    // The lines as they stand, so that a save that rolls back leaves them as loaded: a new line
    // keeps no number drawn for it and a stored one its loaded stamp, for the next save to pass.
    struct LineBefore {
        collReservations::ReservationPtr line;
        // Recorded before anything is written, since a new line has a booking number once one is
        // drawn for it and could no longer be told from a stored line.
        bool isNew;
        clsReservation::StampPoint stamp;
    };
    std::vector<LineBefore> linesBefore;
    const auto note = [&linesBefore](const collReservations::ReservationPtr& line) {
        linesBefore.push_back({line, line->BookingNumber() == 0, line->stampPoint()});
    };
    // Walking the lines here also loads them if nobody has asked for them yet, so the notes are
    // complete before the transaction begins.
    for (const collReservations::ReservationPtr& line : Reservations())
        note(line);
    // Removed lines are saved too, when they are released, and need their stamps back after a
    // rollback just like the others.
    if (m_removed)
        for (const collReservations::ReservationPtr& line : *m_removed)
            note(line);
    // A contract that was not written keeps no number drawn for it.
    const auto restore = [&] {
        m_Number = numberBefore;
        m_LastModified = modifiedBefore;
        m_storedLastModified = storedBefore;
        for (const LineBefore& before : linesBefore) {
            if (before.isNew)
                before.line->DropDrawnNumber();
            before.line->restoreStamp(before.stamp);
        }
    };
    try {
        // The row, its costs, its lines and its deposit belong together: none is left written
        // without the others.
        db::TransactionGuard guard(CompanyConnection());
        // Must come first: for a new contract this draws the number that the costs and lines below
        // are stored under.
        WriteGroupRow();
        if (m_addCosts)
            m_addCosts->Save(m_Number);
        // Runs before the remaining lines are saved, so that a removed booking has already left
        // the contract when their dates are checked for overlaps.
        if (m_removed)
            ReleaseRemovedLines();
        SaveLines();
        // A contract without a deposit container line has no deposit to store.
        if (m_BookingContainer != 0) {
            try {
                GroupDeposit().SaveRow(m_BookingContainer);
            } catch (const Error& e) {
                // Wrapped so that the handler outside the transaction can tell a deposit failure
                // from the others.
                throw DepositSaveError(e);
            }
        }
        guard.commit();
    } catch (const DepositSaveError& e) {
        // Leaving the try block has already destroyed the guard, so the uncommitted work is undone
        // before memory is put back to match.
        restore();
        // A deposit failure is told once the transaction has ended.
        if (CompanyConnection()->transactionDepth() == 0)
            RaiseDepositSaveError(e);
        // While an outer transaction is still open the error travels on in its wrapped form, for
        // the code that opened that transaction.
        throw;
    } catch (...) {
        restore();
        throw;
    }
    // Emptied only after the commit, so that a failed save keeps the removals pending for the next
    // attempt.
    m_removed = std::make_shared<collReservations>();
}

namespace {

// The row's columns, and its insert and update with a parameter for every value, built once.
const QStringList& groupColumns()
{
// The order here has to match the order in which WriteGroupRow appends its values, because
// parameters are bound by position. Both expand the same column list and then add the two text
// columns, account number before cheque number.
#define QB_GROUP_NAME(kind, name, column, reset) QStringLiteral(column),
    static const QStringList names = {QB_GROUP_COLUMNS(QB_GROUP_NAME) AccountNumberText, ChequeNumberText};
#undef QB_GROUP_NAME
    return names;
}

const QString& groupInsertText()
{
    // The number is the first parameter of the insert.
    static const QString text = fields::insertIntoBound(u"Groups"_s, QStringList{u"[Number]"_s} + groupColumns());
    return text;
}

const QString& groupUpdateText()
{
    // The number belongs to the WHERE clause here and so is the last parameter.
    static const QString text =
        u"UPDATE Groups SET "_s + fields::boundAssignments(groupColumns()) + u" WHERE Number = ?"_s;
    return text;
}

} // namespace

// Stores cost lines without a full save. The contract must already have a row, unchanged since it
// was loaded, or the call throws. The row gets a new stamp although none of its other columns
// change, so a copy of the contract loaded elsewhere before this can be recognised as out of date.
void clsGroupReservation::SaveCosts(const std::vector<AddCostPtr>& lines)
{
    db::TransactionGuard guard(CompanyConnection());
    const StoredGroupStamp stored = storedGroupStamp(m_Number);
    if (!stored.found || groupStampChanged(stored.stamp, m_storedLastModified))
        throw db::rowCannotBeLocated();
    const DateTime stamp = fields::nextStamp(stored.stamp);
    ExecuteCompanySql(u"UPDATE Groups SET LastModified = ? WHERE [Number] = ?"_s,
                      {fields::bindModified(stamp), bindInt32(m_Number)});
    for (const AddCostPtr& line : lines)
        AddCosts().SaveLine(*line);
    guard.commit();
    // Set after the commit, so a failure above leaves the loaded stamp in place. With the new
    // stamp held, this object's own next save passes the test.
    m_LastModified = stamp;
    m_storedLastModified = stamp;
}

// Inserts when the contract has no number yet and updates otherwise. It changes the number and
// both stamps in memory before the transaction ends, and relies on Save to put them back if a
// later step fails.
void clsGroupReservation::WriteGroupRow()
{
    QList<Variant> values;
    values.reserve(groupColumns().size() + 1);
#define QB_GROUP_WRITE(kind, name, column, reset) values.append(bind##kind(m_##name));
    if (m_Number == 0) {
        m_LastModified = fields::nextStamp(std::nullopt);
        m_Number = NextGroupNumber();
        // Numbers that rows already use are passed over; after 100 look-ups the next is taken.
        for (int lookups = 0; lookups < 100; ++lookups) {
            if (!fields::hasRow(u"SELECT [Number] FROM Groups WHERE [Number] = "_s + SqlNumber(m_Number)))
                break;
            m_Number = NextGroupNumber();
        }
        // First, to match the column order of the insert text.
        values.append(bindInt32(m_Number));
        QB_GROUP_COLUMNS(QB_GROUP_WRITE)
        values << bindText(m_AccountNumber) << bindText(m_ChequeNumber);
        ExecuteCompanySql(groupInsertText(), values);
    } else {
        // Tested under the save's write lock, so no other save comes between the test and the
        // write; a row that is gone is refused too.
        const StoredGroupStamp stored = storedGroupStamp(m_Number);
        // Throws before any field is changed. The test compares the stamp now in the table with
        // the one loaded: a row another save has stamped since then no longer matches, and its
        // newer values are not overwritten.
        if (!stored.found || groupStampChanged(stored.stamp, m_storedLastModified))
            throw db::rowCannotBeLocated();
        m_LastModified = fields::nextStamp(stored.stamp);
        QB_GROUP_COLUMNS(QB_GROUP_WRITE)
        values << bindText(m_AccountNumber) << bindText(m_ChequeNumber);
        // Last, to fill the parameter of the WHERE clause.
        values.append(bindInt32(m_Number));
        ExecuteCompanySql(groupUpdateText(), values);
    }
#undef QB_GROUP_WRITE
    // The row now carries this stamp, so a second save of the same object is not taken for a
    // conflict with its own first one.
    m_storedLastModified = m_LastModified;
}

void clsGroupReservation::ReleaseRemovedLines()
{
    for (const collReservations::ReservationPtr& line : *m_removed) {
        // The line's sub-hire goes with it, in the save's transaction, so that Cancel keeps both.
        if (line->SubhireNum() != 0)
            ExecuteCompanySql(u"DELETE FROM Subhires WHERE [Number] = "_s + SqlNumber(line->SubhireNum()));
        // The booking is cancelled if nothing was paid on its deposit, or if the deposit was
        // refunded and cancelled. With 500 paid and no such refund it keeps its status and only
        // leaves the contract.
        const clsDeposits& deposit = line->Deposit();
        if (deposit.AmountPaid() <= Currency() || deposit.RefundAndCancel())
            line->setStatus(u"C"_s);
        // Has to run before the group number is cleared, because the note quotes it.
        line->setStatusNotes(u"Removed from Contract "_s + QString::number(line->GroupNumber()));
        line->setGroupNumber(0);
        line->setCostToReservation(false);
        line->Save(-1);
    }
}

void clsGroupReservation::SaveLines()
{
    // Worked out once, before any line is changed, so that all lines are judged by the same
    // balance.
    const bool settled = contractBalance() == Currency();
    for (const collReservations::ReservationPtr& line : Reservations()) {
        // A copy of the status as it was before this pass. The tests below keep comparing with it
        // even after the line's own status has been set.
        const QString status = line->Status();
        if (status == u"L"_s) {
            // A line at L stays there unless the contract itself is A. It then becomes R if it is
            // invoiced and the contract is settled, otherwise A.
            if (m_Status == u"A"_s)
                line->setStatus(settled && line->Invoiced() ? u"R"_s : u"A"_s);
        } else if (status == u"A"_s || status == u"R"_s) {
            line->setStatus(settled && line->Invoiced() ? u"R"_s : u"A"_s);
        } else if (status == u"D"_s || status == u"P"_s) {
            // The three tests run in order and the last one that applies wins. A payment on the
            // container first moves the line to D, but a line whose own deposit is raised with
            // nothing paid on it still ends as P.
            if (IsDepositPaymentReceived())
                line->setStatus(u"D"_s);
            if (status == u"P"_s && m_Status == u"D"_s && !line->Deposit().Raised())
                line->setStatus(u"D"_s);
            if (line->Deposit().Raised() && line->DepositPaid() == Currency())
                line->setStatus(u"P"_s);
        }

        line->setAgentCode(m_AgentCode);
        line->setClientCode(m_ClientCode);
        line->setClientDescription(m_ClientDescription);
        line->setOrderNum(m_OrderNum);
        line->setGroupNumber(m_Number);
        line->setContractID(m_ContractID);
        line->setBranchID(m_BranchID);
        line->setSiteNumber(m_siteNumber);
        line->setSiteDescription(m_SiteDescription);
        // Only an empty value is filled in, so a line keeps its own choice, which IsDelivery reads
        // line by line.
        if (line->Issued().isEmpty())
            line->setIssued(m_Issued);
        line->setMonthlyBilled(m_MonthlyBilled);
        line->setMonthlyContainer(m_MonthlyContainer);
        line->setMonthlyRecovery(m_MonthlyRecovery);
        line->setFixedTerm(m_FixedTerm);
        line->setFixedTermUnit(m_FixedTermUnit);

        bool moved = false;
        // Only lines at D or P follow the contract's dates; lines in other statuses keep theirs.
        if (line->Status() == u"D"_s || line->Status() == u"P"_s) {
            line->setIncrementDate(m_IncrementDate);
            if (!line->Changeover()) {
                // Must be worked out before the dates are overwritten. Only the day counts: from
                // 08:00 to 10:00 on the same day is no move and needs no overlap check. A new line
                // is left to the added test below.
                moved = line->BookingNumber() != 0 &&
                        (line->ArrivalDate().date() != m_dateStart.date() ||
                         line->DepartureDate().date() != m_dateEnd.date());
                line->setArrivalDate(m_dateStart);
                line->setDepartureDate(m_dateEnd);
            }
        }
        // A new line, or one moved to new dates, is checked against the item's other bookings in
        // this transaction, so that no other workstation books the item for them meanwhile. A
        // cancelled line holds no item, and the deposit container is a pseudo item that every
        // contract of the branch books.
        const bool added = line->BookingNumber() == 0 && line->Status() != u"C"_s && !isContainer(*line);
        if (moved || added) {
            // A result other than zero is the booking in the way. The throw leaves Save's
            // transaction uncommitted, so the row, the costs and the lines already written go back
            // with it.
            if (const std::int32_t other = SaveUnlessOverlapping(*line, -1))
                throw overlapError(*line, other);
        } else {
            line->Save(-1);
        }
    }
}

// ---- Status rules ----

namespace {

// True unless a line looked at has a status that fails; lines are looked at in order.
template <class Fails> bool noLineFails(collReservations& lines, bool skipContainer, Fails fails)
{
    for (const collReservations::ReservationPtr& line : lines) {
        if (skipContainer && isContainer(*line))
            continue;
        if (fails(line->Status()))
            return false;
    }
    // A contract without lines, or with skipped ones only, passes.
    return true;
}

} // namespace

// Only a line still at L stands in the way; other statuses, cancelled included, do not.
bool clsGroupReservation::IsGroupContainerValidForReturn()
{
    return noLineFails(Reservations(), true, [](const QString& s) { return s == u"L"_s; });
}

// Stricter than the container variants: every line, the deposit container included, must be A, so
// one cancelled line already gives false.
bool clsGroupReservation::IsGroupValidForReturn()
{
    return noLineFails(Reservations(), false, [](const QString& s) { return s != u"A"_s; });
}

// Lines at C, A or L pass, while one at D, P or R fails the contract.
bool clsGroupReservation::IsGroupValidForOnRent()
{
    return noLineFails(Reservations(), false,
                       [](const QString& s) { return s != u"C"_s && s != u"A"_s && s != u"L"_s; });
}

// Accepts cancelled lines beside returned ones and does not look at the deposit container.
bool clsGroupReservation::IsContainerValidForReturn()
{
    return noLineFails(Reservations(), true, [](const QString& s) { return s != u"C"_s && s != u"A"_s; });
}

// With pboolAll false the container is passed over, so a contract whose other lines are all
// cancelled qualifies while its container is still open.
bool clsGroupReservation::IsGroupValidForCancel(bool pboolAll)
{
    return noLineFails(Reservations(), !pboolAll, [](const QString& s) { return s != u"C"_s; });
}

std::int16_t clsGroupReservation::GetAvailableStatuses()
{
    // The first match decides, so an invoiced contract with a zero balance gives 2064 whatever its
    // deposit or lock says. The deposit is then tested from its latest stage back: refunded,
    // applied, raised. The lock has no effect on a refund with cancellation or on a raised
    // deposit.
    if (IsGroupFullyPaid(true))
        return 2064;
    const clsGroupDeposits& deposit = GroupDeposit();
    const bool locked = IsGroupLocked();
    if (deposit.Refunded() && deposit.RefundAndCancel())
        return 15;
    if (deposit.Refunded())
        return locked ? 16 : 31;
    if (deposit.Applied())
        return locked ? 16 : 30;
    if (deposit.Raised())
        return IsDepositPaymentReceived() ? 31 : 2079;
    return locked ? 16 : 63;
}

std::int16_t clsGroupReservation::GetFullyPaidStatus() { return IsGroupFullyPaid(true) ? 2064 : 0; }

bool clsGroupReservation::IsGroupValidForStatus(const QString& newStatus, QString& invalidMessage)
{
    // A contract cannot be returned while one of its items is still out.
    if (newStatus == u"A"_s && !IsGroupContainerValidForReturn()) {
        invalidMessage = u"Contract can not be set to Returned. Items are still On Rent; return them first."_s;
        return false;
    }
    return true;
}

bool clsGroupReservation::IsDelivery()
{
    for (const collReservations::ReservationPtr& line : Reservations())
        if (line->Issued() == u"Deliver"_s)
            return true;
    return false;
}

// ---- Money totals ----

Currency clsGroupReservation::GetGroupResInclTotal()
{
    Currency hours;
    Currency items;
    for (const collReservations::ReservationPtr& line : Reservations()) {
        // A cancelled line no longer counts towards what the customer owes.
        if (line->Status() == u"C"_s)
            continue;
        hours += line->HourTotalAmount();
        items += line->ItemPrice();
    }
    return hours + items;
}

Currency clsGroupReservation::GetGroupResExclTotal()
{
    Currency hours;
    Currency items;
    for (const collReservations::ReservationPtr& line : Reservations()) {
        if (line->Status() == u"C"_s)
            continue;
        hours += line->ExclPlantPrice();
        items += line->ExclItemPrice();
    }
    return hours + items;
}

Currency clsGroupReservation::GetInvoiceInclTotal() { return GetGroupResInclTotal() + AddCosts().TotalInc(); }

Currency clsGroupReservation::GetInvoiceExclTotal() { return GetGroupResExclTotal() + AddCosts().TotalExcl(); }

Currency clsGroupReservation::GetRoomRentalTotalExcl()
{
    Currency total;
    // Uses the lines only if they are already loaded and does not fetch them: before the first
    // Reservations call the total is zero.
    if (!m_reservations)
        return total;
    for (const collReservations::ReservationPtr& line : *m_reservations) {
        if (line->TariffToReservation())
            continue;
        total += line->ExclItemPrice();
        total += line->ExclPlantPrice();
    }
    return total;
}

// The first container line in the list, or null if there is none; the totals below turn null into
// zero.
std::shared_ptr<clsReservation> clsGroupReservation::containerLine()
{
    for (const collReservations::ReservationPtr& line : Reservations())
        if (isContainer(*line))
            return line;
    return nullptr;
}

Currency clsGroupReservation::GetReceiptTotal()
{
    const auto line = containerLine();
    return line ? line->ReceiptTotal() : Currency();
}

Currency clsGroupReservation::GetDepositRefundTotal()
{
    const auto line = containerLine();
    return line ? line->RefundTotal() : Currency();
}

Currency clsGroupReservation::GetForfeitTotal()
{
    const auto line = containerLine();
    return line ? line->ForfeitTotal() : Currency();
}

Currency clsGroupReservation::GetCNRefundTotal()
{
    const auto line = containerLine();
    return line ? line->CNRefundAmount() : Currency();
}

std::int32_t clsGroupReservation::GetContainerNumber()
{
    const auto line = containerLine();
    return line ? line->BookingNumber() : 0;
}

Currency clsGroupReservation::GetDepositPaidTotal()
{
    Currency total;
    for (const collReservations::ReservationPtr& line : Reservations())
        if (line->Deposit().Raised())
            total += line->DepositPaid();
    return total;
}

Currency clsGroupReservation::GetTotalDue()
{
    // Refunds and forfeits are added back because that part of the receipts no longer covers the
    // invoice: 1000 invoiced, 1200 received and 200 refunded give 1000 - 1200 + 200 = 0.
    return toCents(GetInvoiceInclTotal() - GetReceiptTotal() + GetDepositRefundTotal() + GetForfeitTotal());
}

// GetTotalDue with m_CNAmount added, sign included: 1000 invoiced, -200 there and 800 received
// give 0. The settled and fully paid tests rest on this figure.
Currency clsGroupReservation::contractBalance()
{
    return toCents(GetInvoiceInclTotal() + m_CNAmount - GetReceiptTotal() + GetDepositRefundTotal() +
                   GetForfeitTotal());
}

bool clsGroupReservation::IsGroupFullyPaid(bool pblnInvoiceTest)
{
    if (pblnInvoiceTest && m_InvoiceNum.isEmpty())
        return false;
    // Exactly zero after rounding to cents, so an overpaid contract with a balance of -50 is not
    // fully paid.
    return contractBalance() == Currency();
}

bool clsGroupReservation::IsGroupInvoicedAndZeroOutstanding()
{
    return !m_InvoiceNum.isEmpty() && contractBalance() == Currency();
}

Currency clsGroupReservation::GroupRefundAmount()
{
    const Currency balance = contractBalance();
    return balance > Currency() ? balance : Currency();
}

// ---- Deposit state ----

bool clsGroupReservation::IsDepositRaised() { return GroupDeposit().Raised(); }

bool clsGroupReservation::IsDepositApplied()
{
    // One line with an applied deposit is enough. IsDepositRaised, by contrast, asks the
    // contract's own deposit.
    for (const collReservations::ReservationPtr& line : Reservations())
        if (line->Deposit().Applied())
            return true;
    return false;
}

bool clsGroupReservation::IsDepositRefunded()
{
    for (const collReservations::ReservationPtr& line : Reservations())
        if (line->Deposit().Refunded())
            return true;
    return false;
}

bool clsGroupReservation::IsDepositPaymentReceived()
{
    for (const collReservations::ReservationPtr& line : Reservations())
        if (isContainer(*line) && line->DepositPaid() > Currency())
            return true;
    return false;
}

bool clsGroupReservation::IsDepositFullyPaid()
{
    for (const collReservations::ReservationPtr& line : Reservations()) {
        const clsDeposits& deposit = line->Deposit();
        // One raised deposit paid to the exact amount is enough, even if another line's is still
        // open.
        if (deposit.Raised() && deposit.Amount() == deposit.AmountPaid())
            return true;
    }
    return false;
}

bool clsGroupReservation::IsDepositRefundAndCancel()
{
    int raised = 0;
    int refundAndCancel = 0;
    for (const collReservations::ReservationPtr& line : Reservations()) {
        const clsDeposits& deposit = line->Deposit();
        raised += deposit.Raised() ? 1 : 0;
        refundAndCancel += deposit.RefundAndCancel() ? 1 : 0;
    }
    // Compares counts over all lines, so a contract without any raised deposit gives true as well,
    // 0 being equal to 0.
    return raised == refundAndCancel;
}

Currency clsGroupReservation::GetSuggestedDeposit()
{
    Currency total;
    for (const collReservations::ReservationPtr& line : Reservations()) {
        if (isContainer(*line))
            continue;
        const clsItem& item = *line->Item();
        const Currency index = GetDepositIndex(item.ItemCategoryCode(), item.ItemSubCategoryCode());
        // The index is a factor on the line's price: 0.5 with a price of 200 and a quantity of 3
        // suggests 300. Each line costs one look-up in the database.
        total += index * line->PricePerItem() * line->QtyTotal();
    }
    return total;
}

Currency clsGroupReservation::GetDepositIndex(std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT DepositIndex FROM ItemSubCategory WHERE ItemSubCategoryCode = "_s + SqlNumber(subCategoryCode) +
            u" AND ItemCategoryCode = "_s + SqlNumber(categoryCode),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A category pair without a row gives zero, so such an item adds nothing to the suggested
    // deposit.
    const Currency index = rs->eof() ? Currency() : NzTyped(rs->value(u"DepositIndex"_s), u"CURRENCY"_s).toCurrency();
    rs->close();
    return index;
}

std::int16_t clsGroupReservation::GetGroupRateIndex(const QString& pstrRateCode)
{
    if (!m_addCosts)
        return -1;
    // Positions count from 0 here, unlike the booking lines, which count from 1. That is why -1
    // can stand for not found.
    for (std::int16_t i = 0; i < m_addCosts->Count(); ++i) {
        const clsRate* rate = m_addCosts->Item(i).Rate();
        if (rate && rate->Code() == pstrRateCode)
            return i;
    }
    return -1;
}

DateTime clsGroupReservation::GetTimeOut()
{
    collReservations& lines = Reservations();
    // Takes the last line in the list, which counts from 1. Lines are loaded in booking number
    // order, so this is the highest number unless the list has been changed since.
    return lines.Count() > 0 ? lines.Item(lines.Count())->ArrivalTime() : DateTime();
}

} // namespace qb
