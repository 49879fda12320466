#include "bookings/ChartBars.h"

#include "bookings/ChartFields.h"
#include "bookings/ChartRowReader.h"
#include "bookings/ChartRows.h"
#include "bookings/ChartTextTable.h"
#include "core/clsReminderParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Validation.h"
#include "platform/system/Regional.h"
#include "platform/db/Driver.h"
#include "platform/db/Recordset.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr readOnly(const QString& sql, db::CursorType cursor = db::CursorType::ForwardOnly)
{
    return OpenCompanyRecordset(sql, cursor, db::LockType::ReadOnly);
}

// A sub-hire's filed supplier document as the bars carry it.
struct SubhireDocument {
    QString Number;
};

// The columns the full load reads, by position: those a bar is drawn from, all among the booking
// table's first 63, so that the chart's index covers the read and no booking row is fetched.
enum Col {
    cBookingNumber, cClientCode, cClientDescription, cArrival, cDeparture, cItemCode, cStatus, cSubhireNum,
    cInvoiceNum, cGroupNumber, EarlyColumns
};
// The later ones, after those in one bar's reload and after the number when read apart.
enum LateCol { cRaised, cDepositPaid, cDepDateDue, cProvDateDue, cTariffToReservation, cCostToReservation, cRANumber, cReplacedBy };

const QString DrawnColumns = u"b.BookingNumber, b.ClientCode, b.ClientDescription, b.ArrivalDate, b.DepartureDate, "
                             u"b.ItemCode, b.Status, b.SubhireNum, b.InvoiceNum, b.GroupNumber"_s;
const QString LateColumns = u"b.Raised, b.DepositPaid, b.DepDateDue, b.ProvDateDue, b.TariffToReservation, "
                            u"b.CostToReservation, b.RANumber, b.ReplacedBy"_s;
const QString BarColumns = u"SELECT "_s + DrawnColumns + u" FROM Bookings AS b WHERE "_s;
const QString WholeBarColumns = u"SELECT "_s + DrawnColumns + u", "_s + LateColumns + u" FROM Bookings AS b WHERE "_s;

// The customers are read apart and kept once per code: a join would compare every booking's
// client code under the case-insensitive collation, which costs more than the whole scan.
const QString CustomerColumns =
    u"SELECT Number, Address1, Address2, Address3, Address4, Address5, UserDefined1, UserDefined2, UserDefined3, "
    u"UserDefined4, UserDefined5, Telephone, Fax, CellPhone, email FROM CustomerMaster"_s;

// Client codes match customer numbers without regard to case, as the database compares them.
QString customerKey(const QString& code) { return code.toCaseFolded(); }

QString departingWithin(const ChartDateRange& range)
{
    return u"b.DepartureDate BETWEEN "_s + SqlDate(DateTime::fromDate(range.FirstAvailableDate)) + u" AND "_s +
           SqlDate(DateTime::fromDate(range.LastAvailableDate));
}

using chartfields::amount;
using chartfields::flag;
using chartfields::num;
using chartfields::str;

// A Null date reads as today, as NzTyped reads it.
QDate day(db::Recordset& rs, int col)
{
    db::Field& f = rs.field(col);
    return f.isNull() ? clock::today() : DateTime::fromOle(f.real()).date();
}

// The drawn columns (the first EarlyColumns) are taken from the driver's row in one call where it
// can: a few calls per value, each through the recordset, came to a fifth of the fill.
using RowReader = ChartRowReader<EarlyColumns>;


// Dates repeat as much: each distinct stored value becomes a day once (a small direct-mapped
// cache), and a Null date reads as the load's today, as NzTyped reads it.
class RepeatedDays {
public:
    explicit RepeatedDays(const QDate& today) : m_today(today) {}

    QDate Get(const RowReader& row, int col)
    {
        if (row.isNull(col))
            return m_today;
        const double ole = row.real(col);
        // A date without a time of day (most are) is its day number from the epoch.
        if (ole == std::trunc(ole) && std::abs(ole) < 3.0e6)
            return m_epoch.addDays(static_cast<qint64>(ole));
        Cached& cached = m_cache[(std::bit_cast<std::uint64_t>(ole) * 0x9E3779B97F4A7C15ull) >> (64 - Bits)];
        if (!(cached.Ole == ole)) {   // NaN never matches
            cached.Ole = ole;
            cached.Day = DateTime::fromOle(ole).date();
        }
        return cached.Day;
    }

private:
    static constexpr int Bits = 12;
    struct Cached {
        double Ole = std::numeric_limits<double>::quiet_NaN();
        QDate Day;
    };
    QDate m_today;
    QDate m_epoch = DateTime::fromOle(0.0).date();
    std::vector<Cached> m_cache = std::vector<Cached>(std::size_t{1} << Bits);
};

