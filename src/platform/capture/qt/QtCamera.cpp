#include "platform/capture/qt/QtCamera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QInputDialog>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

using namespace Qt::StringLiterals;

namespace qb::capture {

namespace {

class QtCamera : public Camera {
public:
    explicit QtCamera(QWidget& host) : m_host(host) {}
    ~QtCamera() override { disconnect(); }

    bool connectFirst() override
    {
        disconnect();
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            return false;
        m_camera = std::make_unique<QCamera>(device);
        m_video = new QVideoWidget(&m_host);
        if (!m_host.layout())
            new QVBoxLayout(&m_host);
        m_host.layout()->setContentsMargins(0, 0, 0, 0);
        m_host.layout()->addWidget(m_video);
        m_session.setCamera(m_camera.get());
        m_session.setVideoOutput(m_video);
        return true;
    }

    // Qt paces the preview by the camera's own frame rate.
    void setPreviewRate(int) override {}

    void setPreview(bool on) override
    {
        if (!m_camera)
            return;
        if (on) {
            m_camera->start();
            m_video->show();
        } else {
            m_frame = m_video->videoSink()->videoFrame();
            m_camera->stop();
        }
    }

    void showFormatDialog() override
    {
        if (!m_camera)
            return;
        const QList<QCameraFormat> formats = m_camera->cameraDevice().videoFormats();
        QStringList names;
        for (const QCameraFormat& f : formats)
            names << u"%1 x %2, %3 fps"_s.arg(f.resolution().width()).arg(f.resolution().height()).arg(f.maxFrameRate());
        if (names.isEmpty())
            return;
        bool chosen = false;
        const QString name = QInputDialog::getItem(&m_host, u"Video Format"_s, u"Format"_s, names, 0, false, &chosen);
        if (chosen)
            m_camera->setCameraFormat(formats.at(names.indexOf(name)));
    }

    bool saveFrame(const QString& path) override
    {
        if (!m_camera)
            return false;
        const QVideoFrame frame = m_frame.isValid() ? m_frame : m_video->videoSink()->videoFrame();
        const QImage image = frame.toImage();
        return !image.isNull() && image.save(path, "BMP");
    }

    void disconnect() override
    {
        if (!m_camera)
            return;
        m_camera->stop();
        m_session.setCamera(nullptr);
        m_session.setVideoOutput(nullptr);
        delete m_video;
        m_video = nullptr;
        m_camera.reset();
        m_frame = QVideoFrame();
    }

private:
    QWidget& m_host;
    QMediaCaptureSession m_session;
    std::unique_ptr<QCamera> m_camera;
    QVideoWidget* m_video = nullptr;
    QVideoFrame m_frame;
};

} // namespace

std::unique_ptr<Camera> makeQtCamera(QWidget& host) { return std::make_unique<QtCamera>(host); }

} // namespace qb::capture
