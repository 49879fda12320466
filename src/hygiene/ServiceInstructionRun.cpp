/*
 * Issues service instructions for due visits and reprints earlier ones. For each slip a Run draws
 * the numbers, puts the visits on service and commits, and only then reads the address and prints,
 * so a printing failure leaves the slip issued. Batch and slip numbers follow on from the highest
 * ones stored in HygieneServiceHistory, so one slip must be written before the next number is
 * drawn. Both views share serviceRows and differ in how they group the rows. A reprint takes no
 * numbers and writes nothing; it rebuilds slips from the stored rows.
 */
#include "hygiene/ServiceInstructionRun.h"

#include "bookings/clsReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "hygiene/HygieneLookups.h"
#include "hygiene/HygieneServiceStates.h"
#include "hygiene/collHygieneConsumables.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QRegularExpression>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int AgentWidth = 15;  // HygieneServiceHistory.ServiceAgent; HygieneDriverHistory.Driver takes 20

bool isInstructionNumber(const QString& text)
{
    static const QRegularExpression pattern(u"^SI[0-9]+$"_s);
    return pattern.match(text).hasMatch();
}


// The site's address row, read once per slip.
struct SiteRow {
    // Stays false when the address row is missing; the texts are then empty and the sequence 0.
    bool Found = false;
    QString Name, GPS1, GPS2, Address[4], Cell, ClientCode;
    std::int16_t Sequence = 0;
};

