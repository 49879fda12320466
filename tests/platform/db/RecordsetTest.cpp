// Recordsets on the file database: typed values, cursors, and optimistic AddNew, Update and
// Delete, also over joins and selections without the key.

#include "FileDatabaseFixture.h"

#include "platform/db/Command.h"
#include "platform/db/Driver.h"
#include "platform/db/Recordset.h"

using namespace qb;
using namespace qb::db;
using namespace qb::db::test;

namespace {

class FileRecordset : public FileDatabase {
protected:
    void seedItems()
    {
        db->execute("INSERT INTO Item (Code, Description, Units) VALUES ('A1', 'Chair', 10)");
        db->execute("INSERT INTO Item (Code, Description, Units) VALUES ('B2', 'Table', 4)");
        db->execute("INSERT INTO Item (Code, Description, Units) VALUES ('C3', 'Tent', 1)");
    }
    Variant stored(const QString& nativeSql) { return db->openNativeRecordset(nativeSql)->field(0).value(); }
};

TEST_F(FileRecordset, TypedValuesRoundTripThroughFieldsAndParameters)
{
    const DateTime hired = DateTime::fromDate(QDate(2024, 3, 5), QTime(7, 5, 0));
    {
        auto rs = db->openRecordset("SELECT * FROM Item WHERE True = False", CursorType::ForwardOnly, LockType::Optimistic);
        rs->addNew();
        rs->setValue("code", "T1");
        rs->setValue("Description", "00123");
        rs->setValue("Notes", "00123");
        rs->setValue("Units", 7.0);
        rs->setValue("Inactive", true);
        rs->setValue("Rate", 1234.56785);          // rounded to four decimals on the way in
        rs->setValue("LastHired", hired);
        rs->setValue("Shelf", "12");
        rs->setValue("Weight", Variant::null());
        rs->update();
    }
    db->execute("INSERT INTO Item (Code, Inactive, Rate, LastHired) VALUES (?, ?, ?, ?)",
                {"T2", false, Currency::fromScaled(12345678), DateTime::fromOle(0)});

    auto rs = db->openRecordset("SELECT * FROM Item ORDER BY Code", CursorType::Static);
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->value("Description"), Variant("00123"));
    EXPECT_EQ(rs->value("Notes"), Variant("00123"));   // a MEMO keeps text as text
    EXPECT_EQ(rs->value("Units"), Variant(std::int32_t(7)));
    EXPECT_EQ(rs->value("Inactive"), Variant(true));
    EXPECT_EQ(rs->value("Rate"), Variant(Currency::fromScaled(12345678)));
    EXPECT_EQ(rs->value("LastHired"), Variant(hired));
    EXPECT_EQ(rs->value("Shelf"), Variant(std::int16_t(12)));
    EXPECT_TRUE(rs->field("Weight").isNull());
    EXPECT_EQ(rs->field("Rate").type(), DataType::Currency);
    EXPECT_EQ(rs->field("Inactive").type(), DataType::Boolean);
    EXPECT_EQ(rs->field("Description").type(), DataType::VarWChar);
    EXPECT_EQ(rs->field("Code").definedSize(), 20);
    rs->moveNext();
    EXPECT_EQ(rs->value("Inactive"), Variant(false));
    EXPECT_EQ(rs->value("Rate").toCurrency().toString(), QStringLiteral("1234.5678"));
    EXPECT_TRUE(rs->value("LastHired").toDate().isZero());

    // As stored: Jet's -1 for True, dates as OLE numbers, the Jet comparisons work on them.
    EXPECT_EQ(stored("SELECT Inactive + 0 FROM Item WHERE Code = 'T1'"), Variant(std::int32_t(-1)));
    EXPECT_EQ(db->openRecordset("SELECT Code FROM Item WHERE Inactive = True")->value("Code"), Variant("T1"));
    EXPECT_EQ(db->openRecordset("SELECT Code FROM Item WHERE LastHired = #5 March 2024 07:05:00#")->value("Code"),
              Variant("T1"));
}

