// The program's pages shown once the report viewer is installed: the desktop's program shows them
// where it can; a page that the desktop refuses (no program for HTML files, or a program that
// fails) comes up in a window of the program's own rather than nowhere.

#include "controls/frmCRViewer.h"

#include "core/modGeneral/Printing.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

QDialog* pageWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmPageView"_s && w->isVisible())
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

// Until the desktop has answered for every document handed to it.
void desktopAnswered()
{
    EXPECT_TRUE(QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 20000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class DocumentWindowTest : public ::testing::Test {
protected:
    void SetUp() override { InstallReportViewer(); }
    void TearDown() override
    {
        if (QDialog* w = pageWindow())
            w->close();
        qunsetenv("QB_DESKTOP_OPENER");
        desktopAnswered();
    }

    static QString page(const QString& title, const QString& body)
    {
        return WriteTempReport({u"<html><head><title>"_s + title + u"</title></head><body>"_s, body,
                                u"</body></html>"_s});
    }
};

TEST_F(DocumentWindowTest, APageTheDesktopRefusesComesUpInTheProgramsOwnWindow)
{
    struct Case {
        const char* desktop;   // QB_DESKTOP_OPENER; empty: none named (this test platform has no desktop)
        bool ownWindow;
    };
    for (const Case c : {Case{"false", true}, Case{"/no/such/opener", true}, Case{"", true}, Case{"true", false}}) {
        SCOPED_TRACE(c.desktop);
        if (*c.desktop)
            qputenv("QB_DESKTOP_OPENER", c.desktop);
        else
            qunsetenv("QB_DESKTOP_OPENER");
        const QString path = page(u"Shift Pre-Import Summary"_s, u"<p>Shift Total 146.00</p>"_s);
        OpenDocument(path);
        // The page is read when it is handed over: a later report may replace the file.
        page(u"Other"_s, u"<p>later</p>"_s);
        desktopAnswered();
        QDialog* w = pageWindow();
        if (!c.ownWindow) {
            EXPECT_EQ(w, nullptr);
            continue;
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), u"Shift Pre-Import Summary"_s);
        const auto* view = w->findChild<QTextBrowser*>(u"txtPage"_s);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->toPlainText().contains(u"Shift Total 146.00"_s)) << view->toPlainText().toStdString();
        EXPECT_FALSE(w->isModal());
        QPointer<QDialog> closing(w);
        w->findChild<QPushButton*>(u"cmdClose"_s)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closing.isNull());
    }
}

TEST_F(DocumentWindowTest, OnlyPagesAreShownByTheProgramAndAPageOverAModalWindowIsModalToo)
{
    qputenv("QB_DESKTOP_OPENER", "false");
    const QString pdf = test::scratchFolder() + u"/Statement.pdf"_s;
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    file.close();
    OpenDocument(pdf);
    OpenDocument(u"https://example.invalid/help"_s);
    desktopAnswered();
    EXPECT_EQ(pageWindow(), nullptr);

    // A window the user works in modally: the page must not be kept out of reach under it.
    QDialog cashUp;
    cashUp.setObjectName(u"frmPOSCashUp"_s);
    cashUp.setModal(true);
    cashUp.show();
    OpenDocument(page(u"Detailed Shift Summary - Shift Number #SFT00001"_s, u"<p>Shift Total :</p>"_s));
    desktopAnswered();
    QDialog* w = pageWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), w);
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pageWindow(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), &cashUp);
}

} // namespace
} // namespace qb
