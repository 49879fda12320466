/*
 * Opens the area sequence window on five sites of one area, reorders its rows with simulated mouse
 * drags and checks that accepting numbers the sites in the order shown. The area code has to be
 * entered before LoadAreaSites() fills the list, and the stored order is read back after
 * btnAccept_Click().
 */
#include "hygiene/windows/frmHygieneAreaSequence.h"

#include "controls/ListView.h"
#include "core/modDataAccess.h"
#include "hygiene/HygieneFixture.h"

#include "support/MouseDrag.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class AreaSequenceWindowTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        int n = 0;
        for (const char* id : {"A", "B", "C", "D", "E"}) {
            ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, AreaCode, DeliverySequence) "
                              u"VALUES (?, 'C1', ?, 'N', ?)"_s,
                              {Variant(QString::fromLatin1(id)), Variant(u"Site "_s + QString::fromLatin1(id)),
                               Variant(std::int32_t(++n))});
            // Reuses the n raised in the insert above, so A has 1 in both tables and E has 5.
            ExecuteCompanySql(u"INSERT INTO Groups (Number, SiteNumber, Status) VALUES (?, ?, 'L')"_s,
                              {Variant(std::int32_t(n)), Variant(QString::fromLatin1(id))});
        }
    }
    // List items count from 1 here, whereas dragRow() counts rows from 0.
    static QStringList ids(const ListView& list)
    {
        QStringList out;
        for (int i = 1; i <= list.ListItemCount(); ++i)
            out << list.ListItems(i)->SubItems(1);
        return out;
    }
};

TEST_F(AreaSequenceWindowTest, RowsDraggedIntoANewOrderAreNumberedByAccept)
{
    frmHygieneAreaSequence window;
    window.show();
    window.txtAreaCode->setText(u"N"_s);
    window.LoadAreaSites();
    ListView& list = *window.lvDeliverySequence;
    ASSERT_EQ(ids(list), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    // C, A, E, B, D
    test::dragRow(list, 2, 0);  // up: before the row dropped on
    // After the first drag the list is C, A, B, D, E; E at row 4 then goes before B at row 2.
    test::dragRow(list, 4, 2);
    ASSERT_EQ(ids(list), (QStringList{u"C"_s, u"A"_s, u"E"_s, u"B"_s, u"D"_s}));
    test::dragRow(list, 1, 1);  // onto itself: no change
    EXPECT_EQ(ids(list), (QStringList{u"C"_s, u"A"_s, u"E"_s, u"B"_s, u"D"_s}));
    test::dragRow(list, 0, 1);  // down: after it
    EXPECT_EQ(ids(list), (QStringList{u"A"_s, u"C"_s, u"E"_s, u"B"_s, u"D"_s}));
    // Moves C back to the top, so accepting must store C, A, E, B, D.
    test::dragRow(list, 1, 0);
    window.btnAccept_Click();
    EXPECT_EQ(rows(u"SELECT ID FROM CustDeliveryAddresses ORDER BY DeliverySequence"_s),
              (QStringList{u"C"_s, u"A"_s, u"E"_s, u"B"_s, u"D"_s}));
}

} // namespace
} // namespace qb
