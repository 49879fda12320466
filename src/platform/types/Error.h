#pragma once
// A run-time error: number, description and source, as the system reports them.

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace qb {

namespace err {
constexpr std::int32_t Overflow = 6;
constexpr std::int32_t DivisionByZero = 11;
constexpr std::int32_t TypeMismatch = 13;
constexpr std::int32_t InvalidProcedureCall = 5;
constexpr std::int32_t SubscriptOutOfRange = 9;
constexpr std::int32_t FileNotFound = 53;
constexpr std::int32_t PathNotFound = 76;
constexpr std::int32_t PermissionDenied = 70;
constexpr std::int32_t ObjectNotSet = 91;
constexpr std::int32_t ObjectRequired = 424;
constexpr std::int32_t MemberNotSupported = 438;
constexpr std::int32_t DuplicateKey = 457;
// ADO's numbers, as 32-bit values.
constexpr std::int32_t AdoFail = static_cast<std::int32_t>(0x80004005u);        // E_FAIL
constexpr std::int32_t AdoAuthentication = static_cast<std::int32_t>(0x80040E4Du);
constexpr std::int32_t AdoSyntax = static_cast<std::int32_t>(0x80040E14u);
constexpr std::int32_t AdoNoCurrentRecord = 3021;
constexpr std::int32_t AdoObjectClosed = 3704;
constexpr std::int32_t AdoItemNotFound = 3265;
constexpr std::int32_t AdoNotAllowed = 3219;
constexpr std::int32_t AdoProviderNotFound = 3706;
} // namespace err

class Error : public std::runtime_error {
public:
    Error(std::int32_t number, const QString& description, const QString& source = QString());

    std::int32_t number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }

    // The standard run-time errors with the descriptions the system shows.
    static Error overflow(const QString& source = QString());
    static Error typeMismatch(const QString& source = QString());
    static Error divisionByZero(const QString& source = QString());
    static Error invalidProcedureCall(const QString& source = QString());

private:
    std::int32_t m_number;
    QString m_description;
    QString m_source;
};

} // namespace qb