// What a text shows on the chart, kept from load to load; `Gen` is the load that last worked out
// the part that depends on the load's rows, customers or status colours (0: none yet).
struct PlacedItem {
    ChartText Code;
    std::int32_t Row = -1;
    std::uint32_t Gen = 0;
};

struct ShownStatus {
    ChartText Code;
    std::int32_t Colour = 0;
    std::uint32_t Gen = 0;
};

// A client's name in its caption form and its customer, kept per code and name as stored: the two
// repeat together, so one lookup serves both.
struct ShownClient {
    ChartText Description;
    std::int32_t Customer = -1;
    std::uint32_t Gen = 0;
};

} // namespace

// The repeated texts of the full loads, kept from one load to the next: a text seen before is
// not made again (its QString, its trimming and its shared copy found under a lock), only what
// it shows in this load worked out again from it. Some thousands of codes and names.
struct ChartBarTables {
    RepeatedTexts<ShownClient> Clients;
    RepeatedTexts<ShownStatus> Statuses;
    std::array<ShownStatus, 128> OneByteStatuses;   // the status codes as a rule are one letter
    RepeatedTexts<PlacedItem> Items;
};

namespace {

std::uint32_t nextLoadGeneration()
{
    static std::atomic<std::uint32_t> last{0};
    std::uint32_t gen = ++last;
    if (gen == 0)   // after four thousand million loads
        gen = ++last;
    return gen;
}

struct BarTexts {
    BarTexts(const ChartRows* rows, std::function<std::int32_t(const QString&)> customerOf, ChartBarTables& tables)
        : Rows(rows), CustomerOf(std::move(customerOf)), Tables(tables), Gen(nextLoadGeneration()),
          Days(clock::today())
    {
    }
    const ChartRows* Rows;
    std::function<std::int32_t(const QString&)> CustomerOf;
    ChartBarTables& Tables;
    std::uint32_t Gen;
    std::string ClientKey;   // the code's length, the code and the name, reused from row to row
    RepeatedDays Days;
};

struct Deposit {
    bool Raised = false;
    Currency AmountPaid;
    QDate DateDue;
};

// The deposit of a provisional booking is held by its contract's container line ("ZGR...").
class DepositSource {
public:
    DepositSource(const clsReminderParameter* reminders, const QString& containerFilter)
        : m_active(reminders && reminders->WarnForInspection())
    {
        if (!m_active)
            return;
        const db::RecordsetPtr containers = readOnly(
            u"SELECT BookingNumber, GroupNumber FROM Bookings WHERE ItemCode LIKE 'ZGR%'"_s + containerFilter +
            u" ORDER BY BookingNumber"_s);
        for (; !containers->eof(); containers->moveNext()) {
            const std::int32_t group = num(*containers, 1);
            if (!m_containerOf.contains(group))
                m_containerOf.insert(group, num(*containers, 0));
        }
        containers->close();
        const db::RecordsetPtr deposits = readOnly(
            u"SELECT d.AmountPaid, d.DateDue, d.Raised, d.ResNum FROM Deposits d INNER JOIN Bookings b ON "
            u"d.ResNum = b.BookingNumber WHERE b.ItemCode LIKE 'ZGR%'"_s + containerFilter);
        for (; !deposits->eof(); deposits->moveNext()) {
            const std::int32_t res = num(*deposits, 3);
            if (!m_deposits.contains(res))
                m_deposits.insert(res, {flag(*deposits, 2), amount(*deposits, 0),
                                        day(*deposits, 1)});
        }
        deposits->close();
    }

    const Deposit* For(const QString& status, std::int32_t group) const
    {
        if (!m_active || status != u"P"_s)
            return nullptr;
        const auto container = m_containerOf.constFind(group);
        if (container == m_containerOf.constEnd())
            return nullptr;
        const auto deposit = m_deposits.constFind(*container);
        return deposit == m_deposits.constEnd() ? nullptr : &*deposit;
    }

private:
    bool m_active;
    QHash<std::int32_t, std::int32_t> m_containerOf;
    QHash<std::int32_t, Deposit> m_deposits;
};

} // namespace