TEST_F(FileRecordset, ComputedColumnsComeBackByStorageClass)
{
    db->execute("INSERT INTO Journal (Line, Amount) VALUES ('a', 0.1)");
    db->execute("INSERT INTO Journal (Line, Amount) VALUES ('b', 0.2)");
    auto rs = db->openRecordset("SELECT SUM(Amount) AS Total, COUNT(*) AS N, MAX(Line) AS Last FROM Journal");
    EXPECT_EQ(rs->field("Total").type(), DataType::Variant);
    EXPECT_EQ(rs->value("Total").toCurrency(), Currency::fromScaled(3000));
    EXPECT_EQ(rs->value("N"), Variant(std::int32_t(2)));
    EXPECT_EQ(rs->value("Last"), Variant("b"));
}

TEST_F(FileRecordset, QualifiedColumnsOfADerivedTableAreNamedByTheColumn)
{
    db->execute("INSERT INTO Journal (Line, Amount) VALUES ('a', 0.1)");
    auto rs = db->openRecordset("SELECT T1.Line, T1.[Total], T1.Line AS [Full.Name] FROM "
                                "(SELECT Line, SUM(Amount) AS Total FROM Journal GROUP BY Line) T1");
    EXPECT_EQ(rs->field(0).name(), QStringLiteral("Line"));
    EXPECT_EQ(rs->field(1).name(), QStringLiteral("Total"));
    EXPECT_EQ(rs->value("Line"), Variant("a"));
}

TEST_F(FileRecordset, ForwardOnlyStreamsAndStaticCounts)
{
    seedItems();
    auto fwd = db->openRecordset("SELECT Code FROM Item ORDER BY Code");
    EXPECT_EQ(fwd->recordCount(), -1);
    EXPECT_FALSE(fwd->bof());
    QStringList codes;
    for (; !fwd->eof(); fwd->moveNext())
        codes << fwd->value("CODE").toString();
    EXPECT_EQ(codes, (QStringList{"A1", "B2", "C3"}));
    EXPECT_EQ(errorOf([&] { fwd->value("Code"); }), err::AdoNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { fwd->moveNext(); }), err::AdoNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { fwd->movePrevious(); }), adoerr::FetchBackwards);
    fwd->moveFirst();   // runs the statement again
    EXPECT_EQ(fwd->value("Code"), Variant("A1"));

    auto st = db->openRecordset("SELECT Code FROM Item ORDER BY Code", CursorType::Static);
    EXPECT_EQ(st->recordCount(), 3);
    st->moveLast();
    EXPECT_EQ(st->value("Code"), Variant("C3"));
    st->movePrevious();
    st->movePrevious();
    st->movePrevious();
    EXPECT_TRUE(st->bof());
    EXPECT_FALSE(st->eof());

    auto empty = db->openRecordset("SELECT Code FROM Item WHERE Code = 'none'", CursorType::Static);
    EXPECT_TRUE(empty->bof() && empty->eof());
    EXPECT_EQ(empty->recordCount(), 0);
}

// The typed reads of a forward-only set come from the driver's row; they must read what value()
// reads, Null and numbers stored in text columns too.
TEST_F(FileRecordset, TypedReadsAgreeWithValues)
{
    db->execute("INSERT INTO Item (Code, Description, Units, Inactive, Rate, LastHired, Shelf) VALUES "
                "('T1', ' 00123 ', 7, True, 1234.5678, #5 March 2024 07:05:00#, '12')");
    db->execute("INSERT INTO Item (Code) VALUES ('T2')");
    // A currency stored with more decimals than it reads with.
    db->executeNative("UPDATE Item SET Rate = 0.123456 WHERE Code = 'T2'");
    const char* sql = "SELECT Code, Description, Units, Inactive, Rate, LastHired, Shelf, Weight FROM Item ORDER BY Code";
    auto fwd = db->openRecordset(sql);
    auto snap = db->openRecordset(sql, CursorType::Static);
    for (int row = 0; row < 2; ++row, fwd->moveNext(), snap->moveNext()) {
        for (int c = 0; c < fwd->fieldCount(); ++c) {
            SCOPED_TRACE(fwd->field(c).name().toStdString() + " row " + std::to_string(row));
            const Variant v = snap->field(c).value();
            EXPECT_EQ(fwd->field(c).isNull(), v.isNull());
            EXPECT_EQ(fwd->field(c).text(), Statement::textOf(v));
            EXPECT_EQ(snap->field(c).text(), Statement::textOf(v));
            // Lent bytes, where the driver lends them, are the text's own; a static set lends none.
            QByteArrayView bytes;
            if (fwd->field(c).utf8(bytes))
                EXPECT_EQ(QString::fromUtf8(bytes), Statement::textOf(v));
            else
                EXPECT_GE(c, 2);
            EXPECT_FALSE(snap->field(c).utf8(bytes));
            if (c < 2)
                continue;   // text that is no number reads only as text
            EXPECT_EQ(fwd->field(c).integer(), Statement::integerOf(v));
            EXPECT_EQ(fwd->field(c).real(), Statement::realOf(v));
        }
    }
    auto first = db->openRecordset(sql);
    EXPECT_EQ(first->field(1).text(), QStringLiteral(" 00123 "));   // as stored, not trimmed
    EXPECT_EQ(first->field(3).integer(), -1);
    EXPECT_EQ(first->field(5).real(), DateTime::fromDate(QDate(2024, 3, 5), QTime(7, 5, 0)).toOle());
    first->moveNext();
    EXPECT_EQ(first->field(4).real(), 0.1235);
    EXPECT_TRUE(first->field(7).isNull());
    EXPECT_EQ(first->field(7).text(), QString());
    first->moveNext();
    EXPECT_EQ(errorOf([&] { first->field(0).text(); }), err::AdoNoCurrentRecord);
}

