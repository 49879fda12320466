/*
 * Keeps one long-term hire contract in memory and in the company database: its items, the periods
 * its dates split into, and the booking and sub-hire that belong to each period. Changing dates,
 * months or items rebuilds the periods and adjusts the records on them in memory, and bookings
 * dropped on the way wait in a released list. Saving then writes the contract, its items, its
 * period bookings, the released bookings and the fixed costs in one transaction. The rows read at
 * load are compared again before writing, so a change made elsewhere stops the save.
 */
#include "contracts/clsContract.h"

#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractPeriods.h"
#include "contracts/clsSubhire.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kSource = u"clsContract"_s;

DateTime dayOf(const QDate& d) { return DateTime::fromDate(d); }

// A row's values as one text to compare; a date as its exact count of milliseconds, since shown it
// is to the second and the bookings' stamps differ within a second.
QString rowText(db::Recordset& rs)
{
    // The pointer is null when the column holds another type, which sends the value to the plain
    // text form below.
    QStringList values;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const Variant v = rs.field(i).value();
        const DateTime* d = v.get<DateTime>();
        // An empty column (a booking saved before its change stamp existed) reads as no text.
        values << (v.isNull() || v.isEmpty() ? QString() : d ? QString::number(d->toMsecs()) : v.toString());
    }
    // The separator is a control character that ordinary text does not hold, so the columns "ab",
    // "c" and "a", "bc" give different texts.
    return values.join(QChar(0x1f));
}

} // namespace

clsContract::clsContract()
    : m_items(std::make_unique<collContractItems>()), m_fixedAddCosts(std::make_unique<collContractAddCosts>()),
      m_fixedSubhireAddCosts(std::make_unique<collContractSHAddCosts>())
{
    ResetContract();
}

// Destroying the unique_ptr members needs their complete types, which this file has at hand.
clsContract::~clsContract() = default;

// Creates the escalations on first use and hands them a pointer back to this contract. Contracts
// that never ask for them do not build the object.
clsContractAddCostEsc& clsContract::ContractAdditionalCostEscalations()
{
    if (!m_escalations) {
        m_escalations = std::make_unique<clsContractAddCostEsc>();
        m_escalations->SetContract(this);
    }
    return *m_escalations;
}

// Puts the contract back to an empty one that runs for three months from today. The id is not
// touched, so after a load that finds no row it still holds the id that was asked for.
void clsContract::ResetContract()
{
    m_customerCode.clear();
    const QDate today = clock::today();
    m_dateStart = dayOf(today);
    // addMonths keeps to the last day of a shorter month: from 30 November the end falls on 28
    // February, or on the 29th in a leap year.
    m_dateEnd = dayOf(today.addMonths(3));
    m_reservationsMade = false;
    m_contractType = 0;
    m_completed = false;
    m_orderNum.clear();
    m_contractMonths = 4095;
    m_items = std::make_unique<collContractItems>();
    m_fixedAddCosts = std::make_unique<collContractAddCosts>();
    m_fixedSubhireAddCosts = std::make_unique<collContractSHAddCosts>();
    BuildPeriods();
    m_releasedBookings.clear();
}

