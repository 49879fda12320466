// The panels around the chart: where the bottom panel's parts lie, the description panel with its
// button and the row labels' tips, and the item pop-up.
#include "bookings/frmGridItem/frmGridItem.h"
#include "bookings/windows/frmTooltip.h"

#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "platform/db/Connection.h"
#include "platform/ui/widgets/MenuArray.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ChartPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        auto user = std::make_shared<clsUser>();
        user->setLoadGrid(true);
        user->setBranchID(AllBranchesId);
        CurrentUser() = user;
        for (int i = 1; i <= 3; ++i)
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, ShowOnGrid) VALUES ('I%1', "
                              u"'  Tent %1 & poles ', 5, True)"_s.arg(i));
    }
    void TearDown() override { modalHook<frmTooltip>() = nullptr; }

    static std::unique_ptr<frmGridItem> open()
    {
        auto chart = std::make_unique<frmGridItem>();
        chart->resize(1100, 560);
        chart->setGridWidth(chart->GridWidth());
        chart->tmrFirstPopulate_Timer();
        return chart;
    }
};

QRect inWindow(const QWidget* w, const QWidget* window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

TEST_F(ChartPanelsTest, TheBottomPanelKeepsItsPartsApartAndTheWindowFollowsIt)
{
    auto chart = open();
    const QWidget* bottom = chart->frameHolderBottom;
    const QWidget* options = bottom->findChild<QWidget*>(u"frameItemDisplay"_s);
    const QWidget* legend = bottom->findChild<QWidget*>(u"frameLegend"_s);
    ASSERT_TRUE(options && legend);
    const QRect summary = inWindow(chart->frameCurrentDetails, chart.get());
    const QRect o = inWindow(options, chart.get());
    const QRect l = inWindow(legend, chart.get());
    EXPECT_FALSE(summary.intersects(o));
    EXPECT_FALSE(summary.intersects(l));
    EXPECT_FALSE(o.intersects(l));
    EXPECT_FALSE(inWindow(chart->btnFindBooking, chart.get()).intersects(o));
    // Everything inside the bottom panel; the legend's right edge 150 twips short of the panel's.
    const QRect panel = inWindow(bottom, chart.get());
    EXPECT_TRUE(panel.contains(summary));
    EXPECT_TRUE(panel.contains(o) && panel.contains(l));
    EXPECT_EQ(legend->x() + legend->width(), bottom->width() - 10);
    // The bottom panel 50 twips under the chart, the window 400 twips under the bottom panel.
    EXPECT_EQ(bottom->y(), chart->frameHolderTop->y() + chart->frameHolderTop->height() + 3);
    EXPECT_EQ(chart->height(), bottom->y() + bottom->height() + 26);
    // Each view option shows its whole caption.
    for (const QRadioButton* r : options->findChildren<QRadioButton*>())
        EXPECT_GE(r->width(), r->sizeHint().width()) << r->text().toStdString();
}

TEST_F(ChartPanelsTest, DescriptionPanelButtonTakesItsPicturesByItsTag)
{
    auto chart = open();
    QPushButton* button = chart->imgAniOpenClose;
    // Under the row labels, centred under the first.
    EXPECT_EQ(button->parentWidget(), chart->frameHolderTop);
    EXPECT_GE(button->y(), chart->frameDown->y() + chart->frameDown->height());
    EXPECT_EQ(button->x() + button->width() / 2, 20 + 76 / 2);
    const auto picture = [&] { return button->icon().pixmap(16).toImage(); };
    EXPECT_EQ(picture(), Picture(u"Right"_s).pixmap(16).toImage());
    chart->imgAniOpenClose_Click();
    EXPECT_EQ(button->property("Tag").toString(), u"True"_s);
    EXPECT_EQ(picture(), Picture(u"Left"_s).pixmap(16).toImage());
    // A second click while the panel still moves turns the picture back, not the movement.
    chart->imgAniOpenClose_Click();
    EXPECT_EQ(picture(), Picture(u"Right"_s).pixmap(16).toImage());
    EXPECT_FALSE(chart->ItemDescClosing());
    EXPECT_EQ(chart->btnSearchItems->icon().pixmap(16).toImage(), Picture(u"Search"_s).pixmap(16).toImage());
}

TEST_F(ChartPanelsTest, RowLabelsTellTheirDescriptionAndTheirIconsTheirWarning)
{
    Parameters()->setItemUDFReminderDesc(0, u"Licence"_s);
    Parameters()->setItemUDFReminderDesc(1, u"Permit"_s);
    ExecuteCompanySql(u"INSERT INTO ReminderParameter (WarnForUDFReminder1, DaysWarningForUDFReminder1, "
                      u"WarnForUDFReminder2, DaysWarningForUDFReminder2) VALUES (True, 5, True, 5)"_s);
    ExecuteCompanySql(u"UPDATE Item SET UDFReminder1 = #10 March 2024#, UDFReminder2 = #10 March 2024# "
                      u"WHERE Code = 'I2'"_s);
    auto chart = open();
    EXPECT_EQ(chart->ItemDescCaption(0), u"Tent 1 && poles"_s);
    EXPECT_EQ(chart->ItemDescCaption(3), QString());   // no fourth row
    ASSERT_TRUE(chart->ItemRows().Row(1).Reminder1Due && chart->ItemRows().Row(1).Reminder2Due);
    // Reminder 1 takes the service icon's place (1125), reminder 2 lies 140 left of it, in front.
    const std::vector<std::tuple<std::int32_t, std::int32_t, QString>> cases{
        {0, 400, u"Tent 1 & poles"_s}, {0, 100, QString()},        {5, 400, QString()},
        {1, 400, u"Tent 2 & poles"_s}, {1, 1000, u"Permit Due"_s}, {1, 1200, u"Permit Due"_s},
        {1, 1300, u"Licence Due"_s},   {0, 1300, u"Tent 1 & poles"_s}};
    for (const auto& [row, x, tip] : cases)
        EXPECT_EQ(chart->RowLabelTip(row, x), tip) << row << " " << x;
}

TEST_F(ChartPanelsTest, ItemPopupShowsTheRowsItemBesideItsLabel)
{
    ExecuteCompanySql(u"UPDATE Item SET BedsSingle = 2, BedsDouble = 1, Qty = 4, Notes = 'Sea view', "
                      u"UserDefined1 = 'Blue' WHERE Code = 'I2'"_s);
    Parameters()->setItemUDFDesc(0, u"Colour & shade"_s);
    auto chart = open();
    auto* popup = chart->findChild<frmTooltip*>(u"frmTooltip"_s);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    QPoint at;
    modalHook<frmTooltip>() = [&](frmTooltip& w) { at = w.pos(); };
    chart->lblDown_MouseDown(1, Qt::RightButton);
    chart->Menu(u"mnuItemContext"_s).menu()->hide();
    chart->ShowItemPopup();
    EXPECT_EQ(popup->lblCode->text(), u"I2"_s);
    EXPECT_EQ(popup->lblBedsSingle->text(), u"2"_s);
    EXPECT_EQ(popup->lblBedsDouble->text(), u"1"_s);
    EXPECT_EQ(popup->lblSleeps->text(), u"4"_s);
    EXPECT_EQ(popup->txtHospitalityDetailedDescription->toPlainText(), u"Sea view"_s);
    EXPECT_EQ(popup->txtUDF[0]->text(), u"Blue"_s);
    EXPECT_EQ(popup->lblUDF[0]->text(), u"Colour && shade"_s);
    EXPECT_EQ(at.x(), chart->frameGrid->mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(at.y(), chart->frameDown->mapToGlobal(QPoint(0, 0)).y() + (345 + 15) / 15);
}

TEST_F(ChartPanelsTest, ItemPopupPanelsByBusinessType)
{
    ExecuteCompanySql(u"INSERT INTO ItemDetailsProperty (Code, Bedrooms, Garden, Loft, OwnershipStatus) "
                      u"VALUES ('I1', 3, False, True, '1')"_s);
    ExecuteCompanySql(u"UPDATE Item SET UnitDepth = 2.5, EntranceHeight = 2, EntranceWidth = 1 WHERE Code = 'I1'"_s);
    struct Case {
        std::int32_t type;
        bool hospitality, storage, property;
    };
    for (const Case c : {Case{business::EquipmentHire, true, false, false}, Case{business::SelfStorage, false, true, false},
                         Case{business::PropertyManagement, false, false, true}, Case{business::VehicleHire, false, false, false}}) {
        SCOPED_TRACE(c.type);
        BusinessType() = c.type;
        frmTooltip popup;
        EXPECT_EQ(popup.frameHospitality->isVisibleTo(&popup), c.hospitality);
        EXPECT_EQ(popup.frameStorage->isVisibleTo(&popup), c.storage);
        EXPECT_EQ(popup.frameProperty->isVisibleTo(&popup), c.property);
        popup.DisplayItem(u"I1"_s);
        EXPECT_EQ(popup.lblCode->text(), u"I1"_s);
        if (c.type == business::PropertyManagement) {
            EXPECT_EQ(popup.lblLayout[0]->text(), u"3"_s);
            EXPECT_EQ(popup.lblYes[0]->text(), frmTooltip::EmptyMark());   // no garden
            EXPECT_EQ(popup.lblNo[0]->text(), frmTooltip::FilledMark());
            EXPECT_EQ(popup.lblYes[2]->text(), frmTooltip::FilledMark());  // a loft
            EXPECT_EQ(popup.lblOwnershipStatus->text(), u"Leased"_s);
        } else if (c.type == business::SelfStorage) {
            EXPECT_EQ(popup.lblUnitDepth->text(), u"2.5"_s);
            EXPECT_EQ(popup.lblEntranceHeight->text(), u"2"_s);
            EXPECT_EQ(popup.lblArea->text(), u"0"_s);   // no width is held
            EXPECT_EQ(popup.lblCapacity->text(), u"0"_s);
        } else if (c.type == business::VehicleHire) {
            // Only the code: nothing else was filled.
            EXPECT_TRUE(popup.lblBedsSingle->text().isEmpty());
            EXPECT_EQ(popup.lblYes[0]->text(), frmTooltip::EmptyMark());
        }
    }
}

TEST_F(ChartPanelsTest, ItemPopupFadesOutAndComesBackOpaque)
{
    frmTooltip popup;
    popup.show();
    popup.btnClose_Click();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 0.0);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&popup, &activate);
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 1.0);
    // A user-defined field without a caption takes its design caption when clicked.
    popup.lblUDF[2]->clear();
    popup.lblUDF_Click(2);
    EXPECT_EQ(popup.lblUDF[2]->text(), u"User Defined Field 3"_s);
    popup.lblUDF[1]->setText(u"Kept"_s);
    popup.lblUDF_Click(1);
    EXPECT_EQ(popup.lblUDF[1]->text(), u"Kept"_s);
}

} // namespace
} // namespace qb
