#pragma once
// Items read once per run. While an ItemReadScope is held, an item code is read from the database
// once: its row (clsItem::LoadFromId), its vehicle details (clsItemDetailsVehicle::setCode) and
// its recurring fixed charges with their charges (RecurringFixedCharges). Every caller gets a copy
// of what is held, so a change a caller makes never reaches the held record or the next caller.
//
// Whatever writes an item, its details or its fixed charges forgets the code: from then on that
// code is read from the database every time until the outermost scope ends, so a write that is
// rolled back later never leaves a held copy of what it wrote. Scopes nest. A long run (the month
// end) holds one; as with the holidays, what another workstation saves meanwhile counts only after
// it ends, and so does a charge saved meanwhile (no run saves one). Outside a scope every read
// goes to the database.

#include "core/clsRate.h"
#include "platform/types/Currency.h"

#include <QString>

#include <memory>
#include <vector>

namespace qb {

class clsItem;
class clsItemDetailsVehicle;

class ItemReadScope {
public:
    ItemReadScope();
    ~ItemReadScope();
    ItemReadScope(const ItemReadScope&) = delete;
    ItemReadScope& operator=(const ItemReadScope&) = delete;

    static bool held();
};

// Called by every write to Item, ItemDetailsVehicle or ItemFixedAdditionalCosts (the code as
// written; case does not matter). Without a scope it does nothing.
void ForgetHeldItem(const QString& code);
// For a write whose rows are chosen otherwise than by one code.
void ForgetHeldItems();

// One recurring fixed charge of an item: its ItemFixedAdditionalCosts row with the charge's
// price, and the charge (a record of its own for each caller).
struct RecurringFixedCharge {
    QString rateCode;
    Currency qty;
    Currency rate;
    std::shared_ptr<clsRate> charge;
};
// The item's recurring fixed charges whose charge exists, in the database's order.
std::vector<RecurringFixedCharge> RecurringFixedCharges(const QString& itemCode);

// Invoice lines of a run: a charge by its code (a record of its own for each caller) and an item's
// cost code (Item.PastelCostCode), held under the code as the item's row is, so a write to that
// item forgets them too.
std::shared_ptr<clsRate> HeldChargeByCode(const QString& code);
QString HeldItemCostCode(const QString& itemCode);

namespace item_scope {
// What clsItem and clsItemDetailsVehicle read through. `held` false: read the database (no scope,
// or a forgotten code); true: the answer is held, a null record meaning the code has no row.
std::shared_ptr<const clsItem> heldItem(const QString& code, bool& held);
void keepItem(const QString& code, std::shared_ptr<const clsItem> loaded);
std::shared_ptr<const clsItemDetailsVehicle> heldDetails(const QString& code, bool& held);
void keepDetails(const QString& code, std::shared_ptr<const clsItemDetailsVehicle> loaded);
} // namespace item_scope

} // namespace qb
