// The waiting-list search window (criteria, stacking, preferences, search and report) and the
// entry window.
#include "reports/windows/frmWaitingListAdd.h"
#include "reports/windows/frmWaitingListSearch.h"

#include "bookings/BookingFixture.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/modGeneral/Printing.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "reports/clsWaitingList.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The pinned clock and the expected dates share this one value, so they cannot drift apart.
const QDate Today(2024, 3, 20);

// Gives the waiting-list windows three properties to find, a pinned clock and an opener that keeps
// the text of each page. The search window is left unshown, so its tests ask isVisibleTo() instead
// of isVisible(), which would be false throughout.
class WaitingListWindowsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(Today, QTime(9, 30)));
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        // Each property covers a different case: P'1 has a quote in its code and markup in its
        // description, BARE has no details row, and ODD has a type the window's list lacks and a
        // price of 0.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Price1) VALUES ('P''1', 'Sea <view>', 'House', 4000), "
                          u"('BARE', 'Plot', 'Vacant Land', 2500), ('ODD', 'Barn', 'Barn', 0)"_s);
        // The zero counts and the False flags matter: a count of 0 must leave its box unticked
        // when loaded as a preference, while a False flag still ticks its box and selects No.
        ExecuteCompanySql(u"INSERT INTO ItemDetailsProperty (Code, AreaCode, Bedrooms, Bathrooms, Kitchens, LivingRooms, "
                          u"Garages, Bars, Studies, Garden, GrannyFlat, Loft, SwimmingPool) VALUES "
                          u"('P''1', 'O''Sea', 3, 0, 1, 1, 0, 0, 0, True, False, False, True)"_s);
        ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ('O''Sea', 'By the sea')"_s);
    }
    void TearDown() override
    {
        // The hook outlives the test object, so one left in place would answer the picker in a
        // later test.
        modalHook<frmSelectAgent>() = nullptr;
        setDocumentOpener({});
        // One test points this folder at a scratch directory; clearing it keeps that path from
        // reaching the next test.
        TempFolder().clear();
        clock::unpin();
    }
    static std::unique_ptr<frmWaitingListSearch> open()
    {
        auto w = std::make_unique<frmWaitingListSearch>();
        w->Form_Load();
        return w;
    }
    // Selects the direction and then calls the handler directly, so the outcome does not depend on
    // which signal would reach it. Direction 0 looks for tenants for a property, 1 for properties
    // for a tenant.
    static void direction(frmWaitingListSearch& w, int d)
    {
        w.cboSearchFrom->setCurrentIndex(d);
        w.cboSearchFrom_Click();
    }
    // Sets the box before calling the handler, because the handler is told only the index and has
    // to read the new state from the box.
    static void tick(frmWaitingListSearch& w, int index, bool on = true)
    {
        w.chkSearchOption[static_cast<std::size_t>(index)]->setChecked(on);
        w.chkSearchOption_Click(index);
    }
    // Scripts the answer of the selection dialog. The strings are captured by value because the
    // dialog runs after this function has returned. The answer stays in force until the next pick
    // or TearDown, and an empty code stands for a cancelled dialog.
    static void pick(const QString& code, const QString& id = QString())
    {
        modalHook<frmSelectAgent>() = [code, id](frmSelectAgent& p) {
            p.Code = code;
            p.Description = u"Chosen "_s + code;
            p.Id = id;
        };
    }
    // Collects the captions in panel order, so an expected list does not depend on the order of
    // ticking.
    static QStringList ticked(const frmWaitingListSearch& w)
    {
        QStringList out;
        for (QCheckBox* c : w.chkSearchOption)
            if (c->isChecked())
                out << c->text();
        return out;
    }
    // Flattens the table to one string per row, as in "BARE|Plot". A cell without an item reads as
    // empty, since item() returns null there.
    static QStringList grid(const QTableWidget& g)
    {
        QStringList out;
        for (int r = 0; r < g.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.columnCount(); ++c)
                cells << (g.item(r, c) ? g.item(r, c)->text() : QString());
            out << cells.join(u'|');
        }
        return out;
    }
    QStringList pages;
};

