/*
 * Runs crOccupantListing against a small seeded company database and compares its rows and
 * headings. The fixture seeds items, customers, persons and tags; the period test adds bookings,
 * while the listing tests hand over a collCustomers collection. The report's public fields are set
 * first, then a Generate method and DisplayReport are called, and the rows are read back through
 * data(). The last test goes through a ReportDesigner, with the report, the filter property and
 * the generating method all given by name.
 */
#include "reports/crOccupantListing.h"

#include "reports/ReportDesigners.h"

#include "bookings/BookingFixture.h"
#include "customers/collCustomers.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class OccupantListingTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('U1', 'Unit one', 'Serial'), "_s
                          u"('U2', 'Unit two', 'Serial'), ('U3', 'Unit three', 'Serial')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Ann'), ('C2', 'Cy'), ('C3', 'Di')"_s);
        ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, IdNumber, FirstName, LastName) VALUES "_s
                          u"('C1/001', 'C1', 'ID1', 'Ann', 'A'), ('C1/002', 'C1', NULL, 'Ben', 'A'), "_s
                          u"('C2/001', 'C2', 'ID9', 'Cy', 'C')"_s);
        // C2 has no CustomerDetails row; C3 no persons.
        ExecuteCompanySql(u"INSERT INTO CustomerDetails (CustCode, DefaultPersonId) VALUES ('C1', 'C1/002')"_s);
        // T2 goes in before T1 although the expected rows have T1 first, so the order of insertion
        // cannot pass for the report's sorting. Ben has no tag row and still gets one row with an
        // empty tag.
        ExecuteCompanySql(u"INSERT INTO TagAllocationOccupant (PersonId, TagNum) VALUES ('C1/001', 'T2'), "_s
                          u"('C1/001', 'T1'), ('C2/001', 'T9')"_s);
    }
    // The client text becomes 'Name C1' while CustomerMaster holds 'Ann', so the rows tell which
    // source was used: the period variant shows the booking's own text, the listing variant the
    // customer's.
    static void booking(std::int32_t number, const QString& item, const QString& client, const QString& status,
                        const QString& arrival, const QString& departure)
    {
        insertBooking(number, item, status, arrival, departure);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = '%1', ClientDescription = 'Name %1' WHERE BookingNumber = %2"_s
                              .arg(client)
                              .arg(number));
    }
    // Joins the fields by position, so the tests depend on the report's column order. Null and
    // empty text both come out empty, and no recordset gives an empty list.
    static QStringList records(crOccupantListing& r)
    {
        QStringList out;
        const db::RecordsetPtr rs = r.data();
        if (!rs)
            return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fields << (rs->field(i).value().isNull() ? QString() : rs->field(i).value().toString());
            out << fields.join(u'|');
        }
        return out;
    }
};

TEST_F(OccupantListingTest, PeriodVariantListsThePersonsOfEachBooking)
{
    booking(1, u"U1"_s, u"C1"_s, u"L"_s, u"1 February 2024"_s, u"10 February 2024"_s);
    booking(2, u"U2"_s, u"C1"_s, u"D"_s, u"20 February 2024"_s, u"1 March 2024"_s);   // the customer's second booking
    booking(3, u"U3"_s, u"C2"_s, u"L"_s, u"1 February 2024"_s, u"10 February 2024"_s);   // an item not chosen
    // Bookings 4 and 5 have a chosen item, the dates of booking 1 and a customer with a person, so
    // their status keeps them out.
    booking(4, u"U1"_s, u"C2"_s, u"C"_s, u"1 February 2024"_s, u"10 February 2024"_s);
    booking(5, u"U1"_s, u"C2"_s, u"P"_s, u"1 February 2024"_s, u"10 February 2024"_s);
    booking(6, u"U1"_s, u"C3"_s, u"L"_s, u"20 January 2024"_s, u"1 February 2024"_s);   // no persons
    // Arrives on dateTo itself and departs after it, and is still listed: the last day belongs to
    // the period.
    booking(7, u"U2"_s, u"C2"_s, u"L"_s, u"29 February 2024"_s, u"3 March 2024"_s);
    crOccupantListing r;
    r.dateFrom = DateTime::fromDate(QDate(2024, 2, 1));
    r.dateTo = DateTime::fromDate(QDate(2024, 2, 29));
    r.Items = {u"U1"_s, u"U2"_s};
    r.HeadingText = u"OCCUPANT TAGS IN USE"_s;
    r.GenerateReport();
    ASSERT_TRUE(r.DisplayReport());
    const QString one = u"U1 - Unit one|C1 - Name C1|1|01/02/2024|10/02/2024|"_s;
    const QString two = u"U2 - Unit two|C1 - Name C1|2|20/02/2024|01/03/2024|"_s;
    // Ann's two tags give two rows and Ben one, so bookings 1 and 2 fill rows 1 to 3 and 4 to 6,
    // and booking 7 is row 7. The closing True stands on Ben alone, whose id C1/002 is the
    // DefaultPersonId of C1.
    EXPECT_EQ(records(r).join(u'\n').toStdString(),
              (u"1|"_s + one + u"ID1|Ann|A|T1|\n2|"_s + one + u"ID1|Ann|A|T2|\n3|"_s + one + u"|Ben|A||True\n4|"_s + two +
               u"ID1|Ann|A|T1|\n5|"_s + two + u"ID1|Ann|A|T2|\n6|"_s + two + u"|Ben|A||True\n"_s +
               u"7|U2 - Unit two|C2 - Name C2|7|29/02/2024|03/03/2024|ID9|Cy|C|T9|"_s)
                  .toStdString());
    EXPECT_EQ(r.object(u"txtHeading"_s).text, u"OCCUPANT TAGS IN USE"_s);
    EXPECT_EQ(r.object(u"txtPeriod"_s).text, u"Report for the period 1 February 2024 to 29 February 2024"_s);
    EXPECT_TRUE(r.object(u"txtPeriod"_s).visible);

    // Same dates but no Items: an empty selection finds nothing rather than standing for every
    // item. The message box is scripted beforehand because the run brings it up.
    test::prompts().expectMsgBox(u"No results found."_s);
    crOccupantListing none;
    none.dateFrom = r.dateFrom;
    none.dateTo = r.dateTo;
    none.GenerateReport();
    EXPECT_FALSE(none.DisplayReport());
}