// A row's columns taken at once (the chart's fill reads its bars so) read as the typed reads do,
// from any first column, on every row; an empty text is a text, not a Null.
TEST_F(FileRecordset, ARowReadAtOnceAgreesWithTheTypedReads)
{
    db->execute("INSERT INTO Item (Code, Description, Units, Inactive, Rate, LastHired, Shelf) VALUES "
                "('T1', ' 00123 ', 7, True, 1234.5678, #5 March 2024 07:05:00#, '12')");
    db->execute("INSERT INTO Item (Code, Description, Units) VALUES ('T2', '', 2.5)");
    db->executeNative("UPDATE Item SET Rate = 0.123456 WHERE Code = 'T2'");
    db->executeNative("UPDATE Item SET Notes = 42 WHERE Code = 'T1'");   // a number in a text column
    const char* sql =
        "SELECT Code, Description, Units, Inactive, Rate, LastHired, Shelf, Weight, Notes FROM Item ORDER BY Code";
    auto fwd = db->openRecordset(sql);
    const int n = fwd->fieldCount();
    for (int row = 0; row < 2; ++row, fwd->moveNext()) {
        const Statement* st = fwd->streamingRow();
        ASSERT_NE(st, nullptr);
        for (const int first : {0, 3}) {
            std::vector<RowCell> cells(static_cast<std::size_t>(n - first));
            ASSERT_TRUE(st->readRow(first, n - first, cells.data()));
            for (int i = 0; i < n - first; ++i) {
                const int c = first + i;
                const RowCell& cell = cells[static_cast<std::size_t>(i)];
                SCOPED_TRACE(fwd->field(c).name().toStdString() + " row " + std::to_string(row));
                EXPECT_EQ(cell.kind == RowCell::Null, st->isNull(c));
                QByteArrayView bytes;
                const bool lent = st->utf8(c, bytes);
                EXPECT_EQ(cell.kind == RowCell::Text || cell.kind == RowCell::Null, lent);
                if (cell.kind == RowCell::Text) {
                    EXPECT_EQ(QString::fromUtf8(cell.utf8), st->text(c));
                    EXPECT_FALSE(QString::fromUtf8(cell.utf8).isNull());
                }
                if (cell.kind == RowCell::Null || cell.kind == RowCell::Integer) {
                    EXPECT_EQ(cell.integer, st->integer(c));
                }
                if (cell.kind == RowCell::Null || (cell.number && cell.kind != RowCell::Text && cell.kind != RowCell::Other)) {
                    EXPECT_EQ(cell.real, st->real(c));
                }
            }
        }
    }
    auto second = db->openRecordset(sql);
    second->moveNext();
    RowCell cells[2];
    ASSERT_TRUE(second->streamingRow()->readRow(0, 2, cells));
    EXPECT_EQ(cells[1].kind, RowCell::Text);
    EXPECT_EQ(cells[1].utf8.size(), 0);
    EXPECT_FALSE(second->streamingRow()->readRow(0, 20, cells));   // past the last column
}

