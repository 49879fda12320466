#pragma once
// How the system reaches the Evolution databases: the single row of PastelEvoSettings.

#include <QString>

namespace qb {

class clsPastelEvoSettings {
public:
    // Reads the first row; the values stay empty when the table has none.
    void LoadSettings();

    QString Server;
    QString UserId;
    QString Password;
    QString EvolutionDB;
    bool UseDefaultEvoCommon = false;
    QString CommonServer;
    QString CommonUserId;
    QString CommonPassword;
    QString CommonDBName;
};

} // namespace qb