TEST_F(WaitingListWindowsTest, DirectionDecidesTheDateCriterionAndTheRange)
{
    auto w = open();
    EXPECT_EQ(w->cboSearchFrom->itemText(0), Captions()->ItemCaption() + u" to "_s + Captions()->CustomerCaption());
    EXPECT_EQ(w->Direction(), 0);
    EXPECT_FALSE(w->chkSearchOption[0]->isVisibleTo(w.get()));
    EXPECT_FALSE(w->txtRentalRangeMax->isVisibleTo(w.get()));
    EXPECT_TRUE(ticked(*w).isEmpty());
    EXPECT_EQ(w->dpDateStart->date(), Today);
    EXPECT_EQ(w->dpDateEnd->date(), Today);
    EXPECT_EQ(w->cboUnitType->currentText(), u"  Apartment"_s);
    EXPECT_EQ(w->txtCount[0]->text(), u"1"_s);
    EXPECT_TRUE(w->radNo[3]->isChecked());
    EXPECT_FALSE(w->flexSearchResults->isVisibleTo(w.get()));

    direction(*w, 1);
    ASSERT_TRUE(w->chkSearchOption[0]->isVisibleTo(w.get()));
    tick(*w, 0);
    w->dpDateEnd->setDate(Today.addDays(5));
    EXPECT_TRUE(w->frameSearchOption[0]->isVisibleTo(w.get()));
    // The date criterion is what brings Bookings into the query, so the table name shows whether
    // the criterion counts.
    EXPECT_TRUE(w->BuildSearchSql().contains(u"Bookings"_s));
    // Towards the tenants the tick stays but counts for nothing.
    direction(*w, 0);
    EXPECT_FALSE(w->chkSearchOption[0]->isVisibleTo(w.get()));
    EXPECT_FALSE(w->frameSearchOption[0]->isVisibleTo(w.get()));
    EXPECT_FALSE(w->BuildSearchSql().contains(u"Bookings"_s));
    direction(*w, 1);
    EXPECT_TRUE(w->chkSearchOption[0]->isChecked());
    EXPECT_TRUE(w->frameSearchOption[0]->isVisibleTo(w.get()));
    EXPECT_EQ(w->dpDateEnd->date(), Today.addDays(5));

    // The dates never cross.
    w->dpDateStart->setDate(Today.addDays(9));
    // The date being moved is the one that gives way here: a start nine days ahead stops at the
    // end, five days ahead, and an end one day ahead is lifted back to that start.
    EXPECT_EQ(w->dpDateStart->date(), Today.addDays(5));
    w->dpDateEnd->setDate(Today.addDays(1));
    EXPECT_EQ(w->dpDateEnd->date(), Today.addDays(5));

    // The range keeps its order, either end moved.
    bool cancel = false;
    w->txtRentalRangeMax->setText(u"3000"_s);
    w->txtRentalRangeMin->setText(u"5000"_s);
    // The end just edited wins and the other follows: a minimum of 5000 lifts the maximum from
    // 3000 to 5000. Validation also rewrites the text with two decimals.
    w->txtRentalRangeMin_Validate(cancel);
    EXPECT_EQ(w->txtRentalRangeMin->text(), u"5000.00"_s);
    EXPECT_EQ(w->txtRentalRangeMax->text(), u"5000.00"_s);
    w->txtRentalRangeMin->setText(u"2000"_s);
    w->txtRentalRangeMax->setText(u"1000"_s);
    // The reverse case: a maximum of 1000 pulls the minimum down from 2000.
    w->txtRentalRangeMax_Validate(cancel);
    EXPECT_EQ(w->txtRentalRangeMin->text(), u"1000.00"_s);
    // Towards the tenants the maximum is hidden: the minimum alone moves.
    direction(*w, 0);
    w->txtRentalRangeMin->setText(u"9000"_s);
    // The maximum is still 1000 below a minimum of 9000, yet the edit is accepted, because a
    // hidden maximum takes no part in the order.
    w->txtRentalRangeMin_Validate(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(w->txtRentalRangeMax->text(), u"1000.00"_s);

    // A heading is never left selected.
    w->cboUnitType->setCurrentIndex(9);
    // Entries 0 and 9 are headings; the handler moves on to the type beneath, which the list shows
    // with two leading spaces.
    w->cboUnitType_Click();
    EXPECT_EQ(w->cboUnitType->currentText(), u"  Commercial"_s);
    w->cboUnitType->setCurrentIndex(0);
    w->cboUnitType_Click();
    EXPECT_EQ(w->cboUnitType->currentText(), u"  Apartment"_s);
    // A count that is no number keeps the focus and never reaches the query.
    tick(*w, 4);
    // The first count field belongs to criterion 4, the bedrooms, so that box has to be ticked for
    // the bad text to matter.
    w->txtCount[0]->setText(u"x"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s);
    EXPECT_FALSE(w->SearchCriteria());
}

TEST_F(WaitingListWindowsTest, TickedFramesStackUnderTheirBoxesAndTheScrollBarFollows)
{
    auto w = open();
    direction(*w, 1);
    // y() is relative to the parent, so these bottoms can be compared between widgets that share
    // one.
    const auto bottom = [](const QWidget* c) { return c->y() + c->height(); };
    tick(*w, 1);
    tick(*w, 3);
    tick(*w, 11);
    // Compares neighbours, stopping one short so that i + 1 stays in range. A ticked box is
    // followed by its frame and then the next box; an unticked one by the next box directly. With
    // 1 ticked, box 2 starts where frame 1 ends.
    for (std::size_t i = 0; i + 1 < wlcrit::Count; ++i) {
        SCOPED_TRACE(i);
        const QWidget* next = w->chkSearchOption[i + 1];
        const bool on = w->chkSearchOption[i]->isChecked();
        EXPECT_EQ(w->frameSearchOption[i]->isVisibleTo(w.get()), on);
        const QWidget* above = on ? w->frameSearchOption[i] : w->chkSearchOption[i];
        if (on) {
            EXPECT_EQ(w->frameSearchOption[i]->y(), bottom(w->chkSearchOption[i]));
        }
        EXPECT_EQ(next->y(), bottom(above));
    }
    EXPECT_FALSE(w->vScroll->isVisibleTo(w.get()));
    EXPECT_EQ(w->pictureSearchCriteriaBack->width(), w->pictureSearchCriteria->width());

    for (int i = 0; i < wlcrit::Count; ++i)
        tick(*w, i);
    // The part of the panel that does not fit. As the scroll bar's maximum it brings the panel's
    // lower edge level with the view's at full scroll, and the panel then sits at minus this
    // value.
    const int over = w->pictureSearchCriteriaBack->height() - w->pictureSearchCriteria->height();
    ASSERT_GT(over, 0);
    EXPECT_TRUE(w->vScroll->isVisibleTo(w.get()));
    EXPECT_EQ(w->vScroll->maximum(), over);
    // The panel gives up the bar's width, so the bar covers none of the criteria.
    EXPECT_EQ(w->pictureSearchCriteriaBack->width(), w->pictureSearchCriteria->width() - w->vScroll->width());
    EXPECT_GE(w->frameSearchOptions->y() + w->frameSearchOptions->height(), bottom(w->frameSearchOption[14]));
    w->vScroll->setValue(over);
    EXPECT_EQ(w->pictureSearchCriteriaBack->y(), -over);
    // Unticked again, the panel fits and comes back to the top.
    for (int i = 0; i < wlcrit::Count; ++i)
        tick(*w, i, false);
    EXPECT_FALSE(w->vScroll->isVisibleTo(w.get()));
    EXPECT_EQ(w->pictureSearchCriteriaBack->y(), 0);
}

TEST_F(WaitingListWindowsTest, PreferenceFromAPropertyOrAnEntry)
{
    auto w = open();
    pick(u"P'1"_s);
    w->btnLoadPreferenceBrowse_Click();
    // Loading ticks many boxes with arranging suspended; it has to be released at the end or later
    // ticks would not move the panel.
    EXPECT_FALSE(w->ArrangeSuspended());
    EXPECT_EQ(w->txtLoadPreferenceCode->text(), u"P'1"_s);
    EXPECT_EQ(w->txtLoadPreferenceDesc->text(), u"Chosen P'1"_s);
    // Counts above zero are ticked, so 3 bedrooms, 1 kitchen and 1 living room appear, while
    // bathrooms, garages, bars and studies at 0 do not. The yes/no features are ticked whatever
    // their value, because No is a wish as well.
    EXPECT_EQ(ticked(*w), (QStringList{u"Area"_s, u"Unit Type"_s, u"Range of Rental"_s, u"Bedrooms"_s, u"Kitchens"_s,
                                       u"Living Rooms"_s, u"Garden"_s, u"Granny Flat"_s, u"Loft"_s, u"Swimming Pool"_s}));
    EXPECT_EQ(w->txtAreaDescription->text(), u"By the sea"_s);
    EXPECT_EQ(w->cboUnitType->currentText(), u"  House"_s);
    EXPECT_EQ(w->txtRentalRangeMin->text(), u"4000.00"_s);
    EXPECT_EQ(w->txtCount[0]->text(), u"3"_s);
    // The radio pairs carry the values: garden yes, granny flat no, swimming pool yes.
    EXPECT_TRUE(w->radYes[0]->isChecked());
    EXPECT_TRUE(w->radNo[1]->isChecked());
    EXPECT_TRUE(w->radYes[3]->isChecked());
    EXPECT_TRUE(w->frameSearchOption[1]->isVisibleTo(w.get()));

    // Without details: the type and the rent only; a type the list lacks stays unticked.
    pick(u"BARE"_s);
    w->btnLoadPreferenceBrowse_Click();
    // The ticks left by P'1 are gone, so a load replaces the earlier criteria instead of adding to
    // them.
    EXPECT_EQ(ticked(*w), (QStringList{u"Unit Type"_s, u"Range of Rental"_s}));
    EXPECT_EQ(w->txtRentalRangeMax->text(), u"2500.00"_s);
    pick(u"ODD"_s);
    w->btnLoadPreferenceBrowse_Click();
    // ODD fails on both counts: its type is not in the list and its price of 0 gives no rental
    // range.
    EXPECT_TRUE(ticked(*w).isEmpty());
    // A cancelled pick changes nothing.
    pick(QString());
    w->btnLoadPreferenceBrowse_Click();
    EXPECT_EQ(w->txtLoadPreferenceCode->text(), u"ODD"_s);

    // An entry with a minimum of 0 leaves the rental unticked; the dates stay on today.
    clsWaitingList e;
    e.CustCode = u"O'NEIL"_s;
    e.Bedrooms = 2;
    e.RentalRangeMax = Currency::fromInt(5000);
    // Saving comes first because the pick below passes the entry's Id, and the preference is read
    // back by it.
    e.Save();
    // In this direction the preference comes from a waiting-list entry instead of a property.
    direction(*w, 1);
    pick(u"O'NEIL"_s, QString::number(e.Id()));
    w->btnLoadPreferenceBrowse_Click();
    // The four features were not set on the entry and still appear, for the same reason as with a
    // property.
    EXPECT_EQ(ticked(*w), (QStringList{u"Bedrooms"_s, u"Garden"_s, u"Granny Flat"_s, u"Loft"_s, u"Swimming Pool"_s}));
    EXPECT_EQ(w->dpDateStart->date(), Today);
    EXPECT_EQ(w->txtCount[0]->text(), u"2"_s);
}

TEST_F(WaitingListWindowsTest, SearchShowsTheGridOrSaysNoneAndTheReportWritesIt)
{
    auto w = open();
    // Before any search: one row of empty heads.
    w->btnReport_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].count(u"<td bgcolor = 'darkblue'><font color = 'white'><b></b></font></td>"_s), 2);

    direction(*w, 1);
    // With no box ticked nothing narrows the search, so all three properties are listed, ordered
    // by code and not as inserted.
    w->btnSearch_Click();
    EXPECT_TRUE(w->flexSearchResults->isVisibleTo(w.get()));
    EXPECT_EQ(grid(*w->flexSearchResults), (QStringList{u"BARE|Plot"_s, u"ODD|Barn"_s, u"P'1|Sea <view>"_s}));
    EXPECT_EQ(w->flexSearchResults->horizontalHeaderItem(0)->text(), Captions()->ItemCaption() + u" Code"_s);
    w->btnReport_Click();
    ASSERT_EQ(pages.size(), 2);
    // The description holds angle brackets, which must be escaped or the browser would take them
    // for a tag.
    EXPECT_TRUE(pages[1].contains(u"<td>Sea &lt;view&gt;</td>"_s));
    EXPECT_TRUE(pages[1].contains(u"<head><title>"_s + Captions()->CustomerCaption() + u" to "_s));

    // Towards the tenants with none waiting.
    direction(*w, 0);
    w->btnSearch_Click();
    EXPECT_FALSE(w->flexSearchResults->isVisibleTo(w.get()));
    EXPECT_TRUE(w->lblSearchResults->isVisibleTo(w.get()));
    EXPECT_EQ(w->lblSearchResults->text(), u"The search returned 0 results."_s);
    w->btnReport_Click();
    EXPECT_EQ(pages[2].count(u"<tr>"_s), 1);   // the head row alone
    // New Search hides the results and keeps the grid's heads.
    w->btnReset_Click();
    EXPECT_FALSE(w->lblSearchResults->isVisibleTo(w.get()));
    // The tenant search set up three columns where the property search had two, and they survive
    // the reset.
    EXPECT_EQ(w->flexSearchResults->columnCount(), 3);

    // A failing query is told and the window goes on.
    ExecuteCompanySql(u"DROP TABLE WaitingList"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"RunSearch: Error"_s));
    w->btnSearch_Click();
    EXPECT_FALSE(w->lblSearchResults->isVisibleTo(w.get()));
    direction(*w, 1);
    w->btnSearch_Click();
    EXPECT_EQ(w->flexSearchResults->rowCount(), 3);
}

