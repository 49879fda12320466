/*
 * Writes and looks up rows of HygieneServiceHistory for one booking. A delivery row records the
 * service done on arrival, and a row flagged as next service holds the due date that later
 * look-ups search for. The fixture stores the booking and fills a matching reservation object in
 * memory, from which the rows are built.
 */
#include "contracts/BulkIssueDatabase.h"
#include "contracts/HygieneServices.h"

#include "bookings/clsReservation.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HygieneServicesTest : public test::BulkIssueDatabase {
protected:
    void SetUp() override
    {
        BulkIssueDatabase::SetUp();
        sql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
            u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
            u"WebCreationTimeStamp, GroupNumber, PricePerItem, QtyMain) VALUES (501, 'HYG1', 0, 'D', 'C1', 'C', "
            u"#4 March 2024#, #08:00:00#, #31 March 2024#, #08:00:00#, #1 March 2024#, False, 0, #1 March 2024#, 40, "
            u"0, 1)"_s);
        // Set by hand and not loaded, so the expected rows below can be traced to these values
        // alone.
        line.setBookingNumber(501);
        line.setItemCode(u"HYG1"_s);
        line.setArrivalDate(DateTime::fromDate(QDate(2024, 3, 4)));
        line.setNextServiceDate(DateTime::fromDate(QDate(2024, 3, 11)));
        line.setPricePerService(Currency::fromDouble(45));
        line.setArrivalNotes(u"Gate code 4411"_s);
        line.setSiteNumber(u"S2"_s);
        line.setBranchID(3);
        line.setGroupNumber(40);
    }
    clsReservation line;
};

TEST_F(HygieneServicesTest, TheDeliveryRowCarriesThePriceAndNotesTheNextRowNeither)
{
    EXPECT_TRUE(HasNoServiceHistory(line));
    AddDeliveryServiceRow(line);
    EXPECT_FALSE(HasNoServiceHistory(line));
    AddNextServiceRow(line);
    // The next-service row has no service date yet, and a zero date reads back as 30/12/1899. It
    // has an amount of 0 and empty instructions, although the reservation carries both a price and
    // notes. The user 7 does not come from the reservation.
    EXPECT_EQ(rows(u"SELECT ItemCode, BookingNumber, ServiceType, ServiceDate, ServiceDueDate, ServiceAmount, Instructions, "
                   u"IsNextService, UserID, SiteNumber, BranchID, GroupNumber, OnService FROM HygieneServiceHistory "
                   u"ORDER BY ID"_s),
              (QStringList{u"HYG1:501:Deliver:04/03/2024:04/03/2024:45:Gate code 4411:False:7:S2:3:40:False"_s,
                           u"HYG1:501:Maint:30/12/1899:11/03/2024:0::True:7:S2:3:40:False"_s}));
}

TEST_F(HygieneServicesTest, TheNextServiceIsFoundOnlyOnItsDayAndFlag)
{
    // Same booking and same due date but with the flag off, so a hit below would mean that the
    // flag is ignored.
    AddDueServiceRow(line, line.NextServiceDate(), false);
    EXPECT_EQ(FindNextServiceRow(501, line.NextServiceDate()), -1);
    AddNextServiceRow(line);
    const std::int32_t next = value(u"SELECT MAX(ID) FROM HygieneServiceHistory"_s).toInt32();
    // The time of day in the argument is ignored: 01:00 on 11 March still finds the row. A day
    // later, or another booking number, does not.
    EXPECT_EQ(FindNextServiceRow(501, DateTime::fromDate(QDate(2024, 3, 11), QTime(1, 0))), next);
    EXPECT_EQ(FindNextServiceRow(501, DateTime::fromDate(QDate(2024, 3, 12))), -1);
    EXPECT_EQ(FindNextServiceRow(502, line.NextServiceDate()), -1);
    // A due date stored with a time of day is another day to the look-up.
    sql(u"UPDATE HygieneServiceHistory SET ServiceDueDate = #2024/03/11 10:00:00# WHERE ID = "_s +
        QString::number(next));
    EXPECT_EQ(FindNextServiceRow(501, line.NextServiceDate()), -1);

    // Removes the flagged and the unflagged row of the booking alike, which is why the history
    // counts as empty afterwards.
    DeleteServiceHistory(501);
    EXPECT_TRUE(HasNoServiceHistory(line));
}

} // namespace
} // namespace qb
