#pragma once
// The service workbench's lists: the site records each list groups its service rows into, the
// collectors that build them under a filter, and the texts of every row of every view, in the
// column order the workbench's commands read the checked rows by.

#include "hygiene/WorkbenchFilter.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

// One site and due date of the Service Due or Next Service list.
struct DueSiteRecord {
    QString SiteNumber;
    std::int32_t OnRent = 0;  // nothing fills it; shown as "0"
    std::int32_t ServiceCount = 0;
    DateTime DueDate;
    QString AreaDescription;
};

// One site and due date of the On Service list; the Update Service list adds the agent.
struct OnServiceSiteRecord {
    QString SiteNumber;
    std::int32_t ServiceCount = 0;
    std::int16_t Sequence = 0;
    QString AreaDescription;
    std::int32_t ServiceId = 0;  // the first row of the pair, as are the date and capturer
    DateTime DueDate;
    DateTime ServiceDate;
    QString CapturedBy;
};

struct UpdateSiteRecord : OnServiceSiteRecord {
    QString ServiceAgent;
};

struct ConsumableSiteRecord {
    QString SiteNumber;
    QString SiteName;
    std::int32_t ServiceCount = 0;
    QString ServiceIDs;  // the rows' ids joined by ", "
    DateTime DueDate;
};

struct WorkbenchColumn {
    QString Heading;
    int Width = 0;  // twips; 0 hides the column, whose text the commands still read
};

struct WorkbenchRow {
    QStringList Texts;  // the row text first, then the sub-items
    bool Overdue = false;
};

// What the rows of one fill need to know of sites, customers, areas, items and users, each read
// once per fill. Make one per fill and drop it after: nothing may outlive the fill.
class WorkbenchFacts {
public:
    struct Site {
        bool Found = false;
        QString Name;
        std::optional<QString> AreaCode;  // empty when the column is null
        QString AreaDescription;
        std::int16_t Sequence = 0;
        QString GPS;
        QString Address;
        QString Client;
    };

    const Site& site(const QString& siteNumber);
    // The sites, with their customers, and the newest drivers of the site numbers a subquery
    // gives, each read at once for a whole list.
    void ReadSites(const QString& siteNumbers, const QList<Variant>& params);
    void ReadDrivers(const QString& siteNumbers, const QList<Variant>& params);
    bool InArea(const WorkbenchFilter& filter, const QString& siteNumber);
    QString PreviousDriver(const QString& siteNumber);  // a single blank when none
    QString CustomerDescription(const QString& customerCode);
    QString ItemDescription(const QString& itemCode);
    QString AreaDescription(const QString& areaCode);
    QString UserName(std::int32_t userId);

private:
    void readSiteRows(const QString& condition, const QList<Variant>& params, const QString& asked = QString());

    QHash<QString, Site> m_sites;
    QHash<QString, QString> m_drivers;
    QHash<QString, QString> m_customers;
    QHash<QString, QString> m_items;
    QHash<QString, QString> m_areas;
    QHash<std::int32_t, QString> m_users;
};

// The collectors. Each reads the service rows of the filter's branch, keeps those of the area and
// groups them by site and due date; a row without a site number or due date is left out.
std::vector<DueSiteRecord> CollectDueSites(const WorkbenchFilter& filter, WorkbenchFacts& facts);
std::vector<DueSiteRecord> CollectNextServiceSites(const WorkbenchFilter& filter, WorkbenchFacts& facts);
// Ordered by delivery sequence (sites without one first), then as collected.
std::vector<OnServiceSiteRecord> CollectOnServiceSites(const WorkbenchFilter& filter, WorkbenchFacts& facts);
// Ordered by site number as text ("10" before "9"), then due date.
std::vector<ConsumableSiteRecord> CollectConsumableSites(const WorkbenchFilter& filter, WorkbenchFacts& facts);
std::vector<UpdateSiteRecord> CollectUpdateServiceSites(const WorkbenchFilter& filter, WorkbenchFacts& facts);
// The collectors' orders: by sequence ascending, ties as collected; by site number as text.
void SortOnServiceSites(std::vector<OnServiceSiteRecord>& sites);
void SortUpdateServiceSites(std::vector<UpdateSiteRecord>& sites);
void SortConsumableSites(std::vector<ConsumableSiteRecord>& sites);

// The columns and rows of each list and view.
std::vector<WorkbenchColumn> DueSiteColumns();
std::vector<WorkbenchColumn> DueItemColumns();
std::vector<WorkbenchRow> DueSiteRows(const std::vector<DueSiteRecord>& sites, WorkbenchFacts& facts);
std::vector<WorkbenchRow> DueItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts);

std::vector<WorkbenchColumn> NextServiceSiteColumns();
std::vector<WorkbenchColumn> NextServiceItemColumns();
std::vector<WorkbenchRow> NextServiceSiteRows(const std::vector<DueSiteRecord>& sites, WorkbenchFacts& facts);
std::vector<WorkbenchRow> NextServiceItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts);

std::vector<WorkbenchColumn> OnServiceSiteColumns();
std::vector<WorkbenchColumn> OnServiceItemColumns();
std::vector<WorkbenchRow> OnServiceSiteRows(const std::vector<OnServiceSiteRecord>& sites, WorkbenchFacts& facts);
std::vector<WorkbenchRow> OnServiceItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts);

// The consumables views: fixed columns, then one per consumable in code order.
std::vector<WorkbenchColumn> ConsumableSiteColumns();
std::vector<WorkbenchColumn> ConsumableItemColumns();
std::vector<WorkbenchRow> ConsumableSiteRows(const std::vector<ConsumableSiteRecord>& sites);
std::vector<WorkbenchRow> ConsumableItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts);

std::vector<WorkbenchColumn> UpdateServiceSiteColumns();
std::vector<WorkbenchColumn> UpdateServiceItemColumns();
std::vector<WorkbenchRow> UpdateServiceSiteRows(const std::vector<UpdateSiteRecord>& sites, WorkbenchFacts& facts);
std::vector<WorkbenchRow> UpdateServiceItemRows(const WorkbenchFilter& filter, WorkbenchFacts& facts);

// Sets the instructions of the row's visits not yet serviced: its item, booking and due date.
std::int32_t SetNextServiceInstructions(const QString& itemCode, std::int32_t bookingNumber, const DateTime& dueDate,
                                        const QString& instructions);

} // namespace qb
