#pragma once
// What must hold before a restaurant order is paid: lines on it, a gratuity charge for the
// signed-in user, and the in-house charge for an order signed to a room. Each unmet condition is
// one message; the messages are shown together under a heading.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

class clsTransaction;

class collRestValidationMsgs {
public:
    // Starts the list again, then checks the order.
    void ValidateTrnCashUp(const clsTransaction& order);
    std::int16_t Count() const { return static_cast<std::int16_t>(m_messages.size()); }
    // The message at that index, from 0; an index out of range is the subscript error.
    QString Message(std::int16_t index) const;
    // The heading and the numbered messages, each after two line breaks; empty without messages.
    QString ConstructPresentationMessage(const QString& heading) const;

private:
    void AddMessage(const QString& text) { m_messages << text; }

    QStringList m_messages;
};

} // namespace qb
