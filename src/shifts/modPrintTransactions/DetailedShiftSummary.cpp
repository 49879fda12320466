/*
 * Writes the detailed summary of one shift as HTML, one page for each cash book entry type that
 * has documents, and opens the pages one after another. ShiftFacts reads everything about the
 * shift once; listsOf then splits its documents into 23 numbered section lists for one entry type,
 * and PageWriter turns those lists into a page. The lists hold pointers into ShiftFacts, so the
 * facts must stay alive and unchanged until the page is written. A document can stand in several
 * sections, which is why only some of the section totals go into the page total.
 */
#include "shifts/modPrintTransactions/DetailedShiftSummary.h"

#include "bookings/ChartFields.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "shifts/modPrintTransactions/ShiftPages.h"
#include "shifts/modPrintTransactions/ShiftRowLookups.h"

#include <QHash>
#include <QStringBuilder>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Most values hold nothing to escape: those are passed on as they are, without a copy.
QString html(const QString& text)
{
    // These four are the characters toHtmlEscaped replaces, so text without them would come back
    // unchanged anyway.
    for (const QChar c : text)
        if (c == u'<' || c == u'>' || c == u'&' || c == u'"')
            return text.toHtmlEscaped();
    return text;
}
QString amount(Currency value) { return ShiftPageAmount(value); }
// The value goes in as it stands. Text from the database must pass through html() first, or a code
// holding a < would break the table.
QString td(const char* cls, const QString& value)
{
    // One allocation a cell: a page holds hundreds of thousands of them.
    return QString(u"<td class='"_s % QLatin1StringView(cls) % u"'>"_s % value % u"</td>"_s);
}

// The cursor only runs forward, so each reader walks its rows once and keeps what it needs in
// memory.
db::RecordsetPtr open(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// One document of the shift: every column any section writes.
struct DocRow {
    std::int32_t Id = 0;
    QString DocumentNum;
    QString InvoiceNum;
    QString CustCode;
    // The trimmed code that is printed. The sections test the untrimmed Supplier instead.
    QString SuppCode;
    Currency Price1;
    std::optional<std::int32_t> BookingNum;   // nullopt where the column is Null
    std::optional<std::int32_t> ContractNum;
    std::optional<std::int32_t> GroupNum;
    // TransactionType with Null turned into 0, used to sort and group the deposits. The section
    // tests use the optional, where Null and 0 stay apart.
    std::int16_t Type = 0;
    std::int32_t UserId = 0;
    Variant ShiftStart;
    Variant ShiftEnd;

    // As read once for the whole shift: what the sections pick by. A null column is nullopt, so
    // it fails every comparison as it does in the queries.
    std::optional<int> TransactionType;
    std::optional<int> PaymentType;
    // Null and empty part ways here: an empty code can make a cash sale, a filled one a supplier
    // document, and a Null passes neither isCashSale nor hasSupplier.
    std::optional<QString> Supplier;
    // Decides which page the document goes on. A Null equals no entry type, so such a document is
    // on no page.
    std::optional<std::int32_t> EntryType;
    // Tells whether the join found the booking. BookingNum alone cannot, as it may still name a
    // booking that is gone.
    bool HasBooking = false;
    QString BookingItem;
    QString BookingNumber;
    QString BookingClient;
    bool HasGroup = false;
    QString GroupNumber;
    QString GroupClient;
    QString ContractCustomer;        // of the long-term contract the document names
    QString GroupContractCustomer;   // of the long-term contract its GroupNum names
};

// Group demands a row of Groups found through GroupNum. None also admits documents whose booking
// or contract is missing.
enum class Join { None, Booking, Group };
enum class Third { None, BookingItem, BookingNumber, GroupNumber };

// A Null type matches no list, not even one that contains 0.
bool isType(const DocRow& d, std::initializer_list<int> types)
{
    return d.TransactionType && std::find(types.begin(), types.end(), *d.TransactionType) != types.end();
}
bool isPayment(const DocRow& d, int payment) { return d.PaymentType && *d.PaymentType == payment; }
bool hasSupplier(const DocRow& d) { return d.Supplier && !d.Supplier->isEmpty(); }

// One section of the page as data: listsOf uses the join and the test to fill its list, and
// PageWriter uses the rest to print it. The number is also the index of its list and picks the
// method that prints it, so renumbering a section changes its layout and whether its total counts.
struct Section {
    int number;
    const char* title;
    const char* tableId;
    Join join;   // the booking or contract must exist
    Third third;
    // The tests are independent, and a document goes into every section that accepts it. With type
    // 7, payment type 1 and a supplier code it passes 2, 3 and 4 alike.
    bool (*picks)(const DocRow&);
    bool byTypeAndBooking;   // else by document
};

// Sections 2 to 23; section 1 has a list of its own.
const Section kSections[] = {
    {2, "Supplier Payments", "accsales", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {7}) && d.PaymentType && *d.PaymentType != 8 && hasSupplier(d); }, false},
    {3, "Supplier Documents", "accsales", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {7}) && hasSupplier(d); }, false},
    {4, "Account Sales", "accsales", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {0, 7}) && isPayment(d, 1); }, false},
    {5, "In-House Sales", "ihsales", Join::Booking, Third::BookingItem,
     [](const DocRow& d) { return isType(d, {0, 7}) && isPayment(d, 2); }, false},
    {6, "In-House Sales Contract", "ihsales", Join::Group, Third::GroupNumber,
     [](const DocRow& d) { return isType(d, {0, 7}) && isPayment(d, 3); }, false},
    {7, "Refundable Charge Refunded -CASH", "ihsales", Join::Booking, Third::BookingItem,
     [](const DocRow& d) { return isType(d, {11}) && isPayment(d, 0); }, false},
    {8, "Refundable Charge Invoice", "ihsales", Join::Booking, Third::BookingItem,
     [](const DocRow& d) { return isType(d, {16}); }, false},
    {9, "Deposit Forfeit Invoice", "ihsales", Join::Booking, Third::BookingItem,
     [](const DocRow& d) { return isType(d, {17}); }, false},
    {10, "Contract Invoices and Credit Notes", "ihsales", Join::Booking, Third::BookingNumber,
     [](const DocRow& d) { return isType(d, {12, 13}) && isPayment(d, 4); }, false},
    {11, "Contract Invoices and Credit Notes", "ihsales", Join::Group, Third::GroupNumber,
     [](const DocRow& d) { return isType(d, {14, 15}) && isPayment(d, 5); }, false},
    {12, "Account Payments Cash", "accpayments", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {2}) && isPayment(d, 0); }, false},
    {13, "Account Payments Bank", "accpayments", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {2}) && isPayment(d, 6); }, false},
    {14, "Contract Payments Cash", "accpayments", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {1}) && isPayment(d, 0); }, false},
    {15, "Contract Payments Bank", "accpayments", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {1}) && isPayment(d, 6); }, false},
    {16, "Unallocated Funds", "unallocated", Join::None, Third::None, [](const DocRow& d) { return isType(d, {8}); },
     false},
    {17, "Negative Receipts Cash", "negative", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {10}) && isPayment(d, 0); }, false},
    {18, "Negative Receipts Bank", "negative", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {10}) && isPayment(d, 6); }, false},
    {19, "Contract Refund Cash", "negative", Join::None, Third::None, [](const DocRow& d) { return isType(d, {18}); },
     false},
    {20, "Contract Refund Bank", "negative", Join::None, Third::None, [](const DocRow& d) { return isType(d, {19}); },
     false},
    {21, "Deposits Applied", "deposits", Join::None, Third::None, [](const DocRow& d) { return isType(d, {4, 5}); },
     true},
    {22, "Deposits Bank", "deposits", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {3, 6}) && isPayment(d, 6); }, true},
    {23, "Deposits Cash", "deposits", Join::None, Third::None,
     [](const DocRow& d) { return isType(d, {3, 6}) && isPayment(d, 0); }, true},
};

