// The file database's road for Jet statements that differ only in their values: the shape read
// from the Jet text, and statements run by the road giving what today's road (translated, then
// lifted by the driver) gives: the same rows, the same stored values, the same errors.

#include "FileDatabaseFixture.h"

#include "platform/db/Driver.h"
#include "platform/db/JetDialect.h"
#include "platform/db/JetTokenizer.h"
#include "platform/db/StatementCache.h"
#include "platform/db/StatementRoad.h"

#include <QFile>

using namespace qb;
using namespace qb::db;
using namespace qb::db::test;

namespace {

QString marked(const char* text)
{
    QString s = QString::fromUtf8(text);
    // ~i ~r ~s ~d -~d ~p ~w stand for the markers of a lifted integer, real, text, date, early
    // date and pattern
    s.replace(QStringLiteral("-~d"), QString(QChar(StatementRoad::EarlyDate)));
    const std::pair<QChar, char16_t> marks[] = {{u'i', StatementRoad::Integer}, {u'r', StatementRoad::Real},
                                                {u's', StatementRoad::Text},    {u'd', StatementRoad::Date},
                                                {u'p', StatementRoad::PlainPattern}, {u'w', StatementRoad::WildPattern}};
    for (const auto& [letter, marker] : marks)
        s.replace(QString(u'~') + letter, QString(QChar(marker)));
    return s;
}

TEST(StatementRoadShape, LiftsWhatTheSqliteSideLiftsAndKeepsWhatChangesTheTranslation)
{
    struct Case {
        const char* jet;
        QList<Variant> params;
        const char* key;   // null: the statement takes today's road
        QList<Variant> values;
    };
    const Case cases[] = {
        {"SELECT * FROM Item WHERE Code = 'TRL1' AND Units > - 1 AND Rate < 2.5",
         {}, "SELECT * FROM Item WHERE Code = ~s AND Units > - ~i AND Rate < ~r",
         {Variant(QStringLiteral("TRL1")), Variant(std::int64_t(1)), Variant(2.5)}},
        // doubled quotes made single; a whole day is the integer the translation writes, a time a real
        {"UPDATE Item SET Description = 'it''s', LastHired = #3/31/2024#, Notes = ? WHERE LastHired < #3/31/2024 12:00#",
         {Variant(QStringLiteral("n"))}, "UPDATE Item SET Description = ~s, LastHired = ~d, Notes = ? WHERE LastHired < ~d",
         {Variant(QStringLiteral("it's")), Variant(std::int64_t(45382)), Variant(QStringLiteral("n")), Variant(45382.5)}},
        // TOP's count, result lists, column numbers and blobs stay; a pattern is lifted by its class
        {"SELECT TOP 3 Code, 5 AS Five, 'x' AS Lit FROM Item WHERE Code LIKE 'a' OR Code LIKE 'b%' ORDER BY 2, Code",
         {}, "SELECT TOP 3 Code, 5 AS Five, 'x' AS Lit FROM Item WHERE Code LIKE ~p OR Code LIKE ~w ORDER BY 2, Code",
         {Variant(QStringLiteral("a")), Variant(QStringLiteral("b%"))}},
        {"SELECT Code FROM Item WHERE Units IN (SELECT Qty FROM Bookings WHERE Qty > 4) GROUP BY 1 HAVING COUNT(*) > 2",
         {}, "SELECT Code FROM Item WHERE Units IN (SELECT Qty FROM Bookings WHERE Qty > ~i) GROUP BY 1 HAVING COUNT(*) > ~i",
         {Variant(std::int64_t(4)), Variant(std::int64_t(2))}},
        {"SELECT (SELECT COUNT(*) FROM Bookings WHERE Qty = 4) AS n FROM Item WHERE Notes = X'0A' AND Weight = 1E3",
         {}, "SELECT (SELECT COUNT(*) FROM Bookings WHERE Qty = 4) AS n FROM Item WHERE Notes = X'0A' AND Weight = ~r",
         {Variant(1000.0)}},
        {"DELETE FROM Item WHERE Code = \"a\" AND Units = 99999999999999999999", {},
         "DELETE FROM Item WHERE Code = \"a\" AND Units = 99999999999999999999", {}},
        // today's road: what the road cannot be sure of
        {"SELECT * FROM Item WHERE Code = @Code", {}, nullptr, {}},
        {"SELECT * FROM Item WHERE Code = ?1", {Variant(1)}, nullptr, {}},
        {"SELECT * FROM Item WHERE Code = ?", {}, nullptr, {}},
        {"SELECT * FROM Item WHERE Code = 'open", {}, nullptr, {}},
        {"SELECT * FROM Item WHERE LastHired = #31/31/2024#", {}, nullptr, {}},
        {"SELECT * FROM Item WHERE LastHired > #12/31/1899# AND LastHired < #12/29/1899#", {},
         "SELECT * FROM Item WHERE LastHired > ~d AND LastHired < -~d", {Variant(std::int64_t(1)), Variant(std::int64_t(1))}},
        {"SELECT * FROM Item WHERE Code = 'a\u0000b'", {}, nullptr, {}},
        {"SELECT * FROM Item\u00A0WHERE Code = 'a'", {}, nullptr, {}},
        {"CREATE TABLE T (A LONG DEFAULT 1)", {}, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jet);
        QString key;
        QList<Variant> values;
        const bool taken = StatementRoad::shapeOf(QString::fromUtf8(c.jet), c.params, key, values);
        ASSERT_EQ(taken, c.key != nullptr);
        if (!taken)
            continue;
        EXPECT_EQ(key, marked(c.key));
        EXPECT_EQ(values, c.values);
    }
}

// A second database with the same tables and rows runs every statement by today's road.
class StatementRoadDb : public FileDatabase {
protected:
    void SetUp() override
    {
        FileDatabase::SetUp();
        db->executeNative(QStringLiteral("INSERT INTO Item (Code, Description, Units, Rate, LastHired) "
                                         "VALUES ('SEED', 'Seeded', 9, 10, 45000)"));
        otherPath = QDir(qb::test::scratchFolder()).filePath(QStringLiteral("Today.mdb"));
        copyDatabase(path, otherPath, kPassword);
        today = openFileDatabase(otherPath, kPassword);
    }

