/*
 * Works out a birth date from an identity number and decides how a person's photo is scaled,
 * settled and named. The results depend on the arguments alone, except that the shorter
 * BirthDateFromIdNumber reads today's date from the clock. No file is opened or copied here; the
 * photo functions only compare and build paths.
 */
#include "customers/PersonRules.h"

#include "platform/system/Regional.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qb {

std::optional<QDate> BirthDateFromIdNumber(const QString& idNumber, const QDate& today)
{
    const QString text = idNumber.trimmed();
    if (text.size() < 6)
        return std::nullopt;
    // Compares with the characters 0 to 9 because QChar::isDigit would also accept digits of other
    // scripts.
    for (int i = 0; i < 6; ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return std::nullopt;
    const int yy = text.mid(0, 2).toInt();
    const int month = text.mid(2, 2).toInt();
    const int day = text.mid(4, 2).toInt();
    const int year = yy < 30 ? 2000 + yy : 1900 + yy;
    // Counting on from 1 January lets parts out of range carry, where QDate(y, month, day) would
    // be invalid: 990231 gives 3 March 1999.
    const auto born = [&](int y) { return QDate(y, 1, 1).addMonths(month - 1).addDays(day - 1); };
    // Nobody is born after today: such a year belongs to the century before.
    const QDate date = born(year);
    // With today at 1 May 2024, 240630 first gives 30 June 2024 and so becomes 30 June 1924.
    return date > today ? born(year - 100) : date;
}

std::optional<QDate> BirthDateFromIdNumber(const QString& idNumber)
{
    return BirthDateFromIdNumber(idNumber, clock::today());
}

bool PhotoNeedsScaling(std::int64_t fileSize) { return fileSize > LargestUnscaledPhoto; }

QString ScaledPhotoPath(const QString& tempFolder, int number)
{
    QString folder = tempFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder + u"KesTmpImg"_s + QString::number(number).rightJustified(5, u'0') + u".jpg"_s;
}

PhotoSettling SettlePhoto(const QString& shownPath, const QString& photoFolder, const QString& storedName)
{
    if (shownPath.isEmpty())
        return PhotoSettling::Clear;
    // The two parts are joined without a separator, so photoFolder has to end in one for the
    // stored photo to match.
    if (shownPath == photoFolder + storedName)
        return PhotoSettling::Keep;
    return PhotoSettling::Copy;
}

std::optional<QString> StoredPhotoName(const QString& idNumber, const QString& sourcePath)
{
    static const QString forbidden = u"/\\:*?\"<>|"_s;
    // "." and ".." hold no forbidden character but name folders, so they are refused separately.
    if (idNumber.isEmpty() || idNumber == u"."_s || idNumber == u".."_s)
        return std::nullopt;
    for (const QChar c : idNumber)
        if (forbidden.contains(c) || c.unicode() < 32)
            return std::nullopt;
    const QString name = QFileInfo(sourcePath).fileName();
    const qsizetype point = name.lastIndexOf(u'.');
    return idNumber + (point < 0 ? QString() : name.mid(point));
}

} // namespace qb
