/*
 * Renders each page of a laid-out document to its own PNG beside the test executable, numbered
 * from 1. It only leaves pictures behind and reports nothing to its caller, so it can't fail a
 * test.
 */
#pragma once
// Laid-out pages as pictures under screenshots/documents, for a reviewer to look at.

#include "platform/report/Output.h"
#include "platform/report/Pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

namespace qb::test {

inline void keepPages(const report::Document& document, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/documents");
    QDir().mkpath(folder);
    for (int i = 0; i < document.pageCount(); ++i) {
        const report::Page& page = document.pages[static_cast<std::size_t>(i)];
        constexpr int dpi = 120;
        // Page sizes are in twips, 1440 to the inch: a width of 11906 gives 11906 * 120 / 1440 =
        // 992 pixels.
        QImage picture(page.width * dpi / 1440, page.height * dpi / 1440, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        report::scaleToTwips(painter, dpi, dpi);
        report::paintPage(painter, page);
        painter.end();
        picture.save(folder + QStringLiteral("/%1-page%2.png").arg(name).arg(i + 1));
    }
}

} // namespace qb::test