    struct Outcome {
        std::int32_t error = 0;
        QString description;
        QList<QList<Variant>> rows;
        std::int32_t changed = 0;
    };

    static Outcome outcome(const std::function<void(Outcome&)>& f)
    {
        Outcome o;
        try {
            f(o);
        } catch (const Error& e) {
            o.error = e.number();
            o.description = e.description();
        }
        return o;
    }
    static void read(Statement& st, Outcome& o)
    {
        while (st.next()) {
            QList<Variant> row;
            for (int i = 0; i < st.columnCount(); ++i)
                row.append(st.value(i));
            o.rows.append(row);
        }
    }
    Outcome byRoad(const QString& jet, const QList<Variant>& params, bool rows)
    {
        return outcome([&](Outcome& o) {
            if (!rows) {
                o.changed = db->execute(jet, params);
                return;
            }
            auto rs = db->openRecordset(jet, CursorType::ForwardOnly, LockType::ReadOnly, params);
            for (; !rs->eof(); rs->moveNext()) {
                QList<Variant> row;
                for (int i = 0; i < rs->fieldCount(); ++i)
                    row.append(rs->field(i).value());
                o.rows.append(row);
            }
        });
    }
    Outcome byToday(const QString& jet, const QList<Variant>& params, bool rows)
    {
        return outcome([&](Outcome& o) {
            const QString sqlite = Connection::translate(jet);
            if (!rows) {
                o.changed = today->executeNative(sqlite, params);
                return;
            }
            auto st = today->driver().prepare(sqlite, params);
            read(*st, o);
        });
    }
    static QList<QList<Variant>> stored(Connection& c, const char* table)
    {
        QList<QList<Variant>> out;
        auto st = c.driver().prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)), {});
        while (st->next()) {
            QList<Variant> row;
            for (int i = 0; i < st->columnCount(); ++i)
                row.append(st->storedValue(i));
            out.append(row);
        }
        return out;
    }

    QString otherPath;
    ConnectionPtr today;
};

