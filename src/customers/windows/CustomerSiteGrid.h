#pragma once
// A grid of one customer's sites, row n showing position n of the site list: the columns ID,
// Site, Contact, Mobile and Site #, and the add, edit and delete that go through the site dialog.
// The customer window and the sites set-up window share it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QWidget;

namespace qb {

class clsCustDelivAddress;
class collCustDelivAddress;
class ctlFlexGrid;

// The header row only of a five-column grid of the customer window (sites, persons): the
// headers given, the widths of the site columns.
void SetUpCustomerGrid(ctlFlexGrid& grid, const QStringList& headers);
// The header row only, with the five site columns.
void SetUpSiteGrid(ctlFlexGrid& grid);
// A row per site in list order; the last row becomes the current one.
void FillSiteGrid(ctlFlexGrid& grid, const collCustDelivAddress& sites);
void AddSiteRow(ctlFlexGrid& grid, const clsCustDelivAddress& site);
void RefreshSiteRow(ctlFlexGrid& grid, std::int32_t row, const clsCustDelivAddress& site);

// The site dialog on the site, shown modally; it saves the site when the user accepts.
void EditSite(QWidget* parent, const std::shared_ptr<clsCustDelivAddress>& site, const QString& clientCode);

// A new site through the dialog: appended to the list and the grid (scrolled to it) when saved,
// dropped when the user cancelled.
void AddSite(QWidget* parent, ctlFlexGrid& grid, collCustDelivAddress& sites, const QString& clientCode);
// The selected site through the dialog, its row rewritten; nothing without a selected row.
void EditSelectedSite(QWidget* parent, ctlFlexGrid& grid, collCustDelivAddress& sites, const QString& clientCode);
// The selected site deleted on Yes, unless a contract names it (then refused); the grid row goes
// only when the list let the site go, so grid and list stay together.
void DeleteSelectedSite(ctlFlexGrid& grid, collCustDelivAddress& sites);

} // namespace qb
