/*
 * Tests the lists of documents and pictures, each kept as an XML rowset in the settings folder.
 * DocumentListState loads a list and changes it in memory through Add and Remove; the file changes
 * when WriteDocumentList is given the entries. The tests share that folder, so they store the rows
 * they expect to load. The picture test relies on PicturesInside loading empty, so no other test
 * may leave entries in it.
 */
#include "documents/DocumentLists.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/RecordsetXml.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using Entries = DocumentListEntries;

// A list file as an earlier version may have left it: Ids as given.
void storeRaw(DocumentList list, const std::vector<std::tuple<int, QString, QString>>& rows)
{
    // Goes past WriteDocumentList, which would number the rows itself, so that Ids can repeat or
    // run backwards.
    QDir().mkpath(GetSettingsFolder());
    db::xmlrowset::Rowset rs;
    rs.fields = {{u"Id"_s, db::DataType::TinyInt, 1, 0},
                 {u"Description"_s, db::DataType::VarChar, 50, 0},
                 {u"Path"_s, db::DataType::VarChar, 150, 0}};
    for (const auto& [id, d, p] : rows)
        rs.rows.push_back({Variant(static_cast<std::uint8_t>(id)), Variant(d), Variant(p)});
    db::xmlrowset::write(DocumentListFilePath(list), rs);
}

// Reads the rowset directly, since the entries that ReadDocumentList returns carry no Ids.
QList<int> storedIds(DocumentList list)
{
    QList<int> ids;
    for (const auto& row : db::xmlrowset::read(DocumentListFilePath(list)).rows)
        ids << row.value(0).toInt16();
    return ids;
}

TEST(DocumentLists, MissingFilesReadEmptyAndSavingMakesTheFolderAndFourEmptyFiles)
{
    QDir(GetSettingsFolder()).removeRecursively();
    for (DocumentList list : AllDocumentLists) {
        DocumentListState s{list};
        s.Load();
        EXPECT_TRUE(s.Entries.empty());
        EXPECT_EQ(s.LoadedCount, 0);
        // Loading a list that has no file must not create one.
        EXPECT_FALSE(DoesFileExist(DocumentListFilePath(list)));
    }
    for (DocumentList list : AllDocumentLists)
        WriteDocumentList(list, {});
    for (DocumentList list : AllDocumentLists) {
        const auto rs = db::xmlrowset::read(DocumentListFilePath(list));
        ASSERT_EQ(rs.fields.size(), 3u);
        EXPECT_EQ(rs.fields[0].name, u"Id"_s);
        EXPECT_EQ(rs.fields[1].definedSize, 50);
        EXPECT_EQ(rs.fields[2].definedSize, 150);
        EXPECT_TRUE(rs.rows.empty());
    }
    EXPECT_TRUE(DoesFileExist(GetSettingsFolder() + u"/Item Maintenance Pictures Inside.xml"_s));
}

TEST(DocumentLists, LoadsInRecordOrderWhateverTheIdsAndSavesThemNumbered)
{
    storeRaw(DocumentList::Templates, {{5, u"Letter"_s, u"/t/letter.dot"_s}, {5, u"Invoice"_s, u"/t/inv.dot"_s},
                                      {2, u"Quote"_s, u""_s}});
    DocumentListState s{DocumentList::Templates};
    s.Load();
    EXPECT_EQ(s.Entries, (Entries{{u"Letter"_s, u"/t/letter.dot"_s}, {u"Invoice"_s, u"/t/inv.dot"_s}, {u"Quote"_s, u""_s}}));
    // Three entries were loaded, yet the count stays 0: only picture lists count what they load,
    // so entries loaded here can be removed.
    EXPECT_EQ(s.LoadedCount, 0);

    // The second of three removed: the third moves up and is the one to select.
    s.SelectedRow = 2;
    std::int16_t next = -1;
    EXPECT_EQ(s.Remove(next), DocumentListState::RemoveResult::Removed);
    EXPECT_EQ(next, 2);
    ASSERT_TRUE(s.Add());   // left empty
    WriteDocumentList(s.List, s.Entries);
    // The old Ids 5, 5 and 2 are gone; saving numbers the rows from 1 by their position.
    EXPECT_EQ(storedIds(s.List), (QList<int>{1, 2, 3}));
    EXPECT_EQ(ReadDocumentList(s.List), (Entries{{u"Letter"_s, u"/t/letter.dot"_s}, {u"Quote"_s, u""_s}, {}}));
}

