/*
 * Bills a contract's sub-hires in two passes over its reservations. The first gathers the distinct
 * supplier codes; the second, run once per supplier, turns that supplier's sub-hires and their
 * added costs into negated lines, stores the amount due on each sub-hire, sums the lines into a
 * document and marks the sub-hires with its number. Both passes reload the sub-hires and apply the
 * same test. The next supplier number lives in the shared company parameters, so these are
 * refreshed before a number is drawn and again when a failure has ended the outermost transaction.
 */
#include "contracts/SubhireSupplierDocuments.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/InvoiceLines.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"
#include "contracts/clsSubhire.h"
#include "core/clsRate.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A code made of blanks counts as no supplier. Both passes rely on this one test; a looser one in
// the first pass could raise a document without lines.
bool billable(const clsSubhire& s) { return !s.Invoiced() && !s.SupplierCode().trimmed().isEmpty(); }

// The readings must match booking, group, item and client together. A SUM over no readings still
// returns one row, holding null, so the value goes through NzTyped instead of being read straight
// as a number.
std::int32_t billableHours(const clsReservation& line, const clsGroupReservation& contract)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT SUM(BillablePlantHour) AS BillableHours FROM SupplierHourReadings WHERE BookingNum = "_s +
            SqlNumber(line.BookingNumber()) + u" AND GroupNumber = "_s + SqlNumber(contract.Number()) +
            u" AND ItemCode = "_s + SqlString(line.ItemCode()) + u" AND CustCode = "_s +
            SqlString(contract.ClientCode()),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t hours = rs->eof() ? 0 : NzTyped(rs->field(0).value(), u"LONG"_s).toInt32();
    rs->close();
    return hours;
}

// An item marked as a link code gives the code it links to; a line without an item object falls
// back to its own item code.
QString chargeLineCostCode(clsReservation& line)
{
    const std::shared_ptr<clsItem>& item = line.Item();
    return InvoiceLineCostCode(item && item->IsLinkCode() ? QString(item->LinkCode()).trimmed() : line.ItemCode());
}

clsUser& signedInUser()
{
    if (!CurrentUser())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    return *CurrentUser();
}

// Opens no transaction of its own: the sub-hire saves, the counter, the document and the marks
// belong together, so call it only while the caller's transaction is open.
SupplierDocument raiseSupplierDocument(clsGroupReservation& contract, const QString& supplier, const QString& shift,
                                       const SupplierDocumentOptions& options)
{
    clsUser& user = signedInUser();
    auto lines = std::make_shared<collTransactionLines>();
    for (const collReservations::ReservationPtr& linePtr : contract.Reservations()) {
        clsReservation& line = *linePtr;
        if (line.SubhireNum() == 0)
            continue;
        clsSubhire s;
        s.LoadFromId(line.SubhireNum());
        if (!billable(s) || s.SupplierCode() != supplier)
            continue;
        const std::int32_t hours = s.BuyPerHour() ? billableHours(line, contract) : 0;
        // Rain days are looked up only where SubhireLineAmount will use them. It ignores them for
        // hourly buying and when the supplier charges rain days, so zero is passed then.
        const Currency rain = s.BuyPerHour() || s.ChargeRainDay()
                                  ? Currency()
                                  : RainDaysInPeriod(line.BookingNumber(), s.dateStart(), s.dateEnd());
        const Currency amount =
            SubhireLineAmount(s.BuyPerHour(), hours, s.BuyPerHourExcl(), s.BuyPerDayExcl(),
                              static_cast<std::int16_t>(s.BuyTaxCode()), line.QtyTotal(), s.DurationCharged(), rain,
                              s.ChargeRainDay());
        auto charge = std::make_shared<clsTransactionLine>();
        charge->setRate(InvoiceLineCharge(line.ItemCode()));
        // Quantity and amount are both negated, as are the added costs below, because the document
        // records money owed rather than received.
        charge->setQty(Currency::fromInt(-line.QtyTotal()));
        charge->setInclAmount(-amount);
        charge->setTaxCode(static_cast<std::int16_t>(s.BuyTaxCode()));
        charge->setMultiStoreCode(user.MultiStoreCode());
        if (options.LineCostCodes)
            charge->setLineCostCode(chargeLineCostCode(line));
        lines->AddLine(std::move(charge));
        const collSubhireAddCosts& costs = s.AddCosts();
        for (std::int16_t i = 0; i < costs.Count(); ++i) {
            const AddCostPtr cost = costs.AddCost(i);
            auto costLine = std::make_shared<clsTransactionLine>();
            costLine->setRate(cost->RateObject());
            costLine->setQty(-cost->Qty());
            costLine->setInclAmount(-cost->Amount());
            costLine->setTaxCode(cost->TaxCode());
            costLine->setMultiStoreCode(cost->MultiStore());
            lines->AddLine(std::move(costLine));
        }
        // The sub-hire keeps the amount due as a positive figure, opposite in sign to the document
        // lines: 920 for the hire and 80 of added costs store 1000.
        s.setAmountDue(amount + (costs.Count() > 0 ? costs.TotalInc() : Currency()));
        s.Save(0);
    }

    Currency total;
    Currency tax;
    for (const TransactionLinePtr& l : *lines) {
        // The sign is turned back so that totals build up as positive numbers; they are negated
        // once more when put on the document.
        const Currency a = -l->InclAmount();
        total = total + a;
        // The tax is what remains after RemoveTax, worked line by line because each line has its
        // own tax code. At 15%, 115 including tax leaves 100 and adds 15.
        tax = tax + (a - Variant(RemoveTax(a, l->TaxCode())).toCurrency());
    }

    clsTransaction document;
    document.setStatus(false);
    document.setPrice1(-total);
    document.setTaxAmount(-tax);
    document.setTransactionType(7);
    document.setPaymentType(8);
    document.setMultiStoreCode(user.MultiStoreCode());
    document.setPaymentDate(DateTime::fromDate(clock::today()));
    document.setBranchID(user.BranchID());
    document.setInHouseAmount(-total);
    document.setSuppCode(supplier);
    document.setServiceChargeAmount(Currency());
    document.setLines(lines);
    document.setShiftNumber(shift);

    clsParameters& parameters = *Parameters();
    // Refreshing first picks up a number stored by another workstation or by the previous supplier
    // of this same run.
    parameters.Refresh();
    const QString invoiceNum = NextSupplierInvoiceNumber(parameters);
    document.setInvoiceNum(invoiceNum);
    // The stored counter moves to the successor of the number actually used, which may lie beyond
    // the old counter when numbers in use were skipped.
    parameters.setNextSuppInvNum(NextAlphaNumericCode(invoiceNum));
    parameters.Save();
    AssignDocumentNumber(document);
    SavePOSTransaction(document);

    // The condition on Invoiced keeps the numbers of earlier documents on sub-hires that were
    // billed before. The statement follows the Save calls above, which work on objects loaded
    // while still unmarked.
    ExecuteCompanySql(u"UPDATE Subhires SET Invoiced = True, InvoiceNum = "_s + SqlString(invoiceNum) +
                      u" WHERE GroupNum = "_s + SqlNumber(contract.Number()) + u" AND SupplierCode = "_s +
                      SqlString(supplier) + u" AND Invoiced = False"_s);
    return SupplierDocument{supplier, invoiceNum, document.DocumentNum(), document.Id(), document.Price1(),
                            document.TaxAmount()};
}

} // namespace