TEST_F(FileRecordset, MisuseRaisesAdosErrors)
{
    seedItems();
    auto ro = db->openRecordset("SELECT Code, Units FROM Item", CursorType::Static);
    EXPECT_EQ(errorOf([&] { ro->field("Nope"); }), err::AdoItemNotFound);
    EXPECT_EQ(errorOf([&] { ro->field(2); }), err::AdoItemNotFound);
    EXPECT_EQ(errorOf([&] { ro->setValue("Units", 1); }), adoerr::NotSupported);
    EXPECT_EQ(errorOf([&] { ro->addNew(); }), adoerr::NotSupported);
    auto computed = db->openRecordset("SELECT Code, Units * 2 AS Twice FROM Item", CursorType::Static, LockType::Optimistic);
    EXPECT_EQ(errorOf([&] { computed->setValue("Twice", 1); }), adoerr::MultipleStep);
    ro->close();
    EXPECT_EQ(errorOf([&] { ro->eof(); }), err::AdoObjectClosed);
    EXPECT_EQ(errorOf([&] { db->openRecordset("SELEC Code FROM Item"); }), err::AdoSyntax);
}

TEST_F(FileRecordset, AddNewGivesTheNewAutoNumberAndAcceptsAnExplicitOne)
{
    auto rs = db->openRecordset("SELECT * FROM Bookings WHERE True = False", CursorType::Static, LockType::Optimistic);
    std::int32_t ids[2] = {};
    for (std::int32_t& id : ids) {
        rs->addNew();
        rs->setValue("ItemCode", "A1");
        rs->update();
        id = rs->value("Id").toInt32();
    }
    EXPECT_GT(ids[0], 0);
    EXPECT_EQ(ids[1], ids[0] + 1);
    EXPECT_EQ(rs->recordCount(), 2);

    rs->addNew();
    rs->setValue("Id", 500);
    rs->update();
    EXPECT_EQ(rs->value("Id"), Variant(std::int32_t(500)));
    EXPECT_EQ(db->openRecordset("SELECT COUNT(*) AS N FROM Bookings")->value("N").toInt32(), 3);

    // The same key again is refused with E_FAIL, through a recordset and through SQL.
    rs->addNew();
    rs->setValue("Id", 500);
    EXPECT_EQ(errorOf([&] { rs->update(); }), err::AdoFail);
    rs->cancelUpdate();
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Bookings (Id) VALUES (500)"); }), err::AdoFail);
    seedItems();
    EXPECT_EQ(errorOf([&] { db->execute("INSERT INTO Item (Code) VALUES ('a1')"); }), err::AdoFail);   // keys ignore case
}

struct ConflictCase {
    const char* name;
    const char* theirChange;
    bool fails;
};

TEST_F(FileRecordset, OptimisticUpdateFailsWhenAnotherConnectionChangedTheRow)
{
    const ConflictCase cases[] = {
        {"same column", "UPDATE Item SET Units = 99 WHERE Code = 'A1'", true},
        {"row deleted", "DELETE FROM Item WHERE Code = 'A1'", true},
        {"other column", "UPDATE Item SET Description = 'Stool' WHERE Code = 'A1'", false},
        {"nothing", "UPDATE Item SET Units = Units WHERE Code = 'zz'", false},
    };
    auto other = second();
    for (const ConflictCase& c : cases) {
        db->execute("DELETE FROM Item");
        seedItems();
        auto rs = db->openRecordset("SELECT Code, Units FROM Item WHERE Code = 'A1'", CursorType::Static,
                                    LockType::Optimistic);
        other->execute(QString::fromLatin1(c.theirChange));
        rs->setValue("Units", 11);
        if (c.fails) {
            try {
                rs->update();
                ADD_FAILURE() << c.name << ": no error";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), err::AdoFail) << c.name;
                EXPECT_EQ(e.description(), QStringLiteral("Row cannot be located for updating. Some values may "
                                                          "have been changed since it was last read."));
            }
            EXPECT_EQ(rs->editMode(), EditMode::InProgress) << c.name;
            rs->cancelUpdate();
            EXPECT_NE(rs->value("Units"), Variant(std::int32_t(11))) << c.name;
        } else {
            rs->update();
            EXPECT_EQ(other->openRecordset("SELECT Units FROM Item WHERE Code = 'A1'")->value("Units").toInt32(), 11)
                << c.name;
        }
    }
}

