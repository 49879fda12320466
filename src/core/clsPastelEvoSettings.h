#pragma once
// How the system reaches the Evolution databases: the single row of PastelEvoSettings, shared by
// every workstation. The passwords are stored protected and held here in the clear.

#include <QString>

namespace qb {

class clsPastelEvoSettings {
public:
    // Reads the first row; without a row the values stay as they are and Exists is false.
    void LoadSettings();
    // Updates every row when the last load found one, else inserts a row.
    void Save();
    bool Exists() const { return m_exists; }

    QString Server;
    QString UserId;
    QString Password;
    QString EvolutionDB;
    bool UseDefaultEvoCommon = false;
    QString CommonServer;
    QString CommonUserId;
    QString CommonPassword;
    QString CommonDBName;

private:
    bool m_exists = false;
};

} // namespace qb