// The one copy of every text a bar has held. Looked up only when a text is first made into a
// ChartText (once per distinct text in a load), never when a bar copies one.
ChartText::ChartText(const QString& text)
{
    if (text.isEmpty()) {
        m_node = &empty();
        return;
    }
    // Never destroyed: a bar held by a static may outlive any order of destruction at exit.
    struct Texts {
        std::mutex Lock;
        std::deque<Node> Nodes;   // keep their place as they grow
        QHash<QString, const Node*> ByText;
    };
    static Texts* const texts = new Texts;
    const std::lock_guard hold(texts->Lock);
    const auto found = texts->ByText.constFind(text);
    if (found != texts->ByText.constEnd()) {
        m_node = *found;
        return;
    }
    // A copy of its own: the caller's text may share a larger buffer.
    const auto id = static_cast<std::uint32_t>(texts->Nodes.size() + 1);
    texts->Nodes.push_back({QString(text.constData(), text.size()), id});
    m_node = &texts->Nodes.back();
    texts->ByText.insert(m_node->Text, m_node);
}

const ChartText::Node& ChartText::empty()
{
    static const Node* const none = new Node;
    return *none;
}

ChartLegend::ChartLegend()
{
    constexpr std::array<std::int32_t, EntryCount> statuses{0, 1, 2, 3, 4, 11, 5, -1};
    for (int j = 0; j < EntryCount; ++j) {
        Entries[static_cast<std::size_t>(j)].StatusIndex = statuses[static_cast<std::size_t>(j)];
        Entries[static_cast<std::size_t>(j)].Ticked = j != 0;
    }
}

void ChartLegend::FillFromStatusTable()
{
    const StatusEntries& table = StatusTable();
    for (Entry& entry : Entries) {
        if (entry.StatusIndex < 0)
            continue;
        const StatusEntry& status = table[static_cast<std::size_t>(entry.StatusIndex)];
        entry.Colour = status.Colour;
        entry.Text = status.Text;
    }
}

bool ChartLegend::Shows(std::int32_t colour) const
{
    for (const Entry& entry : Entries)
        if (entry.Colour == colour)
            return entry.Ticked;
    return false;
}

BarCaption CaptionOf(const ChartBookingBar& bar, const clsReminderParameter* reminders, const QDate& today)
{
    if (bar.Status == u"P"_s && reminders && reminders->WarnForInspection() && bar.DepositPaid == Currency() &&
        bar.Raised && today.daysTo(bar.DepDateDue) <= reminders->DaysWarningForInspection())
        return {QString::number(bar.BookingNumber) + u" OVERDUE DEPOSIT "_s, true};
    if (bar.BookingNumber == 0 && bar.ClientDescription == u"New Reservation"_s)
        return {bar.ClientDescription, false};
    return {QString::number(bar.BookingNumber) + u' ' + bar.ClientDescription, false};
}

std::int32_t ChartBars::GetLastUpdateLogId()
{
    const db::RecordsetPtr rs = readOnly(u"SELECT TOP 1 ID FROM UpdateLog ORDER BY ID DESC"_s);
    const std::int32_t id = rs->eof() ? 0 : NzTyped(rs->field(0).value(), u"LONG"_s).toInt32();
    rs->close();
    return id;
}

QString ChartBars::CountStatement(const ChartDateRange& range)
{
    return u"SELECT Count(BookingNumber) FROM Bookings AS b WHERE "_s + departingWithin(range);
}

QString ChartBars::BarStatement(const ChartDateRange& range) { return BarColumns + departingWithin(range); }

std::int32_t ChartBars::CountDepartingBookings(const ChartDateRange& range)
{
    const db::RecordsetPtr rs = readOnly(CountStatement(range));
    const std::int32_t n = rs->eof() ? 0 : NzTyped(rs->field(0).value(), u"LONG"_s).toInt32();
    rs->close();
    return n;
}

void ChartBars::Clear()
{
    m_bars.assign(1, ChartBookingBar());
    m_customers.clear();
    m_customerIndex.clear();
    m_customerExact.clear();
    staleAll();
}

