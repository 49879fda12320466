#pragma once
// The logic of the user editor that needs no widgets: the profiles of a business type and the
// rows of its permission grid, the tag read, the uniqueness test of a user name and password,
// the Users row it writes and the links of a master user's departments.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

// A named permission bit set of the profile list.
struct ProfileEntry {
    QString Name;
    std::int32_t Permission = 0;
};

// Whether the permission entry of that index is offered for the business type.
bool PermissionOffered(int index, std::int32_t businessType);

// The profiles of the business type, in list order (without the closing "Custom").
std::vector<ProfileEntry> BuildProfiles(std::int32_t businessType);

// The index of the first profile whose set equals the value exactly, else the number of
// profiles (the place of "Custom").
std::int16_t ProfileIndexOf(const std::vector<ProfileEntry>& profiles, std::int32_t value);

// One row of the permission grid.
struct PermissionGridRow {
    enum class Kind { Heading, Entry, Spacer };
    Kind kind = Kind::Spacer;
    int index = -1;     // permission-table index; -1 for a spacer
    int heading = -1;   // the heading an entry lists under
};

// Per offered heading: the heading, its offered entries in index order, a spacer.
std::vector<PermissionGridRow> PermissionGridRows(std::int32_t businessType);

// Characters 2 to 11 of a tag read as a whole number without leading zeros; empty text when
// they are not a whole number.
QString ExtractTagNumber(const QString& input);

// The gratuity account as stored: characters 1 to 4 and 6 to 8 of the box ("1234/567").
QString StoredGratuityAccount(const QString& shown);
// The stored account as the box shows it (number format "0000/000"); other text unchanged.
QString ShownGratuityAccount(const QString& stored);

// Another Users row than the edited one with the same name (without regard to case) or, for a
// non-empty password, whose stored form the password matches. Inactive rows count.
struct UserConflict {
    bool found = false;
    bool sameName = false;
};
UserConflict FindConflictingUser(std::int16_t editedUserId, const QString& trimmedName,
                                 const QString& trimmedPassword);
// The same test of the name alone (no password hashing), cheap enough to repeat under the
// write lock of the save.
bool UserNameTaken(std::int16_t editedUserId, const QString& trimmedName);

// The values of the Users row the editor writes.
struct UserRowValues {
    QString UserName;
    QString Password;             // as typed; empty keeps an existing user's stored password
    std::int16_t Profile = -1;
    std::int32_t Permission = 0;
    QString MultiStoreCode;
    std::int32_t PasCustUserId = -1;
    std::int32_t PasSuppUserId = -1;
    QString TagCode;
    QString FirstName;
    QString LastName;
    QString GratuityRateCode;
    QString MultiStoreCode2;
    QString GratuityAccount;      // as stored
    bool UsePastel = false;
    std::int32_t BranchID = 0;
    bool IsCashier = false;
    bool IsInvoiceUser = false;
    std::int32_t ManagerBranch = 0;
    bool LoadGrid = false;
    bool LinkToSync = false;
    bool DisplayAllMaintWO = false;
    bool IsMasterUser = false;
    std::int32_t MasterUserID = 0;
};

// Inserts a new row (userId 0) or updates the row of userId; the password goes in only in its
// one-way form, and only when one was typed.
void WriteUserRow(std::int16_t userId, const UserRowValues& values);

// A user linked under a master user, as the editor lists it.
struct LinkedUserEntry {
    std::int16_t Nbr = 0;
    QString UserID;
    QString UserName;
    QString FullName;
    QString Branch;
    QString Status;
    bool Removed = false;
};

// Reads the Users row of that id into a new entry numbered nbr; false when the row is gone.
bool ReadLinkedUser(std::int32_t userId, std::int16_t nbr, LinkedUserEntry& entry);
// The users linked under the master, in the order the database gives them.
std::vector<LinkedUserEntry> LoadLinkedUsers(std::int16_t masterUserId);
// True when a Users row (inactive ones too) names the user as its master; false for 0.
bool HasLinkedUsers(std::int16_t masterUserId);
// Writes every entry's link: a removed one is cut, every other one set to the master.
void SaveLinkedUsers(std::int16_t masterUserId, const std::vector<LinkedUserEntry>& entries);

// A user that may be linked: a row of the department pick list.
struct AvailableDepartment {
    QString UserID;
    QString UserName;
    QString Description;
    QString Department;
};
std::vector<AvailableDepartment> AvailableDepartments(std::int16_t editedUserId);

// The accounting package's reach from this workstation, as the editor needs it.
// The package's data can be reached: always with Evolution or Xero; otherwise on a terminal
// server (the Pastel engine itself is not present here).
bool AccountingEngineAvailable();
// The linked package is reachable for the signed-in user.
bool AccountingPackageReachable();
// The cash short-and-over account of the accounting link; empty while no link sets one.
QString ShortOverAccount();

// A package user as the accounting link lists them.
struct AccountUserEntry {
    std::int32_t ID = 0;
    QString Password;
    QString Description;
};
// The package's users for a company folder; the accounting link installs it. None until then.
using AccountUsersSource = std::function<std::vector<AccountUserEntry>(const QString& dataPath)>;
AccountUsersSource& AccountUsers();

} // namespace qb
