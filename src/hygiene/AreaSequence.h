#pragma once
// The visiting order of an area's sites: the sites with a contract on hire, in their present
// order, and the numbering of a new order.

#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

struct AreaSiteRow {
    QString Sequence;  // as stored; empty when none yet
    QString ID;
    QString Site;
    QString Suburb;
};

// Each site once, however many contracts it has on hire; sites without a sequence first. The area
// code compares whole, so a code holding "%" answers only for itself.
std::vector<AreaSiteRow> LoadAreaSites(const QString& areaCode);
// Numbers the sites 1, 2, 3... in the order given, all or none.
void SaveAreaSequence(const QStringList& siteIds);

} // namespace qb
