/*
 * Runs the maintenance due report for one branch on a handful of items and reads the result back
 * from the lines of the page. Items that should be left out stand beside two that should be
 * listed; the test then checks the codes, the way the cells are written and the column heading
 * that depends on DatabaseManages.
 */
#include "reports/MaintenanceDueReport.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class MaintenanceDueReportTest : public test::BookingFixture {};

TEST_F(MaintenanceDueReportTest, DueItemsOfTheBranchOnly)
{
    // Only A1 and B1 should be listed: C1 is disposed, D1 is in branch 8, E1 is not due, and ZGR1
    // is left out although its branch and flags match theirs. B1 goes in before A1, so the
    // expected order shows the sorting by code.
    for (const char* sql : {
             "INSERT INTO Item (Code, Description, Type, PlantNumber, Branch, Disposed, MaintenanceDue) VALUES "
             "('B1', ' Truck ', 'S', 'P1', 7, False, True), ('A1', 'Van', 'S', 'P2', 7, False, True), "
             "('C1', 'Sold', 'S', 'P3', 7, True, True), ('D1', 'Elsewhere', 'S', 'P4', 8, False, True), "
             "('ZGR1', 'Deposit', 'S', '', 7, False, True), ('E1', 'Not due', 'S', 'P5', 7, False, False)",
             "INSERT INTO ItemDetailsVehicle (Code, Unit, CurrentKM, RecurringMaintenanceValue, NextServiceKM) VALUES "
             "('B1', 'km', 14500, 5000, 15000)"})
        ExecuteCompanySql(QString::fromLatin1(sql));
    MaintenanceDueRequest r;
    r.BranchId = 7;
    r.DatabaseManages = 1;
    const ReportPage page = MaintenanceDueReport(r);
    const QString all = page.lines().join(u'\n');
    QStringList codes;
    // The code stands in the line after a bare row tag, between the first font tag and the next
    // bracket. Stopping one line short of the end keeps i + 1 inside the page.
    for (qsizetype i = 0; i + 1 < page.lines().size(); ++i)
        if (page.lines()[i] == u"<tr>"_s)
            codes << page.lines()[i + 1].section(u"<font size = 2>"_s, 1).section(u'<', 0, 0);
    EXPECT_EQ(codes, (QStringList{u"A1"_s, u"B1"_s}));
    EXPECT_TRUE(all.contains(u"<h1 align='center'>Branch </h1>"_s));
    EXPECT_TRUE(all.contains(u">PLANT</font>"_s));
    // Trimmed values; readings as plain numbers; no vehicle row leaves the cells empty.
    EXPECT_TRUE(all.contains(u"<td align = 'left' width = '30%'><font size = 2>Truck</font></td>\n"
                             u"<td align = 'left' width = '10%'><font size = 2>P1</font></td>\n"
                             u"<td align = 'left' width = '10%'><font size = 2>km</font></td>\n"
                             u"<td align = 'right' width = '10%'><font size = 2>14500</font></td>\n"
                             u"<td align = 'right' width = '10%'><font size = 2>5000</font></td>\n"
                             u"<td align = 'right' width = '10%'><font size = 2>15000</font></td>"_s))
        << all.toStdString();
    EXPECT_TRUE(all.contains(u"<font size = 2>P2</font></td>\n<td align = 'left' width = '10%'><font size = 2></font></td>"_s));

    // The same request runs again with only this value changed: 1 gave the heading PLANT, 4 gives
    // COLOR.
    r.DatabaseManages = 4;
    EXPECT_TRUE(MaintenanceDueReport(r).lines().join(u'\n').contains(u">COLOR</font>"_s));
}

} // namespace
} // namespace qb