TEST(DocumentLists, ReadOnlyFileIsReplacedAndAFailedWriteIsRaised)
{
    WriteDocumentList(DocumentList::Layouts, {{u"Old"_s, u"/a.kes"_s}});
    QFile::setPermissions(DocumentListFilePath(DocumentList::Layouts), QFileDevice::ReadOwner);
    WriteDocumentList(DocumentList::Layouts, {{u"New"_s, u"/b.kes"_s}});
    EXPECT_EQ(ReadDocumentList(DocumentList::Layouts), (Entries{{u"New"_s, u"/b.kes"_s}}));

    // A file where the list should go: the write fails loudly.
    QDir(DocumentListFilePath(DocumentList::Templates)).mkpath(u"blocked"_s);
    // A folder with another inside it now stands at the file's path. It stays there after this
    // test, and the tests below use Templates in memory only.
    EXPECT_THROW(WriteDocumentList(DocumentList::Templates, {{u"X"_s, u""_s}}), Error);
}

// Rows up to LoadedCount can't be removed: row 2 of 3 is refused, with entries and selection
// unchanged, while row 4, added afterwards, can go.
TEST(DocumentLists, PictureListsCountLoadedEntriesAndKeepThem)
{
    storeRaw(DocumentList::PicturesOutside, {{1, u"Front"_s, u"/p/1.jpg"_s}, {2, u"Side"_s, u"/p/2.jpg"_s},
                                            {3, u"Back"_s, u"/p/3.jpg"_s}});
    DocumentListState out{DocumentList::PicturesOutside};
    DocumentListState in{DocumentList::PicturesInside};
    out.Load();
    in.Load();
    EXPECT_EQ(out.LoadedCount, 3);
    EXPECT_EQ(in.LoadedCount, 0);
    EXPECT_FALSE(out.HasAddedPictures());

    std::int16_t next = 0;
    out.SelectedRow = 2;
    EXPECT_EQ(out.Remove(next), DocumentListState::RemoveResult::LoadedPicture);
    EXPECT_EQ(out.Entries.size(), 3u);
    EXPECT_EQ(out.SelectedRow, 2);

    out.Add();
    EXPECT_TRUE(out.HasAddedPictures());
    out.SelectedRow = 4;
    EXPECT_EQ(out.Remove(next), DocumentListState::RemoveResult::Removed);
    // Removing the last row of a picture list selects the row above it, here 3; in the Layouts
    // list the same removal selects nothing.
    EXPECT_EQ(next, 3);
    EXPECT_FALSE(out.HasAddedPictures());

    // Loaded empty: removing row 1 keeps row 1; the last removal leaves nothing selected.
    in.Add();
    in.Add();
    in.SelectedRow = 1;
    EXPECT_EQ(in.Remove(next), DocumentListState::RemoveResult::Removed);
    EXPECT_EQ(next, 1);
    in.SelectedRow = 1;
    in.Remove(next);
    EXPECT_EQ(next, 0);
}

TEST(DocumentLists, RemovalAndAddLimits)
{
    DocumentListState s{DocumentList::Layouts};
    std::int16_t next = 7;
    EXPECT_EQ(s.Remove(next), DocumentListState::RemoveResult::NothingSelected);
    s.Entries = {{u"A"_s, {}}, {u"B"_s, {}}};
    s.SelectedRow = 2;   // the last entry: nothing moves up into its place
    s.Remove(next);
    EXPECT_EQ(next, 0);
    s.SelectedRow = 1;   // the only one
    s.Remove(next);
    EXPECT_EQ(next, 0);
    EXPECT_TRUE(s.Entries.empty());

    // One below the limit: the first Add fills the list, and the second is refused without
    // changing its size.
    s.Entries.resize(MaxDocumentListEntries - 1);
    EXPECT_TRUE(s.Add());
    EXPECT_FALSE(s.Add());
    EXPECT_EQ(s.Entries.size(), std::size_t(MaxDocumentListEntries));
}

TEST(DocumentLists, DescriptionsClashOnlyWhenExactlyEqualInTheSameList)
{
    DocumentListState s{DocumentList::Templates};
    s.Entries = {{u"Invoice"_s, {}}, {u""_s, {}}, {u"New"_s, {}}, {u""_s, {}}};
    // Row 3 is the one being described, so its own text New is no clash. A blank is no clash
    // either, although rows 2 and 4 are both blank. A difference in case or a trailing space is
    // enough to make a description unique.
    s.SelectedRow = 3;
    const struct {
        const char* text;
        bool taken;
    } cases[] = {{"Invoice", true}, {"invoice", false}, {"Invoice ", false}, {"", false}, {"New", false}};
    for (const auto& c : cases)
        EXPECT_EQ(s.DescriptionTaken(QString::fromLatin1(c.text)), c.taken) << c.text;
    EXPECT_EQ(s.DuplicateMessage(), u"The document's description must be unique."_s);
    // The wording follows the kind of list, so changing the list alone changes the message.
    s.List = DocumentList::PicturesInside;
    EXPECT_EQ(s.DuplicateMessage(), u"The picture description must be unique."_s);
}

} // namespace
} // namespace qb
