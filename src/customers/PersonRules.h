#pragma once
// The person dialog's rules that need no widget: the date of birth an identity number begins
// with, and where a person's photo and its scaled copy go.

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// The date made of the first six characters (yymmdd) of the trimmed number, when it is at least
// six long and those are digits; nullopt otherwise. The year 00 to 29 is read as 2000 to 2029,
// 30 to 99 as 1930 to 1999, but a date that would lie after today takes the century before; a
// month or day out of range carries into the neighbouring months (a month 00 is December of the
// year before).
std::optional<QDate> BirthDateFromIdNumber(const QString& idNumber, const QDate& today);
std::optional<QDate> BirthDateFromIdNumber(const QString& idNumber);   // as of the clock's today

// A photo file larger than this is replaced by a copy scaled to the photo box.
constexpr std::int64_t LargestUnscaledPhoto = 102400;
bool PhotoNeedsScaling(std::int64_t fileSize);
// The scaled copy's path in the temporary folder: "KesTmpImg", the number as five digits, ".jpg".
QString ScaledPhotoPath(const QString& tempFolder, int number);

// What Accept does with the photo box's path: no photo, the stored photo as it is, or a copy of
// the file into the photo folder.
enum class PhotoSettling { Clear, Keep, Copy };
PhotoSettling SettlePhoto(const QString& shownPath, const QString& photoFolder, const QString& storedName);
// The photo's name in the photo folder: the ID number and the source file's extension from its
// last point (none when the name has no point). nullopt when the ID number is no plain file-name
// component, so that a typed separator cannot place the file outside the folder.
std::optional<QString> StoredPhotoName(const QString& idNumber, const QString& sourcePath);

} // namespace qb