namespace {

// Fills a bar from the current record; false when it covers no day.
bool fillBar(ChartBookingBar& bar, db::Recordset& rs, const ChartDateRange& range, const DepositSource& deposits,
             const QHash<std::int32_t, SubhireDocument>& subhireInvoices, BarTexts& texts)
{
    const RowReader row(rs);
    bar.BookingNumber = row.num(cBookingNumber);
    const auto shown = [&texts](const QString& code, const QString& name) {
        const QString trimmed = TrimBlanks(name);
        return ShownClient{trimmed.contains(u'&') ? EscapeAmpersand(trimmed) : trimmed,
                           texts.CustomerOf(TrimBlanks(code)), texts.Gen};
    };
    // The client's and the item's lookups begun together, their memory asked ahead.
    QByteArrayView codeBytes, nameBytes, itemBytes;
    const bool clientBytes = row.utf8(cClientCode, codeBytes) && row.utf8(cClientDescription, nameBytes);
    const bool itemAsBytes = row.utf8(cItemCode, itemBytes);
    const std::string_view itemKey(itemBytes.data(), static_cast<std::size_t>(itemBytes.size()));
    std::string& clientKey = texts.ClientKey;
    std::uint32_t clientHash = 0, itemHash = 0;
    if (clientBytes) {
        const auto codeSize = static_cast<std::uint32_t>(codeBytes.size());
        clientKey.assign(reinterpret_cast<const char*>(&codeSize), sizeof codeSize);
        clientKey.append(codeBytes.data(), static_cast<std::size_t>(codeBytes.size()));
        clientKey.append(nameBytes.data(), static_cast<std::size_t>(nameBytes.size()));
        clientHash = texts.Tables.Clients.Ahead(clientKey);
    }
    if (itemAsBytes)
        itemHash = texts.Tables.Items.Ahead(itemKey);
    if (clientBytes)
        texts.Tables.Clients.AheadEntry(clientHash);
    if (itemAsBytes)
        texts.Tables.Items.AheadEntry(itemHash);

    // The status table's colours may change between loads.
    const auto shownStatus = [&texts](const QString& code) { return ShownStatus{code, StatusColour(code), texts.Gen}; };
    QByteArrayView statusBytes;
    ShownStatus* status = nullptr;
    if (row.utf8(cStatus, statusBytes) && statusBytes.size() == 1 && static_cast<unsigned char>(statusBytes[0]) < 0x80) {
        const auto c = static_cast<unsigned char>(statusBytes[0]);
        ShownStatus& byByte = texts.Tables.OneByteStatuses[c];
        if (byByte.Gen == 0)
            byByte = shownStatus(QString(QLatin1Char(static_cast<char>(c))));
        status = &byByte;
    } else {
        status = &texts.Tables.Statuses.Get(row, cStatus, shownStatus);
    }
    if (status->Gen != texts.Gen) {
        status->Colour = StatusColour(status->Code);
        status->Gen = texts.Gen;
    }
    bar.Status = status->Code;
    bar.Colour = status->Colour;
    bar.GroupNumber = row.num(cGroupNumber);
    if (const Deposit* d = deposits.For(bar.Status, bar.GroupNumber)) {
        bar.Raised = d->Raised;
        bar.DepositPaid = d->AmountPaid;
        bar.DepDateDue = d->DateDue;
        bar.ContainerDeposit = true;
    }
    bar.LatePending = true;
    bar.InvoiceNum = row.str(cInvoiceNum);
    bar.SubhireNum = row.num(cSubhireNum);
    if (bar.SubhireNum != 0 && !subhireInvoices.isEmpty()) {
        const auto found = subhireInvoices.constFind(bar.SubhireNum);
        if (found != subhireInvoices.constEnd()) {
            bar.SubhireInvoiceNum = found->Number;
            bar.SubhireInvoiced = true;
        }
    }

    // Whole day columns: the times of day play no part.
    const QDate arrival = texts.Days.Get(row, cArrival);
    const QDate departure = texts.Days.Get(row, cDeparture);
    std::int32_t days = std::max<std::int32_t>(0, static_cast<std::int32_t>(arrival.daysTo(departure)) + 1);
    std::int32_t start = static_cast<std::int32_t>(range.FirstAvailableDate.daysTo(arrival));
    if (start < 0) {
        days = std::max(0, days + start);
        start = 0;
    }
    bar.DaysShown = static_cast<std::int16_t>(std::min(days, 32767));
    bar.StartColumn = start;

    if (clientBytes) {
        ShownClient& client = texts.Tables.Clients.Find(
            clientKey, clientHash, [&] { return shown(QString::fromUtf8(codeBytes), QString::fromUtf8(nameBytes)); });
        if (client.Gen != texts.Gen) {   // known from an earlier load: its customer may have moved
            client.Customer = texts.CustomerOf(TrimBlanks(QString::fromUtf8(codeBytes)));
            client.Gen = texts.Gen;
        }
        bar.ClientDescription = client.Description;
        bar.Customer = client.Customer;
    } else {
        const ShownClient client = shown(row.text(cClientCode), row.text(cClientDescription));
        bar.ClientDescription = client.Description;
        bar.Customer = client.Customer;
    }
    const auto placed = [&texts](const QString& code) {
        const ChartText text(code);
        return PlacedItem{text, texts.Rows ? texts.Rows->RowOf(text) : -1, texts.Gen};
    };
    PlacedItem& item = itemAsBytes ? texts.Tables.Items.Find(itemKey, itemHash,
                                                             [&] { return placed(QString::fromUtf8(itemBytes)); })
                                   : texts.Tables.Items.Get(row, cItemCode, placed);
    if (item.Gen != texts.Gen) {   // known from an earlier load: the rows may be others
        item.Row = texts.Rows ? texts.Rows->RowOf(item.Code) : -1;
        item.Gen = texts.Gen;
    }
    bar.ItemCode = item.Code;
    bar.Row = item.Row;
    return bar.DaysShown > 0;
}

// The late columns from the record, `at` the position of the first.
void fillLate(ChartBookingBar& bar, db::Recordset& rs, int at)
{
    if (!bar.ContainerDeposit) {
        bar.Raised = flag(rs, at + cRaised);
        bar.DepositPaid = amount(rs, at + cDepositPaid);
        bar.DepDateDue = day(rs, at + cDepDateDue);
    }
    bar.ProvDateDue = day(rs, at + cProvDateDue);
    bar.TariffToReservation = flag(rs, at + cTariffToReservation);
    bar.CostToReservation = flag(rs, at + cCostToReservation);
    bar.RANumber = num(rs, at + cRANumber);
    bar.ReplacedBy = num(rs, at + cReplacedBy);
    bar.LatePending = false;
}

// The sub-hires whose supplier document was filed, with its number (empty when the package
// filed it without one), so that a posted supplier invoice is never offered again; read apart
// from the bookings, as few sub-hires carry one.
QHash<std::int32_t, SubhireDocument> subhireInvoices(const QString& filter)
{
    QHash<std::int32_t, SubhireDocument> out;
    const db::RecordsetPtr rs = readOnly(
        u"SELECT Number, InvoiceNum FROM Subhires WHERE (InvoiceNum <> '' OR Invoiced = True)"_s + filter);
    for (; !rs->eof(); rs->moveNext())
        out.insert(num(*rs, 0), SubhireDocument{str(*rs, 1)});
    rs->close();
    return out;
}

// All fifteen columns in one call where the driver can, as the bars' and rows' reads.
ChartCustomer readCustomer(db::Recordset& rs)
{
    const ChartRowReader<15> in(rs);
    ChartCustomer c;
    c.Number = in.str(0);
    for (int i = 0; i < 5; ++i) {
        c.Address[static_cast<std::size_t>(i)] = in.str(1 + i);
        c.UserDefined[static_cast<std::size_t>(i)] = in.str(6 + i);
    }
    c.Telephone = in.str(11);
    c.Fax = in.str(12);
    c.CellPhone = in.str(13);
    c.Email = in.str(14);
    return c;
}

} // namespace

