#include "app/early_start.h"

#include "ui/jpeg_image.h"

#include <QResource>
#include <QThread>
#include <fontconfig/fontconfig.h>
#include <future>
#include <thread>

namespace app {

namespace {

// Read through QResource, which is no QObject: the early thread creates no
// Qt thread data of its own.
QImage decodeStartPicture()
{
    const QResource resource(QStringLiteral(":/start.jpg"));
    return resource.isValid() ? ui::decodeJpeg(resource.uncompressedData()) : QImage();
}

struct EarlyWork {
    std::thread thread;
    std::promise<void> fontsRead;
    std::promise<QImage> pictureDecoded;
    std::future<void> fonts;
    std::future<QImage> picture;

    ~EarlyWork()
    {
        if (thread.joinable())
            thread.join();
    }
};

EarlyWork& earlyWork()
{
    static EarlyWork work;
    return work;
}

}  // namespace

void startEarlyWork()
{
    EarlyWork& work = earlyWork();
    if (work.thread.joinable() || work.fonts.valid())
        return;
    // Qt takes the first thread that asks for its thread data as the main one:
    // this one asks before the early thread starts.
    QThread::currentThread();
    work.fonts = work.fontsRead.get_future();
    work.picture = work.pictureDecoded.get_future();
    work.thread = std::thread([&work] {
        // Qt reads the same configuration when it first needs a font; fontconfig
        // keeps it once read.
        FcInit();
        work.fontsRead.set_value();
        work.pictureDecoded.set_value(decodeStartPicture());
    });
}

void awaitFontConfiguration()
{
    EarlyWork& work = earlyWork();
    if (work.fonts.valid())
        work.fonts.get();
}

QImage startPicture()
{
    EarlyWork& work = earlyWork();
    if (work.picture.valid())
        return work.picture.get();
    return decodeStartPicture();
}

}  // namespace app
