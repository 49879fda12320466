/*
 * Writes cash book and journal batches, their lines, transaction codes and account postings to the
 * company database with plain SQL. Every row inserted here gets its key from nextId, the highest
 * id in the table plus one. A batch has to be saved before its lines: its Save hands the batch id
 * to the lines it holds, and BatchDetail::write refuses a line whose batch id is still 0. The
 * batches insert or update depending on their own id, while lines, transaction codes and postings
 * are insert only.
 */
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/evolution/sdk/EvoObjects.h"

#include "core/modGeneral/FieldReading.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::evo {

// Table and column names cannot be bound as parameters, so they are put into the SQL text; callers
// pass fixed names, not user input. With a highest id of 41 the result is 42. The number is not
// reserved: until the row is inserted, a second call returns the same one.
std::int32_t nextId(const db::ConnectionPtr& db, const QString& id, const QString& table)
{
    const db::RecordsetPtr rs = db->openRecordset(u"SELECT MAX(%1) AS Last FROM %2"_s.arg(id, table));
    // MAX over an empty table still gives one row, holding NULL, so the eof test does not cover
    // that case and the value goes through NzTyped before it is converted.
    const std::int32_t last = rs->eof() ? 0 : NzTyped(rs->value(u"Last"_s), u"LONG"_s).toInt32();
    rs->close();
    return last + 1;
}

// An id of 0 means the batch has no row yet and is inserted; otherwise its row is updated. The
// batch's lines are not written here.
void CBBatch::Save()
{
    const db::ConnectionPtr db = ComHelper::process().database(1);
    // The package's bit columns hold 1 for true, which its own queries compare with.
    const auto bit = [&](const QString& column) { return Variant(flag(column) ? 1 : 0); };
    // The order must match both statements below: the INSERT puts id and batch number in front of
    // these eight values, the UPDATE puts the id behind them for its WHERE.
    const QList<Variant> values{field(Table.description), field(u"iGLBankAccId"_s), bit(u"bModuleGL"_s),
                                bit(u"bModuleAR"_s), bit(u"bModuleAP"_s), field(u"iAgentBatchCreated"_s),
                                field(u"_btblCbBatches_iBranchID"_s), bit(u"bIncludeInBankRecon"_s)};
    if (ID() == 0) {
        const std::int32_t id = nextId(db, Table.id, Table.name);
        // The batch number is the id padded to at least five digits: 42 gives CB00042, and 123456
        // gives CB123456, uncut.
        db->execute(u"INSERT INTO _btblCbBatches (idBatches, cBatchNo, cBatchDesc, iGLBankAccId, bModuleGL, "_s
                    u"bModuleAR, bModuleAP, iAgentBatchCreated, _btblCbBatches_iBranchID, bIncludeInBankRecon) "_s
                    u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    QList<Variant>{Variant(id), Variant(u"CB%1"_s.arg(id, 5, 10, QLatin1Char('0')))} + values);
        // Set only after the INSERT, so if that throws, the batch still counts as unsaved and a
        // later Save inserts it.
        setField(Table.id, id, Table);
    } else {
        // The batch number is left out on purpose of the SET list: it comes from the id and stays
        // as first given.
        db->execute(u"UPDATE _btblCbBatches SET cBatchDesc = ?, iGLBankAccId = ?, bModuleGL = ?, bModuleAR = ?, "_s
                    u"bModuleAP = ?, iAgentBatchCreated = ?, _btblCbBatches_iBranchID = ?, bIncludeInBankRecon = ? "_s
                    u"WHERE idBatches = ?"_s,
                    values + QList<Variant>{Variant(ID())});
    }
    // Runs after both branches, when ID() is no longer 0; the lines need this id before their own
    // Save can pass the check in BatchDetail::write.
    for (const auto& line : m_detail)
        line->setBatch(ID());
}

// Works as CBBatch::Save does, with three shared values instead of eight and numbers such as
// JR00042.
void JournalBatch::Save()
{
    const db::ConnectionPtr db = ComHelper::process().database(1);
    const QList<Variant> values{field(Table.description), field(u"iAgentBatchCreated"_s),
                                field(u"_btblJrBatches_iBranchID"_s)};
    if (ID() == 0) {
        const std::int32_t id = nextId(db, Table.id, Table.name);
        db->execute(u"INSERT INTO _btblJrBatches (idBatches, cBatchNo, cBatchDesc, iAgentBatchCreated, "_s
                    u"_btblJrBatches_iBranchID) VALUES (?, ?, ?, ?, ?)"_s,
                    QList<Variant>{Variant(id), Variant(u"JR%1"_s.arg(id, 5, 10, QLatin1Char('0')))} + values);
        setField(Table.id, id, Table);
    } else {
        db->execute(u"UPDATE _btblJrBatches SET cBatchDesc = ?, iAgentBatchCreated = ?, _btblJrBatches_iBranchID = ? "_s
                    u"WHERE idBatches = ?"_s,
                    values + QList<Variant>{Variant(ID())});
    }
    for (const auto& line : m_detail)
        line->setBatch(ID());
}

