#include "platform/db/ShapeRecordset.h"

#include "FileDatabaseFixture.h"

namespace qb::db::test {

using namespace Qt::StringLiterals;

TEST(ShapeCommandTest, SplitsParentAndRelations)
{
    const ShapeCommand c = parseShapeCommand(
        u"SHAPE {SELECT * FROM TransactionLines WHERE Code = 'a}{b' ORDER BY Id} AS TransactionLines "
        "APPEND ({SELECT po.* FROM (TransactionLines tl INNER JOIN TransactionLinePreparations po ON "
        "po.TransactionLineId = tl.Id) WHERE tl.TransId = 4} AS TransactionLinePreparations RELATE Id TO "
        "TransactionLineId) AS TransactionLinePreparations"_s);
    EXPECT_EQ(c.parentSql, u"SELECT * FROM TransactionLines WHERE Code = 'a}{b' ORDER BY Id"_s);
    EXPECT_EQ(c.parentAlias, u"TransactionLines"_s);
    ASSERT_EQ(c.relations.size(), 1u);
    EXPECT_TRUE(c.relations[0].sql.startsWith(u"SELECT po.* FROM"_s));
    EXPECT_EQ(c.relations[0].parentField, u"Id"_s);
    EXPECT_EQ(c.relations[0].childField, u"TransactionLineId"_s);
    EXPECT_EQ(c.relations[0].chapterName, u"TransactionLinePreparations"_s);

    // No APPEND: a plain set; a relation without its own name takes the child's.
    EXPECT_TRUE(parseShapeCommand(u"SHAPE {SELECT * FROM TransactionHeader } AS TransactionHeader "_s).relations.empty());
    EXPECT_EQ(parseShapeCommand(u"shape {SELECT 1} append ({SELECT 2} AS Kids RELATE a TO b)"_s).relations[0].chapterName,
              u"Kids"_s);
}

TEST(ShapeCommandTest, MalformedTextIsASyntaxError)
{
    for (const QString& text : {u"SELECT * FROM Item"_s, u"SHAPE {SELECT * FROM Item"_s,
                                u"SHAPE {SELECT 1} APPEND ({SELECT 2} RELATE a b)"_s,
                                u"SHAPE {SELECT 1} AS x trailing"_s, u"SHAPE {}"_s})
        EXPECT_EQ(errorOf([&] { parseShapeCommand(text); }), err::AdoSyntax) << text.toStdString();
    EXPECT_FALSE(isShapeCommand(u"SELECT 1"_s));
    EXPECT_TRUE(isShapeCommand(u"  Shape {SELECT 1}"_s));
}

TEST_F(FileDatabase, ShapeChaptersHoldTheRelatedChildRows)
{
    db->execute(u"INSERT INTO Item (Code, Description) VALUES ('TENT', 'Tent')"_s);
    db->execute(u"INSERT INTO Item (Code, Description) VALUES ('CHAIR', 'Chair')"_s);
    db->execute(u"INSERT INTO Item (Code, Description) VALUES ('VAN', 'Van')"_s);
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES ('TENT', 2)"_s);
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES ('chair', 5)"_s);
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES ('TENT', 1)"_s);
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES (Null, 9)"_s);

    const ShapeRecordsetPtr shape = openShapeRecordset(db,
        u"SHAPE {SELECT * FROM Item ORDER BY Code} AS Items "
        "APPEND ({SELECT * FROM Bookings ORDER BY Qty} AS Bookings RELATE Code TO ItemCode) AS ItemBookings"_s);
    EXPECT_EQ(shape->chapterNames(), QStringList{u"ItemBookings"_s});

    QStringList seen;
    for (Recordset& items = shape->parent(); !items.eof(); items.moveNext()) {
        QString line = items.value(u"Code"_s).toString() + u":"_s;
        for (RecordsetPtr b = shape->chapter(u"itembookings"_s); !b->eof(); b->moveNext())
            line += u" "_s + b->value(u"Qty"_s).toString();
        seen << line;
    }
    // Keys compare as Jet compares text (CHAIR relates to 'chair'); the child order is kept.
    EXPECT_EQ(seen, (QStringList{u"CHAIR: 5"_s, u"TENT: 1 2"_s, u"VAN:"_s}));
    EXPECT_EQ(errorOf([&] { shape->chapter(u"Nope"_s); }), err::AdoItemNotFound);
    EXPECT_EQ(errorOf([&] { shape->chapter(u"ItemBookings"_s); }), err::AdoNoCurrentRecord);

    // Each statement goes through the rewrite first.
    QStringList rewritten;
    const ShapeRecordsetPtr vans = openShapeRecordset(
        db, u"SHAPE {SELECT * FROM Item WHERE Code = 'X'} APPEND ({SELECT * FROM Bookings} RELATE Code TO ItemCode)"_s,
        [&](const QString& sql) {
            rewritten << sql;
            return QString(sql).replace(u"'X'"_s, u"'VAN'"_s);
        });
    EXPECT_EQ(rewritten.size(), 2);
    EXPECT_EQ(vans->parent().value(u"Description"_s).toString(), u"Van"_s);
    EXPECT_TRUE(vans->firstChapter()->eof());

    EXPECT_EQ(errorOf([&] {
                  openShapeRecordset(db, u"SHAPE {SELECT * FROM Item} APPEND ({SELECT * FROM Bookings} RELATE Code TO Missing)"_s);
              }),
              err::AdoItemNotFound);
}

} // namespace qb::db::test