TEST_F(StatementRoadDb, EveryStatementGivesTheRowsStoredValuesAndErrorsOfTodaysRoad)
{
    struct Case {
        const char* jet;
        QList<Variant> params;
        bool rows;
    };
    const Case cases[] = {
        {"INSERT INTO Item (Code, Description, Units, Inactive, Rate, LastHired, Shelf, Weight) "
         "VALUES ('TRL1', 'Box trailer', 3, True, 125.5, #3/31/2024#, -2, 1.5E3)", {}, false},
        {"INSERT INTO Item (Code, Description, Units, Inactive, LastHired, Weight) "
         "VALUES ('TRL2', 'It''s a \"big\" one', - 1, False, #3/31/2024 10:30:00#, .25)", {}, false},
        {"INSERT INTO Item (Code, Description, Units, LastHired) VALUES (?, 'with ? inside', ?, #1/1/2024#)",
         {Variant(QStringLiteral("TRL3")), Variant(7)}, false},
        {"UPDATE Item SET Units = Units - 1, Rate = 251 / 2, LastHired = #4/1/2024 07:05:00# WHERE Code = 'trl1'", {}, false},
        {"UPDATE Item SET Notes = 'noted', Weight = Weight * 2 WHERE Units > -5 AND Code <> 'TRL2'", {}, false},
        {"INSERT INTO Bookings (ItemCode, Qty, Status) VALUES ('TRL1', 2, 'Out')", {}, false},
        {"INSERT INTO Bookings (ItemCode, Qty, Status) VALUES ('TRL2', 5, 'In')", {}, false},
        {"INSERT INTO Bookings (ItemCode, Qty, Status) VALUES ('TRL1', 7, 'out')", {}, false},
        {"INSERT INTO Journal (Line, Amount) VALUES ('a''b', 12.3456)", {}, false},
        {"DELETE FROM Bookings WHERE Qty = 5", {}, false},
        {"SELECT Code, Units FROM Item WHERE Code LIKE 'trl1'", {}, true},
        {"SELECT Code FROM Item WHERE Description LIKE 'box%' OR Code NOT LIKE 'TRL1' ORDER BY 1", {}, true},
        {"SELECT TOP 1 Code FROM Item ORDER BY Units DESC", {}, true},
        {"SELECT TOP 2 Code FROM Item WHERE Units > 0 ORDER BY Code DESC", {}, true},
        {"SELECT Code, IIF(Units > 2, 'many', 'few') AS Size, 5 AS Five, 'lit' AS Lit FROM Item ORDER BY 2, Code", {}, true},
        {"SELECT Code, IIF(Units > 2, 1, 0) AS Big FROM Item WHERE IIF(Units > 2, 'y', 'n') = 'y'", {}, true},
        {"SELECT Code, LastHired FROM Item WHERE LastHired = #3/31/2024 10:30:00#", {}, true},
        {"SELECT Code FROM Item WHERE LastHired BETWEEN #3/1/2024# AND #4/30/2024# AND Inactive = False ORDER BY Code", {}, true},
        {"SELECT Code, LastHired - #6/1/1850# AS Days FROM Item WHERE LastHired > #6/1/1850# AND LastHired-#1/1/1800#>0", {}, true},
        {"SELECT Code, Units * 2 / 4 AS Half, Rate FROM Item WHERE Units >= - 1 ORDER BY Code", {}, true},
        {"SELECT ItemCode, SUM(Qty) AS Total FROM Bookings WHERE Status = 'OUT' GROUP BY ItemCode ORDER BY 2 DESC", {}, true},
        {"SELECT b.Qty, i.Description FROM Bookings b INNER JOIN Item i ON b.ItemCode = i.Code WHERE i.Code = ? AND b.Qty > 1",
         {Variant(QStringLiteral("TRL1"))}, true},
        {"SELECT Line, Amount FROM Journal WHERE Line = 'A''B' AND Amount > 12.3", {}, true},
        // errors, raised as today
        {"SELECT Code FROM Item WHERE LastHired = #31/31/2024#", {}, true},
        {"SELECT Code FROM Item WHERE Code = 'open", {}, true},
        {"SELECT TOP 1.5 Code FROM Item", {}, true},
        {"SELECT IIF(Units > 1, 'a') FROM Item", {}, true},
        {"SELECT Nope FROM Item WHERE Code = 'TRL1'", {}, true},
        {"SELECT Code FROM Item WHERE Code = ? AND Units = ?", {Variant(QStringLiteral("TRL1"))}, true},
        {"INSERT INTO Item (Code) VALUES ('TRL1')", {}, false},
        {"UPDATE Item SET Units = 'x' + WHERE Code = 'TRL1'", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jet);
        const QString jet = QString::fromUtf8(c.jet);
        const Outcome road = byRoad(jet, c.params, c.rows);
        const Outcome old = byToday(jet, c.params, c.rows);
        EXPECT_EQ(road.error, old.error);
        EXPECT_EQ(road.description, old.description);
        EXPECT_EQ(road.rows, old.rows);
        EXPECT_EQ(road.changed, old.changed);
        if (c.rows && !old.error) {
            EXPECT_FALSE(old.rows.isEmpty());   // a case that reads nothing shows little
        }
    }
    for (const char* table : {"Item", "Bookings", "Journal"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(stored(*db, table), stored(*today, table));
    }
    // The road served all but the five that Jet refuses (what the database refuses goes by it too).
    EXPECT_EQ(db->statementRoad().lifted(), std::size(cases) - 5);
}

TEST_F(StatementRoadDb, AShapeSeenAgainWithOtherValuesReadsTheirRows)
{
    db->execute(QStringLiteral("INSERT INTO Item (Code, Units, LastHired) VALUES ('A1', 1, #3/30/2024#)"));
    db->execute(QStringLiteral("INSERT INTO Item (Code, Units, LastHired) VALUES ('B''2', 2, #3/31/2024 18:00#)"));
    const StatementRoad& road = db->statementRoad();
    const auto hits = road.hits();
    const auto units = [&](const char* code, const char* day) {
        auto rs = db->openRecordset(QStringLiteral("SELECT TOP 1 Units FROM Item WHERE Code = '%1' AND LastHired >= #%2#")
                                        .arg(QString::fromUtf8(code), QString::fromUtf8(day)));
        return rs->eof() ? -1 : rs->field(0).value().toInt32();
    };
    EXPECT_EQ(units("A1", "3/30/2024"), 1);
    EXPECT_EQ(units("b''2", "3/31/2024"), 2);
    EXPECT_EQ(units("A1", "3/31/2024"), -1);
    EXPECT_EQ(units("B''2", "3/31/2024 18:00"), 2);
    EXPECT_EQ(units("B''2", "3/31/2024 18:01"), -1);
    EXPECT_EQ(road.hits() - hits, 4U);

    // A forward-only set by the road runs again for moveFirst; an updatable one writes its edits.
    auto rs = db->openRecordset(QStringLiteral("SELECT Code FROM Item WHERE Units >= 1 ORDER BY Code"));
    rs->moveNext();
    rs->moveFirst();
    EXPECT_EQ(rs->field(0).value().toString(), QStringLiteral("A1"));
    auto edit = db->openRecordset(QStringLiteral("SELECT Code, Units FROM Item WHERE Code = 'A1'"), CursorType::Static,
                                  LockType::Optimistic);
    edit->field(1).setValue(Variant(5));
    edit->update();
    EXPECT_EQ(units("A1", "1/1/2024"), 5);
}

TEST(StatementRoadProof, AShapeWhoseProofFailsIsRememberedAndTakesTodaysRoad)
{
    StatementRoad road;
    // The two sides read "1.2.3" apart (the lifting takes ".3" as a number, the Jet text a "3").
    const QString odd = QStringLiteral("SELECT Code FROM Item WHERE Units = 1.2.3");
    EXPECT_EQ(road.lift(odd, {}), nullptr);
    EXPECT_EQ(road.lift(QStringLiteral("SELECT Code FROM Item WHERE Units = 4.5.6"), {}), nullptr);
    EXPECT_EQ(road.size(), 1);
    EXPECT_EQ(road.proofs(), 1U);

    // A proven shape: the translation's own values (True, the 1.0 of a division, TOP's LIMIT) and
    // the kept ones come in their places beside the lifted and the caller's.
    const StatementRoad::Shape* shape =
        road.lift(QStringLiteral("SELECT TOP 2 Code FROM Item WHERE Inactive = True AND Units / ? > 3"), {Variant(7)});
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->sqlText, QStringLiteral("SELECT Code FROM Item WHERE Inactive = -? AND Units * ? / ? > ? LIMIT ?"));
    EXPECT_EQ(road.bound(), (QList<Variant>{Variant(std::int64_t(1)), Variant(1.0), Variant(7), Variant(std::int64_t(3)),
                                     Variant(std::int64_t(2))}));
    road.lift(QStringLiteral("SELECT TOP 2 Code FROM Item WHERE Inactive = True AND Units / ? > 30"), {Variant(8)});
    EXPECT_EQ(road.bound(), (QList<Variant>{Variant(std::int64_t(1)), Variant(1.0), Variant(8), Variant(std::int64_t(30)),
                                     Variant(std::int64_t(2))}));
    EXPECT_EQ(road.proofs(), 2U);
}

