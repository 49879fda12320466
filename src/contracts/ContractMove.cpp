/*
 * Carries hire lines on to another group number in two ways. The move works through loaded
 * objects: it saves copies of the contract and its lines, hands over what hangs on them, then
 * cancels the originals. The split works on stored rows by SQL: it inserts a copy of the group's
 * row and renumbers the returned lines instead of copying them. Both pass their steps to
 * inOneTransaction with a Stage telling it what to log on failure.
 */
#include "contracts/ContractMove.h"

#include "bookings/clsGroupDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractPricing/BulkMovementRecords.h"
#include "contracts/clsGroupReservation.h"
#include "core/AccountingObjects.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The test is case-sensitive; SplitReturnedLines repeats the prefix in its SQL as NOT LIKE 'ZGR%',
// so the two must change together.
bool isContainer(const QString& code) { return code.startsWith(u"ZGR"_s); }

QString bracketed(const QStringList& columns)
{
    QStringList out;
    for (const QString& c : columns)
        out << u"["_s + c + u"]"_s;
    return out.join(u", "_s);
}

// Copies the rows the filter picks, by column name, giving the listed columns new values; the
// skipped columns (the key) take the database's.
void copyRows(const QString& table, const QString& filter, const QStringList& skipped,
              const QList<std::pair<QString, QString>>& replaced, const QString& order)
{
    QStringList targets;
    QStringList sources;
    // Reading the columns from the table itself means that a column added to the database is
    // carried along without a change here.
    for (const QString& column : TableColumns(table)) {
        if (skipped.contains(column, Qt::CaseInsensitive))
            continue;
        // Replacement values are spliced in as SQL text, so callers build them with SqlNumber. A
        // skipped column has already been passed over.
        const auto it = std::find_if(replaced.begin(), replaced.end(), [&](const auto& r) {
            return r.first.compare(column, Qt::CaseInsensitive) == 0;
        });
        targets << column;
        sources << (it != replaced.end() ? it->second : u"["_s + column + u"]"_s);
    }
    // With booking 12 copied to booking 40 in group 7, the rain day call selects 40 and 7 in the
    // places of BookingNumber and GroupNumber and the other columns as stored, WHERE BookingNumber
    // = 12. A filter that matches nothing inserts nothing.
    ExecuteCompanySql(u"INSERT INTO "_s + table + u" ("_s + bracketed(targets) + u") SELECT "_s + sources.join(u", "_s) +
                      u" FROM "_s + table + u" WHERE "_s + filter + (order.isEmpty() ? QString() : u" ORDER BY "_s + order));
}

// Changes the target in memory, overwriting what it held, and leaves saving to the caller.
template <class From, class To> void copyDeposit(const From& from, To& to)
{
    to.setAmount(from.Amount());
    to.setRaised(from.Raised());
    to.setApplied(from.Applied());
    to.setRefunded(from.Refunded());
    to.setRefundAndCancel(from.RefundAndCancel());
    to.setForfeitAmount(from.ForfeitAmount());
    to.setRefundAmount(from.RefundAmount());
    to.setForfeitPerc(from.ForfeitPerc());
    to.setDateRaised(from.DateRaised());
    to.setDateCompleted(from.DateCompleted());
    to.setInvNum(from.InvNum());
    to.setAmountPaid(from.AmountPaid());
    to.setDateDue(from.DateDue());
}

void logError(std::int32_t number, std::int32_t reference, const QString& referenceType, const QString& description,
              const QString& internal, const QString& errorDescription)
{
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                      u"InternalError, ErrorDescription, FTP) VALUES (#"_s +
                      DateToText(DateTime::fromDate(clock::today()), false) + u"#, "_s + SqlNumber(number) + u", "_s +
                      SqlNumber(reference) + u", "_s + SqlString(referenceType) + u", "_s + SqlString(description) +
                      u", "_s + SqlString(internal) + u", "_s + SqlString(errorDescription) + u", 'N')"_s);
}

// Where a move failed, for its ErrorLog row: 54 the deposit, 57 the container's documents, 70 the
// bulk issues; 0 elsewhere (reported only).
struct Stage {
    std::int32_t number = 0;
    std::int32_t reference = 0;
    QString referenceType;
    QString description;
};

