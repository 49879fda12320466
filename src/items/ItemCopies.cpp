/*
 * Copies one item a given number of times, each copy in its own transaction that spans making the
 * code, the vehicle details, the Item row and the charge row. Since a copy is committed before the
 * next begins, a later failure leaves the earlier ones in place, and Created counts them. The next
 * code is worked out from the highest one stored, so each committed copy moves the numbering on.
 */
#include "items/ItemCopies.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "items/ItemReadScope.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Writes the vehicle row of the new code. When a row with that code is already there, the fields
// set inside the eof branch keep their stored values and only the later ones are overwritten.
void CopyVehicleDetails(const QString& code, clsItemDetailsVehicle& source)
{
    ForgetHeldItem(code);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ItemDetailsVehicle WHERE Code = "_s + SqlString(code),
                                                     db::CursorType::Keyset, db::LockType::Optimistic);
    if (rs->eof()) {
        rs->addNew();
        rs->setValue(u"Code"_s, Variant(code));
        rs->setValue(u"FirstMaintenance"_s, Variant(source.FirstMaintenance()));
        rs->setValue(u"Tyre"_s, Variant(source.Tyre()));
        rs->setValue(u"Spare"_s, Variant(source.Spare()));
        rs->setValue(u"Battery"_s, Variant(source.Battery()));
        rs->setValue(u"License"_s, Variant(source.License()));
        rs->setValue(u"DateSold"_s, Variant(source.DateSold()));
        rs->setValue(u"FirstMaintenanceDate"_s, Variant(source.FirstMaintenanceDate()));
        rs->setValue(u"Schedule"_s, Variant(QString()));
    }
    rs->setValue(u"CurrentKM"_s, Variant(Currency()));
    // The copy starts at a reading of zero, so its next service equals one full interval: a
    // recurring value of 15000 gives 15000 here, whatever the source has run.
    rs->setValue(u"NextServiceKM"_s, Variant(source.RecurringMaintenanceValue()));
    rs->setValue(u"RecurringMaintenanceValue"_s, Variant(source.RecurringMaintenanceValue()));
    rs->setValue(u"IsRecurringMaintenance"_s, Variant(source.IsRecurringMaintenance()));
    rs->setValue(u"Unit"_s, Variant(u"Days"_s));
    rs->update();
    rs->close();
}

// Creates the charge row of the copy or takes over one that has its code; either way the rate is
// set to zero. It reads everything from the copy, so the copy must be complete by then.
void WriteCopyCharge(clsItem& copy)
{
    ForgetHeldItem(copy.Code());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Rates WHERE Code LIKE '"_s +
                                                         SqlLikeKey(copy.Code()) + u"'"_s,
                                                     db::CursorType::Keyset, db::LockType::Optimistic);
    if (rs->eof()) {
        rs->addNew();
        rs->setValue(u"Code"_s, Variant(copy.Code()));
    }
    rs->setValue(u"Item"_s, Variant(true));
    rs->setValue(u"Description"_s, Variant(copy.Description()));
    rs->setValue(u"PastelCode"_s, Variant(copy.PastelCode()));
    rs->setValue(u"Rate"_s, Variant(Currency()));
    rs->setValue(u"AllowTax"_s, Variant(true));
    rs->setValue(u"TaxCode"_s, Variant(copy.TaxCode()));
    rs->setValue(u"PhysicalQty"_s, Variant(std::int16_t{1}));
    rs->setValue(u"InventoryCategoryCode"_s, Variant(copy.InventoryCategoryCode()));
    rs->setValue(u"ChangeTimeStamp"_s, Variant(clock::now()));
    rs->update();
    rs->close();
    if (SyncMasterOn())
        FlagSyncChange(4);
}

} // namespace

ItemCopyRun MakeItemCopies(const QString& sourceCode, std::int32_t copies)
{
    ItemCopyRun run;
    clsItem source;
    // Loaded once, outside the transactions, and never saved; it supplies the category, the plant
    // number and the vehicle details for all copies.
    source.LoadFromId(sourceCode);
    for (std::int32_t n = 1; n <= copies; ++n) {
        db::TransactionGuard guard(CompanyConnection());
        NewItemCode made = MakeItemCode(source.ItemCategoryCode(), source.ItemSubCategoryCode());
        if (!made.made()) {
            // Replaces the text for both kinds of failure, so an exhausted search is logged under
            // the same name as an unreadable highest code.
            made.errorDescription = u"frmAddItem"_s;
            run.Failure = made;
            return run;
        }
        clsItem copy;
        // A fresh load for each copy, so nothing set on the previous one carries over.
        copy.LoadFromId(sourceCode);
        copy.setPastelCode(made.code);
        copy.setIsLinkCode(false);
        copy.setLinkCode(QString());
        copy.setChangeTimeStamp(clock::now());
        // A serial copy keeps the first two characters of the source's plant number and adds the
        // last part of its own code: "AB017" with the new code "01002018" becomes "AB018".
        copy.setPlantNumber(copy.ItemType() == u"Non-Serial"_s ? u"Non Serial"_s
                                                                : source.PlantNumber().left(2) + made.code.mid(5, 3));
        copy.setPastelCostCode(QString());
        CopyVehicleDetails(made.code, source.Details());
        if (SyncSlaveOn())
            copy.setToSyncMaster(true);
        copy.setChangeTimeStamp(clock::now());
        // The new code is handed to Save rather than set on the object beforehand, so
        // WriteCopyCharge, which reads copy.Code(), comes after it.
        copy.Save(made.code);
        WriteCopyCharge(copy);
        guard.commit();
        ++run.Created;
    }
    if (SyncMasterOn())
        FlagSyncChange(1);
    return run;
}

} // namespace qb