void ChartBars::loadCustomers(const QString& filter)
{
    const db::RecordsetPtr rs = readOnly(CustomerColumns + filter);
    for (; !rs->eof(); rs->moveNext()) {
        ChartCustomer c = readCustomer(*rs);
        const QString key = customerKey(c.Number);
        const auto found = m_customerIndex.constFind(key);
        if (found != m_customerIndex.constEnd()) {
            m_customers[static_cast<std::size_t>(*found)] = std::move(c);
        } else {
            m_customers.push_back(std::move(c));
            m_customerIndex.insert(key, static_cast<std::int32_t>(m_customers.size() - 1));
            m_customerExact.insert(m_customers.back().Number, static_cast<std::int32_t>(m_customers.size() - 1));
        }
    }
    rs->close();
}

std::int32_t ChartBars::customerOf(const QString& clientCode) const
{
    if (clientCode.isEmpty())
        return -1;
    // Most codes are written as the customer's own: the exact key spares folding each one.
    const auto exact = m_customerExact.constFind(clientCode);
    if (exact != m_customerExact.constEnd())
        return *exact;
    return m_customerIndex.value(customerKey(clientCode), -1);
}

void ChartBars::LoadAll(const Context& context)
{
    m_rows = context.Rows;
    // The count gives the progress its steps; without a progress to show, the bars held before
    // size the list (a fill follows a fill of much the same range).
    const std::int32_t n = context.Progress ? CountDepartingBookings(context.Range) : 0;
    const std::size_t expected = context.Progress ? static_cast<std::size_t>(n) + 1 : m_bars.size();
    m_lastUpdateLogId = GetLastUpdateLogId();
    const std::int32_t step = n / 100 + 1;
    // The bars are kept to be overwritten below; a failure from here on leaves those read so far
    // (none before the bars' own read: the customers they point into are gone).
    m_bars[0] = ChartBookingBar();
    m_customers.clear();
    m_customerIndex.clear();
    m_customerExact.clear();
    staleAll();
    std::size_t filled = 1;
    std::vector<RowKey> keys;
    bool inOrder = true;
    db::RecordsetPtr rs;
    try {
        m_bars.reserve(expected);
        loadCustomers(QString());
        const DepositSource deposits(context.Reminders, QString());
        const QHash<std::int32_t, SubhireDocument> invoices = subhireInvoices(QString());
        // No ORDER BY: the chart's index gives the rows in booking order, and a read without it
        // keeps the table's own order, booking order as a rule; the bars are sorted only when not.
        rs = readOnly(BarStatement(context.Range));
        if (!m_tables)
            m_tables = std::make_shared<ChartBarTables>();
        BarTexts texts(m_rows, [this](const QString& code) { return customerOf(code); }, *m_tables);
        // The bars of the last load are overwritten in place, each as its slot is reached: a pass
        // freeing them all first and another making the new ones touched some 16 MiB twice more.
        // What the row index needs is gathered as they are filled, so it takes no pass over them.
        keys.reserve(expected);
        keys.push_back({-1, 0, 0});
        std::int32_t i = 0;
        for (; !rs->eof(); rs->moveNext()) {
            ++i;
            if (n > 0 && i % step == 0 && context.Progress)
                context.Progress(static_cast<std::int16_t>(std::rint(static_cast<double>(i) / n * 100.0)));
            ChartBookingBar* bar = nullptr;
            if (filled < m_bars.size()) {
                bar = &m_bars[filled];
                *bar = ChartBookingBar();
            } else {
                bar = &m_bars.emplace_back();
            }
            if (!fillBar(*bar, *rs, context.Range, deposits, invoices, texts))
                continue;
            if (filled > 1 && bar->BookingNumber < m_bars[filled - 1].BookingNumber)
                inOrder = false;
            keys.push_back({bar->Row, bar->StartColumn, bar->DaysShown});
            ++filled;
        }
    } catch (...) {
        m_bars.resize(filled);
        staleAll();
        throw;
    }
    m_bars.resize(filled);
    rs->close();
    staleAll();
    placedBy(m_rows);
    // The table is mostly in booking order already.
    if (!inOrder) {
        std::stable_sort(m_bars.begin() + 1, m_bars.end(),
                         [](const ChartBookingBar& a, const ChartBookingBar& b) { return a.BookingNumber < b.BookingNumber; });
        return;
    }
    indexFrom(keys);
}

