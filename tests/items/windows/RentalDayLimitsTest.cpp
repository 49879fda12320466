/*
 * Checks the rules for rental day limits in two ways: by passing hand-filled entries to
 * RentalDayLimitRefusal, and by working the setup window through its click handlers. Accepting in
 * the window writes to the POSParameter table and to the object behind POSParameter(), and a
 * window opened later shows what was stored. Refusals reach the user as a frmPOSDialogBox, which
 * the fixture answers through a hook and records in shown.
 */
#include "items/windows/frmSetupRentalDayLimits.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsPOSParameter.h"
#include "items/ItemsDatabase.h"
#include "items/RentalDayLimits.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class RentalDayLimitsTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        // A new object for each test, so settings accepted in one test are not still in memory for
        // the next.
        POSParameter() = std::make_unique<clsPOSParameter>();
        // Stands in for the user: notes prompt, picture and button as one string, such as "Rental
        // Caption required.|10|0", then presses OK.
        modalHook<frmPOSDialogBox>() = [this](frmPOSDialogBox& box) {
            shown << box.PosPrompt + u"|"_s + QString::number(box.PosMsgPicture) + u"|"_s +
                         QString::number(box.PosMsgButton);
            box.btnOk_Click();
        };
    }
    // The hook captures this, so it must be gone before the fixture is destroyed.
    void TearDown() override { modalHook<frmPOSDialogBox>() = nullptr; }

    // The lists are indexed without a check, so pass at least four captions and seven days. The
    // days run start, end, start, end, start, end, start; the fourth period has no end to fill in.
    static void fill(frmSetupRentalDayLimits& w, const QStringList& captions, const QStringList& days)
    {
        for (std::size_t i = 0; i < 4; ++i)
            w.txtRentalCaption[i]->setText(captions[static_cast<int>(i)]);
        for (std::size_t i = 0; i < 7; ++i)
            w.txtRentalDay[i]->setText(days[static_cast<int>(i)]);
    }
    QStringList shown;
};

