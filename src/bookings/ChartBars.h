#pragma once
// The booking chart's bars: one per booking line departing within the chart's range, read in one
// pass, reloaded one by one from the change log, with their captions and the status legend that
// filters them. A bar keeps the index of its item row; its place on screen follows from the view.

#include "bookings/ChartGeometry.h"
#include "platform/types/Currency.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qb {

class ChartRows;
class clsReminderParameter;
struct ChartBarTables;

// A booking's customer, kept once per customer code however many bars it has.
struct ChartCustomer {
    QString Number;
    std::array<QString, 5> Address;
    std::array<QString, 5> UserDefined;
    QString Telephone, Fax, CellPhone, Email;
};

// A text that many bars share (an item code, a status, a client's caption form): a pointer to one
// copy of it, kept for the program's life, so that a bar copies and drops it without touching a
// reference count. A load of 100,000 bars holds some thousands of distinct texts. Each distinct
// text also has a small number of its own (the empty text 0), by which tables can be indexed.
class ChartText {
public:
    ChartText() : m_node(&empty()) {}
    ChartText(const QString& text);   // NOLINT: a text is a ChartText, as a QString is

    const QString& str() const { return m_node->Text; }
    operator const QString&() const { return m_node->Text; }   // NOLINT
    bool isEmpty() const { return m_node->Text.isEmpty(); }
    qsizetype size() const { return m_node->Text.size(); }
    std::uint32_t id() const { return m_node->Id; }

    // Each distinct text has one copy, so equal texts are the same copy.
    friend bool operator==(const ChartText& a, const ChartText& b) { return a.m_node == b.m_node; }
    friend bool operator==(const ChartText& a, const QString& b) { return a.m_node->Text == b; }
    friend bool operator==(const ChartText& a, QStringView b) { return a.m_node->Text == b; }

private:
    struct Node {
        QString Text;
        std::uint32_t Id = 0;
    };
    static const Node& empty();
    const Node* m_node;
};

// A bar as the full load reads it holds the columns it is drawn from; the later columns of its
// booking (from RANumber to CostToReservation below) wait, LatePending, until ChartBars reads them
// for a bar that shows them (its menu, its hover tip, the caption of a provisional bar).
struct ChartBookingBar {
    std::int32_t BookingNumber = 0;
    std::int32_t RANumber = 0;
    ChartText ClientDescription;   // ampersands doubled, as captions show it
    std::int16_t DaysShown = 0;
    std::int32_t StartColumn = 0;
    ChartText ItemCode;
    std::int32_t Row = -1;       // index of its item row; -1 parked (no row)
    std::int32_t Colour = 0;
    bool HasLabel = false;       // drawn in view at the last redraw
    std::int32_t SubhireNum = 0;
    std::int32_t GroupNumber = 0;
    std::int32_t ReplacedBy = 0;
    QString InvoiceNum;
    QString SubhireInvoiceNum;
    // The sub-hire's supplier document was filed: with a number or, by a package user without a
    // supplier series, without one.
    bool SubhireInvoiced = false;
    bool Raised = false;
    Currency DepositPaid;
    QDate DepDateDue;
    QDate ProvDateDue;
    ChartText Status;
    bool TariffToReservation = false;
    bool CostToReservation = false;
    std::int32_t Customer = -1;  // index into ChartBars::Customers(); -1 when the client is no customer
    bool LatePending = false;    // the late columns not read yet
    bool ContainerDeposit = false;   // Raised, DepositPaid and DepDateDue are its contract container's
};

// The legend: entries 0 to 6 stand for the status entries 0, 1, 2, 3, 4, 11 and 5; entry 7 for
// none and is hidden. Its check boxes filter the bars: a bar shows when the first entry carrying
// its colour is ticked. At first the cancelled entry is clear and the others ticked.
struct ChartLegend {
    struct Entry {
        std::int32_t StatusIndex = -1;
        std::int32_t Colour = -1;   // -1: carries no colour
        QString Text;
        bool Ticked = true;
    };
    static constexpr int EntryCount = 8;
    std::array<Entry, EntryCount> Entries;

    ChartLegend();
    // Takes the colours and texts of the status table as it stands.
    void FillFromStatusTable();
    bool Shows(std::int32_t colour) const;
};

// The caption of a bar and whether it carries the overdue-deposit mark (white text).
struct BarCaption {
    QString Text;
    bool OverdueDeposit = false;
};
BarCaption CaptionOf(const ChartBookingBar& bar, const clsReminderParameter* reminders, const QDate& today);

class ChartBars {
public:
    struct Context {
        ChartDateRange Range;
        const ChartRows* Rows = nullptr;
        const clsReminderParameter* Reminders = nullptr;
        std::function<void(std::int16_t percent)> Progress;   // at most about 100 times a load
    };