// What the road gives a text against today's road for it: empty when they agree (or the road
// leaves the text to today's road).
std::string agreement(StatementRoad& road, const QString& jet, const QList<Variant>& params)
{
    const StatementRoad::Shape* shape = road.lift(jet, params);
    if (!shape)
        return {};
    QString sqlite;
    try {
        sqlite = qb::db::jet::toSqlite(jet);
    } catch (const Error& e) {
        return "the road took a text Jet refuses: " + e.description().toStdString();
    }
    const QByteArray text = sqlite.toUtf8();
    QByteArray key;
    QList<Variant> bound;
    if (!StatementCache::isCacheable(text) || !StatementCache::liftLiterals(text, params, key, bound))
        return "the road took a text the lifting leaves";
    if (key != shape->sqlKey)
        return "lifted " + key.toStdString() + ", the road " + shape->sqlKey.toStdString();
    if (bound != road.bound())
        return "the values differ from today's for " + key.toStdString();
    return {};
}

// The system's own statements, each with its values, then again and again with other values of
// each kind (every later one is served by a shape proven on the first): the road gives today's
// lifted text and values every time.
TEST(StatementRoadProof, TheSystemsStatementsWithOtherValuesLiftAsToday)
{
    // Each literal is given values of every kind it may turn into: a number another number
    // (integer or real, too large for 64 bits), a pattern a plain or a wild one, a date an early one.
    const std::vector<const char*> numbers = {"0", "5.", "007", "0.5", "9223372036854775807", "1e3",
                                              "9223372036854775808", "2.5E-3"};
    const std::vector<const char*> texts = {"''", "'a''b--/*;?% _'", "'x'", "'it''s \"so\"'"};
    const std::vector<const char*> patterns = {"'%'", "''", "'a''%'", "'a''b--/*;?'", "'[ab]'", "'TRL1'", "'x_'", "'q'"};
    const std::vector<const char*> dates = {"#1/2/2024 13:45:30#", "#12/29/1899#", "#5 March 2024#", "#2/29/2000 00:00:01#"};
    QFile seeds(QDir(QStringLiteral(QB_FUZZ_FOLDER)).filePath(QStringLiteral("seed-statements.txt")));
    ASSERT_TRUE(seeds.open(QIODevice::ReadOnly));
    StatementRoad road;
    int taken = 0;
    for (const QByteArray& line : seeds.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QString jet = QString::fromUtf8(line);
        QList<Variant> params;
        for (qsizetype q = jet.count(u'?'); q > 0; --q)
            params.append(Variant(static_cast<int>(q)));
        ASSERT_EQ(agreement(road, jet, params), "") << line.toStdString();
        QString key;
        QList<Variant> values;
        std::vector<StatementRoad::Literal> literals;
        if (!StatementRoad::shapeOf(jet, params, key, values, &literals))
            continue;
        ++taken;
        for (std::size_t set = 0; set < 8; ++set) {
            QString other = jet;
            for (auto l = literals.rbegin(); l != literals.rend(); ++l) {
                const std::vector<const char*>& family =
                    l->marker == StatementRoad::Integer || l->marker == StatementRoad::Real ? numbers
                    : l->marker == StatementRoad::Text                                       ? texts
                    : l->marker == StatementRoad::PlainPattern || l->marker == StatementRoad::WildPattern ? patterns
                                                                                                         : dates;
                other.replace(l->offset, l->length, QString::fromUtf8(family[set % family.size()]));
            }
            ASSERT_EQ(agreement(road, other, params), "") << other.toStdString();
        }
    }
    EXPECT_GT(taken, 100);
    EXPECT_GT(road.hits(), road.proofs());
}