TEST_F(RentalDayLimitsTest, ChecksRunInOrderOnlyWithTheLimitsActive)
{
    const QStringList captions{u"Day"_s, u"Week"_s, u"Fortnight"_s, u"Month"_s};
    struct Case {
        const char* what;
        QStringList captions;
        QStringList days;
        const char* refusal;
    };
    const Case cases[] = {
        {"empty caption", {u"Day"_s, u""_s, u"x"_s, u"y"_s}, {u"1"_s, u"7"_s, u"8"_s, u"14"_s, u"15"_s, u"30"_s, u"31"_s},
         "Rental Caption required."},
        {"zero first start", captions, {u"0"_s, u"7"_s, u"8"_s, u"14"_s, u"15"_s, u"30"_s, u"31"_s},
         "Rental Start value required."},
        {"zero third end", captions, {u"1"_s, u"7"_s, u"8"_s, u"14"_s, u"15"_s, u"0"_s, u"31"_s},
         "Rental End value required."},
        {"out of 16 bits", captions, {u"1"_s, u"7"_s, u"8"_s, u"14"_s, u"15"_s, u"30"_s, u"40000"_s},
         "Rental Start value required."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RentalDayLimitEntry e;
        // With the limits off, blanks and zeros are accepted, as the end of the next test shows,
        // so the cases must switch them on.
        e.DayLimitRate = true;
        for (std::size_t i = 0; i < 4; ++i)
            e.Captions[i] = c.captions[static_cast<int>(i)];
        for (std::size_t i = 0; i < 7; ++i)
            e.Days[i] = c.days[static_cast<int>(i)];
        // A missing refusal becomes an empty string, so it fails as a plain text mismatch.
        EXPECT_EQ(RentalDayLimitRefusal(e).value_or(QString()), QString::fromUtf8(c.refusal));
    }
    // Spaces only, negatives, overlaps and a start after its end all pass.
    RentalDayLimitEntry e;
    e.DayLimitRate = true;
    e.Captions = {u" "_s, u"b"_s, u"c"_s, u"d"_s};
    // The second period runs from 5 to 3, so it starts after its end and also lies inside 1 to 7.
    e.Days = {u"1"_s, u"7"_s, u"5"_s, u"3"_s, u"-2"_s, u"30"_s, u"2.5"_s};
    EXPECT_FALSE(RentalDayLimitRefusal(e));
    // Halves round to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
    EXPECT_EQ(RentalDayValue(u"2.5"_s), 2);
    EXPECT_EQ(RentalDayValue(u"3.5"_s), 4);

    frmSetupRentalDayLimits w;
    w.chkDayLimitRate->setChecked(true);
    // Qt does not emit clicked for setChecked, so the handler is called directly.
    w.chkDayLimitRate_Click();
    fill(w, {u"Day"_s, u"Week"_s, u""_s, u"Month"_s}, {u"1"_s, u"7"_s, u"8"_s, u"14"_s, u"15"_s, u"30"_s, u"31"_s});
    w.btnAccept_Click();
    // Comparing the whole list also proves that a single dialog box appeared.
    EXPECT_EQ(shown, QStringList{u"Rental Caption required.|10|0"_s});
    EXPECT_FALSE(POSParameter()->DayLimitRate());
}

TEST_F(RentalDayLimitsTest, AcceptStoresAndRenewsTheParameters)
{
    {
        frmSetupRentalDayLimits w;
        EXPECT_FALSE(w.chkDayLimitRate->isChecked());
        EXPECT_TRUE(w.chkDayLimitRateItem->isHidden());
        EXPECT_EQ(w.txtRental4End->text(), u"999999999"_s);
        EXPECT_FALSE(w.txtRental4End->isEnabled());
        // Scripted before the day box is emptied. This warning is a message box and not a
        // frmPOSDialogBox, so shown stays empty below.
        test::prompts().expectMsgBox(u"Numerical value required!"_s).withTitle(u"Quellbay"_s);
        w.txtRentalDay[2]->setText(QString());
        w.chkDayLimitRate->setChecked(true);
        w.chkDayLimitRate_Click();
        w.chkDayLimitRateItem->setChecked(true);
        // The apostrophe checks that a caption with an SQL quote in it survives being stored.
        fill(w, {u"O'Day"_s, u"Week"_s, u"Fortnight"_s, u"Month"_s},
             {u"1"_s, u"7"_s, u"8"_s, u"14"_s, u"15"_s, u"30"_s, u"31"_s});
        w.btnAccept_Click();
        EXPECT_TRUE(shown.isEmpty());
    }
    EXPECT_TRUE(POSParameter()->DayLimitRate());
    EXPECT_EQ(POSParameter()->RentalCaption1(), u"O'Day"_s);
    EXPECT_EQ(POSParameter()->Rental4Start(), 31);
    // Reads the table itself, since the lines above prove only that the object in memory is up to
    // date.
    EXPECT_EQ(value(u"SELECT Rental2End FROM POSParameter"_s).toInt32(), 14);

    // Unticking the main switch unticks the item-level one; nothing else is checked then.
    frmSetupRentalDayLimits w;
    EXPECT_TRUE(w.chkDayLimitRateItem->isChecked());
    w.chkDayLimitRate->setChecked(false);
    w.chkDayLimitRate_Click();
    EXPECT_FALSE(w.chkDayLimitRateItem->isChecked());
    // These values would be refused with the limits on; here they are stored.
    fill(w, {u""_s, u""_s, u""_s, u""_s}, {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s});
    w.btnAccept_Click();
    EXPECT_FALSE(POSParameter()->DayLimitRate());
    EXPECT_FALSE(POSParameter()->DayLimitRateItem());
    EXPECT_EQ(POSParameter()->RentalCaption1(), QString());
}

} // namespace
