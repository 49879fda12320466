/*
 * Stores link areas in a page-by-link table that grows on demand, and bookmarks in a flat list
 * that is turned into a tree in one pass. Both tables are indexed directly by the 1-based numbers,
 * so element 0 stays unused. Levels are taken unchecked when a bookmark is added; linkOutline is
 * where a bad sequence fails, so it has to run after the last addBookmark and before the tree
 * fields are read.
 */
#include "documents/clsPDF/PdfLinkGrid.h"

#include "platform/types/Error.h"

#include <limits>

namespace qb {

namespace {

Error subscriptOutOfRange()
{
    return Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

} // namespace

void PdfLinkGrid::set(std::int32_t page, std::int32_t link, const PDFLinkRecord& record)
{
    if (page < 1 || page > kMaxPages || link < 1 || link > kMaxLinksPerPage)
        throw subscriptOutOfRange();
    if (m_pages.size() < static_cast<std::size_t>(page) + 1)
        m_pages.resize(static_cast<std::size_t>(page) + 1);
    std::vector<PDFLinkRecord>& links = m_pages[static_cast<std::size_t>(page)];
    if (links.size() < static_cast<std::size_t>(link) + 1)
        links.resize(static_cast<std::size_t>(link) + 1);
    links[static_cast<std::size_t>(link)] = record;
}

// The reference points into the table or at the shared empty record; a later set that grows either
// vector can leave it dangling.
const PDFLinkRecord& PdfLinkGrid::at(std::int32_t page, std::int32_t link) const
{
    if (page < 1 || page > kMaxPages || link < 1 || link > kMaxLinksPerPage)
        throw subscriptOutOfRange();
    // A slot never set holds an empty record, as a fixed grid would.
    static const PDFLinkRecord empty;
    if (static_cast<std::size_t>(page) >= m_pages.size())
        return empty;
    const std::vector<PDFLinkRecord>& links = m_pages[static_cast<std::size_t>(page)];
    return static_cast<std::size_t>(link) < links.size() ? links[static_cast<std::size_t>(link)] : empty;
}

void PdfLinkGrid::addBookmark(const QString& text, std::int16_t level, double y, std::int16_t page)
{
    // Indexes and the count are 16-bit, and linkOutline also uses the count as the root's index,
    // so entry 32768 is refused before anything is stored.
    if (m_bookmarks.size() >= static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw Error::overflow();
    PDFBookmarkRecord record;
    record.Text = text;
    record.Level = level;
    record.YPos = y;
    record.Page = page;
    m_bookmarks.push_back(record);
}

std::int16_t PdfLinkGrid::linkOutline()
{
    const auto n = static_cast<std::int16_t>(m_bookmarks.size());
    // Holds the latest entry of each level on the current branch. Levels 0, 1, 1, 0 give entries 1
    // and 2 parent 0, link them as siblings, link 0 to 3, and return 3.
    std::vector<std::int16_t> lastAtLevel;
    std::int16_t level = 0;
    auto slot = [&](std::int32_t index) -> std::int16_t& {
        if (index < 0 || static_cast<std::size_t>(index) >= lastAtLevel.size())
            throw subscriptOutOfRange();
        return lastAtLevel[static_cast<std::size_t>(index)];
    };
    for (std::int16_t i = 0; i < n; ++i) {
        PDFBookmarkRecord& entry = m_bookmarks[static_cast<std::size_t>(i)];
        const std::int16_t l = entry.Level;
        if (l > 0) {
            const std::int16_t q = slot(l - 1);
            PDFBookmarkRecord& parent = m_bookmarks[static_cast<std::size_t>(q)];
            entry.Parent = q;
            parent.Last = i;
            parent.HasLast = true;
            if (l > level) {
                parent.First = i;
                parent.HasFirst = true;
            }
        } else {
            entry.Parent = n;
        }
        if (l <= level && i > 0) {
            const std::int16_t r = slot(l);
            m_bookmarks[static_cast<std::size_t>(r)].Next = i;
            m_bookmarks[static_cast<std::size_t>(r)].HasNext = true;
            entry.Prev = r;
            entry.HasPrev = true;
        }
        // Only a negative level on the very first entry gets this far; later ones already failed
        // in slot.
        if (l < 0)
            throw subscriptOutOfRange();
        // Shrinking forgets deeper levels, so a new branch can't pick up siblings or parents from
        // the previous one.
        lastAtLevel.resize(static_cast<std::size_t>(l) + 1);
        lastAtLevel[static_cast<std::size_t>(l)] = i;
        level = l;
    }
    return n == 0 ? 0 : slot(0);
}

} // namespace qb
