/*
 * Loads a document list from its recordset file into memory, edits it there and writes it back
 * whole. Load replaces the entries and clears the selection; Add, Remove and the two setters then
 * change only memory, and WriteDocumentList stores the result. Position is what identifies an
 * entry: grid row n is Entries[n - 1], and the stored Id is renumbered from that order on each
 * write.
 */
#include "documents/DocumentLists.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/RecordsetXml.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A null column value becomes an empty text, so entries carry no nulls.
QString textOf(const Variant& v) { return v.isNull() ? QString() : v.toString(); }

// Gives -1 for a missing field, which ReadDocumentList turns into empty texts instead of failing.
// Names match without regard to case.
int fieldIndex(const db::xmlrowset::Rowset& rs, const QString& name)
{
    for (std::size_t i = 0; i < rs.fields.size(); ++i)
        if (rs.fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

} // namespace

QString DocumentListFileName(DocumentList list)
{
    switch (list) {
    case DocumentList::Templates: return u"Word Documents.xml"_s;
    case DocumentList::Layouts: return u"Forms Designer Documents.xml"_s;
    case DocumentList::PicturesOutside: return u"Item Maintenance Pictures Outside.xml"_s;
    case DocumentList::PicturesInside: return u"Item Maintenance Pictures Inside.xml"_s;
    }
    return {};
}

QString DocumentListFilePath(DocumentList list) { return GetSettingsFolder() + u"/"_s + DocumentListFileName(list); }

bool IsPictureList(DocumentList list)
{
    return list == DocumentList::PicturesOutside || list == DocumentList::PicturesInside;
}

DocumentListEntries ReadDocumentList(DocumentList list)
{
    DocumentListEntries entries;
    const QString path = DocumentListFilePath(list);
    if (!DoesFileExist(path))
        return entries;
    const db::xmlrowset::Rowset rs = db::xmlrowset::read(path);
    const int description = fieldIndex(rs, u"Description"_s);
    const int file = fieldIndex(rs, u"Path"_s);
    // Columns are found by name, so their order in the file doesn't matter. Id isn't read: the
    // order of the records alone decides the rows.
    for (const auto& row : rs.rows)
        entries.push_back({description < 0 ? QString() : textOf(row.value(description)),
                           file < 0 ? QString() : textOf(row.value(file))});
    return entries;
}

void WriteDocumentList(DocumentList list, const DocumentListEntries& entries)
{
    EnsureFolderExists(GetSettingsFolder());
    db::xmlrowset::Rowset rs;
    rs.fields = {{u"Id"_s, db::DataType::TinyInt, 1, 0},
                 {u"Description"_s, db::DataType::VarChar, MaxDocumentDescriptionLength, 0},
                 {u"Path"_s, db::DataType::VarChar, MaxDocumentPathLength, 0}};
    int id = 0;
    // The values must stand in the order of rs.fields. Ids restart at 1, so removals leave no
    // gaps, and the limit of 127 entries kept by Add fits the one-byte cast.
    for (const DocumentListEntry& e : entries)
        rs.rows.push_back({Variant(static_cast<std::uint8_t>(++id)), Variant(e.Description), Variant(e.Path)});
    db::xmlrowset::write(DocumentListFilePath(list), rs);
}

void DocumentListState::Load()
{
    Entries = ReadDocumentList(List);
    SelectedRow = 0;
    LoadedCount = IsPictureList(List) ? static_cast<std::int16_t>(Entries.size()) : std::int16_t{0};
}

bool DocumentListState::Add()
{
    if (static_cast<int>(Entries.size()) >= MaxDocumentListEntries)
        return false;
    Entries.push_back({});
    return true;
}

DocumentListState::RemoveResult DocumentListState::Remove(std::int16_t& nextRow)
{
    nextRow = SelectedRow;
    if (!HasSelection())
        return RemoveResult::NothingSelected;
    const bool picture = IsPictureList(List);
    // Add only appends and loaded pictures are never erased, so rows 1 to LoadedCount remain
    // exactly those from the file. With LoadedCount 2 and four entries, rows 3 and 4 can go.
    if (picture && SelectedRow <= LoadedCount)
        return RemoveResult::LoadedPicture;
    Entries.erase(Entries.begin() + (SelectedRow - 1));
    // Entries is already one shorter here. Removing picture row 4 gives 3. In the other lists,
    // removing row 2 of three gives 2, the entry that moved up; removing row 3 gives 0, as nothing
    // followed it.
    if (picture)
        nextRow = Entries.empty() ? std::int16_t{0} : static_cast<std::int16_t>(std::max(1, SelectedRow - 1));
    else
        nextRow = SelectedRow < RowCount() ? SelectedRow : std::int16_t{0};
    SelectedRow = 0;
    return RemoveResult::Removed;
}

bool DocumentListState::DescriptionTaken(const QString& description) const
{
    if (description.isEmpty())
        return false;
    // Rows start at 1 to pass over the heading. The selected row is skipped so that an entry
    // doesn't clash with its own text.
    for (int row = 1; row < RowCount(); ++row)
        if (row != SelectedRow && Entries[row - 1].Description == description)
            return true;
    return false;
}

QString DocumentListState::DuplicateMessage() const
{
    return IsPictureList(List) ? u"The picture description must be unique."_s
                               : u"The document's description must be unique."_s;
}

void DocumentListState::SetSelectedDescription(const QString& text)
{
    if (HasSelection())
        Entries[SelectedRow - 1].Description = text;
}

void DocumentListState::SetSelectedPath(const QString& text)
{
    if (HasSelection())
        Entries[SelectedRow - 1].Path = text;
}

} // namespace qb
