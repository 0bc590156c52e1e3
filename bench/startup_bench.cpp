// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the shown main window, beside a bare QMainWindow in the same run.
//
// "Process" benchmarks start this binary again as a child that builds the
// window, waits until it is exposed and exits: the whole start of a program.
// Both children link the same libraries, so the difference is our own work
// (translation, services, menu, MDI area). "InProcess" benchmarks build and
// show the window inside one running application.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <cstring>
#include <string>

#include "gui/shell/Application.h"
#include "gui/shell/MainWindow.h"

extern char** environ;

namespace {

std::string g_self;

int RunProbe(const char* kind, int argc, char** argv) {
    QApplication app(argc, argv);
    if (std::strcmp(kind, "program") == 0) {
        rzk::PrepareApplication(app);
        rzk::ProgramServices shell;
        rzk::MainWindow window(shell.services());
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
    }
    QMainWindow window;
    window.resize(800, 527);
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}

void SpawnProbe(benchmark::State& state, const char* kind) {
    const std::string arg = std::string("--probe=") + kind;
    for (auto _ : state) {
        char* args[] = {g_self.data(), const_cast<char*>(arg.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, g_self.c_str(), nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("probe failed");
            return;
        }
    }
}

void BM_Process_BareMainWindow(benchmark::State& state) { SpawnProbe(state, "bare"); }
void BM_Process_Rasenchronist(benchmark::State& state) { SpawnProbe(state, "program"); }
BENCHMARK(BM_Process_BareMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Process_Rasenchronist)->Unit(benchmark::kMillisecond)->UseRealTime();

// Null services: the window is only built and shown.
struct Quiet : rzk::Messages, rzk::HelpViewer, rzk::FileChooser {
    void inform(QWidget*, const rzk::Notice&) override {}
    bool askYesNo(QWidget*, const rzk::Notice&, bool) override { return false; }
    Answer askYesNoCancel(QWidget*, const rzk::Notice&) override { return Answer::Cancel; }
    void showContents() override {}
    void showHelpOnHelp() override {}
    void showTopic(int) override {}
    void quit() override {}
    std::optional<std::string> choose(QWidget*, const std::string&, rzk::FileMode,
                                      const std::string&) override {
        return std::nullopt;
    }
};

void BM_InProcess_BareMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.resize(800, 527);
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    }
}

void BM_InProcess_MainWindow(benchmark::State& state) {
    Quiet quiet;
    rzk::Services services{quiet, quiet, quiet, [] { return rzk::Date{16, 12, 2026}; }};
    for (auto _ : state) {
        rzk::MainWindow window(services);
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
    }
}
BENCHMARK(BM_InProcess_BareMainWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InProcess_MainWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--probe=", 8) == 0) return RunProbe(argv[i] + 8, argc, argv);

    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    g_self = n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string(argv[0]);

    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
