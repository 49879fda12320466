#pragma once
// Invoices one hire contract as a side effect of another action (terming it on the chart,
// settling a departure at the till) and keeps the outcome, so that the caller need not handle the
// invoice update's errors: a refusal or a raised error becomes the message.

#include <QString>

#include <cstdint>

namespace qb {

class clsGroupReservation;

class clsGroupUpdate {
public:
    // Invoices the contract into the signed-in user's shift; raises nothing.
    void Update(clsGroupReservation& group);

    // The contract given to the last Update; null before.
    clsGroupReservation* Group() const { return m_group; }
    // Empty after an invoice that went through; else the refusal, or the error's description,
    // " - " and its number.
    const QString& GroupInvoiceErrorMessage() const { return m_message; }
    // No booking of a contract carries a message of its own.
    QString GroupReservationErrorMessage(std::int16_t index) const;
    bool Passed() const { return m_message.isEmpty(); }

private:
    clsGroupReservation* m_group = nullptr;
    QString m_message;
};

} // namespace qb