std::int32_t ChartBars::LoadBar(std::int32_t bookingNumber, const Context& context)
{
    m_rows = context.Rows;
    std::int32_t index = IndexOf(bookingNumber);
    const db::RecordsetPtr rs = readOnly(WholeBarColumns + u"b.BookingNumber = "_s + SqlNumber(bookingNumber) +
                                         u" AND "_s + departingWithin(context.Range));
    ChartBookingBar bar;
    bool covers = false;
    if (!rs->eof()) {
        const std::int32_t group = num(*rs, cGroupNumber);
        const DepositSource deposits(context.Reminders, u" AND GroupNumber = "_s + SqlNumber(group));
        const QHash<std::int32_t, SubhireDocument> invoices =
            subhireInvoices(u" AND Number = "_s + SqlNumber(num(*rs, cSubhireNum)));
        // The customer is found below, once its details are read again.
        ChartBarTables tables;
        BarTexts texts(m_rows, [](const QString&) { return -1; }, tables);
        covers = fillBar(bar, *rs, context.Range, deposits, invoices, texts);
        if (covers) {
            fillLate(bar, *rs, EarlyColumns);
            // The customer's details are taken again: they may have changed.
            const QString client = str(*rs, cClientCode);
            if (!client.isEmpty())
                loadCustomers(u" WHERE Number = "_s + SqlString(client));
            bar.Customer = customerOf(client);
        }
    }
    rs->close();
    if (!covers) {
        if (index > 0)
            Remove(index);
        return 0;
    }
    if (index == 0) {
        index = Append(bar);
    } else {
        bar.HasLabel = m_bars[static_cast<std::size_t>(index)].HasLabel;
        m_bars[static_cast<std::size_t>(index)] = std::move(bar);
        barsChanged();
    }
    return index;
}

std::vector<std::int32_t> ChartBars::RefreshChanged(const Context& context)
{
    // The mark is taken first: a change logged while this runs comes now or with the next refresh.
    const std::int32_t mark = GetLastUpdateLogId();
    const db::RecordsetPtr rs = readOnly(u"SELECT DISTINCT ResNum FROM UpdateLog WHERE ID > "_s +
                                         SqlNumber(m_lastUpdateLogId) + u" ORDER BY ResNum"_s);
    std::vector<std::int32_t> numbers;
    for (; !rs->eof(); rs->moveNext())
        numbers.push_back(NzTyped(rs->field(0).value(), u"LONG"_s).toInt32());
    rs->close();
    for (const std::int32_t number : numbers)
        LoadBar(number, context);
    m_lastUpdateLogId = mark;
    return numbers;
}

