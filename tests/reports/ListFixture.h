/*
 * Builds on BookingFixture so that list report tests run against known branches, a fixed time and
 * a few short insert helpers. SetUp prepares the database and the branch table; a test then adds
 * items and booking lines and asks for a report with options(), whose period lies in March 2024.
 * rows() turns the finished page back into plain cell texts to compare. The pinned clock and
 * BusinessType() are state outside the fixture, so TearDown puts both back.
 */
#pragma once
// The list reports' database: equipment hire, two branches (Colour 10 "Cape Town, ZA" and 20),
// the clock pinned, and helpers for items and booking lines.

#include "bookings/BookingFixture.h"
#include "core/modGeneral/BranchTable.h"
#include "platform/system/Regional.h"
#include "reports/ListReportOptions.h"

#include <QRegularExpression>

namespace qb::test {

class ListFixture : public BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Branch (Colour, City, Country) VALUES (10, 'Cape Town', 'ZA'), "
                                         "(20, 'Durban', '')"));
        // Loaded after the INSERT, so that the table can pick up the two new branches.
        LoadBranchTable();
    }
    void TearDown() override
    {
        clock::unpin();
        BusinessType() = 2;
    }

    struct ItemRow {
        QString code;
        QString type = QStringLiteral("Serial");
        std::int32_t branch = 10;
        bool subhire = false, shown = true, link = false;
        std::int32_t category = 1;
        QString description = QStringLiteral("Desc");
    };
    // Fields a caller leaves out keep the ItemRow defaults, which put the item in branch 10, the
    // one options() asks for. The plant number is made from the code: V1 gets P-V1.
    static void insertItem(const ItemRow& i)
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type, Branch, SubhireItem, ShowOnGrid, "
                                         "IsLinkCode, ItemCategoryCode, ItemSubCategoryCode, PlantNumber, Disposed) VALUES (") +
                          SqlString(i.code) + QStringLiteral(", ") + SqlString(i.description) + QStringLiteral(", ") +
                          SqlString(i.type) + QStringLiteral(", ") + SqlNumber(i.branch) + QStringLiteral(", ") +
                          SqlBoolean(i.subhire) + QStringLiteral(", ") + SqlBoolean(i.shown) + QStringLiteral(", ") +
                          SqlBoolean(i.link) + QStringLiteral(", ") + SqlNumber(i.category) +
                          QStringLiteral(", 1, ") + SqlString(QStringLiteral("P-") + i.code) + QStringLiteral(", False)"));
    }
    static void item(const QString& code, std::int32_t category = 1) { insertItem({.code = code, .category = category}); }

    // A booking line of the item from one March day to another, at the times given.
    static void line(std::int32_t number, const QString& item, const QString& status, int from, int to,
                     const QString& out = QStringLiteral("08:00:00"), const QString& in = QStringLiteral("08:00:00"))
    {
        // insertBooking() is given no times here, so they are written afterwards to the row found
        // by its number: out goes to ArrivalTime, in to DepartureTime.
        insertBooking(number, item, status, day(from), day(to));
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET ArrivalTime = #") + out + QStringLiteral("#, DepartureTime = #") +
                          in + QStringLiteral("# WHERE BookingNumber = ") + SqlNumber(number));
    }

    static ListReportOptions options(int fromDay, int toDay)
    {
        ListReportOptions o;
        o.start = DateTime::fromDate(QDate(2024, 3, fromDay));
        o.end = DateTime::fromDate(QDate(2024, 3, toDay));
        o.branch = 10;
        // Reads the pinned clock, thus 20 March 2024 at 09:00 unless the test pins another time.
        o.printed = clock::now();
        return o;
    }
    static QString day(int d) { return QString::number(d) + QStringLiteral(" March 2024"); }

    // The rows of a page after its first table row, each as its cells' texts joined by "|".
    static QStringList rows(const QStringList& page, const QString& opening = QStringLiteral("<tr"))
    {
        // A letter or slash must follow the bracket, so a less-than sign before a digit or a space
        // stays in the text.
        const QRegularExpression tags(QStringLiteral("<[A-Za-z/][^>]*>"));
        QStringList out;
        QStringList cells;
        // Kept outside the loop over the lines, so a row may spread over several of them; a single
        // cell must open and close on one line.
        bool inRow = false;
        bool first = true;
        for (const QString& line : page) {
            QString rest = line;
            while (!rest.isEmpty()) {
                if (rest.startsWith(opening)) {
                    inRow = true;
                    cells.clear();
                }
                const qsizetype td = rest.indexOf(QStringLiteral("<td"));
                const qsizetype end = rest.indexOf(QStringLiteral("</tr>"));
                // A cell counts only if it comes before the row's end; otherwise, with two rows on
                // one line, the cells of the second would join the first.
                if (inRow && td >= 0 && (end < 0 || td < end)) {
                    const qsizetype close = rest.indexOf(QStringLiteral("</td>"), td);
                    cells << rest.mid(td, close - td).remove(tags).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
                    rest = rest.mid(close + 5);
                    continue;
                }
                if (inRow && end >= 0) {
                    if (!first)
                        out << cells.join(u'|');
                    first = false;
                    inRow = false;
                    rest = rest.mid(end + 5);
                    continue;
                }
                // Nothing more to take from this line; an open row goes on with the next one.
                break;
            }
        }
        return out;
    }
};

} // namespace qb::test
