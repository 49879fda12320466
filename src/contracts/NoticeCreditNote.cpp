/*
 * Ends a booking on an earlier date and, if asked, first has the accounting package take a credit
 * note for it. Accept claims the booking in the posting log, imports the document that
 * BuildDocument fills, then saves the new date and the history row. The package's import cannot be
 * rolled back with the company database, so the log keeps the document number between the two. The
 * reservation is the caller's own object and is changed in place.
 */
#include "contracts/NoticeCreditNote.h"

#include "accounting/PackagePostingLog.h"
#include "accounting/PastelDocumentHeader.h"
#include "accounting/PastelRecordset.h"
#include "bookings/clsReservation.h"
#include "contracts/InvoiceLines.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QLocale>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t PropertyManagement = 32;

// The customer's telephone and fax: the package's delivery address row while linked, else the
// own customer row. Nothing when there is none.
bool customerPhones(const QString& code, QString& telephone, QString& fax)
{
    // The two texts are set only when a row is found, so the caller must look at the result before
    // using them.
    PastelRecordset rs;
    const bool linked = TPInterfaceType() == 1;
    rs.setPastelInterface(linked);
    if (linked) {
        const QString column = PastelFields() ? PastelFields()->CustCode() : u"CustomerCode"_s;
        rs.OpenRS(u"SELECT * FROM DeliveryAddresses WHERE "_s + column + u" LIKE "_s + SqlString(code));
    } else {
        rs.OpenRS(u"SELECT Number, DAddress1, DAddress2, DAddress3, DAddress4, DAddress5, Email, Fax, Telephone, "_s
                  u"CellPhone FROM CustomerMaster WHERE Number = "_s + SqlString(code));
    }
    const bool found = !rs.Eof();
    if (found) {
        telephone = NzTyped(rs.GetFields(u"Telephone"_s), u"String"_s).toString();
        fax = NzTyped(rs.GetFields(u"Fax"_s), u"String"_s).toString();
    }
    rs.CloseRS();
    return found;
}

} // namespace

QString NoticeCreditNote::CustomerText() const
{
    return m_reservation.ClientCode() + u"  -  "_s + GetCustomerDescription(m_reservation.ClientCode());
}

QString NoticeCreditNote::DateStartText() const
{
    // The locale is fixed to English, so the month name does not follow the workstation's
    // settings: "01 March 2024".
    return QLocale(QLocale::English).toString(m_reservation.ArrivalDate().date(), u"dd MMMM yyyy"_s);
}

// For an arrival on 1 March the first end date is 2 March. Accept takes its date as given, so the
// caller has to keep to this bound and the next.
QDate NoticeCreditNote::EarliestEnd() const { return m_reservation.ArrivalDate().date().addDays(1); }

QDate NoticeCreditNote::LatestEnd() const { return m_reservation.DepartureDate().date(); }

QString NoticeCreditNote::AmountCaption()
{
    // Without parameters loaded the caption is the one with tax.
    return Parameters() && !Parameters()->TaxAllow() ? u"Amount"_s : u"Amount (Incl)"_s;
}

std::int16_t NoticeCreditNote::DocumentType() { return Parameters() && Parameters()->CustInterfaceMode() ? 104 : 4; }

void NoticeCreditNote::BuildDocument(PastelDocumentHeader& h, Currency amount) const
{
    clsReservation& r = m_reservation;
    // Setting 0, or no parameters, dates the document today; 1 takes the arrival, and every other
    // value the departure.
    const std::int32_t method = Parameters() ? Parameters()->CustInvDate() : 0;
    // The item is dereferenced at once, so the reservation must have one.
    const clsItem& item = *r.Item();
    h.setDataPath(PastelPath());
    h.setCustCode(r.ClientCode());
    h.setInvoiceDate(method == 0 ? DateTime::fromDate(clock::today())
                                 : (method == 1 ? r.ArrivalDate() : r.DepartureDate()));
    h.setPrintStatus(u"N"_s);
    h.setOrderNumber(QString::number(r.BookingNumber()));
    h.setInclExcl(u"Y"_s);
    h.setDiscount(u"0"_s);
    for (std::int16_t i = 0; i < 3; ++i)
        h.setMessage(i, QString());
    for (std::int16_t i = 0; i < 5; ++i)
        h.setAddress(i, r.DeliveryAddress(i));
    h.setAgentCode(r.AgentCode().trimmed());
    h.setTermsCode(0);
    h.setJobCode(BusinessType() == PropertyManagement ? item.PasCCTrust() : item.PastelCostCode());
    // Accept builds the document before it sets the new end, so this is the departure as it stood
    // when notice was given.
    h.setClosingDate(r.DepartureDate());
    QString telephone;
    QString fax;
    if (customerPhones(r.ClientCode(), telephone, fax)) {
        h.setTelephone(telephone);
        h.setFax(fax);
    }
    h.setContact(QString());
    h.setExchangeRate(Currency::fromInt(1));

    PastelDocumentLine line;
    // Both conditions must hold for the trust rental code; a sub-hired item in another type of
    // business still uses the item's own code.
    line.setCode(BusinessType() == PropertyManagement && item.SubhireItem() ? item.PasRentalIncomeTrust()
                                                                            : item.PastelCode());
    line.setDescription(item.Description());
    // The credit is one line of quantity 1, so the amount entered is also the line's total, tax
    // included.
    line.setInclPrice(amount);
    line.setLineType(4);
    // A tax code that is not a number converts to 0, the same code as for an item without tax.
    line.setPasTaxCode(item.AllowTax() && Parameters()
                           ? static_cast<std::int16_t>(Parameters()->PasTaxCode().trimmed().toInt())
                           : std::int16_t{0});
    line.setQty(Currency::fromInt(1));
    line.setMultiStore(CurrentUser() ? CurrentUser()->MultiStoreCode() : QString());
    h.AddLines(line);
    h.AddRemark(QString());
    h.AddRemark(u"KESTRA NOTE :"_s);
    h.AddRemark(QString());
    h.AddRemark(u"Credit Note"_s);
    h.AddRemark(u"Booking NR "_s + QString::number(r.BookingNumber()));
}

