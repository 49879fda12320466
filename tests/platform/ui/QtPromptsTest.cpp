#include "platform/ui/widgets/QtPrompts.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qb::ui;

namespace {

// Plays the user: once a modal dialog of type T is up, hands it to `act`.
template <typename T>
void whenShown(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(5);
}

// QtPrompts with its protected entry points reachable through the public ones.
std::shared_ptr<QtPrompts> installQtPrompts()
{
    auto qt = std::make_shared<QtPrompts>();
    setPrompts(qt);
    return qt;
}

TEST(QtPrompts, MessageBoxShowsTheStyleAndAnswersWithTheDefaultButton)
{
    installQtPrompts();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        byDefault = box->standardButton(box->defaultButton());
        box->defaultButton()->click();
    });
    const int answer = prompts().msgBox(QStringLiteral("Save the changes <now> ?\r\nThe booking is open."),
                                        vbYesNoCancel + vbExclamation + vbDefaultButton2);
    EXPECT_EQ(answer, vbNo);
    EXPECT_EQ(title, QStringLiteral("Quellbay"));
    EXPECT_EQ(text.toStdString(), "Save the changes <now> ?\nThe booking is open.");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(byDefault, QMessageBox::No);
}

TEST(QtPrompts, AShortMessageBoxIsWideEnoughForItsTitle)
{
    MessageBoxRequest request;
    request.text = QStringLiteral("OK?");
    request.title = QStringLiteral("Increase Percentage of the Selling Prices");
    request.style = MessageBoxStyle::decode(vbOKOnly);
    std::unique_ptr<QMessageBox> box(QtPrompts::buildMessageBox(request, nullptr));
    box->show();
    QCoreApplication::processEvents();
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(request.title) + 100);
}

TEST(QtPrompts, EscapeCancelsWhereWindowsAllowsItOnly)
{
    installQtPrompts();
    // Retry/Cancel: Escape is Cancel.
    whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(prompts().msgBox(QStringLiteral("Copy failed"), vbRetryCancel), vbCancel);

    // Yes/No: Escape and closing do nothing; only a button answers.
    bool stillShown = false;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        stillShown = box->isVisible();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(prompts().msgBox(QStringLiteral("Remove it ?"), vbYesNo + vbQuestion), vbYes);
    EXPECT_TRUE(stillShown);
}

TEST(QtPrompts, InputBoxGivesTheTextOrEmptyOnCancel)
{
    installQtPrompts();
    QString proposed, title;
    whenShown<QInputDialog>([&](QInputDialog* d) {
        proposed = d->textValue();
        title = d->windowTitle();
        d->setTextValue(QStringLiteral("Client moved the date"));
        d->accept();
    });
    EXPECT_EQ(prompts().inputBox(QStringLiteral("Reason for cancellation ?"), QString(),
                                 QStringLiteral("Weather")),
              QStringLiteral("Client moved the date"));
    EXPECT_EQ(proposed, QStringLiteral("Weather"));
    EXPECT_EQ(title, QStringLiteral("Quellbay"));

    whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
    EXPECT_EQ(prompts().inputBox(QStringLiteral("Reason"), QString(), QStringLiteral("Weather")),
              QString());
}

TEST(QtPrompts, OpenFileShowsTheVbFilterAndReturnsTheChosenPath)
{
    installQtPrompts();
    const QString folder = qb::test::scratchFolder();
    const QString file = folder + QStringLiteral("/COMPANY.MDB");
    QFile(file).open(QIODevice::WriteOnly);

    QString title, selectedFilter;
    QStringList filters;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        title = d->windowTitle();
        filters = d->nameFilters();
        selectedFilter = d->selectedNameFilter();
        d->selectFile(file);
        static_cast<QDialog*>(d)->accept();
    });
    FileDialogRequest request;
    request.title = QStringLiteral("Select Access Database");
    request.filter = QStringLiteral("All Files (*.*)|*.*|Access Files (*.mdb)|*.mdb");
    request.filterIndex = 2;
    request.initialFolder = folder;
    request.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    EXPECT_EQ(prompts().openFile(request), file);
    EXPECT_EQ(title, QStringLiteral("Select Access Database"));
    EXPECT_EQ(filters, qtNameFilters(request.filter));
    // Shown as the system's own description, the second entry first.
    EXPECT_EQ(selectedFilter.toStdString(), "Access Files (*.mdb)");

    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(prompts().saveFile({}), QString());
}

TEST(QtPrompts, VbColourNumbersAreBlueGreenRed)
{
    struct Case {
        std::int32_t vb;
        QColor colour;
    };
    const Case cases[] = {
        {255, QColor(255, 0, 0)},
        {65280, QColor(0, 255, 0)},
        {16711680, QColor(0, 0, 255)},
        {12632256, QColor(192, 192, 192)},
        {0x00123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vb);
        EXPECT_EQ(QtPrompts::fromVbColour(c.vb), c.colour);
        EXPECT_EQ(QtPrompts::toVbColour(c.colour), c.vb);
    }
    // A system colour (&H800000nn) is no plain colour to preselect.
    EXPECT_FALSE(QtPrompts::fromVbColour(static_cast<std::int32_t>(0x8000000Fu)).isValid());
}

TEST(QtPrompts, ColourDialogReturnsTheVbNumberOrNothing)
{
    installQtPrompts();
    QColor shown;
    whenShown<QColorDialog>([&](QColorDialog* d) {
        shown = d->currentColor();
        d->setCurrentColor(QColor(0, 0, 255));
        d->accept();
    });
    EXPECT_EQ(prompts().chooseColour(255), 16711680);
    EXPECT_EQ(shown, QColor(255, 0, 0));

    whenShown<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_EQ(prompts().chooseColour(), std::nullopt);
}

} // namespace
