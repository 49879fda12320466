#pragma once
// The four document lists of the documents setup: named files kept in the settings folder as
// persisted recordsets of Id, Description and Path, read whole and written whole. The window holds
// each list as an ordered set of entries with the selection and, for the picture lists, the number
// of entries read from the file.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

enum class DocumentList { Templates, Layouts, PicturesOutside, PicturesInside };

inline constexpr DocumentList AllDocumentLists[] = {DocumentList::Templates, DocumentList::Layouts,
                                                    DocumentList::PicturesOutside, DocumentList::PicturesInside};

// What the list file can hold: Id is a tiny integer, the texts have their field sizes.
inline constexpr int MaxDocumentListEntries = 127;
inline constexpr int MaxDocumentDescriptionLength = 50;
inline constexpr int MaxDocumentPathLength = 150;

struct DocumentListEntry {
    QString Description;
    QString Path;
    bool operator==(const DocumentListEntry&) const = default;
};
using DocumentListEntries = std::vector<DocumentListEntry>;

// "Word Documents.xml" and the others, and their full names in the settings folder.
QString DocumentListFileName(DocumentList list);
QString DocumentListFilePath(DocumentList list);
bool IsPictureList(DocumentList list);

// The entries in record order; none when the file is missing. A file that is not such a
// recordset raises the data-access error.
DocumentListEntries ReadDocumentList(DocumentList list);
// Writes the entries numbered 1 to n, making the settings folder when it is missing. The file is
// written beside the old one and then put in its place (a read-only one too), so a failed write
// leaves the old list whole; the failure is raised.
void WriteDocumentList(DocumentList list, const DocumentListEntries& entries);

// One list as the window edits it. Rows count as the grid's: row 0 is the heading, entry i is
// row i + 1; SelectedRow 0 means none.
struct DocumentListState {
    DocumentList List = DocumentList::Templates;
    DocumentListEntries Entries;
    std::int16_t SelectedRow = 0;
    std::int16_t LoadedCount = 0;     // picture lists: entries read from the file

    int RowCount() const { return static_cast<int>(Entries.size()) + 1; }
    bool HasSelection() const { return SelectedRow >= 1 && SelectedRow < RowCount(); }

    // Reads the list's file; the loaded count of a picture list is what was read.
    void Load();

    // Adds an empty entry at the end; false (nothing added) when the list is full. The caller
    // selects the new last row.
    bool Add();
    enum class RemoveResult { NothingSelected, LoadedPicture, Removed };
    // Removes the selected entry and gives the row to select next (0 for none): the entry that
    // moved up in the template and layout lists, the row before in the picture lists. Rows of a
    // picture list read from its file are kept.
    RemoveResult Remove(std::int16_t& nextRow);
    // Whether a picture list holds entries added since it was loaded (its Remove button shows).
    bool HasAddedPictures() const { return static_cast<int>(Entries.size()) > LoadedCount; }

    // Whether another entry than the selected one has exactly this description; an empty text
    // never clashes.
    bool DescriptionTaken(const QString& description) const;
    QString DuplicateMessage() const;

    // The selected entry's texts, as the boxes over it are typed into.
    void SetSelectedDescription(const QString& text);
    void SetSelectedPath(const QString& text);
};

} // namespace qb
