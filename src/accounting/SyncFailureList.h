#pragma once
// The customers the package refused during one synchronisation run, shown at its end as an HTML
// page in the browser.

#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

class SyncFailureList {
public:
    struct FailureEntry {
        QString Reference;
        QString Reason;
    };

    void ClearFailures() { m_entries.clear(); }
    void AddFailure(const QString& reference, const QString& reason) { m_entries.push_back({reference, reason}); }
    // By reference, character code by character code (letter case counts); equal references keep
    // the order in which they were added.
    void SortFailures();
    // Sorts, writes the page as TempReport.html in the temporary folder and opens it.
    void ShowFailureList(const QString& title);
    // The page's lines, values escaped for HTML.
    QStringList FailureReportLines(const QString& title) const;

    int FailureCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<FailureEntry>& Entries() const { return m_entries; }

private:
    std::vector<FailureEntry> m_entries;
};

} // namespace qb