SiteRow readSite(const QString& siteId)
{
    SiteRow s;
    const auto rs = OpenCompanyRecordset(u"SELECT Site, DeliverySequence, GPS1, GPS2, DelAddress1, DelAddress2, "
                                         u"DelAddress3, DelAddress4, Cell, ClientCode FROM CustDeliveryAddresses "
                                         u"WHERE ID = ?"_s,
                                         {Variant(siteId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return s;
    s.Found = true;
    s.Name = fields::readText(rs->value(u"Site"_s));
    const Variant seq = rs->value(u"DeliverySequence"_s);
    s.Sequence = seq.isNull() ? std::int16_t(0) : static_cast<std::int16_t>(seq.toInt32());
    s.GPS1 = fields::readText(rs->value(u"GPS1"_s));
    s.GPS2 = fields::readText(rs->value(u"GPS2"_s));
    for (int i = 0; i < 4; ++i)
        s.Address[i] = fields::readText(rs->value(u"DelAddress"_s + QString::number(i + 1)));
    s.Cell = fields::readText(rs->value(u"Cell"_s));
    s.ClientCode = fields::readText(rs->value(u"ClientCode"_s));
    return s;
}

void fillRecord(PrintSiteRecord& r, const SiteRow& s, const QString& gpsSeparator)
{
    r.SiteName = s.Name;
    r.Sequence = s.Sequence;
    // Without an address row the text stays empty instead of showing a lone separator.
    r.GPS = s.Found ? s.GPS1 + gpsSeparator + s.GPS2 : QString();
    r.SiteAddress = s.Found ? s.Address[0] + u" , "_s + s.Address[1] : QString();
    r.SitePhone = s.Cell;
}

struct BookingFacts {
    QString ClientCode, ClientDescription;
    std::int32_t ContractID = 0, GroupNumber = 0;
};

BookingFacts loadBooking(std::int32_t bookingNumber)
{
    clsReservation b;
    b.LoadFromId(bookingNumber);
    return {b.ClientCode(), b.ClientDescription(), b.ContractID(), b.GroupNumber()};
}

// A service row as a slip lists it.
struct SlipRow {
    std::int32_t id, booking;
    QString item, type, instructions;
};

// Reads the whole selection into memory before returning, so callers can update the same table
// while going through the result. The placeholders in condition are filled from params in order.
// The sort fixes the order of the slip's lines and which booking comes last, the one the footer
// shows.
std::vector<SlipRow> slipRows(const QString& condition, const QList<Variant>& params)
{
    std::vector<SlipRow> rows;
    const auto rs = OpenCompanyRecordset(u"SELECT ID, BookingNumber, ItemCode, ServiceType, Instructions "
                                         u"FROM HygieneServiceHistory WHERE "_s +
                                             condition + u" ORDER BY ItemCode, ServiceDueDate"_s,
                                         params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        rows.push_back({rs->value(u"ID"_s).toInt32(), rs->value(u"BookingNumber"_s).toInt32(),
                        fields::readText(rs->value(u"ItemCode"_s)), fields::readText(rs->value(u"ServiceType"_s)),
                        fields::readText(rs->value(u"Instructions"_s))});
    return rows;
}

void addLine(ServiceSlip& slip, const SlipRow& r, const QString& consumables)
{
    clsItem item;
    item.LoadFromId(r.item);
    slip.Lines.push_back({r.item, item.Description(), r.type, r.instructions, consumables});
}

void countRow(std::int16_t& count)
{
    // Tested before the increment, so a count of 32767 raises an error instead of wrapping round.
    // Thrown inside serviceRows, it leaves the slip's transaction uncommitted.
    if (count == std::numeric_limits<std::int16_t>::max())
        throw Error(6, u"Overflow"_s);
    ++count;
}

// The slip's footer: the site's address lines and the booking of its last row.
void fillFooter(ServiceSlip& slip, const SiteRow& site, const BookingFacts& booking, const QString& number)
{
    // Four entries are added even without an address row, so the slip's address block keeps its
    // length.
    for (int i = 0; i < 4; ++i)
        slip.SiteAddress << (site.Found ? site.Address[i] : QString());
    slip.ContractVolume = QString::number(booking.ContractID) + u"/"_s + QString::number(booking.GroupNumber);
    slip.Customer = booking.ClientCode + u" - "_s + booking.ClientDescription;
    slip.TimeText = TimeText(clock::now());
    slip.DocumentNumber = number;
}

// Prints a slip; a printer failure is kept as the outcome's failure and ends the run.
bool printSlip(const ServiceSlipPrinter& printer, const ServiceSlip& slip, const QString& printerName,
               QString& failure, const QString& issued)
{
    QString why;
    try {
        printer(slip, printerName);
        return true;
    } catch (const Error& e) {
        why = e.description();
    } catch (const std::exception& e) {
        why = QString::fromUtf8(e.what());
    }
    // issued sits in the middle of the sentence: a new slip reads "Service instruction SI000123
    // was issued but could not be printed", while a reprint passes an empty text and leaves the
    // middle out.
    failure = u"Service instruction "_s + slip.DocumentNumber + issued + u" could not be printed: "_s + why;
    return false;
}

// The run's state shared by both views.
class Run {
public:
    // A null printer means issuing without paper, so the consumables line is not read. The request
    // is kept by reference and must outlive the run.
    Run(const ServiceInstructionRequest& request, const ServiceSlipPrinter* printer)
        : m_request(request), m_printer(printer)
    {
        if (m_printer)
            m_consumables = SlipConsumablesLine();
    }

    ServiceInstructionOutcome out;

    // Draws the batch (while none of the run's rows holds it yet) and the slip's number. Call
    // inside the slip's write transaction.
    QString drawNumbers()
    {
        // A slip given up without a commit leaves its batch number unused, so the highest stored
        // one is read again until a row holds it. If the last batch is 41, the run tries 42 for
        // each slip until one is issued and then keeps 42 for the rest.
        if (!m_batchClaimed) {
            const std::int32_t last = GetLastBatchNumber();
            if (last == std::numeric_limits<std::int32_t>::max())
                throw Error(6, u"Overflow"_s);
            out.BatchNumber = last + 1;
        }
        return NextServiceInstructionNumber();
    }

    // Lists and puts on service the open rows of one slip; returns the booking of the last. Call
    // inside the slip's write transaction: the rows are read there, so a row another workstation
    // issued before is not listed, and each update repeats the row's selection besides.
    BookingFacts serviceRows(const QString& condition, const QList<Variant>& params, const QString& number,
                             bool loadBookings, ServiceSlip* slip, std::int16_t& count)
    {
        BookingFacts booking;
        for (const SlipRow& r : slipRows(condition, params)) {
            // The order follows the placeholders of the update below: six values for the fixed
            // part, then those of the condition.
            QList<Variant> values{Variant(fields::today()), Variant(m_request.Agent), Variant(number),
                                  Variant(out.BatchNumber), Variant(fields::today()), Variant(r.id)};
            values << params;
            // No row changed means the visit stopped meeting the condition after it was read; it
            // is then neither listed on the slip nor counted.
            if (ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET ServiceDate = ?, ServiceAgent = ?, "
                                  u"DocumentNumber = ?, OnService = True, BatchNumber = ?, BatchDate = ? "
                                  u"WHERE ID = ? AND "_s +
                                      condition,
                                  values) == 0)
                continue;
            // Each visit put on service overwrites the booking before it, so the last one is
            // returned.
            if (loadBookings)
                booking = loadBooking(r.booking);
            if (slip)
                addLine(*slip, r, m_consumables);
            countRow(count);
        }
        if (count > 0)
            m_batchClaimed = true;
        return booking;
    }

    // Prints a slip issued and committed; a printer failure stops the run but the slip stays issued.
    bool print(ServiceSlip& slip, const SiteRow& site, const BookingFacts& booking, const QString& number)
    {
        if (!m_printer)
            return true;
        fillFooter(slip, site, booking, number);
        slip.StaffMember = CurrentUser() ? CurrentUser()->UserName() : QString();
        slip.DateText = Variant(fields::today()).toString();
        slip.ServiceAgent = m_request.Agent;
        if (printSlip(*m_printer, slip, m_request.Printer, out.Failure, u" was issued but"_s))
            return true;
        out.Failure += u"\nRe-print it from the service instruction search."_s;
        return false;
    }

    bool withSlips() const { return m_printer != nullptr; }
    const ServiceInstructionRequest& request() const { return m_request; }

private:
    const ServiceInstructionRequest& m_request;
    const ServiceSlipPrinter* m_printer;
    QString m_consumables;
    bool m_batchClaimed = false;
};

// The values must be given in the order key, then branch; the due condition between them takes
// none.
QString openCondition(const QString& key)
{
    return key + u" AND "_s + DueServiceCondition() + u" AND BranchID = ?"_s;
}

void runBySite(Run& run)
{
    const ServiceInstructionRequest& req = run.request();
    for (const DueRowValues& row : req.DueRows) {
        if (!row.Checked)
            continue;
        const QString site = row.Texts.value(0);
        const DateTime due = Variant(row.Texts.value(8)).toDate();
        PrintSiteRecord record;
        ServiceSlip slip;
        BookingFacts booking;
        QString number;
        {
            // The block ends the guard before the address is read and the slip printed, so this
            // transaction is not held open while the printer works and a failed print cannot undo
            // the issue.
            db::TransactionGuard guard(CompanyConnection());
            number = run.drawNumbers();
            booking = run.serviceRows(openCondition(u"SiteNumber = ? AND ServiceDueDate = ?"_s),
                                      {Variant(site), Variant(due), Variant(req.BranchId)}, number, true,
                                      run.withSlips() ? &slip : nullptr, record.ServiceCount);
            // Its visits were issued already (at another workstation, say): no slip, no route row.
            if (record.ServiceCount == 0)
                continue;
            // Written in the same transaction as the visits, so the route row and the issued slip
            // stand or fall together. The view by item writes no such row.
            ExecuteCompanySql(u"INSERT INTO HygieneDriverHistory (Driver, DateCreated, Site) VALUES (?, ?, ?)"_s,
                              {Variant(req.Agent), Variant(fields::today()), Variant(site)});
            guard.commit();
        }
        record.SiteNumber = site;
        record.DocumentNumber = number;
        const SiteRow s = readSite(site);
        fillRecord(record, s, u" , "_s);
        record.CustomerName = booking.ClientDescription;
        // Added before printing, so a slip that was issued but failed to print is still among the
        // run's sites.
        run.out.PrintSites.push_back(record);
        if (!run.print(slip, s, booking, number))
            return;
    }
}

void runByItem(Run& run)
{
    const ServiceInstructionRequest& req = run.request();
    // work refers to the outcome's own list, so slip numbers set through the pointers below reach
    // the caller. The list must not grow once sited holds addresses into it.
    std::vector<ProcessItemRow>& work = run.out.ProcessList;
    work = FillProcessList(req.DueRows);

    // A row whose booking has no site cannot go on a slip: it stays due.
    std::vector<ProcessItemRow*> sited;
    for (ProcessItemRow& r : work) {
        if (r.SiteNumber.isEmpty())
            run.out.UnsitedItems << r.ItemCode;
        else
            sited.push_back(&r);
    }

    // One slip per run of consecutive rows of one site; its number goes onto the rows as the slip
    // is issued, in the same transaction that puts them on service.
    for (std::size_t i = 0; i < sited.size();) {
        // Only neighbours are joined: sites A, A, B, A make three groups, the last A getting a
        // slip of its own.
        std::size_t end = i + 1;
        while (end < sited.size() && sited[end]->SiteNumber == sited[i]->SiteNumber)
            ++end;
        const QString site = sited[i]->SiteNumber;
        PrintSiteRecord record;
        ServiceSlip slip;
        BookingFacts booking;
        QString number;
        {
            db::TransactionGuard guard(CompanyConnection());
            number = run.drawNumbers();
            // The number is stamped on the group's rows first, and serviceRows then picks them by
            // that number. This limits the slip to the listed visits, where the site alone could
            // bring in others that are due there.
            for (std::size_t k = i; k < end; ++k) {
                ProcessItemRow& r = *sited[k];
                ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET DocumentNumber = ? WHERE ItemCode = ? AND "
                                  u"BookingNumber = ? AND ServiceDueDate = ? AND "_s +
                                      DueServiceCondition(),
                                  {Variant(number), Variant(r.ItemCode), Variant(r.BookingNumber),
                                   Variant(Variant(r.DueDateText).toDate())});
                r.DocumentNumber = number;
            }
            booking = run.serviceRows(openCondition(u"DocumentNumber = ? AND SiteNumber = ?"_s),
                                      {Variant(number), Variant(site), Variant(req.BranchId)}, number,
                                      run.withSlips(), run.withSlips() ? &slip : nullptr, record.ServiceCount);
            if (record.ServiceCount == 0) {
                // Nothing of the run's rows is open at the site: the number stays off them.
                for (std::size_t k = i; k < end; ++k)
                    sited[k]->DocumentNumber.clear();
                // The loop header does not advance i, so it must be moved on before continue or
                // the same group would be taken again.
                i = end;
                continue;
            }
            guard.commit();
        }
        record.SiteNumber = site;
        record.DocumentNumber = number;
        const SiteRow s = readSite(site);
        fillRecord(record, s, u" "_s);
        // Without slips no booking was loaded, so the name comes from the site's client code.
        record.CustomerName = run.withSlips() ? booking.ClientDescription : GetCustomerDescription(s.ClientCode);
        run.out.PrintSites.push_back(record);
        if (!run.print(slip, s, booking, number))
            return;
        i = end;
    }
}

std::optional<QString> refusal(const ServiceInstructionRequest& req)
{
    if (req.DueRows.empty())
        return u"No sites / items found."_s;
    if (req.Agent.isEmpty())
        return u"Please select a service agent to continue."_s;
    if (req.Agent.size() > AgentWidth)
        return u"The service agent's name has more than %1 characters and cannot be stored on the services. "
               u"Please select a service agent with a shorter name."_s.arg(AgentWidth);
    // The due date stands in column 8 by site and in column 6 by item. The texts are compared over
    // ticked and unticked rows alike, so one unticked row with another date refuses the run.
    const int column = req.View == WorkbenchDueView::BySite ? 8 : 6;
    const QString first = req.DueRows.front().Texts.value(column);
    for (const DueRowValues& row : req.DueRows)
        if (row.Texts.value(column) != first)
            return u"Please select a unique date to continue."_s;
    return std::nullopt;
}

ServiceInstructionOutcome run(const ServiceInstructionRequest& request, const ServiceSlipPrinter* printSlip)
{
    if (const auto why = refusal(request)) {
        ServiceInstructionOutcome out;
        out.Refusal = *why;
        return out;
    }
    Run r(request, printSlip);
    // An Error ends the run but does not discard the outcome: slips committed before it stay
    // issued, and the caller finds the reason in Failure.
    try {
        if (request.View == WorkbenchDueView::BySite)
            runBySite(r);
        else if (request.View == WorkbenchDueView::ByItem)
            runByItem(r);
    } catch (const Error& e) {
        r.out.Failure = e.description();
    }
    // Every slip of the run shows the batch its rows were stored under.
    for (PrintSiteRecord& p : r.out.PrintSites)
        p.BatchNumber = QString::number(r.out.BatchNumber);
    return r.out;
}

} // namespace

std::int32_t GetLastBatchNumber()
{
    const auto rs = OpenCompanyRecordset(u"SELECT MAX(BatchNumber) FROM HygieneServiceHistory"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // MAX over an empty table gives one row holding null, which counts as 0, so the first batch is
    // 1.
    const Variant v = rs->eof() ? Variant() : rs->field(0).value();
    return v.isNull() ? 0 : v.toInt32();
}

QString GetLastDocumentNumber()
{
    // The re-dating tag and any other text stored here are not instruction numbers.
    const auto rs = OpenCompanyRecordset(u"SELECT DocumentNumber FROM HygieneServiceHistory WHERE DocumentNumber "
                                         u"LIKE 'SI%' ORDER BY DocumentNumber DESC"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The rows come sorted as text in descending order, so the first one that passes is the
    // highest as long as the numbers have equal length. LIKE lets through texts such as SIX, which
    // the test drops.
    for (; !rs->eof(); rs->moveNext()) {
        const QString text = fields::readText(rs->value(u"DocumentNumber"_s));
        if (isInstructionNumber(text))
            return text;
    }
    return QString();
}

QString NextServiceInstructionNumber()
{
    const QString last = GetLastDocumentNumber();
    const QString next = NextAlphaNumericCode(last.isEmpty() ? u"SI000000"_s : last);
    // A successor that is not SI and digits is refused here, because GetLastDocumentNumber would
    // pass over it once stored and the next draw would start from the same number again.
    if (!isInstructionNumber(next))
        throw Error(6, u"The service instruction numbers are used up (the last is "_s + last + u")."_s);
    return next;
}

std::vector<ProcessItemRow> FillProcessList(const std::vector<DueRowValues>& dueRows)
{
    std::vector<ProcessItemRow> out;
    for (const DueRowValues& row : dueRows) {
        if (!row.Checked)
            continue;
        bool ok = false;
        const std::int32_t bookingNumber = row.Texts.value(2).toInt(&ok);
        // A booking text that is no number stops the whole list, and since runByItem builds the
        // list before its first transaction, no visit has been issued by then.
        if (!ok)
            throw Error(13, u"Type mismatch"_s);
        clsReservation booking;
        booking.LoadFromId(bookingNumber);
        // Trimming makes a site number of blanks count as empty, which runByItem reports as
        // unsited. The slip number stays empty until a slip is issued.
        out.push_back({row.Texts.value(0), booking.siteNumber().trimmed(), booking.SiteDescription(),
                       row.Texts.value(3), booking.BookingNumber(), row.Texts.value(6), QString()});
    }
    return out;
}

QString SlipConsumablesLine()
{
    collHygieneConsumables list;
    list.GetDescription();
    QString line;
    // Abbreviations SO and TW give "SO____ TW____ ", each entry closing with a blank.
    for (const auto& c : list)
        line += c->Abbreviation() + u"____ "_s;
    return line;
}

ServiceInstructionOutcome PrintServiceInstructions(const ServiceInstructionRequest& request,
                                                   const ServiceSlipPrinter& printSlip)
{
    return run(request, &printSlip);
}

ServiceInstructionOutcome IssueServiceInstructions(const ServiceInstructionRequest& request)
{
    return run(request, nullptr);
}

ServiceReprintOutcome ServiceInstructionReprint(const ServiceReprintRequest& request,
                                               const ServiceSlipPrinter& printer)
{
    ServiceReprintOutcome out;
    if (request.Rows.empty()) {
        out.Refusal = u"No sites / items found."_s;
        return out;
    }
    // Without a search mode nothing is printed and the outcome stays empty, with no refusal text.
    if (request.Mode == HistorySearchMode::None)
        return out;
    const bool routeSheet = request.Mode != HistorySearchMode::ByNumber;
    out.RouteSheet = routeSheet;
    try {
        const QString consumables = SlipConsumablesLine();
        QString last;
        for (const DueRowValues& row : request.Rows) {
            const QString number = row.Texts.value(2);
            // Neighbouring rows of one number give one slip: SI000005, SI000005, SI000006 print
            // two. Unticked rows do not touch last, so a ticked row after an unticked one of the
            // same number still prints. An empty number ahead of all others equals the initial
            // last and is skipped.
            if (!row.Checked || number == last)
                continue;
            last = number;
            const QString site = row.Texts.value(6);
            const std::vector<SlipRow> rows =
                slipRows(u"DocumentNumber = ? AND SiteNumber = ? AND BranchID = ?"_s,
                         {Variant(number), Variant(site), Variant(request.BranchId)});
            // A number with no rows in this branch has nothing to show.
            if (rows.empty())
                continue;
            ServiceSlip slip;
            slip.Reprint = true;
            PrintSiteRecord record;
            record.SiteNumber = site;
            record.DocumentNumber = number;
            record.BatchNumber = row.Texts.value(5);
            BookingFacts booking;
            for (const SlipRow& r : rows) {
                addLine(slip, r, consumables);
                booking = loadBooking(r.booking);
                countRow(record.ServiceCount);
            }
            const SiteRow s = readSite(site);
            fillRecord(record, s, u" "_s);
            // Without an address row the name stays blank, except in a batch search, where the
            // booking's customer is still given.
            record.CustomerName =
                s.Found || request.Mode == HistorySearchMode::ByBatch ? booking.ClientDescription : QString();
            fillFooter(slip, s, booking, number);
            // Staff member, date and agent come from the search row, not from the current user,
            // day and request as in Run::print; the time in the footer is the current one.
            slip.StaffMember = GetUserName(static_cast<std::int16_t>(row.Texts.value(10).toInt()));
            slip.DateText = row.Texts.value(3);
            slip.ServiceAgent = row.Texts.value(9);
            // Unlike in a new run, a slip that fails to print here is neither counted nor put on
            // the route sheet.
            if (!printSlip(printer, slip, request.Printer, out.Failure, QString()))
                break;
            ++out.SlipsPrinted;
            if (routeSheet)
                out.PrintSites.push_back(record);
        }
    } catch (const Error& e) {
        out.Failure = e.description();
    }
    return out;
}

} // namespace qb
