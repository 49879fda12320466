#include "support/WindowChecks.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::test {

void saveScreenshot(QWidget& window, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    ASSERT_TRUE(window.grab().save(path)) << name.toStdString();
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    const QRgb first = image.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; y += 2)
        for (int x = 0; x < image.width() && !drawn; x += 2)
            drawn = image.pixel(x, y) != first;
    EXPECT_TRUE(drawn) << name.toStdString();
}

void checkFirstSize(QWidget& window, const QString& name, QSize designTwips)
{
    const std::string label = name.toStdString();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    window.show();
    QCoreApplication::processEvents();
    const QSize size = window.size();
    EXPECT_LE(window.frameGeometry().width(), 1024) << label;
    EXPECT_LE(window.frameGeometry().height(), 768) << label;
    const bool scrolled = window.findChild<QScrollArea*>(QStringLiteral("scrollContent")) != nullptr;
    if (!scrolled) {
        const QSize content = window.minimumSizeHint().expandedTo(window.minimumSize());
        EXPECT_GE(size.width(), content.width()) << label;
        EXPECT_GE(size.height(), content.height()) << label;
        if (designTwips.isValid()) {
            const QSize design = designTwips / 15;
            EXPECT_EQ(size, design.expandedTo(content)) << label;
        }
    }
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        const QHeaderView* header = nullptr;
        if (const auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        else if (const auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        if (header && header->count() > 0 && view->isVisible()) {
            EXPECT_LE(header->length(), view->viewport()->width()) << label << " " << view->objectName().toStdString();
        }
    }
    saveScreenshot(window, name);
}

} // namespace qb::test
