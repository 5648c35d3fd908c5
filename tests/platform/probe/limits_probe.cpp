// A small program for the rows that limit what the system gives the program:
// it starts as main() does, under the limits a row sets, and writes what came
// of it to the file RESULTS, one line each: "started" once the event loop
// runs; with --print, each message box's text ("box: TEXT") and "done" once
// the print command has ended.
//
//   vmr_limits_probe [--refuse-threads=at-start|at-print] [--memory-headroom=MIB] [--print=FILE]
//                    [--long-line=CHARS] RESULTS
//
// --refuse-threads makes every new thread fail as a thread limit does
// (EAGAIN), from the start or from just before printing; --memory-headroom
// limits the address space, just before printing, to what the probe maps then
// and MIB mebibytes more;
// --print prints a short report, with a line of CHARS letters after it, to
// the PDF file FILE as the preview's print button does, through the real
// print dialog, answered as a user would: the file named, an earlier file
// replaced. Exit 200 where a setting could not be made.
#include "address_space.h"

#include "app/program.h"
#include "platform/modules.h"
#include "platform/services.h"
#include "ui/dispatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cerrno>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace {

constexpr int kNotSet = 200;

// Makes every new thread fail from now on: clone3 as a system without it
// (glibc then uses clone), clone with CLONE_THREAD with EAGAIN, as a limit on
// threads does. Processes are still started.
bool refuseThreads()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program { static_cast<unsigned short>(std::size(filter)), filter };
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}

// The real services with message boxes noted instead of shown.
class ProbeServices : public platform::RealServices {
public:
    int messageBox(const platform::MessageBoxRequest& request) override
    {
        boxes << request.text;
        return -1;
    }

    QStringList boxes;
};

// Answers the print dialog as a user would while it lives: names `file` and
// prints, and replaces an earlier file when asked.
class DialogAnswers {
public:
    explicit DialogAnswers(const QString& file)
    {
        QObject::connect(&m_watch, &QTimer::timeout, [file] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* question = qobject_cast<QMessageBox*>(modal)) {
                if (QAbstractButton* yes = question->button(QMessageBox::Yes))
                    yes->click();
            } else if (modal && modal->inherits("QPrintDialog")) {
                auto* name = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
                if (name)
                    name->setText(file);
                QMetaObject::invokeMethod(modal, name ? "accept" : "reject");
            }
        });
        m_watch.start(20);
    }

private:
    QTimer m_watch;
};

struct Settings {
    QByteArray refuseThreads;
    long headroomMib = -1;
    QString printFile;
    qsizetype longLine = 0;
    QString results;
};

void note(const QString& results, const QString& line)
{
    QFile file(results);
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

// Prints the report as the preview's print button does and notes the boxes
// shown; false where the limit could not be set.
bool printReport(const Settings& settings, ProbeServices& services)
{
    QStringList lines { QStringLiteral("Итоги расчета:"), QStringLiteral("Масса: 12,5 кг") };
    if (settings.longLine > 0)
        lines << QString(settings.longLine, QChar(0x0448));
    // The printing module is loaded first, as an earlier print would have.
    QString error;
    platform::resolveModule(platform::kPrintModule, { "vmr_new_printer" }, error);
    const DialogAnswers answers(settings.printFile);
    if ((settings.headroomMib >= 0 && !probe::limitAddressSpace(settings.headroomMib))
        || (settings.refuseThreads == "at-print" && !refuseThreads()))
        return false;
    ui::dispatch([&lines] {
        if (const auto printer = platform::services().choosePrinter(nullptr))
            printer->print(QStringLiteral("Предварительный просмотр"), lines, QFont());
    });
    for (const QString& text : services.boxes)
        note(settings.results, QStringLiteral("box: ") + text);
    note(settings.results, QStringLiteral("done"));
    return true;
}

} // namespace

// Under AddressSanitizer an allocation that the address-space limit refuses
// fails as it does without it instead of ending the probe.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

int main(int argc, char** argv)
{
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--refuse-threads="))
            settings.refuseThreads = argument.mid(17);
        else if (argument.startsWith("--memory-headroom="))
            settings.headroomMib = argument.mid(18).toLong();
        else if (argument.startsWith("--print="))
            settings.printFile = QString::fromUtf8(argument.mid(8));
        else if (argument.startsWith("--long-line="))
            settings.longLine = argument.mid(12).toLongLong();
        else
            settings.results = QString::fromUtf8(argument);
    }
    if (settings.results.isEmpty() || (settings.refuseThreads == "at-start" && !refuseThreads()))
        return kNotSet;
    ProbeServices services;
    platform::setServices(&services);
    int programArgc = 1;
    bool set = true;
    const int result = app::run(programArgc, argv, [&] {
        QTimer::singleShot(0, qApp, [&] {
            note(settings.results, QStringLiteral("started"));
            if (!settings.printFile.isEmpty())
                set = printReport(settings, services);
            QCoreApplication::quit();
        });
    });
    platform::setServices(nullptr);
    return set ? result : kNotSet;
}
