/*
 * Gives a contract its deposit container line, making the branch's container item first when there
 * is none. The item is searched for by its code prefix, then copied from ZGR00001, or built from
 * fixed values when that item does not exist. The new booking line takes its customer, dates and
 * billing flags from the contract header and is stored in the same transaction as the item. After
 * the commit it is added to the contract in memory, and the booking numbers of the contract's
 * lines are collected for the caller.
 */
#include "contracts/DepositContainer.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractLineRows.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString FirstContainerCode = u"ZGR00001"_s;

// This test respects case, so a code such as "zgr00002" is not a container even if the database's
// LIKE lets it through.
bool isContainerCode(const QString& code) { return code.left(3) == u"ZGR"_s; }

// Pads the number with zeros to five digits: 2 gives ZGR00002.
QString containerCode(int number) { return u"ZGR"_s + u"%1"_s.arg(number, 5, 10, QChar(u'0')); }

// The lowest number from `from` whose code no item has, in any case (codes compare without case).
QString freeContainerCode(int from)
{
    // The query has no filter on branch or disposal, since a code used by such an item is taken
    // too. With ZGR00002 and zgr00003 present, a search from 2 returns ZGR00004.
    QSet<QString> taken;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code FROM Item WHERE Code LIKE 'ZGR%'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        taken.insert(rs->value(u"Code"_s).toString().trimmed().toUpper());
    rs->close();
    int number = from;
    while (taken.contains(containerCode(number)))
        ++number;
    return containerCode(number);
}

void createFirstContainerItem(const QString& code, std::int32_t branchId)
{
    clsItem item;
    item.setDescription(u"Deposit Container"_s);
    item.setBranch(branchId);
    item.setShowOnGrid(false);
    item.setWebUpdate(u"Y"_s);
    item.setDisplayOnWeb(false);
    item.setTaxCode(0);
    item.setRainDayItem(false);
    item.setAllowOneDayBooking(true);
    item.Save(code);
}

// Every column of the source row but the code, then the branch, and the copy is live and kept
// off the chart whatever the source is.
void copyContainerItem(db::Recordset& source, const QString& code, std::int32_t branchId)
{
    // The code was chosen as free, so this finds no row; the recordset is opened for its columns
    // and to add the copy.
    const db::RecordsetPtr copy = OpenCompanyRecordset(u"SELECT * FROM Item WHERE Code = "_s + SqlString(code),
                                                       db::CursorType::Static, db::LockType::Optimistic);
    copy->addNew();
    copy->setValue(u"Code"_s, code);
    for (int i = 0; i < source.fieldCount(); ++i) {
        const QString name = source.field(i).name();
        // Copying this column as well would put the source's code over the new one set above.
        if (name.compare(u"Code"_s, Qt::CaseInsensitive) != 0)
            copy->setValue(name, source.field(i).value());
    }
    // These come after the loop so that they replace what was copied from the source.
    copy->setValue(u"Branch"_s, branchId);
    copy->setValue(u"ShowOnGrid"_s, false);
    copy->setValue(u"Disposed"_s, false);
    copy->update();
    copy->close();
}

} // namespace

QString GetDepositContainerItem(std::int32_t branchId)
{
    // The guard covers the search and the creation, so the choice of a free code and its use
    // belong to one transaction.
    db::TransactionGuard guard(CompanyConnection());
    QString found;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Code, Description FROM Item WHERE Disposed = False AND Branch = ? AND Code LIKE 'ZGR%' "
            u"ORDER BY Code"_s,
            {Variant(branchId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Stops at the first code that passes the exact test; with the sort order that is the
        // lowest one of the branch that is not disposed.
        for (; !rs->eof() && found.isEmpty(); rs->moveNext()) {
            const QString code = rs->value(u"Code"_s).toString().trimmed();
            if (isContainerCode(code))
                found = code;
        }
        rs->close();
    }
    if (!found.isEmpty()) {
        guard.commit();
        return found;
    }

    const db::RecordsetPtr source = OpenCompanyRecordset(u"SELECT * FROM Item WHERE Code = "_s +
                                                             SqlString(FirstContainerCode),
                                                         db::CursorType::Static, db::LockType::ReadOnly);
    // The code is compared again in C++ because the database may have matched it in another case.
    const bool haveSource =
        !source->eof() && source->value(u"Code"_s).toString().trimmed() == FirstContainerCode;
    if (haveSource) {
        // Starts at 2, as number 1 is the source itself.
        found = freeContainerCode(2);
        copyContainerItem(*source, found, branchId);
    } else {
        // Without ZGR00001 the item is made afresh, under the next number when the code is held
        // in another case.
        found = freeContainerCode(1);
        createFirstContainerItem(found, branchId);
    }
    source->close();
    guard.commit();
    return found;
}

ContainerLine ApplyHeaderToLines(clsGroupReservation& contract, const ContractHeaderValues& header)
{
    // Creates the shared tax object if there is none yet and keeps an existing one.
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();

    ContainerLine made;
    auto line = std::make_shared<clsReservation>();
    {
        db::TransactionGuard guard(CompanyConnection());
        clsItem item;
        item.LoadFromId(GetDepositContainerItem(header.BranchId));
        line->setClientCode(header.CustomerCode.trimmed());
        line->setClientDescription(header.CustomerDescription.trimmed());
        // Both end days count, so 1 to 10 March is 10 days.
        line->setDurationCharged(
            Currency::fromInt(header.StartDate.date().daysTo(header.EndDate.date()) + 1));
        line->setArrivalDate(header.StartDate);
        line->setDepartureDate(header.EndDate);
        line->setItemCode(item.Code());
        line->setTaxCode(item.TaxCode());
        line->setTaxPerc(Currency::fromDouble(TaxRate(item.TaxCode())));
        // Quantity and prices are zero, so the line itself carries no rent.
        line->setQtyMain(Currency());
        line->setQtyTotal(0);
        line->setUseQtyPrice(false);
        line->setItemPrice(Currency());
        line->setPricePerItem(Currency());
        line->setNBW(u"Y"_s);
        line->setWebUpdate(u"Y"_s);
        line->setAgentCode(header.AgentCode);
        line->setBranchID(header.BranchId);
        line->setRainDay(false);
        line->setRainDayDate(DateTime());
        line->setIncrementDate(Variant(header.IncrementDate).toDate());
        line->setMonthlyBilled(header.MonthlyBilled);
        line->setMonthlyContainer(header.MonthlyContainer);
        line->setMonthlyRecovery(header.MonthlyRecovery);
        line->setFixedTerm(header.FixedTerm);
        line->setFixedTermUnit(header.FixedTermUnit);
        line->setFixedTermRate(Currency());
        line->setStatus(u"P"_s);
        line->setOrderNum(header.OrderNum);
        line->setOHDStatus(1);
        line->setOHDNote(QString());
        line->setSupplierPrice(Currency());
        line->setSupplierTax(false);
        line->Save(0);
        guard.commit();
    }
    made.Line = line;
    // The contract gets the line after the commit, so a failed save leaves its list of lines as it
    // was.
    made.Cells = AddLineRow(contract, line);

    const collReservations& lines = contract.Reservations();
    // The collection counts from 1, so the loop includes Count(). The texts follow the order of
    // the lines, and with several container lines the number of the last one is kept.
    for (std::int16_t i = 1; i <= lines.Count(); ++i) {
        const std::int32_t number = lines.Item(i)->BookingNumber();
        if (isContainerCode(lines.Item(i)->ItemCode()))
            made.BookingContainer = number;
        made.RowTexts << QString::number(number);
    }
    return made;
}

} // namespace qb