// The third column of sections 5 to 11 and their customer: the booking's or the contract's.
QString thirdOf(const Section& s, const DocRow& d)
{
    // The booking's values are empty when the join found none, but the sections that show them
    // require the booking or contract to exist.
    switch (s.third) {
    case Third::BookingItem: return d.BookingItem;
    case Third::BookingNumber: return d.BookingNumber;
    case Third::GroupNumber: return d.GroupNumber;
    case Third::None: break;
    }
    return {};
}
// Everything that is not joined to a group falls to the booking, so this is meant for sections 5
// to 11 only. Section 4 prints the document's own customer code instead.
QString clientOf(const Section& s, const DocRow& d) { return s.join == Join::Group ? d.GroupClient : d.BookingClient; }

// Section 1: cash sales and credit notes with an empty (not a missing) supplier code.
bool isCashSale(const DocRow& d)
{
    // Types 16 and 17 are kept out because sections 8 and 9 take them whatever their payment type.
    // Other overlaps remain possible: type 11 with payment type 0 and an empty supplier code
    // passes here and, if its booking exists, also goes into section 7.
    return d.Supplier && d.Supplier->isEmpty() && d.PaymentType &&
           !std::set<int>{1, 2, 3, 4, 5, 7}.contains(*d.PaymentType) && d.TransactionType &&
           *d.TransactionType != 16 && *d.TransactionType != 17;
}

// The lists are indexed by section number itself, so the array has 24 places and place 0 stays
// empty.
constexpr int kSectionCount = 23;
// A row of a list: the shift's document it shows (read once, never copied) and, in section 1, the
// charge with its quantity and amount on the document.
struct ListRow {
    // Points into ShiftFacts::documents and does not own the row.
    const DocRow* doc;
    QString Rate;
    QString RateDescription;
    // Stays 0 outside section 1, where the amount printed is the document's Price1.
    std::int32_t Qty = 0;
    Currency Amount;
};
using List = std::vector<ListRow>;
using Lists = std::array<List, kSectionCount + 1>;   // by section number

// The header's cashier and times come from the first list holding a row, in these orders.
constexpr int kCashierOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 22, 21};
// Sections 2 to 11 are missing here, so a page made up of those alone has no line with the shift's
// times.
constexpr int kTimesOrder[] = {1, 12, 13, 14, 15, 21, 23, 22, 16, 17, 18, 19, 20};

// What the sections look up about the shift's documents, read once for the whole run.
struct ShiftFacts {
    // A charge taken off a document, which section 1 prints as a VOID row under the charges that
    // are left.
    struct Removed {
        QString code;
        QString description;
        Currency amount;
    };
    // The sum of all lines of one document that carry the same code.
    struct Charge {
        std::int32_t qty = 0;
        Currency amount;
    };