TEST_F(OccupantListingTest, ListingVariantByTagFilter)
{
    collCustomers customers;
    customers.LoadAllCustomers();
    struct Case {
        std::int16_t filter;
        const char* heading;
        const char* expected;
    };
    // The leading number counts customers here, not rows: Ann's rows and Ben's all carry 1. C3 has
    // no persons and does not appear. Filters 0 to 2 replace HeadingText with their own heading; 3
    // keeps the given text and lists the same rows as 0.
    const Case cases[] = {
        {0, "OCCUPANT LISTING", "1|C1 - Ann|ID1|Ann|A|T1|\n1|C1 - Ann|ID1|Ann|A|T2|\n1|C1 - Ann||Ben|A||True\n2|C2 - Cy|ID9|Cy|C|T9|"},
        {1, "OCCUPANTS WITH TAG NUMBERS", "1|C1 - Ann|ID1|Ann|A|T1|\n1|C1 - Ann|ID1|Ann|A|T2|\n2|C2 - Cy|ID9|Cy|C|T9|"},
        {2, "OCCUPANTS WITHOUT TAG NUMBERS", "1|C1 - Ann||Ben|A||True"},
        {3, "AS SET", "1|C1 - Ann|ID1|Ann|A|T1|\n1|C1 - Ann|ID1|Ann|A|T2|\n1|C1 - Ann||Ben|A||True\n2|C2 - Cy|ID9|Cy|C|T9|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        crOccupantListing r;
        r.Customers = &customers;
        r.FilterId = c.filter;
        r.HeadingText = u"AS SET"_s;
        r.GenerateListingReport();
        ASSERT_TRUE(r.DisplayReport());
        QStringList listed;
        // The listing fills the customer and person fields only.
        for (const QString& rec : records(r)) {
            // Fields 3 to 5 hold the booking number and dates in the period variant and must be
            // blank here; field 1, the item, is dropped without a check.
            const QStringList f = rec.split(u'|');
            EXPECT_EQ(f.mid(3, 3).join(u'|'), u"||"_s);
            listed << (QStringList{f[0], f[2]} + f.mid(6)).join(u'|');
        }
        EXPECT_EQ(listed.join(u'\n').toStdString(), c.expected);
        EXPECT_EQ(r.object(u"txtHeading"_s).text, QString::fromLatin1(c.heading));
        EXPECT_FALSE(r.object(u"txtPeriod"_s).visible);
        EXPECT_FALSE(r.section(3).object(u"Text1"_s).visible);
    }
}

// The report selection window makes the listing by name and drives it through its properties.
TEST_F(OccupantListingTest, ReportSelectionMakesTheListingByName)
{
    RegisterLandedReportDesigners();
    ASSERT_TRUE(MakeReportDesigner(u"DRCustomerCustomStatement"_s));
    const std::unique_ptr<ReportDesigner> d = MakeReportDesigner(u"crOccupantListing"_s);
    ASSERT_TRUE(d);
    collCustomers customers;
    customers.LoadAllCustomers();
    d->setCustomers(customers);
    d->setProperty(u"FilterId"_s, Variant(std::int16_t{2}));
    d->Generate(u"GenerateListingReport"_s);
    ASSERT_TRUE(d->DisplayReport());
    ASSERT_TRUE(d->Report());
    EXPECT_EQ(d->Report()->object(u"txtHeading"_s).text, u"OCCUPANTS WITHOUT TAG NUMBERS"_s);
}

} // namespace
} // namespace qb
