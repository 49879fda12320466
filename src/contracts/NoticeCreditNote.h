#pragma once
// Giving notice on a booking: it ends earlier, and optionally a credit note for an amount goes
// into the accounting package at once. The window shows what this works out; the rules live here.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>

namespace qb {

class PastelDocumentHeader;
class clsReservation;

class NoticeCreditNote {
public:
    explicit NoticeCreditNote(clsReservation& reservation) : m_reservation(reservation) {}

    clsReservation& Reservation() const { return m_reservation; }
    // The label texts: the code and name of the customer ("C1  -  Name").
    QString CustomerText() const;
    QString DateStartText() const;
    // The new end date lies after the arrival day and not after the current departure.
    QDate EarliestEnd() const;
    QDate LatestEnd() const;
    // "Amount (Incl)", or "Amount" where the company charges no tax.
    static QString AmountCaption();

    // The credit note as the package receives it (type 4, or 104 in interface mode).
    void BuildDocument(PastelDocumentHeader& header, Currency amount) const;
    static std::int16_t DocumentType();
    // Imports the credit note; its number, or empty with the package's text in `error`.
    QString ImportCreditNote(Currency amount, QString& error) const;

    // What Accept did.
    enum class Outcome {
        Saved,    // new end date saved, no credit note
        Credited, // credit note imported, end date and history written
        Refused,  // the package refused the credit note: nothing saved
    };
    // Ends the booking on `newEnd`; with `creditNote` imports the credit note first. The saved
    // end date and the history row go together in one write transaction, after the package has
    // taken the document; a refusal keeps the new date in memory only.
    Outcome Accept(const QDate& newEnd, bool creditNote, Currency amount, QString& error, QString& number);

private:
    clsReservation& m_reservation;
};

} // namespace qb