    // Runs five queries one after the other through the same recordset pointer, closing each
    // before the next is opened. All but the one for the rates are limited to the shift.
    explicit ShiftFacts(const QString& shift)
    {
        const QList<Variant> params{Variant(shift)};
        db::RecordsetPtr rs = open(u"SELECT DISTINCT TransId FROM TransactionDeletedPayments WHERE TransId IN (SELECT "
                                   u"ID FROM TransactionHeader WHERE ShiftNumber = ?)"_s,
                                   params);
        // The shift's rows are many: each field is read typed straight from the row.
        using chartfields::num;
        using chartfields::str;
        // One row in TransactionDeletedPayments is enough to make a document voided, however many
        // it has.
        for (; !rs->eof(); rs->moveNext())
            voided.insert(num(*rs, 0));
        rs->close();
        // Every line of the shift's documents, read once for the whole run.
        rs = open(u"SELECT TransID, Rate, Qty, InclAmount FROM TransactionLines WHERE TransID IN (SELECT ID FROM "
                  u"TransactionHeader WHERE ShiftNumber = ?)"_s,
                  params);
        for (; !rs->eof(); rs->moveNext()) {
            // Both lookups create a missing entry with zero sums, so lines with the same code on a
            // document merge: 2 at 200.00 and 1 at 100.00 become one charge of 3 at 300.00. Codes
            // that differ in case stay separate here.
            Charge& c = lines[num(*rs, 0)][rs->field(1).text()];
            c.qty += fields::readInt32(rs->field(2).value());
            c.amount += fields::readMoney(rs->field(3).value());
        }
        rs->close();
        // The shift's documents with the bookings and contracts they name and their order columns, once.
        rs = open(u"SELECT th.ID, th.DocumentNum, th.InvoiceNum, th.CustCode, th.SuppCode, th.Price1, th.BookingNum, "
                  u"th.ContractNum, th.GroupNum, th.TransactionType, th.PaymentType, th.CBEntryType, ts.UserId, "
                  u"ts.ShiftStart, ts.ShiftEnd, b.BookingNumber, b.ItemCode, b.ClientCode, g.Number, g.ClientCode, "
                  u"th.OrderType, th.TableNum, th.TakeAwayNum, th.DeliveryNumber, th.BarSaleNum, c.CustomerCode, "
                  u"cg.CustomerCode FROM ((((TransactionHeader th INNER JOIN TransactionShift ts ON th.ShiftNumber = "
                  u"ts.ShiftNumber) LEFT JOIN Bookings b ON th.BookingNum = b.BookingNumber) LEFT JOIN Groups g ON "
                  u"th.GroupNum = g.Number) LEFT JOIN Contracts c ON th.ContractNum = c.ID) LEFT JOIN Contracts cg ON "
                  u"th.GroupNum = cg.ID WHERE th.ShiftNumber = ? ORDER BY th.ID"_s,
                  params);
        // Checks for Null before reading the number, so that a missing booking or type is not
        // mistaken for 0. It holds the recordset by reference and thus reads whichever row is
        // current.
        const auto optionalInt = [&](int col) {
            return rs->field(col).isNull() ? std::nullopt : std::optional<std::int32_t>(num(*rs, col));
        };
        for (; !rs->eof(); rs->moveNext()) {
            DocRow r;
            r.Id = num(*rs, 0);
            r.DocumentNum = rs->field(1).text();
            r.InvoiceNum = rs->field(2).text();
            r.CustCode = str(*rs, 3);
            // Left unset for Null, as an empty text would turn the document into a possible cash
            // sale.
            if (!rs->field(4).isNull())
                r.Supplier = rs->field(4).text();
            r.SuppCode = r.Supplier ? TrimBlanks(*r.Supplier) : QString();
            r.Price1 = fields::readMoney(rs->field(5).value());
            r.BookingNum = optionalInt(6);
            r.ContractNum = optionalInt(7);
            r.GroupNum = optionalInt(8);
            r.TransactionType = optionalInt(9);
            r.Type = static_cast<std::int16_t>(r.TransactionType.value_or(0));
            r.PaymentType = optionalInt(10);
            r.EntryType = optionalInt(11);
            r.UserId = num(*rs, 12);
            r.ShiftStart = rs->field(13).value();
            r.ShiftEnd = rs->field(14).value();
            // The column comes from the joined Bookings row, not from the document, so Null means
            // that no booking was found. HasGroup works the same way with Groups.
            r.HasBooking = !rs->field(15).isNull();
            r.BookingNumber = str(*rs, 15);
            r.BookingItem = str(*rs, 16);
            r.BookingClient = str(*rs, 17);
            r.HasGroup = !rs->field(18).isNull();
            r.GroupNumber = str(*rs, 18);
            r.GroupClient = str(*rs, 19);
            // Made once for each document, though section 1 repeats it on every charge row. It is
            // a finished cell and is written without html().
            orders.insert(r.Id, OrderCell(static_cast<std::int16_t>(rs->field(20).integer()), num(*rs, 21),
                                          num(*rs, 22), num(*rs, 23), num(*rs, 24)));
            r.ContractCustomer = str(*rs, 25);
            r.GroupContractCustomer = str(*rs, 26);
            // The vector may move its rows while it grows. Pointers to them are taken only in
            // listsOf, after this constructor has finished.
            documents.push_back(std::move(r));
        }
        rs->close();
        rs = open(u"SELECT Code, Description FROM Rates"_s, {});
        for (; !rs->eof(); rs->moveNext())
            rates.insert(fields::readPlain(rs->field(0).value()).toUpper(), fields::readPlain(rs->field(1).value()));
        rs->close();
        rs = open(u"SELECT d.TransId, r.Code, r.Description, d.InclAmount FROM TransactionDeleteLog d INNER JOIN Rates "
                  u"r ON d.ItemDeleted = r.Code WHERE d.TransId IN (SELECT ID FROM TransactionHeader WHERE ShiftNumber = "
                  u"?)"_s,
                  params);
        // The inner join drops a removed item whose code is no longer in Rates, so it gets no VOID
        // row.
        for (; !rs->eof(); rs->moveNext())
            removed[fields::readInt32(rs->field(0).value())].push_back(
                {fields::readPlain(rs->field(1).value()), fields::readPlain(rs->field(2).value()),
                 fields::readMoney(rs->field(3).value())});
        rs->close();
    }

    // The inner map is ordered by code, which fixes the order of a document's charges in section
    // 1.
    QHash<std::int32_t, std::map<QString, Charge>> lines;   // the charges of each document
    QHash<std::int32_t, QString> orders;                     // the order cell of each document
    QSet<std::int32_t> voided;
    // By document ID; a document from which nothing was removed has no entry.
    QHash<std::int32_t, std::vector<Removed>> removed;
    std::vector<DocRow> documents;   // by ID
    QHash<QString, QString> rates;   // description by upper-case code: codes compare without case
};

// For places where Null and 0 both mean that no booking or contract is named.
std::int32_t numberOf(const std::optional<std::int32_t>& v) { return v.value_or(0); }

