#include "reports/ContractEscalationsReport.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractEscalationsReportTest : public test::BookingFixture {
protected:
    static void costs(const char* values)
    {
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge) VALUES "_s +
                          QString::fromLatin1(values));
    }
    static QStringList rows(const ReportPage& page)
    {
        // Escalation rows as "code old new oldUnit newUnit inc% unitInc%", headings as "C n" and "B n".
        QStringList out;
        const QStringList& l = page.lines();
        for (qsizetype i = 0; i < l.size(); ++i) {
            if (l[i].startsWith(u"<td colspan = 2 align = 'right'><font size = 2>CONTRACT "_s))
                out << u"C "_s + l[i].section(u"CONTRACT "_s, 1).section(u'&', 0, 0);
            else if (l[i].startsWith(u"<td align = 'right'><i>"_s))
                out << u"B "_s + l[i].section(u' ', 4).section(u'&', 0, 0);
            else if (l[i] == u"<tr>"_s && i + 8 < l.size() && l[i + 1].startsWith(u"<td>"_s) &&
                     l[i + 3].startsWith(u"<td align = 'right'>"_s)) {
                QStringList cells{l[i + 1].mid(4).chopped(5)};
                for (int k = 3; k <= 8; ++k)
                    cells << l[i + k].section(u'>', 1).section(u'<', 0, 0);
                out << cells.join(u' ');
            }
        }
        return out;
    }
};

TEST_F(ContractEscalationsReportTest, StrictRisesAgainstTheBookingBeforeOfTheSameContractAndItem)
{
    // Contract 1, item A: three periods and a cancelled one between; item B after A; contract 2.
    insertBooking(1, u"A"_s, u"A"_s, u"1 January 2024"_s, u"31 January 2024"_s);
    insertBooking(2, u"A"_s, u"C"_s, u"1 February 2024"_s, u"29 February 2024"_s);
    insertBooking(3, u"A"_s, u"A"_s, u"1 March 2024"_s, u"31 March 2024"_s);
    insertBooking(4, u"A"_s, u"A"_s, u"1 April 2024"_s, u"30 April 2024"_s);
    insertBooking(5, u"B"_s, u"A"_s, u"1 January 2024"_s, u"31 January 2024"_s);
    insertBooking(6, u"B"_s, u"A"_s, u"1 January 2024"_s, u"31 January 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ContractId = 1"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ContractId = 2 WHERE BookingNumber = 6"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('RENT', ' Rent '), ('INS', 'Insurance')"_s);
    costs("(1, 0, 'INS', 1, 0), (1, 0, 'RENT', 2, 200), (1, 1, 'ZZ', 1, 1), (2, 0, 'RENT', 1, 999)");
    // 3 against 1 (2 cancelled): INS from 0 to 120, RENT equal.
    costs("(3, 0, 'INS', 1, 120), (3, 0, 'RENT', 2, 200)");
    // 4 against 3: RENT up with the quantity 0, INS down.
    costs("(4, 0, 'INS', 1, 100), (4, 0, 'RENT', 0, 250)");
    // 5 is item B and 6 contract 2: each starts afresh though its amounts are higher.
    costs("(5, 0, 'RENT', 1, 900), (6, 0, 'RENT', 1, 950)");

    ContractEscalationsRequest r;
    r.From = DateTime::fromDate(QDate(2024, 1, 1));
    r.To = DateTime::fromDate(QDate(2024, 12, 31));
    const QStringList expected{u"C 1"_s, u"B 3"_s, u"INS 0.00 120.00 0.00 120.00 120.0% 120.0%"_s, u"B 4"_s,
                               u"RENT 200.00 250.00 100.00 0.00 25.0% -100.0%"_s};
    EXPECT_EQ(rows(ContractEscalationsReport(r)), expected);
    EXPECT_TRUE(ContractEscalationsReport(r).lines().join(u'\n').contains(u"<td>RENT</td>\n<td>Rent</td>"_s));

    // The first booking of the period reports nothing.
    r.From = DateTime::fromDate(QDate(2024, 3, 1));
    EXPECT_EQ(rows(ContractEscalationsReport(r)),
              (QStringList{u"C 1"_s, u"B 4"_s, u"RENT 200.00 250.00 100.00 0.00 25.0% -100.0%"_s}));
}

} // namespace
} // namespace qb
