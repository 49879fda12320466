#pragma once
// The values one workstation (one user) keeps under HKEY_CURRENT_USER "Software\Quellbay": their
// form and what a missing value means. Every value is written as text; a value that cannot be
// read comes back as "0", which each reader takes as "not set".

#include <QString>

#include <vector>

namespace qb {

enum class WorkstationValueForm {
    Location,      // a database file path, or a SQL Server connection string (holds "SQL")
    Folder,
    InterfaceName, // "Kestra", "Pastel", "PastelEVO" or "Xero"
    YesNo,         // "True" / "False"
    Number,
};

struct WorkstationSetting {
    QString name;
    WorkstationValueForm form;
    QString whenMissing;  // what "0" (missing) means to its readers
    bool read;            // false for values the program writes but never reads back
};

// "Software\Quellbay".
QString WorkstationKey();
// Every value of the key, in a fixed order.
const std::vector<WorkstationSetting>& WorkstationSettings();
// The entry for a value name (names compare exactly); null for a name that is not one of them.
const WorkstationSetting* FindWorkstationSetting(const QString& name);

// The stored text, "0" when missing. The key is created when missing.
QString ReadWorkstationValue(const QString& name);
// Writes the text as a string value; 0 on success.
int WriteWorkstationValue(const QString& name, const QString& text);
// A yes/no value: true only for "True"; missing reads false.
bool ReadWorkstationFlag(const QString& name);
int WriteWorkstationFlag(const QString& name, bool value);
// "ImagesPath": "" when missing.
QString ReadImagesPath();

// A location is a SQL Server connection string when it holds the capital letters "SQL" and a
// key's "=": a database file in a folder such as "MySQL" stays a file.
bool IsSqlServerLocation(const QString& location);

// "DefaultGridOpen" when the booking chart opens: a text that is not a number becomes "0"; a
// missing value stays missing. The value as it stands afterwards.
QString NormaliseDefaultGridOpen();

} // namespace qb
