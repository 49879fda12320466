#pragma once
// The navigation a document carries: the link areas of each page, 1000 pages of 1000 links at
// most, and the bookmarks that become the document outline.

#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// One link area of a page: its rectangle in points on the page and its target; only an address
// text that is not empty gives the area an action.
struct PDFLinkRecord {
    double X = 0;
    double Y = 0;
    double W = 0;
    double H = 0;
    Variant Target;
};

// One outline entry; the tree fields are set only while the outline is written.
struct PDFBookmarkRecord {
    QString Text;
    std::int16_t Level = 0;
    double YPos = 0;
    std::int16_t Page = 0;
    std::int16_t Parent = 0;
    std::int16_t First = 0;
    std::int16_t Last = 0;
    std::int16_t Prev = 0;
    std::int16_t Next = 0;
    bool HasFirst = false;
    bool HasLast = false;
    bool HasPrev = false;
    bool HasNext = false;
};

class PdfLinkGrid {
public:
    static constexpr std::int32_t kMaxPages = 1000;
    static constexpr std::int32_t kMaxLinksPerPage = 1000;

    // Pages and links count from 1; past the grid's bounds both fail with error 9.
    void set(std::int32_t page, std::int32_t link, const PDFLinkRecord& record);
    const PDFLinkRecord& at(std::int32_t page, std::int32_t link) const;

    // Bookmarks in the order of recording.
    void addBookmark(const QString& text, std::int16_t level, double y, std::int16_t page);
    void clearBookmarks() { m_bookmarks.clear(); }
    const std::vector<PDFBookmarkRecord>& bookmarks() const { return m_bookmarks; }
    std::int16_t bookmarkCount() const { return static_cast<std::int16_t>(m_bookmarks.size()); }

    // Links the entries into a tree under a root standing at index bookmarkCount(): parents,
    // first and last children, siblings. Returns the index of the last top-level entry. Levels
    // must start at 0 and deepen by one at most; otherwise error 9.
    std::int16_t linkOutline();

private:
    std::vector<std::vector<PDFLinkRecord>> m_pages;
    std::vector<PDFBookmarkRecord> m_bookmarks;
};

} // namespace qb