// For 5 charged days, 1 uncharged rain day, a daily price of 115 with tax and a quantity of 2, the
// result is 4 x (115 x 2) = 920. If rain days are charged, it is 5 x 230 = 1150.
Currency SubhireLineAmount(bool perHour, std::int32_t billableHours, Currency buyPerHourExcl, Currency buyPerDayExcl,
                           std::int16_t taxCode, std::int16_t quantity, Currency durationCharged, Currency rainDays,
                           bool chargeRainDay)
{
    if (perHour) {
        // Tax goes on the unit price, which becomes a Currency before it is multiplied, so any
        // rounding there is carried through hours and quantity.
        const double withTax = Variant(AddTax(buyPerHourExcl, taxCode)).toCurrency().toDouble();
        return Currency::fromDouble(static_cast<double>(billableHours) * withTax * quantity).roundedAwayFromZero(4);
    }
    double days = durationCharged.toDouble();
    if (!chargeRainDay)
        days -= static_cast<double>(Variant(rainDays).toInt32());
    // More rain days than charged days would otherwise give a negative amount, which would turn
    // into a positive line on the document.
    if (days < 0)
        days = 0;
    const double withTax = Variant(AddTax(buyPerDayExcl, taxCode)).toCurrency().toDouble();
    return Currency::fromDouble(days * (withTax * quantity)).roundedAwayFromZero(4);
}

std::vector<SupplierDocument> InvoiceSubhireSuppliers(clsGroupReservation& contract, const QString& shiftNumber,
                                                      const SupplierDocumentOptions& options)
{
    // Checked before the transaction opens, since both the numbering and the error path
    // dereference the parameters without a test of their own.
    if (!Parameters())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    std::vector<SupplierDocument> documents;
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Read inside the write transaction: a sub-hire another workstation marked meanwhile is
        // left out.
        QStringList suppliers;
        for (const collReservations::ReservationPtr& line : contract.Reservations()) {
            if (line->SubhireNum() == 0)
                continue;
            clsSubhire s;
            s.LoadFromId(line->SubhireNum());
            if (billable(s) && !suppliers.contains(s.SupplierCode()))
                suppliers << s.SupplierCode();
        }
        for (const QString& supplier : suppliers)
            documents.push_back(raiseSupplierDocument(contract, supplier, shiftNumber, options));
        guard.commit();
    } catch (...) {
        // The guard has already been destroyed here, so a depth of 0 means no outer transaction is
        // left and the numbers drawn are undone in the database; the refresh drops them from
        // memory too. With an outer transaction still open, the reload is left to its owner.
        if (CompanyConnection()->transactionDepth() == 0)
            Parameters()->Refresh();
        throw;
    }
    return documents;
}

} // namespace qb