TEST_F(WaitingListWindowsTest, AFailingPreferenceOrReportFileIsToldAndTheWindowGoesOn)
{
    // A folder of its own lets the test block the report path. The slash is part of the value,
    // since the file name is appended to it.
    TempFolder() = test::scratchFolder() + u'/';
    auto w = open();
    // The property's details cannot be read: told, and the panel is arranged again.
    ExecuteCompanySql(u"DROP TABLE ItemDetailsProperty"_s);
    pick(u"P'1"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"LoadPreference: Error"_s));
    w->btnLoadPreferenceBrowse_Click();
    EXPECT_FALSE(w->ArrangeSuspended());
    // Ticking a box proves the release: with arranging still suspended, its frame would not
    // appear.
    tick(*w, 4);
    EXPECT_TRUE(w->frameSearchOption[4]->isVisibleTo(w.get()));

    // The report file cannot be written: told; once it can, the page is written.
    QDir().mkpath(TempReportPath());
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"btnReport_Click: Error"_s));
    w->btnReport_Click();
    EXPECT_TRUE(pages.isEmpty());
    QDir().rmdir(TempReportPath());
    w->btnReport_Click();
    EXPECT_EQ(pages.size(), 1);
}

TEST_F(WaitingListWindowsTest, EntryWindowShowsEditsAndAcceptsTheEntry)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('T1', 'Tenant One')"_s);
    // The entry is shared with the window, so after Accept the test reads the edits through its
    // own pointer.
    auto fresh = std::make_shared<clsWaitingList>();
    fresh->CustCode = u"T1"_s;
    fresh->AreaCode = u"NOWHERE"_s;
    frmWaitingListAdd w;
    w.setWaitingListItem(fresh);
    EXPECT_EQ(w.windowTitle(), u"Add To Waiting List"_s);
    EXPECT_EQ(w.lblTenantDescription->text(), u"Tenant One"_s);
    EXPECT_TRUE(w.lblCreationTimeStamp->text().isEmpty());
    EXPECT_TRUE(w.txtAreaDescription->text().isEmpty());   // an area without a row
    EXPECT_EQ(w.cboUnitType->currentText(), u"  Apartment"_s);
    EXPECT_EQ(w.txtRentalRangeMin->text(), u"0.00"_s);
    EXPECT_EQ(w.txtLayout[6]->text(), u"0"_s);
    EXPECT_TRUE(w.radNo[0]->isChecked());
    // Leaves the first tab beforehand, so that the return to it is visibly the work of
    // Form_Activate.
    w.tabMain->setCurrentIndex(1);
    w.Form_Activate();
    EXPECT_EQ(w.tabMain->currentIndex(), 0);   // the first showing opens on General

    // Headings move on; the range keeps its order; an emptied count reads 0.
    w.cboUnitType->setCurrentIndex(9);
    w.cboUnitType_Click();
    EXPECT_EQ(w.cboUnitType->currentText(), u"  Commercial"_s);
    bool cancel = false;
    w.txtRentalRangeMax->setText(u"3000.00"_s);
    w.txtRentalRangeMin->setText(u"5000.00"_s);
    w.txtRentalRangeMin_Validate(cancel);
    EXPECT_EQ(w.txtRentalRangeMax->text(), u"5000.00"_s);
    w.txtRentalRangeMax->setText(u"1000"_s);
    w.txtRentalRangeMax_Validate(cancel);
    EXPECT_EQ(w.txtRentalRangeMin->text(), u"1000.00"_s);
    w.txtLayout[0]->clear();
    // Runs the validation that leaving the field would trigger; true means the field may be left.
    EXPECT_TRUE(w.txtLayout[0]->runValidate());
    EXPECT_EQ(w.txtLayout[0]->text(), u"0"_s);
    w.txtLayout[1]->setText(u"2"_s);
    w.radYes[2]->setChecked(true);

    // Accept copies the fields into the entry and stamps it with the pinned time. The type loses
    // the two leading spaces of the list, the second layout field becomes Bathrooms and the third
    // radio pair becomes Loft.
    w.btnAccept_Click();
    EXPECT_TRUE(w.Status());
    EXPECT_EQ(fresh->CreationTimeStamp, DateTime::fromDate(Today, QTime(9, 30)));
    EXPECT_EQ(fresh->ItemType, u"Commercial"_s);
    EXPECT_EQ(fresh->Bathrooms, 2);
    EXPECT_TRUE(fresh->Loft);
    EXPECT_EQ(fresh->RentalRangeMax, Currency::fromInt(1000));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM WaitingList"_s), 0);   // the caller saves

    // A loaded entry: its date and type; the close box is Cancel.
    fresh->Save();
    auto loaded = std::make_shared<clsWaitingList>();
    // Setting the Id on an empty object loads the saved row, and the time stamp it brings makes
    // this an edit instead of an addition.
    loaded->setId(fresh->Id());
    frmWaitingListAdd edit;
    edit.setWaitingListItem(loaded);
    EXPECT_EQ(edit.windowTitle(), u"Edit Waiting List Entry"_s);
    EXPECT_EQ(edit.lblCreationTimeStamp->text(), Variant(DateTime::fromDate(Today, QTime(9, 30))).toString());
    EXPECT_EQ(edit.cboUnitType->currentText(), u"  Commercial"_s);
    // Shown first so that the visibility check after close() has something to prove.
    edit.show();
    edit.close();
    EXPECT_FALSE(edit.Status());
    EXPECT_FALSE(edit.isVisible());
}

} // namespace
} // namespace qb