// Reads the contract row first, then the items, then builds the periods from the dates, and only
// then hangs the stored bookings and sub-hires on them. Each step uses what the one before it left
// in memory. An id without a row ends in a reset contract.
void clsContract::LoadFromId(std::int32_t plngContractID)
{
    m_id = plngContractID;
    // Cleared before the lookup so that an id without a row leaves no snapshot behind; Save makes
    // its comparison only when there is one.
    m_loadedRows.clear();
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Contracts WHERE Id = "_s + SqlNumber(m_id),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof()) {
            rs->close();
            ResetContract();
            return;
        }
        m_customerCode = rs->value(u"CustomerCode"_s).toString().trimmed();
        m_dateStart = rs->value(u"DateStart"_s).toDate();
        m_dateEnd = rs->value(u"DateEnd"_s).toDate();
        m_reservationsMade = rs->value(u"ReservationsMade"_s).toBool();
        m_cancelled = rs->value(u"Cancelled"_s).toBool();
        m_completed = rs->value(u"Completed"_s).toBool();
        m_contractMonths = NzTyped(rs->value(u"ContractMonths"_s), u"INTEGER"_s).toInt16();
        m_contractType = NzTyped(rs->value(u"ContractType"_s), u"LONG"_s).toInt32();
        m_lastCommission = NzTyped(rs->value(u"LastAppliedCommissionPerc"_s), u"CURRENCY"_s).toCurrency();
        m_orderNum = NzTyped(rs->value(u"OrderNum"_s), u"STRING"_s).toString();
        const QString day = NzTyped(rs->value(u"PaymentDay"_s), u"STRING"_s).toString();
        // toInt gives 0 for an empty text or one that is no number, so such a payment day becomes
        // 0 and raises no error.
        m_paymentDay = static_cast<std::uint8_t>(day.toInt());
        rs->close();
    }
    {
        m_items = std::make_unique<collContractItems>();
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ContractItems WHERE ContractID = "_s +
                                                             SqlNumber(m_id),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        m_items->FillFromRS(*rs);
        rs->close();
    }
    // The attach steps below walk the periods made here, matching by start and end day, so they
    // find nothing to fill if they run earlier.
    BuildPeriods();
    AttachPeriodBookings();
    AttachPeriodSubhires();
    ScanInvoicedBookings();
    m_fixedAddCosts->LoadFromContractID(m_id);
    m_fixedSubhireAddCosts->LoadFromContractID(m_id);
    m_releasedBookings.clear();
    // The state that the next Save compares with the database before it writes.
    m_loadedRows = storedRows();
}

// Brings each item's periods into line with the contract dates. A period already there is reused
// and not replaced, so the booking and sub-hire hanging on it stay attached.
void clsContract::BuildPeriods()
{
    for (const ContractItemPtr& item : *m_items) {
        collPeriods& periods = *item->Periods();
        for (const auto& [s, e] : ContractPeriodDates(m_dateStart.date(), m_dateEnd.date())) {
            const PeriodPtr existing = periods.GetPeriod(dayOf(s), dayOf(e));
            if (!existing) {
                periods.AddPeriod(dayOf(s), dayOf(e));
            } else {
                existing->setStartDate(dayOf(s));
                existing->setEndDate(dayOf(e));
            }
        }
    }
    // Trimming comes before syncing, so that no booking is made for a period that is about to be
    // removed.
    TrimPeriods();
    SyncPeriodBookings();
}

// Drops the periods lying wholly outside the contract dates and releases their records first. For
// a contract from 1 April to 30 June, a period ending on 31 March goes, while one from 15 March to
// 14 April overlaps and stays.
void clsContract::TrimPeriods()
{
    for (const ContractItemPtr& item : *m_items) {
        collPeriods& periods = *item->Periods();
        // Positions count from 1, and the loop runs backwards so that a removal does not shift the
        // periods still to be checked.
        for (int i = periods.Count(); i >= 1; --i) {
            const PeriodPtr p = periods.Period(i);
            if (p->EndDate().date() < m_dateStart.date() || p->StartDate().date() > m_dateEnd.date()) {
                ReleasePeriod(*p);
                periods.Remove(i);
            }
        }
    }
}

// Once an invoiced booking has been found the start is fixed, though setting the same value again
// is accepted. The check comes before the assignment, so a refused change leaves the dates and
// periods as they were.
void clsContract::setdateStart(const DateTime& value)
{
    if (m_hasInvoicedBookings && value != m_dateStart)
        throw Error(contract_error::StartWithInvoiced,
                    u"The contract start date cannot be altered "_s + u"due to "_s + u"\r\n"_s +
                        u" reservations already being invoiced on this contract."_s,
                    kSource);
    m_dateStart = value;
    BuildPeriods();
    if (m_reservationsMade && !m_cancelled)
        MakeReservations();
}

// The end may move, but not to before the latest departure date among the invoiced bookings found.
// With that date at 31 March, 31 March itself is accepted and 30 March raises the error, leaving
// the contract unchanged.
void clsContract::setdateEnd(const DateTime& value)
{
    if (value < m_minimumEndDate)
        throw Error(contract_error::EndBeforeInvoiced,
                    u"The contract end date cannot be set to "_s + u"before "_s +
                        m_minimumEndDate.date().toString(regional().shortDateFormat) + u"\r\n"_s + u" "_s +
                        u"due to reservations already being invoiced up to that date."_s,
                    kSource);
    m_dateEnd = value;
    BuildPeriods();
    if (m_reservationsMade && !m_cancelled)
        MakeReservations();
}

