// The order window's menu buttons and entry modes, and the panel of the selected line with its
// preparation grid.

#include "restaurant/windows/frmRestTrn/frmRestTrn.h"

#include "restaurant/windows/TouchLook.h"
#include "restaurant/windows/ctlTSFlexGrid.h"

#include "restaurant/BillGridRows.h"
#include "restaurant/TouchColours.h"

#include "controls/ctlFlexGrid.h"
#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "core/clsRate.h"
#include "core/collMenuCategoryList.h"
#include "core/modGeneral/SqlText.h"
#include "items/collRates.h"
#include "transactions/clsPreparation.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

ButtonPtr menuButton(const QString& description)
{
    touch::ButtonLook look;
    look.caption = EscapeAmpersand(description);
    look.fontSize = 12;
    return LookButton(look);
}

constexpr std::int16_t AlignLeftCentre = 1;
constexpr std::int16_t AlignCentreCentre = 4;

} // namespace

void frmRestTrn::LoadMenuCategoryButtons()
{
    mobjMenuCategoryList = std::make_shared<collMenuCategoryList>();
    // Any mode other than 0 lists the extra categories, so m_state must have changed mode before
    // this is called.
    if (m_state.EntryMode != 0)
        mobjMenuCategoryList->GetExtraMenuCategoryList();
    else
        mobjMenuCategoryList->GetMenuCategoryList();
    // Hidden while it is emptied and refilled, so the buttons appear together at the end.
    bgItems->hide();
    bgItems->Clear();
    for (const auto& category : *mobjMenuCategoryList)
        bgItems->AddButton(menuButton(category.Description));
    bgItems->show();
}

void frmRestTrn::LoadMenuItemButtons(const QString& categoryCode)
{
    // The list stays in the member after the buttons are made, and they follow its order.
    mobjMenuItems = FindMenuItems(categoryCode);
    bgItems->hide();
    bgItems->Clear();
    // The collection counts from 1, so Count() itself is the last valid index.
    for (std::int32_t i = 1; i <= mobjMenuItems->Count(); ++i)
        bgItems->AddButton(menuButton(mobjMenuItems->Item(i)->Description()));
    bgItems->show();
}

void frmRestTrn::EnterItemMode()
{
    // The colours, selection and panel change only if EnterMode reports true. The colours are read
    // from m_state afterwards, so they belong to the new mode.
    if (m_state.EnterMode(0)) {
        btnAddItem->setBackColor(m_state.ItemModeColour());
        btnBrowseComponent->setBackColor(m_state.ComponentModeColour());
        btnAddItem->setForeColor(touch::Black);
        btnBrowseComponent->setForeColor(touch::Black);
        // Group 0 means no selection. A selected group is collapsed and then redrawn, as the line
        // panel is about to be hidden.
        if (const std::int16_t group = fgGroups->SelectedGroup(); group != 0) {
            fgGroups->CollapseGroup(group);
            fgGroups->RefreshGroup(group);
        }
        picTransactionLine->hide();
        RefreshLineButtons();
    }
    // Runs even when the mode did not change, so pressing the button again leads from a category's
    // items back to the categories.
    LoadMenuCategoryButtons();
}

void frmRestTrn::EnterComponentMode()
{
    if (m_state.EnterMode(1)) {
        btnBrowseComponent->setBackColor(m_state.ComponentModeColour());
        btnAddItem->setBackColor(m_state.ItemModeColour());
        btnBrowseComponent->setForeColor(touch::Black);
        btnAddItem->setForeColor(touch::Black);
        // Selects the line before its panel is shown; raise() then puts the panel above its
        // sibling widgets.
        SelectGroupLine(fgGroups->SelectedTransactionLine());
        picTransactionLine->show();
        picTransactionLine->raise();
        RefreshScrollIndicator();
        RefreshLineButtons();
    }
    LoadMenuCategoryButtons();
}

// Null when no group is selected, since the grid reports 0 for that and the groups are numbered
// from 1.
TransactionLinesPtr frmRestTrn::GetSelectedGroup() const
{
    const std::int16_t group = fgGroups->SelectedGroup();
    return group != 0 ? mobjGroupTrnLines.Item(group) : nullptr;
}

// Null unless both a group and a line in it are selected; callers must test the result.
TransactionLinePtr frmRestTrn::GetSelectedTransactionLine() const
{
    const auto group = GetSelectedGroup();
    const std::int16_t line = fgGroups->SelectedTransactionLine();
    return group && line != 0 ? group->Item(line) : nullptr;
}