// Writes one page from lists that are already filled. It keeps references to the facts and the
// lists, so both must outlive it, and it is good for a single write(): the output and the page
// total grow from call to call and are never reset.
class PageWriter {
public:
    PageWriter(const QString& shift, const QString& description, const ShiftFacts& facts,
               const Lists& lists)
        : m_shift(shift), m_description(description), m_facts(facts), m_lists(lists)
    {
    }

    QStringList write()
    {
        head();
        sales();
        for (const Section& s : kSections) {
            const List& rows = m_lists[static_cast<std::size_t>(s.number)];
            // An empty section leaves no trace, not even a heading. The methods below rely on it:
            // deposits() reads the first row without checking that there is one.
            if (rows.empty())
                continue;
            // The ranges follow the section numbers: 2 to 11 list documents, 12 to 15 payments
            // with void rows, 17 to 20 refunds without them, and 21 to 23 deposits.
            if (s.number <= 11)
                documents(s, rows);
            else if (s.number <= 15)
                payments(s, rows, false);
            else if (s.number == 16)
                unallocated(s, rows);
            else if (s.number <= 20)
                payments(s, rows, true);
            else
                deposits(s, rows);
        }
        // The page total is complete only now. It holds sections 1, 2, 8, 12 to 15, 17 to 20, 22
        // and 23; the others print their own figures but stay out of it.
        m_out << u"<table width='580' cellpadding='4' cellspacing='0' id='deposits'>"_s << u"<tr class='footer'>"_s
              << u"<td class='total' colspan='4'>"_s + html(m_description) + u" Total :</td>"_s
              << td("total", amount(m_page)) << u"</tr>"_s << u"</table>"_s << u"</body>"_s << u"</html>"_s;
        return m_out;
    }

private:
    const DocRow* first(std::span<const int> order) const
    {
        // Takes the front row of the first list that has one. The order is the caller's and need
        // not be numeric: for the cashier, section 23 is tried before 22 and 21.
        for (const int n : order)
            if (!m_lists[static_cast<std::size_t>(n)].empty())
                return m_lists[static_cast<std::size_t>(n)].front().doc;
        return nullptr;
    }

    void head()
    {
        const QString number = html(m_shift);
        m_out << u"<html>"_s << u"<head><title>Detailed Shift Summary - Shift Number #"_s + number + u"</title>"_s
              << u"<style type='text/css'>"_s;
        // The rules are plain Latin-1 literals and go out unescaped.
        for (const char* rule : kStyle)
            m_out << QLatin1StringView(rule);
        m_out << u"</style>"_s << u"</head>"_s << u"<body>"_s << u"<center>"_s
              << u"<div class='header1'>Detailed Shift Summary - Supervisor:</div>"_s << u"<br>"_s
              << u"<div class='header1'>"_s + html(m_description) + u"</div>"_s;
        // Null if none of the lists holds a row; the name is then left blank.
        const DocRow* cashier = first(kCashierOrder);
        m_out << u"<div class='header2'>Cashier: "_s + html(cashier ? userName(cashier->UserId) : QString()) +
                     u" - Shift #:"_s + number + u"</div>"_s;
        // Without a row in any of these sections the whole line is left out, unlike the cashier
        // line, which is printed even when empty.
        if (const DocRow* times = first(kTimesOrder)) {
            // An open shift has no end: today stands for it.
            const Variant end = times->ShiftEnd.isNull() ? Variant(DateTime::fromDate(clock::today())) : times->ShiftEnd;
            m_out << u"<div class='header2'>Shift Start "_s + dateText(times->ShiftStart) + u" - Shift End "_s +
                         dateText(end) + u"</div>"_s;
        }
        m_out << u"<div class='header2'>Time and date report was printed: "_s + Variant(clock::now()).toString() +
                     u"</div>"_s;
    }

    static QString dateText(const Variant& v)
    {
        // A Null date prints as today, which also covers a missing start. The caller has already
        // replaced a missing end.
        return v.isNull() ? Variant(DateTime::fromDate(clock::today())).toString() : Variant(fields::readDate(v)).toString();
    }

    static QString userName(std::int32_t id)
    {
        // Asked once for each page. A user who is no longer there gives an empty name, not a
        // failure.
        const db::RecordsetPtr rs = open(u"SELECT Username FROM Users WHERE UserID = ?"_s, {Variant(id)});
        const QString name = rs->eof() ? QString() : fields::readPlain(rs->field(0).value());
        rs->close();
        return name;
    }

    // Upper-cases before escaping, as the other way round would upper-case the entity names too.
    static QString caption(const QString& word) { return html(word.toUpper()); }

    // The cash-sale section repeats the same few charges, quantities and amounts on thousands of
    // rows: each cell is made once and shared.
    struct ChargeCells {
        // Both cells are complete, with their text already escaped.
        QString code;
        QString description;
    };
    const ChargeCells& chargeCells(const ListRow& item)
    {
        // The code alone can serve as the key because listsOf gives each spelling of a code one
        // description per page. The reference returned holds only until the next insertion into
        // this map.
        auto found = m_chargeCells.find(item.Rate);
        if (found == m_chargeCells.end())
            found = m_chargeCells.insert(
                item.Rate, {QString(u"<td><font color='black'>"_s % html(item.Rate) % u"</font></td>"_s),
                            QString(u"<td><font color='black'>"_s % html(item.RateDescription) % u"</font></td>"_s)});
        return *found;
    }
    template <typename Key, typename Make>
    static const QString& kept(QHash<Key, QString>& cells, Key key, Make make)
    {
        // Calls make only for a key not seen before. The key must settle the whole text of the
        // cell, or a later row would be given the cell of another.
        auto found = cells.find(key);
        if (found == cells.end())
            found = cells.insert(key, make());
        return *found;
    }

    void tableStart(const char* title, const char* id)
    {
        // Leaves the header row and the table open: the caller adds its column titles, closes the
        // row and later closes the table.
        m_out << u"<div class='header1'>"_s + QLatin1StringView(title) + u"</div>"_s << u"<p>"_s
              << u"<table width='580' cellpadding='4' cellspacing='0' id='"_s + QLatin1StringView(id) + u"'>"_s
              << u"<tr class='header'>"_s;
    }