// Compares the codes exactly, upper and lower case included.
bool clsContract::ContractItemExist(const QString& pstrItemCode) const
{
    for (const ContractItemPtr& item : *m_items)
        if (item->Item()->Code() == pstrItemCode)
            return true;
    return false;
}

// An item code already on the contract is left as it is: the month and amount passed in are then
// ignored. For a new one the rebuild at the end gives it periods and, when reservations have been
// made and the contract is not cancelled, their bookings too.
void clsContract::AddContractItem(const QString& pstrItemCode, int pintEscalationMonth, Currency pcurInitialAmount)
{
    if (ContractItemExist(pstrItemCode))
        return;
    auto item = std::make_shared<clsContractItem>();
    auto hireItem = std::make_shared<clsItem>();
    hireItem->LoadFromId(pstrItemCode);
    item->setItem(hireItem);
    item->setEscalationMonth(static_cast<std::uint8_t>(pintEscalationMonth));
    item->setInitialAmount(pcurInitialAmount);
    m_items->Add(item);
    BuildPeriods();
}

// Releases the item's period records before the item goes, since its periods are the path by which
// they are reached here. An unknown code does nothing.
void clsContract::RemoveContractItem(const QString& pstrItemCode)
{
    for (int i = 1; i <= m_items->Count(); ++i) {
        const ContractItemPtr item = m_items->Item(i);
        if (item->Item()->Code() != pstrItemCode)
            continue;
        for (const PeriodPtr& p : *item->Periods())
            ReleasePeriod(*p);
        m_items->Remove(i);
        // Leaving at once matters, as the removal has changed the count and the positions the loop
        // runs on.
        return;
    }
}

// Takes the booking and sub-hire off a period unless they are invoiced; an invoiced record stays
// where it is. Nothing is written here: a stored booking is put on the released list, which Save
// works through.
void clsContract::ReleasePeriod(clsPeriod& period)
{
    if (const auto r = period.Reservation(); r && !r->Invoiced()) {
        // Number 0 marks a booking that has not been saved, so there is no row to detach and
        // letting go of it is enough.
        if (r->BookingNumber() != 0)
            m_releasedBookings.push_back(r);
        period.setReservation(nullptr);
    }
    if (const auto s = period.Subhire(); s && !s->Invoiced()) {
        m_releasedSubhires.push_back(s);
        period.setSubhire(nullptr);
    }
}

// Turns each released booking into one that stands outside the contract, with status C and a
// remark naming the contract it came from. Runs inside the transaction of Save.
void clsContract::DetachReleasedBookings()
{
    for (auto it = m_releasedBookings.rbegin(); it != m_releasedBookings.rend(); ++it) {
        clsReservation& r = **it;
        // Loading selects bookings by contract id, so with 0 here the booking is not attached
        // again the next time.
        r.setContractID(0);
        r.setStatus(u"C"_s);
        r.setRemarks(r.Remarks() + u" "_s + u"Removed from Contract "_s + QString::number(m_id) + u"."_s);
        r.Save();
    }
}

// Finds the limits that the date setters enforce. A booking counts only when it is marked invoiced
// and also has an invoice number, and the earliest allowed end date is only ever raised here.
void clsContract::ScanInvoicedBookings()
{
    for (const ContractItemPtr& item : *m_items)
        for (const PeriodPtr& p : *item->Periods()) {
            const auto& r = p->Reservation();
            if (r && r->Invoiced() && !r->InvoiceNum().isEmpty()) {
                m_hasInvoicedBookings = true;
                if (r->DepartureDate() > m_minimumEndDate)
                    m_minimumEndDate = r->DepartureDate();
            }
        }
}

// Releases and removes the periods of every item, then saves. Invoiced bookings are not put on the
// released list, so their rows keep the contract id.
void clsContract::Cancel()
{
    for (const ContractItemPtr& item : *m_items) {
        collPeriods& periods = *item->Periods();
        for (int i = periods.Count(); i >= 1; --i) {
            ReleasePeriod(*periods.Period(i));
            periods.Remove(i);
        }
    }
    // Set before saving, so that the contract row is written as cancelled in the same transaction
    // that detaches the bookings.
    m_cancelled = true;
    Save();
}