void frmRestTrn::ShowTransactionLine(const clsTransactionLine& line)
{
    // A line without a rate gets an empty description, while its amount and preparations are still
    // shown.
    lblTransactionLineDescription->setText(line.Rate() ? EscapeAmpersand(line.Rate()->Description()) : QString());
    lblTransactionLineInclAmount->setText(BillGridRows::AmountText(line.InclAmount()));
    FillPreparationGrid(line.Preparations());
}

void frmRestTrn::FillPreparationGrid(const collPreparations& preparations)
{
    fgPreparations->setUpdatesEnabled(false);
    // Row 0 holds the heading, so preparation i goes to row i. Three preparations make four rows,
    // and none leaves just the heading. Painting is held back until the rows are filled.
    fgPreparations->setRows(preparations.Count() + 1);
    for (int i = 1; i <= preparations.Count(); ++i) {
        const auto& preparation = *preparations.Item(i);
        const QString description = preparation.Rate() ? preparation.Rate()->Description() : QString();
        fgPreparations->setTextMatrix(i, 0, RestaurantOrder::PreparationSign(preparation.Qty()));
        fgPreparations->setTextMatrix(i, 1, RestaurantOrder::PreparationText(preparation.Qty(), description));
    }
    fgPreparations->setUpdatesEnabled(true);
}

std::int16_t frmRestTrn::GetPreparationRowAt(float y) const
{
    // Starts below the heading even when the grid is scrolled to the top, so the heading is never
    // returned.
    for (std::int32_t i = std::max(fgPreparations->TopRow(), fgPreparations->FixedRows()); i < fgPreparations->Rows(); ++i) {
        if (!fgPreparations->RowIsVisible(i))
            continue;
        const std::int32_t top = fgPreparations->RowPos(i);
        // The lower edge belongs to the next row: a row at 505 with a height of 505 takes y from
        // 505 up to, but not including, 1010. A press below the last row gives -1.
        if (y >= top && y < top + fgPreparations->RowHeight(i))
            return static_cast<std::int16_t>(i);
    }
    return -1;
}

void frmRestTrn::SetPreparationRowColour(std::int16_t row, std::int32_t colour)
{
    // Cell formatting applies to the current cell, so the row and column are moved along. They are
    // not put back: the selection ends on the last column of this row.
    fgPreparations->setRow(row);
    for (std::int32_t c = 0; c < fgPreparations->Cols(); ++c) {
        fgPreparations->setCol(c);
        fgPreparations->setCellBackColor(colour);
    }
}

void frmRestTrn::SetPreparationRowFont(std::int16_t row, bool italic, bool bold)
{
    fgPreparations->setRow(row);
    for (std::int32_t c = 0; c < fgPreparations->Cols(); ++c) {
        fgPreparations->setCol(c);
        fgPreparations->setCellFontItalic(italic);
        fgPreparations->setCellFontBold(bold);
    }
}

void frmRestTrn::SetUpPreparationGrid()
{
    // Keeps the present size while moving the grid to the corner; Move takes twips, 15 to a pixel.
    fgPreparations->Move(0, 0, fgPreparations->width() * 15, fgPreparations->height() * 15);
    fgPreparations->setBackColor(touch::Grey);
    fgPreparations->setBackColorBkg(touch::Grey);
    fgPreparations->setBackColorFixed(touch::Grey);
    fgPreparations->setForeColor(touch::Black);
    fgPreparations->setGridColorFixed(touch::Grey);
    fgPreparations->setBorderStyle(0);
    fgPreparations->setGridLines(0);
    fgPreparations->setGridLinesFixed(0);
    QFont f(u"Arial"_s);
    f.setPointSizeF(11);
    fgPreparations->setGridFont(f);
    fgPreparations->setScrollBars(2);
    fgPreparations->setRowHeightMin(505);
    fgPreparations->setCols(2);
    fgPreparations->setRows(1);
    // Follows setRows(1), so the row to be fixed already exists. FillPreparationGrid later adds
    // rows beneath it.
    fgPreparations->setFixedRows(1);
    fgPreparations->setFixedCols(0);
    fgPreparations->setColWidth(0, 415);
    fgPreparations->setColWidth(1, 4900);
    fgPreparations->setColAlignment(0, AlignCentreCentre);
    fgPreparations->setColAlignment(1, AlignLeftCentre);
    fgPreparations->setTextMatrix(0, 0, QString());
    fgPreparations->setTextMatrix(0, 1, u"DESCRIPTION"_s);
    // Makes the heading bold. It must follow setCols, because the font is set column by column.
    SetPreparationRowFont(0, false, true);
}

} // namespace qb
