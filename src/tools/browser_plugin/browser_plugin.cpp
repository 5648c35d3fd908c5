// The embedded web browser of the branch-offices window, on Qt WebEngine.
#include "tools/browser_plugin/browser_api.h"

#include <QUrl>
#include <QWebEngineView>
#include <unistd.h>

extern "C" Q_DECL_EXPORT QWidget* vmr_create_browser(QWidget* parent)
{
    // The browser engine ends the whole process when it starts as root with
    // its sandbox on; as root it runs without it rather than taking the
    // program down.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    auto* view = new QWebEngineView(parent);
    view->setObjectName(QStringLiteral("WebBrowser1"));
    return view;
}

extern "C" Q_DECL_EXPORT void vmr_browser_load(QWidget* browser, const QUrl& url)
{
    if (auto* view = qobject_cast<QWebEngineView*>(browser))
        view->load(url);
}