// Passes the number on to the period bookings that are not yet invoiced; invoiced ones keep the
// number they were invoiced with. The change reaches the database with the next Save.
void clsContract::SetOrderNum(const QString& pstrValue)
{
    m_orderNum = pstrValue;
    for (const ContractItemPtr& item : *m_items)
        for (const PeriodPtr& p : *item->Periods())
            if (const auto& r = p->Reservation(); r && !r->Invoiced())
                r->setOrderNum(pstrValue);
}

// When reservations have been made and the contract is not cancelled, the periods are gone through
// again: those in a month now left out release their records, and those in a month now included
// get them.
void clsContract::SetContractMonths(std::int16_t pintContractMonths)
{
    m_contractMonths = pintContractMonths;
    if (m_reservationsMade && !m_cancelled)
        MakeReservations();
}

// Takes a snapshot of the database rows a save depends on, as texts that can be compared as a
// list. It reads the tables and not the objects in memory, so edits not yet saved do not show in
// it.
QStringList clsContract::storedRows() const
{
    QStringList rows;
    const auto read = [&rows](const QString& sql, bool sorted) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList part;
        for (; !rs->eof(); rs->moveNext())
            part << rowText(*rs);
        rs->close();
        // The queries name no order, and a database may return the same rows differently each
        // time. Sorting keeps that from looking like a change.
        if (sorted)
            part.sort();
        rows << part;
    };
    read(u"SELECT * FROM Contracts WHERE Id = "_s + SqlNumber(m_id), false);
    read(u"SELECT * FROM ContractItems WHERE ContractID = "_s + SqlNumber(m_id), true);
    // Number and change stamp are enough here: a booking added, removed or given a new stamp
    // alters the list without comparing its whole row.
    read(u"SELECT BookingNumber, LastModified FROM Bookings WHERE ContractID = "_s + SqlNumber(m_id), true);
    return rows;
}

// Inserts a contract that has neither an id nor a snapshot, and otherwise updates the row of its
// id. The new id has to be set here, since the items, bookings and costs written afterwards refer
// to it.
void clsContract::writeContractRow()
{
    const QString values[] = {
        SqlString(m_customerCode),
        SqlDate(m_dateStart),
        SqlDate(m_dateEnd),
        SqlBoolean(m_reservationsMade),
        SqlBoolean(m_cancelled),
        SqlNumber(static_cast<std::int32_t>(m_paymentDay)),
        SqlBoolean(m_completed),
        SqlNumber(static_cast<std::int32_t>(m_contractMonths)),
        SqlNumber(m_contractType),
        SqlNumber(m_lastCommission),
        SqlString(m_orderNum),
    };
    // Pairs with the values above by position, for both the INSERT and the UPDATE. A column added
    // to or moved in one list needs the same change in the other.
    static const QString columns[] = {u"CustomerCode"_s, u"DateStart"_s,    u"DateEnd"_s,       u"ReservationsMade"_s,
                                      u"Cancelled"_s,    u"PaymentDay"_s,   u"Completed"_s,     u"ContractMonths"_s,
                                      u"ContractType"_s, u"LastAppliedCommissionPerc"_s, u"OrderNum"_s};
    if (m_loadedRows.isEmpty() && m_id == 0) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TOP 1 Id FROM Contracts ORDER BY Id DESC"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The next id is the highest one plus one, so 41 gives 42, and an empty table starts at 1.
        m_id = rs->eof() ? 1 : rs->field(0).value().toInt32() + 1;
        rs->close();
        QString sql = u"INSERT INTO Contracts (Id"_s;
        for (const QString& c : columns)
            sql += u", "_s + c;
        sql += u") VALUES ("_s + SqlNumber(m_id);
        for (const QString& v : values)
            sql += u", "_s + v;
        ExecuteCompanySql(sql + u")"_s);
        return;
    }
    QStringList sets;
    for (std::size_t i = 0; i < std::size(columns); ++i)
        sets << columns[i] + u" = "_s + values[i];
    // No row touched means that the contract is no longer stored under this id. Raising the error
    // rolls the save back, where otherwise items and bookings would be written without their
    // contract.
    if (ExecuteCompanySql(u"UPDATE Contracts SET "_s + sets.join(u", "_s) + u" WHERE Id = "_s + SqlNumber(m_id)) == 0)
        throw db::rowCannotBeLocated();
}