// Writes the twelve columns both line tables share, followed by those of the derived class. The
// entries of columns and values must pair up in number and order, since they are joined only by
// position.
void BatchDetail::write(const QString& table, const QStringList& columns, const QList<Variant>& values)
{
    if (m_batchId == 0)
        throw Error(err::AdoFail, u"The line's batch is not saved"_s, table);
    const db::ConnectionPtr db = ComHelper::process().database(1);
    const std::int32_t id = nextId(db, u"idBatchLines"_s, table);
    const QStringList all = QStringList{u"idBatchLines"_s, u"iBatchesID"_s, u"dTxDate"_s, u"cDescription"_s,
                                        u"cReference"_s, u"iAccountID"_s, u"fDebit"_s, u"fCredit"_s, u"fTaxAmount"_s,
                                        u"iTaxTypeID"_s, u"iTaxAccountID"_s, u"iProjectID"_s} +
                            columns;
    // One mark per column: a cash book line with its one extra column gets 13, a journal line with
    // two gets 14.
    QStringList marks;
    for (qsizetype i = 0; i < all.size(); ++i)
        marks << u"?"_s;
    db->execute(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, all.join(u", "_s), marks.join(u", "_s)),
                QList<Variant>{Variant(id), Variant(m_batchId), Variant(Date), Variant(Description), Variant(Reference),
                               Variant(AccountID), Variant(Debit), Variant(Credit), Variant(Tax), Variant(TaxRateID),
                               Variant(TaxAccountID), Variant(ProjectID)} +
                    values);
    m_id = id;
}

void CashbookBatchDetail::Save()
{
    write(u"_btblCbBatchLines"_s, {u"iModule"_s}, {Variant(LineModule)});
}

void JournalBatchDetail::Save()
{
    write(u"_btblJrBatchLines"_s, {u"fEffectiveDebit"_s, u"fEffectiveCredit"_s},
          {Variant(EffectiveDebit), Variant(EffectiveCredit)});
}

// Inserts only. The look-up runs first, so a code already found under this module ends the save
// before an id is taken or anything is written.
void TransactionCode::Save()
{
    const db::ConnectionPtr db = ComHelper::process().database(1);
    if (ComHelper::process().GetTransactionCode(Module(), code()))
        throw Error(err::AdoFail, u"The transaction code "_s + code() + u" exists already"_s, u"TransactionCode"_s);
    const auto bit = [&](const QString& column) { return Variant(flag(column) ? 1 : 0); };
    const std::int32_t id = nextId(db, Table.id, Table.name);
    db->execute(u"INSERT INTO TrCodes (idTrCodes, Code, Description, iModule, iDebitAccountID, iCreditAccountID, "_s
                u"TrCodes_iBranchID, bTaxable, iTaxAccountID, iTaxTypeID, bIsDebit) "_s
                u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {Variant(id), field(Table.code), field(Table.description), Variant(Module()), Variant(DebitAccountID),
                 Variant(CreditAccountID), field(u"TrCodes_iBranchID"_s), bit(u"bTaxable"_s),
                 Variant(TaxAccountID()), Variant(TaxRateID()), bit(u"bIsDebit"_s)});
    setField(Table.id, id, Table);
}

// Adds one row per call. Account and transaction code are required; the debit and credit accounts
// are stored as they stand, even when 0.
void AccountTransaction::Post()
{
    if (AccountID == 0 || TransactionCodeID == 0)
        throw Error(err::AdoFail, u"The transaction has no account or transaction code"_s, u"AccountTransaction"_s);
    const db::ConnectionPtr db = ComHelper::process().database(1);
    // Module 0 goes to PostAR and any other value to PostAP. The two tables have the same columns,
    // so one INSERT serves both, but AutoIdx is counted separately in each.
    const QString table = m_module == 0 ? u"PostAR"_s : u"PostAP"_s;
    db->execute(u"INSERT INTO %1 (AutoIdx, AccountLink, TxDate, Description, Reference, ProjectID, TaxTypeID, "_s
                u"TrCodeID, DebitAccountID, CreditAccountID, Amount, Tax) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s
                    .arg(table),
                {Variant(nextId(db, u"AutoIdx"_s, table)), Variant(AccountID), Variant(Date), Variant(Description),
                 Variant(Reference), Variant(ProjectID), Variant(TaxRateID), Variant(TransactionCodeID),
                 Variant(DebitAccountID), Variant(CreditAccountID), Variant(Amount), Variant(Tax)});
}

} // namespace qb::ledgerlink::lib::evo
