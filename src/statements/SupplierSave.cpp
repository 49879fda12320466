/*
 * Checks a supplier entry, applies it to a copy of the record and writes everything in one
 * transaction. The caller's object takes over the copy only after the commit, and the
 * synchronisation flag is raised last, so a save that fails on the way changes neither. Refusals
 * and taken codes come back as results, while database failures pass on as exceptions.
 */
#include "statements/SupplierSave.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SyncFlags.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "statements/SupplierList.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int16_t SupplierKind = 6;   // the supplier flag of the central synchronisation

// Returns false so that a check can show its message and fail in one statement.
bool refuse(const QString& message, const QString& title = QString())
{
    ui::prompts().msgBox(message, ui::vbExclamation, title);
    return false;
}

// The first failing check ends the run, so at most one message appears. A missing bankDetailsValid
// counts as passed, and a failing one adds no message because it has shown its own.
bool passesChecks(const SupplierEntry& entry, const std::function<bool()>& bankDetailsValid)
{
    if (SyncSlaveOn())
        return refuse(u"Central Database Sync: Edit Supplier Not Allowed."_s, u"Quellbay"_s);
    if (bankDetailsValid && !bankDetailsValid())
        return false;
    if (entry.code.isEmpty())
        return refuse((Captions() ? Captions()->SupplierCaption() : u"Supplier"_s) + u" code is a required field"_s);
    if (entry.description.isEmpty())
        return refuse(u"Description is a required field"_s);
    return true;
}

// Carries over all but the code, which SaveSupplier passes to Save, and the category, services and
// bank row, which are written separately. Optional parts without a value keep what the record
// already holds.
void copyInto(clsSupplierKestra& s, const SupplierEntry& entry)
{
    s.setDescription(entry.description);
    s.setTelephone(entry.telephone);
    s.setFax(entry.fax);
    s.setCellPhone(entry.cellPhone);
    s.setEmail(entry.email);
    for (std::int16_t i = 0; i < 5; ++i) {
        const auto at = static_cast<std::size_t>(i);
        s.setAddress(i, entry.address[at]);
        s.setDeliveryAddress(i, entry.deliveryAddress[at]);
        s.setUserDefined(i, entry.userDefined[at]);
    }
    if (entry.typeOfSupplier)
        s.Details().setTypeOfSupplier(*entry.typeOfSupplier);
    if (entry.linked) {
        s.Details().setLinkedCust(entry.linked->first);
        s.Details().setLinkedSupp(entry.linked->second);
    }
    // An empty Number marks a supplier not yet stored. An existing one only has UpdatePastel
    // cleared; its ToPastel flag stays as loaded.
    if (s.Number().isEmpty()) {
        s.setToPastel(false);
        s.setUpdatePastel(true);
    } else {
        s.setUpdatePastel(false);
    }
    s.setChangeTimeStamp(fields::now());
}

} // namespace

SupplierSaveResult SaveSupplier(clsSupplierKestra& supplier, const SupplierEntry& entry,
                                const std::function<bool()>& bankDetailsValid,
                                const std::function<void(const QString& code)>& saveBankRow)
{
    if (!passesChecks(entry, bankDetailsValid))
        return SupplierSaveResult::Refused;
    // A failed write leaves the record as it was loaded, so that a second Save starts again.
    clsSupplierKestra copy = supplier;
    copyInto(copy, entry);
    {
        // Returning CodeTaken leaves this block without a commit, before the first write. The
        // service rows and the bank row are written under the same guard, so a failure in either
        // also undoes the supplier record.
        db::TransactionGuard guard(CompanyConnection());
        // The code must still be free when a new supplier is written, also if another
        // workstation took it since the code box was left.
        if (copy.IsNew() && clsSupplierKestra::SupplierExist(entry.code))
            return SupplierSaveResult::CodeTaken;
        copy.Save(entry.code);
        if (entry.categoriesAndServices)
            SaveSupplierCategoriesServices(entry.code, entry.category, entry.services);
        if (saveBankRow)
            saveBankRow(entry.code);
        guard.commit();
    }
    supplier = copy;
    // Comes after the commit, so a rolled back save is not flagged as a change.
    if (SyncMasterOn())
        FlagSyncChange(SupplierKind);
    return SupplierSaveResult::Saved;
}

} // namespace qb