    void totalRow(int span, Currency total)
    {
        // The span is the number of columns in front of the amount, so a table of six columns
        // passes 5.
        m_out << u"<tr>"_s << u"<td colspan='"_s + QString::number(span) + u"'></td>"_s << td("total", amount(total))
              << u"</tr>"_s;
    }

    void sales()
    {
        const List& rows = m_lists[1];
        // Past this point there is at least one row, which the closing of the last document below
        // depends on.
        if (rows.empty())
            return;
        m_out << u"<div class='header1'>Cash Invoices and Credit Notes</div>"_s << u"<p>"_s << u"<p>"_s
              << u"<table width='580' cellpadding='4' cellspacing='0' id='sales'>"_s << u"<tr class='header'>"_s
              << u"<td>TRANSACTION #</td>"_s << u"<td>CODE</td>"_s << u"<td>DESCRIPTION</td>"_s
              << u"<td class='num'>QTY</td>"_s << u"<td class='num'>RATE</td>"_s << u"</tr>"_s;
        Currency section;
        // Empty until the first row, so the first comparison with an ID always starts a document
        // and never closes one.
        std::optional<std::int32_t> current;
        Currency documentTotal;
        std::int32_t documentQty = 0;
        QString orderCell;
        // Finishes the current document with its removed charges and its total. It reads current
        // without a check, so it may run only once a document has been started.
        const auto closeDocument = [&] {
            // Removed charges are shown for information: their amounts enter neither the
            // document's total nor the section's.
            for (const ShiftFacts::Removed& r : m_facts.removed.value(*current))
                m_out << u"<tr>"_s << u"<td><font color='black'>VOID</font></td>"_s
                      << u"<td><font color='black'><i>"_s + html(r.code) + u"</i></font></td>"_s
                      << u"<td><font color='black'>"_s + html(r.description) + u"</font></td>"_s
                      << u"<td align='right'><font color='black'>&nbsp;</font></td>"_s
                      << u"<td align='right'><i>"_s + amount(r.amount) + u"</i></td>"_s << u"</tr>"_s;
            m_out << u"<tr>"_s << u"<td></td>"_s << u"<td></td>"_s
                  << u"<td><b><font color='black'>TRANSACTION TOTAL: </font><b></td>"_s
                  << td("total", QString::number(documentQty)) << td("total", amount(documentTotal)) << u"</tr>"_s;
            section += documentTotal;
        };
        for (const ListRow& item : rows) {
            const DocRow& row = *item.doc;
            // Relies on the charges of a document standing next to each other, as listsOf adds
            // them. If they were scattered, the document would be opened again and its total
            // counted twice.
            if (current != row.Id) {
                if (current)
                    closeDocument();
                documentTotal = Currency();
                documentQty = 0;
                current = row.Id;
                orderCell = m_facts.orders.value(row.Id);
                m_out << u"<tr>"_s
                      << u"<td colspan='5'><font size='2'><font color='black'><b>"_s + QString::number(row.Id) + u" ("_s +
                             html(row.DocumentNum) + u")</b></font></td>"_s
                      << u"</tr>"_s;
            }
            const ShiftFacts::Charge charge{item.Qty, item.Amount};
            const ChargeCells& cells = chargeCells(item);
            // The cells come from three separate maps, so adding to one does not disturb a
            // reference into another. Amounts are looked up by their scaled integer value.
            m_out << u"<tr>"_s << orderCell << cells.code << cells.description
                  << kept(m_qtyCells, charge.qty,
                          [&] {
                              return QString(u"<td align='right'><font color='black'>"_s %
                                             QString::number(charge.qty) % u"</font></td>"_s);
                          })
                  << kept(m_chargeAmountCells, charge.amount.scaled(),
                          [&] { return QString(u"<td align='right'>"_s % amount(charge.amount) % u"</td>"_s); })
                  << u"</tr>"_s;
            // An assignment and not a sum: Price1 belongs to the document and is the same on each
            // of its rows. With charges of 60.00 and 30.00 on a document of 85.00, the total
            // printed is 85.00. Adding here would count the document once for each charge.
            documentTotal = row.Price1;
            documentQty += charge.qty;
        }
        // The loop closes a document only when another begins, so the last one is still open here.
        closeDocument();
        m_page += section;
        m_out << u"<tr>"_s;
        // Five cells, one for each column of the table, set the shift total apart.
        for (int i = 0; i < 5; ++i)
            m_out << u"<td>&nbsp;</td>"_s;
        m_out << u"</tr>"_s << u"<tr>"_s << u"<td>&nbsp;</td>"_s << u"<td>&nbsp;</td>"_s
              << u"<td align = 'right'><b><font color='black'>SHIFT TOTAL: </font><b></td>"_s << u"<td>&nbsp;</td>"_s
              << td("total", amount(section)) << u"</tr>"_s << u"</table>"_s << u"</p>"_s;
    }