void ChartBars::ReadLateColumns(const std::vector<std::int32_t>& bars)
{
    // (booking number, bar index) of the bars still waiting, by number.
    std::vector<std::pair<std::int32_t, std::int32_t>> pending;
    for (const std::int32_t index : bars)
        if (index >= 1 && index <= Count() && Bar(index).LatePending)
            pending.emplace_back(Bar(index).BookingNumber, index);
    std::sort(pending.begin(), pending.end());
    pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
    // A few hundred numbers a statement keeps its text short.
    constexpr std::size_t Batch = 400;
    for (std::size_t from = 0; from < pending.size();) {
        QStringList numbers;
        std::size_t to = from;
        for (; to < pending.size() && static_cast<std::size_t>(numbers.size()) < Batch; ++to)
            if (numbers.isEmpty() || pending[to].first != pending[to - 1].first)
                numbers << SqlNumber(pending[to].first);
        const db::RecordsetPtr rs = readOnly(u"SELECT b.BookingNumber, "_s + LateColumns +
                                             u" FROM Bookings AS b WHERE b.BookingNumber IN ("_s +
                                             numbers.join(u", "_s) + u")"_s);
        for (; !rs->eof(); rs->moveNext()) {
            const std::int32_t number = num(*rs, 0);
            auto it = std::lower_bound(pending.begin() + static_cast<std::ptrdiff_t>(from),
                                       pending.begin() + static_cast<std::ptrdiff_t>(to), std::pair(number, 0));
            for (; it != pending.begin() + static_cast<std::ptrdiff_t>(to) && it->first == number; ++it)
                fillLate(Bar(it->second), *rs, 1);
        }
        rs->close();
        // A booking deleted since the load keeps what its bar holds; it is not asked for again.
        for (std::size_t i = from; i < to; ++i)
            Bar(pending[i].second).LatePending = false;
        from = to;
    }
}

const ChartBookingBar& ChartBars::WithLateColumns(std::int32_t index)
{
    if (index >= 1 && index <= Count() && Bar(index).LatePending)
        ReadLateColumns({index});
    return Bar(index);
}

void ChartBars::ReadLateColumnsForCaptions(const std::vector<std::int32_t>& bars,
                                           const clsReminderParameter* reminders)
{
    // Only a provisional bar's caption depends on them, and only while the warning is on.
    if (!reminders || !reminders->WarnForInspection())
        return;
    std::vector<std::int32_t> provisional;
    for (const std::int32_t index : bars)
        if (index >= 1 && index <= Count() && Bar(index).LatePending && Bar(index).Status == u"P"_s)
            provisional.push_back(index);
    if (!provisional.empty())
        ReadLateColumns(provisional);
}

void ChartBars::PlaceOnRows(const ChartRows& rows)
{
    // A reload of the same rows (as a refresh of the whole chart makes before its full load of
    // the bars) puts every code on the row it had: each bar and the index stay as they are.
    const bool same = m_placedValid && !m_rowsStale && rows.Rows().size() == m_placedRowCount &&
                      rows.RowsByText() == m_placedByText;
    m_rows = &rows;
    if (!same)
        indexRows(true);
}

void ChartBars::placedBy(const ChartRows* rows) const
{
    if (rows) {
        m_placedByText = rows->RowsByText();
        m_placedRowCount = rows->Rows().size();
    } else {
        m_placedByText.clear();
        m_placedRowCount = 0;
    }
    m_placedValid = true;
}

void ChartBars::Remove(std::int32_t index)
{
    if (index < 1 || index > Count())
        return;
    m_bars.erase(m_bars.begin() + index);
    barsChanged();
    if (m_numbersStale)
        return;
    // The bars after it move down one.
    std::erase_if(m_byNumber, [index](const auto& entry) { return entry.second == index; });
    for (auto& entry : m_byNumber)
        if (entry.second > index)
            --entry.second;
}

std::int32_t ChartBars::Append(const ChartBookingBar& bar)
{
    m_bars.push_back(bar);
    const std::int32_t index = Count();
    barsChanged();
    if (!m_numbersStale) {
        const std::pair entry(bar.BookingNumber, index);
        m_byNumber.insert(std::upper_bound(m_byNumber.begin(), m_byNumber.end(), entry), entry);
    }
    return index;
}

std::int32_t ChartBars::IndexOf(std::int32_t bookingNumber) const
{
    rebuildNumbers();
    const auto it = std::lower_bound(m_byNumber.begin(), m_byNumber.end(), std::pair(bookingNumber, 0));
    return it != m_byNumber.end() && it->first == bookingNumber ? it->second : 0;
}

