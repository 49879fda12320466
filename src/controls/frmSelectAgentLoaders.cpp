// The loaders of the pick list: each sets the caption and width, adds the columns and one row
// per record. None traps an error: a failure reaches the code that set ItemType.

#include "controls/frmSelectAgent.h"

#include "controls/ListView.h"
#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QGroupBox>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A share of the list's width, rounded to whole twips (halves to the even neighbour).
double share(double listWidth, double percent) { return std::nearbyint(listWidth * percent / 100.0); }

QString storedText(const Variant& value) { return value.isNull() ? QString() : value.toString(); }

QString money(Currency amount) { return vbFormat(Variant(amount), u"0.00"_s); }

} // namespace

void frmSelectAgent::LoadRateList(const QString& condition)
{
    setWindowTitle(u"Select "_s + rateCaption());
    SetWindowWidth(10000);
    const double width = ListWidth();
    addColumn(u"Code"_s, share(width, 10));
    addColumn(u"Description"_s, share(width, 44));
    addColumn(u"Excl"_s, share(width, 14), ListView::ColumnRight);
    addColumn(u"Tax"_s, share(width, 14), ListView::ColumnRight);
    addColumn(u"Incl"_s, share(width, 14), ListView::ColumnRight);

    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Code, Description, Rate, AllowTax, TaxCode, SuppTaxCode FROM Rates WHERE "_s +
                                 condition,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool supplierTax = XeroInterface() && UseRateSuppTaxCode;
    for (; !rs->eof(); rs->moveNext()) {
        ListItem* row = lvAgents->AddListItem(storedText(rs->value(u"Code"_s)));
        row->setSubItems(1, storedText(rs->value(u"Description"_s)));
        const Currency price = NzTyped(rs->value(u"Rate"_s), u"CURRENCY"_s).toCurrency();
        const bool taxed = NzTyped(rs->value(u"AllowTax"_s), u"BOOLEAN"_s).toBool();
        const std::int32_t taxCode = NzTyped(rs->value(u"TaxCode"_s), u"LONG"_s).toInt32();
        const std::int32_t suppTaxCode = NzTyped(rs->value(u"SuppTaxCode"_s), u"LONG"_s).toInt32();
        Currency exclusive = price;
        if (taxed) {
            const std::int32_t code = supplierTax ? suppTaxCode : taxCode;
            // A code beyond a 16-bit number is out of the tax table's range as well.
            const auto code16 = static_cast<std::int16_t>(code >= 0 && code < TaxTypeCount ? code : -1);
            exclusive = Variant(RemoveTax(price, code16)).toCurrency();
        }
        row->setSubItems(2, money(exclusive));
        row->setSubItems(3, money(price - exclusive));
        row->setSubItems(4, money(price));
    }
    rs->close();
}

void frmSelectAgent::LoadItemCategories()
{
    setWindowTitle(u"Select Item Category"_s);
    SetWindowWidth(8500);
    setListHeight(6300);
    addColumn(u"Code"_s, 1000);
    addColumn(u"Description"_s, 5500);
    // The user chooses by pointing: no search, and the rows keep the query's order.
    frameSearch->hide();
    FrameRadio->hide();
    lvAgents->setSorted(false);

    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ItemCategory ORDER BY Description"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ListItem* row = lvAgents->AddListItem(storedText(rs->value(u"ItemCategoryCode"_s)));
        row->setSubItems(1, storedText(rs->value(u"Description"_s)));
    }
    rs->close();
}

void frmSelectAgent::LoadMultiStores()
{
    setWindowTitle(EvolutionInterface() ? u"Select Warehouse"_s : u"Select Multi-Store"_s);
    SetWindowWidth(8000);
    const double width = ListWidth();
    addColumn(u"Code"_s, share(width, 30));
    addColumn(u"Description"_s, share(width, 65) - 15);

    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Warehouse"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ListItem* row = lvAgents->AddListItem(NzTyped(rs->value(u"WHCode"_s), u"STRING"_s).toString());
        row->setSubItems(1, NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString());
    }
    rs->close();
}

} // namespace qb