// Deletes the stored items and inserts those in memory, so removed items disappear without being
// tracked. Both steps need the transaction of Save, or a failure between them would lose the
// items.
void clsContract::writeItems()
{
    ExecuteCompanySql(u"DELETE FROM ContractItems WHERE ContractID = "_s + SqlNumber(m_id));
    for (const ContractItemPtr& item : *m_items)
        ExecuteCompanySql(
            u"INSERT INTO ContractItems (ContractID, ItemCode, InitialAmount, EscPerc, EscMonth, "
            u"SubhireInitialAmount, SubhireEscPerc, SubhireEscMonth) VALUES ("_s +
            SqlNumber(m_id) + u", "_s + SqlString(item->Item()->Code()) + u", "_s + SqlNumber(item->InitialAmount()) +
            u", "_s + SqlNumber(item->EscalationPercentage()) + u", "_s +
            SqlNumber(static_cast<std::int32_t>(item->EscalationMonth())) + u", "_s +
            SqlNumber(item->SubhireInitialAmount()) + u", "_s + SqlNumber(item->SubhireEscalationPercentage()) +
            u", "_s + SqlNumber(static_cast<std::int32_t>(item->SubhireEscalationMonth())) + u")"_s);
}

void clsContract::Save() { Save(nullptr); }

// Writes everything or nothing. It first notes what the saves will change in memory, then writes
// inside a transaction, and on any error puts the noted values back and passes the error on. The
// optional callback lets a caller add writes that must stand or fall with the contract.
void clsContract::Save(const std::function<void()>& alsoWrite)
{
    // A new contract gets its id during the write. Putting back 0 after a failure makes the next
    // attempt insert again and not update a row that was rolled back.
    const std::int32_t idBefore = m_id;
    // What the records' own saves change in memory, put back when the whole save rolls back, so
    // that a retry inserts the new ones again and finds the stored ones as loaded.
    std::vector<std::shared_ptr<clsReservation>> newBookings;
    std::vector<std::pair<std::shared_ptr<clsReservation>, clsReservation::StampPoint>> storedBookings;
    std::vector<std::shared_ptr<clsSubhire>> newSubhires;
    const auto note = [&](const std::shared_ptr<clsReservation>& r) {
        if (r->BookingNumber() == 0)
            newBookings.push_back(r);
        else
            storedBookings.emplace_back(r, r->stampPoint());
    };
    for (const ContractItemPtr& item : *m_items)
        for (const PeriodPtr& p : *item->Periods()) {
            if (const auto& r = p->Reservation())
                note(r);
            if (const auto& sh = p->Subhire(); sh && sh->IsNew())
                newSubhires.push_back(sh);
        }
    // Released bookings no longer hang on a period, so the loop above misses them, yet they are
    // saved and stamped as well.
    for (const auto& r : m_releasedBookings)
        note(r);
    // The fixed costs as they stand, so that a rolled-back save leaves no line holding the id of a
    // row that was never written.
    const AddCostCollection::SavePoint fixedBefore = m_fixedAddCosts->savePoint();
    const AddCostCollection::SavePoint subhireFixedBefore = m_fixedSubhireAddCosts->savePoint();
    // And each period booking's cost lines, which its own save writes and stamps inside ours.
    std::vector<std::pair<std::shared_ptr<clsReservation>, AddCostCollection::SavePoint>> bookingCosts;
    for (const ContractItemPtr& item : *m_items)
        for (const PeriodPtr& p : *item->Periods())
            if (const auto& r = p->Reservation())
                bookingCosts.emplace_back(r, r->AddCosts().savePoint());
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Another workstation's change since the load would be overwritten.
        if (!m_loadedRows.isEmpty() && storedRows() != m_loadedRows)
            throw db::rowCannotBeLocated();
        // Goes first because it settles the id that the steps below write into their rows.
        writeContractRow();
        writeItems();
        WritePeriodBookings(m_id);
        DetachReleasedBookings();
        m_fixedAddCosts->Save(m_id);
        m_fixedSubhireAddCosts->Save(m_id);
        // Still before the commit, so an error thrown by the callback undoes the contract's writes
        // too.
        if (alsoWrite)
            alsoWrite();
        // Read after the writes, so that it holds the new booking stamps and the next Save does
        // not take its own changes for someone else's. Reading before the commit keeps later
        // changes by others out of it.
        const QStringList saved = storedRows();
        guard.commit();
        // Taken over only once the commit has succeeded; a failed one leaves the earlier snapshot
        // to compare with.
        m_loadedRows = saved;
    } catch (...) {
        // The guard has already gone out of scope when this block runs, so the transaction is over
        // before memory is put back.
        m_id = idBefore;
        m_fixedAddCosts->restore(fixedBefore);
        m_fixedSubhireAddCosts->restore(subhireFixedBefore);
        for (const auto& [r, point] : bookingCosts)
            r->AddCosts().restore(point);
        for (const auto& r : newBookings)
            r->DropDrawnNumber();
        for (const auto& [r, stamp] : storedBookings)
            r->restoreStamp(stamp);
        for (const auto& sh : newSubhires)
            sh->DropDrawnNumber();
        throw;
    }
    // Reached only after a commit; a failed save keeps the list, so the bookings are still known
    // as released.
    m_releasedBookings.clear();
}

} // namespace qb

