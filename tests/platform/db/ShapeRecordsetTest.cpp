/*
 * Checks how a SHAPE command is split, opened and read: a parent recordset whose current row
 * selects a chapter of related child rows. The parser is tested on text alone, then whole shapes
 * are opened on a file database, where the parent's cursor decides what each chapter holds. The
 * last test joins recordsets built in memory into three levels, so that a chapter row has a
 * chapter of its own. Chapters follow the parent's position, so the tests move the parent first
 * and ask for the chapter afterwards.
 */
#include "platform/db/ShapeRecordset.h"

#include "FileDatabaseFixture.h"

namespace qb::db::test {

using namespace Qt::StringLiterals;

TEST(ShapeCommandTest, SplitsParentAndRelations)
{
    // The quoted 'a}{b' must not end the braced statement, and the parentheses of the join must
    // not end the APPEND group.
    const ShapeCommand c = parseShapeCommand(
        u"SHAPE {SELECT * FROM TransactionLines WHERE Code = 'a}{b' ORDER BY Id} AS TransactionLines "
        "APPEND ({SELECT po.* FROM (TransactionLines tl INNER JOIN TransactionLinePreparations po ON "
        "po.TransactionLineId = tl.Id) WHERE tl.TransId = 4} AS TransactionLinePreparations RELATE Id TO "
        "TransactionLineId) AS TransactionLinePreparations"_s);
    EXPECT_EQ(c.parentSql, u"SELECT * FROM TransactionLines WHERE Code = 'a}{b' ORDER BY Id"_s);
    EXPECT_EQ(c.parentAlias, u"TransactionLines"_s);
    // Stops the test here if the count is wrong, since the lines below index the first relation.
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
    // In turn: no SHAPE keyword, an unclosed brace, RELATE without TO, text left over after the
    // alias, and an empty statement.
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
    // Qty 2 is stored before Qty 1, so reading "1 2" later shows the child's ORDER BY at work and
    // not the order of insertion.
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES ('TENT', 2)"_s);
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES ('chair', 5)"_s);
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES ('TENT', 1)"_s);
    // A Null key relates to no parent, so 9 must appear in none of the lines read below.
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES (Null, 9)"_s);

    const ShapeRecordsetPtr shape = openShapeRecordset(db,
        u"SHAPE {SELECT * FROM Item ORDER BY Code} AS Items "
        "APPEND ({SELECT * FROM Bookings ORDER BY Qty} AS Bookings RELATE Code TO ItemCode) AS ItemBookings"_s);
    EXPECT_EQ(shape->chapterNames(), QStringList{u"ItemBookings"_s});

    QStringList seen;
    // The parent is held by reference: moving it moves the shape's own current row, which the next
    // chapter call reads.
    for (Recordset& items = shape->parent(); !items.eof(); items.moveNext()) {
        QString line = items.value(u"Code"_s).toString() + u":"_s;
        // Fetched once for each parent row, under a name in another case than the one declared.
        for (RecordsetPtr b = shape->chapter(u"itembookings"_s); !b->eof(); b->moveNext())
            line += u" "_s + b->value(u"Qty"_s).toString();
        seen << line;
    }
    // Keys compare as Jet compares text (CHAIR relates to 'chair'); the child order is kept.
    EXPECT_EQ(seen, (QStringList{u"CHAIR: 5"_s, u"TENT: 1 2"_s, u"VAN:"_s}));
    // The loop has left the parent at its end. An unknown name is still reported as not found,
    // while a known one fails for want of a current row.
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
    // One call for the parent and one for the child; only the parent's text holds 'X', so the
    // child's comes back unchanged.
    EXPECT_EQ(rewritten.size(), 2);
    EXPECT_EQ(vans->parent().value(u"Description"_s).toString(), u"Van"_s);
    // VAN has no bookings, which gives an empty recordset and not a null pointer.
    EXPECT_TRUE(vans->firstChapter()->eof());

    EXPECT_EQ(errorOf([&] {
                  // The text parses well, but Bookings has no such field, so opening fails before
                  // a chapter is asked for.
                  openShapeRecordset(db, u"SHAPE {SELECT * FROM Item} APPEND ({SELECT * FROM Bookings} RELATE Code TO Missing)"_s);
              }),
              err::AdoItemNotFound);
}

TEST(FabricatedShapeTest, ANestedLevelGivesEachChapterRowItsOwnChapter)
{
    // Builds a recordset without a connection; its fields are appended before it is opened.
    const auto level = [](std::initializer_list<const char*> fields) {
        auto rs = std::make_shared<Recordset>();
        for (const char* f : fields)
            rs->appendField(QString::fromLatin1(f), DataType::Integer);
        rs->open(CursorType::Static, LockType::Optimistic);
        return rs;
    };
    // Values go in by position, in the order the fields were given to level.
    const auto add = [](Recordset& rs, std::initializer_list<int> values) {
        rs.addNew();
        int i = 0;
        for (int v : values)
            rs.field(i++).setValue(Variant(v));
        rs.update();
    };
    auto statements = level({"ParentId"});
    auto groups = level({"ParentGroupId", "ChildGroupId"});
    auto lines = level({"ChildId", "Qty"});
    // The levels may be filled after they are joined.
    const ShapeRecordsetPtr shape = fabricateShapeRecordset(
        statements, fabricateShapeRecordset(groups, lines, u"ChildDetail"_s, u"ChildGroupId"_s, u"ChildId"_s),
        u"GroupDetail"_s, u"ParentId"_s, u"ParentGroupId"_s);
    add(*statements, {1});
    add(*statements, {2});
    add(*groups, {1, 10});
    add(*groups, {1, 11});
    add(*groups, {2, 12});
    add(*lines, {11, 5});
    add(*lines, {11, 6});
    add(*lines, {12, 7});
    EXPECT_TRUE(shape->nested());

    // Puts the parent on ParentId 1, whose groups are 10 and 11; group 12 belongs to statement 2.
    statements->moveFirst();
    const ShapeRecordsetPtr first = shape->chapterShape(u"groupdetail"_s);
    EXPECT_EQ(first->parent().recordCount(), 2);
    EXPECT_EQ(first->firstChapter()->recordCount(), 0);   // group 10 has no lines
    // Moves to group 11, so the chapter taken next holds the lines with Qty 5 and 6.
    first->parent().moveNext();
    const RecordsetPtr qty = first->chapter(u"ChildDetail"_s);
    ASSERT_EQ(qty->recordCount(), 2);
    EXPECT_EQ(qty->value(u"Qty"_s).toInt32(), 5);

    // A flat chapter has no level below it.
    EXPECT_FALSE(first->nested());
    EXPECT_TRUE(first->firstChapterShape()->chapterNames().isEmpty());
}

} // namespace qb::db::test
