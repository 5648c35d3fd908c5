#include "app/program.h"

#include "app/TForm5.h"
#include "app/early_start.h"
#include "platform/room.h"
#include "platform/services.h"
#include "report/TForm2.h"
#include "tools/TAboutBox.h"
#include "tools/Txml_form.h"
#include "ui/dispatch.h"
#include "ui/style.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTranslator>

namespace app {

QString titleFromProgramPath(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    name = name.left(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

Program::Program() = default;

Program::~Program()
{
    // The windows go in the reverse order of their creation.
    m_xmlForm.reset();
    m_form2.reset();
    m_aboutBox.reset();
    m_form5.reset();
    if (m_qtTranslated)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
}

namespace {

// Makes the main window's drawing buffer now, at the size it is shown at, and
// has its pages faulted in while the other windows are built, rather than by
// the first paint. The window is neither shown nor moved by it.
void prepareDrawingBuffer(QWidget& window)
{
    window.winId();
    QBackingStore* store = window.backingStore();
    if (!store)
        return;
    store->resize(window.sizeHint());
    if (auto* buffer = dynamic_cast<QImage*>(store->paintDevice()); buffer && !buffer->isNull())
        populateAhead(buffer->bits(), std::size_t(buffer->sizeInBytes()));
}

}  // namespace

void Program::start()
{
    const QString title = titleFromProgramPath(platform::services().programPath());
    ui::setApplicationTitle(title);
    QCoreApplication::setApplicationName(title);
    // The program speaks Russian whatever the system's language, Qt's own
    // dialogs and menus included.
    m_qtTranslator = std::make_unique<QTranslator>();
    m_qtTranslated = m_qtTranslator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(m_qtTranslator.get());

    // Qt's raster engine hands every fill taller than 96 lines to the global
    // thread pool in pieces of 64 lines and waits for them. In windows this
    // small, waking a thread for each piece costs more than the fill itself:
    // one helper thread takes them all, started now and kept.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    platform::keepPoolThread();
    ui::installStyle();
    awaitFontConfiguration();
    m_form5 = std::make_unique<TForm5>();
    prepareDrawingBuffer(*m_form5);
    m_aboutBox = std::make_unique<TAboutBox>();
    m_form2 = std::make_unique<TForm2>();
    m_xmlForm = std::make_unique<Txml_form>();
    m_form5->setCompanions(m_aboutBox.get(), m_form2.get(), m_xmlForm.get());

    m_form5->centre();
    m_form5->show();
}

int run(int& argc, char** argv, const std::function<void()>& beforeLoop)
{
    startEarlyWork();
    // The branches browser (Qt WebEngine, loaded on demand) needs shared GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    Program program;
    program.start();
    if (beforeLoop)
        beforeLoop();
    return QApplication::exec();
}

}  // namespace app
