#pragma once
// The report viewer of a company's own layout: one booking drawn on a paper-sized page with the
// printable area's edges marked, scrolled inside a grey viewport and printed with one toolbar
// button; or printed at once without being shown.

#include "documents/DataFieldTable.h"
#include "documents/LayoutDocument.h"
#include "documents/LayoutDrawing.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QFrame;
class QPrinter;
class QScrollBar;
class QToolBar;

namespace qb {

// The printable area on the screen: keeps what was drawn on it.
class ReportViewerArea : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewerArea(QWidget* parent = nullptr);
    QImage& image() { return m_image; }
    // A white image of the size, at the screen's twips per pixel.
    void resetImage(QSize pixels, std::int16_t twipsPerPixel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

class frmReportViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);
    ~frmReportViewer() override;

    std::int32_t BookingNumber = 0;
    QString FileName;
    bool PrintToPrinter = false;

    QToolBar* ToolBarTop = nullptr;
    QWidget* BackGround = nullptr;
    QWidget* Shadow = nullptr;
    QWidget* Page = nullptr;
    ReportViewerArea* ScaleArea = nullptr;
    QFrame* LineTop = nullptr;
    QFrame* LineLeft = nullptr;
    QFrame* LineRight = nullptr;
    QFrame* LineBottom = nullptr;
    QScrollBar* hScroll1 = nullptr;
    QScrollBar* vScroll1 = nullptr;

    // Shows the window, or in printing mode prints without showing it; answers when it closed.
    int exec() override;

    void Form_Activate();
    void LoadDocument();
    // The position of the installed printer of that device name, -1 when none has it.
    std::int16_t FindPrinter(const QString& name) const;
    void ReadPrinterMetrics();
    void LayOutPage();
    void PlaceShadow();
    void Form_Resize();
    void hScroll1_Change(int value);
    void vScroll1_Change(int value);
    void ToolBarTop_ButtonClick(int index);

    // Where things stand, in twips inside BackGround and Page.
    struct Metrics {
        QString deviceName;
        std::int16_t paperWidth = 0;
        std::int16_t paperHeight = 0;
        std::int16_t printableWidth = 0;
        std::int16_t printableHeight = 0;
        std::int16_t offsetX = 0;
        std::int16_t offsetY = 0;
    };
    const Metrics& printerMetrics() const { return m_metrics; }
    QPoint pageTwips() const { return m_page; }
    QPoint shadowTwips() const { return m_shadow; }
    bool unloaded() const { return m_unloaded; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void unload();
    void drawOn(bool print);
    void place(QWidget* w, int left, int top, int width, int height);
    int px(int twips) const { return twips / m_tppX; }
    int py(int twips) const { return twips / m_tppY; }

    std::int16_t m_tppX = 15;
    std::int16_t m_tppY = 15;
    DataFieldTable m_fields;
    std::unique_ptr<LayoutDocument> m_layout;
    std::unique_ptr<QPrinter> m_printer;
    Metrics m_metrics;
    QPoint m_page{100, 100};
    QPoint m_shadow{200, 200};
    bool m_printerUsable = false;
    bool m_unloaded = false;
    bool m_loading = false;
};

// Loads the viewer, sets its caption, layout file and booking (and printing mode), and shows it.
void ShowReportViewer(const QString& caption, const QString& fileName, std::int32_t bookingNumber,
                      bool printToPrinter = false);

} // namespace qb