// ---- The bookings and sub-hires of the periods ----

namespace qb {

// Gives each period in a contract month its booking and, for a sub-hire item, its sub-hire, and
// releases the records of the other periods. This works in memory only. It does not look at the
// cancelled flag, which the setters check before they call it.
void clsContract::MakeReservations()
{
    m_reservationsMade = true;
    for (const ContractItemPtr& item : *m_items)
        for (const PeriodPtr& p : *item->Periods()) {
            if (IsContractMonth(m_contractMonths, p->StartDate().date())) {
                EnsurePeriodBooking(*item, *p);
                EnsurePeriodSubhire(*item, *p);
            } else {
                ReleasePeriod(*p);
            }
        }
}

// Makes the missing booking, or moves and reprices one whose dates differ from the period's. A
// booking already on the right dates is left alone, its price included.
void clsContract::EnsurePeriodBooking(const clsContractItem& item, clsPeriod& period)
{
    const auto& r = period.Reservation();
    if (!r) {
        auto booking = NewPeriodBooking(*item.Item(), period.StartDate(), period.EndDate());
        booking->setItemPrice(PeriodBookingAmount(*booking));
        period.setReservation(booking);
    } else if (r->ArrivalDate() != period.StartDate() || r->DepartureDate() != period.EndDate()) {
        r->setArrivalDate(period.StartDate());
        r->setDepartureDate(period.EndDate());
        // Priced after the move, because the amount is worked out from the booking's own arrival
        // date.
        r->setItemPrice(PeriodBookingAmount(*r));
    }
}

// Works as for the booking, but a new sub-hire is made only for an item marked as a sub-hire item.
// One that is already there follows the period's dates whatever the item says.
void clsContract::EnsurePeriodSubhire(const clsContractItem& item, clsPeriod& period)
{
    const auto& s = period.Subhire();
    if (!s) {
        if (item.Item()->SubhireItem()) {
            auto subhire = NewPeriodSubhire(*item.Item(), period.StartDate(), period.EndDate());
            subhire->setPrice(PeriodSubhireAmount(*subhire));
            period.setSubhire(subhire);
        }
    } else if (s->dateStart() != period.StartDate() || s->dateEnd() != period.EndDate()) {
        s->setDateStart(period.StartDate());
        s->setDateEnd(period.EndDate());
        s->setPrice(PeriodSubhireAmount(*s));
    }
}

// Builds an unsaved booking for one period: customer, item, dates, a charged duration of 1, the
// price and the contract's fixed cost lines. It gets its contract id later, when it is written.
std::shared_ptr<clsReservation> clsContract::NewPeriodBooking(const clsItem& item, const DateTime& start,
                                                              const DateTime& end)
{
    auto r = std::make_shared<clsReservation>();
    r->setClientCode(m_customerCode);
    r->setClientDescription(GetCustomerDescription(m_customerCode));
    r->setItemCode(item.Code());
    r->setArrivalDate(start);
    r->setDepartureDate(end);
    r->setDurationCharged(Currency::fromInt(1));
    // Item code and arrival date must be set by now, since the price is looked up by the one and
    // worked out from the other.
    r->setItemPrice(PeriodBookingAmount(*r));
    for (const AddCostPtr& line : *m_fixedAddCosts)
        r->AddCosts().AddAddCost(line->AddCostType(), line->RateCode(), line->Qty(), line->Amount(), line->Remarks());
    // Only this type of business escalates cost lines. The escalations are first matched to the
    // contract's present costs, and the booking already carries its lines when it is handed over.
    if (BusinessType() == business::ContractManagement) {
        ContractAdditionalCostEscalations().ResyncWithContractAddCosts();
        ContractAdditionalCostEscalations().ApplyEscalationToReservation(*r);
    }
    return r;
}

std::shared_ptr<clsSubhire> clsContract::NewPeriodSubhire(const clsItem& item, const DateTime& start,
                                                          const DateTime& end)
{
    auto s = std::make_shared<clsSubhire>();
    s->setSupplierCode(item.SupplierCode());
    s->setOwnItem(item.Code());
    s->setDateStart(start);
    s->setDateEnd(end);
    s->setDurationCharged(Currency::fromInt(1));
    // The amount is found through the own item and the start date, so both are set before this
    // line.
    s->setPrice(PeriodSubhireAmount(*s));
    for (const AddCostPtr& line : *m_fixedSubhireAddCosts)
        s->AddCosts().Add(line);
    return s;
}

// Finds the contract item by the booking's item code and works out its amount for the arrival
// date. Of the contract start only the year counts: a start on 1 February or on 1 November of one
// year gives the same amount. A code not on the contract gives a default amount.
Currency clsContract::PeriodBookingAmount(const clsReservation& booking) const
{
    for (const ContractItemPtr& item : *m_items)
        if (item->Item()->Code() == booking.ItemCode())
            return PeriodAmount(item->InitialAmount(), item->EscalationMonth(), item->EscalationPercentage(),
                                booking.ArrivalDate().date(), m_dateStart.date().year());
    return Currency();
}

// The same calculation with the item's separate sub-hire amount, month and percentage, so hire
// price and sub-hire cost can rise differently.
Currency clsContract::PeriodSubhireAmount(const clsSubhire& subhire) const
{
    for (const ContractItemPtr& item : *m_items)
        if (item->Item()->Code() == subhire.OwnItem())
            return PeriodAmount(item->SubhireInitialAmount(), item->SubhireEscalationMonth(),
                                item->SubhireEscalationPercentage(), subhire.dateStart().date(),
                                m_dateStart.date().year());
    return Currency();
}

// Moves existing records to their period's dates and makes missing ones when reservations are made
// and the contract is not cancelled. Periods outside the contract months are passed over here;
// releasing their records is left to MakeReservations.
void clsContract::SyncPeriodBookings()
{
    const bool make = m_reservationsMade && !m_cancelled;
    for (const ContractItemPtr& item : *m_items)
        for (const PeriodPtr& p : *item->Periods()) {
            if (!IsContractMonth(m_contractMonths, p->StartDate().date()))
                continue;
            if (const auto& r = p->Reservation()) {
                r->setArrivalDate(p->StartDate());
                r->setDepartureDate(p->EndDate());
            } else if (make) {
                p->setReservation(NewPeriodBooking(*item->Item(), p->StartDate(), p->EndDate()));
            }
            if (const auto& s = p->Subhire()) {
                s->setDateStart(p->StartDate());
                s->setDateEnd(p->EndDate());
            } else if (make && item->Item()->SubhireItem()) {
                p->setSubhire(NewPeriodSubhire(*item->Item(), p->StartDate(), p->EndDate()));
            }
        }
}

namespace {

// The stored record of a period among its item's rows: from the first row, the first that
// starts on the period's start, then from there the first that ends on its end.
template <class Record, class StartOf, class EndOf>
std::shared_ptr<Record> matchStored(const std::vector<std::shared_ptr<Record>>& rows, const clsPeriod& period,
                                    StartOf startOf, EndOf endOf)
{
    // Only the calendar day is compared, so a time of day in the stored value does not prevent a
    // match.
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const auto& r) { return startOf(*r).date() == period.StartDate().date(); });
    // When no row starts on the day, this search begins at the end, finds nothing, and the result
    // is null.
    it = std::find_if(it, rows.end(), [&](const auto& r) { return endOf(*r).date() == period.EndDate().date(); });
    return it == rows.end() ? nullptr : *it;
}

} // namespace