// The original value of a changed date column finds its row to the bit, and a change made
// meanwhile within the same second is noticed.
TEST_F(FileRecordset, AnOptimisticUpdateOfADateKeepsItsMilliseconds)
{
    const DateTime first = DateTime::fromMsecs(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30)).toMsecs() + 617);
    const DateTime later = DateTime::fromMsecs(first.toMsecs() + 1);
    db->execute("INSERT INTO Item (Code, LastHired) VALUES ('A1', ?)", {first});
    const auto open = [this] {
        return db->openRecordset("SELECT Code, LastHired FROM Item WHERE Code = 'A1'", CursorType::Static,
                                 LockType::Optimistic);
    };
    auto rs = open();
    EXPECT_EQ(rs->value("LastHired").toDate().toOle(), first.toOle());
    rs->setValue("LastHired", later);
    rs->update();
    EXPECT_EQ(stored("SELECT LastHired FROM Item").toDouble(), later.toOle());

    rs = open();
    auto other = second();
    other->execute("UPDATE Item SET LastHired = ? WHERE Code = 'A1'", {DateTime::fromMsecs(later.toMsecs() + 1)});
    rs->setValue("LastHired", first);
    EXPECT_EQ(errorOf([&] { rs->update(); }), err::AdoFail);
}

TEST_F(FileRecordset, ForwardOnlyOptimisticSetIsEditedInPlaceWhileWalked)
{
    seedItems();
    auto rs = db->openRecordset("SELECT Code, Units FROM Item ORDER BY Units", CursorType::ForwardOnly,
                                LockType::Optimistic);
    EXPECT_EQ(rs->recordCount(), -1);
    int seen = 0;
    for (; !rs->eof(); rs->moveNext()) {
        rs->setValue("Units", rs->value("Units").toInt32() + 100);   // saved by the move, as ADO does
        ++seen;
    }
    EXPECT_EQ(seen, 3);   // each row once, although the order is by the column being changed
    auto check = second()->openRecordset("SELECT SUM(Units) AS S FROM Item");
    EXPECT_EQ(check->value("S").toInt32(), 315);

    // A streaming read of the same connection stays usable while another set updates rows.
    auto reader = db->openRecordset("SELECT Code FROM Item ORDER BY Code");
    for (; !reader->eof(); reader->moveNext()) {
        auto one = db->openRecordset("SELECT Units FROM Item WHERE Code = ?", CursorType::ForwardOnly,
                                     LockType::Optimistic, {reader->value("Code")});
        one->setValue("Units", 0);
        one->update();
    }
    EXPECT_EQ(second()->openRecordset("SELECT SUM(Units) AS S FROM Item")->value("S").toInt32(), 0);
}

TEST_F(FileRecordset, AFailedUpdateLeavesTheCallersTransactionUsable)
{
    seedItems();
    auto rs = db->openRecordset("SELECT Code, Units FROM Item WHERE Code = 'A1'", CursorType::Static,
                                LockType::Optimistic);
    second()->execute("UPDATE Item SET Units = 50 WHERE Code = 'A1'");
    TransactionGuard guard(db);
    db->execute("UPDATE Item SET Description = 'kept' WHERE Code = 'B2'");
    rs->setValue("Units", 1);
    EXPECT_EQ(errorOf([&] { rs->update(); }), err::AdoFail);
    guard.commit();
    EXPECT_EQ(second()->openRecordset("SELECT Description FROM Item WHERE Code = 'B2'")->value("Description"),
              Variant("kept"));
}

TEST_F(FileRecordset, UpdatesOverAJoinWriteEachTable)
{
    seedItems();
    db->execute("INSERT INTO Bookings (ItemCode, Qty) VALUES ('A1', 2)");
    db->execute("INSERT INTO Bookings (ItemCode, Qty) VALUES ('B2', 3)");
    auto rs = db->openRecordset("SELECT b.Qty, i.Description, i.Units FROM Bookings b INNER JOIN Item i "
                                "ON b.ItemCode LIKE i.Code WHERE i.Code = 'B2'",
                                CursorType::Static, LockType::Optimistic);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field("Description").originTable(), QStringLiteral("Item"));
    rs->setValue("Qty", 30);
    rs->setValue("Description", "Long table");
    rs->update();
    auto check = db->openRecordset("SELECT b.Qty, i.Description FROM Bookings b, Item i "
                                   "WHERE b.ItemCode = i.Code ORDER BY b.Id", CursorType::Static);
    EXPECT_EQ(check->value("Qty").toInt32(), 2);
    check->moveNext();
    EXPECT_EQ(check->value("Qty").toInt32(), 30);
    EXPECT_EQ(check->value("Description").toString(), QStringLiteral("Long table"));
}