// A text is first matched against the shapes lately found for texts like it (the same text
// around its values): one that differs from such a shape in the kind of a value, or is one the
// road leaves to today's road, is read afresh and gives what today's road gives.
TEST(StatementRoadProof, ATextLikeAKnownShapeButForAValuesKindIsReadAfresh)
{
    struct Case {
        const char* jet;
        bool lifted;   // by the road
    };
    const std::vector<std::vector<Case>> groups = {
        {{"SELECT Code FROM Item WHERE Units = 5 AND Code = 'a' AND LastHired > #1/2/2024#", true},
         {"SELECT Code FROM Item WHERE Units = 5.5 AND Code = 'a' AND LastHired > #1/2/2024#", true},
         {"SELECT Code FROM Item WHERE Units = 5e3 AND Code = 'a' AND LastHired > #1/2/2024#", true},
         {"SELECT Code FROM Item WHERE Units = 5. AND Code = 'a' AND LastHired > #1/2/2024#", true},
         {"SELECT Code FROM Item WHERE Units = 99999999999999999999 AND Code = 'a' AND LastHired > #1/2/2024#", true},
         {"SELECT Code FROM Item WHERE Units = 5x AND Code = 'a' AND LastHired > #1/2/2024#", true},
         {"SELECT Code FROM Item WHERE Units = 6 AND Code = 'it''s' AND LastHired > #12/29/1899#", true},
         {"SELECT Code FROM Item WHERE Units = 6 AND Code = 'a\u0001' AND LastHired > #1/2/2024#", false},
         {"SELECT Code FROM Item WHERE Units = 6 AND Code = 'a' AND LastHired > #31/31/2024#", false},
         {"SELECT Code FROM Item WHERE Units = 6 AND Code = 'a' AND LastHired > #1/2/2024", false},
         {"SELECT Code FROM Item WHERE Units = 7 AND Code = 'b' AND LastHired > #1/3/2024#", true}},
        {{"SELECT Code FROM Item WHERE Code LIKE 'a' AND Units > .5", true},
         {"SELECT Code FROM Item WHERE Code LIKE 'a%' AND Units > .5", true},
         {"SELECT Code FROM Item WHERE Code LIKE 'b' AND Units > 2.5", true},
         {"SELECT Code FROM Item WHERE Code LIKE 'c' AND Units > .75", true}},
        // a number after a word: from its point it is no number
        {{"SELECT Code FROM Item WHERE Rate BETWEEN 1.5 AND 2.5", true},
         {"SELECT Code FROM Item WHERE Rate BETWEEN .5 AND 2.5", false},
         {"SELECT Code FROM Item WHERE Rate BETWEEN 1.5 AND .5", false},
         {"SELECT Code FROM Item WHERE Rate BETWEEN 0.5 AND 3.5", true}},
        {{"SELECT Code FROM Item WHERE Units = ? - 5 AND Notes > ?'x'", true},
         {"SELECT Code FROM Item WHERE Units = ? - 6 AND Notes > ?'y'", true},
         {"SELECT Code FROM Item WHERE Units = ?6 AND Notes > ?'y'", false}},
    };
    const QList<Variant> params = {Variant(3), Variant(4)};
    for (const std::vector<Case>& group : groups) {
        StatementRoad road;
        for (const Case& c : group) {
            const QString jet = QString::fromUtf8(c.jet);
            const QList<Variant> given = jet.contains(u'?') ? params : QList<Variant>();
            SCOPED_TRACE(c.jet);
            EXPECT_EQ(agreement(road, jet, given), "");
            EXPECT_EQ(road.lift(jet, given) != nullptr, c.lifted);
        }
    }
}

