#pragma once
// A posting ended, another workstation then taking numbers of the invoice series for documents
// of its own, and the posting run again: which numbers ours get depends on where the first run
// ended, so what a round leaves is compared with one whole posting by the order of our numbers.

#include "core/modGeneral/DocumentNumbers.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace qb::test {

// `left` as compared: the lines naming a number the other workstation took (`taken`) left out,
// and each number of ours written as its series and its place among ours ("CS#1"). The series
// are given by their first numbers (`firsts`); the line that shows where they stand
// (`seriesLine`) is left out once checked: every number from a series' first up to the one before
// where it stands is used, by us or by the other workstation, and no other.
inline QStringList byOrderOfNumbers(const QStringList& left, const QStringList& taken, const QStringList& firsts,
                                    const QRegularExpression& seriesLine)
{
    using namespace Qt::StringLiterals;
    // The numbers of each series, by its letters.
    std::map<QString, QString> firstOf;
    QStringList forms;
    for (const QString& first : firsts) {
        const QString letters = first.left(static_cast<qsizetype>(first.indexOf(QRegularExpression(u"\\d"_s))));
        firstOf[letters] = first;
        forms << letters + u"\\d{"_s + QString::number(first.size() - letters.size()) + u"}"_s;
    }
    const QRegularExpression number(u"\\b("_s + forms.join(u'|') + u")\\b"_s);
    const auto lettersOf = [](const QString& n) { return n.left(n.indexOf(QRegularExpression(u"\\d"_s))); };

    std::map<QString, QStringList> used;
    QString series;
    for (const QString& line : left) {
        if (seriesLine.match(line).hasMatch()) {
            series = line;
            continue;
        }
        for (auto it = number.globalMatch(line); it.hasNext();) {
            const QString n = it.next().captured(1);
            if (!used[lettersOf(n)].contains(n))
                used[lettersOf(n)] << n;
        }
    }
    for (const QString& n : taken)
        if (!used[lettersOf(n)].contains(n))
            used[lettersOf(n)] << n;
    for (const auto& [letters, first] : firstOf) {
        QStringList numbers = used[letters];
        std::sort(numbers.begin(), numbers.end());
        QStringList expected;
        QString next = first;
        for (qsizetype i = 0; i < numbers.size(); ++i, next = NextAlphaNumericCode(next))
            expected << next;
        EXPECT_EQ(numbers.join(u' ').toStdString(), expected.join(u' ').toStdString()) << "numbers of " << letters.toStdString();
        EXPECT_TRUE(series.contains(next)) << series.toStdString() << " stands past " << next.toStdString();
    }

    std::map<QString, QString> ours;
    for (auto& [letters, numbers] : used) {
        QStringList own;
        for (const QString& n : numbers)
            if (!taken.contains(n))
                own << n;
        std::sort(own.begin(), own.end());
        for (qsizetype i = 0; i < own.size(); ++i)
            ours[own[i]] = letters + u"#"_s + QString::number(i + 1);
    }
    QStringList seen;
    for (const QString& line : left) {
        if (line == series || std::any_of(taken.begin(), taken.end(), [&](const QString& n) { return line.contains(n); }))
            continue;
        QString kept = line;
        for (auto it = number.globalMatch(line); it.hasNext();) {
            const QString n = it.next().captured(1);
            kept.replace(n, ours[n]);
        }
        seen << kept;
    }
    std::sort(seen.begin(), seen.end());
    return seen;
}

} // namespace qb::test
