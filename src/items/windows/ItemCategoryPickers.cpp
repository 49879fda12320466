/*
 * Lets the user choose an item category, or a sub-category of a given one, in a modal window and
 * returns the code as text. The first picker uses the agent pick list, the second fills a
 * selection window from a query. Both turn a cancelled choice into an empty optional.
 */
#include "items/windows/ItemCategoryPickers.h"

#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/frmSelect.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

std::optional<std::pair<QString, QString>> PickItemCategory(QWidget* parent)
{
    frmSelectAgent picker(parent);
    picker.ItemType = u"List Item Category"_s;
    showModal(picker);
    if (picker.Code.isEmpty())
        return std::nullopt;
    const Variant code(picker.Code.trimmed());
    // Going through an integer turns "007" into "7"; a code that is not numeric is returned
    // trimmed but otherwise unchanged.
    return std::make_pair(code.isNumeric() ? QString::number(code.toInt64()) : picker.Code.trimmed(),
                          picker.Description);
}

std::optional<QString> PickItemSubCategory(QWidget* parent, std::int32_t category, std::int32_t formWidth)
{
    frmSelect select(parent);
    select.AddColumnHeader(u"Item Sub Category"_s, 1500, 1, 1, u">"_s);
    select.AddColumnHeader(u"Description"_s, 3435, 1, 1, QString());
    const auto rs = OpenCompanyRecordset(
        u"SELECT ItemSubCategory.ItemSubCategoryCode, ItemSubCategory.Description FROM ItemSubCategory LEFT JOIN "
        "ItemCategory ON ItemSubCategory.ItemCategoryCode = ItemCategory.ItemCategoryCode WHERE "
        "ItemSubCategory.ItemCategoryCode = "_s +
            SqlNumber(category) + u" ORDER BY ItemSubCategory.Description"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::int16_t rows = 0;
    for (; !rs->eof(); rs->moveNext()) {
        select.AddItem();
        // Rows() - 1 is the row AddItem has just added, so the target follows the grid and not the
        // counter.
        select.setTextMatrix(select.Rows() - 1, 0, fields::readPlain(rs->value(u"ItemSubCategoryCode"_s)));
        select.setTextMatrix(select.Rows() - 1, 1, fields::readPlain(rs->value(u"Description"_s)));
        ++rows;
    }
    rs->close();
    // The count decides before the window is shown, so the user gets a message in place of an
    // empty list.
    if (rows == 0) {
        ui::prompts().msgBox(u"No Item Sub-Categories available for selection."_s, ui::vbExclamation, u"Quellbay"_s);
        return std::nullopt;
    }
    select.SetFormWidth(formWidth);
    select.SetOrderByField(u"Description"_s);
    select.setWindowTitle(u"Item Category "_s + GetItemCategoryDescription(category));
    showModal(select);
    if (select.SelectedRow() == -1)
        return std::nullopt;
    // Column 0 holds the sub-category code written in the loop above.
    return select.TextMatrix(select.SelectedRow(), 0);
}

} // namespace qb
