// Start-up benchmark: the program's four windows with the main window shown,
// against two baselines built the same way: an empty QMainWindow, and a main
// window showing one line of text (which, like any real window, sets up and
// shapes a font). Each variant runs as a child process of this program,
// several times, alternating; medians are compared against the text window.
// Then the time from a side-panel click to the page built, shown and painted,
// for every built page, on its first and its second showing.
//
//   startup_bench [runs]           compare (default 21 runs of each)
//   startup_bench --child program [t0]  one start of the program, prints "ms kb"
//   startup_bench --child empty [t0]    one start of an empty main window
//   startup_bench --child text [t0]     one start of a main window with a line of text
//   startup_bench --child pages         page timings, one line "page first second" each
// t0 is the parent's monotonic clock in ns just before it starts the child, so
// the time counts the whole start: process creation, loading the libraries,
// building and showing the windows, until the event loop is idle.
#include "app/program.h"

#include "app/TForm5.h"
#include "app/early_start.h"
#include "app/navigation.h"
#include "app/page_host.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs one start in this process and prints its time and peak memory.
int child(const char* variant, int argc, char** argv)
{
    const Clock::time_point begin =
        argc >= 4 ? Clock::time_point(Clock::duration(std::strtoll(argv[3], nullptr, 10))) : Clock::now();
    const bool isProgram = std::strcmp(variant, "program") == 0;
    // As main() does.
    if (isProgram)
        app::startEarlyWork();
    QApplication qapp(argc, argv);
    std::unique_ptr<app::Program> program;
    std::unique_ptr<QMainWindow> empty;
    if (isProgram) {
        program = std::make_unique<app::Program>();
        program->start();
    } else {
        empty = std::make_unique<QMainWindow>();
        if (std::strcmp(variant, "text") == 0)
            empty->setCentralWidget(new QLabel(QStringLiteral("Расчет массы металлопроката"), empty.get()));
        empty->show();
    }
    // Shown and idle: the first pass of the event loop with nothing left to do.
    QTimer::singleShot(0, &qapp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %ld\n", ms, usage.ru_maxrss);
    std::fflush(stdout);
    return 0;
}

// Milliseconds from a click on a side-panel item to its page built, shown in
// place and painted. The slide-in steps are timed to be seen and are not
// waited for: the switch is put at its end and the page painted at once.
double clickToShown(TForm5& form, const app::NavItemDef& item)
{
    const QString list = QString::fromUtf8(item.list), caption = QString::fromUtf8(item.caption);
    QElapsedTimer timer;
    timer.start();
    if (!form.PageControl1->clickItem(list, caption) && !form.PageControl2->clickItem(list, caption))
        return -1;
    form.abcAnimationFrame1->finishAnimation();
    ui::TabcPage* page = form.abcAnimationFrame1->activePage();
    if (!page || page != form.abcAnimationFrame1->pageIfBuilt(item.page))
        return -1;
    page->repaint();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Shows every page with a calculator twice from its first side-panel item,
// with the start page between, and prints the times.
int pagesChild(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    app::Program program;
    program.start();
    QCoreApplication::processEvents();
    TForm5& form = *program.Form5();
    QList<int> seen;
    for (const app::NavItemDef& item : app::navigationItems()) {
        if (seen.contains(item.page) || !app::TabcAnimationFrame::isHostPage(item.page))
            continue;
        seen << item.page;
        const double first = clickToShown(form, item);
        ui::TabcPage* page = form.abcAnimationFrame1->pageIfBuilt(item.page);
        form.N9->trigger();
        form.abcAnimationFrame1->finishAnimation();
        QCoreApplication::processEvents();
        const double second = clickToShown(form, item);
        form.N9->trigger();
        form.abcAnimationFrame1->finishAnimation();
        QCoreApplication::processEvents();
        // Pages without a calculator are empty pages: not reported.
        if (page && !page->findChildren<QWidget*>().isEmpty())
            std::printf("%d %.3f %.3f\n", item.page, first, second);
    }
    std::fflush(stdout);
    return 0;
}

struct Sample {
    double ms = 0;
    long kb = 0;
};

bool runChild(const std::string& self, const char* variant, Sample& out)
{
    const long long t0 = std::chrono::duration_cast<Clock::duration>(Clock::now().time_since_epoch()).count();
    const std::string cmd = "exec '" + self + "' --child " + variant + " " + std::to_string(t0);
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return false;
    const int read = std::fscanf(pipe, "%lf %ld", &out.ms, &out.kb);
    return pclose(pipe) == 0 && read == 2;
}

// The value a fraction `q` of the way through the sorted samples.
template <class T>
T quantile(std::vector<T> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

template <class T>
T median(const std::vector<T>& v)
{
    return quantile(v, 0.5);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return std::strcmp(argv[2], "pages") == 0 ? pagesChild(argc, argv) : child(argv[2], argc, argv);

    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string self = "/proc/self/exe";
    char path[4096] = {};
    const ssize_t n = readlink(self.c_str(), path, sizeof(path) - 1);
    const std::string exe = n > 0 ? std::string(path, size_t(n)) : std::string(argv[0]);

    const char* variants[] = {"empty", "text", "program"};
    std::vector<double> ms[3];
    std::vector<long> kb[3];
    // One warm-up of each so that all find the libraries in the page cache.
    Sample s;
    for (const char* variant : variants) {
        if (!runChild(exe, variant, s)) {
            std::fprintf(stderr, "startup_bench: a child run failed\n");
            return 2;
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (int v = 0; v < 3; ++v) {
            if (!runChild(exe, variants[v], s)) {
                std::fprintf(stderr, "startup_bench: the %s run failed\n", variants[v]);
                return 2;
            }
            ms[v].push_back(s.ms);
            kb[v].push_back(s.kb);
        }
    }

    const double eMs = median(ms[0]), tMs = median(ms[1]), pMs = median(ms[2]);
    const long eKb = median(kb[0]), tKb = median(kb[1]), pKb = median(kb[2]);
    // The program's run against the text window's run just before it: the
    // pair shares the machine's state, so the median of these ratios is
    // steadier than the ratio of the medians.
    std::vector<double> paired;
    for (int i = 0; i < runs; ++i)
        if (ms[1][size_t(i)] > 0)
            paired.push_back(ms[2][size_t(i)] / ms[1][size_t(i)]);
    const double ratio = paired.empty() ? 0 : median(paired);
    const double diffMb = double(pKb - tKb) / 1024.0;
    std::printf("runs: %d of each (medians)\n", runs);
    // Times swing from run to run on a shared machine: the middle half of the
    // runs is shown beside each median.
    const char* names[] = {"empty main window:  ", "window with a text: ", "program:            "};
    const long peaks[] = {eKb, tKb, pKb};
    for (int v = 0; v < 3; ++v)
        std::printf("%s %8.2f ms (middle half %.2f to %.2f)  peak %7ld KB\n", names[v], median(ms[v]),
                    quantile(ms[v], 0.25), quantile(ms[v], 0.75), peaks[v]);
    std::printf("time ratio to the empty window: %.3f; peak memory difference: %.2f MB\n",
                eMs > 0 ? pMs / eMs : 0, double(pKb - eKb) / 1024.0);
    std::printf("time ratio to the text window: %.3f, run by run (target <= 1.3); of the medians %.3f\n", ratio,
                tMs > 0 ? pMs / tMs : 0);
    std::printf("peak memory difference to the text window: %.2f MB (target <= 5)\n", diffMb);
    bool ok = ratio <= 1.3 && diffMb <= 5.0;

    // Page timings: one child, every built page shown twice.
    const std::string cmd = "exec '" + exe + "' --child pages";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return 2;
    std::printf("click to shown page (target < 16 ms each):\n");
    int page = 0, pages = 0;
    double first = 0, second = 0;
    while (std::fscanf(pipe, "%d %lf %lf", &page, &first, &second) == 3) {
        const bool pageOk = first >= 0 && second >= 0 && first < 16 && second < 16;
        std::printf("  page %2d: first %7.2f ms, second %7.2f ms%s\n", page, first, second, pageOk ? "" : "  FAIL");
        ok = ok && pageOk;
        ++pages;
    }
    if (pclose(pipe) != 0 || pages == 0) {
        std::fprintf(stderr, "startup_bench: the page run failed\n");
        return 2;
    }
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
