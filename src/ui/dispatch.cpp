#include "ui/dispatch.h"

#include "platform/services.h"
#include "ui/errors.h"

namespace ui {

namespace {
int g_depth = 0;
QString g_title = QStringLiteral("Vmr_tk5");
}  // namespace

bool inHandler() { return g_depth > 0; }

QString applicationTitle() { return g_title; }
void setApplicationTitle(const QString& title) { g_title = title; }

void dispatch(const Handler& handler)
{
    if (!handler)
        return;
    struct Depth {
        Depth() { ++g_depth; }
        ~Depth() { --g_depth; }
    };
    QString message;
    {
        Depth depth;
        try {
            handler();
            return;
        } catch (const EAbort&) {
            return;
        } catch (const Error& e) {
            message = e.message();
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        }
    }
    platform::services().errorBox(applicationTitle(), message);
}

void runHandler(const Handler& handler)
{
    if (!handler)
        return;
    if (inHandler())
        handler();
    else
        dispatch(handler);
}

}  // namespace ui
