#pragma once
// The Xero settings of the company: the single row of XeroSettings, with the connection to the
// Xero cache database and the organisation (tenant) the company posts to. The password is
// stored protected and held here in the clear.

#include <QString>

namespace qb {

class clsXeroSettings {
public:
    // Reads the first row of XeroSettings, each value trimmed (null as the empty text); without
    // a row the values stay as they are and Exists is false.
    void LoadSettings();
    // Updates every row when the object knows of one, else inserts a row; after the insert a
    // further Save updates it.
    void Save();
    // True when server, user, password, database, API client id and tenant id are all given.
    bool ValidSettings() const;
    bool Exists() const { return m_exists; }

    QString Server;
    QString UserId;
    QString Password;
    QString DatabaseName;
    QString XeroAPIClientID;
    QString XeroTenantID;
    QString XeroTenantName;

private:
    bool m_exists = false;
};

} // namespace qb
