/*
 * Keeps a flex grid and a customer's site list in step. Row 0 holds the headings, so a selected
 * grid row serves directly as a position in the list, and adding or removing must touch both at
 * the same place. Adding and editing go through EditSite, and the site's state after the dialog
 * decides what happens to the grid.
 */
#include "customers/windows/CustomerSiteGrid.h"

#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "customers/clsCustDelivAddress.h"
#include "customers/windows/frmAddCustDelivAddress.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void refuseLinkedSite()
{
    ui::prompts().msgBox(u"The selected Site cannot be deleted because it is already linked \r\nto a Contract."_s,
                         ui::vbCritical, u"Delete Cannnot Continue"_s);
}

} // namespace

void SetUpCustomerGrid(ctlFlexGrid& grid, const QStringList& headers)
{
    static const std::int32_t widths[] = {1300, 3500, 1300, 1300, 1000};
    // Cutting the grid to one row drops the rows of an earlier fill. The headers given must number
    // at least five, since at() does not accept an index past the end.
    grid.setRows(1);
    grid.setCols(5);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int c = 0; c < 5; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setTextMatrix(0, c, headers.at(c));
    }
}

void SetUpSiteGrid(ctlFlexGrid& grid)
{
    SetUpCustomerGrid(grid, {u"ID"_s, u"Site"_s, u"Contact"_s, u"Mobile"_s, u"Site #"_s});
}

void RefreshSiteRow(ctlFlexGrid& grid, std::int32_t row, const clsCustDelivAddress& site)
{
    const QString cells[] = {site.Id(), site.Site(), site.Contact(), site.Cell(), site.CustDelivCode()};
    for (int c = 0; c < 5; ++c)
        grid.setTextMatrix(row, c, cells[c]);
}

void AddSiteRow(ctlFlexGrid& grid, const clsCustDelivAddress& site)
{
    grid.AddItem(QString());
    // The appended row is the last: with only the headings present, Rows() goes from 1 to 2 and
    // the site lands in row 1.
    RefreshSiteRow(grid, grid.Rows() - 1, site);
    grid.setRow(grid.Rows() - 1);
}

void FillSiteGrid(ctlFlexGrid& grid, const collCustDelivAddress& sites)
{
    for (const auto& site : sites)
        AddSiteRow(grid, *site);
}

void EditSite(QWidget* parent, const std::shared_ptr<clsCustDelivAddress>& site, const QString& clientCode)
{
    frmAddCustDelivAddress dialog(parent);
    dialog.CustDelivAddress = site;
    dialog.ClientCode = clientCode;
    // Form_Load reads the site and the client code, so both must be set before it.
    dialog.Form_Load();
    showModal(dialog);
}

void AddSite(QWidget* parent, ctlFlexGrid& grid, collCustDelivAddress& sites, const QString& clientCode)
{
    const auto site = sites.AddNew();
    EditSite(parent, site, clientCode);
    // A site that is still new was not saved by the dialog. AddNew put it at the end, so it is the
    // one at position Count().
    if (site->IsNew()) {
        sites.Remove(sites.Count());
        return;
    }
    AddSiteRow(grid, *site);
    grid.setTopRow(grid.Rows() - 1);
}

void EditSelectedSite(QWidget* parent, ctlFlexGrid& grid, collCustDelivAddress& sites, const QString& clientCode)
{
    const std::int32_t row = grid.SelectedRow();
    if (row == -1)
        return;
    EditSite(parent, sites.Item(row), clientCode);
    // After a cancel this rewrites the row with the values the dialog put back.
    RefreshSiteRow(grid, row, *sites.Item(row));
}

void DeleteSelectedSite(ctlFlexGrid& grid, collCustDelivAddress& sites)
{
    const std::int32_t row = grid.SelectedRow();
    if (row == -1)
        return;
    const auto site = sites.Item(row);
    if (site->CustDelivAddressLinkedToContract()) {
        refuseLinkedSite();
        return;
    }
    if (ui::prompts().msgBox(u"Are you sure you want to remove '"_s + site->Site() + u"' ?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    // The list checks again inside its delete: a contract may have taken the site meanwhile.
    const auto before = sites.Count();
    // Remove's result is not looked at here, so a refusal is recognised by the count staying the
    // same.
    sites.Remove(row);
    if (sites.Count() < before)
        grid.RemoveItem(row);
    else
        refuseLinkedSite();
}

} // namespace qb
