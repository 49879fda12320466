#pragma once
// The problems "Update to Contract" finds in the kit tab's lines, collected rather than shown one
// by one, and the HTML page that lists them when the update is refused.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

struct KitFailure {
    QString ItemCode;
    QString Message;
};

class KitFailureList {
public:
    void Clear() { m_failures.clear(); }
    void Add(const QString& itemCode, const QString& message) { m_failures.push_back({itemCode, message}); }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_failures.size()); }
    const std::vector<KitFailure>& failures() const { return m_failures; }

    // The page's lines, printed at that moment; every value is escaped.
    QStringList ReportLines(const DateTime& printed) const;
    // Writes the page as TempReport.html and shows it; returns the path.
    QString WriteReport(const DateTime& printed) const;

private:
    std::vector<KitFailure> m_failures;
};

} // namespace qb