    // Sections 2 to 11: one row per document.
    void documents(const Section& s, const List& rows)
    {
        // The section number settles the columns: 2 and 3 show suppliers, 4 shows account
        // customers without a third column, and 5 to 11 add the item, booking or contract.
        const bool suppliers = s.number <= 3;
        const bool third = s.number >= 5;
        tableStart(s.title, s.tableId);
        m_out << u"<td class='transaction'>TRANSACTION #</td>"_s
              << (s.number == 4 ? u"<td class='documentnum'>INV NO</td>"_s : u"<td class='documentnum'>DOC NO</td>"_s);
        if (third) {
            // Sections 6 and 11 join to a group and take its caption, 10 takes the reservation's,
            // and 5 and 7 to 9 the item's. Captions() must exist by now; pageOf sees to that.
            const QString word = s.join == Join::Group ? Captions()->GroupCaption()
                                 : s.number == 10      ? Captions()->ReservationCaption()
                                                       : Captions()->ItemCaption();
            m_out << td("itemcode", caption(word));
        }
        m_out << td("customer", caption(suppliers ? Captions()->SupplierCaption() : Captions()->CustomerCaption()))
              << u"<td class='amount'>AMOUNT</td>"_s << u"</tr>"_s;
        Currency total;
        for (const ListRow& item : rows) {
            const DocRow& row = *item.doc;
            const QString document = s.number == 2 || s.number >= 5 ? row.DocumentNum : row.InvoiceNum;
            m_out << u"<tr>"_s << td("transaction", QString::number(row.Id)) << td("documentnum", html(document));
            if (third)
                m_out << td("itemcode", html(thirdOf(s, row)));
            // The code comes from the document itself in sections 2 to 4, and from the booking or
            // group it names in the others.
            m_out << td("customer", html(suppliers ? row.SuppCode : s.number == 4 ? row.CustCode : clientOf(s, row)))
                  << td("amount", amount(row.Price1)) << u"</tr>"_s;
            total += row.Price1;
        }
        // The table has five columns with the third one and four without, so the amount lands in
        // the last column either way.
        totalRow(third ? 4 : 3, total);
        m_out << u"</table>"_s << u"</p>"_s;
        // Only these two count here. Each supplier payment of section 2 is also a supplier
        // document in section 3, so adding both would count it twice.
        if (s.number == 2 || s.number == 8)
            m_page += total;
    }

    // The booking's customer, else the long-term contract's, else the document's own code; a
    // booking or contract that is gone gives an empty code.
    static QString customerCell(const DocRow& row, bool byGroup)
    {
        // Null and 0 are alike here. With booking 0 and contract 12 the customer is that of
        // contract 12, and only with both at 0 is it the document's own code.
        const std::int32_t contract = numberOf(byGroup ? row.GroupNum : row.ContractNum);
        const QString code = numberOf(row.BookingNum) != 0 ? row.BookingClient
                             : contract != 0               ? (byGroup ? row.GroupContractCustomer : row.ContractCustomer)
                                                           : row.CustCode;
        return td("customer", html(code));
    }

    // Sections 12 to 15 (with void rows) and 17 to 20 (every document counted).
    void payments(const Section& s, const List& rows, bool refunds)
    {
        tableStart(s.title, s.tableId);
        m_out << u"<td class='transaction'>TRANSACTION #</td>"_s << u"<td class='documentnum'>DOC NO</td>"_s
              << td("customer", caption(Captions()->CustomerCaption())) << u"<td class='booking'>BOOKING #</td>"_s
              << u"<td class='booking'>CONTRACT #</td>"_s << u"<td class='amount'>AMOUNT</td>"_s << u"</tr>"_s;
        Currency total;
        // The contract refunds name their contract in GroupNum, so both the number shown and the
        // customer are taken from there.
        const bool byGroup = s.number == 19 || s.number == 20;
        for (const ListRow& item : rows) {
            const DocRow& row = *item.doc;
            const std::optional<std::int32_t>& contract = byGroup ? row.GroupNum : row.ContractNum;
            const QString id = td("transaction", QString::number(row.Id));
            // The cells shared by a document's row and its void row, built once so that the two
            // always match.
            const QStringList behind = {customerCell(row, byGroup),
                                        td("booking", QString::number(numberOf(row.BookingNum))),
                                        td("contract", QString::number(numberOf(contract)))};
            m_out << u"<tr>"_s << id << td("documentnum", html(row.DocumentNum)) << behind
                  << td("amount", amount(row.Price1)) << u"</tr>"_s;
            // A document that is not voided adds its amount and is done. With refunds this holds
            // for a voided one too: it is counted and gets no void row.
            if (refunds || !m_facts.voided.contains(row.Id)) {
                total += row.Price1;
                continue;
            }
            // The voided document has added nothing to the total, which agrees with the two rows
            // shown: 50.00 and -50.00 cancel out.
            m_out << u"<tr>"_s << id << u"<td class='documentnum'>VOID</td>"_s << behind
                  << td("amount", amount(-row.Price1)) << u"</tr>"_s;
        }
        totalRow(5, total);
        m_out << u"</table>"_s << u"</p>"_s;
        m_page += total;
    }

    void unallocated(const Section& s, const List& rows)
    {
        tableStart(s.title, s.tableId);
        m_out << u"<td class='transaction'>TRANSACTION #</td>"_s << u"<td class='documentnum'>DOC NO</td>"_s
              << td("customer", caption(Captions()->CustomerCaption())) << u"<td class='amount'>AMOUNT</td>"_s
              << u"</tr>"_s;
        Currency total;
        for (const ListRow& item : rows) {
            const DocRow& row = *item.doc;
            const QString document = td("documentnum", html(row.DocumentNum));
            const QString customer = td("customer", html(row.CustCode));
            m_out << u"<tr>"_s << td("transaction", QString::number(row.Id)) << document << customer
                  << td("amount", amount(row.Price1)) << u"</tr>"_s;
            // Voids work as in sections 12 to 15, except that the word stands in the first column
            // in place of the ID.
            if (!m_facts.voided.contains(row.Id)) {
                total += row.Price1;
                continue;
            }
            m_out << u"<tr>"_s << u"<td class='transaction'>Void</td>"_s << document << customer
                  << td("amount", amount(-row.Price1)) << u"</tr>"_s;
        }
        // This total is printed only and never reaches the page total.
        totalRow(3, total);
        m_out << u"</table>"_s << u"</p>"_s;
    }

