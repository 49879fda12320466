#pragma once
// The month end's electronic-payment export: the payments the current tab's list offers (to the
// tenants of its booking lines, or to the proprietors of their sub-hires), the bank payment file
// for them (a header line and one line per payment whose party has banking details) and the page
// that lists what was and was not exported.

#include "platform/types/Currency.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

class MonthEndState;

struct ElectronicPayment {
    QString PartyCode;
    Currency Amount;
};

struct ElectronicPaymentEntry {
    QString TransactionCode;
    QString CustomerCode;
    QString AccountNumber;
    QString AccountName;
    std::int32_t BranchNumber = 0;
    Currency Amount;
    bool Exported = false;
};

// Tab 0 daily duration, 1 split period, 2 monthly, 3 recovery. Tenants: every booking line of the
// tab's list (not on the recovery tab). Proprietors: on the daily-duration tab, each sub-hire of
// its lines once. Every other combination offers no payment.
std::vector<ElectronicPayment> OfferedPayments(const MonthEndState& state, int tab, bool tenants);

struct ElectronicPaymentFile {
    QByteArray Bytes;
    std::vector<ElectronicPaymentEntry> Entries;
};
// The whole file: the header, then a line for each payment whose party has banking details.
ElectronicPaymentFile BuildElectronicPaymentFile(const std::vector<ElectronicPayment>& payments, bool tenants);

// Written beside the target and put in its place at the end, so a failure leaves the old file
// as it was. A failure raises the file error.
void WriteFileWhole(const QString& path, const QByteArray& bytes);

// The page's lines; empty when there is no payment to list ("No Active Reservations.").
QStringList ElectronicPaymentPage(const std::vector<ElectronicPaymentEntry>& entries, bool tenants);

} // namespace qb
