// The chart's item pop-up beyond its panels: showing again after the fade-out, the user-defined
// captions under the mouse, a property without details after one with, and an empty drawing.
#include "bookings/windows/frmTooltip.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Two plain items without a size or property details are enough here, since each test adds the
// details it needs itself.
class ItemPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the INSERT below, which runs on the connection stored here.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('H1', 'House'), ('H2', 'Flat')"_s);
    }
    // BusinessType is shared by the whole process and two tests change it, so it is put back for
    // whatever runs next.
    void TearDown() override { BusinessType() = business::EquipmentHire; }
};

TEST_F(ItemPopupTest, ShowsFullyOpaqueAgainAfterTheFadeOut)
{
    frmTooltip popup;
    popup.show();
    // The handler is called directly and the checks follow without a wait, so the fade has to be
    // finished and the window hidden when it returns.
    popup.btnClose_Click();
    ASSERT_FALSE(popup.isVisible());
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 0.0);
    // Shown again, opaque whether or not the window manager activates it.
    popup.show();
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 1.0);

    // A caption the company gave stays when clicked; an empty one takes its design caption.
    Parameters()->setItemUDFDesc(0, u"Colour"_s);
    // Both captions are set before the second pop-up is built. Indexes start at 0 and design
    // captions at 1, so index 2 falls back to "User Defined Field 3".
    Parameters()->setItemUDFDesc(2, QString());
    frmTooltip named;
    named.show();
    QTest::mouseClick(named.lblUDF[0], Qt::LeftButton);
    QTest::mouseClick(named.lblUDF[2], Qt::LeftButton);
    EXPECT_EQ(named.lblUDF[0]->text(), u"Colour"_s);
    EXPECT_EQ(named.lblUDF[2]->text(), u"User Defined Field 3"_s);
}

TEST_F(ItemPopupTest, APropertyWithoutDetailsShowsNoneOfThePreviousOnes)
{
    BusinessType() = business::PropertyManagement;
    // H1 alone gets a details row. Garden True fills lblYes[0], Loft False fills lblNo[2], and
    // status '2' reads as Managed.
    ExecuteCompanySql(u"INSERT INTO ItemDetailsProperty (Code, Bedrooms, Garden, Loft, OwnershipStatus) "
                      u"VALUES ('H1', 4, True, False, '2')"_s);
    frmTooltip popup;
    popup.DisplayItem(u"H1"_s);
    EXPECT_EQ(popup.lblLayout[0]->text(), u"4"_s);
    EXPECT_EQ(popup.lblYes[0]->text(), frmTooltip::FilledMark());
    EXPECT_EQ(popup.lblNo[2]->text(), frmTooltip::FilledMark());   // no loft
    EXPECT_EQ(popup.lblOwnershipStatus->text(), u"Managed"_s);
    // The same window is used again, so H1's texts stay on it unless DisplayItem clears them. With
    // no row, neither Yes nor No is filled.
    popup.DisplayItem(u"H2"_s);
    EXPECT_EQ(popup.lblCode->text(), u"H2"_s);
    EXPECT_TRUE(popup.lblLayout[0]->text().isEmpty());
    EXPECT_EQ(popup.lblYes[0]->text(), frmTooltip::EmptyMark());
    EXPECT_EQ(popup.lblNo[0]->text(), frmTooltip::EmptyMark());
    EXPECT_TRUE(popup.lblOwnershipStatus->text().isEmpty());
}

TEST_F(ItemPopupTest, AStorageUnitOfNoSizeDrawsNothing)
{
    BusinessType() = business::SelfStorage;
    frmTooltip popup;
    popup.DisplayItem(u"H1"_s);
    EXPECT_EQ(popup.lblArea->text(), u"0"_s);
    const QImage picture = popup.PicUnit->grab().toImage();
    // The centre pixel serves as the blank colour. A stray mark at the origin would make one of
    // the three corner pixels differ from it.
    const QColor paper = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)})
        EXPECT_EQ(picture.pixelColor(p), paper) << p.x() << "," << p.y();
}

} // namespace
} // namespace qb