const ChartCustomer* ChartBars::CustomerOf(const ChartBookingBar& bar) const
{
    return bar.Customer < 0 ? nullptr : &m_customers[static_cast<std::size_t>(bar.Customer)];
}

void ChartBars::rebuildNumbers() const
{
    if (!m_numbersStale)
        return;
    m_byNumber.clear();
    m_byNumber.reserve(m_bars.size());
    for (std::size_t i = 1; i < m_bars.size(); ++i)
        m_byNumber.emplace_back(m_bars[i].BookingNumber, static_cast<std::int32_t>(i));
    if (!std::is_sorted(m_byNumber.begin(), m_byNumber.end()))
        std::sort(m_byNumber.begin(), m_byNumber.end());   // the lowest index of a number first
    m_numbersStale = false;
}

void ChartBars::indexRows(bool place) const
{
    if (!m_rowsStale && !place)
        return;
    // Flat arrays rather than a hash and a vector per row, built from one pass over the bars into
    // a compact copy of what the indexes need.
    std::vector<RowKey> keys(m_bars.size(), RowKey{-1, 0, 0});
    for (std::size_t i = 1; i < m_bars.size(); ++i) {
        // Only PlaceOnRows, not const, places the bars (place set).
        ChartBookingBar& bar = const_cast<ChartBookingBar&>(m_bars[i]);
        if (place)   // by the code's text number: no text compared per bar
            bar.Row = m_rows ? m_rows->RowOf(bar.ItemCode) : -1;
        keys[i] = {bar.Row, bar.StartColumn, bar.DaysShown};
    }
    if (place)
        placedBy(m_rows);
    indexFrom(keys);
}

void ChartBars::indexFrom(const std::vector<RowKey>& keys) const
{
    const std::size_t rowCount = m_rows ? m_rows->Rows().size() : 0;
    m_rowStart.assign(rowCount + 1, 0);
    m_rowLongest.assign(rowCount, 0);
    const auto placed = [rowCount](const RowKey& key) {
        return key.Row >= 0 && static_cast<std::size_t>(key.Row) < rowCount;
    };
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (!placed(keys[i]))
            continue;
        const auto row = static_cast<std::size_t>(keys[i].Row);
        ++m_rowStart[row + 1];
        m_rowLongest[row] = std::max(m_rowLongest[row], keys[i].DaysShown);
    }
    for (std::size_t r = 0; r < rowCount; ++r)
        m_rowStart[r + 1] += m_rowStart[r];
    m_rowBars.resize(static_cast<std::size_t>(m_rowStart[rowCount]));
    std::vector<std::int32_t> next(m_rowStart.begin(), m_rowStart.end() - 1);
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (placed(keys[i]))
            m_rowBars[static_cast<std::size_t>(next[static_cast<std::size_t>(keys[i].Row)]++)] =
                static_cast<std::int32_t>(i);
    for (std::size_t r = 0; r < rowCount; ++r)
        std::sort(m_rowBars.begin() + m_rowStart[r], m_rowBars.begin() + m_rowStart[r + 1],
                  [&keys](std::int32_t a, std::int32_t b) {
                      const std::int32_t x = keys[static_cast<std::size_t>(a)].StartColumn;
                      const std::int32_t y = keys[static_cast<std::size_t>(b)].StartColumn;
                      return x != y ? x < y : a < b;
                  });
    m_rowsStale = false;
}

std::vector<std::int32_t> ChartBars::BarsInView(std::int32_t row, std::int32_t firstDay, std::int32_t lastDay) const
{
    rebuildRows();
    std::vector<std::int32_t> out;
    if (row < 0 || static_cast<std::size_t>(row) >= m_rowLongest.size())
        return out;
    const auto r = static_cast<std::size_t>(row);
    // No bar starting before firstDay - the row's longest can reach the view.
    const std::int32_t from = firstDay - m_rowLongest[r];
    const auto startColumn = [this](std::int32_t bar) { return m_bars[static_cast<std::size_t>(bar)].StartColumn; };
    const auto first = m_rowBars.begin() + m_rowStart[r];
    const auto last = m_rowBars.begin() + m_rowStart[r + 1];
    auto it = std::lower_bound(first, last, from,
                               [&](std::int32_t bar, std::int32_t value) { return startColumn(bar) < value; });
    for (; it != last && startColumn(*it) <= lastDay; ++it) {
        const ChartBookingBar& bar = m_bars[static_cast<std::size_t>(*it)];
        if (bar.StartColumn + bar.DaysShown > firstDay)
            out.push_back(*it);
    }
    return out;
}

} // namespace qb
