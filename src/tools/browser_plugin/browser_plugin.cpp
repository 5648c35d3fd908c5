// The embedded web browser of the branch-offices window, on Qt WebEngine.
#include "tools/browser_plugin/browser_api.h"

#include <QUrl>
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT QWidget* vmr_create_browser(QWidget* parent)
{
    auto* view = new QWebEngineView(parent);
    view->setObjectName(QStringLiteral("WebBrowser1"));
    return view;
}

extern "C" Q_DECL_EXPORT void vmr_browser_load(QWidget* browser, const QUrl& url)
{
    if (auto* view = qobject_cast<QWebEngineView*>(browser))
        view->load(url);
}
