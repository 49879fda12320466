#include "controls/WindowSize.h"

#include <QApplication>
#include <QDialog>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// A tab page that scrolls, whose content asks for the given size.
QWidget* scrollingPage(QTabWidget& tabs, QSize content)
{
    auto* area = new QScrollArea(&tabs);
    area->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* block = new QWidget(inner);
    block->setMinimumSize(content);
    (new QVBoxLayout(inner))->addWidget(block);
    area->setWidget(inner);
    tabs.addTab(area, QStringLiteral("Page"));
    return inner;
}

} // namespace

TEST(WindowSize, AWindowOfScrollingTabPagesOpensLargeEnoughForItsLargestPage)
{
    QDialog w;
    auto* tabs = new QTabWidget(&w);
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(tabs);
    scrollingPage(*tabs, QSize(300, 200));
    QWidget* large = scrollingPage(*tabs, QSize(700, 560));
    SetFirstSize(w);
    w.show();
    QApplication::processEvents();

    const QSize room = WindowRoom(w);
    ASSERT_GE(room.width(), 760);
    ASSERT_GE(room.height(), 640);
    // The second page, not the one on show, decides the size: shown, it needs no scrolling.
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    const auto* area = static_cast<QScrollArea*>(tabs->widget(1));
    EXPECT_GE(area->viewport()->width(), large->sizeHint().width());
    EXPECT_GE(area->viewport()->height(), large->sizeHint().height());
}