// Success is told by the number alone: Accept takes an empty result as a refusal.
QString NoticeCreditNote::ImportCreditNote(Currency amount, QString& error) const
{
    PastelDocumentHeader h;
    BuildDocument(h, amount);
    const QString number =
        h.ImportDocument(DocumentType(), CurrentUser() ? CurrentUser()->PasCustUserId() : 0, QString());
    error = h.ErrorDescription();
    // An import that reports no error but gives no number is turned into a failure, as the history
    // row would have no document to name.
    if (error.isEmpty() && number.isEmpty())
        error = u"The accounting package gave the credit note no number."_s;
    return error.isEmpty() ? number : QString();
}

// Works in three steps: a short transaction claims the booking, the import runs outside any
// transaction, and a second transaction saves the result. If that last step fails, the error goes
// to the caller although the package may already hold the document; the logged number is what lets
// a repeated call go on without importing again.
NoticeCreditNote::Outcome NoticeCreditNote::Accept(const QDate& newEnd, bool creditNote, Currency amount,
                                                   QString& error, QString& number)
{
    clsReservation& r = m_reservation;
    error.clear();
    number.clear();
    PackagePostingLog log(PackagePostingLog::Source::NoticeCreditNote, r.BookingNumber(),
                          {PastelPath(), r.ClientCode(), QString::number(r.BookingNumber()), DocumentType(),
                           u"CreditNoteHistory"_s, u"DocumentNum"_s});
    // One credit note of the booking on its way at a time; let go on every way out.
    bool claimed = false;
    const auto release = qScopeGuard([&] {
        if (!claimed)
            return;
        // The guard also runs while another exception is unwinding the stack, where letting a
        // second one out would end the program.
        try {
            PackagePostingLog::ReleaseSource(PackagePostingLog::Source::NoticeCreditNote, r.BookingNumber());
        } catch (...) {
            // Left behind, it is taken over once this process has ended.
        }
    });
    // The claim goes in the transaction that ends the update: none outlives it.
    const auto releaseWithin = [&] {
        if (claimed)
            PackagePostingLog::ReleaseSource(PackagePostingLog::Source::NoticeCreditNote, r.BookingNumber());
    };
    if (creditNote) {
        {
            // The claim is committed before the import starts, so other workstations can see it
            // while the package is at work.
            db::TransactionGuard guard(CompanyConnection());
            claimed = PackagePostingLog::ClaimSource(PackagePostingLog::Source::NoticeCreditNote, r.BookingNumber());
            // Since claimed stays false here, the guard leaves the other workstation's claim in
            // place.
            if (!claimed) {
                error = u"A credit note of "_s + CaptionWord(&clsCaptions::ReservationCaption, u"Reservation"_s).toLower() +
                        u" "_s + QString::number(r.BookingNumber()) + u" is being imported at another workstation."_s;
                return Outcome::Refused;
            }
            // A credit note the package took before a kill is not imported a second time.
            number = log.Begin().value_or(QString());
            guard.commit();
        }
        // A number found in the log means the package already has the document, so the import is
        // skipped and only the saving below remains.
        if (number.isEmpty()) {
            number = ImportCreditNote(amount, error);
            if (number.isEmpty()) {
                {
                    db::TransactionGuard guard(CompanyConnection());
                    log.Refused();
                    releaseWithin();
                    guard.commit();
                }
                // Cleared only after the commit: should that transaction fail, the guard still
                // tries to let the claim go.
                claimed = false;
                r.setDepartureDate(DateTime::fromDate(newEnd));
                return Outcome::Refused;
            }
            // Logged straight after the import and before the save, so the number is on record
            // even if saving fails.
            log.Taken(number);
        }
    }
    // A rollback undoes the database but not the object, so the old date and stamp are kept for
    // the handler below to put back.
    const DateTime wasEnd = r.DepartureDate();
    const clsReservation::StampPoint wasStamp = r.stampPoint();
    r.setDepartureDate(DateTime::fromDate(newEnd));
    try {
        db::TransactionGuard guard(CompanyConnection());
        r.Save(-1);
        if (creditNote)
            ExecuteCompanySql(u"INSERT INTO CreditNoteHistory ([Date], Amount, DocumentNum, ResNum, GroupNumber, "_s
                              u"ClientCode, TaxTotal, CNUpdate) VALUES ("_s +
                              SqlDate(DateTime::fromDate(clock::today())) + u", "_s + SqlNumber(amount) + u", "_s +
                              SqlString(number) + u", "_s + SqlNumber(r.BookingNumber()) + u", 0, "_s +
                              SqlString(r.ClientCode()) + u", "_s + SqlNumber(r.GetInvoiceTaxTotal()) + u", False)"_s);
        // The log entry ends in the same transaction as the date and the history row, so a failed
        // save leaves it open with its number.
        if (creditNote) {
            log.Finish();
            releaseWithin();
        }
        guard.commit();
        claimed = false;
    } catch (...) {
        // After the failure the object again matches the stored booking, and the caller can try
        // once more with it.
        r.setDepartureDate(wasEnd);
        r.restoreStamp(wasStamp);
        throw;
    }
    return creditNote ? Outcome::Credited : Outcome::Saved;
}

} // namespace qb