    void deposits(const Section& s, const List& rows)
    {
        // Section 21 prints its subtotals by type but no overall total, and adds nothing to the
        // page.
        const bool counted = s.number != 21;
        tableStart(s.title, s.tableId);
        m_out << u"<td class='deposit'>DEPOSIT</td>"_s << u"<td class='booking'>BOOKING #</td>"_s
              << u"<td class='contract'>CONTRACT #</td>"_s << u"<td class='documentnum'>DOC NO</td>"_s
              << u"<td class='customer'>CUSTOMER</td>"_s << u"<td class='amount'>AMOUNT</td>"_s << u"</tr>"_s;
        Currency group;
        Currency total;
        // Starting from the first row's type keeps an empty subtotal from being printed ahead of
        // it.
        std::int16_t type = rows.front().doc->Type;
        // A Null number leaves the cell blank, whereas payments() prints 0 for it.
        const auto stored = [](const std::optional<std::int32_t>& v) { return v ? QString::number(*v) : QString(); };
        for (const ListRow& item : rows) {
            const DocRow& row = *item.doc;
            // Works only because listsOf has sorted the rows by type. Rows of types 3, 3 and 6
            // with 10.00, 20.00 and 5.00 give subtotals of 30.00 and 5.00, and a total of 35.00.
            if (row.Type != type) {
                totalRow(5, group);
                m_out << u"<tr>"_s << u"<td colspan='6'>&nbsp;</td>"_s << u"</tr>"_s;
                group = Currency();
                type = row.Type;
            }
            const QStringList behind = {td("booking", stored(row.BookingNum)), td("contract", stored(row.ContractNum)),
                                        td("documentnum", html(row.DocumentNum)), customerCell(row, false)};
            m_out << u"<tr>"_s << td("deposit", GetDepositTypeText(row.Type)) << behind
                  << td("amount", amount(row.Price1)) << u"</tr>"_s;
            // Both rows are printed, but neither the subtotal nor the total changes.
            if (m_facts.voided.contains(row.Id)) {
                m_out << u"<tr>"_s << u"<td class='deposit'>Void</td>"_s << behind
                      << td("amount", amount(-row.Price1)) << u"</tr>"_s;
                continue;
            }
            group += row.Price1;
            total += row.Price1;
        }
        // The loop prints a subtotal only when the type changes, so the last group is printed
        // here.
        totalRow(5, group);
        if (counted) {
            totalRow(5, total);
            m_page += total;
        }
        m_out << u"</table>"_s;
    }

    // The selectors use the table ids from kSections and those written directly, "sales" and
    // "deposits". A changed id loses its column widths and alignment without any error.
    static constexpr const char* kStyle[] = {
        "div.header1 {color: darkblue; font-size: 20px; font-weight: bold; padding: 10px;}",
        "div.header2 {color: darkblue; font-size: 14px; font-weight: bold; padding: 3px;}",
        "table {border: 1px solid darkblue; width: 600px;}",
        "table tr.header {background: darkblue; color: white; font-weight: bold;}",
        "table tr.footer {color: darkblue; font-weight: bold;}",
        "table tr.footer td {border-top: 1px solid darkblue;}",
        "table td {font-size: 11px;}",
        "table td.total {color: darkblue; font-weight: bold; border-top: 1px solid darkblue; text-align: right;}",
        "table#sales {}",
        "table#sales td.num {text-align: right;}",
        "table#accsales {}",
        "table#accsales td.transaction {width: 30%;}",
        "table#accsales td.documentnum {width: 30%;}",
        "table#accsales td.customer {width: 20%;}",
        "table#accsales td.amount {width: 20%;text-align: right;}",
        "table#ihsales {}",
        "table#ihsales td.transaction {width: 20%;}",
        "table#ihsales td.documentnum {width: 20%;}",
        "table#ihsales td.itemcode {width: 20%;}",
        "table#ihsales td.customer {width: 20%;}",
        "table#ihsales td.amount {width: 20%;text-align: right;}",
        "table#accpayments {}",
        "table#accpayments td.transaction {width: 20%;}",
        "table#accpayments td.documentnum {width: 20%;}",
        "table#accpayments td.customer {width: 15%;}",
        "table#accpayments td.booking {width: 20%;}",
        "table#accpayments td.contract {width: 20%;}",
        "table#accpayments td.amount {width: 15%;text-align: right;}",
        "table#deposits td.deposit {width: 10%;}",
        "table#deposits td.booking {width: 15%;}",
        "table#deposits td.contract {width: 15%;}",
        "table#deposits td.documentnum {width: 15%;}",
        "table#deposits td.customer {width: 40%;}",
        "table#deposits td.amount {width: 15%;text-align: right;}",
        "table#unallocated {}",
        "table#unallocated td.transaction {width: 20%;}",
        "table#unallocated td.documentnum {width: 20%;}",
        "table#unallocated td.customer {width: 15%;}",
        "table#unallocated td.booking {width: 20%;}",
        "table#unallocated td.amount {width: 15%;text-align: right;}",
        "table#negative {}",
        "table#negative td.transaction {width: 20%;}",
        "table#negative td.documentnum {width: 20%;}",
        "table#negative td.customer {width: 15%;}",
        "table#negative td.booking {width: 20%;}",
        "table#negative td.contract {width: 20%;}",
        "table#negative td.amount {width: 15%;text-align: right;}",
    };

    QString m_shift;
    QString m_description;
    const ShiftFacts& m_facts;
    const Lists& m_lists;
    // Grows as the sections are written, and is printed in the footer at the very end.
    Currency m_page;
    // The page in pieces, often single cells and not whole lines.
    QStringList m_out;
    QHash<QString, ChargeCells> m_chargeCells;
    QHash<std::int32_t, QString> m_qtyCells;
    // Keyed by the scaled integer of the amount, so equal amounts share one cell.
    QHash<std::int64_t, QString> m_chargeAmountCells;
};