// Runs the steps in one transaction; a failure is rolled back, then logged and raised again.
template <class Steps> void inOneTransaction(Stage& stage, Steps steps)
{
    // The guard is declared inside the try block, so it has been destroyed, and the uncommitted
    // work rolled back, by the time the handler runs.
    try {
        db::TransactionGuard guard(CompanyConnection());
        steps();
        guard.commit();
    } catch (const Error& e) {
        // A depth above zero means a caller has a transaction of its own open; a log row written
        // then would disappear if that one were rolled back, so the error is passed on without it.
        if (stage.number != 0 && CompanyConnection()->transactionDepth() == 0)
            logError(stage.number, stage.reference, stage.referenceType, stage.description,
                     stage.number == 54 ? u"frmMonthEnd"_s : QString::number(e.number()),
                     stage.number == 54 ? u"CopyDeposit"_s : e.description());
        throw;
    }
}

// Asks for candidates until one has no row in Groups: if 812 is taken, the next is looked up. The
// count of 100 keeps the search from running on without end.
std::int32_t freeGroupNumber()
{
    std::int32_t number = NextGroupNumber();
    for (int lookups = 0; lookups < 100; ++lookups) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT [Number] FROM Groups WHERE [Number] = "_s +
                                                             SqlNumber(number),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool used = !rs->eof();
        rs->close();
        if (!used)
            break;
        number = NextGroupNumber();
    }
    return number;
}

} // namespace

// The condition 1 = 0 gives a recordset with no rows but with its field list.
QStringList TableColumns(const QString& table)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM "_s + table + u" WHERE 1 = 0"_s,
                                                     db::CursorType::Static, db::LockType::ReadOnly);
    QStringList columns;
    for (int i = 0; i < rs->fieldCount(); ++i)
        columns << rs->field(i).name();
    rs->close();
    return columns;
}

