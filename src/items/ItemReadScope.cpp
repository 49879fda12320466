/*
 * Holds what has been read about items in one static table while at least one scope is open. A
 * read asks entryFor for the code's entry, answers from it if that part is filled, and otherwise
 * reads the database and fills it. A write bars its code, or all codes, and entryFor then returns
 * null, so such reads neither use nor fill the table. The end of the outermost scope empties the
 * table and lifts the bars. The table has no lock, so it counts on being used from one thread.
 */
#include "items/ItemReadScope.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct HeldCharge {
    QString rateCode;
    Currency qty;
    Currency rate;
    std::shared_ptr<const clsRate> charge;
};

// Each part has its own flag because the parts are filled at different times, and because a null
// record, an empty list or an empty cost code is a valid held answer that must differ from "not
// read yet".
struct Entry {
    bool itemRead = false;
    std::shared_ptr<const clsItem> item;
    bool detailsRead = false;
    std::shared_ptr<const clsItemDetailsVehicle> details;
    bool chargesRead = false;
    std::vector<HeldCharge> charges;
    // Invoice lines: the charge of this code and the item's cost code.
    bool chargeRead = false;
    std::shared_ptr<const clsRate> charge;
    bool costCodeRead = false;
    QString costCode;
};

struct Held {
    int depth = 0;
    QHash<QString, Entry> entries;
    // Codes written during the scope, folded as in keyOf; they stay barred until the outermost
    // scope ends.
    QSet<QString> forgotten;
    bool allForgotten = false;
};

Held& heldReads()
{
    static Held h;
    return h;
}

// The database compares codes character by character, case folded.
QString keyOf(const QString& code)
{
    // "ab1" and "AB1" therefore share one entry, and forgetting either forgets both.
    QString key = code;
    for (QChar& c : key)
        c = c.toCaseFolded();
    return key;
}

// The entry a read may answer from or fill; null when the read must go to the database.
Entry* entryFor(const QString& code)
{
    Held& h = heldReads();
    if (h.depth == 0 || h.allForgotten)
        return nullptr;
    const QString key = keyOf(code);
    if (h.forgotten.contains(key))
        return nullptr;
    // A code not met before gets an empty entry here, with its flags false. The pointer goes into
    // the hash, and a later insertion may move the entries, so it must not be kept across another
    // read.
    return &h.entries[key];
}

} // namespace

ItemReadScope::ItemReadScope() { ++heldReads().depth; }

ItemReadScope::~ItemReadScope()
{
    Held& h = heldReads();
    // An inner scope that ends leaves the held reads to the outer one.
    if (--h.depth == 0) {
        h.entries.clear();
        h.forgotten.clear();
        h.allForgotten = false;
    }
}

bool ItemReadScope::held() { return heldReads().depth > 0; }

void ForgetHeldItem(const QString& code)
{
    Held& h = heldReads();
    // Only the end of a scope clears the set, so a code noted with no scope open would still be
    // barred in the next one.
    if (h.depth == 0)
        return;
    const QString key = keyOf(code);
    h.entries.remove(key);
    h.forgotten.insert(key);
}

void ForgetHeldItems()
{
    Held& h = heldReads();
    if (h.depth == 0)
        return;
    h.entries.clear();
    // The flag stands in for a list of codes, which this caller cannot give; entryFor then turns
    // down each code, including those not read so far.
    h.allForgotten = true;
}

std::vector<RecurringFixedCharge> RecurringFixedCharges(const QString& itemCode)
{
    std::vector<HeldCharge> read;
    // Points either at the held rows or at the ones just read, so the copying at the end serves
    // both cases.
    const std::vector<HeldCharge>* rows = nullptr;
    if (const Entry* entry = entryFor(itemCode); entry && entry->chargesRead) {
        rows = &entry->charges;
    } else {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT RateCode, Qty, Rate FROM ItemFixedAdditionalCosts "_s
                                 u"INNER JOIN Rates ON ItemFixedAdditionalCosts.RateCode = Rates.Code "_s
                                 u"WHERE ItemCode = "_s + SqlString(itemCode) +
                                     u" AND ItemFixedAdditionalCosts.IsRecurring = TRUE"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            read.push_back({fields::readText(rs->value(u"RateCode"_s)), fields::readMoney(rs->value(u"Qty"_s)),
                            fields::readMoney(rs->value(u"Rate"_s)), nullptr});
        rs->close();
        // The charges are loaded only after the recordset is closed. This loop also replaces the
        // null put in each row above, which the copying below relies on.
        for (HeldCharge& row : read) {
            auto charge = std::make_shared<clsRate>();
            charge->LoadFromId(row.rateCode);
            row.charge = std::move(charge);
        }
        rows = &read;
        // The entry is looked up again, not carried over from the first test, because the loads in
        // between may have changed the hash. Without a scope, or for a barred code, it is null and
        // the rows serve this call only.
        if (Entry* kept = entryFor(itemCode)) {
            kept->charges = read;
            kept->chargesRead = true;
        }
    }
    // Each caller its own charge records: what one changes, the next never sees.
    std::vector<RecurringFixedCharge> out;
    out.reserve(rows->size());
    for (const HeldCharge& row : *rows)
        out.push_back({row.rateCode, row.qty, row.rate, std::make_shared<clsRate>(*row.charge)});
    return out;
}

std::shared_ptr<clsRate> HeldChargeByCode(const QString& code)
{
    // The flag is set only together with a record, so the pointer is not null here.
    if (const Entry* entry = entryFor(code); entry && entry->chargeRead)
        return std::make_shared<clsRate>(*entry->charge);
    auto charge = std::make_shared<clsRate>();
    charge->LoadFromId(code);
    if (Entry* kept = entryFor(code)) {
        // The table keeps a copy and the caller gets the record just loaded, so the two are
        // separate from the first read on.
        kept->charge = std::make_shared<const clsRate>(*charge);
        kept->chargeRead = true;
    }
    return charge;
}

QString HeldItemCostCode(const QString& itemCode)
{
    if (const Entry* entry = entryFor(itemCode); entry && entry->costCodeRead)
        return entry->costCode;
    const QString code = GetItemPastelCostCode(itemCode);
    if (Entry* kept = entryFor(itemCode)) {
        kept->costCode = code;
        kept->costCodeRead = true;
    }
    return code;
}

namespace item_scope {

std::shared_ptr<const clsItem> heldItem(const QString& code, bool& isHeld)
{
    const Entry* entry = entryFor(code);
    isHeld = entry && entry->itemRead;
    return isHeld ? entry->item : nullptr;
}

void keepItem(const QString& code, std::shared_ptr<const clsItem> loaded)
{
    // Without an entry the record is simply dropped, so a caller need not test for a scope first.
    if (Entry* entry = entryFor(code)) {
        entry->item = std::move(loaded);
        entry->itemRead = true;
    }
}

std::shared_ptr<const clsItemDetailsVehicle> heldDetails(const QString& code, bool& isHeld)
{
    const Entry* entry = entryFor(code);
    isHeld = entry && entry->detailsRead;
    return isHeld ? entry->details : nullptr;
}

void keepDetails(const QString& code, std::shared_ptr<const clsItemDetailsVehicle> loaded)
{
    if (Entry* entry = entryFor(code)) {
        entry->details = std::move(loaded);
        entry->detailsRead = true;
    }
}

} // namespace item_scope

} // namespace qb
