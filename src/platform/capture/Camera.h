#pragma once
// The workstation's camera, as the customer photo uses it: connect to the first camera, show a
// live preview in a host widget, show the camera's format settings, save the current frame to a
// file, disconnect. The program installs the Qt Multimedia camera; tests install the fake.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace qb::capture {

class Camera {
public:
    virtual ~Camera() = default;
    // False when there is no camera or it cannot be opened.
    virtual bool connectFirst() = 0;
    virtual void setPreviewRate(int milliseconds) = 0;
    virtual void setPreview(bool on) = 0;
    virtual void showFormatDialog() = 0;
    // Writes the frame shown now; False (and no file) when there is none.
    virtual bool saveFrame(const QString& path) = 0;
    virtual void disconnect() = 0;
};

// Makes a camera whose preview fills the host widget.
using CameraFactory = std::function<std::unique_ptr<Camera>(QWidget& host)>;
void setCameraFactory(CameraFactory factory);
// A camera from the installed factory; nullptr when none is installed.
std::unique_ptr<Camera> createCamera(QWidget& host);

// A camera for tests: it records the calls in order and saves a one-pixel bitmap while
// connected and previewing has run; without a camera (present false) it connects to nothing.
class FakeCamera : public Camera {
public:
    explicit FakeCamera(std::shared_ptr<QStringList> calls, bool present = true)
        : m_calls(std::move(calls)), m_present(present) {}
    bool connectFirst() override;
    void setPreviewRate(int milliseconds) override;
    void setPreview(bool on) override;
    void showFormatDialog() override;
    bool saveFrame(const QString& path) override;
    void disconnect() override;

private:
    std::shared_ptr<QStringList> m_calls;
    bool m_present;
    bool m_connected = false;
};

} // namespace qb::capture
