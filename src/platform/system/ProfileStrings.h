#pragma once
// Windows profile files ("[section]" lines and "key=value" lines): one value read or written at a
// time. Section and key names compare without regard to case, as Windows does.

#include <QString>

namespace qb {

// Sets the key, creating the file, the section and the key when missing; false when the file
// cannot be written.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName);
// The key's value, or defaultValue when the file, the section or the key is missing.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& fileName);

} // namespace qb