// Reads the contract's bookings in one query, then sorts them out by item and period in memory. A
// period without a matching row keeps what it has, and a stored booking that matches no period is
// not attached.
void clsContract::AttachPeriodBookings()
{
    std::vector<std::shared_ptr<clsReservation>> stored;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Bookings WHERE ContractID = "_s +
                                                             SqlNumber(m_id) + u" ORDER BY ItemCode"_s,
                                                         db::CursorType::Static, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            auto r = std::make_shared<clsReservation>();
            r->LoadFromRS(*rs);
            stored.push_back(r);
        }
        rs->close();
    }
    for (const ContractItemPtr& item : *m_items) {
        std::vector<std::shared_ptr<clsReservation>> rows;
        for (const auto& r : stored)
            if (r->ItemCode().compare(item->Item()->Code(), Qt::CaseInsensitive) == 0)
                rows.push_back(r);
        if (rows.empty())
            continue;
        for (const PeriodPtr& p : *item->Periods())
            if (auto r = matchStored(rows, *p, [](const clsReservation& b) { return b.ArrivalDate(); },
                                     [](const clsReservation& b) { return b.DepartureDate(); }))
                p->setReservation(r);
    }
}

// Sub-hires are reached through the bookings that carry their number, as the query selects on the
// booking's contract id. A sub-hire that no booking of this contract refers to is therefore not
// found.
void clsContract::AttachPeriodSubhires()
{
    std::vector<std::shared_ptr<clsSubhire>> stored;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Subhires.* FROM Subhires INNER JOIN Bookings ON Subhires.Number = Bookings.SubhireNum "
            u"WHERE Bookings.ContractID = "_s +
                SqlNumber(m_id) + u" ORDER BY Subhires.OwnItem"_s,
            db::CursorType::Static, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            auto s = std::make_shared<clsSubhire>();
            s->LoadFromRS(rs);
            stored.push_back(s);
        }
        rs->close();
    }
    for (const ContractItemPtr& item : *m_items) {
        std::vector<std::shared_ptr<clsSubhire>> rows;
        for (const auto& s : stored)
            if (s->OwnItem().trimmed().compare(item->Item()->Code(), Qt::CaseInsensitive) == 0)
                rows.push_back(s);
        if (rows.empty())
            continue;
        for (const PeriodPtr& p : *item->Periods())
            if (auto s = matchStored(rows, *p, [](const clsSubhire& h) { return h.dateStart(); },
                                     [](const clsSubhire& h) { return h.dateEnd(); }))
                p->setSubhire(s);
    }
}