// The lists of one entry type, split from the shift's documents read once.
Lists listsOf(std::int32_t entry, const ShiftFacts& facts)
{
    Lists lists;
    // The description of each charge code as the lines spell it: codes compare without case, and
    // the same few codes come on thousands of lines.
    QHash<QString, const QString*> described;
    // The documents come by ID, so each list starts out in that order.
    for (const DocRow& d : facts.documents) {
        if (d.EntryType != entry)
            continue;
        if (isCashSale(d)) {
            // A cash sale without lines does not enter section 1, and so its Price1 is not in that
            // total either.
            const auto charges = facts.lines.constFind(d.Id);
            if (charges != facts.lines.cend())
                for (const auto& [code, charge] : *charges) {
                    auto known = described.find(code);
                    // A code without a rate is remembered as null, so it too is looked up only
                    // once. The pointers lead into facts.rates, which does not change during the
                    // call.
                    if (known == described.end()) {
                        const auto rate = facts.rates.constFind(code.toUpper());
                        known = described.insert(code, rate == facts.rates.cend() ? nullptr : &*rate);
                    }
                    if (*known)   // a charge no longer set up is not listed
                        lists[1].push_back({&d, code, **known, charge.qty, charge.amount});
                }
        }
        // Runs for cash sales as well and does not stop at the first match, since the sections may
        // overlap.
        for (const Section& s : kSections)
            if (s.picks(d) && (s.join != Join::Booking || d.HasBooking) && (s.join != Join::Group || d.HasGroup))
                lists[static_cast<std::size_t>(s.number)].push_back({&d, {}, {}, 0, {}});
    }
    // Applies to the deposit sections 21 to 23, whose subtotals need equal types side by side. The
    // sort is stable, so documents with the same type and booking stay in ID order.
    for (const Section& s : kSections)
        if (s.byTypeAndBooking)
            std::stable_sort(lists[static_cast<std::size_t>(s.number)].begin(),
                             lists[static_cast<std::size_t>(s.number)].end(), [](const ListRow& a, const ListRow& b) {
                                 // Compares the type first and then the booking, with Null counted
                                 // as 0: (4, 12), (5, 3), (4, 7) becomes (4, 7), (4, 12), (5, 3).
                                 return std::pair(a.doc->Type, numberOf(a.doc->BookingNum)) <
                                        std::pair(b.doc->Type, numberOf(b.doc->BookingNum));
                             });
    return lists;
}

QStringList pageOf(const QString& shift, std::int32_t entry, const QString& description, const ShiftFacts& facts)
{
    const Lists lists = listsOf(entry, facts);
    // No rows means no page at all: the empty result is what Pages() uses to skip an entry type.
    if (std::all_of(lists.begin(), lists.end(), [](const List& l) { return l.empty(); }))
        return {};
    // The captions are created on first use and stay for later pages. PageWriter uses the pointer
    // without checking it.
    if (!Captions())
        Captions() = std::make_unique<clsCaptions>();
    return PageWriter(shift, description, facts, lists).write();
}

struct EntryType {
    std::int32_t number;
    QString description;
};

// Lists the entry types in the order of their pages. Those whose DC is 'D' are left out, and the
// separate test for Null is needed because a comparison with Null is not true in SQL.
std::vector<EntryType> creditEntryTypes()
{
    std::vector<EntryType> types;
    const db::RecordsetPtr rs = open(
        u"SELECT EntryType, Description FROM CashbookEntryType WHERE DC <> 'D' OR DC IS NULL ORDER BY EntryType"_s, {});
    for (; !rs->eof(); rs->moveNext())
        types.push_back({fields::readInt32(rs->field(0).value()), fields::readPlain(rs->field(1).value())});
    rs->close();
    // Entry type 0 is the till's when none was chosen: a company without the cash book's entry
    // types (no accounting package to bring them) has all its documents under it. Unless the
    // company made 0 an entry type of its own, those documents get a page of their own first.
    const db::RecordsetPtr own = open(u"SELECT COUNT(*) FROM CashbookEntryType WHERE EntryType = 0"_s, {});
    // The count looks at the whole table and not at the filtered list. A type 0 with DC 'D' is
    // therefore the company's own as well, and its documents get no page.
    const bool zeroIsOwn = !own->eof() && fields::readInt32(own->field(0).value()) > 0;
    own->close();
    if (!zeroIsOwn)
        types.insert(types.begin(), {0, u"No Entry Type"_s});
    return types;
}

} // namespace

QStringList DetailedShiftSummary::PageLines(const QString& shiftNumber, std::int32_t entryType,
                                            const QString& description)
{
    // Reads the whole shift for this one page. For several entry types Pages() is cheaper, as it
    // shares one set of facts.
    const ShiftFacts facts(shiftNumber);
    return pageOf(shiftNumber, entryType, description, facts);
}

std::vector<QStringList> DetailedShiftSummary::Pages(const QString& shiftNumber)
{
    std::vector<QStringList> pages;
    // Declared outside the loop so that the shift is read once and every page shows the same state
    // of it.
    const ShiftFacts facts(shiftNumber);
    for (const EntryType& type : creditEntryTypes()) {
        QStringList page = pageOf(shiftNumber, type.number, type.description, facts);
        // Pages without rows are dropped, so a page's position does not tell its entry type.
        if (!page.isEmpty())
            pages.push_back(std::move(page));
    }
    return pages;
}

int& DetailedShiftSummary::PauseMilliseconds()
{
    // The static is returned by reference, so a caller can change the pause for all later
    // printing. With 0 or less there is none.
    static int pause = 1000;
    return pause;
}

void DetailedShiftSummary::PrintDetailedShiftSummary(const QString& shiftNumber)
{
    // All pages are built before the first is opened, so a failing query leaves nothing half
    // printed.
    const std::vector<QStringList> pages = Pages(shiftNumber);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Each page has a file name of its own, so a later one does not overwrite a page just
        // opened. Three pages give TempReport.html, TempReport2.html and TempReport3.html.
        const QString name = i == 0 ? u"TempReport.html"_s : u"TempReport%1.html"_s.arg(i + 1);
        OpenDocument(WriteTempReport(pages[i], name));
        // Blocks the calling thread after each page, the last one included, so three pages at the
        // default setting take at least three seconds.
        if (PauseMilliseconds() > 0)
            QThread::msleep(static_cast<unsigned long>(PauseMilliseconds()));
    }
}

} // namespace qb