std::int32_t MoveContractToNewVolume(clsGroupReservation& old)
{
    // The first ZGR line becomes the container; a further one is copied among the ordinary lines.
    // Without a container the error is raised before the transaction starts, so nothing has been
    // written.
    std::shared_ptr<clsReservation> oldContainer;
    std::vector<std::shared_ptr<clsReservation>> others;
    for (const collReservations::ReservationPtr& line : old.Reservations()) {
        if (isContainer(line->ItemCode()) && !oldContainer)
            oldContainer = line;
        else
            others.push_back(line);
    }
    // The new contract grows from the container line.
    if (!oldContainer)
        throw Error(err::AdoFail,
                    u"Contract Vol "_s + QString::number(old.Number()) +
                        u" has no deposit container line, so it cannot be moved to a new volume."_s,
                    u"frmGroups"_s);
    std::sort(others.begin(), others.end(),
              [](const auto& a, const auto& b) { return a->BookingNumber() < b->BookingNumber(); });
    const std::int32_t o = old.Number();
    const std::int32_t oldContainerNumber = oldContainer->BookingNumber();
    std::int32_t n = 0;
    Stage stage;
    inOneTransaction(stage, [&] {
        // Contract and container name each other, so they are saved in turns: the container first
        // to get a booking number, then the contract with that number, then the container again
        // with the contract's number.
        auto container = std::make_shared<clsReservation>();
        container->LoadFromId(oldContainerNumber);
        container->setStatus(u"A"_s);
        container->setInvoiced(false);
        container->setInvoiceNum(QString());
        container->setInvoiceTotal(Currency());
        container->Save(0);

        clsGroupReservation moved;
// QB_GROUP_COLUMNS expands this for the columns in its list, into a setter fed by the getter of
// the same name; for a column X it gives moved.setX(old.X()). The kind, column and reset arguments
// are not needed here.
#define QB_MOVE_COPY(kind, name, column, reset) moved.set##name(old.name());
        QB_GROUP_COLUMNS(QB_MOVE_COPY)
#undef QB_MOVE_COPY
        moved.setStatus(u"A"_s);
        // These resets must follow the column copy, which would otherwise bring back the old
        // invoice and credit note details.
        moved.setInvoiceNum(QString());
        moved.setCNAmount(Currency());
        moved.setCNDate(DateTime());
        moved.setCNIsRefundDue(false);
        moved.setCNNumber(QString());
        moved.setEditLock(false);
        moved.setLastModified(clock::now());
        moved.setBookingContainer(container->BookingNumber());
        moved.Save();
        n = moved.Number();
        container->setGroupNumber(n);
        container->Save();

        copyRows(u"GroupAdditionalCosts"_s, u"GroupNum = "_s + SqlNumber(o), {u"Id"_s}, {{u"GroupNum"_s, SqlNumber(n)}},
                 u"Id"_s);

        // The stage is set before the step it describes, since the handler reads it after the step
        // has failed. The copying has to come before the old deposit is cleared below.
        stage = {54, oldContainerNumber, u"BookingNum on Deposits "_s, u"Not cleared and copied"_s};
        copyDeposit(oldContainer->Deposit(), moved.GroupDeposit());
        copyDeposit(old.GroupDeposit(), moved.GroupDeposit());

        stage = {57, oldContainerNumber, u"BookingNum on TransactionHeader "_s, u"Not Changed"_s};
        // The rows are updated, not copied, so the documents leave the old container. They are
        // picked by booking number, so documents that name another line keep their old numbers.
        ExecuteCompanySql(u"UPDATE TransactionHeader SET BookingNum = "_s + SqlNumber(container->BookingNumber()) +
                          u", GroupNum = "_s + SqlNumber(n) + u" WHERE BookingNum = "_s + SqlNumber(oldContainerNumber));
        stage = {};

        // The money now belongs to the new contract, so the old container's totals go to zero.
        // These changes stay in memory until old.Save().
        oldContainer->setStatus(u"C"_s);
        oldContainer->setReceiptTotal(Currency());
        oldContainer->setForfeitTotal(Currency());
        oldContainer->setRefundTotal(Currency());
        oldContainer->setDepositPaid(Currency());
        old.setStatus(u"C"_s);
        clsGroupDeposits& deposit = old.GroupDeposit();
        deposit.setAmount(Currency());
        deposit.setRaised(false);
        deposit.setApplied(false);
        deposit.setRefunded(false);
        deposit.setRefundAndCancel(false);
        deposit.setForfeitAmount(Currency());
        deposit.setRefundAmount(Currency());
        deposit.setForfeitPerc(Currency::fromInt(DepositParameters() ? DepositParameters()->DepositDefaultPerc() : 0));
        deposit.setDateRaised(DateTime());
        deposit.setDateCompleted(DateTime());
        deposit.setInvNum(QString());
        deposit.setAmountPaid(Currency());
        deposit.setDateDue(DateTime());

        for (const std::shared_ptr<clsReservation>& line : others) {
            auto copy = std::make_shared<clsReservation>();
            // The copy is read from the stored row, so it keeps the status the line had; the line
            // itself is set to C only after that.
            copy->LoadFromId(line->BookingNumber());
            copy->setGroupNumber(n);
            copy->setInvoiced(false);
            copy->setInvoiceNum(QString());
            copy->Save(0);
            stage = {70, o, u"Contract vol on LCHVMain "_s, u"Not Updated"_s};
            TransferBulkIssues(o, moved, line->BookingNumber(), copy->BookingNumber());
            stage = {};
            // The history is copied under the new booking, and the cancelled line keeps its own
            // rows; the hour readings below are moved instead.
            copyRows(u"RainDayHistory"_s, u"BookingNumber = "_s + SqlNumber(line->BookingNumber()), {u"ID"_s},
                     {{u"BookingNumber"_s, SqlNumber(copy->BookingNumber())}, {u"GroupNumber"_s, SqlNumber(n)}},
                     u"ID"_s);
            line->setStatus(u"C"_s);
        }
        // A sub-hire follows only when some booking names it; the others stay on the old contract.
        ExecuteCompanySql(u"UPDATE Subhires SET GroupNum = "_s + SqlNumber(n) + u" WHERE GroupNum = "_s + SqlNumber(o) +
                          u" AND [Number] IN (SELECT SubhireNum FROM Bookings)"_s);
        for (const char* table : {"PlantHourReadings", "SupplierHourReadings"})
            ExecuteCompanySql(u"UPDATE "_s + QString::fromLatin1(table) + u" SET GroupNumber = "_s + SqlNumber(n) +
                              u" WHERE GroupNumber = "_s + SqlNumber(o) +
                              u" AND BookingNum IN (SELECT BookingNumber FROM Bookings)"_s);
        // The old lines are cancelled first, so that their copies are not checked against them.
        old.Save();
        moved.Save();
    });
    return n;
}

