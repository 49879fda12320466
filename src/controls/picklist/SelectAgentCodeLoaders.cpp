// Master-data code lists: agents, cost codes, payment terms, suppliers, menu categories, areas,
// branches, service agents and the stores.

#include "core/clsCaptions.h"
#include "controls/picklist/SelectAgentLoaders.h"

#include "core/AccountingWorkstation.h"
#include "core/collMenuCategoryList.h"

using namespace Qt::StringLiterals;

namespace qb::picklist {

namespace {

struct CodeList {
    const char16_t* kind;
    const char16_t* caption;  // nullptr: "Select " and the supplier word
    bool fixedWidths;         // 1000 and 3000 twips, or 0 and 4750; otherwise shares of the list
    const char16_t* sql;
    const char16_t* codeField;
    const char16_t* descriptionField;
    bool trim;  // fields through NzTyped "STRING"; otherwise as stored
};

constexpr CodeList kCodeLists[] = {
    {u"Agent", u"Select Agent", false, u"SELECT * FROM Agents", u"AgentCode", u"Description", true},
    {u"CostCode", u"Select Cost Code", false, u"SELECT * FROM CostCodes", u"Code", u"Description", true},
    {u"PastelCostCodesBusiness", u"Select Cost Code", false, u"SELECT * FROM CostCodes", u"Code", u"Description",
     true},
    {u"PaymentTerms", u"Select Payment Terms", false, u"SELECT * FROM PaymentTerms", u"PTCode", u"Description", true},
    {u"Supplier", nullptr, false, u"SELECT * FROM SupplierMaster", u"Number", u"Description", false},
    {u"Areas", u"Select Area", true, u"SELECT * FROM Areas", u"Code", u"Description", false},
    {u"ServiceAgent", u"Select Service Agent", true, u"SELECT * FROM ServiceAgent WHERE IsActive = True",
     u"AgentCode", u"AgentName", false},
};

} // namespace

void LoadCodeList(const QString& kind, const SelectAgentFilters&, SelectAgentList& list)
{
    if (kind == u"PosMenuCategories"_s || kind == u"PosExtraCategories"_s) {
        const bool extras = kind == u"PosExtraCategories"_s;
        list.caption = extras ? u"POS Extra / Component Categories"_s : u"POS Menu Categories"_s;
        list.percentColumn(u"Code"_s, 23);
        list.percentColumn(u"Description"_s, 70);
        collMenuCategoryList categories;
        if (extras)
            categories.GetExtraMenuCategoryList();
        else
            categories.GetMenuCategoryList();
        for (const clsMenuCategoryInfo& category : categories)
            list.addRow(category.Code, {category.Description});
        return;
    }
    if (kind == u"ListBranches"_s) {
        list.caption = u"Select Branch"_s;
        list.fixedColumn(u"Code"_s, 0);
        list.fixedColumn(u"Description"_s, 4750);
        list.searchVisible = true;
        list.sorted = true;
        const db::RecordsetPtr rs = readOnly(u"SELECT * FROM Branch"_s);
        for (; !rs->eof(); rs->moveNext())
            list.addRow(stored(rs, u"Colour"_s), {stored(rs, u"City"_s) + u" - "_s + stored(rs, u"Country"_s)});
        rs->close();
        return;
    }
    for (const CodeList& c : kCodeLists) {
        if (kind != QStringView(c.kind))
            continue;
        list.caption = c.caption ? QString::fromUtf16(c.caption) : u"Select "_s + CaptionWord(&clsCaptions::SupplierCaption);
        if (!c.fixedWidths) {
            list.percentColumn(u"Code"_s, kind == u"Agent"_s ? 25 : 23);
            list.percentColumn(u"Description"_s, kind == u"Agent"_s ? 73 : 70);
        } else if (kind == u"Areas"_s) {
            list.fixedColumn(u"Code"_s, 1000);
            list.fixedColumn(u"Description"_s, 3000);
        } else {
            list.fixedColumn(QString::fromUtf16(c.codeField), 0);
            list.fixedColumn(QString::fromUtf16(c.descriptionField), 4750);
        }
        if (c.fixedWidths) {
            list.searchVisible = true;
            list.sorted = true;
        }
        const auto read = c.trim ? &trimmed : &stored;
        const db::RecordsetPtr rs = readOnly(QString::fromUtf16(c.sql));
        for (; !rs->eof(); rs->moveNext())
            list.addRow(read(rs, QString::fromUtf16(c.codeField)), {read(rs, QString::fromUtf16(c.descriptionField))});
        rs->close();
        return;
    }
}

void LoadMultiStores(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    list.caption = EvolutionInterface() ? u"Select Warehouse"_s : u"Select Multi-Store"_s;
    list.setFormWidth(8000);
    list.percentColumn(u"Code"_s, 30);
    list.percentColumn(u"Description"_s, 65, SelectAgentColumn::Left, 0, 15);
    const db::RecordsetPtr rs = readOnly(u"SELECT * FROM Warehouse"_s);
    for (; !rs->eof(); rs->moveNext())
        list.addRow(trimmed(rs, u"WHCode"_s), {trimmed(rs, u"Description"_s)});
    rs->close();
}

} // namespace qb::picklist