// Writes each period's sub-hire and then its booking, taking over the contract's present id and
// customer. An overlap with another booking raises an error, which makes Save undo everything
// written so far.
void clsContract::WritePeriodBookings(std::int32_t contractId)
{
    for (const ContractItemPtr& item : *m_items)
        for (const PeriodPtr& p : *item->Periods()) {
            // Saved before the booking, which stores the sub-hire's number; loading finds the
            // sub-hire again through that number.
            if (const auto& s = p->Subhire())
                s->Save(0);
            const auto& r = p->Reservation();
            if (!r)
                continue;
            r->setContractID(contractId);
            // The customer may have changed since the booking was made; the description is looked
            // up again only in that case.
            if (r->ClientCode() != m_customerCode) {
                r->setClientCode(m_customerCode);
                r->setClientDescription(GetCustomerDescription(m_customerCode));
            }
            if (const auto& s = p->Subhire())
                r->setSubhireNum(s->Number());
            // A result of 0 means there was no clash. Any other value is the number of the booking
            // in the way, which the message shows to the user.
            if (const std::int32_t other = SaveUnlessOverlapping(*r))
                throw Error(contract_error::PeriodBookingOverlap,
                            u"Item "_s + r->ItemCode() + u" is already booked between "_s +
                                r->ArrivalDate().date().toString(regional().shortDateFormat) + u" and "_s +
                                r->DepartureDate().date().toString(regional().shortDateFormat) + u" (booking "_s +
                                QString::number(other) + u")."_s,
                            kSource);
        }
}

} // namespace qb
