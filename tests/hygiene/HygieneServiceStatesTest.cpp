/*
 * One table of example rows drives two checks of how a hygiene service visit gets its state. The
 * first fills rows in memory and asks ServiceStateOf for the state. The second writes the same
 * examples to HygieneServiceHistory, runs the SQL condition of each list over them, then reads
 * them back through ReadServiceRow. The in-memory rule and the SQL conditions are thus held to the
 * same examples. A separate test covers which texts count as service instruction numbers.
 */
#include "hygiene/HygieneServiceStates.h"

#include "core/modGeneral/SqlText.h"
#include "hygiene/HygieneFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using State = HygieneServiceState;

// The two user ids are Variants because null and 0 mean different things: null is nobody yet, 0 is
// a real user.
struct StateCase {
    const char* name;
    double serviceDate;  // 0 is the empty date
    bool isNext;
    bool onService;
    Variant captured;
    Variant updated;
    const char* cancelReason;
    const char* serviceType;
    State state;
};

// The order matters: the database test inserts in this order, expects its lists by ascending ID
// and reads the rows back in step with the table. A new case may also have to be added to the
// expected lists there. Some neighbours differ in little: "cancelled after capture" has a
// capturing user like "completed", and its cancel reason decides.
const StateCase kStates[] = {
    {"next service", 0, true, false, Variant(Variant::NullTag{}), Variant(Variant::NullTag{}), "", "Maint", State::NextService},
    {"due", 0, false, false, Variant(Variant::NullTag{}), Variant(Variant::NullTag{}), "", "Maint", State::Due},
    {"on service", 45000, false, true, Variant(Variant::NullTag{}), Variant(Variant::NullTag{}), "", "Maint", State::OnService},
    {"captured", 45001, false, true, Variant(std::int32_t{3}), Variant(Variant::NullTag{}), "", "Maint", State::Captured},
    // The built-in user has id 0: its capture counts as any other's.
    {"captured by user 0", 45001, false, true, Variant(std::int32_t{0}), Variant(Variant::NullTag{}), "", "Maint",
     State::Captured},
    {"completed", 45001, false, false, Variant(std::int32_t{3}), Variant(std::int32_t{4}), "", "Maint", State::Completed},
    {"cancelled", 45002, false, false, Variant(Variant::NullTag{}), Variant(std::int32_t{0}), "Site closed", "Maint",
     State::Cancelled},
    {"cancelled after capture", 45002, false, false, Variant(std::int32_t{3}), Variant(Variant::NullTag{}), "Gone", "Maint",
     State::Cancelled},
    {"delivered", 44990, false, false, Variant(Variant::NullTag{}), Variant(Variant::NullTag{}), "", "Deliver", State::Delivered},
};

TEST(HygieneServiceStates, EachStateIsToldFromItsColumns)
{
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        HygieneServiceRow row;
        // OLE dates count days from 30 December 1899, so 45000 is 15 March 2023.
        row.ServiceDate = DateTime::fromOle(c.serviceDate);
        row.IsNextService = c.isNext;
        row.OnService = c.onService;
        row.CapturedUserID = c.captured;
        row.UpdatedUserID = c.updated;
        row.CancelReason = QString::fromLatin1(c.cancelReason);
        row.ServiceType = QString::fromLatin1(c.serviceType);
        EXPECT_EQ(ServiceStateOf(row), c.state);
    }
}

TEST(HygieneServiceStates, ServiceInstructionNumbers)
{
    // The prefix alone is not enough, and a letter among the digits rules the text out.
    for (const auto& [text, expected] : {std::pair{"SI000001", true}, std::pair{"SI123456", true},
                                         std::pair{"Tumsa#80464", false}, std::pair{"", false},
                                         std::pair{"SI", false}, std::pair{"SI00A001", false}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IsServiceInstructionNumber(QString::fromLatin1(text)), expected);
    }
}

class HygieneServiceListsTest : public test::HygieneFixture {};

// Each list's condition picks the rows of its state and no other, stored as the windows store them.
TEST_F(HygieneServiceListsTest, EveryListPicksOnlyItsOwnRows)
{
    for (const StateCase& c : kStates) {
        // The empty date has its own literal here, so that the "next service" and "due" rows are
        // stored in the form the conditions look for.
        const QString date = c.serviceDate == 0 ? EmptyServiceDateLiteral() : SqlDate(DateTime::fromOle(c.serviceDate));
        // Null must reach the table as NULL, not 0, or an uncaptured visit would read as captured
        // by user 0.
        const auto number = [](const Variant& v) { return v.isNull() ? u"NULL"_s : SqlNumber(v.toInt32()); };
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, ServiceDate, IsNextService, OnService, "
                          u"CapturedUserID, UpdatedUserID, CancelReason, ServiceType, BranchID) VALUES ("_s +
                          SqlString(QString::fromLatin1(c.name)) + u", "_s + date + u", "_s + SqlBoolean(c.isNext) +
                          u", "_s + SqlBoolean(c.onService) + u", "_s + number(c.captured) + u", "_s +
                          number(c.updated) + u", "_s + SqlString(QString::fromLatin1(c.cancelReason)) + u", "_s +
                          SqlString(QString::fromLatin1(c.serviceType)) + u", 1)"_s);
    }
    // This row has the empty date and cleared flags of the "due" case, so only the branch
    // condition keeps it out of the due list.
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, ServiceDate, IsNextService, OnService, BranchID) "
                      u"VALUES ('other branch', #00:00:00#, False, False, 2)"_s);
    const auto listed = [this](const QString& condition) {
        return rows(u"SELECT ItemCode FROM HygieneServiceHistory WHERE "_s + condition + u" AND "_s +
                    ServiceBranchCondition(1) + u" ORDER BY ID"_s);
    };
    EXPECT_EQ(listed(DueServiceCondition()), QStringList{u"due"_s});
    EXPECT_EQ(listed(NextServiceCondition()), QStringList{u"next service"_s});
    // Captured visits are still on service, so the plain condition lists three rows; passing true
    // narrows it to the one not yet captured.
    EXPECT_EQ(listed(OnServiceCondition()), (QStringList{u"on service"_s, u"captured"_s, u"captured by user 0"_s}));
    EXPECT_EQ(listed(OnServiceCondition(true)), QStringList{u"on service"_s});
    EXPECT_EQ(listed(AwaitingCompletionCondition()), (QStringList{u"captured"_s, u"captured by user 0"_s}));

    // Read back, each row is the state it was written as.
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM HygieneServiceHistory WHERE BranchID = 1 ORDER BY ID"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (const StateCase& c : kStates) {
        // A missing row ends the test here instead of reading past the end of the recordset.
        ASSERT_FALSE(rs->eof());
        EXPECT_EQ(ServiceStateOf(ReadServiceRow(*rs)), c.state) << c.name;
        rs->moveNext();
    }
}

} // namespace
} // namespace qb