// The contract object supplies its number and ContractID and is not changed, so lines it has
// already loaded still carry the old group number afterwards.
std::int32_t SplitReturnedLines(clsGroupReservation& contract, const ContractHeaderValues& header)
{
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    const std::int32_t o = contract.Number();
    // Only returned lines other than the container move, and what hangs on them.
    const QString moved = u"SELECT BookingNumber FROM Bookings WHERE GroupNumber = "_s + SqlNumber(o) +
                          u" AND ContractID = "_s + SqlNumber(contract.ContractID()) +
                          u" AND Status = 'A' AND ItemCode NOT LIKE 'ZGR%'"_s;
    std::int32_t n = 0;
    Stage stage;
    inOneTransaction(stage, [&] {
        n = freeGroupNumber();
        QStringList copied;
        {
            const db::RecordsetPtr row = OpenCompanyRecordset(u"SELECT * FROM Groups WHERE [Number] = "_s + SqlNumber(o),
                                                              db::CursorType::Static, db::LockType::ReadOnly);
            if (row->eof())
                throw Error(3021, u"Either BOF or EOF is True, or the current record has been deleted."_s,
                            u"frmGroups"_s);
            for (int i = 0; i < row->fieldCount(); ++i) {
                const QString column = row->field(i).name();
                // Columns that are Null in the old row are left out of the insert and take the
                // database's defaults; Number is left out because the new value heads both lists.
                if (column.compare(u"Number"_s, Qt::CaseInsensitive) != 0 && !row->field(i).isNull())
                    copied << column;
            }
            row->close();
        }
        // With contract 31, free number 58 and ClientCode as a filled column, the statement
        // inserts ([Number], [ClientCode]) from SELECT 58, [ClientCode] WHERE [Number] = 31.
        // BookingContainer is copied too if filled, and is replaced once the new container has its
        // number.
        QStringList sources{SqlNumber(n)};
        for (const QString& c : copied)
            sources << u"["_s + c + u"]"_s;
        ExecuteCompanySql(u"INSERT INTO Groups ([Number]"_s + (copied.isEmpty() ? QString() : u", "_s + bracketed(copied)) +
                          u") SELECT "_s + sources.join(u", "_s) + u" FROM Groups WHERE [Number] = "_s + SqlNumber(o));

        clsItem item;
        item.LoadFromId(GetDepositContainerItem(header.BranchId));
        clsReservation line;
        line.setItemCode(item.Code());
        line.setClientCode(header.CustomerCode.trimmed());
        line.setClientDescription(header.CustomerDescription.trimmed());
        line.setArrivalDate(header.StartDate);
        line.setDepartureDate(header.EndDate);
        // Both end days count: 1 March to 10 March is 9 days apart and charged as 10, and a
        // one-day hire gives 1.
        line.setDurationCharged(Currency::fromInt(header.StartDate.date().daysTo(header.EndDate.date()) + 1));
        line.setTaxCode(item.TaxCode());
        line.setTaxPerc(Currency::fromDouble(TaxRate(item.TaxCode())));
        line.setQtyMain(Currency());
        line.setQtyTotal(0);
        line.setItemPrice(Currency());
        line.setPricePerItem(Currency());
        line.setUseQtyPrice(false);
        line.setRainDay(false);
        line.setRainDayDate(DateTime());
        line.setNBW(u"Y"_s);
        line.setWebUpdate(u"Y"_s);
        line.setAgentCode(header.AgentCode);
        line.setBranchID(header.BranchId);
        line.setIncrementDate(Variant(header.IncrementDate).toDate());
        line.setMonthlyBilled(header.MonthlyBilled);
        line.setMonthlyContainer(header.MonthlyContainer);
        line.setMonthlyRecovery(header.MonthlyRecovery);
        line.setFixedTerm(header.FixedTerm);
        line.setFixedTermUnit(header.FixedTermUnit);
        line.setStatus(u"A"_s);
        line.setOrderNum(header.OrderNum);
        line.setGroupNumber(n);
        line.Save(0);
        ExecuteCompanySql(u"UPDATE Groups SET BookingContainer = "_s + SqlNumber(line.BookingNumber()) +
                          u" WHERE [Number] = "_s + SqlNumber(n));

        // What hangs on the lines first, while the lines still name the contract.
        ExecuteCompanySql(u"UPDATE Subhires SET GroupNum = "_s + SqlNumber(n) + u" WHERE GroupNum = "_s + SqlNumber(o) +
                          u" AND [Number] IN (SELECT SubhireNum FROM Bookings WHERE BookingNumber IN ("_s + moved +
                          u"))"_s);
        for (const char* table : {"PlantHourReadings", "SupplierHourReadings"})
            ExecuteCompanySql(u"UPDATE "_s + QString::fromLatin1(table) + u" SET GroupNumber = "_s + SqlNumber(n) +
                              u" WHERE GroupNumber = "_s + SqlNumber(o) + u" AND BookingNum IN ("_s + moved + u")"_s);
        // The lines keep their booking numbers in a split, so renumbering the group is enough
        // here; the move has to use TransferBulkIssues because its lines are copies with new
        // numbers.
        ExecuteCompanySql(u"UPDATE LCHVMain SET GroupNum = "_s + SqlNumber(n) + u" WHERE GroupNum = "_s + SqlNumber(o) +
                          u" AND BookingNum IN ("_s + moved + u")"_s);
        // This has to be last: the text in moved is evaluated afresh by each statement and picks
        // lines by the old group number, so after this update it finds none. The new container is
        // not affected, as it already bears the new number.
        ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = "_s + SqlNumber(n) + u" WHERE BookingNumber IN ("_s + moved +
                          u")"_s);
    });
    return n;
}

} // namespace qb
