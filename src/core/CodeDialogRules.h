#pragma once
// The checks and the save step of the small add and edit dialogs of code lists (service agents,
// hygiene consumables, menu categories, public holidays, own tax codes), kept apart from the
// dialogs so that they stand without widgets.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace qb {

// The control a refused entry sends the focus to.
enum class EntryField { Code, Second };
struct EntryRefusal {
    EntryField field;
    QString message;
};

// The messages of one dialog.
struct CodeEntryTexts {
    QString codeEmpty;
    QString secondEmpty;
};
QString CodeInUseText();

// A code and a second field (name or description), in this order: the code must not be empty,
// in add mode it must be free, and the second field must not be empty. Only a text with no
// characters at all is empty.
std::optional<EntryRefusal> CheckCodeEntry(const CodeEntryTexts& texts, const QString& code, const QString& second,
                                           bool isAdd, const std::function<bool(const QString&)>& codeExists);

// Runs save in one write transaction; in add mode keyTaken is asked again inside it first, so
// that two workstations cannot both take the same key. False, nothing written, when it was taken.
bool SaveIfKeyFree(bool isAdd, const std::function<bool()>& keyTaken, const std::function<void()>& save);

// The own tax code box while it is typed: nullopt for a number from 0 to 99, otherwise the
// message ("Numerical value required!" or "Tax Code range from 1 to 99").
std::optional<QString> TaxCodeTypingRefusal(const QString& text);
// The code as Accept takes it: the whole number (halves to the even one) from 1 to 99, or the
// message of the refusal.
std::variant<std::int16_t, QString> AcceptedTaxCode(const QString& text);

} // namespace qb

namespace qb {

// The refusal of a text longer than its column, as the file database gave it; nullopt when it fits.
std::optional<QString> ColumnTooSmall(const QString& text, qsizetype columnLength);

} // namespace qb