TEST_F(FileRecordset, ASelectionWithoutTheKeyUpdatesAndDeletesOneRow)
{
    // Two rows that look the same: only one of them may change.
    db->execute("INSERT INTO Journal (Line, Amount) VALUES ('x', 1)");
    db->execute("INSERT INTO Journal (Line, Amount) VALUES ('x', 1)");
    db->execute("INSERT INTO Journal (Line, Amount) VALUES ('y', 2)");
    auto rs = db->openRecordset("SELECT Amount FROM Journal WHERE Line = 'X'", CursorType::Static, LockType::Optimistic);
    rs->setValue("Amount", 5);
    rs->update();
    EXPECT_EQ(db->openRecordset("SELECT SUM(Amount) AS S FROM Journal")->value("S").toInt32(), 8);

    rs->addNew();
    rs->setValue("Amount", 9);
    rs->deleteCurrent();   // drops the unsaved row only
    EXPECT_EQ(db->openRecordset("SELECT COUNT(*) AS N FROM Journal")->value("N").toInt32(), 3);

    rs->moveFirst();
    rs->deleteCurrent();
    EXPECT_EQ(errorOf([&] { rs->value("Amount"); }), err::AdoNoCurrentRecord);
    EXPECT_EQ(rs->recordCount(), 1);
    rs->moveNext();
    EXPECT_EQ(rs->value("Amount").toInt32(), 1);
    EXPECT_EQ(db->openRecordset("SELECT COUNT(*) AS N FROM Journal")->value("N").toInt32(), 2);
    EXPECT_EQ(db->openRecordset("SELECT SUM(Amount) AS S FROM Journal")->value("S").toInt32(), 3);
}

TEST_F(FileRecordset, AddedRowShowsWhatTriggersAndDefaultsStored)
{
    // A number given by a trigger to a column that is not the key, a default, and a trigger that
    // writes another table (whose rowid must not be taken for the new row's).
    db->executeNative("CREATE TABLE AuditLog (Id INTEGER PRIMARY KEY, Note TEXT)");
    db->executeNative("INSERT INTO AuditLog (Id, Note) VALUES (500, 'earlier')");
    db->executeNative("CREATE TABLE Docs (Code TEXT PRIMARY KEY, Seq INTEGER, Status TEXT DEFAULT 'New', "
                      "Made DATE DEFAULT 45000)");
    db->executeNative("CREATE TRIGGER DocsSeq AFTER INSERT ON Docs WHEN NEW.Seq IS NULL BEGIN "
                      "UPDATE Docs SET Seq = (SELECT IFNULL(MAX(Seq), 0) + 1 FROM Docs) WHERE rowid = NEW.rowid; "
                      "INSERT INTO AuditLog (Note) VALUES (NEW.Code); END");
    db->execute("INSERT INTO Docs (Code, Seq) VALUES ('Z9', 41)");

    auto rs = db->openRecordset("SELECT Code, Seq, Status, Made FROM Docs", CursorType::Keyset, LockType::Optimistic);
    rs->addNew();
    rs->setValue("Code", "A1");
    rs->update();
    EXPECT_EQ(rs->value("Seq"), Variant(std::int32_t(42)));
    EXPECT_EQ(rs->value("Status"), Variant("New"));
    EXPECT_EQ(rs->value("Made"), Variant(DateTime::fromOle(45000)));
    rs->setValue("Status", "Sent");   // and the row read back is the row edited next
    rs->update();
    EXPECT_EQ(db->openRecordset("SELECT Status FROM Docs WHERE Seq = 42")->value("Status"), Variant("Sent"));
}

TEST_F(FileRecordset, CommandGivesRowsOrRecordsAffected)
{
    seedItems();
    Command cmd(db);
    cmd.setCommandText("SELECT Code FROM Item WHERE Units > 1 ORDER BY Code");
    auto rs = cmd.execute();
    ASSERT_TRUE(rs->isOpen());
    EXPECT_EQ(rs->value("Code"), Variant("A1"));

    std::int32_t affected = 0;
    cmd.setCommandText("UPDATE Item SET Units = 0 WHERE Units < 5");
    EXPECT_FALSE(cmd.execute(&affected)->isOpen());
    EXPECT_EQ(affected, 2);
    EXPECT_EQ(db->execute("DELETE * FROM Item"), 3);
}

} // namespace