// Shapes are found by a hash of their keys that reads only part of each word and kept value:
// shapes alike in those parts (a word alike in its first eight letters and its length, a kept
// count alike at its end and middle, keywords in another case) are still told apart.
TEST(StatementRoadProof, ShapesThatHashAlikeAreToldApartByTheirKeys)
{
    const char* const texts[] = {
        "SELECT TOP 12 Code FROM Item WHERE ReorderLevelA = %1",
        "SELECT TOP 42 Code FROM Item WHERE ReorderLevelA = %1",
        "SELECT TOP 12 Code FROM Item WHERE ReorderLevelB = %1",
        "select top 12 Code from Item where ReorderLevelA = %1",
    };
    StatementRoad road;
    for (const int value : {1, 7, 30}) {
        for (const char* text : texts) {
            const QString jet = QString::fromUtf8(text).arg(value);
            ASSERT_EQ(agreement(road, jet, {}), "") << jet.toStdString();
            EXPECT_NE(road.lift(jet, {}), nullptr);
        }
    }
    EXPECT_EQ(road.size(), static_cast<qsizetype>(std::size(texts)));
    EXPECT_EQ(road.proofs(), std::size(texts));
}

} // namespace

// A text built once and sent again with other parameters (a record's save) is known by its
// buffer; a text of the same content in another buffer, or one changed after it was sent, is
// read again.
TEST_F(StatementRoadDb, AKeptTextSentAgainWithOtherParametersWritesThem)
{
    const QString kept = QStringLiteral("INSERT INTO Item (Code, Description, Units, Rate, LastHired) VALUES "
                                        "(?, ?, ?, ?, ?) ")
                             .append(QString(QLatin1Char(' ')).repeated(StatementRoad::KnownMinLength));
    const StatementRoad& road = db->statementRoad();
    const auto row = [](const char* code, int units) {
        return QList<Variant>{Variant(QString::fromUtf8(code)), Variant(QStringLiteral("d")), Variant(units),
                              Variant(7), Variant::null()};
    };
    db->execute(kept, row("K1", 1));
    const auto hits = road.hits();
    db->execute(kept, row("K2", 2));
    db->execute(kept, row("K3", 3));
    EXPECT_EQ(road.hits() - hits, 2U);

    QString copy = kept;
    copy.detach();
    db->execute(copy, row("K4", 4));
    copy.replace(QStringLiteral("Units"), QStringLiteral("Rate ")).replace(QStringLiteral("Rate,"), QStringLiteral("Units,"));
    db->execute(copy, row("K5", 5));

    auto rs = db->openRecordset(QStringLiteral("SELECT Code, Units, Rate FROM Item WHERE Code IN ('K1', 'K2', 'K3', 'K4', 'K5') ORDER BY Code"));
    QStringList seen;
    for (; !rs->eof(); rs->moveNext())
        seen << rs->field(0).value().toString() + u':' + rs->field(1).value().toString() + u'/' +
                    rs->field(2).value().toString();
    EXPECT_EQ(seen, (QStringList{u"K1:1/7"_qs, u"K2:2/7"_qs, u"K3:3/7"_qs, u"K4:4/7"_qs, u"K5:7/5"_qs}));
}