    // The full load: every booking departing within the range, in booking-number order. Sets
    // LastUpdateLogId before reading, so that a change logged meanwhile comes with the next refresh.
    void LoadAll(const Context& context);
    // Loads or reloads one booking's bar; gives its index, or 0 when the booking has no bar (gone,
    // departing outside the range, or covering no day), in which case a bar it had is removed.
    std::int32_t LoadBar(std::int32_t bookingNumber, const Context& context);
    // Reloads the bars of the bookings logged since LastUpdateLogId (each once) and moves the mark;
    // gives the booking numbers reloaded.
    std::vector<std::int32_t> RefreshChanged(const Context& context);
    // The late columns of the bars given that still lack them, in one statement for many bars.
    void ReadLateColumns(const std::vector<std::int32_t>& bars);
    // The bar with its late columns read.
    const ChartBookingBar& WithLateColumns(std::int32_t index);
    // What the captions of the bars about to be painted need: the deposit of the provisional ones
    // while the overdue-deposit warning is on.
    void ReadLateColumnsForCaptions(const std::vector<std::int32_t>& bars, const clsReminderParameter* reminders);
    // Puts every bar on the row of its item (the first row with exactly its code).
    void PlaceOnRows(const ChartRows& rows);
    void Remove(std::int32_t index);
    // Adds a bar as it is (row and label as given); gives its index.
    std::int32_t Append(const ChartBookingBar& bar);
    void Clear();

    // Bars count from 1; Bar(0) is never a bar.
    std::int32_t Count() const { return static_cast<std::int32_t>(m_bars.size()) - 1; }
    const ChartBookingBar& Bar(std::int32_t index) const { return m_bars[static_cast<std::size_t>(index)]; }
    ChartBookingBar& Bar(std::int32_t index) { return m_bars[static_cast<std::size_t>(index)]; }
    // The lowest index of the booking's bar; 0 when none.
    std::int32_t IndexOf(std::int32_t bookingNumber) const;
    const std::vector<ChartCustomer>& Customers() const { return m_customers; }
    const ChartCustomer* CustomerOf(const ChartBookingBar& bar) const;
    std::int32_t LastUpdateLogId() const { return m_lastUpdateLogId; }

    // The bars of a row that cover some day from firstDay to lastDay, by start column.
    std::vector<std::int32_t> BarsInView(std::int32_t row, std::int32_t firstDay, std::int32_t lastDay) const;

    static std::int32_t GetLastUpdateLogId();
    static std::int32_t CountDepartingBookings(const ChartDateRange& range);
    // The full load's statements in Jet SQL: the count, and the bar read over the drawn columns.
    static QString CountStatement(const ChartDateRange& range);
    static QString BarStatement(const ChartDateRange& range);

private:
    void rebuildRows() const { indexRows(false); }
    // The row index, with each bar placed on its row first when `place` is set (one pass over the
    // bars for both: a row load re-places every bar held).
    void indexRows(bool place) const;
    // What the row index needs of a bar, gathered in one pass (or as the full load fills them).
    struct RowKey {
        std::int32_t Row, StartColumn, DaysShown;
    };
    void indexFrom(const std::vector<RowKey>& keys) const;
    // The bars are placed by the rows' current texts: forgotten by any change of a bar but a
    // full load.
    void placedBy(const ChartRows* rows) const;
    void notPlaced() const { m_placedValid = false; }
    void rebuildNumbers() const;
    void staleAll()
    {
        m_rowsStale = m_numbersStale = true;
        m_placedValid = false;
    }
    // A bar added, removed or reloaded: the row index is rebuilt, and a row load places all.
    void barsChanged()
    {
        m_rowsStale = true;
        m_placedValid = false;
    }
    void loadCustomers(const QString& filter);
    std::int32_t customerOf(const QString& clientCode) const;

    std::vector<ChartBookingBar> m_bars = std::vector<ChartBookingBar>(1);
    std::shared_ptr<ChartBarTables> m_tables;   // the full loads' repeated texts
    std::vector<ChartCustomer> m_customers;
    QHash<QString, std::int32_t> m_customerIndex;   // by the folded number
    QHash<QString, std::int32_t> m_customerExact;   // by the number as stored
    const ChartRows* m_rows = nullptr;
    std::int32_t m_lastUpdateLogId = 0;
    // The row index and the number index go stale apart: a refresh replacing, adding or removing
    // one bar keeps the number index up to date in place instead of rebuilding both each time.
    mutable bool m_rowsStale = true;
    mutable bool m_numbersStale = true;
    // (booking number, bar index), in that order.
    mutable std::vector<std::pair<std::int32_t, std::int32_t>> m_byNumber;
    // The bars of row r are m_rowBars[m_rowStart[r]] up to m_rowStart[r + 1], by start column.
    mutable std::vector<std::int32_t> m_rowBars;
    mutable std::vector<std::int32_t> m_rowStart;
    mutable std::vector<std::int32_t> m_rowLongest;   // the most days a bar of the row shows
    // The rows' first row of each text and their count when every bar was last placed: a row
    // load placing each code where it was before leaves the bars and their index as they are.
    mutable std::vector<std::int32_t> m_placedByText;
    mutable std::size_t m_placedRowCount = 0;
    mutable bool m_placedValid = false;
};

} // namespace qb
