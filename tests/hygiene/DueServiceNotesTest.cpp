/*
 * Checks how notes typed for due service visits reach the database. Each test adds visits, passes
 * rows naming some of them together with a scripted prompt, and reads back what was stored. Item
 * rows lead to instructions on the matching visits themselves, while site rows lead to a temporary
 * note kept by contract number. The last test covers the step before that, turning the text
 * columns of the two lists into such rows.
 */
#include "hygiene/DueServiceNotes.h"

#include "hygiene/HygieneFixture.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QDate kDue(2025, 3, 12);
const QDate kLater(2025, 3, 19);

class DueServiceNotesTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        // Default regional settings make the outcome independent of the machine: the last test
        // needs 12/03/2025 to read as 12 March.
        setRegional(RegionalSettings{});
    }

    // The defaults describe a visit still to be sent out for branch 3, so a test spells out just
    // what makes its visit different.
    struct Visit {
        const char* item;
        int booking = 1;
        QDate due = kDue;
        int branch = 3;
        bool issued = false;
        const char* site = "CUST01A";
        int contract = 10;
    };
    // An issued visit gets both a service date and the OnService flag; otherwise the date is an
    // empty DateTime and the flag is false. The contract is stored as GroupNumber.
    static void add(const Visit& v)
    {
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                          "IsNextService, OnService, BranchID, BookingNumber, GroupNumber) VALUES (?, ?, ?, ?, "
                          "False, ?, ?, ?, ?)"_s,
                          {Variant(QString::fromLatin1(v.item)), Variant(QString::fromLatin1(v.site)),
                           Variant(DateTime::fromDate(v.due)),
                           Variant(v.issued ? DateTime::fromDate(kDue) : DateTime()), Variant(v.issued),
                           Variant(std::int32_t{v.branch}), Variant(std::int32_t{v.booking}),
                           Variant(std::int32_t{v.contract})});
    }
    // An item row is matched by code, booking and due date, so its site and display line stay
    // empty.
    static DueNoteRow item(const char* code, const QDate& due = kDue, int booking = 1)
    {
        return {QString(), QString::fromLatin1(code), booking, QString(), DateTime::fromDate(due)};
    }
    // A site row is matched by site number and due date; it has no item, and its booking is 0.
    static DueNoteRow site(const char* number, const QDate& due)
    {
        return {QString(), QString(), 0, QString::fromLatin1(number), DateTime::fromDate(due)};
    }
    // Answers in turn; nullopt is Cancel. Records "position of total".
    DueNotePrompt answers(std::vector<std::optional<QString>> given)
    {
        // The question is recorded before the answer is picked, so the size less one is the index:
        // the second question takes given[1]. A question beyond the list throws from at(), which
        // fails the test.
        return [this, given](const DueNoteRow&, std::int16_t position, std::int16_t total) {
            asked << QString::number(position) + u" of "_s + QString::number(total);
            return given.at(static_cast<std::size_t>(asked.size() - 1));
        };
    }
    QStringList asked;
};

TEST_F(DueServiceNotesTest, InstructionsReachOnlyTheBranchsDueVisitsOfTheRowsItemBookingAndDate)
{
    add({"T1"});
    add({"T1", 1, kDue, 4});          // another branch
    add({"T1", 1, kDue, 3, true});    // sent out already
    add({"T1", 2});                   // another booking
    add({"T1", 1, kLater});           // another date
    EXPECT_TRUE(AddServiceInstructions({item("T1")}, 3, answers({u"Ring first"_s})));
    // Rows come back in the order they were added, so the one text belongs to the first visit, and
    // each null to a visit that differs from it in a single respect.
    EXPECT_EQ(rows(u"SELECT Instructions FROM HygieneServiceHistory ORDER BY ID"_s),
              (QStringList{u"Ring first"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s}));
}

TEST_F(DueServiceNotesTest, CancelOnTheSecondOfThreeKeepsTheFirstAndAsksNoMore)
{
    for (const char* code : {"T1", "T2", "T3"})
        add({code});
    // False reports the cancel. The first text survives it, so the answers are not saved or
    // dropped as one set.
    EXPECT_FALSE(AddServiceInstructions({item("T1"), item("T2"), item("T3")}, 3,
                                        answers({u"Gate code 12"_s, std::nullopt, u"never asked"_s})));
    EXPECT_EQ(asked, (QStringList{u"1 of 3"_s, u"2 of 3"_s}));
    EXPECT_EQ(rows(u"SELECT ItemCode, Instructions FROM HygieneServiceHistory ORDER BY ID"_s),
              (QStringList{u"T1|Gate code 12"_s, u"T2|<null>"_s, u"T3|<null>"_s}));
}

TEST_F(DueServiceNotesTest, SiteNotesKeepOneRowPerContractTheLastTextReplacingTheFirst)
{
    add({"T1", 1, kDue, 3, false, "CUST01A", 10});
    add({"T2", 2, kLater, 3, false, "CUST01A", 10});
    add({"T3", 3, kDue, 3, false, "CUST02A", 20});  // the first of its site: its contract takes the note
    add({"T4", 4, kDue, 3, false, "CUST02A", 21});
    add({"T5", 5, kDue, 4, false, "CUST03A", 30});  // another branch only: no note
    EXPECT_TRUE(AddTempSiteNotes({site("CUST01A", kDue), site("CUST01A", kLater), site("CUST02A", kDue),
                                  site("CUST03A", kDue)},
                                 3, answers({u"Dogs"_s, u"Back door"_s, QString(), u"Lost"_s})));
    // Contract 10 is reached twice, on two dates, and "Back door" replaces "Dogs" in its single
    // row. The empty answer for CUST02A is still stored, as an empty text under 20 and not under
    // 21. "Lost" is asked for but finds no visit of branch 3, so contract 30 has no row.
    EXPECT_EQ(rows(u"SELECT GroupNum, TempNote FROM HygieneTempSiteNotes ORDER BY GroupNum"_s),
              (QStringList{u"10|Back door"_s, u"20|"_s}));
}

TEST_F(DueServiceNotesTest, RowsNameTheirVisitAsTheDialogShowsIt)
{
    // The columns are read by position, so these indexes must follow the list's layout: 0 and 1
    // make the line, 2 is the booking and 6 the due date.
    QStringList due(12);
    due[0] = u"T1"_s, due[1] = u"Bin"_s, due[2] = u"41"_s, due[6] = u"12/03/2025"_s;
    const DueNoteRow byItem = DueItemNoteRow(due);
    EXPECT_EQ(byItem.Line, u"T1 - Bin"_s);
    EXPECT_EQ(byItem.Booking, 41);
    EXPECT_EQ(byItem.DueDate.date(), kDue);

    // The site list has its own layout, with the due date in column 8. Its line takes columns 4, 3
    // and 9 in that order, giving "North - Main - N".
    QStringList sites(13);
    sites[0] = u"CUST01A"_s, sites[3] = u"Main"_s, sites[4] = u"North"_s, sites[8] = u"12/03/2025"_s;
    sites[9] = u"N"_s;
    const DueNoteRow bySite = DueSiteNoteRow(sites);
    EXPECT_EQ(bySite.Line, u"North - Main - N"_s);
    EXPECT_EQ(bySite.SiteNumber, u"CUST01A"_s);
    EXPECT_EQ(bySite.DueDate.date(), kDue);
}

} // namespace
} // namespace qb
