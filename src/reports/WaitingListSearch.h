#pragma once
// Matching let properties against the waiting tenants' wishes, both ways: a property against the
// waiting-list entries (direction 0, the longest waiting first), or one tenant's wishes against
// the items with their property details (direction 1, optionally only those no booking occupies
// within a date window). The query, the rows of the results grid, a preference loaded from an
// entry or a property, and the report page.

#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

// The criteria by their indexes.
namespace wlcrit {
constexpr int DateAvailable = 0;
constexpr int Area = 1;
constexpr int UnitType = 2;
constexpr int RentalRange = 3;
constexpr int FirstCount = 4;     // Bedrooms .. Studies, 4 to 10
constexpr int FirstFeature = 11;  // Garden, Granny Flat, Loft, Swimming Pool, 11 to 14
constexpr int Count = 15;
} // namespace wlcrit

// The unit type list as the windows offer it: two headings without indent, the types under them
// indented by two blanks.
const QStringList& WaitingListUnitTypes();
bool IsUnitTypeHeading(const QString& entry);

// The column names of the seven counts and the four features, in criterion order.
const std::array<QString, 7>& WaitingListCountColumns();
const std::array<QString, 4>& WaitingListFeatureColumns();

// What the window holds at the moment of a search, its numbers already validated.
struct WaitingListCriteria {
    int direction = 0;
    std::array<bool, wlcrit::Count> ticked{};
    QDate dateStart;
    QDate dateEnd;
    QString areaCode;
    QString unitType;   // the selected entry of the list, indent and all
    Currency rentalMin;
    Currency rentalMax;
    std::array<double, 7> counts{};
    std::array<bool, 4> yes{};
};

QString BuildSearchSql(const WaitingListCriteria& criteria);

struct WaitingListResults {
    QStringList heads;
    QList<int> widths;   // twips
    QList<QStringList> rows;
};
// The grid's heads and columns of a direction, without rows.
WaitingListResults WaitingListResultColumns(int direction);
// Runs the query; in direction 0 each entry's customer name comes from the package's customer
// list (the company's own when no package is linked), empty when the customer is not there.
WaitingListResults RunWaitingListSearch(const WaitingListCriteria& criteria);

// One entry's wishes or one property's layout, as LoadPreference puts them into the criteria.
struct WaitingListPreference {
    std::optional<QString> areaCode;
    std::optional<QString> unitType;   // without its indent
    std::optional<std::pair<Currency, Currency>> rental;
    std::array<std::optional<std::int16_t>, 7> counts{};
    std::array<std::optional<bool>, 4> features{};
};
// Direction 1: the entry with that Id; direction 0: the item with that code and its property
// details. Nothing when there is no such row.
std::optional<WaitingListPreference> LoadWaitingListPreference(int direction, const QString& key);

// The page of the grid: the heads and rows as they stand, every cell escaped.
QStringList WaitingListReportPage(const QString& mode, const QStringList& heads, const QList<QStringList>& rows);

} // namespace qb
