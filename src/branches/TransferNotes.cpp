/*
 * Numbers transfer notes and builds the rows their layout prints. NumberTransfers gets a number
 * from NextTransferNumber and writes it on each given transfer in the company database.
 * TransferNoteRecordset touches no database: it copies the caller's lines, so a new number has to
 * be in their documentNumber before the set is built.
 */
#include "branches/TransferNotes.h"

#include "branches/TransferLists.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

// Nothing is reserved here: until the number is written on a transfer, a second call can return
// the same one.
QString NextTransferNumber()
{
    const QString last = LastTransferNumber();
    return NextAlphaNumericCode(last.isEmpty() ? FirstTransferNumberBase : last);
}

QString NumberTransfers(const QStringList& ids)
{
    if (ids.isEmpty())
        return {};
    // At a synchronised branch a transfer of the exchange goes out again with its number.
    const bool syncSlave = Parameters() && Parameters()->SyncSlave();
    // The guard comes before the number is read; otherwise the last number would be read outside
    // the transaction that writes the next.
    db::TransactionGuard guard(CompanyConnection());
    const QString number = NextTransferNumber();
    for (const QString& id : ids) {
        ExecuteCompanySql(u"UPDATE TransferHistory SET DocumentNumber = "_s + SqlString(number) + u" WHERE ID = "_s +
                          SqlNumber(Variant(id)));
        if (syncSlave)
            ExecuteCompanySql(u"UPDATE TransferHistory SET ToSyncMaster = True, ChangeTimeStamp = "_s +
                              SqlDateTime(fields::now()) + u" WHERE SyncTransfer = True AND ID = "_s + SqlNumber(Variant(id)));
    }
    guard.commit();
    return number;
}

db::RecordsetPtr TransferNoteRecordset(const std::vector<TransferNoteLine>& lines, bool reprint)
{
    auto rs = std::make_shared<db::Recordset>();
    // The sizes must agree with the fit calls below. A branch text of 45 characters fits the 60 of
    // a first print but loses its last 15 on a reprint.
    rs->appendField(u"Code"_s, db::DataType::VarChar, 15);
    rs->appendField(u"Description"_s, db::DataType::VarChar, 100);
    rs->appendField(u"Qty"_s, db::DataType::VarChar, 5);
    rs->appendField(u"TransferDate"_s, db::DataType::Date);
    rs->appendField(u"BranchTo"_s, db::DataType::VarChar, reprint ? 30 : 60);
    rs->appendField(u"DocumentNumber"_s, db::DataType::VarChar, 15);
    rs->open();
    // A cell longer than its field is cut to it rather than failing the print.
    const auto fit = [](const QString& text, int size) { return text.left(size); };
    for (const TransferNoteLine& line : lines) {
        rs->addNew();
        rs->setValue(u"Code"_s, fit(line.code, 15));
        rs->setValue(u"Description"_s, fit(line.description, 100));
        rs->setValue(u"Qty"_s, fit(line.qty, 5));
        rs->setValue(u"TransferDate"_s, line.transferDate);
        rs->setValue(u"BranchTo"_s, fit(line.branchTo, reprint ? 30 : 60));
        rs->setValue(u"DocumentNumber"_s, fit(line.documentNumber, 15));
        rs->update();
    }
    return rs;
}

} // namespace qb
