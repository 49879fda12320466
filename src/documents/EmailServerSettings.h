#pragma once
// The mail server the statement e-mails are sent through when the e-mail settings say "Send
// Directly": kept with the customer statement's e-mail settings row (report type 0), the account's
// password stored protected as the other stored secrets are.

#include <QString>

#include <cstdint>

namespace qb {

enum class SmtpSecurity : std::int16_t {
    None = 0,       // plain SMTP
    StartTls = 1,   // SMTP upgraded to TLS before the account signs in; refused when the server cannot
    Tls = 2,        // TLS from the first byte (SMTPS)
};

struct EmailServerSettings {
    QString Host;
    std::int32_t Port = 587;
    SmtpSecurity Security = SmtpSecurity::StartTls;
    QString User;            // empty: the server takes mail without signing in
    QString Password;
    QString SenderAddress;   // the From of every message; empty: the account

    // The row of report type 0; without one the defaults stay. Errors of the database reach the caller.
    void Load();
    void Save() const;

    // The address the messages come from.
    QString From() const { return SenderAddress.isEmpty() ? User : SenderAddress; }
    // The port a server of the security usually listens on.
    static std::int32_t DefaultPort(SmtpSecurity security);
};

} // namespace qb
