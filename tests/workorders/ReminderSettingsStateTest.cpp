/*
 * Checks how typed reminder lead times are accepted, how reminder settings travel from a stored
 * record through editable blocks into another record, and which controls follow a block's switch.
 * The write test loads one record, edits some blocks and writes to a second record, so values left
 * alone in between must survive the trip. It works on the shared company connection, which it
 * opens first and resets at the end.
 */
#include "workorders/ReminderSettingsState.h"

#include "core/CompanyConnection.h"
#include "core/clsReminderParameter.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(ReminderSettingsState, LeadTimeCheck)
{
    // Accepted text is kept as typed, except that an empty text becomes "0". 32767 passes while
    // 40000 and -32769 are refused, which matches the range of a signed 16-bit integer; negative
    // and fractional numbers are allowed.
    const struct {
        QString text;
        ReminderBlock block;
        std::optional<QString> kept;
    } cases[] = {
        {u""_s, ReminderBlock::License, u"0"_s},
        {u"2.5"_s, ReminderBlock::UDFReminder1, u"2.5"_s},
        {u"-5"_s, ReminderBlock::Inspection, u"-5"_s},
        {u"abc"_s, ReminderBlock::UDFReminder2, std::nullopt},
        {u"32767"_s, ReminderBlock::Service, u"32767"_s},
        {u"40000"_s, ReminderBlock::Service, std::nullopt},
        {u"-32769"_s, ReminderBlock::Service, std::nullopt},
        {u"3x"_s, ReminderBlock::Service, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcceptedLeadTime(c.text, c.block), c.kept) << c.text.toStdString();
}

TEST(ReminderSettingsState, WritesEveryBlockRoundingHalvesToEven)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    ExecuteCompanySql(u"DELETE FROM ReminderParameter"_s);
    clsReminderParameter stored;
    stored.setWarnForContractEnd(true);
    stored.setDaysWarningForContractEnd(12);
    stored.setDistanceWarningForService(-300);
    ReminderSettingsState s = ReminderSettingsState::FromRecord(stored);
    EXPECT_EQ(s[ReminderBlock::Service].LeadTime, u"-300"_s);
    // Lead times stay text until WriteTo, which rounds them. 2.5 becomes 2, 3.5 becomes 4 and
    // 1500.5 becomes 1500; rounding halves up would give 3, 4 and 1501.
    s[ReminderBlock::UDFReminder1] = {true, u"2.5"_s};
    s[ReminderBlock::UDFReminder2] = {false, u"3.5"_s};
    s[ReminderBlock::Service] = {true, u"1500.5"_s};
    s[ReminderBlock::Inspection].Ticked = true;

    clsReminderParameter written;
    s.WriteTo(written);
    EXPECT_TRUE(written.WarnForUDFReminder1());
    EXPECT_EQ(written.DaysWarningForUDFReminder1(), 2);
    EXPECT_FALSE(written.WarnForUDFReminder2());
    EXPECT_EQ(written.DaysWarningForUDFReminder2(), 4);
    EXPECT_EQ(written.DistanceWarningForService(), 1500);
    EXPECT_TRUE(written.WarnForInspection());
    EXPECT_TRUE(written.WarnForContractEnd());   // the hidden block as loaded
    EXPECT_EQ(written.DaysWarningForContractEnd(), 12);

    // A text that does not convert sets nothing.
    s[ReminderBlock::License] = {true, u"1"_s};
    s[ReminderBlock::Service].LeadTime = u"40000"_s;
    EXPECT_THROW(s.WriteTo(written), Error);
    // License was ticked with a valid "1", so its flag staying false shows that the bad Service
    // text stopped the write before any of License was set.
    EXPECT_FALSE(written.WarnForLicense());
    CompanyConnection().reset();
}

TEST(ReminderSettingsState, ControlsThatFollowTheSwitch)
{
    const struct {
        BlockControlKind kind;
        QString name;
        // An empty optional means the switch has no say over the control, which differs from
        // false, where the control is disabled.
        std::optional<bool> whenTicked, whenNot;
    } cases[] = {
        {BlockControlKind::TextBox, u"txtDistanceForService"_s, true, false},
        {BlockControlKind::Label, u"lblRemindMeServiceH"_s, true, false},
        {BlockControlKind::Label, u"lblPriorToService"_s, true, false},
        {BlockControlKind::Label, u"lblWarnForServiceH"_s, std::nullopt, std::nullopt},
        {BlockControlKind::CheckBox, u"chkWarnForService"_s, std::nullopt, std::nullopt},
        {BlockControlKind::Other, u"Line1"_s, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnabledBySwitch(c.kind, c.name, true), c.whenTicked) << c.name.toStdString();
        EXPECT_EQ(EnabledBySwitch(c.kind, c.name, false), c.whenNot) << c.name.toStdString();
    }
}

} // namespace
} // namespace qb
