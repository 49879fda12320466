#include "platform/capture/Camera.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb::capture {

namespace {

CameraFactory& factory()
{
    static CameraFactory installed;
    return installed;
}

// A 1 by 1 pixel, 24-bit device-independent bitmap.
const char OnePixelBitmap[] = "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0"
                              "\x04\0\0\0\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0\xff\xff\xff\0";

} // namespace

void setCameraFactory(CameraFactory f) { factory() = std::move(f); }

std::unique_ptr<Camera> createCamera(QWidget& host) { return factory() ? factory()(host) : nullptr; }

bool FakeCamera::connectFirst()
{
    *m_calls << u"connect"_s;
    m_connected = m_present;
    return m_connected;
}

void FakeCamera::setPreviewRate(int milliseconds) { *m_calls << u"rate "_s + QString::number(milliseconds); }

void FakeCamera::setPreview(bool on) { *m_calls << (on ? u"preview on"_s : u"preview off"_s); }

void FakeCamera::showFormatDialog() { *m_calls << u"format"_s; }

bool FakeCamera::saveFrame(const QString& path)
{
    *m_calls << u"save "_s + path;
    if (!m_connected)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(OnePixelBitmap, sizeof OnePixelBitmap - 1) == static_cast<qint64>(sizeof OnePixelBitmap - 1);
}

void FakeCamera::disconnect()
{
    *m_calls << u"disconnect"_s;
    m_connected = false;
}

} // namespace qb::capture
